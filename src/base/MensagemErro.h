// The spelling side's internal-error text: never handed to the host, kept
// for diagnosis. Points at a constant text.
#pragma once

namespace cotejo {

extern const char* MensagemErro;

}  // namespace cotejo
