/*
 * Checks which spellings are accepted, first from the lexicon and its rules on capitals, then from
 * words the tests add to the accepted, rejected and ignored stores. Certa gives each verdict, and
 * err separately reports a character that cannot be checked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ambiente.h"
#include "spelling/Grafia.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

using teste::Certa;

class Grafia : public teste::AmbienteLexico {};

TEST_F(Grafia, LexiconWordsInAcceptableCapitals) {
    struct { const char* palavra; bool certa; } casos[] = {
        {"casa", true},  {"Casa", true},  {"CASA", true},  {"cAsa", false}, {"CasA", false},
        {"Paulo", true}, {"PAULO", true}, {"cas", false},  {"casaa", false}, {"homens", true},
        // A name written in lower case is no word.
        {"paulo", false},
    };
    for (const auto& c : casos) {
        uint32_t err = 0;
        EXPECT_EQ(Certa(c.palavra, 0, 0xFFFFFFFF, &err), c.certa) << c.palavra;
        // A misspelling is a verdict, not an error: err stays 0 for "cas" as for "casa".
        EXPECT_EQ(err, 0u);
    }
}

TEST_F(Grafia, AcceptedAndRejectedWords) {
    // Mixed capitals only through the accepted words: cŠsa written so, or in capitals.
    ASSERT_EQ(VorAbrirDicUsu(Arquivo("d.txt", "c\x8A" "sa\n").c_str(), 0, 4), 0);
    EXPECT_TRUE(Certa("c\x8A" "sa", 0, 3));
    EXPECT_TRUE(Certa("C\x8A" "SA", 0, 3));
    // Byte 9A is the small form of 8A, so the capital stored mid-word is binding.
    EXPECT_FALSE(Certa("c\x9A" "sa", 0, 4));

    char mesa[] = "mesa";
    ASSERT_EQ(VorAdicionarDicRej(mesa, 2), 0);
    EXPECT_FALSE(Certa("mesa", 2, 1));
    EXPECT_FALSE(Certa("Mesa", 2, 1));
    // The rejection was added under 2, so a check under 3 still accepts the word.
    EXPECT_TRUE(Certa("mesa", 3, 1));
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 2, 1), 0);
    // Rejection outranks acceptance when both stores hold the word.
    EXPECT_FALSE(Certa("mesa", 2, 1));
}

TEST_F(Grafia, BadCharactersAreWrongWithCode12) {
    uint32_t err = 0;
    EXPECT_FALSE(Certa("ca?a", 0, 1, &err));
    EXPECT_EQ(err, ErroLetraInvalida);
    EXPECT_FALSE(Certa("ca\x01" "sa", 0, 1, &err));
    EXPECT_EQ(err, ErroLetraInvalida);
}

TEST_F(Grafia, WithoutALexiconOnlyTheWordStoresCount) {
    FechaDicBasico();
    EXPECT_FALSE(Certa("casa", 0, 1));
    ASSERT_EQ(VorAdicionarIgnorar("casa", 0), 0);
    EXPECT_TRUE(Certa("casa", 0, 1));
}

}  // namespace
}  // namespace cotejo
