// The spelling verdict of a word for a review's slot and dictionary mask.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "lexicon/Automato.h"

namespace cotejo {

bool VerificaGrafia(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t mascara);
// Lower-case letters that are a whole path of the basic lexicon.
bool EstaNoDicBasico(const Palavra* palavra);

}  // namespace cotejo
