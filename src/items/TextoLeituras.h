// The reading parts of an item's trace lines.
#pragma once
#include <string>

#include "items/Item.h"

namespace cotejo {

// Appends the verb part of a word's first line; false when the line grew to
// the limit at which the item's trace is dropped.
bool AcrescentaVerbos(std::string& linha, const Item& item);
// Appends the text of every reading, in list order.
void AcrescentaLeituras(std::string& linha, const ListaDescr* leituras);

}  // namespace cotejo
