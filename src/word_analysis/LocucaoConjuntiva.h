// Per-item locution object; it takes part in no later step of a review.
#pragma once
#include "review/ElementoAnalise.h"

namespace cotejo {

class LocucaoConjuntiva : public ElementoAnalise {
public:
    explicit LocucaoConjuntiva(AnaliseTexto* dono) : ElementoAnalise(dono) {}
};

}  // namespace cotejo
