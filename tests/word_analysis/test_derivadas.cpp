// Adverbs in -mente and diminutives rebuilt on their bases, over a small
// lexicon of bases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Montagem.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

class Derivadas : public ComRevisao {
protected:
    void SetUp() override {
        ComRevisao::SetUp();
        ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/derivadas.lex").c_str(), 0), 0);
    }
};

uint32_t Grau(const Descritor* d) {
    switch (d->Categoria) {
        case Adj: return static_cast<const AtributosAdj*>(d->Atributos)->Grau;
        case Sub: return static_cast<const AtributosSub*>(d->Atributos)->Grau;
        default: return 0;
    }
}

TEST_F(Derivadas, AdverbsInMente) {
    struct Caso {
        const char* texto;
        int resultado;
    } casos[] = {
        {"lentamente", 1},   // feminine adjective of the base: one Adv reading
        {"certamente", 2},   // the base has no feminine singular reading
        {"cafemente", 2},    // restored, but to no adjective
        {"r\xE1pidamente", 2},  // a written accent in the stem: no lookup
        {"xmente", 0},       // six characters
        {"lento", 0},
    };
    for (const Caso& c : casos) {
        Montagem m(c.texto);
        EXPECT_EQ(m.A(0)->TrataAdverbioMente(0), c.resultado) << c.texto;
    }
    // The base as written, or with the accents it was written without.
    const char* adverbios[][2] = {{"lentamente", "lenta"}, {"rapidamente", "r\xE1pida"}};
    for (const auto& [texto, base] : adverbios) {
        Montagem m(texto);
        EXPECT_EQ(m.A(0)->TrataAdverbioMente(0), 1) << texto;
        ASSERT_NE(m.I(0)->Leituras, nullptr);
        EXPECT_EQ(m.I(0)->Leituras->Categoria, Adv);
        EXPECT_STREQ(m.I(0)->Leituras->Forma, base);
        EXPECT_TRUE(m.I(0)->Leituras->Proximo == nullptr);  // packed: compared by value
    }

    // A word with an adverb reading already is one.
    Montagem a("certamente");
    a.Le(0, {{Adv, "", {1}}});
    EXPECT_EQ(a.A(0)->TrataAdverbioMente(0), 1);
}

TEST_F(Derivadas, DiminutivesGetTheReadingsOfTheirBase) {
    struct Caso {
        const char* texto;
        uint32_t categoria;
        const char* base;
    } casos[] = {
        {"casinhas", Sub, "casas"},   // feminine plural: stem + "as"
        {"florzinha", Sub, "flor"},   // the z of -zinho is not part of the stem
        {"bolinho", Sub, "bolo"},
        {"cafezinho", Sub, "caf\xE9"},  // the base with its accent restored
        {"macazinha", 0, nullptr},    // restores only to "ma\xE7\xE3", a different word
        {"gatinho", 0, nullptr},      // no base in the lexicon
        {"casinhe", 0, nullptr},      // not a diminutive ending
    };
    for (const Caso& c : casos) {
        Montagem m(c.texto);
        EXPECT_EQ(m.A(0)->TrataDiminutivo(0), c.categoria) << c.texto;
        if (!c.base) {
            EXPECT_EQ(m.I(0)->Leituras->Categoria, Ind) << c.texto;
            continue;
        }
        ASSERT_NE(m.I(0)->Leituras, nullptr);
        EXPECT_STREQ(m.I(0)->Leituras->Forma, c.base);
        EXPECT_EQ(Grau(m.I(0)->Leituras), 3u) << c.texto;
    }

    // A diminutive reading the item already has gives its category at once.
    Montagem d("casinha");
    d.Le(0, {{Sub, "casa", {2, 1, 1}}, {Adj, "", {2, 1, 3}}});
    EXPECT_EQ(d.A(0)->TrataDiminutivo(0), static_cast<uint32_t>(Adj));
    EXPECT_EQ(Grau(d.I(0)->Leituras), 1u);
}

TEST_F(Derivadas, ReplacementNeedsTheWantedFeaturesAndDegreesAreRead) {
    Montagem m("coisa");
    m.Le(0, {{Sub, "coisa", {2, 1, 2}}, {Adj, "", {1, 1, 4}}});
    ElementoPalavra& e = *m.A(0);
    // "flor" is feminine: a masculine replacement leaves the readings.
    EXPECT_EQ(e.SubstituiAnalise(0, "flor", Sub, 1, 1, 1), 0);
    EXPECT_STREQ(m.I(0)->Leituras->Forma, "coisa");
    EXPECT_EQ(e.CategoriaAumentativo(0), static_cast<uint32_t>(Sub));
    EXPECT_EQ(e.CategoriaSuperlativo(0), static_cast<uint32_t>(Adj));
    EXPECT_EQ(e.CategoriaGrauNulo(0), 0u);
    e.AlteraGrau(0, 1);
    EXPECT_EQ(e.CategoriaGrauNulo(0), static_cast<uint32_t>(Sub));
    EXPECT_EQ(e.CategoriaAumentativo(0), 0u);

    EXPECT_EQ(e.SubstituiAnalise(0, "flor", Sub, 2, 1, 1), 1);
    EXPECT_STREQ(m.I(0)->Leituras->Forma, "flor");
    // Outside the text.
    EXPECT_EQ(e.SubstituiAnalise(m.Fim(), "flor", Sub, 2, 1, 1), 0);
    EXPECT_EQ(e.TrataDiminutivo(-1), 0u);
}

}  // namespace
}  // namespace cotejo::teste
