#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

void AnalisePalavra::DesambiguaContracao(const char*) {}

}  // namespace cotejo
