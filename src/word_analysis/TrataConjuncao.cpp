#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

void AnalisePalavra::DesambiguaConjuncao(const char*) { Dono->Itens[PrimeiroItem]->MascaraClasses |= CONJUNCAO; }

}  // namespace cotejo
