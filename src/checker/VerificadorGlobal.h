// The process's one engine object, made at load time. Of the library only
// the exports name it, and code no export reaches; the layers below get it
// from the review they work for (TextoItens::Motor).
#pragma once
#include "checker/Verificador.h"

namespace cotejo {

// Process-wide because the C interface passes no handle.
extern Verificador VerificadorGlobal;

}  // namespace cotejo
