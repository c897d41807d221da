// Parse-tree node: the least the review's parse run needs until the grammar stands.
#pragma once
#include <cstdint>

#include "review/ElementoAnalise.h"

namespace cotejo {

class CatBasica : public ElementoAnalise {
public:
    explicit CatBasica(AnaliseTexto* dono) : ElementoAnalise(dono) {}
    virtual void Imprime(int) {}
    uint8_t RegraAtual = 1;
};

// The leaf that matched last; the parse run reads and clears it.
extern CatBasica* UltimoNoCasado;

}  // namespace cotejo
