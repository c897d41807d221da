// The word-analysis object of an item. Until the disambiguation stands it
// gives its item a span of its own and decides no word class.
#pragma once
#include "word_analysis/PalavraComposta.h"

namespace cotejo {

class AnalisePalavra : public PalavraComposta {
public:
    explicit AnalisePalavra(AnaliseTexto* dono) : PalavraComposta(dono) {}
    void DesambiguaPalavra(int item);
};

}  // namespace cotejo
