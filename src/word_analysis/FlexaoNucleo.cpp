/*
 * Gives fixed answers for some AnalisePalavra members: degree 1, index -1, and inflectors that
 * return 0 with an empty string, so their buffer needs one byte.
 */
#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

int AnalisePalavra::GrauNucleo() { return 1; }
int AnalisePalavra::FlexionaNucleo(char* b, uint32_t, uint32_t, uint32_t) { b[0] = 0; return 0; }
int AnalisePalavra::FlexionaVerboNucleo(char* b, int, uint32_t, uint32_t) { b[0] = 0; return 0; }
int AnalisePalavra::FlexionaFormaNominalNucleo(char* b, uint32_t, uint32_t, uint32_t) { b[0] = 0; return 0; }
int AnalisePalavra::IndiceNucleo(uint32_t) { return -1; }

}  // namespace cotejo
