// Phonetic transducer and the letter tables of the spelling side.
#pragma once
#include <array>
#include <cstdint>

#include "cotejo.h"
#include "lexicon/LetrasValidas.h"

namespace cotejo {

// The three tables below are compile-time constants.
// The transducer's input map: accents folded, invalid bytes to 0.
extern const std::array<uint8_t, 256> EntradaFonetica;
// The accent-fold map of the accent-insensitive search.
extern const std::array<uint8_t, 256> MapaAcentos;

// A phonetic class '@' to '^': alternatives a pattern character stands for.
struct ClasseFonetica {
    uint8_t quantidade;
    const char* alternativas[7];  // an empty string stands for nothing
};
constexpr char PrimeiraClasse = '@';
constexpr char UltimaClasse = '^';
inline bool EhClasseFonetica(char c) { return c >= PrimeiraClasse && c <= UltimaClasse; }
const ClasseFonetica& ClasseDe(char c);  // c must be a class

constexpr int EstadosFoneticos = 28;
// Cell: next state in the low byte, action in the high byte.
using TransdutorFonetico = std::array<std::array<uint16_t, 256>, EstadosFoneticos>;
extern const TransdutorFonetico TabelaFonetica;

constexpr uint16_t MontaCelula(uint8_t proximo, uint8_t acao) {
    return static_cast<uint16_t>(proximo | (acao << 8));
}

// The phonetic search pattern of a key or of lower-case letters ending
// with '#'. err is touched only on failure.
void Fonetiza(const Palavra* palavra, Palavra* padrao, uint32_t* err);

}  // namespace cotejo
