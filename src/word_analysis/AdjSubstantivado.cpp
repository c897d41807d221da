#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

// Placeholder until the adjective-as-noun test stands: never a noun.
int AnalisePalavra::VerificaAdjSubstantivado() { return 0; }

}  // namespace cotejo
