#include "base/MensagemErro.h"

namespace cotejo {

const char* MensagemErro = "N\xE3o h\xE1 mensagem!";

}  // namespace cotejo
