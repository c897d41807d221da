// The head word's degree, inflected forms and index.
#include <gtest/gtest.h>

#include <string>

#include "Montagem.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

using Flexao = ComRevisao;

TEST_F(Flexao, DegreeFromNounThenAdjectiveReadings) {
    Montagem m("casinha lindona Maria , bonito");
    m.Le(0, {{Sub, "", {2, 1, 3}}});
    m.Le(1, {{Sub, "", {2, 1, 0}}, {Adj, "", {2, 1, 2}}});
    m.Le(2, {{Nom, "", {2, 1, 3}}});
    m.Le(4, {{Adj, "", {1, 1, 0}}});
    m.Desambigua();
    EXPECT_EQ(m.A(0)->GrauNucleo(), 3);
    EXPECT_EQ(m.A(1)->GrauNucleo(), 2);
    EXPECT_EQ(m.A(2)->GrauNucleo(), 1);  // a proper name
    EXPECT_EQ(m.A(3)->GrauNucleo(), 1);  // punctuation
    EXPECT_EQ(m.A(4)->GrauNucleo(), 1);
}

TEST_F(Flexao, HeadIndexUnderAMask) {
    Montagem m("bela");
    m.Desambigua();
    AnalisePalavra* a = m.A(0);
    m.I(0)->MascaraClasses = SUBST | ADJ;
    a->UsoSubstantivo = 1;
    EXPECT_EQ(a->IndiceNucleo(SUBST), -1);
    a->UsoSubstantivo = 0;
    EXPECT_EQ(a->IndiceNucleo(SUBST), 0);
    EXPECT_EQ(a->IndiceNucleo(SUBST | ADJ), 0);
    EXPECT_EQ(a->IndiceNucleo(ART), -1);
}

TEST_F(Flexao, FormsThroughTheLexicon) {
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/palavras.lex").c_str(), 0), 0);
    Montagem m("casa Maria Silva \"casa\" tre");
    m.Desambigua();
    char b[AnalisePalavra::kTamFlexao];
    EXPECT_EQ(m.A(0)->FlexionaNucleo(b, 0, 2, 0), 1);
    EXPECT_STREQ(b, "casas");
    EXPECT_EQ(m.A(1)->FlexionaNucleo(b, 0, 2, 0), 1);  // a proper name stays as written
    EXPECT_STREQ(b, "Maria Silva");
    EXPECT_EQ(m.A(3)->FlexionaNucleo(b, 0, 2, 0), 1);
    EXPECT_STREQ(b, "\"casas\"");
    // Nothing the checker can inflect: an empty buffer.
    EXPECT_EQ(m.A(6)->FlexionaNucleo(b, 1, 2, 0), 0);
    EXPECT_STREQ(b, "");
    // Only singular and plural verb forms are asked for.
    m.Le(0, {{Ver, "", {1, 3, 1}}});
    EXPECT_EQ(m.A(0)->FlexionaVerboNucleo(b, 3, 1, 1), 0);
    EXPECT_STREQ(b, "");
}

}  // namespace
}  // namespace cotejo::teste
