/*
 * Checks the built-in table of marked words and the checker's working copy of it.
 * MontaTabelaPalavras copies the words that the two option masks select, OrdenaTabelaPalavras
 * sorts the copy, and BuscaPalavraMarcada looks a word up and returns its masks. The tests keep to
 * that order, because the built-in table is not in strcmp order. The copy and its counter live in
 * VerificadorGlobal, which other tests share, so the fixture resets them around its tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "interface/PalavrasMarcadas.h"
#include "interface/Verificador.h"

namespace cotejo {
namespace {

TEST(PalavrasMarcadas, TableCountsAndMasks) {
    int n = 0, semA = 0, semB = 0;
    bool emOrdem = true;
    // An entry with an empty text closes the table and is not counted.
    for (; TabelaPalavrasMarcadas[n].Texto[0] != '\0'; ++n) {
        const RegistroPalavraMarcada& r = TabelaPalavrasMarcadas[n];
        if (r.MascaraA == 0) ++semA;
        if (r.MascaraB == 0) ++semB;
        // Every word is selected by the default masks of groups 1 and 2.
        EXPECT_TRUE((r.MascaraA & 0xFF03FFFF) || (r.MascaraB & 0x7FF)) << r.Texto;
        // Mask A may use bits 0, 6, 7, 14 and 17 and no others; mask B may use its ten lowest
        // bits. A new word with another bit fails here.
        EXPECT_EQ(r.MascaraA & ~0x240C1u, 0u) << r.Texto;
        EXPECT_EQ(r.MascaraB & ~0x3FFu, 0u) << r.Texto;
        // One pair in descending order is enough to show that the table is unsorted.
        if (n > 0 && std::strcmp(TabelaPalavrasMarcadas[n - 1].Texto, r.Texto) > 0) emOrdem = false;
    }
    EXPECT_EQ(n, kNumPalavrasMarcadas);
    EXPECT_EQ(semA, 114);
    EXPECT_EQ(semB, 282);
    EXPECT_FALSE(emOrdem);
}

// The checker's own copy, restored after each test.
class PalavrasMarcadasVerificador : public ::testing::Test {
protected:
    void SetUp() override {
        v.ContadorPalavrasMarcadas = 0;
        v.DefineOpcoes1(0xFF03FFFF);
        v.DefineOpcoes2(0x7FF);
    }
    void TearDown() override {
        v.ContadorPalavrasMarcadas = 0;
        v.Reconstroi();
    }
    Verificador& v = VerificadorGlobal;
};

TEST_F(PalavrasMarcadasVerificador, CopySortAndFindEveryWord) {
    uint32_t a = 5, b = 6;
    // A miss returns -1 and leaves the caller's value as it was, here 5.
    EXPECT_EQ(v.BuscaPalavraMarcada("a", &a, &b), -1);  // nothing copied yet
    EXPECT_EQ(a, 5u);
    ASSERT_EQ(v.MontaTabelaPalavras(), 0);
    ASSERT_EQ(v.ContadorPalavrasMarcadas, 421u);
    // Under the default masks every word is selected and no bit is cut, so the copy matches the
    // source byte for byte and in the same order.
    EXPECT_EQ(std::memcmp(v.PalavrasMarcadas, TabelaPalavrasMarcadas, 421 * sizeof(RegistroPalavraMarcada)), 0);
    v.OrdenaTabelaPalavras();
    for (uint32_t i = 1; i < 421; ++i)
        ASSERT_LT(std::strcmp(v.PalavrasMarcadas[i - 1].Texto, v.PalavrasMarcadas[i].Texto), 0) << i;
    EXPECT_STREQ(v.PalavrasMarcadas[0].Texto, "a");
    // strcmp compares bytes as unsigned, so a word that begins with an accented letter comes after
    // "z".
    EXPECT_STREQ(v.PalavrasMarcadas[420].Texto, "\xE0s");
    for (int i = 0; i < kNumPalavrasMarcadas; ++i) {
        const RegistroPalavraMarcada& r = TabelaPalavrasMarcadas[i];
        ASSERT_EQ(v.BuscaPalavraMarcada(r.Texto, &a, &b), 0) << r.Texto;
        EXPECT_EQ(a, r.MascaraA);
        EXPECT_EQ(b, r.MascaraB);
    }
    // Both missing words would sort between the first entry and the last, so a comparison with the
    // two ends cannot reject them.
    EXPECT_EQ(v.BuscaPalavraMarcada("abac", &a, &b), -1);
    EXPECT_EQ(v.BuscaPalavraMarcada("zz", &a, &b), -1);
}

TEST_F(PalavrasMarcadasVerificador, CurrentMasksSelectAndCut) {
    // Only mask B selects: the words whose mask A alone would pick them go.
    v.DefineOpcoes1(0);
    ASSERT_EQ(v.MontaTabelaPalavras(), 0);
    uint32_t esperados = 0;
    // The expected number is counted from the built-in table itself, with the same test that mask
    // B should make.
    for (int i = 0; i < kNumPalavrasMarcadas; ++i)
        if (TabelaPalavrasMarcadas[i].MascaraB & 0x7FF) ++esperados;
    EXPECT_EQ(v.ContadorPalavrasMarcadas, esperados);
    v.OrdenaTabelaPalavras();
    for (uint32_t i = 0; i < v.ContadorPalavrasMarcadas; ++i) {
        // The starting values are the reverse of what is expected, so a search that left them
        // alone would fail both checks.
        uint32_t a = 9, b = 0;
        ASSERT_EQ(v.BuscaPalavraMarcada(v.PalavrasMarcadas[i].Texto, &a, &b), 0);
        EXPECT_EQ(a, 0u);  // cut by the group-1 mask
        EXPECT_NE(b, 0u);
    }
    // With both masks zero nothing is selected, and the count of the earlier copy must give way to
    // 0.
    v.DefineOpcoes1(0);
    v.DefineOpcoes2(0);
    ASSERT_EQ(v.MontaTabelaPalavras(), 0);
    EXPECT_EQ(v.ContadorPalavrasMarcadas, 0u);
    // Sorting an empty copy has no result to compare; the call has to come back without touching
    // an entry.
    v.OrdenaTabelaPalavras();
}

TEST(PalavrasMarcadas, FullCopyStopsWithoutStoringTheCount) {
    // This makes 500 words and the empty record that closes them. That is one word too many: the
    // copy returns 2 and contador keeps its 7.
    std::vector<RegistroPalavraMarcada> fonte(501, RegistroPalavraMarcada{"w", 0, 1});
    fonte.back() = RegistroPalavraMarcada{};
    static RegistroPalavraMarcada copia[kCapacidadePalavrasMarcadas];
    uint32_t contador = 7;
    EXPECT_EQ(CopiaPalavrasMarcadas(fonte.data(), 1, 0, copia, contador), 2);
    EXPECT_EQ(contador, 7u);
    // Closing the list one place earlier leaves 499 words, at indexes 0 to 498, which fit, so the
    // count is stored this time.
    fonte[499] = RegistroPalavraMarcada{};
    EXPECT_EQ(CopiaPalavrasMarcadas(fonte.data(), 1, 0, copia, contador), 0);
    EXPECT_EQ(contador, 499u);
}

TEST(PalavrasMarcadas, SortHandlesRepeatsAndSortedInput) {
    const char* palavras[] = {"b", "a", "\xE1", "z", "a", "b", "b", "ab", "", "a"};
    std::vector<RegistroPalavraMarcada> v;
    for (const char* p : palavras) {
        RegistroPalavraMarcada r = {};
        std::strcpy(r.Texto, p);
        v.push_back(r);
    }
    // The last argument is the index of the final element, not the size. The input has an empty
    // text and repeats of "a" and "b", so the sort must cope with equal keys.
    OrdenaPalavrasMarcadas(v.data(), 0, static_cast<int>(v.size()) - 1);
    const char* esperado[] = {"", "a", "a", "a", "ab", "b", "b", "b", "z", "\xE1"};
    for (size_t i = 0; i < v.size(); ++i) EXPECT_STREQ(v[i].Texto, esperado[i]) << i;
    // Sorting what is already sorted must keep the order.
    OrdenaPalavrasMarcadas(v.data(), 0, static_cast<int>(v.size()) - 1);
    for (size_t i = 0; i < v.size(); ++i) EXPECT_STREQ(v[i].Texto, esperado[i]) << i;
}

}  // namespace
}  // namespace cotejo
