// The marked words: a constant table with two option masks per word, which
// the checker copies by its current masks, sorts and searches.
#pragma once
#include <cstdint>

#include "checker/TabelasLocucoes.h"

namespace cotejo {

// The same layout as a locution record: word, mask B (option group 2),
// mask A (option group 1).
using RegistroPalavraMarcada = RegistroLocucao;

constexpr int kNumPalavrasMarcadas = 421;
constexpr int kCapacidadePalavrasMarcadas = 500;

// Ended by an empty word; not in byte order as stored.
extern const RegistroPalavraMarcada TabelaPalavrasMarcadas[kNumPalavrasMarcadas + 1];

// Copies the records that share a bit of mask A with mascara1 or of mask B
// with mascara2, in table order. 0 with the count stored; 2 as soon as the
// copy is full, the count then left as it was.
int CopiaPalavrasMarcadas(const RegistroPalavraMarcada* fonte, uint32_t mascara1, uint32_t mascara2,
                          RegistroPalavraMarcada (&copia)[kCapacidadePalavrasMarcadas], uint32_t& contador);

// Sorts records lo..hi (inclusive) by their words in byte order.
void OrdenaPalavrasMarcadas(RegistroPalavraMarcada* registros, int lo, int hi);

}  // namespace cotejo
