// The bytes the engine accepts inside words and keys.
#pragma once
#include <cstdint>

namespace cotejo {

// Written once at the engine's start-up, only read after.
extern uint8_t LetraValida[256];

// The 151 valid bytes in ascending order, NUL-terminated.
extern const char ListaLetrasValidas[];

// Clears every flag, then sets one for each byte of ListaLetrasValidas.
void InicializaLetraValida();

}  // namespace cotejo
