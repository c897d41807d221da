/*
 * Tests the word comparison, the balanced tree ordered by it, and the copying, searching, prefix
 * walking and merging of such trees. P turns a string into a Palavra and S turns it back, so
 * expectations read as plain text. Confere works out heights from the links and holds them against
 * the stored balance codes, while EmOrdem collects the keys in sequence through the Coleta
 * callback. Keys are written with a closing '#', some with a ':' and a number before it. Errors
 * come back through a uint32_t that starts at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/ArvoreAVL.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

// The record is zeroed first, so the bytes after the text are 0. No terminator is copied, and the
// caller must keep s within the size of letters.
Palavra P(const std::string& s, uint32_t info = 0, uint32_t numero = 0) {
    Palavra p{};
    p.info = info;
    p.length = static_cast<uint8_t>(s.size());
    std::memcpy(p.letters, s.data(), s.size());
    p.number = numero;
    return p;
}

std::string S(const Palavra& p) { return std::string(p.letters, p.length); }

// Height of a subtree, or -1 when an order, balance code or shape is wrong.
int Confere(const NoAVL* no, int* nos) {
    if (!no) return 0;
    const int e = Confere(no->esquerda, nos), d = Confere(no->direita, nos);
    if (e < 0 || d < 0) return -1;
    // ComparaPalavras gives 0 for less, 1 for equal and 2 for greater, so an equal key fails on
    // either side.
    if (no->esquerda && ComparaPalavras(&no->esquerda->palavra, &no->palavra, true) != 0) return -1;
    if (no->direita && ComparaPalavras(&no->direita->palavra, &no->palavra, true) != 2) return -1;
    // Code 0 means the left side is taller, 1 level, 2 the right side taller. Heights 2 and 1 need
    // code 0; heights 3 and 1 fail whatever the code.
    const uint32_t esperado = e > d ? 0 : (e == d ? 1 : 2);
    if (std::abs(e - d) > 1 || no->balanco != esperado) return -1;
    // Counted only once the node has passed, so the total is complete only when the result is not
    // -1.
    ++*nos;
    return 1 + std::max(e, d);
}

// ASSERT_GE returns from this helper alone, so the calling test goes on after a failure here.
void EsperaBalanceada(const ArvorePalavras& a) {
    int nos = 0;
    ASSERT_GE(Confere(a.raiz, &nos), 0);
    EXPECT_EQ(nos, a.quantidade);
}

// arg is the vector that EmOrdem hands to PercorreAVL. S makes a copy, so the strings outlive the
// nodes.
void Coleta(const Palavra* p, void* arg, void*, uint32_t*) {
    static_cast<std::vector<std::string>*>(arg)->push_back(S(*p));
}

std::vector<std::string> EmOrdem(const ArvorePalavras& a) {
    std::vector<std::string> v;
    uint32_t err = 0;
    PercorreAVL(a.raiz, Coleta, &v, nullptr, &err);
    return v;
}

TEST(ArvoreAVL, Order) {
    // r is the result for a against b. A shorter word comes first because '#' ranks below letters
    // and digits: casa# and casas# part at '#' against 's'.
    struct { const char* a; const char* b; int r; } casos[] = {
        {"Z\xE9#", "abacate#", 0},      // capitals before lower case
        {"abacate#", "\xE1" "baco#", 0},  // accented letters after z
        {"casa#", "casas#", 0},
        {"casa:0#", "casa:1#", 1},      // keys: the letters alone decide
        {"casa:0#", "casas:0#", 0},     // ':' below every letter
        {"casas:0#", "casa:0#", 2},
        {"#", "1#", 0},
    };
    for (const auto& c : casos) {
        Palavra a = P(c.a), b = P(c.b);
        EXPECT_EQ(ComparaPalavras(&a, &b, true), c.r) << c.a << " / " << c.b;
    }
    // With equal letters, a last argument of true lets info decide, 3 against 2 giving 2; with
    // false the words are equal.
    Palavra i3 = P("casa#", 3), i2 = P("casa#", 2);
    EXPECT_EQ(ComparaPalavras(&i3, &i2, true), 2);
    EXPECT_EQ(ComparaPalavras(&i3, &i2, false), 1);
}

TEST(ArvoreAVL, KeysOncePerLetterSequenceWordsOncePerInfo) {
    ArvorePalavras a{};
    uint32_t err = 0;
    // Both have the letters brasil and info 0, so the second insertion meets the first entry and
    // leaves it as it was, without an error.
    Palavra cap = P("brasil:1#"), low = P("brasil:0#");
    InsereAVL(&a, &cap, &err);
    InsereAVL(&a, &low, &err);
    EXPECT_EQ(err, 0u);
    ASSERT_EQ(a.quantidade, 1);
    EXPECT_EQ(S(a.raiz->palavra), "brasil:1#");

    ArvorePalavras w{};
    Palavra i3 = P("casa#", 3), i2 = P("casa#", 2);
    InsereAVL(&w, &i3, &err);
    InsereAVL(&w, &i2, &err);
    ASSERT_EQ(w.quantidade, 2);
    uint16_t n = 0;
    // The first two bytes hold the capacity, here 2, and the records follow them.
    unsigned char vetor[2 + 2 * sizeof(Palavra)] = {2, 0};
    ArvoreParaVetor(&w, vetor, &n, true);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(uint32_t{RegistroVetor(vetor, 0)->info}, 2u);
    EXPECT_EQ(uint32_t{RegistroVetor(vetor, 1)->info}, 3u);
    // Passing true to ArvoreParaVetor also emptied the tree, so w needs no LimpaArvore.
    EXPECT_EQ(uint16_t{w.quantidade}, 0);
    LimpaArvore(&a);
}

TEST(ArvoreAVL, RandomInsertionsAndRemovalsStayBalancedAndMatchASet) {
    // A fixed seed makes a failing sequence repeatable.
    std::mt19937 rng(1234);
    ArvorePalavras a{};
    std::set<std::string> modelo;
    for (int passo = 0; passo < 6000; ++passo) {
        // With 700 possible keys over 6000 steps, repeated insertions and removals of missing keys
        // are common. '#' is below the digits in byte order, so the set puts w1# before w12# as
        // the tree does.
        const std::string w = "w" + std::to_string(rng() % 700) + "#";
        Palavra p = P(w);
        uint32_t err = 0;
        if (rng() % 3) {
            InsereAVL(&a, &p, &err);
            EXPECT_EQ(err, 0u);
            modelo.insert(w);
        } else {
            RemoveAVL(&a, &p, &err);
            // The model is updated inside the expectation, which evaluates erase once: 1 erased
            // means no error, 0 means the key was missing.
            EXPECT_EQ(err, modelo.erase(w) ? 0u : 9u);
        }
        if (passo % 500 == 0) EsperaBalanceada(a);
        ASSERT_EQ(a.quantidade, modelo.size());
    }
    EsperaBalanceada(a);
    EXPECT_EQ(EmOrdem(a), std::vector<std::string>(modelo.begin(), modelo.end()));
    for (const auto& w : modelo) {
        Palavra p = P(w);
        EXPECT_TRUE(BuscaAVL(a.raiz, &p, true));
    }
    LimpaArvore(&a);
    EXPECT_EQ(a.raiz, nullptr);
    EXPECT_EQ(uint16_t{a.quantidade}, 0);
}

TEST(ArvoreAVL, RemoveFromEmptyOrMissingGivesNine) {
    ArvorePalavras a{};
    Palavra p = P("casa#"), q = P("mesa#");
    uint32_t err = 0;
    RemoveAVL(&a, &p, &err);
    EXPECT_EQ(err, ErroAusente);
    // Reset so that the second ErroAusente can only come from the calls below.
    err = 0;
    InsereAVL(&a, &q, &err);
    RemoveAVL(&a, &p, &err);
    EXPECT_EQ(err, ErroAusente);
    EXPECT_EQ(uint16_t{a.quantidade}, 1);
    LimpaArvore(&a);
}

TEST(ArvoreAVL, FullCounterRefusesInsteadOfWrapping) {
    ArvorePalavras a{};
    uint32_t err = 0;
    // The keys run from 100000 to 165534, which is 65535 different ones and the highest count a
    // uint16_t holds. An error ends the loop early and is reported just below.
    for (int i = 0; i < UINT16_MAX && !err; ++i) {
        Palavra p = P(std::to_string(100000 + i) + "#");
        InsereAVL(&a, &p, &err);
    }
    ASSERT_EQ(err, 0u);
    ASSERT_EQ(a.quantidade, UINT16_MAX);
    Palavra velha = P("100000#"), nova = P("zzz#");
    InsereAVL(&a, &velha, &err);  // already there: no error
    EXPECT_EQ(err, 0u);
    // One more node would take the counter from 65535 to 0, so the new key must be refused and
    // stay out of the tree.
    InsereAVL(&a, &nova, &err);
    EXPECT_EQ(err, ErroListaCheia);
    EXPECT_EQ(uint16_t{a.quantidade}, UINT16_MAX);
    EXPECT_FALSE(BuscaAVL(a.raiz, &nova, true));
    LimpaArvore(&a);
}

TEST(ArvoreAVL, ArrayCopyStopsAtCapacityWithoutError) {
    ArvorePalavras a{};
    uint32_t err = 0;
    for (const char* w : {"mesa#", "casa#", "bola#"}) {
        Palavra p = P(w);
        InsereAVL(&a, &p, &err);
    }
    // There is room for three records but the header allows 2, so the limit must come from the
    // header and not from the tree's count.
    unsigned char vetor[2 + 3 * sizeof(Palavra)] = {2, 0};
    uint16_t n = 99;
    ArvoreParaVetor(&a, vetor, &n, false);
    ASSERT_EQ(n, 2);
    // In tree order bola and casa come first and mesa is left out. The copies lack the closing
    // '#', and with false the tree keeps its nodes.
    EXPECT_EQ(S(*RegistroVetor(vetor, 0)), "bola");
    EXPECT_EQ(S(*RegistroVetor(vetor, 1)), "casa");
    EXPECT_EQ(uint16_t{a.quantidade}, 3);
    LimpaArvore(&a);
}

TEST(ArvoreAVL, CaseAwareSearch) {
    ArvorePalavras a{};
    uint32_t err = 0;
    Palavra brasil = P("brasil:1#", 0, 4), casa = P("casa:0#", 0, 2), ipod = P("ipod:21#", 0, 2);
    for (Palavra* p : {&brasil, &casa, &ipod}) InsereAVL(&a, p, &err);
    // For brasil, stored with number 4, mask 4 shares a bit and mask 3 does not (4 & 3 = 0). For
    // ipod:0# the shared bit 2 is no help, as a lower-case query does not match the stored mixed
    // case.
    struct { const char* consulta; uint32_t mascara; bool achou; } casos[] = {
        {"brasil:3#", 0, true},   // capitals answer a capitalised word
        {"brasil:0#", 0xFF, false},
        {"brasil:1#", 4, true},   // written alike: the number must share a bit
        {"brasil:1#", 3, false},
        {"casa:1#", 1, true},     // a lower-case word accepts any capitals
        {"casa:3#", 1, true},
        {"casa:0#", 2, true},
        {"casa:0#", 1, false},
        {"ipod:21#", 0, true},    // mixed case: found whatever the mask
        {"ipod:3#", 0, true},     // all capitals rank above mixed
        {"ipod:0#", 2, false},
        {"mesa:0#", 0xFF, false},
    };
    for (const auto& c : casos) {
        Palavra k = P(c.consulta);
        EXPECT_EQ(BuscaAVLCaixa(a.raiz, &k, false, c.mascara), c.achou) << c.consulta << " " << c.mascara;
    }
    LimpaArvore(&a);
}

TEST(ArvoreAVL, CursorFindsEveryKeyWithAPrefixWhateverTheShape) {
    // The second pass inserts the same keys in reverse to vary the tree's shape; the answers must
    // not change.
    for (int ordem = 0; ordem < 2; ++ordem) {
        ArvorePalavras a{};
        uint32_t err = 0;
        std::vector<std::string> chaves = {"p\xE1:0#", "pe:0#", "a:0#", "zz:0#", "pa:0#", "p:0#"};
        if (ordem) std::reverse(chaves.begin(), chaves.end());
        for (const auto& k : chaves) {
            Palavra p = P(k);
            InsereAVL(&a, &p, &err);
        }
        // Starts at the root with nothing matched and feeds each cursor into the next step. A
        // character without a match gives an empty string; otherwise the final node's key begins
        // with the prefix.
        auto segue = [&](const std::string& prefixo) {
            CursorAVL c{a.raiz, 0};
            bool achou = true;
            for (char ch : prefixo) {
                c = AvancaCursorAVL(c, ch, &achou);
                if (!achou) return std::string();
            }
            return std::string(c.no->palavra.letters, c.no->palavra.length);
        };
        EXPECT_EQ(segue("p\xE1:"), "p\xE1:0#");
        EXPECT_EQ(segue("pe:"), "pe:0#");
        EXPECT_EQ(segue("p:"), "p:0#");
        EXPECT_EQ(segue("pa:"), "pa:0#");
        EXPECT_EQ(segue("pi"), "");
        // The z matches zz:0#, but no key has ':' after a single z.
        EXPECT_EQ(segue("z:"), "");
        LimpaArvore(&a);
    }
}

TEST(ArvoreAVL, MergeAddsBothTreesIntoTarget) {
    ArvorePalavras a{}, b{}, alvo{};
    uint32_t err = 0;
    // x and x2 have the same letters, so the numbers 1 and 5 show which of them the merge kept.
    Palavra x = P("xis:0#", 0, 1), y = P("ypsilon:0#"), x2 = P("xis:1#", 0, 5);
    InsereAVL(&a, &x, &err);
    InsereAVL(&b, &y, &err);
    InsereAVL(&b, &x2, &err);
    JuntaArvores(&a, &b, &alvo, &err);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(EmOrdem(alvo), (std::vector<std::string>{"xis:0#", "ypsilon:0#"}));
    // The first tree's entry stays: its number is kept.
    const NoAVL* no = alvo.raiz;
    while (no && S(no->palavra) != "xis:0#") no = no->esquerda;
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(uint32_t{no->palavra.number}, 1u);
    for (ArvorePalavras* t : {&a, &b, &alvo}) LimpaArvore(t);
    LiberaReservaAVL();
}

}  // namespace
}  // namespace cotejo
