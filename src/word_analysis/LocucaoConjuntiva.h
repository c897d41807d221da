// Per-item conjunction-locution object: "a fim de que" and the like, looked
// up longest first in the conjunction table.
#pragma once
#include <cstddef>
#include <cstdint>

#include "word_analysis/ElementoPalavra.h"

namespace cotejo {

class LocucaoConjuntiva : public ElementoPalavra {
public:
    explicit LocucaoConjuntiva(TextoItens* dono) : ElementoPalavra(dono) {}

    // 1 when a conjunction unit whose masks meet the filters begins at the
    // item; the span then covers it.
    int Casa(int primeiro, uint32_t filtroTipo, uint32_t filtroClasse);
    // The span's source words joined by single blanks, cut to the buffer;
    // returns PrimeiroItem.
    int TextoLocucao(char* saida, std::size_t tamanho);
    uint32_t ClasseConjuncao(int item, uint32_t mascara);

    uint32_t MascaraA = 0;
    uint32_t MascaraB = 0;
};

}  // namespace cotejo
