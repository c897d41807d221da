// Accent restoration, the wildcard search and the verb-form entry points,
// with the checker's wrappers over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ambiente.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/Automato.h"
#include "lexicon/FormasVerbais.h"
#include "spelling/sem_exportacao/Acentos.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

using Lista = std::vector<std::string>;

// No bound is checked: the text has to fit in letters, and its length in the uint8_t.
Palavra P(const std::string& s) {
    Palavra p{};
    std::memcpy(p.letters, s.data(), s.size());
    p.length = static_cast<uint8_t>(s.size());
    return p;
}

// Reads by length, so the letters need no terminator.
std::string S(const Palavra& p) { return std::string(p.letters, p.length); }

// n is the count that the search wrote. The list's own quantidade won't do here, since the tests
// set it beforehand as the capacity.
Lista Vetor(const ListaSugestoes& l, uint16_t n) {
    Lista r;
    for (uint16_t i = 0; i < n; ++i) r.push_back(S(l.palavras[i]));
    return r;
}

// Two suites share this fixture through aliases; gtest names each suite after the alias given to
// TEST_F.
class ComLexico : public teste::AmbienteListas {
protected:
    // A failed ASSERT leaves only this helper. Called from a test body, it marks the test as
    // failed but the body runs on.
    void Abre(const char* nome) {
        uint32_t err = 0;
        AbreDicBasico((std::string(COTEJO_FIXTURES_BIN "/") + nome).c_str(), &err);
        ASSERT_EQ(err, 0u);
    }
    void SetUp() override {
        AmbienteListas::SetUp();
        Abre("acentos.lex");
    }
};

using Acentos = ComLexico;

// Restoration succeeds only when exactly one accented word fits: maca gains both its marks, while
// pe has two candidates and mesa none, so both report 0. A word already accented is found as
// itself.
TEST_F(Acentos, RestoresTheSingleAccentedWordInTheWordsCapitals) {
    struct Caso {
        const char* palavra;
        uint8_t achou;
        const char* saida;
    } casos[] = {
        {"agua", 1, "\xE1gua"},  {"Agua", 1, "\xC1gua"}, {"AGUA", 1, "\xC1GUA"}, {"\xE1gua", 1, "\xE1gua"},
        {"maca", 1, "ma\xE7\xE3"}, {"pe", 0, ""},          // pé and pê
        {"mesa", 0, ""},                                   // no such letters at all
    };
    for (const Caso& c : casos) {
        Palavra p = P(c.palavra), saida{};
        // 77 is neither answer, so a 0 or 1 afterwards shows that the call wrote it.
        uint8_t achou = 77;
        uint32_t err = 77;
        RestauraAcentos(&p, &saida, &achou, &err, 1);
        EXPECT_EQ(err, 0u) << c.palavra;
        EXPECT_EQ(achou, c.achou) << c.palavra;
        if (c.achou) {
            EXPECT_EQ(S(saida), c.saida) << c.palavra;
        }
    }
    // A character outside the letters: code 12, found untouched.
    Palavra p = P("ag@a"), saida{};
    uint8_t achou = 77;
    uint32_t err = 0;
    RestauraAcentos(&p, &saida, &achou, &err, 1);
    EXPECT_EQ(err, ErroLetraInvalida);
    EXPECT_EQ(achou, 77);
}

// A word too long for its key is refused like one with a bad letter: code
// 12 from all three searches, and the restoration leaves found alone.
TEST_F(Acentos, AKeyThatCannotBeBuiltIsCode12) {
    // All plain letters, so that the length is the only ground for refusal.
    const Palavra longa = P(std::string(44, 'a'));  // the first length with no key
    uint8_t achou = 77;
    uint32_t err = 0;
    Palavra saida{};
    RestauraAcentos(&longa, &saida, &achou, &err, 1);
    EXPECT_EQ(err, ErroLetraInvalida);
    EXPECT_EQ(achou, 77);
    ListaSugestoes l{};
    l.quantidade = 100;
    uint16_t n = 0;
    // Cleared before each search, so that each has to set the code itself.
    err = 0;
    ListaSemAcentos(&longa, &l, &n, &err, 1);
    EXPECT_EQ(err, ErroLetraInvalida);
    err = 0;
    BuscaCuringa(&longa, &l, &n, 0, &err, 1);
    EXPECT_EQ(err, ErroLetraInvalida);
}

TEST_F(Acentos, AcceptedWordsOfTheSlotCountToo) {
    ASSERT_EQ(VorAdicionarDicUsu("sof\xE1", 2, 1), 0);
    Palavra p = P("sofa"), saida{};
    uint8_t achou = 0;
    uint32_t err = 0;
    RestauraAcentos(&p, &saida, &achou, &err, 2);
    EXPECT_EQ(achou, 1);
    EXPECT_EQ(S(saida), "sof\xE1");
    // The same word under another slot. achou still holds 1 from the call before, so the 0 shows
    // that a miss resets it.
    RestauraAcentos(&p, &saida, &achou, &err, 3);
    EXPECT_EQ(achou, 0);

    ListaSugestoes l{};
    l.quantidade = 100;
    uint16_t n = 0;
    Palavra pe = P("PE");
    ListaSemAcentos(&pe, &l, &n, &err, 2);
    EXPECT_EQ(err, 0u);
    // Where restoration gives up on two candidates, the list returns both, in the capitals of PE.
    EXPECT_EQ(Vetor(l, n), (Lista{"P\xC9", "P\xCA"}));
}

