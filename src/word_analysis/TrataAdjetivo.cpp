#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

// Placeholder until the adjective handler stands: the default class only.
void AnalisePalavra::DesambiguaAdjetivo(const char*) { Dono->Itens[PrimeiroItem]->MascaraClasses |= ADJ; }

}  // namespace cotejo
