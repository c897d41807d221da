// Phonetic transducer and letter tables.
#include "spelling/Fonetica.h"

#include <cstring>

#include "lexicon/LetrasValidas.h"
#include "base/MensagemErro.h"
#include "base/CodigosErro.h"

namespace cotejo {

namespace {

// Turns a word into a pattern whose symbols stand for groups of spellings, so that words spelled
// differently for one sound can get equal patterns. Fonetiza maps the letters through
// EntradaFonetica and walks TabelaFonetica: state and letter pick a cell, its action emits
// symbols, and its next state remembers consonants still waiting for what follows. A symbol from
// '@' to '^' names a row of Classes, which ClasseDe returns. MapaAcentos is a separate map that
// uses the same symbols for letters differing by their marks. The tables are built from constants,
// and nothing is kept between calls.
const ClasseFonetica Classes[31] = {
    {5, {"a", "\xE0", "\xE1", "\xE2", "\xE3"}},                       // @
    {3, {"c", "cc", "x"}},                                             // A
    {2, {"c", "\xE7"}},                                                // B
    {2, {"\xE7", "c\xE7"}},                                            // C
    {2, {"\xE7", "s"}},                                                // D
    {5, {"\xE7", "s\xE7", "ss", "c\xE7", "p\xE7"}},                    // E
    {4, {"ch", "s", "x", "z"}},                                        // F
    {2, {"ch", "x"}},                                                  // G
    {6, {"c", "sc", "ss", "xc", "x", "cc"}},                           // H
    {5, {"e", "\xE9", "\xEA", "i", "\xED"}},                           // I
    {1, {"f"}},                                                        // J
    {2, {"g", "j"}},                                                   // K
    {3, {"l", "o", "u"}},                                              // L
    {2, {"l", "u"}},                                                   // M
    {2, {"m", "n"}},                                                   // N
    {7, {"o", "\xF3", "\xF4", "\xF5", "u", "\xFA", "\xFC"}},           // O
    {1, {"s"}},                                                        // P
    {3, {"s", "x", "z"}},                                              // Q
    {2, {"sc", "xc"}},                                                 // R
    {3, {"s", "c", "sc"}},                                             // S
    {1, {"x"}},                                                        // T
    {2, {"", "c"}},                                                    // U
    {6, {"", "e", "\xE9", "\xEA", "i", "\xED"}},                       // V
    {2, {"", "h"}},                                                    // W
    {2, {"", "p"}},                                                    // X
    {3, {"", "p", "c"}},                                               // Y
    {2, {"", "u"}},                                                    // Z
    {3, {"e", "\xE9", "\xEA"}},                                        // [
    {2, {"i", "\xED"}},                                                // backslash
    {4, {"o", "\xF3", "\xF4", "\xF5"}},                                // ]
    {3, {"u", "\xFA", "\xFC"}},                                        // ^
};

// One group fills a cell for each byte of entradas. A state records what came before: in state 3 a
// 'c' was read but not written, so 'h' gives action 17, 'e' gives 19 and 'a' gives 53. If proximo
// or acao changes, a letter left unwritten here must still be written by the actions of the state
// it leads to, or it vanishes from the pattern.
struct GrupoCelulas {
    uint8_t estado;
    const char* entradas;
    uint8_t proximo;
    uint8_t acao;
};

// For each state: the input bytes that share a next state and an action.
// Every other cell is (0, 0): the transduction ends there.
constexpr GrupoCelulas Grupos[] = {
    {0, "#'-:_", 0, 2}, {0, "aeiou", 1, 16}, {0, "bdfklmnrtvwz", 2, 2}, {0, "c", 3, 1},
    {0, "g", 4, 1}, {0, "h", 0, 51}, {0, "j", 5, 1}, {0, "p", 21, 1}, {0, "q", 14, 2},
    {0, "s\xE7", 6, 1}, {0, "x", 2, 17}, {0, "y", 1, 2},
    {1, "#'-:_", 0, 2}, {1, "ay", 1, 2}, {1, "bdf", 7, 2}, {1, "c", 8, 1}, {1, "eio", 1, 7},
    {1, "g", 4, 1}, {1, "h", 2, 51}, {1, "j", 5, 1}, {1, "kvw", 2, 2}, {1, "l", 9, 1},
    {1, "mn", 10, 1}, {1, "p", 21, 1}, {1, "q", 14, 2}, {1, "r", 11, 2}, {1, "sz", 12, 1},
    {1, "t", 7, 18}, {1, "u", 18, 1}, {1, "x", 13, 1}, {1, "\xE7", 15, 1},
    {2, "#'-:_", 0, 2}, {2, "ay", 1, 2}, {2, "bdfklmnrtvwx", 2, 11}, {2, "c", 3, 1},
    {2, "eiou", 1, 7}, {2, "g", 4, 1}, {2, "h", 2, 1}, {2, "j", 5, 1}, {2, "p", 27, 11},
    {2, "q", 14, 2}, {2, "s\xE7", 17, 1}, {2, "z", 2, 2},
    {3, "#'-:_", 0, 4}, {3, "aou", 1, 53}, {3, "bdfklmnrtvwxz", 2, 4}, {3, "c", 3, 1},
    {3, "ei", 1, 19}, {3, "g", 4, 3}, {3, "h", 2, 17}, {3, "j", 5, 3}, {3, "p", 27, 3},
    {3, "q", 14, 2}, {3, "s\xE7", 17, 3}, {3, "y", 1, 4},
    {4, "#'-:_", 0, 4}, {4, "ay", 1, 4}, {4, "bdfhklmnrtvwxz", 2, 4}, {4, "c", 3, 3},
    {4, "ei", 1, 20}, {4, "g", 4, 1}, {4, "j", 5, 3}, {4, "ou", 1, 8}, {4, "p", 27, 3},
    {4, "q", 14, 4}, {4, "s\xE7", 17, 3},
    {5, "#'-:_", 0, 4}, {5, "ay", 1, 4}, {5, "bdfhklmnrtvwxz", 2, 4}, {5, "c", 3, 3},
    {5, "ei", 1, 20}, {5, "g", 4, 3}, {5, "j", 5, 1}, {5, "ou", 1, 8}, {5, "p", 27, 3},
    {5, "q", 14, 4}, {5, "s\xE7", 17, 3},
    {6, "#'-:_", 0, 4}, {6, "aou", 1, 37}, {6, "bdfklmnrtvwz", 2, 4}, {6, "c", 3, 1},
    {6, "ei", 1, 19}, {6, "g", 4, 3}, {6, "hx", 2, 17}, {6, "j", 5, 3}, {6, "p", 27, 3},
    {6, "q", 14, 4}, {6, "s\xE7", 6, 1}, {6, "y", 1, 4},
    {7, "#'-:_", 0, 2}, {7, "ay", 1, 2}, {7, "bdft", 7, 12}, {7, "c", 3, 21}, {7, "ei", 19, 1},
    {7, "g", 4, 21}, {7, "h", 2, 1}, {7, "j", 5, 21}, {7, "kwx", 2, 2}, {7, "lmnrvz", 2, 22},
    {7, "ou", 1, 7}, {7, "p", 27, 1}, {7, "q", 14, 22}, {7, "s\xE7", 17, 1},
    {8, "#'-:_", 0, 4}, {8, "aou", 1, 53}, {8, "bdfklmnrvwx", 2, 4}, {8, "c", 16, 1},
    {8, "ei", 1, 23}, {8, "g", 4, 3}, {8, "h", 2, 17}, {8, "j", 5, 3}, {8, "p", 27, 3},
    {8, "q", 14, 2}, {8, "sz", 20, 1}, {8, "t", 2, 24}, {8, "y", 1, 4}, {8, "\xE7", 26, 1},
    {9, "#'-:_", 0, 28}, {9, "ay", 1, 4}, {9, "bdfmnrtv", 2, 28}, {9, "c", 3, 39},
    {9, "eiou", 1, 8}, {9, "g", 4, 39}, {9, "hkwz", 2, 4}, {9, "j", 5, 39}, {9, "l", 9, 1},
    {9, "p", 27, 39}, {9, "q", 14, 28}, {9, "s\xE7", 17, 3}, {9, "x", 2, 25},
    {10, "#'-:_", 0, 27}, {10, "ay", 1, 4}, {10, "bdflrtvz", 2, 27}, {10, "c", 3, 26},
    {10, "eiou", 1, 8}, {10, "g", 4, 26}, {10, "hkw", 2, 4}, {10, "j", 5, 26}, {10, "mn", 10, 10},
    {10, "p", 27, 26}, {10, "q", 14, 27}, {10, "s\xE7", 17, 26}, {10, "x", 22, 26},
    {11, "#'-:_", 0, 2}, {11, "ay", 1, 2}, {11, "bdfklmntvwz", 2, 2}, {11, "c", 3, 1},
    {11, "eiou", 1, 7}, {11, "g", 4, 1}, {11, "h", 2, 1}, {11, "j", 5, 1}, {11, "p", 27, 1},
    {11, "q", 14, 2}, {11, "r", 23, 1}, {11, "s\xE7", 17, 1}, {11, "x", 2, 17},
    {12, "#'-:_", 0, 29}, {12, "a", 1, 29}, {12, "bdflmnrtv", 2, 29}, {12, "c", 24, 1},
    {12, "eiou", 1, 30}, {12, "g", 4, 31}, {12, "h", 2, 17}, {12, "j", 5, 31}, {12, "kw", 2, 4},
    {12, "p", 27, 31}, {12, "q", 14, 29}, {12, "s\xE7", 15, 1}, {12, "x", 13, 1}, {12, "y", 1, 4},
    {12, "z", 12, 1},
    {13, "#'-:_", 0, 29}, {13, "a", 1, 32}, {13, "bdflmnrtv", 2, 29}, {13, "cs", 24, 1},
    {13, "eiou", 1, 33}, {13, "g", 4, 31}, {13, "h", 2, 3}, {13, "j", 5, 31}, {13, "kw", 2, 4},
    {13, "p", 27, 31}, {13, "q", 14, 29}, {13, "x", 13, 1}, {13, "y", 1, 4}, {13, "z", 12, 1},
    {13, "\xE7", 15, 1},
    {14, "#'-:_", 0, 2}, {14, "aeiou", 1, 52}, {14, "bdfklmnrtvwxz", 2, 2}, {14, "c", 3, 1},
    {14, "g", 4, 1}, {14, "h", 2, 1}, {14, "j", 5, 1}, {14, "p", 27, 2}, {14, "q", 14, 1},
    {14, "s\xE7", 17, 1}, {14, "y", 1, 2},
    {15, "#'-:_", 0, 29}, {15, "a", 1, 34}, {15, "bdflmnrtv", 2, 29}, {15, "c", 24, 1},
    {15, "ei", 1, 23}, {15, "g", 4, 31}, {15, "h", 2, 17}, {15, "j", 5, 31}, {15, "kw", 2, 4},
    {15, "ou", 1, 35}, {15, "p", 27, 31}, {15, "q", 14, 29}, {15, "sxz\xE7", 15, 1},
    {15, "y", 1, 4},
    {16, "#'-:_", 0, 4}, {16, "aou", 1, 53}, {16, "bdfklmnrvwx", 2, 4}, {16, "c", 16, 1},
    {16, "ei", 1, 54}, {16, "g", 4, 3}, {16, "h", 2, 17}, {16, "j", 5, 3}, {16, "p", 27, 3},
    {16, "q", 14, 2}, {16, "sz", 20, 1}, {16, "t", 2, 24}, {16, "y", 1, 4}, {16, "\xE7", 26, 1},
    {17, "#'-:_", 0, 37}, {17, "aou", 1, 36}, {17, "bdflmnrtv", 2, 37}, {17, "c", 25, 1},
    {17, "ei", 1, 19}, {17, "g", 4, 3}, {17, "h", 2, 17}, {17, "j", 5, 3}, {17, "kwxz", 2, 4},
    {17, "p", 27, 31}, {17, "q", 14, 37}, {17, "s\xE7", 17, 1}, {17, "y", 1, 4},
    {18, "#'-:_", 0, 28}, {18, "aeio", 1, 38}, {18, "bdft", 7, 55}, {18, "c", 8, 56},
    {18, "g", 4, 56}, {18, "h", 2, 56}, {18, "j", 5, 56}, {18, "kw", 2, 4}, {18, "l", 2, 38},
    {18, "mn", 10, 56}, {18, "p", 21, 56}, {18, "q", 14, 55}, {18, "r", 11, 55}, {18, "sz", 12, 56},
    {18, "u", 18, 1}, {18, "v", 2, 55}, {18, "x", 13, 56}, {18, "y", 1, 4}, {18, "\xE7", 15, 56},
    {19, "#'-:_", 0, 40}, {19, "ao", 1, 40}, {19, "bdfrtv", 2, 22}, {19, "c", 8, 21},
    {19, "eiy", 1, 4}, {19, "g", 4, 21}, {19, "h", 1, 49}, {19, "j", 5, 21}, {19, "kw", 2, 4},
    {19, "l", 9, 21}, {19, "mn", 10, 49}, {19, "p", 21, 21}, {19, "q", 14, 22}, {19, "s", 12, 21},
    {19, "u", 18, 49}, {19, "x", 13, 49}, {19, "z", 12, 49}, {19, "\xE7", 15, 21},
    {20, "#'-:_", 0, 42}, {20, "aou", 1, 42}, {20, "bdflmnrtv", 2, 42}, {20, "c", 24, 1},
    {20, "ei", 1, 54}, {20, "g", 4, 5}, {20, "hsz", 20, 1}, {20, "j", 5, 5}, {20, "kw", 2, 6},
    {20, "p", 27, 31}, {20, "q", 14, 42}, {20, "x", 13, 1}, {20, "y", 1, 6}, {20, "\xE7", 26, 1},
    {21, "#'-:_", 0, 4}, {21, "ay", 1, 4}, {21, "bdf", 7, 45}, {21, "c", 3, 46}, {21, "ei", 19, 3},
    {21, "g", 4, 46}, {21, "h", 7, 48}, {21, "j", 5, 46}, {21, "kwx", 2, 4}, {21, "lmnrvz", 2, 45},
    {21, "ou", 1, 8}, {21, "p", 21, 1}, {21, "q", 14, 45}, {21, "s", 17, 3}, {21, "t", 2, 44},
    {21, "\xE7", 17, 50},
    {22, "#'-:_", 0, 4}, {22, "aeiou", 1, 43}, {22, "bdfklmnrtvwz", 2, 4}, {22, "c", 3, 3},
    {22, "g", 4, 3}, {22, "h", 2, 3}, {22, "j", 5, 3}, {22, "p", 27, 3}, {22, "q", 14, 4},
    {22, "s\xE7", 17, 1}, {22, "x", 22, 1}, {22, "y", 1, 4},
    {23, "#'-:_", 0, 2}, {23, "ay", 1, 4}, {23, "bdfklmntvwxz", 2, 2}, {23, "c", 3, 1},
    {23, "eiou", 1, 8}, {23, "g", 4, 1}, {23, "hr", 23, 1}, {23, "j", 5, 1}, {23, "p", 27, 1},
    {23, "q", 14, 2}, {23, "s\xE7", 17, 1},
    {24, "#'-:_", 0, 6}, {24, "aou", 1, 47}, {24, "bdfkmntvwx", 2, 6}, {24, "c", 24, 1},
    {24, "ei", 1, 23}, {24, "g", 4, 5}, {24, "h", 2, 17}, {24, "j", 5, 5}, {24, "lr", 2, 47},
    {24, "p", 27, 5}, {24, "q", 14, 29}, {24, "sz", 20, 1}, {24, "y", 1, 6}, {24, "\xE7", 15, 1},
    {25, "#'-:_", 0, 6}, {25, "ay", 1, 6}, {25, "bdfklmnrtvwxz", 2, 6}, {25, "c", 25, 1},
    {25, "ei", 1, 19}, {25, "g", 4, 5}, {25, "h", 2, 17}, {25, "j", 5, 5}, {25, "ou", 1, 9},
    {25, "p", 27, 5}, {25, "q", 14, 29}, {25, "s\xE7", 17, 1},
    {26, "#'-:_", 0, 6}, {26, "aou", 1, 41}, {26, "bdfklmnrtvw", 2, 6}, {26, "c", 8, 1},
    {26, "ei", 1, 23}, {26, "g", 4, 5}, {26, "h", 2, 17}, {26, "j", 5, 5}, {26, "p", 27, 5},
    {26, "q", 14, 29}, {26, "sz", 20, 1}, {26, "x", 13, 1}, {26, "y", 1, 6}, {26, "\xE7", 26, 1},
    {27, "#'-:_", 0, 4}, {27, "ay", 1, 4}, {27, "bdfklmnrtvwxz", 2, 4}, {27, "c", 3, 3},
    {27, "eiou", 1, 8}, {27, "g", 4, 3}, {27, "h", 2, 48}, {27, "j", 5, 3}, {27, "p", 27, 1},
    {27, "q", 14, 4}, {27, "s\xE7", 17, 3},
};

// Each byte of de becomes para. The string ends at its NUL, so byte 0 can't be changed this way.
struct Troca {
    const char* de;
    char para;
};

// Each valid byte to itself (and the two word ends, which are none), every
// other to 0; then each byte of a change to its letter.
template <std::size_t N>
consteval std::array<uint8_t, 256> MapaComTrocas(const Troca (&trocas)[N]) {
    std::array<uint8_t, 256> mapa{};
    for (int c = 0; c < 256; ++c) mapa[c] = LetraValida[c] ? static_cast<uint8_t>(c) : 0;
    // The two ends are set after the loop, which would otherwise clear them, and the changes come
    // last so that they win over the identity. A change applies even to a byte that LetraValida
    // refuses.
    mapa[static_cast<uint8_t>('#')] = '#';
    mapa[static_cast<uint8_t>(':')] = ':';
    for (const Troca& t : trocas)
        for (const char* p = t.de; *p; ++p) mapa[static_cast<uint8_t>(*p)] = static_cast<uint8_t>(t.para);
    return mapa;
}

// Grupos lists vowels without marks only, so an accented vowel missing here would end the
// transduction: 0xE9 has to enter as 'e'. The byte 0xE7 is left out on purpose of the table, as
// Grupos has cells of its own for it.
constexpr Troca kEntrada[] = {
    {"\xE0\xE1\xE2\xE3\xE4\xE5\xE6", 'a'}, {"\xE8\xE9\xEA\xEB", 'e'}, {"\xEC\xED\xEE\xEF", 'i'},
    {"\xF2\xF3\xF4\xF5\xF6\x9C", 'o'},     {"\xF9\xFA\xFB\xFC", 'u'}, {"\xF1", 'n'},
    {"\xFD\xFF", 'y'},
};

// These classes are narrower than the phonetic ones: 'e' and 0xE9 both become '[', a row without
// 'i', where Vogal gives 'I' for 'e' and 'i' alike. 0xFD and 0xFF join the i class here, but
// kEntrada turns them into 'y'.
constexpr Troca kAcentos[] = {
    {"a\xE0\xE1\xE2\xE3\xE4\xE5\xE6", '@'}, {"e\xE8\xE9\xEA\xEB", '['},
    {"i\xEC\xED\xEE\xEF\xFD\xFF", '\\'},   {"o\xF2\xF3\xF4\xF5\xF6\x9C", ']'},
    {"u\xF9\xFA\xFB\xFC", '^'},            {"c\xE7", 'B'},
    {"\xF1", 'N'},
};

// The table starts as zeros, which gives unlisted cells action 0. Since entradas ends at its NUL,
// input 0 is unlisted in every state, and Fonetiza relies on that to stop at the end of a word.
consteval TransdutorFonetico MontaTransdutor() {
    TransdutorFonetico t{};
    for (const auto& g : Grupos)
        for (const char* p = g.entradas; *p; ++p) t[g.estado][static_cast<uint8_t>(*p)] = MontaCelula(g.proximo, g.acao);
    return t;
}

// 'e' and 'i' share one symbol, 'o' and 'u' another, so "bolo#" and "bulo#" both give "bOlO#".
// Other bytes pass unchanged, which lets actions 37, 40 and 42 also serve for a closing '#'; an
// 'a' is turned into its class only at the end of Fonetiza.
char Vogal(uint8_t c) {
    if (c == 'e' || c == 'i') return 'I';
    if (c == 'o' || c == 'u') return 'O';
    return static_cast<char>(c);
}

}  // namespace

// The rows of Classes stand in byte order from '@', so 'S' is row 19 and '^' the last, 30. Nothing
// is checked: a plain letter such as 'b' would index past the table, so callers must know that c
// is a class symbol.
const ClasseFonetica& ClasseDe(char c) { return Classes[static_cast<uint8_t>(c) - PrimeiraClasse]; }

constexpr std::array<uint8_t, 256> EntradaFonetica = MapaComTrocas(kEntrada);
constexpr std::array<uint8_t, 256> MapaAcentos = MapaComTrocas(kAcentos);
constexpr TransdutorFonetico TabelaFonetica = MontaTransdutor();

// The word is copied before anything is written and padrao is filled only at the end, so both may
// be the same object, and an error leaves padrao as it was. err is written only on failure; the
// caller clears it first. For "cama#", 'c' is held, 'a' writes "Ba", 'm' is held, 'a' writes "ma"
// and '#' itself, which ends as "B@m@#".
void Fonetiza(const Palavra* palavra, Palavra* padrao, uint32_t* err) {
    // Two leading NULs stand for the characters before the word.
    uint8_t entrada[2 + sizeof palavra->letters + 1] = {};
    uint8_t* in = entrada + 2;
    // A length beyond the array is cut to it, and entrada has one byte more, so in[n] is readable
    // and 0 even for a full word.
    const int n = palavra->length <= sizeof palavra->letters ? palavra->length : sizeof palavra->letters;
    for (int i = 0; i < n; ++i) in[i] = EntradaFonetica[static_cast<uint8_t>(palavra->letters[i])];

    constexpr int Capacidade = sizeof padrao->letters;
    char saida[Capacidade];
    int emitidos = 0;
    // Once a symbol finds no room, the walk stops without an error. The pattern is then cut at
    // Capacidade, and its last symbol still becomes '#'.
    bool cheio = false;
    auto emite = [&](uint8_t c) {
        if (emitidos < Capacidade) saida[emitidos++] = static_cast<char>(c);
        else cheio = true;
    };

    uint8_t estado = 0;
    // The step at pos == n reads the 0 after the word, whose cell has action 0 in every state. A
    // letter that EntradaFonetica maps to 0 stops the walk at that point in the same way.
    for (int pos = 0; pos <= n && !cheio; ++pos) {
        const uint16_t celula = TabelaFonetica[estado][in[pos]];
        const uint8_t acao = static_cast<uint8_t>(celula >> 8);
        const uint8_t cur = in[pos], prev = in[pos - 1], prev2 = in[pos - 2];
        switch (acao) {
            case 0: break;
            // Unlike action 0, this one goes on to the next state: the letter is held, and a later
            // action writes it as prev or prev2, merges it into a class or drops it.
            case 1: break;
            case 2: emite(cur); break;
            case 3: emite(prev); break;
            case 4: emite(prev); emite(cur); break;
            case 5: emite(prev2); emite(prev); break;
            // Needed where two letters were held. In "inscrito#" the 's' writes only N, then 's'
            // and 'c' wait until 'r' writes all three, giving "WINscrIYtO#".
            case 6: emite(prev2); emite(prev); emite(cur); break;
            case 7: emite(Vogal(cur)); break;
            case 8: emite(prev); emite(Vogal(cur)); break;
            case 9: emite(prev2); emite(prev); emite(Vogal(cur)); break;
            // Works one letter late, so a doubled m or n is written once: in "amma#" the second
            // 'm' writes nothing and the 'a' writes "ma", while in "amna#" the 'n' first writes
            // the waiting 'm'.
            case 10: if (prev != cur) emite(prev); break;
            case 11: if (prev != cur) emite(cur); break;
            case 12: if (prev != cur) { emite('V'); emite(cur); } break;
            case 13: case 14: case 15:
                *err = ErroInterno;
                MensagemErro = "Consel: Fonetiza - 13,14,15";
                return;
            // Class W is an optional h, put before a vowel only when nothing has been written yet.
            // A leading 'h' writes W itself through action 51 and stays in state 0, so "ama#" and
            // "hama#" both give "W@m@#".
            case 16: if (emitidos == 0) emite('W'); emite(Vogal(cur)); break;
            // Both "ch" and an initial 'x' end here, so "chave#" and "xave#" give "G@vI#".
            case 17: emite('G'); break;
            // Class Y allows nothing, p or c before the letter: "ato#" gives "W@YtO#", which
            // leaves room for "apto" and "acto".
            case 18: emite('Y'); emite(cur); break;
            // "cebo#" and "sebo#" meet here, as both give "SIbO#".
            case 19: emite('S'); emite('I'); break;
            case 20: emite('K'); emite('I'); break;
            case 21: emite('V'); break;
            // Class V is an optional e or i between two consonants. After "ad", a 'v' comes here
            // directly, and in "adiv" the 'i' is held first and then replaced by V, so both begin
            // "W@dVv".
            case 22: emite('V'); emite(cur); break;
            case 23: emite('H'); emite('I'); break;
            case 24: emite('U'); emite(cur); break;
            case 25: emite(prev); emite('G'); break;
            // The m or n before this letter becomes N and the letter itself is held, so "campo#"
            // and "canpo#" give "B@NpO#".
            case 26: emite('N'); break;
            case 27: emite('N'); emite(cur); break;
            // A held 'l' or 'u' before the end of the word becomes M, so "mal#" and "mau#" give
            // "m@M#".
            case 28: emite('M'); emite(cur); break;
            case 29: emite('Q'); emite(cur); break;
            case 30: emite('Q'); emite(Vogal(cur)); break;
            case 31: emite('Q'); break;
            case 32: emite('F'); emite(cur); break;
            case 33: emite('F'); emite(Vogal(cur)); break;
            case 34: emite('E'); emite(cur); break;
            case 35: emite('E'); emite(Vogal(cur)); break;
            case 36: emite('D'); emite(Vogal(cur)); break;
            case 37: emite('P'); emite(Vogal(cur)); break;
            case 38: emite('O'); emite(Vogal(cur)); break;
            case 39: emite('M'); break;
            case 40: emite('I'); emite(Vogal(cur)); break;
            case 41: emite('C'); emite(Vogal(cur)); break;
            case 42: emite('T'); emite(Vogal(cur)); break;
            case 43: emite('G'); emite(Vogal(cur)); break;
            case 44: emite('X'); emite('V'); emite(cur); break;
            case 45: emite(prev); emite('V'); emite(cur); break;
            case 46: emite(prev); emite('V'); break;
            case 47: emite('R'); emite(Vogal(cur)); break;
            case 48: emite('J'); break;
            case 49: emite('I'); break;
            case 50: emite('X'); break;
            case 51: emite('W'); break;
            case 52: emite('Z'); emite(Vogal(cur)); break;
            case 53: emite('B'); emite(Vogal(cur)); break;
            case 54: emite('A'); emite(Vogal(cur)); break;
            case 55: emite('L'); emite(cur); break;
            case 56: emite('L'); break;
            // Grupos uses the actions 1 to 12 and 16 to 56, so a number that lands here means a
            // group was added without its case.
            default:
                *err = ErroInterno;
                MensagemErro = "Consel: Fonetiza - default";
                return;
        }
        // A break inside the switch leaves only the switch, so the end of the walk has to be
        // tested again here.
        if (acao == 0) break;
        estado = static_cast<uint8_t>(celula & 0xFF);
    }

    // The actions write 'a' as it came, and here each one becomes the class of its accented forms.
    for (int i = 0; i < emitidos; ++i)
        if (saida[i] == 'a') saida[i] = '@';
    // A word that wrote nothing, such as an empty one, still gives the pattern "#", so the length
    // is at least 1.
    if (emitidos == 0) {
        saida[0] = '#';
        emitidos = 1;
    } else {
        // The last symbol is replaced, not followed, by the end mark. The word is expected to
        // carry its own end: '#' stays and ':' becomes '#', while without one the last symbol
        // written would be lost.
        saida[emitidos - 1] = '#';
    }
    // Only the symbols written are copied; bytes of padrao->letters past the new length keep their
    // old values.
    std::memcpy(padrao->letters, saida, emitidos);
    padrao->length = static_cast<uint8_t>(emitidos);
}

}  // namespace cotejo
