#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

void AnalisePalavra::DesambiguaNumeral(const char*) {}

}  // namespace cotejo
