// The spelling side's verb-form tags and form operations over the example lexicon.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Lexico.h"
#include "lexicon/Automato.h"
#include "lexicon/FormasVerbais.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

// Looks up and rebuilds verb forms from a tag table, using the example lexicon as data. P and S
// carry text in and out of the fixed-size Palavra records that the operations take. The fixture
// starts the engine and opens exemplos.lex before a test body runs, and the table pointer is read
// after that. Results come back through out parameters, with success or the reason for a refusal
// in err. P copies without a length check, so its text must fit in letters and in the 8-bit
// length.
Palavra P(const std::string& s) {
    Palavra p{};
    std::memcpy(p.letters, s.data(), s.size());
    p.length = uint8_t(s.size());
    return p;
}

std::string S(const Palavra& p) { return std::string(p.letters, p.length); }

// The capacity stands in front of the words and tells the callee how many it may write: curta
// declares 10 although its array has room for 100, and the listing stops at 10.
struct Lista {
    uint16_t capacidade;
    Palavra palavras[100];
};

class FormasVerbais : public ::testing::Test {
protected:
    void SetUp() override {
        teste::IniciaMotor();
        uint32_t err = 0;
        AbreDicBasico(teste::Fixture("exemplos.lex").c_str(), &err);
        // A fatal failure here makes the framework skip the test body, so no lookup runs on a
        // lexicon that failed to open.
        ASSERT_EQ(err, 0u);
    }
    void TearDown() override {
        uint32_t err;
        FechaJDV(&err, 1);
    }
};

TEST_F(FormasVerbais, TagsAndCategoryLetters) {
    ASSERT_NE(TabelaFormasVerbais, nullptr);
    // The count leaves out slot 0, so the valid indices run from 0 to 75 and the read of slot 75
    // below is in range.
    EXPECT_EQ(teste::V(TabelaFormasVerbais->NumEtiquetas), 75);
    EXPECT_EQ(S(TabelaFormasVerbais->Etiquetas[0]), "::edi1:");
    EXPECT_EQ(S(TabelaFormasVerbais->Etiquetas[1]), "eaa1");
    EXPECT_EQ(S(TabelaFormasVerbais->Etiquetas[66]), "edi6");
    EXPECT_EQ(S(TabelaFormasVerbais->Etiquetas[67]), "ee");
    EXPECT_EQ(S(TabelaFormasVerbais->Etiquetas[68]), "ef1");
    EXPECT_EQ(S(TabelaFormasVerbais->Etiquetas[75]), "eg4");
    uint8_t achou;
    // Zero is both the number of 'n' and the answer for a letter with no category. achou tells
    // them apart: 1 for 'n', 0 for 'o'.
    EXPECT_EQ(NumeroCategoria('n', &achou), 0u);
    EXPECT_EQ(achou, 1);
    EXPECT_EQ(NumeroCategoria('p', &achou), 14u);
    EXPECT_EQ(NumeroCategoria('o', &achou), 0u);
    EXPECT_EQ(achou, 0);
}

// The character after the last colon is a base-36 count of letters to cut from the base, and the
// rest is appended. With 3er#, gostar loses three letters and gives goser#; with b, 11 of 13
// letters go and ab remains. A capital digit, or a cut of 5 from the four letters of casa, is
// refused.
TEST_F(FormasVerbais, RebuildFromCutAndEnding) {
    struct Caso {
        std::string entrada, base, esperado;
        uint32_t codigo;
    } casos[] = {
        {"gost::eaa1:3er#", "gostar", "goser#", 0},
        {"x:b#", "abcdefghijklm", "ab#", 0},
        {"x:0#", "casa", "casa#", 0},
        {"x:", "casa", "x:", 11},
        {"x:A#", "casa", "", 99},
        {"x:5#", "casa", "", 99},
    };
    for (const Caso& c : casos) {
        Palavra e = P(c.entrada), b = P(c.base);
        uint32_t err = 0;
        ReconstroiPalavra(&e, &b, &err);
        EXPECT_EQ(err, c.codigo) << c.entrada;
        // The output is compared for accepted rows alone, so esperado has no effect in the refused
        // ones.
        if (c.codigo == 0) {
            EXPECT_EQ(S(e), c.esperado) << c.entrada;
        }
    }
}

TEST_F(FormasVerbais, FormOfALemmaInTheQuerysCase) {
    Palavra lema = P("gostar"), etiqueta = P("eaa5"), saida{};
    uint32_t err = 0;
    FormaDoLema(TabelaFormasVerbais, &lema, &etiqueta, &saida, 0, &err);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(S(saida), "gostais");
    // The flag before err asks for a capital first letter; the lemma itself stays in lower case.
    FormaDoLema(TabelaFormasVerbais, &lema, &etiqueta, &saida, 1, &err);
    EXPECT_EQ(S(saida), "Gostais");
    Palavra sem = P("eg1");
    FormaDoLema(TabelaFormasVerbais, &lema, &sem, &saida, 0, &err);
    EXPECT_EQ(err, ErroNaoEncontrado);
}

TEST_F(FormasVerbais, LemmasOfAForm) {
    Lista l{100, {}};
    uint16_t n = 0;
    uint32_t err = 0;
    Palavra forma = P("gostamos");
    LemasDaForma(TabelaFormasVerbais, &forma, &l, &n, 0, &err);
    EXPECT_EQ(err, 0u);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(S(l.palavras[0]), "gostar");
    // casa is in the lexicon but has no verb lemma, and n must fall back from 1 to 0 rather than
    // keep the earlier count.
    Palavra nome = P("casa");
    LemasDaForma(TabelaFormasVerbais, &nome, &l, &n, 0, &err);
    EXPECT_EQ(err, ErroNaoEncontrado);
    EXPECT_EQ(n, 0);
}

TEST_F(FormasVerbais, AllFormsOfALemma) {
    Lista l{100, {}};
    uint16_t n = 0;
    uint32_t err = 0;
    Palavra lema = P("gostar");
    FormasDoLema(TabelaFormasVerbais, &lema, &l, &n, 0, &err);
    EXPECT_EQ(err, 0u);
    ASSERT_EQ(n, 75);
    // List places run one behind the tag slots, because slot 0 is not listed: gosto at place 0
    // belongs to slot 1 (eaa1), and gostando at place 66 to slot 67 (ee). A tag without a form
    // keeps its place as an empty word, so later places don't shift.
    EXPECT_EQ(S(l.palavras[0]), "gosto");
    EXPECT_EQ(S(l.palavras[4]), "gostais");
    EXPECT_EQ(S(l.palavras[6]), "");  // no form entry for eab1
    EXPECT_EQ(S(l.palavras[66]), "gostando");
    Lista curta{10, {}};
    FormasDoLema(TabelaFormasVerbais, &lema, &curta, &n, 0, &err);
    // A full list is reported as an error, yet the words that fitted are still counted.
    EXPECT_EQ(err, ErroListaCheia);
    EXPECT_EQ(n, 10);
    err = 0;
    Palavra nome = P("casa");
    FormasDoLema(TabelaFormasVerbais, &nome, &l, &n, 0, &err);
    EXPECT_EQ(err, ErroNaoEncontrado);
    EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace cotejo
