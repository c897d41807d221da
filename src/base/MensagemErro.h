// The spelling side's internal-error text: never handed to the host, kept
// for diagnosis. Points at a constant text.
#pragma once

namespace cotejo {

// Set under TravaLexico by the engine's internal errors; one per process.
extern const char* MensagemErro;

}  // namespace cotejo
