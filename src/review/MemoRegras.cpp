/*
 * Keeps the memo in a hash map under one number made from the six indices. Le and Escreve both go
 * through Indice, so its range check covers both.
 */
#include "review/MemoRegras.h"

namespace cotejo {

// Mixed-radix packing gives each valid tuple its own key: gen 1, forma 2 and zeros elsewhere give
// 1*3*4*15 + 2 = 182.
bool MemoRegras::Indice(int cat, int regra, int gen, int num, int pes, int forma, uint32_t* indice) {
    if (cat < 0 || cat >= kCategorias || regra < 0 || regra >= kRegras || gen < 0 || gen >= kGeneros || num < 0 ||
        num >= kNumeros || pes < 0 || pes >= kPessoas || forma < 0 || forma >= kFormas)
        return false;
    *indice = ((((uint32_t(cat) * kRegras + regra) * kGeneros + gen) * kNumeros + num) * kPessoas + pes) * kFormas +
              forma;
    return true;
}

uint8_t MemoRegras::Le(int cat, int regra, int gen, int num, int pes, int forma) const {
    uint32_t i;
    if (!Indice(cat, regra, gen, num, pes, forma, &i)) return 2;
    auto it = valores_.find(i);
    return it == valores_.end() ? 2 : it->second;
}

void MemoRegras::Escreve(int cat, int regra, int gen, int num, int pes, int forma, uint8_t valor) {
    uint32_t i;
    if (!Indice(cat, regra, gen, num, pes, forma, &i)) return;
    // Erasing on 2 keeps the map free of entries that equal the default.
    if (valor == 2)
        valores_.erase(i);
    else
        valores_[i] = valor;
}

}  // namespace cotejo