// The word is rewritten in place. The result is 0 when it was changed, 1 when it was already
// right, as on the second call with the first one's output, and 2 when no single form exists,
// which leaves the buffer as it was.
TEST_F(Acentos, CheckerFormaCorreta) {
    char w[40] = "agua";
    Palavra saida{};
    EXPECT_EQ(VerificadorGlobal.FormaCorreta(w, &saida, 1), 0);
    EXPECT_STREQ(w, "\xE1gua");
    EXPECT_EQ(VerificadorGlobal.FormaCorreta(w, &saida, 1), 1);
    std::strcpy(w, "pe");
    EXPECT_EQ(VerificadorGlobal.FormaCorreta(w, &saida, 1), 2);
    EXPECT_STREQ(w, "pe");
}

TEST_F(Acentos, WildcardsWithPagesInAutomatonOrder) {
    // Each call starts with a fresh list and count, but err belongs to the caller and carries over
    // from one search to the next.
    auto busca = [](const char* padrao, uint32_t pula, uint32_t* err, uint16_t capacidade = 100) {
        ListaSugestoes l{};
        l.quantidade = capacidade;
        uint16_t n = 0;
        Palavra p = P(padrao);
        BuscaCuringa(&p, &l, &n, pula, err, 1);
        return Vetor(l, n);
    };
    uint32_t err = 77;
    const Lista todas = busca("ca*a", 0, &err);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(todas, (Lista{"cabana", "cada", "caixa", "cama", "capa", "casa"}));
    EXPECT_EQ(busca("ca***a", 0, &err), todas);
    // A star spans several letters, as in cabana and caixa; a question mark stands for exactly
    // one, which drops those two. The pattern's capital passes to the results.
    EXPECT_EQ(busca("Ca?a", 0, &err), (Lista{"Cada", "Cama", "Capa", "Casa"}));
    EXPECT_EQ(busca("?", 0, &err), Lista{});

    // Skipping leaves out the first finds of the automaton, whatever their order here.
    const Lista resto = busca("ca*a", 2, &err);
    EXPECT_EQ(err, 0u);
    // Six finds less two skipped leave four. Only membership is checked, so the test doesn't fix
    // which two were skipped.
    ASSERT_EQ(resto.size(), todas.size() - 2);
    for (const std::string& w : resto) EXPECT_NE(std::find(todas.begin(), todas.end(), w), todas.end()) << w;
    EXPECT_EQ(busca("ca*a", 6, &err), Lista{});

    // Room for three of the six finds: the overflow is reported as an error rather than cut
    // silently.
    busca("ca*a", 0, &err, 3);
    EXPECT_EQ(err, ErroListaCheia);
    busca("c@*", 0, &err);
    EXPECT_EQ(err, ErroLetraInvalida);
}

using EntradasVerbais = ComLexico;

TEST_F(EntradasVerbais, ResultsInTheWordsCapitals) {
    // SetUp has already opened acentos.lex; the verbs used here are looked up after this second
    // open.
    Abre("exemplos.lex");
    ListaSugestoes l{};
    l.quantidade = 100;
    uint16_t n = 0;
    uint32_t err = 77;
    Palavra forma = P("Gostamos");
    LemasVerbais(&forma, &l, &n, &err);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(Vetor(l, n), Lista{"Gostar"});

    Palavra lema = P("Gostar");
    FormasVerbais(&lema, &l, &err);
    EXPECT_EQ(err, 0u);
    // FormasVerbais returns no count: each form has a fixed place in the list, with Gosto at 0 and
    // Gostais at 4.
    EXPECT_EQ(S(l.palavras[0]), "Gosto");
    EXPECT_EQ(S(l.palavras[4]), "Gostais");
    Palavra casa = P("casa");
    FormasVerbais(&casa, &l, &err);
    EXPECT_EQ(err, ErroNaoEncontrado);

    Palavra etiqueta = P("eaa5"), saida{};
    Palavra minusculo = P("gostar");
    // Asks for a single form by its tag; eaa5 gives the form that stood at place 4 above, now in
    // small letters like its lemma.
    FormaVerbalLema(&minusculo, &etiqueta, &saida, &err);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(S(saida), "gostais");
    Palavra ruim = P("gost@r");
    err = 0;
    FormaVerbalLema(&ruim, &etiqueta, &saida, &err);
    EXPECT_EQ(err, ErroLetraInvalida);
    LemasVerbais(&ruim, &l, &n, &err);
    EXPECT_EQ(err, ErroLetraInvalida);
}

}  // namespace
}  // namespace cotejo
