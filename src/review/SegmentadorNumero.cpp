/*
 * Reads a run of digits as a number item. The first byte is taken untested, so the caller must
 * have checked it; Car's 0 at the text's end stops the run.
 */
#include "review/AnaliseTexto.h"
#include "review/Item.h"
#include "review/Segmentador.h"
#include "spelling/Caracteres.h"

namespace cotejo {

namespace {
bool Digito(unsigned char c) { return c >= '0' && c <= '9'; }
}  // namespace

void Segmentador::LeNumero() {
    Item* it = Atual();
    texto_.assign(1, static_cast<char>(Car(Posicao)));
    ++Posicao;
    while (Digito(Car(Posicao))) texto_.push_back(static_cast<char>(Car(Posicao++)));
    it->Comprimento = static_cast<uint32_t>(texto_.size());
    it->TipoItem = ITEM_NUMERO;
}

}  // namespace cotejo
