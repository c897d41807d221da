// The constant locution tables. Each ends with a record whose text is empty
// and is held in ascending byte order of its texts (within each kind for the
// source table), which the binary searches need.
#pragma once
#include <cstdint>

namespace cotejo {

struct RegistroLocucao {
    char Texto[40];  // lower case, words separated by one blank
    uint32_t MascaraB;
    uint32_t MascaraA;
};
static_assert(sizeof(RegistroLocucao) == 48);

constexpr int kNumLocucoesFonte = 170;  // 134 conjunction, then 36 explanatory
constexpr int kNumExpressoes = 974;
constexpr int kNumLocucoesPrep = 213;
constexpr int kNumLocucoesMeio = 15;

// The kind of a source record is its mask B shifted right by 7 bits.
constexpr uint32_t kTipoLocucaoConj = 1;
constexpr uint32_t kTipoLocucaoExplic = 2;

extern const RegistroLocucao TabelaLocucoesFonte[kNumLocucoesFonte + 1];
extern const RegistroLocucao TabelaExpressoes[kNumExpressoes + 1];
extern const RegistroLocucao TabelaLocucoesPrep[kNumLocucoesPrep + 1];
extern const RegistroLocucao TabelaLocucoesMeio[kNumLocucoesMeio + 1];

}  // namespace cotejo
