// Per-item adverbial-locution object: hand-written time, quantity and
// reduplication patterns, then the expression table after an optional
// leading preposition.
#pragma once
#include <cstdint>

#include "word_analysis/ElementoPalavra.h"

namespace cotejo {

class Vizinhanca;

// Leading-preposition flags; an expression's mask B holds those it may follow.
enum : uint32_t {
    LOC_SEM_PREP = 0x1, LOC_A = 0x2, LOC_AS_CRASE = 0x4, LOC_A_CRASE = 0x8, LOC_DE = 0x10, LOC_EM = 0x20,
    LOC_COM = 0x40, LOC_AS = 0x80, LOC_AO = 0x100, LOC_POR = 0x200,
};

class LocucaoAdverbial : public ElementoPalavra {
public:
    explicit LocucaoAdverbial(TextoItens* dono) : ElementoPalavra(dono) {}

    // 0 none, 1 a hand-written pattern, else the expression's mask A.
    uint32_t ReconheceLocAdverbial(int i);
    // 1 when the word before item i governs a time expression.
    uint32_t PrecedeHora(int i);
    // From the span ReconheceLocAdverbial left: mask A of the expression found, or 0.
    uint32_t ReconheceLocucao(uint32_t flags);

private:
    uint32_t Padrao(int primeiro, int n);
    // The steps of ReconheceLocAdverbial on item f: the bool ones are true
    // when they decide, with the result in r.
    uint32_t LocucaoDeNumero(const Vizinhanca& v, int f);
    bool PadraoDeTempo(const Vizinhanca& v, int f, uint32_t* r);
    bool PadraoPorPalavra(const Vizinhanca& v, int f, uint32_t* r);
    uint32_t LocucaoAposPreposicao(const Vizinhanca& v, int f);
    bool EhNumero(const Vizinhanca& v, int k);
};

}  // namespace cotejo
