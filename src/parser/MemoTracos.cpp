// Keeps a word's features per item for the length of a parse run.
#include "parser/MemoTracos.h"

#include <new>

namespace cotejo {

void MemoTracos::Inicia(int itens) {
    n_ = 0;
    // When the allocation fails n_ stays 0, so Item gives null and the Guarda calls do nothing.
    itens_.reset(itens > 0 ? new (std::nothrow) PorItem[itens] : nullptr);
    if (itens_) n_ = itens;
}

void MemoTracos::Encerra() {
    itens_.reset();
    n_ = 0;
}

void MemoTracos::GuardaGenero(int i, uint32_t mascara, uint32_t mascaraItem, uint32_t genero) {
    PorItem* p = Item(i);
    const int k = Posicao(mascara, mascaraItem);
    // A mask of several bits has a slot only if it equals the item's own: 6 against 14 gives -1
    // and is not kept.
    if (!p || k < 0) return;
    p->genero[k] = genero;
    p->sabidos |= uint64_t(1) << k;
}

void MemoTracos::GuardaNumeroPessoa(int i, uint32_t numero, uint32_t pessoa) {
    PorItem* p = Item(i);
    if (!p) return;
    p->numero = numero;
    p->pessoa = pessoa;
    p->sabidos |= uint64_t(1) << kNumeroPessoa;
}

}  // namespace cotejo
