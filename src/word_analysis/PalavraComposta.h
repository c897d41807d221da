// The part of every per-item analysis object that examines hyphenated
// words. For now it only carries the span of its item.
#pragma once
#include "review/ElementoAnalise.h"

namespace cotejo {

class PalavraComposta : public ElementoAnalise {
public:
    explicit PalavraComposta(AnaliseTexto* dono) : ElementoAnalise(dono) {}
};

}  // namespace cotejo
