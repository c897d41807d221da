// Prepositional locution completed by its preposition ("em frente de").
#pragma once
#include "word_analysis/ElementoPalavra.h"

namespace cotejo {

class LocucaoPrepositiva : public ElementoPalavra {
public:
    explicit LocucaoPrepositiva(TextoItens* dono) : ElementoPalavra(dono) {}
    int ReconheceLocPrepositiva(int primeiro);
};

}  // namespace cotejo
