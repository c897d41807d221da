// Covering records: a lexicon compiled with fewer bitmap records than
// distinct letter sets answers every lookup, spelling check, suggestion,
// enumeration and wildcard search exactly as the exact automaton does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Cobertura.h"
#include "Lexico.h"
#include "Listagem.h"
#include "lexicon/Automato.h"
#include "lexicon/CadeiaJDV.h"
#include "lexicon/Consulta.h"
#include "spelling/sem_exportacao/Acentos.h"
#include "spelling/Sugestoes.h"
#include "spelling/ambiente.h"

namespace cotejo {
namespace {

using Lista = std::vector<std::string>;

Palavra P(const std::string& s) {
    Palavra p{};
    p.length = uint8_t(std::min<std::size_t>(s.size(), sizeof p.letters));
    std::memcpy(p.letters, s.data(), p.length);
    return p;
}

Lista Cadeias(const char* fixture) {
    std::vector<EntradaListagem> entradas;
    std::vector<std::string> erros;
    EXPECT_TRUE(LeListagem(std::string(COTEJO_FIXTURES_SRC "/") + fixture, &entradas, &erros)) << fixture;
    Lista r;
    for (const EntradaListagem& e : entradas) r.push_back(e.Cadeia);
    return r;
}

// A fixture's strings with words made of syllables added, enough for
// hundreds of distinct letter sets in the word part.
Lista ComPalavras(const char* fixture) {
    static const char* const silabas[] = {"ba", "ca", "da", "fe", "ga", "la", "ma", "ne", "pi", "ro", "su", "te",
                                         "vo", "lhe", "nha", "que", "gui", "tr\xEA", "\xE7\xE3", "cr\xED", "s", "r"};
    Lista r = Cadeias(fixture);
    uint32_t x = 12345;
    for (int i = 0; i < 700; ++i) {
        std::string w;
        for (int k = 0; k < 2 + i % 3; ++k) {
            x = x * 1103515245 + 12345;
            w += silabas[(x >> 16) % (sizeof silabas / sizeof *silabas)];
        }
        r.push_back(w + ":1c1n:::0#");
        if (i % 3 == 0) r.push_back(w + "s:1c2n:::1#");
        if (i % 5 == 0) r.push_back(w + "::c1n:0#");
    }
    return r;
}

// The word forms of the analysis entries, and misspellings made of them: a
// letter left out, two letters swapped, a letter doubled, one letter more.
Lista Consultas(const Lista& cadeias) {
    Lista r;
    for (const std::string& c : cadeias) {
        std::size_t dois = c.find(':');
        // Words that fit a word record, with a letter more.
        if (dois == 0 || dois == std::string::npos || dois > 40 || c.compare(dois, 2, "::") == 0) continue;
        std::string w = c.substr(0, dois);
        r.push_back(w);
        if (r.size() % 13 != 1) continue;  // the misspellings of some words only
        for (std::size_t i = 0; i < w.size(); ++i) {
            r.push_back(w.substr(0, i) + w.substr(i + 1));
            r.push_back(w.substr(0, i + 1) + w.substr(i));
            if (i + 1 < w.size()) r.push_back(w.substr(0, i) + w[i + 1] + w[i] + w.substr(i + 2));
        }
        r.push_back(w + "s");
    }
    return r;
}

// Wildcard keys over the words: a letter as '?', the tail as '*'.
Lista Chaves(const Lista& cadeias) {
    Lista r{"*", "?", "??", "*a", "c*", "*o*"};
    for (const std::string& c : cadeias) {
        std::string w = c.substr(0, c.find(':'));
        if (w.size() < 2 || r.size() % 5 != 1) continue;
        r.push_back(w.substr(0, 1) + "?" + w.substr(2));
        r.push_back(w.substr(0, 2) + "*");
    }
    return r;
}

class Cobertura : public teste::AmbienteListas {
protected:
    // Everything the engine answers over the open lexicon, one line a result.
    Lista Respostas(const Lista& consultas, const Lista& chaves) {
        Lista r;
        NoTexto* todas = nullptr;
        uint32_t err = 0;
        ListaEntradas("", &todas, &err);
        r.push_back("enumeracao " + std::to_string(err));
        for (NoTexto* n = todas; n; n = n->Proximo) r.push_back(n->Texto);
        LiberaTextos(todas);
        Abaixo(consultas, &r);
        for (std::size_t i = 0; i < consultas.size(); ++i) {
            const std::string& q = consultas[i];
            r.push_back("? " + q);
            Leituras(q, &r);
            r.push_back(teste::Certa(q.c_str(), 0, 0xFFFFFFFF, &err) ? "certa" : "errada");
            if (i % 4 == 0)  // the suggestions take longest
                for (uint32_t modo = 0; modo < 3; ++modo) Sugestoes(q, modo, &r);
        }
        for (const std::string& k : chaves) {
            ListaSugestoes l{};
            l.quantidade = 100;
            uint16_t n = 0;
            Palavra p = P(k);
            BuscaCuringa(&p, &l, &n, 0, &err, 0);
            r.push_back("curinga " + k + " " + std::to_string(err));
            for (uint16_t i = 0; i < n; ++i) r.emplace_back(l.palavras[i].letters, l.palavras[i].length);
        }
        return r;
    }

