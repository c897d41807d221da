// Reached by no export: kept as a designed part of the system; the tests call it.
// Hyphenation: one pass of the word through a compiled automaton of
// syllable-division patterns; each state spreads its values over the
// positions just read, the larger value winning.
#pragma once
#include <cstdint>

#include "cotejo.h"

namespace cotejo {

constexpr int kEstadosHifenizacao = 521;
constexpr int kCodigosHifenizacao = 31;
constexpr int kValoresHifenizacao = 8;

struct AutomatoHifenizacaoTabela {
    uint8_t Mapa[256];  // byte to letter code 1 to 30; 0 for a byte no pattern knows
    char Fronteira;     // put before and after the word
    uint8_t Paridade;   // a final value of this parity allows no division
    uint8_t MaxValores;
    // State 0 is dead, 1 the start.
    uint16_t Transicoes[kEstadosHifenizacao][kCodigosHifenizacao];
    uint8_t Valores[kEstadosHifenizacao][kValoresHifenizacao];
};

extern const AutomatoHifenizacaoTabela AutomatoHifenizacao;

// marks: one ' ' or '-' per letter, '-' where the word may be divided
// after that letter; err 0, or 12 with no marks.
void Hifeniza(const Palavra* palavra, Palavra* marcas, uint32_t* err);
// The same for a lower-case word.
void SeparaSilabas(const Palavra* palavra, Palavra* marcas, uint32_t* err);
void AplicaPadraoHifen(uint16_t estado, uint8_t posicao, uint8_t valores[]);

}  // namespace cotejo
