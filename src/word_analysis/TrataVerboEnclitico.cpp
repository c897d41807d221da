#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

// Placeholder until the clitic-transitivity step stands: the verb types stay as read.
void AnalisePalavra::TrataVerboEnclitico(int) {}

}  // namespace cotejo
