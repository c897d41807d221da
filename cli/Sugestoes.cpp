// Suggestions: every find of the library, and the command's own one-letter
// edits of a short word, nearest spelling first.
#include "Sugestoes.h"

#include <algorithm>
#include <cstring>

#include "Categorias.h"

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

unsigned char Minuscula(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 0x20);
    return c;
}

// The letter without its accent, in lower case.
unsigned char SemAcento(unsigned char c) {
    static const char kBase[] = "aaaaaaeceeeeiiiidnooooo/ouuuuyty";  // 0xE0 to 0xFF
    c = Minuscula(c);
    return c >= 0xE0 ? static_cast<unsigned char>(kBase[c - 0xE0]) : c;
}

// Letters a Brazilian writer swaps because they sound alike.
bool SoamIgual(unsigned char a, unsigned char b) {
    static const char* const kPares[] = {"sz", "sc", "gj", "xs", "xz", "ei", "ou", "lu"};
    for (const char* par : kPares) {
        unsigned char x = static_cast<unsigned char>(par[0]), y = static_cast<unsigned char>(par[1]);
        if ((a == x && b == y) || (a == y && b == x)) return true;
    }
    return false;
}

// The cost of adding or dropping the letter at i: a silent h, or a letter
// that doubles the one before it, costs half.
int CustoLetra(const std::string& w, size_t i) {
    unsigned char c = Minuscula(static_cast<unsigned char>(w[i]));
    bool dobra = i > 0 && Minuscula(static_cast<unsigned char>(w[i - 1])) == c;
    return c == 'h' || dobra ? 2 : 4;
}

// Edit distance in quarters of an edit: an accent costs 1, letters that
// sound alike 2, any other change 4.
int Distancia(const std::string& de, const std::string& para) {
    std::vector<int> anterior(para.size() + 1), atual(para.size() + 1);
    anterior[0] = 0;
    for (size_t j = 1; j <= para.size(); ++j) anterior[j] = anterior[j - 1] + CustoLetra(para, j - 1);
    for (size_t i = 1; i <= de.size(); ++i) {
        atual[0] = anterior[0] + CustoLetra(de, i - 1);
        for (size_t j = 1; j <= para.size(); ++j) {
            unsigned char a = Minuscula(static_cast<unsigned char>(de[i - 1]));
            unsigned char b = Minuscula(static_cast<unsigned char>(para[j - 1]));
            int troca = a == b ? 0 : SemAcento(a) == SemAcento(b) ? 1 : SoamIgual(SemAcento(a), SemAcento(b)) ? 2 : 4;
            atual[j] = std::min({anterior[j] + CustoLetra(de, i - 1), atual[j - 1] + CustoLetra(para, j - 1),
                                 anterior[j - 1] + troca});
        }
        std::swap(anterior, atual);
    }
    return anterior[para.size()];
}

unsigned char Maiuscula(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<unsigned char>(c - 0x20);
    return c;
}

// The word written in the case pattern of `modelo`: a capital first, or all capitals.
std::string ComoModelo(std::string w, const std::string& modelo) {
    auto maiuscula = [](char c) { return Minuscula(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c); };
    if (modelo.empty() || !maiuscula(modelo[0])) return w;
    const bool todas = modelo.size() > 1 && std::all_of(modelo.begin(), modelo.end(), maiuscula);
    for (size_t i = 0; i < w.size() && (i == 0 || todas); ++i) w[i] = static_cast<char>(Maiuscula(static_cast<unsigned char>(w[i])));
    return w;
}

// As the library's own filter: a word whose only readings are abbreviations
// or acronyms is no suggestion.
bool TemLeituraDePalavra(const ListaDescr* leituras) {
    for (const Descritor* d = leituras; d; d = d->Proximo)
        if (d->Categoria != kAbrev && d->Categoria != kSig && d->Categoria != kSig2) return true;
    return false;
}

// The library edits no word of fewer than five letters by substitution or
// deletion ("seje" never gets "seja"): the command tries every one-letter
// edit of such a word itself and keeps those that the lexicon holds and no
// rejected list of the slot refuses (the word itself among the words that
// sound like it), but for abbreviations and acronyms.
std::vector<std::string> EdicoesCurtas(const std::string& palavra, int fatia, ListaSugestoes& buffer) {
    static const char kLetras[] = "a\xE1\xE3\xE2\xE0" "bc\xE7" "de\xE9\xEA" "fghi\xED" "jklmno\xF3\xF5\xF4" "pqrstu\xFA\xFC" "vwxyz";
    std::vector<std::string> achadas;
    if (palavra.size() < 2 || palavra.size() > 4) return achadas;
    std::string w;
    for (char c : palavra) w.push_back(static_cast<char>(Minuscula(static_cast<unsigned char>(c))));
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
        ListaDescr* leituras = VorMostraCategoria(e.c_str());
        if (!leituras) continue;
        const bool palavra = TemLeituraDePalavra(leituras);
        VorLiberaCategoria(leituras);
        if (palavra && ListaContem(PedeSugestoes(e, 0, fatia, buffer), e)) achadas.push_back(e);
    }
    for (std::string& a : achadas) a = ComoModelo(a, palavra);
    return achadas;
}

}  // namespace

std::vector<std::string> Sugestoes(const std::string& palavra, int modo, int fatia, ListaSugestoes& buffer) {
    struct Candidata {
        std::string palavra;
        int distancia;
        bool soa;  // among the words that sound like it
    };
    std::vector<Candidata> todas;
    auto acrescenta = [&](std::vector<std::string> lista, bool soa) {
        for (std::string& s : lista) {
            auto igual = [&](const Candidata& c) { return c.palavra == s; };
            if (std::none_of(todas.begin(), todas.end(), igual)) todas.push_back({s, Distancia(palavra, s), soa});
        }
    };
    acrescenta(PedeSugestoes(palavra, 0, fatia, buffer), true);
    for (int m = 1; m <= modo; ++m) acrescenta(PedeSugestoes(palavra, m, fatia, buffer), false);
    if (modo >= 1) acrescenta(EdicoesCurtas(palavra, fatia, buffer), false);
    VorSetarSemelhantes(modo);
    std::stable_sort(todas.begin(), todas.end(), [](const Candidata& a, const Candidata& b) {
        return a.distancia != b.distancia ? a.distancia < b.distancia : a.soa && !b.soa;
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
