/*
 * Both functions append nothing; returning true lets ImprimeItem finish its line.
 */
#include "review/TextoLeituras.h"

namespace cotejo {

bool AcrescentaVerbos(std::string&, const Item&) { return true; }
void AcrescentaLeituras(std::string&, const ListaDescr*) {}

}  // namespace cotejo
