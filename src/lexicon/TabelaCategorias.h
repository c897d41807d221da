// The lexicon categories, their letters and the attribute codes of each.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace cotejo {

enum CategoriaLexica : uint32_t {
    Ind = 0,
    Abrev = 1,
    Adj = 2,
    Sub = 3,
    Nom = 4,
    Ver = 5,
    Adv = 6,
    Art = 7,
    Con = 8,
    Int = 9,
    Num = 10,
    Pre = 11,
    Pro = 12,
    Sig = 13,
    Sig2 = 14,  // the acronym category that carries no attribute record
    Ctr = 15,
    Enc = 16,
    Mes = 17,
};

constexpr unsigned NumCategorias = 18;

struct CategoriaTabela {
    uint8_t NumLinhas;
    char Letra;
    const char* Codigos;    // 3 characters per row, a shorter code padded with NUL
    const uint8_t* Triplas; // 3 values per row, parallel to Codigos
};

// A compile-time constant.
extern const std::array<CategoriaTabela, NumCategorias> TabelaCategorias;

// Verb code rows by kind of form.
constexpr uint8_t LinhaGerundio = 66;
constexpr uint8_t PrimeiraLinhaParticipio = 67;
constexpr uint8_t PrimeiraLinhaParticipio2 = 71;
constexpr uint8_t NumLinhasVerbo = 75;

// The category whose letter it is; no match gives 0 and code 99.
uint8_t DeterminaCategoria(char letra, uint32_t* err);

// The code of verb row r (0 to 74), written into codigo; returns its length.
constexpr std::size_t CodigoLinhaVerbo(unsigned linha, char* codigo) {
    constexpr char tempos[] = "aaabacadaeafbabbbgchdi";
    if (linha < LinhaGerundio) {
        codigo[0] = tempos[2 * (linha / 6)];
        codigo[1] = tempos[2 * (linha / 6) + 1];
        codigo[2] = char('1' + linha % 6);
        return 3;
    }
    if (linha == LinhaGerundio) {
        codigo[0] = 'e';
        return 1;
    }
    unsigned k = linha - PrimeiraLinhaParticipio;
    codigo[0] = k < 4 ? 'f' : 'g';
    codigo[1] = char('1' + k % 4);
    return 2;
}

// The code of a row as a NUL-padded triple of characters (null when absent).
const char* CodigoLinha(unsigned categoria, unsigned linha);

}  // namespace cotejo
