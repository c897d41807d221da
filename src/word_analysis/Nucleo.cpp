#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

int AnalisePalavra::GeneroNucleo(uint32_t) { return 0; }
int AnalisePalavra::NumeroNucleo() { return 0; }
int AnalisePalavra::PessoaNucleo() { return 0; }

}  // namespace cotejo
