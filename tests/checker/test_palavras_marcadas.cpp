/*
 * Covers the marked-word table from the constant data to the checker's copy of it, and then the
 * free copy and sort functions on small made-up arrays. The checker tests follow one path: set the
 * masks, build, sort, then search. They share VerificadorGlobal, so the count and the masks are
 * reset before each test and the checker is rebuilt after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "checker/PalavrasMarcadas.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"

namespace cotejo {
namespace {

TEST(PalavrasMarcadas, EveryWordIsSelectedByTheDefaultMasks) {
    int n = 0;
    for (; TabelaPalavrasMarcadas[n].Texto[0] != '\0'; ++n) {
        const RegistroPalavraMarcada& r = TabelaPalavrasMarcadas[n];
        EXPECT_TRUE((r.MascaraA & 0xFF03FFFF) || (r.MascaraB & 0x7FF)) << r.Texto;
        // This line and the next keep the words' bits inside the default masks 0xFF03FFFF and
        // 0x7FF. A build with the defaults then cuts nothing from a word, which the memcmp in
        // CopySortAndFindEveryWord relies on.
        EXPECT_EQ(r.MascaraA & ~0x240C1u, 0u) << r.Texto;
        EXPECT_EQ(r.MascaraB & ~0x3FFu, 0u) << r.Texto;
    }
    EXPECT_EQ(n, kNumPalavrasMarcadas);
}

// The checker's own copy, restored after each test.
class PalavrasMarcadasVerificador : public ::testing::Test {
protected:
    void SetUp() override {
        v.ContadorPalavrasMarcadas = 0;
        v.DefineMascaraGrupo1(0xFF03FFFF);
        v.DefineMascaraGrupo2(0x7FF);
    }
    // Google Test calls this even when an ASSERT ends the test early.
    void TearDown() override {
        v.ContadorPalavrasMarcadas = 0;
        v.Reconstroi();
    }
    Verificador& v = VerificadorGlobal;
};

TEST_F(PalavrasMarcadasVerificador, CopySortAndFindEveryWord) {
    uint32_t a = 5, b = 6;
    EXPECT_EQ(v.BuscaPalavraMarcada("a", &a, &b), -1);  // nothing copied yet
    // A failed search leaves the caller's value as it was.
    EXPECT_EQ(a, 5u);
    ASSERT_EQ(v.MontaTabelaPalavras(), 0);
    const uint32_t n = kNumPalavrasMarcadas;
    ASSERT_EQ(v.ContadorPalavrasMarcadas, n);
    // The copy keeps the table's order; the sort leaves each word once, in
    // unsigned byte order, and the search finds every one with its masks.
    EXPECT_EQ(std::memcmp(v.PalavrasMarcadas, TabelaPalavrasMarcadas, n * sizeof(RegistroPalavraMarcada)), 0);
    v.OrdenaTabelaPalavras();
    for (uint32_t i = 1; i < n; ++i)
        ASSERT_LT(std::strcmp(v.PalavrasMarcadas[i - 1].Texto, v.PalavrasMarcadas[i].Texto), 0) << i;
    for (int i = 0; i < kNumPalavrasMarcadas; ++i) {
        const RegistroPalavraMarcada& r = TabelaPalavrasMarcadas[i];
        ASSERT_EQ(v.BuscaPalavraMarcada(r.Texto, &a, &b), 0) << r.Texto;
        EXPECT_EQ(a, r.MascaraA);
        EXPECT_EQ(b, r.MascaraB);
    }
    EXPECT_EQ(v.BuscaPalavraMarcada("abac", &a, &b), -1);
    EXPECT_EQ(v.BuscaPalavraMarcada("zz", &a, &b), -1);
}

TEST_F(PalavrasMarcadasVerificador, CurrentMasksSelectAndCut) {
    // One group's mask at 0: only the words the other group picks stay,
    // and of their masks only the other group's.
    for (bool semGrupo1 : {true, false}) {
        v.DefineMascaraGrupo1(semGrupo1 ? 0 : 0xFF03FFFF);
        v.DefineMascaraGrupo2(semGrupo1 ? 0x7FF : 0);
        ASSERT_EQ(v.MontaTabelaPalavras(), 0);
        uint32_t esperados = 0, ficam = 0;
        for (int i = 0; i < kNumPalavrasMarcadas; ++i) {
            const RegistroPalavraMarcada& r = TabelaPalavrasMarcadas[i];
            // The bool adds 1 or 0, giving the number of words picked by the group that is still
            // switched on.
            esperados += semGrupo1 ? (r.MascaraB & 0x7FF) != 0 : (r.MascaraA & 0xFF03FFFF) != 0;
            ficam += r.MascaraA != 0 && r.MascaraB != 0;
        }
        EXPECT_EQ(v.ContadorPalavrasMarcadas, esperados) << semGrupo1;
        EXPECT_LT(esperados, static_cast<uint32_t>(kNumPalavrasMarcadas)) << "the cut cuts nothing";
        // Words with both masks stay in the copy and lose one of them; without such words the
        // check for 0 below would show no cut.
        EXPECT_GT(ficam, 0u);
        v.OrdenaTabelaPalavras();
        for (uint32_t i = 0; i < v.ContadorPalavrasMarcadas; ++i) {
            // 9 is a value the search has to replace, so a 0 found below comes from the copy.
            uint32_t a = 9, b = 9;
            ASSERT_EQ(v.BuscaPalavraMarcada(v.PalavrasMarcadas[i].Texto, &a, &b), 0);
            EXPECT_EQ(semGrupo1 ? a : b, 0u);  // cut by that group's mask
            EXPECT_NE(semGrupo1 ? b : a, 0u);
        }
        v.ContadorPalavrasMarcadas = 0;
    }
    v.DefineMascaraGrupo1(0);
    v.DefineMascaraGrupo2(0);
    // With both masks at 0 no word is picked; the build still returns 0, and the sort has to
    // accept an empty table.
    ASSERT_EQ(v.MontaTabelaPalavras(), 0);
    EXPECT_EQ(v.ContadorPalavrasMarcadas, 0u);
    v.OrdenaTabelaPalavras();
}

TEST(PalavrasMarcadas, FullCopyStopsWithoutStoringTheCount) {
    // 500 words and an empty end record. That many give 2 and leave the count at 7; clearing
    // record 499 further down ends the list after 499 words, which fit.
    std::vector<RegistroPalavraMarcada> fonte(501, RegistroPalavraMarcada{"w", 0, 1});
    fonte.back() = RegistroPalavraMarcada{};
    static RegistroPalavraMarcada copia[kCapacidadePalavrasMarcadas];
    uint32_t contador = 7;
    EXPECT_EQ(CopiaPalavrasMarcadas(fonte.data(), 1, 0, copia, contador), 2);
    EXPECT_EQ(contador, 7u);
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
    // Both bounds are inclusive, here 0 and 9.
    OrdenaPalavrasMarcadas(v.data(), 0, static_cast<int>(v.size()) - 1);
    // Bytes compare as unsigned, so \xE1 (225) comes after z (122).
    const char* esperado[] = {"", "a", "a", "a", "ab", "b", "b", "b", "z", "\xE1"};
    for (size_t i = 0; i < v.size(); ++i) EXPECT_STREQ(v[i].Texto, esperado[i]) << i;
    // A second pass over input already in order, repeats included.
    OrdenaPalavrasMarcadas(v.data(), 0, static_cast<int>(v.size()) - 1);
    for (size_t i = 0; i < v.size(); ++i) EXPECT_STREQ(v[i].Texto, esperado[i]) << i;
}

}  // namespace
}  // namespace cotejo
