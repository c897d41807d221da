// Edits of an item's reading list and of the verb types of its verb readings.
#include "word_analysis/LeiturasVerbo.h"

#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

namespace {

// Detaches the first reading and frees it through the checker; the list must not be empty. The
// link is cleared before the free, so the freed reading no longer points at those the item keeps.
void LiberaCabeca(Verificador& motor, Item* item) {
    Descritor* d = item->Leituras;
    item->Leituras = d->Proximo;
    d->Proximo = nullptr;
    motor.LiberaDescritor(d);
}

}  // namespace

// The cast holds only for the Ver category, so a null reading or another category gives null.
AtributosVer* AtributosVerboEditaveis(Descritor* d) {
    return d && d->Categoria == Ver ? static_cast<AtributosVer*>(d->Atributos) : nullptr;
}

void LiberaPrimeiraLeitura(Verificador& motor, Item* item) {
    if (item && item->Leituras) LiberaCabeca(motor, item);
}

void LiberaVerbosIniciais(Verificador& motor, Item* item) {
    while (item && item->Leituras && item->Leituras->Categoria == Ver) LiberaCabeca(motor, item);
}

void MantemParticipios2(Verificador& motor, Item* item) {
    while (item && item->Leituras && item->Leituras->Categoria == Ver) {
        const AtributosVer* v = AtributosVerboEditaveis(item->Leituras);
        // A verb reading without attributes is freed too; the first one kept ends the loop, and
        // later readings are not looked at.
        if (v && v->TempoForma == 15) break;
        LiberaCabeca(motor, item);
    }
}

void RemoveLema(Verificador& motor, Item* item, const char* lema) {
    if (!item) return;
    // Readings are packed records: their links are read and written by value.
    Descritor* anterior = nullptr;
    Descritor* d = item->Leituras;
    while (d) {
        Descritor* proximo = d->Proximo;
        if (d->Lema && std::strcmp(d->Lema, lema) == 0) {
            if (anterior)
                anterior->Proximo = proximo;
            else
                item->Leituras = proximo;
            d->Proximo = nullptr;
            motor.LiberaDescritor(d);
        } else {
            // Only a kept reading becomes the predecessor, so two matches in a row are both
            // unlinked from the same place.
            anterior = d;
        }
        d = proximo;
    }
}

void TornaAuxiliar(Item* item) {
    if (!item) return;
    for (Descritor* d = item->Leituras; d; d = d->Proximo) {
        if (AtributosVer* v = AtributosVerboEditaveis(d)) {
            v->TiposVerbo[0] = VerboAux;
            v->TiposVerbo[1] = 0;
        }
    }
}

// Unlike TornaAuxiliar, this leaves the later type slots alone, so a verb's other types survive.
void TornaLigacao(Item* item) {
    if (!item) return;
    for (Descritor* d = item->Leituras; d; d = d->Proximo)
        if (AtributosVer* v = AtributosVerboEditaveis(d)) v->TiposVerbo[0] = VerboLig;
}

}  // namespace cotejo
