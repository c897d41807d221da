// Locution of means ("a diesel").
#pragma once
#include "word_analysis/ElementoPalavra.h"

namespace cotejo {

class LocucaoMeio : public ElementoPalavra {
public:
    explicit LocucaoMeio(TextoItens* dono) : ElementoPalavra(dono) {}
    int ReconheceLocMeio(int primeiro);
};

}  // namespace cotejo
