#include "word_analysis/PalavraComposta.h"

namespace cotejo {

// Placeholder until the verb-and-clitic analysis stands: no form is accepted.
int PalavraComposta::ReconheceVerboPronome(int) { return 0; }
int PalavraComposta::AnalisaVerboPronome() { return 0; }

}  // namespace cotejo
