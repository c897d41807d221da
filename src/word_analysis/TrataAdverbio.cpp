#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

// Placeholder until the adverb handler stands: the default class only.
void AnalisePalavra::DesambiguaAdverbio(const char*) { Dono->Itens[PrimeiroItem]->MascaraClasses |= ADV; }

}  // namespace cotejo
