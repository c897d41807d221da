/*
 * Reads a word in lower case, then gives back trailing characters that cannot end one.
 */
#include "review/AnaliseTexto.h"
#include "review/Item.h"
#include "review/Segmentador.h"
#include "spelling/Caracteres.h"

namespace cotejo {

void Segmentador::LePalavra() {
    Item* it = Atual();
    texto_.clear();
    for (;;) {
        texto_.push_back(static_cast<char>(ConverteMinuscula(Car(Posicao))));
        ++Posicao;
        unsigned char c = Car(Posicao);
        // 0xAA and 0xBA are the Latin-1 ordinal signs, kept inside a word.
        if (!EhLetra(c) && c != '_' && c != 0xAA && c != 0xBA) break;
    }
    while (!texto_.empty()) {
        unsigned char u = static_cast<unsigned char>(texto_.back());
        if (u == '-' || u == '_' || u == 0xAA || u == 0xBA || EhAlfanumerico(u)) break;
        texto_.pop_back();
        // Stepping back with each dropped character leaves it to be scanned as part of a later
        // item.
        --Posicao;
    }
    it->Comprimento = static_cast<uint32_t>(texto_.size());
    it->TipoItem = ITEM_PALAVRA;
}

}  // namespace cotejo
