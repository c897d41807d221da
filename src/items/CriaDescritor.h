// Readings made by hand: the tokenizer's Ind readings of unknown words and
// the abbreviation, noun, adjective and adverb readings that the tokenizer
// and the word analysis add to items.
#pragma once
#include <cstdint>

#include "cotejo.h"

namespace cotejo {

// A new reading whose form and lemma are the form (at most 69 characters);
// null for a category that cannot be made by hand, or when memory runs out.
// Its blocks come from malloc, as the engine's own, so that the checker's
// releases free either kind alike.
Descritor* CriaDescritor(const char* forma, uint32_t categoria);

}  // namespace cotejo
