// The text of the last internal error, kept for diagnosis.
#include "base/MensagemErro.h"

#include "base/CodigosErro.h"

namespace cotejo {

const char* MensagemErro = "N\xE3o h\xE1 mensagem!";

void DefineErroInterno(uint32_t* err, const char* texto) {
    *err = ErroInterno;
    MensagemErro = texto;
}

}  // namespace cotejo
