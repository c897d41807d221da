#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

void AnalisePalavra::DesambiguaPreposicao(const char*) { Dono->Itens[PrimeiroItem]->MascaraClasses |= PREPOSICAO; }

}  // namespace cotejo
