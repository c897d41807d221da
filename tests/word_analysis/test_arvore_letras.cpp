/*
 * Checks the letter tree, which takes entries written "key@text" and finds the text again by its
 * exact key. Inserting returns 1 for an accepted entry and 0 for a refused one. The tests go
 * through repeated keys, keys without text, the set of accepted characters, and the empty and very
 * long key, reading results through Busca, which turns the three outcomes into strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "word_analysis/ArvoreLetras.h"

namespace cotejo {
namespace {

std::string Busca(const ArvoreLetras& a, const char* chave, int* achou) {
    // The pointer starts neither null nor usable, so a key found without text must really be set
    // to null to come out as "<nulo>". On a miss it is not read.
    char* texto = reinterpret_cast<char*>(1);
    *achou = a.BuscaArvoreLetras(chave, &texto);
    if (!*achou) return "<ausente>";
    return texto ? texto : "<nulo>";
}

TEST(ArvoreLetras, InsertAndSearch) {
    ArvoreLetras a;
    EXPECT_EQ(a.InsereArvoreLetras("khz@kHz"), 1);
    EXPECT_EQ(a.InsereArvoreLetras("khz@outro"), 1);  // the first text stays
    EXPECT_EQ(a.InsereArvoreLetras("Sr."), 1);         // no text
    EXPECT_EQ(a.InsereArvoreLetras("Sr.@senhor"), 1);  // a key already there keeps none
    EXPECT_EQ(a.InsereArvoreLetras("kh@quase"), 1);
    // A digit or a space in the key refuses the whole entry. The searches below show that neither
    // "dois km" nor its beginning "dois" can be found afterwards.
    EXPECT_EQ(a.InsereArvoreLetras("1a@x"), 0);
    EXPECT_EQ(a.InsereArvoreLetras("dois km@x"), 0);
    EXPECT_EQ(a.InsereArvoreLetras(nullptr), 0);

    const struct {
        const char* chave;
        int achou;
        const char* texto;
    } casos[] = {
        {"khz", 1, "kHz"},   {"kHz", 0, "<ausente>"}, {"kh", 1, "quase"},       {"k", 0, "<ausente>"},
        {"khzz", 0, "<ausente>"}, {"Sr.", 1, "<nulo>"}, {"Sr", 0, "<ausente>"}, {"1a", 0, "<ausente>"},
        {"dois km", 0, "<ausente>"}, {"dois", 0, "<ausente>"}, {"", 0, "<ausente>"},
    };
    // Case counts, and a path is not a key: "k" lies on the way to "kh" and "khz" but was never
    // inserted, so it is absent.
    for (const auto& c : casos) {
        int achou = -1;
        EXPECT_EQ(Busca(a, c.chave, &achou), c.texto) << c.chave;
        EXPECT_EQ(achou, c.achou) << c.chave;
    }
}

TEST(ArvoreLetras, EveryAcceptedCharacterHasItsOwnBranch) {
    // The accepted characters of the code page besides A-Z and a-z.
    std::string aceitos = ".\xAA";
    for (int c = 0xC0; c <= 0xFF; ++c) {
        // Eleven of the 64 codes from 0xC0 up are refused, which leaves the 53 accented letters
        // counted below.
        bool fora = c == 0xC6 || c == 0xD0 || c == 0xD7 || c == 0xD8 || c == 0xDE || c == 0xDF || c == 0xE6 ||
                    c == 0xF0 || c == 0xF7 || c == 0xF8 || c == 0xFE;
        if (!fora) aceitos += static_cast<char>(c);
    }
    for (char c = 'A'; c <= 'Z'; ++c) aceitos += c;
    for (char c = 'a'; c <= 'z'; ++c) aceitos += c;
    ASSERT_EQ(aceitos.size(), 2u + 52u + 26u + 27u);  // 26 accented capitals, 27 small

    ArvoreLetras a;
    for (char c : aceitos) {
        // Each character is its own text. If two shared a branch, the first text would stay and
        // the search for the second would return the wrong character.
        std::string entrada = std::string(1, c) + "@" + std::string(1, c);
        // The mask drops the sign that a char above 0x7F may carry, so the message shows two hex
        // digits.
        ASSERT_EQ(a.InsereArvoreLetras(entrada.c_str()), 1) << std::hex << (c & 0xFF);
    }
    // The empty key was never inserted, though the end-of-key branch sits
    // beside the capitals.
    int achou = -1;
    EXPECT_EQ(Busca(a, "", &achou), "<ausente>");
    for (char c : aceitos) {
        std::string chave(1, c);
        EXPECT_EQ(Busca(a, chave.c_str(), &achou), chave) << std::hex << (c & 0xFF);
    }
    // Æ Ð × ß ÷ þ, '#', '-', the apostrophe, Ÿ, a digit.
    for (int c : {0xC6, 0xD0, 0xD7, 0xDF, 0xF7, 0xFE, 0x23, 0x2D, 0x27, 0x9F, 0x30}) {
        std::string entrada = std::string(1, static_cast<char>(c)) + "@x";
        EXPECT_EQ(a.InsereArvoreLetras(entrada.c_str()), 0) << std::hex << c;
    }
}

TEST(ArvoreLetras, EmptyKeyAndDeepKeys) {
    ArvoreLetras a;
    int achou = -1;
    EXPECT_EQ(Busca(a, "a", &achou), "<ausente>");
    // An entry that begins with the separator gives the empty key a text, so that key is found
    // once it has been inserted.
    EXPECT_EQ(a.InsereArvoreLetras("@vazia"), 1);
    EXPECT_EQ(Busca(a, "", &achou), "vazia");
    // A key of 5000 letters makes a path that deep, which insertion, search and the tree's
    // destruction must all bear.
    std::string longa(5000, 'a');
    EXPECT_EQ(a.InsereArvoreLetras((longa + "@fim").c_str()), 1);
    EXPECT_EQ(Busca(a, longa.c_str(), &achou), "fim");
    // One letter less is a prefix of the long key and ends on a node without an entry.
    EXPECT_EQ(Busca(a, longa.substr(1).c_str(), &achou), "<ausente>");
}

}  // namespace
}  // namespace cotejo
