/*
 * Sets the caller's list head to null; a null argument is ignored.
 */
#include "interface/Verificador.h"

namespace cotejo {

void Verificador::LiberaCategoria(ListaDescr** lista) {
    if (lista) *lista = nullptr;
}

}  // namespace cotejo
