// Root of every analysis object of a review: the per-item word analysis
// objects and every parse-tree node, whose word tests ElementoPalavra adds.
// Each one counts itself in its review's ContadorElementos for as long as
// it lives.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "items/TextoItens.h"

namespace cotejo {

class ElementoAnalise {
public:
    // Inline: a parse makes and frees a million nodes.
    explicit ElementoAnalise(TextoItens* dono) : Dono(dono), NumeroSerie(dono->ContadorElementos) {
        ++Dono->ContadorElementos;
    }
    virtual ~ElementoAnalise() { --Dono->ContadorElementos; }
    ElementoAnalise(const ElementoAnalise&) = delete;
    ElementoAnalise& operator=(const ElementoAnalise&) = delete;

    virtual uint32_t PegaInicio();
    virtual uint32_t PegaFim();
    virtual char* PegaTexto();

    // Moves *i over one item or a bracketed or quoted stretch starting at
    // it; 1 when a delimiter was met.
    int PulaIntercalacao(int* i);
    // 1 for an index outside the text or an item of a sentence-end type.
    int EhDelimitador(int i);
    // Source text of the span, cut to size - 1 characters; returns the first item.
    int TextoSpan(char* buffer, uint32_t size);

    TextoItens* Dono;
    uint32_t NumeroSerie;
    uint32_t Reconhecido = 0;
    int32_t PrimeiroItem = -1;
    int32_t FimItem = -1;
};

}  // namespace cotejo
