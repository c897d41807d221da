// The spelling side's internal-error text: never handed to the host, kept
// for diagnosis. Points at a constant text.
#pragma once
#include <cstdint>

namespace cotejo {

// Set under TravaLexico by the engine's internal errors; one per process.
extern const char* MensagemErro;

// A state the code cannot reach was reached: err := ErroInterno and the
// text (a constant) names where.
void DefineErroInterno(uint32_t* err, const char* texto);

}  // namespace cotejo
