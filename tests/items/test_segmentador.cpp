// Items the tokenizer cuts a text into: type, start, length and text.
#include <gtest/gtest.h>

#include "items/Item.h"
#include "support/Cortes.h"

namespace cotejo {
namespace {

TEST(Segmentador, EmptyTextIsTheEndItemAlone) {
    EXPECT_EQ(Corta(""), (std::vector<Corte>{{ITEM_FIM, 0, 1, "#"}}));
}

TEST(Segmentador, PunctuationAndSymbols) {
    ConfereCortes({
        {":-)", {{'i', 0, 2, ":-"}, {'s', 2, 1, ")"}}},
        {"....", {{'o', 0, 3, "..."}, {'k', 3, 1, "."}}},
        {".\x85", {{'o', 0, 1, "."}, {'o', 1, 1, "\x85"}}},
        {"..", {{'k', 0, 1, "."}, {'k', 1, 1, "."}}},
        {";!?,", {{'j', 0, 1, ";"}, {'m', 1, 1, "!"}, {'n', 2, 1, "?"}, {'l', 3, 1, ","}}},
        {"()[]{}&", {{'r', 0, 1, "("}, {'s', 1, 1, ")"}, {'t', 2, 1, "["}, {'u', 3, 1, "]"},
                     {'v', 4, 1, "{"}, {'w', 5, 1, "}"}, {'f', 6, 1, "&"}}},
        {"\x93\x94\x96\x97", {{'x', 0, 1, "\x93"}, {'y', 1, 1, "\x94"}, {126, 2, 1, "\x96"}, {126, 3, 1, "\x97"}}},
        {"\xA8\xB4^`~", {{131, 0, 1, "\xA8"}, {131, 1, 1, "\xB4"}, {131, 2, 1, "^"}, {131, 3, 1, "`"},
                         {131, 4, 1, "~"}}},
        {"#$%*+/<=>\\", {{'q', 0, 1, "#"}, {'q', 1, 1, "$"}, {'q', 2, 1, "%"}, {'q', 3, 1, "*"}, {'q', 4, 1, "+"},
                         {'q', 5, 1, "/"}, {'q', 6, 1, "<"}, {'q', 7, 1, "="}, {'q', 8, 1, ">"},
                         {'q', 9, 1, "\\"}}},
        {"\xA3\xA5\xA7\xAE\xB1\xB6\xBF", {{'q', 0, 1, "\xA3"}, {'q', 1, 1, "\xA5"}, {'q', 2, 1, "\xA7"},
                                          {'q', 3, 1, "\xAE"}, {'q', 4, 1, "\xB1"}, {'q', 5, 1, "\xB6"},
                                          {'q', 6, 1, "\xBF"}}},
        {"\x07\n\x0B\x11", {{'q', 0, 1, "\x07"}, {'q', 1, 1, "\n"}, {'q', 2, 1, "\x0B"}, {'q', 3, 1, "\x11"}}},
        {"\xD7@_\x80|\xF7\xB0", {{139, 0, 1, "\xD7"}, {139, 1, 1, "@"}, {139, 2, 1, "_"}, {139, 3, 1, "\x80"},
                                 {139, 4, 1, "|"}, {139, 5, 1, "\xF7"}, {139, 6, 1, "\xB0"}}},
    });
}

// The command hands the library each character that Windows-1252 lacks as one
// of these bytes: next to a word, a number or another of them, each must stay
// an item of its own.
TEST(Segmentador, StandInsForUnwritableCharactersAreItemsOfTheirOwn) {
    for (const char* s : {"\x8B", "\x9B", "\xAC"}) {
        const std::string t = std::string("casa") + s + "bela" + s + s + "12" + s + "d" + s + " " + s + "-";
        SCOPED_TRACE(t);
        ConfereCortes({{t.c_str(),
                        {{'g', 0, 4, "casa"}, {139, 4, 1, s}, {'g', 5, 4, "bela"}, {139, 9, 1, s}, {139, 10, 1, s},
                         {'h', 11, 2, "12"}, {139, 13, 1, s}, {132, 14, 1, "d"}, {139, 15, 1, s}, {139, 17, 1, s},
                         {126, 18, 1, "-"}}}});
    }
}

TEST(Segmentador, BlanksBetweenItems) {
    ConfereCortes({
        {" \t\r ;", {{'j', 4, 1, ";"}}},
        {"\n", {{'q', 0, 1, "\n"}}},
        // One no-break space is skipped; a second, or a blank after one, is an item.
        {"\xA0\xA0;", {{139, 1, 1, "\xA0"}, {'j', 2, 1, ";"}}},
        {"\xA0 ;", {{139, 1, 1, " "}, {'j', 2, 1, ";"}}},
        {"; ", {{'j', 0, 1, ";"}}},
    });
}

TEST(Segmentador, WordStartsOnEveryLetterByte) {
    for (const char* t : {"\xDF", "\x8A", "\x83", "\xFF", "Za"}) {
        auto r = Corta(t);
        ASSERT_EQ(r.size(), 2u) << t;
        EXPECT_EQ(r[0].tipo, ITEM_PALAVRA) << t;
    }
}

TEST(Segmentador, StraightQuotes) {
    ConfereCortes({
        {"\"x", {{'x', 0, 1, "\""}, {132, 1, 1, "x"}}},
        // Touching a word and followed by a blank: closes, and settles an undecided one.
        {"a \" b\" c", {{'g', 0, 1, "a"}, {'x', 2, 1, "\""}, {132, 4, 1, "b"}, {'y', 5, 1, "\""},
                        {132, 7, 1, "c"}}},
        {"\"ab\" c", {{'x', 0, 1, "\""}, {'g', 1, 2, "ab"}, {'y', 3, 1, "\""}, {132, 5, 1, "c"}}},
        {"a \" b", {{'g', 0, 1, "a"}, {'z', 2, 1, "\""}, {132, 4, 1, "b"}}},
        {"\"a \" b", {{'x', 0, 1, "\""}, {'g', 1, 1, "a"}, {'y', 3, 1, "\""}, {132, 5, 1, "b"}}},
        {"a\",", {{'g', 0, 1, "a"}, {'y', 1, 1, "\""}, {'l', 2, 1, ","}}},
        {"a \")", {{'g', 0, 1, "a"}, {'y', 2, 1, "\""}, {'s', 3, 1, ")"}}},
        // A quoted character after a blank is one symbol item.
        {"a \"b\"", {{'g', 0, 1, "a"}, {'q', 2, 3, "\"b\""}}},
        // Touching before a word: an earlier opening quote makes it closing.
        {"\"ab\"c", {{'x', 0, 1, "\""}, {'g', 1, 2, "ab"}, {'y', 3, 1, "\""}, {132, 4, 1, "c"}}},
        {"\"a\" b", {{'q', 0, 3, "\"a\""}, {132, 4, 1, "b"}}},
        {"a\"b", {{'g', 0, 1, "a"}, {'x', 1, 1, "\""}, {132, 2, 1, "b"}}},
    });
}

TEST(Segmentador, AsideDashesAndApostrophe) {
    ConfereCortes({
        {"a -b c- d", {{'g', 0, 1, "a"}, {123, 2, 1, "-"}, {132, 3, 1, "b"}, {'g', 5, 1, "c"}, {124, 6, 1, "-"},
                       {132, 8, 1, "d"}}},
        // The text's first item never opens an aside; dashes never pair.
        {"-b c- d", {{126, 0, 1, "-"}, {132, 1, 1, "b"}, {'g', 3, 1, "c"}, {126, 4, 1, "-"}, {132, 6, 1, "d"}}},
        {"a \x96" "b c- d", {{'g', 0, 1, "a"}, {126, 2, 1, "\x96"}, {132, 3, 1, "b"}, {'g', 5, 1, "c"},
                             {126, 6, 1, "-"}, {132, 8, 1, "d"}}},
        // The nearest dash is a long one: it stops the search, nothing pairs.
        {"a -b c \x96" "d c- d", {{'g', 0, 1, "a"}, {126, 2, 1, "-"}, {132, 3, 1, "b"}, {132, 5, 1, "c"},
                                {126, 7, 1, "\x96"}, {132, 8, 1, "d"}, {'g', 10, 1, "c"}, {126, 11, 1, "-"},
                                {132, 13, 1, "d"}}},
        {"rock'n", {{'g', 0, 4, "rock"}, {131, 4, 1, "'"}, {132, 5, 1, "n"}}},
        {"a ' b", {{'g', 0, 1, "a"}, {125, 2, 1, "'"}, {132, 4, 1, "b"}}},
    });
}

}  // namespace
}  // namespace cotejo
