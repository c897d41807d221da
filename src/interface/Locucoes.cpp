/*
 * Holds no locution tables: emptying changes nothing and building returns 0.
 */
#include "interface/Verificador.h"

namespace cotejo {

void Verificador::EsvaziaTabelasLocucoes() {}

int Verificador::MontaTabelasLocucoes() { return 0; }

}  // namespace cotejo
