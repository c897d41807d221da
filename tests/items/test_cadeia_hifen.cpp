// The hyphenated chain's scan: how far an item reads past its word.
#include <gtest/gtest.h>

#include <string>

#include "items/CadeiaHifen.h"

namespace cotejo {
namespace {

std::string Cadeia(int partes, const std::string& parte) {
    std::string s = parte;
    for (int i = 1; i < partes; ++i) s += "-" + parte;
    return s;
}

// Each item reads a bounded stretch past its word unless it takes the
// whole chain, which it then consumes: so cutting a chain of n parts reads
// a number of characters linear in n.
TEST(CadeiaHifen, AnItemReadsABoundedStretchUnlessItTakesTheWholeChain) {
    const std::size_t visto = CadeiaHifen::kVisto;
    for (const std::string& parte : {std::string("a"), std::string("Ab"), std::string(300, 'x')}) {
        const std::string fonte = Cadeia(1000, parte);
        SCOPED_TRACE(parte.substr(0, 3));
        CadeiaHifen vista(parte, parte.size(), fonte.data(), fonte.size());
        vista.AcrescentaParte(true);
        vista.AcrescentaResto();
        EXPECT_EQ(vista.texto.size(), parte.size() + visto);
        EXPECT_LE(vista.fim, parte.size() + visto + 1) << "read past what a lookup sees";
        EXPECT_EQ(vista.tamanho, vista.fim);

        CadeiaHifen inteira(parte, parte.size(), fonte.data(), fonte.size());
        inteira.AcrescentaParte(true);
        EXPECT_EQ(inteira.Fim(), fonte.size());
        EXPECT_EQ(inteira.tamanho, fonte.size());
        EXPECT_EQ(inteira.texto.size(), parte.size() + visto) << "keeps only what a lookup sees";
    }
}

// The chain reads letters in lower case and stops at the first character
// that is neither a letter nor a hyphen followed on, and never past the end.
TEST(CadeiaHifen, ReadsLettersInLowerCaseUpToTheChainsEnd) {
    const std::string fonte = "guarda-Chuva-Sol. x";
    CadeiaHifen c("guarda", 6, fonte.data(), 12);  // the text ends before "-Sol"
    c.AcrescentaParte(true);
    EXPECT_EQ(c.texto, "guarda-chuva");
    EXPECT_EQ(c.Fim(), 12u);
    CadeiaHifen d("guarda", 6, fonte.data(), fonte.size());
    EXPECT_EQ(d.Fim(), 16u);
    EXPECT_EQ(d.texto, "guarda-chuva-sol");
}

}  // namespace
}  // namespace cotejo
