#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

// Placeholder until the article handler stands: the default class only.
void AnalisePalavra::DesambiguaArtigo(const char*) { Dono->Itens[PrimeiroItem]->MascaraClasses |= ART; }

}  // namespace cotejo