    static void Junta(void* lista, void*, Palavra* p, void*, uint32_t*) {
        static_cast<Lista*>(lista)->emplace_back(p->letters, p->length);
    }

    // The enumeration below the states of word beginnings, which passes the
    // letters that covering added on its way.
    static void Abaixo(const Lista& consultas, Lista* r) {
        std::set<std::string> prefixos;
        for (std::size_t i = 0; i < consultas.size(); i += 7)
            if (consultas[i].size() >= 3) prefixos.insert(consultas[i].substr(0, 3));
        for (const std::string& prefixo : prefixos) {
            EstadoAutomato e = EstadoInicial();
            bool anda = true;
            for (char c : prefixo) anda = anda && Transicao(e, static_cast<uint8_t>(c), &e);
            if (!anda) continue;
            for (bool doisPontos : {true, false}) {
                Palavra w = P(prefixo);
                uint32_t err = 0;
                Lista achadas;
                EnumeraAutomato(e, Junta, &achadas, nullptr, &w, doisPontos, nullptr, &err);
                // a misspelling's walk may end on the dead state, below which lies nothing
                if (achadas.empty() && err == 0) continue;
                r->push_back("abaixo " + prefixo + " " + std::to_string(doisPontos) + " " + std::to_string(err));
                r->insert(r->end(), achadas.begin(), achadas.end());
            }
        }
    }

    static void Leituras(const std::string& q, Lista* r) {
        uint32_t err = 0;
        ListaDescr* l = DeterminaListaDescr(q.c_str(), 0, &err);
        r->push_back("leituras " + std::to_string(err));
        for (Descritor* d = l; d; d = d->Proximo)
            r->push_back(std::string(d->Forma) + "|" + std::to_string(d->Categoria) + "|" + d->Lema + "|" +
                         std::to_string(d->Codigo) + "|" + std::to_string(d->Ordem) + "|" + std::to_string(d->Valor1) +
                         "|" + std::to_string(d->Valor2));
        LiberaListaDescr(l, &err);
    }

    static void Sugestoes(const std::string& q, uint32_t modo, Lista* r) {
        ListaSugestoes l{};
        l.quantidade = 100;
        uint16_t n = 0;
        uint32_t err = 0;
        Palavra p = P(q);
        AconselhaPorSemelhancaImpl(&p, modo, &l, &n, &err, 0);
        r->push_back("sugestoes " + std::to_string(modo) + " " + std::to_string(err));
        for (uint16_t i = 0; i < n; ++i)
            r->push_back(std::string(l.palavras[i].letters, l.palavras[i].length) + " " + std::to_string(l.palavras[i].info));
    }

