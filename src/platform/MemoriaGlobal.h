// Global memory blocks: allocate, lock, unlock, free. A handle is the
// block itself; lock gives its address, unlock and free never fail on it.
#pragma once
#include <cstddef>

namespace cotejo {

using BlocoGlobal = void*;

BlocoGlobal AlocaGlobal(std::size_t bytes);  // null on failure; zero-filled
void* TravaGlobal(BlocoGlobal bloco);         // null for a null handle
void DestravaGlobal(BlocoGlobal bloco);
void LiberaGlobal(BlocoGlobal bloco);          // null is ignored

}  // namespace cotejo
