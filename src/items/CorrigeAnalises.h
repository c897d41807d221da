// The fixed corrections of the readings of a few words, applied after
// every lookup the tokenizer makes.
#pragma once

#include "cotejo.h"

namespace cotejo {

class Verificador;

// Takes a list the caller owns and returns the list to use in its place.
ListaDescr* CorrigeAnalises(Verificador& motor, ListaDescr* lista);

}  // namespace cotejo
