#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "spelling/Fonetica.h"

namespace cotejo {
namespace {

class Fonetica : public ::testing::Test {
protected:
    static std::string Padrao(const std::string& entrada) {
        Palavra w{}, p{};
        w.length = static_cast<uint8_t>(entrada.size());
        std::memcpy(w.letters, entrada.data(), entrada.size());
        p.info = 7;
        p.number = 3;
        uint32_t err = 0;
        Fonetiza(&w, &p, &err);
        EXPECT_EQ(err, 0u);
        EXPECT_EQ(uint32_t{p.info}, 7u);  // untouched
        EXPECT_EQ(uint32_t{p.number}, 3u);
        return std::string(p.letters, p.length);
    }
};

TEST_F(Fonetica, Patterns) {
    struct { const char* palavra; const char* padrao; } casos[] = {
        {"casa#", "B@Q@#"},
        {"casa:0#", "B@Q@#"},   // a key: ':' ends it, the case digit has no cell
        {"caza#", "B@Q@#"},
        {"homem#", "WOmIN#"},
        {"x\xE1#", "G@#"},      // initial x, accented a
        {"1casa#", "#"},        // nothing emitted
        {"llama#", "l@m@#"},    // a repeated consonant once
        {"passo#", "p@EO#"},
        {"Quente#", "#"},       // capitals have no cells
        {"quente#", "qZOINtI#"},
    };
    for (const auto& c : casos) EXPECT_EQ(Padrao(c.palavra), c.padrao) << c.palavra;
}

TEST_F(Fonetica, TransductionStopsAtAnUnknownByte) {
    // The digit stops it: the last character emitted gives way to '#'.
    EXPECT_EQ(Padrao("cas1a#"), "B#");
}

TEST_F(Fonetica, LongWordsStayWithinTheRecord) {
    // Each "ta" after the first emits three characters (a, Y, t): the
    // pattern is cut at 45 and still ends with '#'.
    std::string longa;
    for (int i = 0; i < 21; ++i) longa += "ta";
    const std::string p = Padrao(longa + "#");
    EXPECT_EQ(p.size(), 45u);
    EXPECT_EQ(p.substr(0, 6), "t@Yt@Y");
    EXPECT_EQ(p.back(), '#');
}

TEST_F(Fonetica, LetterTables) {
    EXPECT_EQ(EntradaFonetica[0xE3], 'a');  // ã
    EXPECT_EQ(EntradaFonetica[0x9C], 'o');  // œ
    EXPECT_EQ(EntradaFonetica[0xFF], 'y');  // ÿ
    EXPECT_EQ(EntradaFonetica[0xE7], 0xE7); // ç stays
    EXPECT_EQ(EntradaFonetica['#'], '#');
    EXPECT_EQ(EntradaFonetica[':'], ':');
    EXPECT_EQ(EntradaFonetica['A'], 0);
    EXPECT_EQ(EntradaFonetica[' '], 0);
    EXPECT_EQ(MapaAcentos['a'], '@');
    EXPECT_EQ(MapaAcentos[0xFD], '\\');     // ý
    EXPECT_EQ(MapaAcentos[0xE7], 'B');
    EXPECT_EQ(MapaAcentos[0xF1], 'N');
    EXPECT_EQ(MapaAcentos['b'], 'b');
    EXPECT_EQ(MapaAcentos['?'], 0);
    int validos = 0;
    for (int c = 0; c < 256; ++c) validos += LetraValida[c];
    EXPECT_EQ(validos, 151);
    EXPECT_EQ(ClasseDe('O').quantidade, 7);
    EXPECT_STREQ(ClasseDe('V').alternativas[0], "");
    EXPECT_STREQ(ClasseDe('E').alternativas[4], "p\xE7");
}

}  // namespace
}  // namespace cotejo
