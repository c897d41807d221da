// The library's thread data in the static block of each thread.
#include "platform/DadosDoFio.h"

namespace cotejo {

namespace {

// Written, never read: the write is the use that marks the library.
__thread volatile unsigned char CarregadaNoFio __attribute__((tls_model("initial-exec")));

}  // namespace

void MarcaDadosDoFio() { CarregadaNoFio = 1; }

}  // namespace cotejo
