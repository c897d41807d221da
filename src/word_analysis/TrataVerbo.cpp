#include "review/AnaliseTexto.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

// Placeholder until the verb handler stands: a word without another class is a verb.
void AnalisePalavra::DesambiguaVerbo(const char*) {
    Item* item = Dono->Itens[PrimeiroItem];
    if (!item->MascaraClasses) item->MarcasVerbo |= VERBO_USO;
}

}  // namespace cotejo
