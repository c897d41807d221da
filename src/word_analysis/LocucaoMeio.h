// Locution of means ("a diesel").
#pragma once
#include "items/ElementoAnalise.h"

namespace cotejo {

class LocucaoMeio : public ElementoAnalise {
public:
    explicit LocucaoMeio(TextoItens* dono) : ElementoAnalise(dono) {}
    int ReconheceLocMeio(int primeiro);
};

}  // namespace cotejo
