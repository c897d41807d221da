#include "word_analysis/PalavraComposta.h"

namespace cotejo {

// Placeholder until the compound noun and adjective analysis stands.
int PalavraComposta::ReconhecePalavraComposta(int) { return 0; }

}  // namespace cotejo
