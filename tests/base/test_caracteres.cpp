/*
 * Tests the single-byte character functions and tables, then the word and list routines that work
 * on such text. Character checks use byte values, since accented letters lie above 0x7F. The later
 * tests edit buffers and Palavra records in place and check both the result and what happens at
 * the size limits.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/Caracteres.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

// The cast keeps bytes above 0x7F from becoming negative table indexes where char is signed.
unsigned char B(const char* s) { return static_cast<unsigned char>(s[0]); }

TEST(Caracteres, CaseFunctionsDifferOnTheirOwnSets) {
    EXPECT_EQ(ConverteMinuscula(0xDE), 0xFE);  // Þ -> þ
    EXPECT_EQ(Minuscula(0xDE), 0xDE);          // the word-list reader leaves Þ
    for (unsigned char c : {0xDF, 0xD7, 0xF7}) {  // ß × ÷
        EXPECT_EQ(ConverteMinuscula(c), c);
        EXPECT_EQ(Minuscula(c), c);
    }
    // This pair does not follow the usual distance of 0x20: 0xFF - 0x20 would be 0xDF, which is ß.
    EXPECT_EQ(ConverteMinuscula(0x9F), 0xFF);  // Ÿ -> ÿ
    EXPECT_EQ(ConverteMaiuscula(0xFF), 0x9F);
    EXPECT_EQ(ConverteMaiuscula(0xE7), 0xC7);  // ç -> Ç
    EXPECT_EQ(ConverteMaiuscula(0xF7), 0xF7);
    EXPECT_EQ(Minuscula(0x8A), 0x8A);          // Š unchanged by the reader
    EXPECT_EQ(ConverteMinuscula(0x8A), 0x9A);
}

TEST(Caracteres, LetterClasses) {
    struct { unsigned char c; int letra; } casos[] = {
        {'|', 1}, {0x80, 1}, {0x93, 1}, {0x94, 0}, {'~', 0}, {'_', 0}, {'a', 1}, {'Z', 1},
        {'0', 0}, {0xA0, 0}, {0xBB, 0}, {0xE7, 1}, {'[', 0},
    };
    for (auto& k : casos) EXPECT_EQ(EhLetra(k.c), k.letra) << int(k.c);
    EXPECT_EQ(EhConsoante('a'), 0);
    EXPECT_EQ(EhConsoante(0xE7), 0);
    EXPECT_EQ(EhConsoante('y'), 1);
    EXPECT_EQ(EhConsoante('U'), 0);
    // The result is not a plain yes or no: a hyphen gives 2, a capital 1, and × gives 0.
    EXPECT_EQ(EhMaiuscula('-'), 2);
    EXPECT_EQ(EhMaiuscula(0xC1), 1);
    EXPECT_EQ(EhMaiuscula(0xD7), 0);
    EXPECT_EQ(EhAlfanumerico(0xBD), 1);
    EXPECT_EQ(EhAlfanumerico(0xF7), 0);
    EXPECT_EQ(EhAlfanumerico(0x83), 1);
}

TEST(Caracteres, CaseTablesPairTheSixtyLetters) {
    EXPECT_EQ(ClasseCaixa[B("A")], 3u);
    EXPECT_EQ(ClasseCaixa[B("a")], 0u);
    EXPECT_EQ(ClasseCaixa[0xDF], 4u);  // ß is no letter here
    EXPECT_EQ(ClasseCaixa[0xAA], 4u);  // ª
    EXPECT_EQ(ParaMinuscula[0x8C], 0x9C);
    EXPECT_EQ(ParaMaiuscula[0xFE], 0xDE);
    EXPECT_EQ(ParaMaiuscula[B("1")], B("1"));
}

TEST(Caracteres, AjustaCaixaCopiesTheModelsPattern) {
    // The text is edited in place, so it must be a writable array. Each part between tabs takes
    // the pattern separately.
    char w1[] = "P\xC9 DE MOLEQUE\tp\xE9-de-moleque";
    EXPECT_EQ(AjustaCaixa("Pedra", w1), 1);
    EXPECT_STREQ(w1, "P\xE9 de moleque\tP\xE9-de-moleque");
    char w2[] = "onu\tonus";
    AjustaCaixa("ONU", w2);
    EXPECT_STREQ(w2, "ONU\tONUS");
    char w3[] = "Casa";
    // A lower-case model leaves existing capitals alone.
    AjustaCaixa("casa", w3);
    EXPECT_STREQ(w3, "Casa");
    char vazio[] = "";
    EXPECT_EQ(AjustaCaixa("ONU", vazio), 0);
}

TEST(Caracteres, PalavraEditsRespectTheLimit) {
    Palavra p{};
    Cadeia2Palavra(&p, std::string(40, 'a').c_str());
    EXPECT_EQ(p.length, 35);
    uint32_t err = 0;
    // Set by hand to one below the limit of 45, because Cadeia2Palavra already stops at 35.
    p.length = 44;
    AcrescentaLetraPalavra(&p, 'b', &err);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(p.length, 45);
    AcrescentaLetraPalavra(&p, 'c', &err);
    EXPECT_EQ(err, ErroPalavraLonga);
    EXPECT_EQ(p.length, 45);
    InsereLetra(&p, 0, 'x', &err);
    EXPECT_EQ(p.length, 45);

    Palavra q{};
    Cadeia2Palavra(&q, "casa");
    err = 0;
    // Positions count from 0, and the new letter takes the given place while the rest moves right.
    InsereLetra(&q, 1, 'x', &err);
    EXPECT_EQ(std::string(q.letters, q.length), "cxasa");
    RemoveLetra(&q, 0, &err);
    EXPECT_EQ(std::string(q.letters, q.length), "xasa");
    RemoveLetra(&q, 9, &err);
    EXPECT_EQ(err, ErroInterno);
    EXPECT_EQ(q.length, 4);
}

TEST(Caracteres, FormataListaCadeiasNeverOverrunsItsRoom) {
    ListaSugestoes l{};
    Cadeia2Palavra(&l.palavras[0], "rio");
    l.palavras[0].info = 4;
    Cadeia2Palavra(&l.palavras[1], "onu");
    l.palavras[1].info = 13;
    Cadeia2Palavra(&l.palavras[2], "casa");
    // Of the ten bytes only 9 are offered; the last is a guard. Rio and ONU take 4 bytes each with
    // their terminators and the closing zero makes 9, so casa is left out and its index, 2, is
    // returned.
    char buf[10];
    std::memset(buf, 'Z', sizeof buf);
    uint16_t proximo = FormataListaCadeias(&l, buf, 9, 0, 3);
    EXPECT_EQ(proximo, 2);
    EXPECT_EQ(std::memcmp(buf, "Rio\0ONU\0\0", 9), 0);
    EXPECT_EQ(buf[9], 'Z');
}

}  // namespace
}  // namespace cotejo
