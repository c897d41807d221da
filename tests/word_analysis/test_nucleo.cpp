// Head-word gender, number and person, and the span text.
#include <gtest/gtest.h>

#include <cstring>

#include "Montagem.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

using Nucleo = ComRevisao;

TEST_F(Nucleo, FixedFeaturesWinOverReadings) {
    Montagem m("casa");
    m.Le(0, {{Sub, "", {2, 1, 1}}});
    m.Desambigua();
    AnalisePalavra* a = m.A(0);
    // The only reading says feminine singular (2, 1) and the fixed pair says masculine plural (1,
    // 2). The values are opposed on purpose: an answer of 1 and 2 can only come from GeneroUnidade
    // and NumeroUnidade, never from the reading.
    a->FlexaoFixa = 1;
    a->GeneroUnidade = 1;
    a->NumeroUnidade = 2;
    EXPECT_EQ(a->GeneroNucleo(SUBST), 1);
    EXPECT_EQ(a->NumeroNucleo(), 2);
}

TEST_F(Nucleo, NounGenderFromTheReadingsOfTheRecognisedClass) {
    Montagem m("casa chefe belo");
    m.Le(0, {{Sub, "", {2, 1, 1}}});
    m.Le(1, {{Sub, "", {1, 1, 1}}, {Sub, "", {2, 1, 1}}});
    m.Le(2, {{Adj, "", {1, 1, 1}}});
    m.Desambigua();
    m.I(0)->MascaraClasses = SUBST;
    m.I(1)->MascaraClasses = SUBST;
    EXPECT_EQ(m.A(0)->GeneroNucleo(SUBST), 2);
    EXPECT_EQ(m.A(0)->GeneroNucleo(ADJ), 0);  // the mask selects no class of the item
    EXPECT_EQ(m.A(0)->NumeroNucleo(), 1);
    // Both genders possible: it passes on and ends with 0.
    EXPECT_EQ(m.A(1)->GeneroNucleo(SUBST), 0);
    // An adjective taken as a noun takes its gender from any nominal reading.
    m.I(2)->MascaraClasses = SUBST;
    // The item holds only adjective readings but its mask says SUBST, so a search limited to noun
    // readings would find nothing. With this flag set, the adjective's masculine counts. Once the
    // second, feminine reading is added below, the gender becomes 0 while the number stays 1,
    // because both readings are singular.
    m.A(2)->UsoSubstantivo = 1;
    EXPECT_EQ(m.A(2)->GeneroNucleo(SUBST), 1);
    m.Le(2, {{Adj, "", {1, 1, 1}}, {Adj, "", {2, 1, 1}}});
    EXPECT_EQ(m.A(2)->GeneroNucleo(SUBST), 0);
    EXPECT_EQ(m.A(2)->NumeroNucleo(), 1);
    // Adverbs and prepositions have no gender or number.
    m.I(0)->MascaraClasses = SUBST | ADV;
    EXPECT_EQ(m.A(0)->GeneroNucleo(SUBST), 0);
    EXPECT_EQ(m.A(0)->NumeroNucleo(), 0);
}

// One item per class, each with its mask set by hand. "cujo" has a reading in each gender and so
// gives 0. The two verbs are recognised through MarcasVerbo instead of a class mask, and their
// number is the third field: {1, 3, 2} gives 2, while {13} has no number to give.
TEST_F(Nucleo, OtherClasses) {
    Montagem m("ela os cujo dois outras andam andando");
    m.Le(0, {{Pro, "", {2, 1, 3}}});
    m.Le(1, {{Art, "", {1, 2, 1}}});
    m.Le(2, {{Pro, "", {1, 1, 3}}, {Pro, "", {2, 1, 3}}});
    m.Le(3, {{Num, "", {1, 2, 5}}});
    m.Le(4, {{Pro, "", {2, 2}}});
    m.Le(5, {{Ver, "", {1, 3, 2}}});
    m.Le(6, {{Ver, "", {13}}});
    m.Desambigua();
    m.I(0)->MascaraClasses = PPR;
    m.I(1)->MascaraClasses = ART;
    m.I(2)->MascaraClasses = PROREL;
    m.I(3)->MascaraClasses = NUMCARD;
    m.I(4)->MascaraClasses = PROINDVAR | OUTRO;
    m.I(5)->MarcasVerbo = VERBO_USO;
    m.I(6)->MarcasVerbo = VERBO_USO;
    EXPECT_EQ(m.A(0)->GeneroNucleo(PPR), 2);
    EXPECT_EQ(m.A(0)->NumeroNucleo(), 1);
    EXPECT_EQ(m.A(1)->GeneroNucleo(ART), 1);
    EXPECT_EQ(m.A(1)->NumeroNucleo(), 2);
    EXPECT_EQ(m.A(2)->GeneroNucleo(PROREL), 0);
    EXPECT_EQ(m.A(3)->GeneroNucleo(NUMCARD), 1);
    EXPECT_EQ(m.A(3)->NumeroNucleo(), 2);
    EXPECT_EQ(m.A(4)->GeneroNucleo(OUTRO), 2);
    EXPECT_EQ(m.A(5)->NumeroNucleo(), 2);
    EXPECT_EQ(m.A(6)->NumeroNucleo(), 0);  // a gerund
}

