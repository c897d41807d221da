// Global memory blocks on the C heap: a handle is the block itself.
#include "platform/MemoriaGlobal.h"

#include <cstdlib>

namespace cotejo {

BlocoGlobal AlocaGlobal(std::size_t bytes) { return std::calloc(bytes ? bytes : 1, 1); }

void* TravaGlobal(BlocoGlobal bloco) { return bloco; }

void DestravaGlobal(BlocoGlobal) {}

void LiberaGlobal(BlocoGlobal bloco) { std::free(bloco); }

}  // namespace cotejo
