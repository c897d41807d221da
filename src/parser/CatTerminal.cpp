/*
 * Starts a leaf with the alternative counter of each matcher at 1.
 */
#include "parser/CatTerminal.h"

#include <cstring>

namespace cotejo {

CatTerminal::CatTerminal(CatBasica* pai, TextoItens* dono) : CatBasica(pai, dono) {
    std::memset(ContadorAlternativa, 1, sizeof ContadorAlternativa);
}

}  // namespace cotejo
