// Suggestions: every find of the library, and the command's own: one-letter
// edits of a short word, two words written as one, a letter out of place and
// the frequent words near a word the library finds nothing useful for;
// nearest spelling first, then the most frequent word.
#include "Sugestoes.h"

#include <algorithm>
#include <cstring>

#include "Conversao.h"
#include "Distancia.h"
#include "Frequencias.h"
#include "cotejo.h"

bool ListaContem(const std::vector<std::string>& sugestoes, const std::string& palavra);

namespace {

std::vector<std::string> PedeSugestoes(const std::string& palavra, int modo, int fatia, ListaSugestoes& buffer) {
    VorSetarSemelhantes(modo);
    uint32_t n = 0;
    VorSemelhantes(palavra.c_str(), &buffer, &n, fatia);
    std::vector<std::string> lista;
    for (uint32_t i = 0; i < n && i < 100; ++i) {
        const Palavra& p = buffer.palavras[i];
        lista.emplace_back(p.letters, std::min<size_t>(p.length, sizeof p.letters));
    }
    return lista;
}

// The word written in the case pattern of `modelo`: a capital first, or all capitals.
std::string ComoModelo(std::string w, const std::string& modelo) {
    auto maiuscula = [](char c) { return EhMaiuscula(static_cast<unsigned char>(c)); };
    if (modelo.empty() || !maiuscula(modelo[0])) return w;
    const bool todas = modelo.size() > 1 && std::all_of(modelo.begin(), modelo.end(), maiuscula);
    for (size_t i = 0; i < w.size() && (i == 0 || todas); ++i) w[i] = static_cast<char>(Maiuscula(static_cast<unsigned char>(w[i])));
    return w;
}

// As the library's own filter: a word whose only readings are abbreviations
// or acronyms is no suggestion.
bool TemLeituraDePalavra(const ListaDescr* leituras) {
    for (const Descritor* d = leituras; d; d = d->Proximo)
        if (d->Categoria != VOR_CAT_ABREV && d->Categoria != VOR_CAT_SIG && d->Categoria != VOR_CAT_SIG2) return true;
    return false;
}

// A word of the lexicon that is no abbreviation or acronym alone and that no
// rejected list of the slot refuses (the word itself among the words that
// sound like it).
bool Aceita(const std::string& w, int fatia, ListaSugestoes& buffer) {
    ListaDescr* leituras = VorMostraCategoria(w.c_str());
    if (!leituras) return false;
    const bool palavra = TemLeituraDePalavra(leituras);
    VorLiberaCategoria(leituras);
    return palavra && ListaContem(PedeSugestoes(w, 0, fatia, buffer), w);
}

// The library edits no word of fewer than five letters by substitution or
// deletion ("seje" never gets "seja"): the command tries every one-letter
// edit of such a word itself and keeps those it accepts.
std::vector<std::string> EdicoesCurtas(const std::string& palavra, int fatia, ListaSugestoes& buffer) {
    static const char kLetras[] = "a\xE1\xE3\xE2\xE0" "bc\xE7" "de\xE9\xEA" "fghi\xED" "jklmno\xF3\xF5\xF4" "pqrstu\xFA\xFC" "vwxyz";
    std::vector<std::string> achadas;
    if (palavra.size() < 2 || palavra.size() > 4) return achadas;
    const std::string w = Minusculas(palavra);
    std::vector<std::string> edicoes;
    for (size_t i = 0; i <= w.size(); ++i) {
        for (const char* l = kLetras; *l; ++l) {
            edicoes.push_back(w.substr(0, i) + *l + w.substr(i));
            if (i < w.size()) edicoes.push_back(w.substr(0, i) + *l + w.substr(i + 1));
        }
        if (i < w.size()) edicoes.push_back(w.substr(0, i) + w.substr(i + 1));
        if (i + 1 < w.size()) edicoes.push_back(w.substr(0, i) + w[i + 1] + w[i] + w.substr(i + 2));
    }
    for (const std::string& e : edicoes) {
        if (e == w || e.empty() || std::find(achadas.begin(), achadas.end(), e) != achadas.end()) continue;
        // Asked in the word's case: a name is no suggestion for a word in lower case.
        if (Aceita(ComoModelo(e, palavra), fatia, buffer)) achadas.push_back(e);
    }
    for (std::string& a : achadas) a = ComoModelo(a, palavra);
    return achadas;
}

// What a split may be made of: a word of the running-text counts that the
// lexicon reads as more than a name, an acronym or an abbreviation (not
// "pen", "rick"), and of the single letters only a, e, o and à; and whether
// it is a word that another is written together with ("de repente", "por
// isso", "com certeza").
struct Parte {
    bool comum = false, ligacao = false;
};
Parte ParteDe(const std::string& w) {
    Parte p;
    if ((w.size() == 1 && w != "a" && w != "e" && w != "o" && w != "\xE0") || Frequencia(w) == 0) return p;
    ListaDescr* leituras = VorMostraCategoria(w.c_str());
    for (const Descritor* d = leituras; d; d = d->Proximo) {
        const uint32_t c = d->Categoria;
        p.comum = p.comum || (c != VOR_CAT_NOM && c != VOR_CAT_SIG && c != VOR_CAT_SIG2 && c != VOR_CAT_ABREV);
        p.ligacao = p.ligacao || c == VOR_CAT_PRE || c == VOR_CAT_ART || c == VOR_CAT_PRO || c == VOR_CAT_CON;
    }
    if (leituras) VorLiberaCategoria(leituras);
    p.ligacao = p.ligacao && p.comum;
    return p;
}

// The words a part of a split may stand for: itself when it is one, or else,
// for a part of up to three letters, the words that another is written
// together with that sound like it but for an accent or an m written as n
// ("con" for com, "ate" for até). Other sound-alikes, and those of a longer
// part, make splits nobody meant ("ce nora" as se nora, "exce ssão" as esse
// são).
struct Forma {
    std::string palavra;
    Parte parte;
};
constexpr size_t kParteReescrita = 3;
bool SoAcentoOuNasal(const std::string& x, const std::string& s) {
    if (x.size() != s.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        const unsigned char a = LetraBase(static_cast<unsigned char>(x[i])), b = LetraBase(static_cast<unsigned char>(s[i]));
        if (a != b && !((a == 'm' || a == 'n') && (b == 'm' || b == 'n'))) return false;
    }
    return true;
}
std::vector<Forma> FormasDe(const std::string& x, int fatia, ListaSugestoes& buffer) {
    if (const Parte p = ParteDe(x); p.comum) return {{x, p}};
    std::vector<Forma> formas;
    if (x.size() > kParteReescrita) return formas;
    for (std::string& s : PedeSugestoes(x, 0, fatia, buffer)) {
        s = Minusculas(s);
        if (s == x || !SoAcentoOuNasal(x, s) || Distancia(x, s) > 2) continue;
        if (const Parte p = ParteDe(s); p.ligacao) formas.push_back({s, p});
    }
    return formas;
}

// A word of three letters or more written together with a preposition,
// article, pronoun or conjunction before or after it; a doubled r or s
// where they meet is the writer's mark of the sound of one.
std::vector<std::string> Separadas(const std::string& palavra, int fatia, ListaSugestoes& buffer) {
    std::vector<std::string> achadas;
    const std::string w = Minusculas(palavra);
    for (size_t k = 1; k + 1 < w.size(); ++k) {
        std::vector<Forma> antes;
        for (std::string b : {w.substr(k), w.substr(k + 1)}) {
            if (b.size() != w.size() - k && !(w[k] == w[k + 1] && (w[k] == 'r' || w[k] == 's'))) continue;
            if (antes.empty()) antes = FormasDe(w.substr(0, k), fatia, buffer);
            if (antes.empty()) break;
            for (const Forma& depois : FormasDe(b, fatia, buffer))
                for (const Forma& a : antes) {
                    auto conteudo = [](const Forma& f) { return f.palavra.size() >= 3; };
                    const std::string junta = ComoModelo(a.palavra + " " + depois.palavra, palavra);
                    if (((a.parte.ligacao && conteudo(depois)) || (depois.parte.ligacao && conteudo(a))) &&
                        std::find(achadas.begin(), achadas.end(), junta) == achadas.end())
                        achadas.push_back(junta);
                }
        }
    }
    return achadas;
}

// Further, for a word the library finds no counted word a sound or an accent from: each
// letter moved up to three places, and each word of the running text within
// two edits. At most 210 lookups and one distance per counted word (13,230
// for the pt-BR text, most refused by their letter counts, the others given
// up past two edits): about 1.5 ms a word's whole suggestion.
constexpr int kMaisLonge = 8;
std::vector<std::string> MaisLonge(const std::string& palavra, int fatia, ListaSugestoes& buffer) {
    const std::string w = Minusculas(palavra);
    std::vector<std::string> achadas;
    auto acrescenta = [&](const std::string& e) {
        if (e != w && std::find(achadas.begin(), achadas.end(), e) == achadas.end() && Aceita(e, fatia, buffer))
            achadas.push_back(e);
    };
    for (size_t i = 0; i < w.size(); ++i) {
        for (size_t j = i >= 3 ? i - 3 : 0; j <= i + 3 && j < w.size(); ++j) {
            if (j == i) continue;
            std::string e = w.substr(0, i) + w.substr(i + 1);
            e.insert(j, 1, w[i]);
            acrescenta(e);
        }
    }
    struct Perto {
        const std::string* palavra;
        int distancia;
    };
    std::vector<Perto> perto;
    const PalavraMedida medida(w);
    const std::vector<std::string>& frequentes = PalavrasFrequentes();
    const std::vector<PalavraMedida>& medidas = PalavrasFrequentesMedidas();
    for (size_t k = 0; k < frequentes.size(); ++k) {
        const std::string& f = frequentes[k];
        if (f.size() + 2 < w.size() || f.size() > w.size() + 2) continue;
        const int d = Distancia(medida, medidas[k], kMaisLonge);
        if (d <= kMaisLonge) perto.push_back({&f, d});
    }
    // The list is most frequent first: a stable sort keeps that at one distance.
    std::stable_sort(perto.begin(), perto.end(), [](const Perto& a, const Perto& b) { return a.distancia < b.distancia; });
    for (size_t i = 0; i < perto.size() && i < 10; ++i) acrescenta(*perto[i].palavra);
    for (std::string& a : achadas) a = ComoModelo(a, palavra);
    return achadas;
}

}  // namespace

