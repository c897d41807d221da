// A word's gender, number and person as the recognisers read them, worked
// out once per item and class mask while a parse run is in progress: the
// run changes no item, and the class recognisers ask for them at every
// call; with them, which alternatives of the word-class matchers can run at
// the item. Outside a run (or when its memory could not be had) nothing is
// kept and every question is worked out again.
#pragma once
#include <cassert>
#include <cstdint>
#include <memory>

namespace cotejo {

class MemoTracos {
public:
    static constexpr int kMatchers = 4;
    // What is kept for one item; read only through the Le functions.
    struct PorItem {
        uint64_t sabidos = 0;  // bit k: slot k is kept
        uint32_t genero[33];
        uint32_t numero, pessoa;
        uint8_t executaveis[kMatchers];
    };

    // Starts keeping answers for items 0 to itens - 1.
    void Inicia(int itens);
    void Encerra();

    // False when the answer is not kept; then the caller works it out and
    // hands it to the matching Guarda.
    // Inline: the class recognisers ask at every call.
    bool LeGenero(int i, uint32_t mascara, uint32_t mascaraItem, uint32_t* genero) const {
        const PorItem* p = Item(i);
        const int k = Posicao(mascara, mascaraItem);
        if (!p || k < 0 || !(p->sabidos & (uint64_t(1) << k))) return false;
        *genero = p->genero[k];
        return true;
    }
    void GuardaGenero(int i, uint32_t mascara, uint32_t mascaraItem, uint32_t genero);
    bool LeNumeroPessoa(int i, uint32_t* numero, uint32_t* pessoa) const {
        const PorItem* p = Item(i);
        if (!p || !(p->sabidos & (uint64_t(1) << kNumeroPessoa))) return false;
        *numero = p->numero;
        *pessoa = p->pessoa;
        return true;
    }
    void GuardaNumeroPessoa(int i, uint32_t numero, uint32_t pessoa);
    // The answers kept for one item, for a caller that asks it several
    // questions: null when none are kept for it.
    const PorItem* DoItem(int i) const { return Item(i); }

    // All three at once, when all are kept: the common case, one lookup.
    bool LeTracos(int i, uint32_t mascara, uint32_t mascaraItem, uint32_t* genero, uint32_t* numero,
                  uint32_t* pessoa) const {
        return LeTracos(Item(i), mascara, mascaraItem, genero, numero, pessoa);
    }
    static bool LeTracos(const PorItem* p, uint32_t mascara, uint32_t mascaraItem, uint32_t* genero,
                         uint32_t* numero, uint32_t* pessoa);
    // The same under one class bit: k is the bit's index.
    static bool LeTracosDaClasse(const PorItem* p, int k, uint32_t* genero, uint32_t* numero, uint32_t* pessoa);

    // Which alternatives of a word-class matcher can run at item i (bit k - 1
    // for alternative k): they depend on the item alone. matcher is 0 to
    // kMatchers - 1, one per matcher that asks.
    bool LeExecutaveis(int i, int matcher, uint8_t* executaveis) const {
        return LeExecutaveis(Item(i), matcher, executaveis);
    }
    static bool LeExecutaveis(const PorItem* p, int matcher, uint8_t* executaveis);
    void GuardaExecutaveis(int i, int matcher, uint8_t executaveis) {
        assert(matcher >= 0 && matcher < kMatchers);
        PorItem* p = Item(i);
        if (!p) return;
        p->executaveis[matcher] = executaveis;
        p->sabidos |= uint64_t(1) << (kExecutaveis + matcher);
    }

private:
    // One slot per single class bit, one for the item's own mask.
    static constexpr int kMascaraItem = 32, kNumeroPessoa = 33, kExecutaveis = 34;
    static_assert(kExecutaveis + kMatchers <= 64, "every slot is a bit of sabidos");

    static int Posicao(uint32_t mascara, uint32_t mascaraItem) {
        if (mascara && !(mascara & (mascara - 1))) return __builtin_ctz(mascara);
        return mascara == mascaraItem ? kMascaraItem : -1;
    }
    // n_ is 0 whenever itens_ is null: one comparison guards both.
    PorItem* Item(int i) const {
        assert(itens_ || n_ == 0);
        return static_cast<unsigned>(i) < static_cast<unsigned>(n_) ? &itens_[i] : nullptr;
    }

    std::unique_ptr<PorItem[]> itens_;
    int n_ = 0;
};

// Inline: the class recognisers ask at every call.
inline bool MemoTracos::LeTracos(const PorItem* p, uint32_t mascara, uint32_t mascaraItem, uint32_t* genero,
                                 uint32_t* numero, uint32_t* pessoa) {
    const int k = Posicao(mascara, mascaraItem);
    return k >= 0 && LeTracosDaClasse(p, k, genero, numero, pessoa);
}

inline bool MemoTracos::LeTracosDaClasse(const PorItem* p, int k, uint32_t* genero, uint32_t* numero,
                                         uint32_t* pessoa) {
    if (!p) return false;
    const uint64_t ambos = (uint64_t(1) << k) | (uint64_t(1) << kNumeroPessoa);
    if ((p->sabidos & ambos) != ambos) return false;
    *genero = p->genero[k];
    *numero = p->numero;
    *pessoa = p->pessoa;
    return true;
}

inline bool MemoTracos::LeExecutaveis(const PorItem* p, int matcher, uint8_t* executaveis) {
    assert(matcher >= 0 && matcher < kMatchers);
    if (!p || !(p->sabidos & (uint64_t(1) << (kExecutaveis + matcher)))) return false;
    *executaveis = p->executaveis[matcher];
    return true;
}

}  // namespace cotejo
