// The spelling verdict of a word for a review's slot and dictionary mask.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "lexicon/Automato.h"

namespace cotejo {

bool VerificaGrafia(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t mascara);

}  // namespace cotejo
