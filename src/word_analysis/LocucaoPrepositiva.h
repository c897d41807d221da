// Prepositional locution completed by its preposition ("em frente de").
#pragma once
#include "items/ElementoAnalise.h"

namespace cotejo {

class LocucaoPrepositiva : public ElementoAnalise {
public:
    explicit LocucaoPrepositiva(TextoItens* dono) : ElementoAnalise(dono) {}
    int ReconheceLocPrepositiva(int primeiro);
};

}  // namespace cotejo
