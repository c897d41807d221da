// How far a suggestion's spelling is from the word written, in quarters of
// an edit, weighed as Brazilian writers slip.
#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

// Windows-1252 words, in any case. A plain letter added, dropped or changed
// costs 4; two neighbours swapped 3; an accent or cedilla 1; two spellings
// of one sound 1 (s, ss, ç, sc, xc and c before e or i; s between vowels and
// z; ch and x; j and g before e or i), of sounds that differ only in voice
// (s and z), e for i, o for u and l for u 2; a silent h, a blank, a hyphen,
// a doubled letter, an r or l after a consonant, added or dropped, 2; r for l
// after a consonant 2. INT_MAX when it is over `limite`.
int Distancia(const std::string& de, const std::string& para, int limite = INT_MAX - 8);

// A word made ready once for many distances from it, as the wider search
// measures one word against every counted word: its letters in lower case,
// without accents but for the cedilla, and the spellings of a sound that
// start at each letter.
struct PalavraMedida {
    struct Grafia {
        uint8_t letras, som;
    };
    struct Grafias {
        Grafia g[3];
        int n = 0;
    };
    std::string minusculas, base;
    std::vector<Grafias> grafias;
    std::vector<uint8_t> custoLetra;  // of adding or dropping each letter
    // How many of each letter the floor of the distance counts.
    std::array<uint8_t, 32> contagem{};
    explicit PalavraMedida(const std::string& palavra);
    size_t size() const { return base.size(); }
};
int Distancia(const PalavraMedida& de, const PalavraMedida& para, int limite = INT_MAX - 8);
