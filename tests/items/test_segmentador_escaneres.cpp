// The scanners with no lexicon open: every word is unknown, so these cases
// show what the text alone decides.
#include <gtest/gtest.h>

#include "items/Item.h"
#include "support/Cortes.h"

namespace cotejo {
namespace {

// Short names keep the tables readable; the other types appear as character literals, such as 'g'
// for a word and 'h' for a plain number. Start and length count bytes of the source, while the
// text is the normalized form, so the two can differ in size.
constexpr int ENUM = ITEM_ENUMERACAO, ABREV = ITEM_ABREV, REF = ITEM_REFERENCIA, REAL = ITEM_REAL,
              CONS = ITEM_CONSOANTE, LETNUM = ITEM_LETRANUMERO, ROMANO = ITEM_ROMANO, FRAC = ITEM_FRACAO,
              DATA = ITEM_DATA, ARQ = ITEM_ARQUIVO, END = ITEM_ENDERECO, HIFEN = ITEM_HIFEN;

// Groups split by blanks join into one number whose text has points for the blanks, but a group
// counts only if something follows it: "1 000 000 " is one item of 9 bytes, while "1 000" at the
// end of the text stays two. In "1 000 00" the last group has two digits and is left out.
TEST(SegmentadorNumeros, GroupsCommasAndPoints) {
    // What surrounds a number with points decides its type: "1.000" is an enumeration at the start
    // of the text, a number after "o", and an enumeration again when a comma follows. The last
    // point of "2.1." stays in the item before a lower-case word, but becomes a full stop before a
    // capital or at the end.
    ConfereCortes({
        {"1 000 000 ", {{'h', 0, 9, "1.000.000"}}},
        {"1 000", {{'h', 0, 1, "1"}, {'h', 2, 3, "000"}}},
        {"10 20", {{'h', 0, 2, "10"}, {'h', 3, 2, "20"}}},
        {"1 000 00", {{'h', 0, 5, "1.000"}, {'h', 6, 2, "00"}}},
        {"1 000,50", {{'h', 0, 8, "1.000,50"}}},
        {"3,14", {{REAL, 0, 4, "3,14"}}},
        {"1,2,3", {{'h', 0, 1, "1"}, {'l', 1, 1, ","}, {REAL, 2, 3, "2,3"}}},
        {"3, 4", {{'h', 0, 1, "3"}, {'l', 1, 1, ","}, {'h', 3, 1, "4"}}},
        {"o 1.234,56", {{'g', 0, 1, "o"}, {'h', 2, 8, "1.234,56"}}},
        {"o 1.000", {{'g', 0, 1, "o"}, {'h', 2, 5, "1.000"}}},
        {"1.000", {{ENUM, 0, 5, "1.000"}}},
        {"o 1.2.3", {{'g', 0, 1, "o"}, {ENUM, 2, 5, "1.2.3"}}},
        {"o 2.1. Ele", {{'g', 0, 1, "o"}, {ENUM, 2, 3, "2.1"}, {'k', 5, 1, "."}, {'g', 7, 3, "ele"}}},
        {"o 2.1. ele", {{'g', 0, 1, "o"}, {ENUM, 2, 4, "2.1."}, {'g', 7, 3, "ele"}}},
        {"o 2.1.", {{'g', 0, 1, "o"}, {ENUM, 2, 3, "2.1"}, {'k', 5, 1, "."}}},
        {"o 1.a b", {{'g', 0, 1, "o"}, {ENUM, 2, 3, "1.a"}, {CONS, 6, 1, "b"}}},
        {"o 1.a.", {{'g', 0, 1, "o"}, {ENUM, 2, 4, "1.a."}}},
        {"o 1.a)", {{'g', 0, 1, "o"}, {'h', 2, 1, "1"}, {'k', 3, 1, "."}, {ENUM, 4, 2, "a)"}}},
        {"1. x", {{ENUM, 0, 2, "1."}, {CONS, 3, 1, "x"}}},
        {"o 1. x", {{'g', 0, 1, "o"}, {'h', 2, 1, "1"}, {'k', 3, 1, "."}, {CONS, 5, 1, "x"}}},
        {"o 1.000,", {{'g', 0, 1, "o"}, {ENUM, 2, 5, "1.000"}, {'l', 7, 1, ","}}},
    });
}

// A number followed by ")" enumerates at the start of the text or once an earlier "1)" has been
// accepted, so the "2)" in "1) o 2)" counts and the "1)" in "o 1)" does not. Hyphenated numbers
// also depend on what precedes them: "12-3" enumerates after a colon, "5-3" after a word splits
// into three items.
TEST(SegmentadorNumeros, EnumerationsReferencesFractionsDates) {
    // A scanner that fails halfway must give back what it read: "5(2" lacks its closing
    // parenthesis and "3/x" its second number, so both come out as separate items starting at the
    // first digit.
    ConfereCortes({
        {"1)", {{ENUM, 0, 2, "1)"}}},
        {"o 1)", {{'g', 0, 1, "o"}, {'h', 2, 1, "1"}, {'s', 3, 1, ")"}}},
        {"1) o 2)", {{ENUM, 0, 2, "1)"}, {'g', 3, 1, "o"}, {ENUM, 5, 2, "2)"}}},
        {"r$ 5-", {{ABREV, 0, 2, "r$"}, {ENUM, 3, 2, "5-"}}},
        {"5-3-1", {{ENUM, 0, 5, "5-3-1"}}},
        {"o: 12-3", {{'g', 0, 1, "o"}, {'i', 1, 1, ":"}, {ENUM, 3, 4, "12-3"}}},
        {"o: 123-4", {{'g', 0, 1, "o"}, {'i', 1, 1, ":"}, {'h', 3, 3, "123"}, {HIFEN, 6, 1, "-"}, {'h', 7, 1, "4"}}},
        {"o 5-3", {{'g', 0, 1, "o"}, {'h', 2, 1, "5"}, {HIFEN, 3, 1, "-"}, {'h', 4, 1, "3"}}},
        {"3/4", {{FRAC, 0, 3, "3/4"}}},
        {"12/3/1999", {{DATA, 0, 9, "12/3/1999"}}},
        {"3/4.5", {{FRAC, 0, 5, "3/4.5"}}},
        {"3/x", {{'h', 0, 1, "3"}, {'q', 1, 1, "/"}, {CONS, 2, 1, "x"}}},
        {"5(2)", {{REF, 0, 4, "5(2)"}}},
        {"5(2", {{'h', 0, 1, "5"}, {'r', 1, 1, "("}, {'h', 2, 1, "2"}}},
        {"5(a)", {{'h', 0, 1, "5"}, {'r', 1, 1, "("}, {'g', 2, 1, "a"}, {'s', 3, 1, ")"}}},
        {"3:16", {{REF, 0, 4, "3:16"}}},
        {"3:x", {{'h', 0, 1, "3"}, {'i', 1, 1, ":"}, {CONS, 2, 1, "x"}}},
    });
}

// An ordinal sign makes an enumeration at the start of the text or after a symbol such as ";" or
// "#", and an abbreviation after a word. In "o 1o." the final point is used twice: the
// abbreviation covers bytes 2 to 4 and the full stop sits on byte 4. The literal "\xBD" "2" is
// split because the hexadecimal escape would otherwise take in the digit 2.
TEST(SegmentadorNumeros, OrdinalsLettersAndDegrees) {
    ConfereCortes({
        {"1\xBA", {{ENUM, 0, 2, "1\xBA"}}},
        {"o 1\xBA", {{'g', 0, 1, "o"}, {ABREV, 2, 2, "1\xBA"}}},
        {"; 1\xAA)", {{'j', 0, 1, ";"}, {ENUM, 2, 3, "1\xAA)"}}},
        {"# 1\xAA", {{'q', 0, 1, "#"}, {ENUM, 2, 2, "1\xAA"}}},
        {"o 1o.", {{'g', 0, 1, "o"}, {ABREV, 2, 3, "1o."}, {'k', 4, 1, "."}}},
        {"o 1o. x", {{'g', 0, 1, "o"}, {ABREV, 2, 3, "1o."}, {CONS, 6, 1, "x"}}},
        {"12abc", {{LETNUM, 0, 5, "12abc"}}},
        {"12ABC", {{LETNUM, 0, 5, "12abc"}}},
        {"1a2b\x93", {{LETNUM, 0, 4, "1a2b"}, {'x', 4, 1, "\x93"}}},
        {"30\xB0", {{'h', 0, 3, "30\xB0"}}},
        {"\xBD" "2", {{'h', 0, 2, "\xBD" "2"}}},
    });
    // A reading is listed as category, form and, for these, g and n values: the sign \xBA gives g1
    // and \xAA gives g2.
    EXPECT_EQ(LeiturasItem("o 1\xBA", 1), (std::vector<std::string>{"1:1\xBA g1 n1"}));
    EXPECT_EQ(LeiturasItem("o 2\xAA", 1), (std::vector<std::string>{"1:2\xAA g2 n1"}));
    EXPECT_EQ(LeiturasItem("12ABC", 0), (std::vector<std::string>{"0:12abc"}));
    // The spelling with a plain "o" has the same item type as 1\xBA but gets no reading, so code
    // that walks the readings has to accept an empty list here.
    EXPECT_TRUE(LeiturasItem("o 1o.", 1).empty());
}

// Bytes such as \x93 and | stay inside a word only when a letter follows; at its end they become
// items of their own. An elided "d'" or "N'" before \xE1gua turns into the full word "de" or "na"
// but still spans the two source bytes. In "a1)" the item is 3 bytes long although its text leaves
// out the parenthesis.
TEST(SegmentadorPalavras, WordsSymbolsAndApostrophes) {
    ConfereCortes({
        {"Palavra\x93x", {{'g', 0, 9, "palavra\x93x"}}},
        {"palavra\x93", {{'g', 0, 7, "palavra"}, {'x', 7, 1, "\x93"}}},
        {"a|b", {{'g', 0, 3, "a|b"}}},
        {"ab\xB0|", {{ABREV, 0, 3, "ab\xB0"}, {139, 3, 1, "|"}}},
        {"d'\xC1gua", {{'g', 0, 2, "de"}, {'g', 2, 4, "\xE1gua"}}},
        {"N'\xE1gua", {{'g', 0, 2, "na"}, {'g', 2, 4, "\xE1gua"}}},
        {"d'", {{CONS, 0, 1, "d"}, {ITEM_APOSTROFO, 1, 1, "'"}}},
        {"d'x", {{CONS, 0, 1, "d"}, {ITEM_DIACRITICO, 1, 1, "'"}, {CONS, 2, 1, "x"}}},
        {"abc123DEF", {{LETNUM, 0, 9, "abc123DEF"}}},
        {"a1)", {{ENUM, 0, 3, "a1"}}},
        {"ab1)", {{LETNUM, 0, 3, "ab1"}, {'s', 3, 1, ")"}}},
        {"R$ US$ euro$", {{ABREV, 0, 2, "r$"}, {ABREV, 3, 3, "us$"}, {'g', 7, 4, "euro"}, {'q', 11, 1, "$"}}},
        {"n\xB0.", {{ABREV, 0, 3, "n\xB0."}}},
        {"P&D", {{ABREV, 0, 3, "p&d"}}},
        {"A&B_C_ x", {{ABREV, 0, 5, "a&b_c"}, {139, 5, 1, "_"}, {CONS, 7, 1, "x"}}},
        {"a&_b&", {{'g', 0, 1, "a"}, {'f', 1, 1, "&"}, {139, 2, 1, "_"}, {CONS, 3, 1, "b"}, {'f', 4, 1, "&"}}},
        {"f-16", {{ABREV, 0, 4, "f-16"}}},
        {"f-a", {{'g', 0, 1, "f"}, {HIFEN, 1, 1, "-"}, {'g', 2, 1, "a"}}},
    });
    EXPECT_EQ(LeiturasItem("R$", 0), (std::vector<std::string>{"1:r$ g1 n1"}));
    EXPECT_EQ(LeiturasItem("f-16", 0), (std::vector<std::string>{"1:f-16 g0 n0"}));
}

// Case matters before it is lowered: "XIV" is a numeral and "xiv" a word. Capitals alone are not
// enough, since "XL", "MCM" and "XXXVII" come out as words too.
TEST(SegmentadorPalavras, SingleConsonantsRomanNumeralsUnknownWords) {
    ConfereCortes({
        {"b", {{CONS, 0, 1, "b"}}},
        {"a", {{'g', 0, 1, "a"}}},
        {"XIV", {{ROMANO, 0, 3, "xiv"}}},
        {"xiv", {{'g', 0, 3, "xiv"}}},
        {"MIX CXI", {{ROMANO, 0, 3, "mix"}, {ROMANO, 4, 3, "cxi"}}},
        {"XL MCM XXXVII", {{'g', 0, 2, "xl"}, {'g', 3, 3, "mcm"}, {'g', 7, 6, "xxxvii"}}},
        {"I", {{ROMANO, 0, 1, "i"}}},
    });
    EXPECT_EQ(LeiturasItem("b", 0), (std::vector<std::string>{"0:b"}));
    // A numeral has no reading at all, unlike an unknown word, which gets one of category 0.
    EXPECT_TRUE(LeiturasItem("XIV", 0).empty());
    EXPECT_EQ(LeiturasItem("Casa", 0), (std::vector<std::string>{"0:casa"}));
    // The form of a hand-made reading keeps 69 characters, the item's text 35.
    std::string longa(80, 'a');
    auto c = Corta(longa);
    // Corta also returns the end item, which the tables leave out, so a single word gives two.
    ASSERT_EQ(c.size(), 2u);
    // The length stays at the 80 bytes taken from the source even though the text is cut to 35;
    // never derive one from the other.
    EXPECT_EQ(c[0], (Corte{'g', 0, 80, std::string(35, 'a')}));
    EXPECT_EQ(LeiturasItem(longa, 0), (std::vector<std::string>{"0:" + std::string(69, 'a')}));
}

// When the point serves both as abbreviation mark and as full stop, the two items overlap: in
// "a.C." the abbreviation covers bytes 0 to 3 and the full stop is byte 3. Blanks between chained
// letters are dropped from the text but counted in the length, so "p. e." gives "p.e." with length
// 5.
TEST(SegmentadorPalavras, PointAfterAWord) {
    ConfereCortes({
        {"a.b,", {{ABREV, 0, 3, "a.b"}, {'l', 3, 1, ","}}},
        {"a.C. x", {{ABREV, 0, 4, "a.c."}, {CONS, 5, 1, "x"}}},
        {"a.C.", {{ABREV, 0, 4, "a.c."}, {'k', 3, 1, "."}}},
        {"d. C. x", {{ABREV, 0, 2, "d."}, {ABREV, 3, 2, "c."}, {CONS, 6, 1, "x"}}},
        {"d.C.", {{ABREV, 0, 4, "d.c."}, {'k', 3, 1, "."}}},
        // One-letter words are abbreviations; the point is also a full stop
        // before a capital, the end of the text or a symbol outside the set.
        {"p. e. x", {{ABREV, 0, 5, "p.e."}, {CONS, 6, 1, "x"}}},
        {"o b. casa", {{'g', 0, 1, "o"}, {ABREV, 2, 2, "b."}, {'g', 5, 4, "casa"}}},
        {"o b. Casa", {{'g', 0, 1, "o"}, {ABREV, 2, 2, "b."}, {'g', 5, 4, "casa"}}},
        {"o b.", {{'g', 0, 1, "o"}, {ABREV, 2, 2, "b."}, {'k', 3, 1, "."}}},
        {"o b. #", {{'g', 0, 1, "o"}, {ABREV, 2, 2, "b."}, {'k', 3, 1, "."}, {'q', 5, 1, "#"}}},
        {"o b. , x", {{'g', 0, 1, "o"}, {ABREV, 2, 2, "b."}, {'l', 5, 1, ","}, {CONS, 7, 1, "x"}}},
        {"o b...", {{'g', 0, 1, "o"}, {ABREV, 2, 2, "b."}, {'o', 3, 3, "..."}}},
        {"b.\xAA", {{ABREV, 0, 3, "b.\xAA"}}},
        // A word of two letters or more with no abbreviation reading keeps
        // the point for a full stop; a one-letter tail of a chain too.
        {"casa.", {{'g', 0, 4, "casa"}, {'k', 4, 1, "."}}},
        {"XIV.", {{ROMANO, 0, 3, "xiv"}, {'k', 3, 1, "."}}},
        {"xyz-a.", {{'g', 0, 3, "xyz"}, {HIFEN, 3, 1, "-"}, {'g', 4, 1, "a"}, {'k', 5, 1, "."}}},
        {"x-a.", {{'g', 0, 1, "x"}, {HIFEN, 1, 1, "-"}, {'g', 2, 1, "a"}, {'k', 3, 1, "."}}},
    });
}

// Host names keep their case, while a file extension and the part before "@" are lowered. An
// address ends at the first piece it cannot take: port 8080 stays in but ":9090" is cut off, and
// the hyphen in "eu@mail-x.com" leaves "x.com" to be read as a file name.
TEST(SegmentadorEnderecos, AddressesAndFileNames) {
    ConfereCortes({
        {"http://www.Site.com.br/a/b/pag.HTML x", {{END, 0, 35, "http://www.Site.com.br/a/b/pag.html"}, {CONS, 36, 1, "x"}}},
        {"http:// x", {{'g', 0, 7, "http://"}, {CONS, 8, 1, "x"}}},
        {"http:x", {{'g', 0, 4, "http"}, {'i', 4, 1, ":"}, {CONS, 5, 1, "x"}}},
        {"http://ab.cd:8080/x", {{END, 0, 19, "http://ab.cd:8080/x"}}},
        {"http://ab.cd:9090", {{END, 0, 12, "http://ab.cd"}, {'i', 12, 1, ":"}, {'h', 13, 4, "9090"}}},
        {"http://ab.cd/~eu", {{END, 0, 16, "http://ab.cd/~eu"}}},
        {"www.Exemplo.com.br", {{END, 0, 18, "www.Exemplo.com.br"}}},
        {"www. x", {{'g', 0, 3, "www"}, {'k', 3, 1, "."}, {CONS, 5, 1, "x"}}},
        {"Jo\xE3o@Mail.com.br", {{END, 0, 16, "jo\xE3o@Mail.com.br"}}},
        {"eu@mail-x.com", {{END, 0, 7, "eu@mail"}, {HIFEN, 7, 1, "-"}, {ARQ, 8, 5, "x.com"}}},
        {"eu@ x", {{'g', 0, 2, "eu"}, {139, 2, 1, "@"}, {CONS, 4, 1, "x"}}},
        {"arquivo.txt ARQUIVO.TXT", {{ARQ, 0, 11, "arquivo.txt"}, {ARQ, 12, 11, "arquivo.txt"}}},
        {"arquivo.txts", {{'g', 0, 7, "arquivo"}, {'k', 7, 1, "."}, {'g', 8, 4, "txts"}}},
        {"relatorio.doc", {{ARQ, 0, 13, "relatorio.dot"}}},
        {"foto2.jpg", {{ARQ, 0, 9, "foto2.jpg"}}},
        {"a.htm b.htmlx c.html", {{ARQ, 0, 5, "a.htm"}, {ABREV, 6, 2, "b."}, {'g', 8, 5, "htmlx"},
                                  {ARQ, 14, 6, "c.html"}}},
        {"a.ps", {{ARQ, 0, 4, "a.ps"}}},
    });
}

// In the middle of a text "a)" enumerates only when the series goes on: a later "b)" confirms it,
// a later "c)" does not. After a colon up to three letters are accepted, so "abc)" enumerates and
// "abcd)" splits.
TEST(SegmentadorPalavras, EnumerationLetters) {
    ConfereCortes({
        {"a) x", {{ENUM, 0, 2, "a)"}, {CONS, 3, 1, "x"}}},
        {"o a) x b) y", {{'g', 0, 1, "o"}, {ENUM, 2, 2, "a)"}, {CONS, 5, 1, "x"}, {ENUM, 7, 2, "b)"},
                         {CONS, 10, 1, "y"}}},
        {"o a) x c)", {{'g', 0, 1, "o"}, {'g', 2, 1, "a"}, {'s', 3, 1, ")"}, {CONS, 5, 1, "x"}, {CONS, 7, 1, "c"},
                       {'s', 8, 1, ")"}}},
        {"o i) ii)", {{'g', 0, 1, "o"}, {ENUM, 2, 2, "i)"}, {ENUM, 5, 3, "ii)"}}},
        {"o: abc)", {{'g', 0, 1, "o"}, {'i', 1, 1, ":"}, {ENUM, 3, 4, "abc)"}}},
        {"o: abcd)", {{'g', 0, 1, "o"}, {'i', 1, 1, ":"}, {'g', 3, 4, "abcd"}, {'s', 7, 1, ")"}}},
        // After an ordinal enumeration without ')', letters do not enumerate.
        {"1\xBA b)", {{ENUM, 0, 2, "1\xBA"}, {CONS, 3, 1, "b"}, {'s', 4, 1, ")"}}},
    });
}

}  // namespace
}  // namespace cotejo
