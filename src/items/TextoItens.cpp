// The text of a stretch or of one item, copied out of the review's own text.
#include "items/TextoItens.h"

#include <cstring>

namespace cotejo {

// Copies parts of Texto out as terminated strings, by offsets or by item index, and gives an empty
// string when the range or index does not fit. Trecho returns the object's one buffer, so its next
// call overwrites the earlier result.
char* TextoItens::Trecho(int de, int ate) {
    trecho_[0] = '\0';
    if (de < 0 || !Itens || !Texto) return trecho_;
    const Item* fim = Itens[NumItens];
    if (!fim || static_cast<uint32_t>(ate) > fim->Inicio || de >= ate) return trecho_;
    uint32_t n = static_cast<uint32_t>(ate - de);
    if (static_cast<uint32_t>(ate) > Tamanho) return trecho_;
    if (n > kTamTrecho - 1) n = kTamTrecho - 1;
    std::memcpy(trecho_, Texto + de, n);
    trecho_[n] = '\0';
    return trecho_;
}

uint32_t TextoItens::TextoOriginalItem(char* saida, int i) {
    saida[0] = '\0';
    if (i < 0 || i >= NumItens || !Itens || !Itens[i] || !Texto) return 0;
    const Item* item = Itens[i];
    // A length of 35 is kept whole but 36 or more is cut to 34, so saida needs 36 bytes with the
    // terminator.
    uint32_t n = item->Comprimento <= 35 ? item->Comprimento : 34;
    if (item->Inicio > Tamanho) return 0;
    if (n > Tamanho - item->Inicio) n = Tamanho - item->Inicio;
    std::memcpy(saida, Texto + item->Inicio, n);
    saida[n] = '\0';
    return 1;
}

}  // namespace cotejo
