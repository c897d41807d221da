#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

// Placeholder until the noun handler stands: the default class only.
void AnalisePalavra::DesambiguaSubstantivo(const char*) { Dono->Itens[PrimeiroItem]->MascaraClasses |= SUBST; }

}  // namespace cotejo