    void Abre(const std::vector<uint8_t>& imagem, const std::string& nome) {
        uint32_t err = 0;
        AbreDicBasico(teste::Grava(nome, imagem).c_str(), &err);
        ASSERT_EQ(err, 0u);
    }
};

TEST_F(Cobertura, SameAnswersAsTheExactAutomaton) {
    for (const char* fixture : {"ortografia.lst", "acentos.lst", "exemplos.lst", "compostas.lst"}) {
        const Lista cadeias = ComPalavras(fixture);
        const Lista consultas = Consultas(cadeias), chaves = Chaves(cadeias);
        std::vector<uint8_t> exato;
        std::string erro;
        EstatisticasCompilacao numeros;
        ASSERT_TRUE(CompilaCadeias(cadeias, {}, &exato, &numeros, &erro)) << erro;
        EXPECT_EQ(numeros.LetrasAcrescentadas, 0u);
        Abre(exato, "exato.lex");
        const Lista esperadas = Respostas(consultas, chaves);
        // The fewest records any listing can be given (the fixed ones, the
        // dead state's and one for each combination of the exact bits), and a
        // chained file on high pages, whose dead state is reached like any other.
        const unsigned minimo = numeros.MapasFixos + 1 + 8;
        ASSERT_LT(minimo, numeros.Mapas) << fixture;
        for (OpcoesCompilacao opcoes : {OpcoesCompilacao{false, 0, 0, minimo},
                                        OpcoesCompilacao{false, 0, 0, (minimo + numeros.Mapas) / 2},
                                        OpcoesCompilacao{true, 0, 130, numeros.Mapas - 1}}) {
            std::vector<uint8_t> coberto;
            EstatisticasCompilacao n;
            ASSERT_TRUE(CompilaCadeias(cadeias, opcoes, &coberto, &n, &erro)) << erro;
            EXPECT_LE(n.Mapas, opcoes.LimiteMapas) << fixture;
            EXPECT_GT(n.LetrasAcrescentadas, 0u) << fixture;
            Abre(coberto, "coberto.lex");
            const Lista obtidas = Respostas(consultas, chaves);
            ASSERT_EQ(obtidas.size(), esperadas.size()) << fixture << " " << opcoes.LimiteMapas;
            for (std::size_t i = 0; i < obtidas.size(); ++i)
                ASSERT_EQ(obtidas[i], esperadas[i]) << fixture << " " << opcoes.LimiteMapas << ", line " << i;
        }
    }
}

TEST(EscolheCoberturas, SupersetsWithTheExactBitsAndFixedSetsKept) {
    std::vector<UsoMapa> usos;
    uint64_t x = 88172645463325252ull;
    for (int i = 0; usos.size() < 3000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        const uint64_t mapa = (x & 0x01FFFFFFFFFFFFFEull & (x >> 7)) | (i % 3 == 0 ? 4 : 0);
        if (mapa == 0 || std::any_of(usos.begin(), usos.end(), [&](const UsoMapa& u) { return u.Mapa == mapa; }))
            continue;
        usos.push_back({mapa, 1 + x % 50, i % 10 == 0});
    }
    std::sort(usos.begin(), usos.end(), [](const UsoMapa& a, const UsoMapa& b) { return a.Mapa < b.Mapa; });
    const auto cobertura = EscolheCoberturas(usos, 700);
    std::set<uint64_t> registros;
    for (const UsoMapa& u : usos) {
        const uint64_t r = cobertura.at(u.Mapa);
        EXPECT_EQ(r & u.Mapa, u.Mapa);
        EXPECT_EQ(r & BitsExatos, u.Mapa & BitsExatos);
        if (u.Fixo) {
            EXPECT_EQ(r, u.Mapa);
        }
        registros.insert(r);
    }
    // A merge into a record that is already the union removes two.
    EXPECT_LE(registros.size(), 700u);
    EXPECT_GE(registros.size(), 699u);
}

TEST_F(Cobertura, ExactWhileTheSetsFit) {
    const Lista cadeias = Cadeias("exemplos.lst");
    EstatisticasCompilacao numeros;
    std::vector<uint8_t> exato, justo;
    std::string erro;
    ASSERT_TRUE(CompilaCadeias(cadeias, {}, &exato, &numeros, &erro)) << erro;
    ASSERT_TRUE(CompilaCadeias(cadeias, OpcoesCompilacao{false, 0, 0, numeros.Mapas}, &justo, nullptr, &erro)) << erro;
    EXPECT_EQ(justo, exato);
}

TEST_F(Cobertura, MoreDistinctSetsThanACellCanName) {
    // 16,385 word-part states with distinct letter sets: each prefix is
    // followed by the letters of the bits of its own number. (Past a ':' the
    // sets stay exact, and as many are refused.)
    Lista cadeias;
    const std::string base36 = "0123456789abcdefghijklmnopqrstuvwxyz";
    unsigned estados = 0;
    for (unsigned v = 3; estados < 16385; ++v) {
        if (__builtin_popcount(v) < 2 || v >= (1u << 16)) continue;
        std::string prefixo{base36[estados / 1296], base36[estados / 36 % 36], base36[estados % 36]};
        for (unsigned b = 0; b < 16; ++b)
            if (v >> b & 1) cadeias.push_back(prefixo + char('a' + b) + ":1i:::0#");
        ++estados;
    }
    std::vector<uint8_t> imagem;
    std::string erro;
    EstatisticasCompilacao numeros;
    ASSERT_TRUE(CompilaCadeias(cadeias, {}, &imagem, &numeros, &erro)) << erro;
    EXPECT_EQ(numeros.Mapas, 16384u);
    EXPECT_GT(numeros.LetrasAcrescentadas, 0u);
    Abre(imagem, "muitos.lex");
    NoTexto* todas = nullptr;
    uint32_t err = 0;
    ListaEntradas("", &todas, &err);
    Lista lidas;
    for (NoTexto* n = todas; n; n = n->Proximo) lidas.push_back(n->Texto);
    LiberaTextos(todas);
    std::sort(cadeias.begin(), cadeias.end());
    std::sort(lidas.begin(), lidas.end());
    EXPECT_EQ(lidas, cadeias);
}

}  // namespace
}  // namespace cotejo
