/*
 * Three functions with empty bodies: calling them does nothing at all.
 */
#include "lexicon/JDV.h"

namespace cotejo {

void InicializaFonetica(uint32_t*) {}
void LiberaSlot(uint32_t) {}
void LiberaReservaAVL() {}

}  // namespace cotejo
