#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

// Placeholder until the pronoun handler stands: no class is decided.
void AnalisePalavra::DesambiguaPronome(const char*) {}

}  // namespace cotejo