std::vector<std::string> Sugestoes(const std::string& palavra, int modo, int fatia, ListaSugestoes& buffer) {
    struct Candidata {
        std::string palavra;
        int distancia;
        uint32_t frequencia;
        bool soa;  // among the words that sound like it
    };
    std::vector<Candidata> todas;
    auto acrescenta = [&](std::vector<std::string> lista, bool soa) {
        for (std::string& s : lista) {
            auto igual = [&](const Candidata& c) { return c.palavra == s; };
            if (std::none_of(todas.begin(), todas.end(), igual)) todas.push_back({s, Distancia(palavra, s), Frequencia(s), soa});
        }
    };
    acrescenta(PedeSugestoes(palavra, 0, fatia, buffer), true);
    for (int m = 1; m <= modo; ++m) acrescenta(PedeSugestoes(palavra, m, fatia, buffer), false);
    if (modo >= 1) {
        acrescenta(EdicoesCurtas(palavra, fatia, buffer), false);
        acrescenta(Separadas(palavra, fatia, buffer), false);
        // Useful: a counted word no more than a sound or an accent away.
        auto util = [](const Candidata& c) { return c.distancia <= 2 && c.frequencia > 0; };
        if (std::none_of(todas.begin(), todas.end(), util)) acrescenta(MaisLonge(palavra, fatia, buffer), false);
    }
    VorSetarSemelhantes(modo);
    std::stable_sort(todas.begin(), todas.end(), [](const Candidata& a, const Candidata& b) {
        if (a.distancia != b.distancia) return a.distancia < b.distancia;
        if (a.frequencia != b.frequencia) return a.frequencia > b.frequencia;
        return a.soa && !b.soa;
    });
    std::vector<std::string> lista;
    for (Candidata& c : todas) lista.push_back(std::move(c.palavra));
    return lista;
}

bool ListaContem(const std::vector<std::string>& sugestoes, const std::string& palavra) {
    auto igual = [&](const std::string& s) {
        return s.size() == palavra.size() &&
               std::equal(s.begin(), s.end(), palavra.begin(), [](char a, char b) {
                   return Minuscula(static_cast<unsigned char>(a)) == Minuscula(static_cast<unsigned char>(b));
               });
    };
    return std::any_of(sugestoes.begin(), sugestoes.end(), igual);
}
