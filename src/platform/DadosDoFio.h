// Where the library's per-thread data lives: in the block the C library
// makes with each thread, never in one it allocates at a thread's first
// use. A host that loads the library with dlopen and links no C++ runtime
// of its own would otherwise have that runtime's exception data allocated
// at a thread's first throw, and a failure there ends the process.
#pragma once

namespace cotejo {

// The library holds one object of the initial-exec model, which puts all
// of its thread data, the C++ runtime's that it links, in that static
// block. Called once at load, so that the object is the library's own use.
void MarcaDadosDoFio();

}  // namespace cotejo
