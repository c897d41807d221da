// The recognisers' common protocol and the recognisers that decide by
// class bit or by item type.
#include "test_reconhecedores.h"

namespace cotejo {
namespace {

using Metodo = int (ReconhecedorNucleo::*)(CatTerminal*, int*);
using MetodoTracos = int (ReconhecedorNucleo::*)(CatTerminal*, int*, uint32_t, uint32_t, uint32_t);

// Runs single recognisers on the items of short texts and checks the result, the position and what
// the leaf holds afterwards. Each test first builds a review with Texto, which discards earlier
// leaves, then takes leaves from Folha; where class bits matter it sets MascaraClasses itself, so
// the lexicon does not decide the outcome. The position is passed by pointer: a match moves it
// past the item taken, a failure leaves it alone. Traits are passed as gender, number and person,
// with 0 for no constraint.
class ReconhecedoresClasses : public teste::Reconhecedores {};

TEST_F(ReconhecedoresClasses, OutsideTheTextNothingIsWritten) {
    Texto(",");
    // One index before the text and two past its end; the valid ones are 0 to Fim() - 1.
    for (int p0 : {-1, Fim(), Fim() + 1}) {
        CatTerminal* f = Folha();
        // A value other than 1, because a call inside the text would put it back to 1. That it
        // stays 3 shows the range is tested before anything on the leaf is touched.
        f->RegraAtual = 3;
        int p = p0;
        EXPECT_EQ(rec.ReconheceClasse(f, &p, SUBST, 0, 0, 0), 0);
        EXPECT_EQ(rec.ReconheceVirgula(f, &p), 0);
        EXPECT_EQ(rec.ReconheceLista(f, &p, "+#+", 0, 0, 0), 0);
        EXPECT_EQ(rec.ReconheceVerbo(f, &p, 1, 0, 0, 0), 0);
        EXPECT_EQ(p, p0);
        EXPECT_EQ(f->InicioCasamento, -1);
        EXPECT_EQ(f->RegraAtual, 3);  // not reset either
        EXPECT_EQ(f->Descricao, "");
    }
}

TEST_F(ReconhecedoresClasses, ARaisedCounterFailsOnceThenMatches) {
    Texto(", casa");
    // The comma needs no mask, since its recogniser goes by item type; the noun is found by its
    // bit.
    I(1)->MascaraClasses = SUBST;
    CatTerminal* f = Folha();
    int p = 0;
    ASSERT_EQ(rec.ReconheceVirgula(f, &p), 1);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(f->Casado, 1);
    EXPECT_EQ(f->Descricao, "nucleo #,# virgula");

    // The test raises the counter itself, because a match does not: other tests here match several
    // times in a row with one leaf. Any call inside the text that finds it above 1 fails, although
    // the item fits, and sets it back to 1.
    f->RegraAtual = 2;
    p = 1;
    EXPECT_EQ(rec.ReconheceClasse(f, &p, SUBST, 0, 0, 0), 0);
    EXPECT_EQ(f->RegraAtual, 1);
    // The start is recorded even though the call fails, unlike the description and Casado, which
    // still tell of the comma. Code that reads Casado after a failure sees the previous match.
    EXPECT_EQ(f->InicioCasamento, 1);
    EXPECT_EQ(f->Descricao, "nucleo #,# virgula");  // a failure keeps the last description
    EXPECT_EQ(f->Casado, 1);
    EXPECT_EQ(rec.ReconheceClasse(f, &p, SUBST, 0, 0, 0), 1);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(f->Descricao, "nucleo #casa# subst");
}

TEST_F(ReconhecedoresClasses, ClassRecogniserTestsTheBitAndDescribesByIt) {
    Texto("casa");
    const struct {
        uint32_t bit;
        const char* descricao;
    } casos[] = {{ART, "nucleo #casa# artigo"},
                 {SUBST, "nucleo #casa# subst"},
                 {ADV, "nucleo #casa# adv"},
                 {ADJ, "nucleo #casa# adj"}};
    for (const auto& c : casos) {
        CatTerminal* f = Folha();
        int p = 0;
        // Every bit except the tested one: a recogniser that looked at another class would match
        // here. The second call sets only that bit and must succeed on the same leaf, so an
        // ordinary failure does not block the next try.
        I(0)->MascaraClasses = ~c.bit;
        EXPECT_EQ(rec.ReconheceClasse(f, &p, c.bit, 0, 0, 0), 0) << c.descricao;
        EXPECT_EQ(p, 0);
        I(0)->MascaraClasses = c.bit;
        EXPECT_EQ(rec.ReconheceClasse(f, &p, c.bit, 0, 0, 0), 1) << c.descricao;
        EXPECT_EQ(p, 1);
        EXPECT_EQ(f->Descricao, c.descricao);
    }
}

// A constraint travels up as the leaf's feature even where the word's own
// value is undetermined; the class recogniser never tests person.
TEST_F(ReconhecedoresClasses, ConstraintsAreStoredOnSuccess) {
    Texto("casa");
    I(0)->MascaraClasses = SUBST;
    CatTerminal* f = Folha();
    int p = 0;
    ASSERT_EQ(rec.ReconheceClasse(f, &p, SUBST, 2, 1, 1), 1);
    EXPECT_EQ(f->Genero, 2u);
    EXPECT_EQ(f->Numero, 1u);
    // The noun is given person 1 simply because the caller asked for it.
    EXPECT_EQ(f->Pessoa, 1u);

    // With no constraint the leaf holds the word's own features.
    AnalisePalavra* a = I(0)->Analise;
    // Expected values are read from the word's analysis instead of being written as numbers, so
    // the check holds whatever the lexicon says about the word. The pointer must be there before
    // it is used.
    ASSERT_NE(a, nullptr);
    p = 0;
    ASSERT_EQ(rec.ReconheceClasse(f, &p, SUBST, 0, 0, 0), 1);
    EXPECT_EQ(f->Genero, static_cast<uint32_t>(a->GeneroNucleo(SUBST)));
    EXPECT_EQ(f->Numero, static_cast<uint32_t>(a->NumeroNucleo()));
    EXPECT_EQ(f->Pessoa, static_cast<uint32_t>(a->PessoaNucleo()));
}

// Agreement is tested against the word's own features, stored first.
TEST_F(ReconhecedoresClasses, AgreementWithTheWordsOwnFeatures) {
    Texto("o meu Pedro Darci");
    I(0)->MascaraClasses = ART;
    I(1)->MascaraClasses = PROPOS;
    I(2)->MascaraClasses = I(3)->MascaraClasses = NOMPRO;
    // Each row is one call at one item. Rows with a null m go through ReconheceClasse with the
    // given bit, the others through the member itself. The possessive shows the difference: person
    // 2 fails with its own recogniser but passes with the class recogniser.
    const struct {
        int item;
        MetodoTracos m;
        uint32_t bit;  // for ReconheceClasse; 0 for the family member m
        uint32_t g, n, p;
        int r;
    } casos[] = {
        {0, nullptr, ART, 2, 0, 0, 0},   // a masculine article
        {0, nullptr, ART, 0, 0, 0, 1},
        {0, nullptr, ART, 1, 1, 0, 1},
        {0, nullptr, ART, 0, 2, 0, 0},
        {1, &ReconhecedorNucleo::ReconhecePronomePossessivo, 0, 0, 0, 2, 0},  // its person is 3
        {1, &ReconhecedorNucleo::ReconhecePronomePossessivo, 0, 0, 0, 3, 1},
        {1, nullptr, PROPOS, 0, 0, 2, 1},  // the class recogniser never tests person
        {2, &ReconhecedorNucleo::ReconheceNomeProprio, 0, 2, 0, 0, 0},
        {3, &ReconhecedorNucleo::ReconheceNomeProprio, 0, 2, 0, 0, 1},  // either gender
    };
    for (const auto& c : casos) {
        CatTerminal* f = Folha();
        int p = c.item;
        // The parentheses around rec.*c.m are required, because a call binds tighter than the .*
        // operator.
        const int r = c.m ? (rec.*c.m)(f, &p, c.g, c.n, c.p) : rec.ReconheceClasse(f, &p, c.bit, c.g, c.n, c.p);
        EXPECT_EQ(r, c.r) << I(c.item)->Texto << " " << c.g << c.n << c.p;
    }

    // What the leaf holds: the word's gender and number, the free person.
    CatTerminal* f = Folha();
    int p = 0;
    ASSERT_EQ(rec.ReconheceClasse(f, &p, ART, 0, 0, 0), 1);
    EXPECT_EQ(f->Genero, 1u);
    EXPECT_EQ(f->Numero, 1u);
    // Item 3 is Darci, matched with the leaf that still holds the article's gender 1. The new
    // match replaces it with 2, so nothing carries over from one match to the next.
    p = 3;
    ASSERT_EQ(rec.ReconheceNomeProprio(f, &p, 2, 0, 0), 1);
    EXPECT_EQ(f->Genero, 2u);  // the constraint, where the word left it open
    EXPECT_EQ(f->Numero, 1u);
}

TEST_F(ReconhecedoresClasses, EachClassBitRecogniserHasItsBitAndDescription) {
    const struct {
        MetodoTracos m;
        uint32_t bit;
        const char* rotulo;
    } casos[] = {
        {&ReconhecedorNucleo::ReconheceNomeProprio, NOMPRO, "nome proprio"},
        {&ReconhecedorNucleo::ReconhecePronomePossessivo, PROPOS, "pronome possessivo"},
        {&ReconhecedorNucleo::ReconhecePronomeInterrogativo, PROINT, "pronome interrogativo"},
        {&ReconhecedorNucleo::ReconhecePronomeIndefinidoVariavel, PROINDVAR, "pronome indefinido variavel"},
        {&ReconhecedorNucleo::ReconhecePronomeIndefinidoInvariavel, PROINDINV, "pronome indefinido invariavel"},
        {&ReconhecedorNucleo::ReconhecePronomeDemonstrativoVariavel, PRODEMVAR, "pronome demonstrativo variavel"},
        {&ReconhecedorNucleo::ReconhecePronomeDemonstrativoInvariavel, PRODEMINV,
         "pronome demonstrativo invariavel"},
        {&ReconhecedorNucleo::ReconheceNumeralOrdinal, NUMORD, "numeral ordinal"},
        {&ReconhecedorNucleo::ReconheceNumeralCardinal, NUMCARD, "numeral cardinal"},
        {&ReconhecedorNucleo::ReconheceNumeralColetivo, NUMCOL, "numeral coletivo"},
        {&ReconhecedorNucleo::ReconheceNumeralFracionario, NUMFRA, "numeral fracionario"},
        {&ReconhecedorNucleo::ReconheceNumeralMultiplicativo, NUMMULT, "numeral multiplicativo"},
        {&ReconhecedorNucleo::ReconheceAbreviatura, ABREV, "abreviatura"},
        {&ReconhecedorNucleo::ReconheceSigla, SIGLA, "sigla"},
    };
    // The item type is not looked at: a number item with the bit matches.
    Texto("rosa 12");
    // Both items are tried with each recogniser, first with every other bit set, then with its own
    // bit alone. The constraints are all 0, so agreement cannot cause a failure and the bit alone
    // decides.
    for (const auto& c : casos) {
        for (int i : {0, 1}) {
            CatTerminal* f = Folha();
            int p = i;
            I(i)->MascaraClasses = ~c.bit;
            EXPECT_EQ((rec.*c.m)(f, &p, 0, 0, 0), 0) << c.rotulo;
            I(i)->MascaraClasses = c.bit;
            ASSERT_EQ((rec.*c.m)(f, &p, 0, 0, 0), 1) << c.rotulo;
            EXPECT_EQ(p, i + 1);
            EXPECT_EQ(f->Descricao, std::string("nucleo #") + I(i)->Texto + "# " + c.rotulo);
        }
    }
}

TEST_F(ReconhecedoresClasses, PrepositionAndRelativePronounNeedAWordWithTheBit) {
    Texto("de 12");
    const struct {
        Metodo m;
        uint32_t bit;
        const char* rotulo;
    } casos[] = {{&ReconhecedorNucleo::ReconhecePreposicao, PREPOSICAO, "preposicao"},
                 {&ReconhecedorNucleo::ReconhecePronomeRelativo, PROREL, "pronome relativo"}};
    for (const auto& c : casos) {
        CatTerminal* f = Folha();
        // Both items get the bit, so the number fails for its type alone. The last call then
        // removes the bit from the word, so each of the two conditions is seen to fail by itself.
        I(0)->MascaraClasses = I(1)->MascaraClasses = c.bit;
        int p = 1;
        EXPECT_EQ((rec.*c.m)(f, &p), 0) << c.rotulo;  // not a word
        p = 0;
        ASSERT_EQ((rec.*c.m)(f, &p), 1) << c.rotulo;
        EXPECT_EQ(p, 1);
        EXPECT_EQ(f->Descricao, std::string("nucleo #de# ") + c.rotulo);
        // These recognisers take no constraints and leave the features at 0, even on a match.
        EXPECT_EQ(f->Genero + f->Numero + f->Pessoa, 0u);
        I(0)->MascaraClasses = ~c.bit;
        p = 0;
        EXPECT_EQ((rec.*c.m)(f, &p), 0) << c.rotulo;
    }
}

// Every item-type recogniser against every item of a text holding one item
// of each type: it matches its own type only.
TEST_F(ReconhecedoresClasses, ItemTypeRecognisersMatchTheirTypeOnly) {
    Texto("rosa , ; ... ? ! : - 3 3,5 1/2 xpto");
    // Confirms how the text is split before positions are used: the ellipsis, 3,5 and 1/2 must
    // each be one item to give twelve.
    ASSERT_EQ(Fim(), 12);
    const struct {
        Metodo m;
        uint8_t tipo;
        const char* rotulo;
    } casos[] = {
        {&ReconhecedorNucleo::ReconheceVirgula, ITEM_VIRGULA, "virgula"},
        {&ReconhecedorNucleo::ReconhecePontoEVirgula, ITEM_PONTOVIRGULA, "ponto e virgula"},
        {&ReconhecedorNucleo::ReconheceReticencias, ITEM_RETICENCIAS, "reticencias"},
        {&ReconhecedorNucleo::ReconhecePontoDeInterrogacao, ITEM_INTERROGACAO, "ponto de interrogacao"},
        {&ReconhecedorNucleo::ReconhecePontoDeExclamacao, ITEM_EXCLAMACAO, "ponto de exclamacao"},
        {&ReconhecedorNucleo::ReconheceDoisPontos, ITEM_DOISPONTOS, "dois pontos"},
        {&ReconhecedorNucleo::ReconheceHifen, ITEM_HIFEN, "hifen"},
    };
    for (const auto& c : casos) {
        const int alvo = DoTipo(c.tipo);
        // Without an item of the type, alvo would be -1 and the loop would only ever expect
        // failures.
        ASSERT_GE(alvo, 0) << c.rotulo;
        for (int i = 0; i < Fim(); ++i) {
            CatTerminal* f = Folha();
            int p = i;
            EXPECT_EQ((rec.*c.m)(f, &p), i == alvo ? 1 : 0) << c.rotulo << " at " << i;
            if (i != alvo) continue;
            EXPECT_EQ(p, i + 1);
            EXPECT_EQ(f->Descricao, std::string("nucleo #") + I(i)->Texto + "# " + c.rotulo);
        }
    }

    // Digits of every kind, but no word; the constraints are ignored.
    for (int i = 0; i < Fim(); ++i) {
        const uint8_t tipo = I(i)->TipoItem;
        const bool numero = tipo == ITEM_NUMERO || tipo == ITEM_REAL || tipo == ITEM_FRACAO;
        CatTerminal* f = Folha();
        int p = i;
        // Three item types count as digits: whole number, real and fraction. The constraints 2, 2,
        // 1 are not stored either, as the zero features below show for matches and failures alike.
        EXPECT_EQ(rec.ReconheceAlgarismoArabico(f, &p, 2, 2, 1), numero ? 1 : 0) << i;
        if (numero) {
            EXPECT_EQ(f->Descricao, std::string("nucleo #") + I(i)->Texto + "# algarismo arabico");
        }
        EXPECT_EQ(f->Genero + f->Numero + f->Pessoa, 0u);
    }
}

TEST_F(ReconhecedoresClasses, UnknownWordIsAWordWhoseFirstReadingIsNone) {
    Texto("xpto rosa 3");
    const int esperado[] = {1, 0, 0};
    for (int i = 0; i < 3; ++i) {
        CatTerminal* f = Folha();
        int p = i;
        EXPECT_EQ(rec.ReconhecePalavraDesconhecida(f, &p, 1, 1, 1), esperado[i]) << i;
        // The expected result doubles as the step: 1 moves past the unknown word, 0 stays put.
        EXPECT_EQ(p, i + esperado[i]);
    }
    CatTerminal* f = Folha();
    int p = 0;
    // The result is ignored because the loop has already checked this same call; only the
    // description matters here.
    rec.ReconhecePalavraDesconhecida(f, &p, 1, 1, 1);
    EXPECT_EQ(f->Descricao, "nucleo #xpto# palavra desconhecida");
}

TEST_F(ReconhecedoresClasses, FullStopAndTheEndOfTheText) {
    Texto("rosa.");
    ASSERT_EQ(Fim(), 2);
    CatTerminal* f = Folha();
    int p = 1;
    // The match moves p from 1 to 2, which equals Fim(), and the two calls below start from there.
    ASSERT_EQ(rec.ReconhecePontoFinal(f, &p), 1);
    EXPECT_EQ(f->Descricao, "nucleo #.# ponto final");
    // The end item lies at the end index, outside every recogniser's range.
    EXPECT_EQ(rec.ReconheceFimDeParagrafo(f, &p), 0);
    EXPECT_EQ(rec.ReconheceFimDeLinha(f, &p), 0);
    EXPECT_EQ(p, 2);
}

TEST_F(ReconhecedoresClasses, DelimiterAtTheFirstItemTakesNoItem) {
    Texto("rosa. rosa");
    CatTerminal* f = Folha();
    int p = 0;
    ASSERT_EQ(rec.ReconheceDelimitador(f, &p), 1);
    // At position 0 the delimiter succeeds without moving, with a dash in place of an item's text.
    // A caller cannot take success as progress. From position 1 it consumes the full stop and
    // moves to 2, where the second rosa is refused.
    EXPECT_EQ(p, 0);
    EXPECT_EQ(f->Descricao, "nucleo #-# delimitador");
    p = 1;
    ASSERT_EQ(rec.ReconheceDelimitador(f, &p), 1);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(f->Descricao, "nucleo #.# delimitador");
    EXPECT_EQ(rec.ReconheceDelimitador(f, &p), 0);  // a word
    EXPECT_TRUE(rec.ItemValido(f, 0));
    // The upper bound is exclusive: with three items, 0 to 2 are valid and 3 is not.
    EXPECT_FALSE(rec.ItemValido(f, Fim()));
    EXPECT_FALSE(rec.ItemValido(f, -1));
}

}  // namespace
}  // namespace cotejo