// No readings are supplied, so the number has to come from the digits. Leading zeros do not count
// ("01" is 1), a figure of zeros alone has no number, and a decimal comma makes it plural even
// when the whole part is 0 or 1.
TEST_F(Nucleo, NumberOfAFigure) {
    const struct { const char* texto; int numero; } casos[] = {
        {"1", 1}, {"01", 1}, {"12", 2}, {"0", 0}, {"000", 0}, {"1,5", 2}, {"0,5", 2}, {"7", 2},
    };
    for (const auto& c : casos) {
        Montagem m(c.texto);
        m.Desambigua();
        EXPECT_EQ(m.A(0)->NumeroNucleo(), c.numero) << c.texto;
        EXPECT_EQ(m.A(0)->GeneroNucleo(NUMCARD), 0) << c.texto;
    }
    Montagem m("10 %");
    m.Desambigua();
    // FimItem is one past the last item, so 2 makes the span cover "10" and "%".
    m.A(0)->FimItem = 2;
    EXPECT_EQ(m.A(0)->NumeroNucleo(), 2);  // a span ending in "%" reads the figure
}

// The pronoun readings carry no person field, so 1 for "nós" and 3 for "vocês" come from the word
// itself. A lone noun reading gives 3 without any mask, but noun plus adverb is undecided and
// gives 0. "ambos" has a pronoun reading but no mask, and also gives 0.
TEST_F(Nucleo, Person) {
    Montagem m("n\xF3s voc\xEAs casa casa bem , ambos");
    m.Le(0, {{Pro}});
    m.Le(1, {{Pro}});
    m.Le(2, {{Sub}});
    m.Le(3, {{Sub}, {Adv}});
    m.Le(4, {{Adv}});
    m.Le(6, {{Pro}});
    m.Desambigua();
    m.I(0)->MascaraClasses = PPR;
    m.I(1)->MascaraClasses = PPR;
    m.I(4)->MascaraClasses = ADV;
    EXPECT_EQ(m.A(0)->PessoaNucleo(), 1);
    EXPECT_EQ(m.A(1)->PessoaNucleo(), 3);
    EXPECT_EQ(m.A(2)->PessoaNucleo(), 3);
    EXPECT_EQ(m.A(3)->PessoaNucleo(), 0);
    EXPECT_EQ(m.A(4)->PessoaNucleo(), 0);
    EXPECT_EQ(m.A(5)->PessoaNucleo(), 0);
    EXPECT_EQ(m.A(6)->PessoaNucleo(), 0);
}

// The question is put to the opening quote, which has no reading of its own. Items 0 to 2 are the
// first quotation and 3 to 6 the second, so item 0 can pass on the answer of "casas", while item 3
// has two words to choose from and takes neither gender nor number.
TEST_F(Nucleo, AQuoteAnswersForTheQuotedWord) {
    Montagem m("\"casas\" \"casa bela\"");
    m.Le(1, {{Sub, "", {2, 2, 1}}});
    m.Le(4, {{Sub, "", {2, 1, 1}}});
    m.Le(5, {{Adj, "", {2, 1, 1}}});
    m.Desambigua();
    m.I(1)->MascaraClasses = SUBST;
    m.I(4)->MascaraClasses = SUBST;
    EXPECT_EQ(m.A(0)->GeneroNucleo(SUBST), 2);
    EXPECT_EQ(m.A(0)->NumeroNucleo(), 2);
    EXPECT_EQ(m.A(0)->PessoaNucleo(), 3);
    // Two quoted words: no answer, person 3.
    EXPECT_EQ(m.A(3)->GeneroNucleo(SUBST), 0);
    EXPECT_EQ(m.A(3)->NumeroNucleo(), 0);
    EXPECT_EQ(m.A(3)->PessoaNucleo(), 3);
}

// The double space must survive, so the span is not rebuilt by joining words with single spaces.
// The size includes the terminator: 6 leaves room for the five letters of "Pedro", and 1 only for
// the terminator, which still has to overwrite the "x". Truncation is not reported, as the result
// is 0 in both checked calls.
TEST_F(Nucleo, SpanText) {
    Montagem m("Pedro  de Souza");
    m.Desambigua();
    AnalisePalavra* a = m.A(0);
    a->FimItem = 3;
    char b[80];
    EXPECT_EQ(a->TextoSpan(b, sizeof b), 0);
    EXPECT_STREQ(b, "Pedro  de Souza");
    EXPECT_EQ(a->TextoSpan(b, 6), 0);
    EXPECT_STREQ(b, "Pedro");
    std::strcpy(b, "x");
    a->TextoSpan(b, 1);
    EXPECT_STREQ(b, "");
}

}  // namespace
}  // namespace cotejo::teste
