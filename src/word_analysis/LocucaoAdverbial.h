// Per-item locution object; it takes part in no later step of a review.
#pragma once
#include "review/ElementoAnalise.h"

namespace cotejo {

class LocucaoAdverbial : public ElementoAnalise {
public:
    explicit LocucaoAdverbial(AnaliseTexto* dono) : ElementoAnalise(dono) {}
};

}  // namespace cotejo
