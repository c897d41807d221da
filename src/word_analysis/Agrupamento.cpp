#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

int AnalisePalavra::AgrupaNomeProprio(int, int) { return 0; }
int AnalisePalavra::AgrupaPalavraComposta() { return 0; }

}  // namespace cotejo
