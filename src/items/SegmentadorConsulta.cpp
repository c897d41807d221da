// Typing of a scanned word and its lookup into the current item.
#include <cstring>

#include "checker/Verificador.h"
#include "items/TextoItens.h"
#include "items/CorrigeAnalises.h"
#include "items/CriaDescritor.h"
#include "items/Item.h"
#include "items/Segmentador.h"
#include "base/Caracteres.h"
#include "lexicon/Consulta.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

// Turns a scanned word into a typed item with readings. ClassificaPalavra tries a lone consonant,
// then a Roman numeral, and otherwise looks the text up through ConsultaAtual. ConsultaPalavra
// asks the engine for readings and splits a preposition contraction by moving Posicao back, so two
// successive items share one Inicio. When no list can be made, Falha turns the item into
// ITEM_OUTRO.
bool Segmentador::SemMaiuscula(uint32_t inicio, uint32_t comprimento) const {
    for (uint32_t p = inicio; p < inicio + comprimento; ++p)
        if (EhMaiuscula(Car(p)) == 1) return false;
    return true;
}

void Segmentador::Falha() {
    Item* it = Atual();
    it->TipoItem = ITEM_OUTRO;
    Dono->Motor.LiberaCategoria(&it->Leituras);
}

// texto_ goes in by reference, so a split contraction leaves the component's form there in place
// of the scanned word.
bool Segmentador::ConsultaAtual() {
    Item* it = Atual();
    it->Leituras = ConsultaPalavra(texto_);
    // A name or an acronym written in lower case is the misspelling of a common word (mae: mãe).
    if (it->Leituras && SoNomesOuSiglas(it->Leituras) && SemMaiuscula(it->Inicio, it->Comprimento)) {
        Dono->Motor.LiberaCategoria(&it->Leituras);
        it->Leituras = CriaDescritor(texto_.c_str(), Ind);
    }
    if (!it->Leituras) Falha();
    return it->Leituras != nullptr;
}

void Segmentador::FazLeitura(uint32_t categoria, uint32_t genero, uint32_t numero) {
    Item* it = Atual();
    it->Leituras = CriaDescritor(texto_.c_str(), categoria);
    if (!it->Leituras) {
        Falha();
        return;
    }
    // The cast holds for Abrev readings alone, so genero and numero are ignored for other
    // categories.
    if (categoria == Abrev) {
        auto* a = static_cast<AtributosAbrev*>(it->Leituras->Atributos);
        a->Genero = genero;
        a->Numero = numero;
    }
}

void Segmentador::ClassificaPalavra() {
    Item* it = Atual();
    if (it->Comprimento == 1 && EhConsoante(static_cast<unsigned char>(texto_[0]))) {
        it->TipoItem = ITEM_CONSOANTE;
        texto_.resize(1);
        FazLeitura(Ind);
        return;
    }
    if (TestaRomano()) return;
    it->TipoItem = ITEM_PALAVRA;
    ConsultaAtual();
}

bool Segmentador::TestaRomano() {
    Item* it = Atual();
    uint32_t inicio = it->Inicio;
    // A first half of a split contraction has given its characters back.
    if (it->Comprimento >= 6 || Posicao <= inicio || !std::strchr("IVXCDM", Car(inicio)) || !Car(inicio))
        return false;
    // strchr also finds the terminating NUL, hence the separate zero test. After the first letter
    // only I, V and X pass: "XIV" is a numeral, "XL" is not. The source is read because texto_ is
    // in lower case.
    for (uint32_t p = inicio + 1; p < Posicao; ++p)
        if (!Car(p) || !std::strchr("IVX", Car(p))) return false;
    it->TipoItem = ITEM_ROMANO;
    if (texto_.size() > Posicao - inicio) texto_.resize(Posicao - inicio);
    return true;
}

ListaDescr* Segmentador::ConsultaPalavra(std::string& palavra, bool adiante) {
    ListaDescr* r = Dono->Motor.MostraCategoria(palavra.c_str());
    if (r && !r->Proximo && r->Categoria == Ctr && r->Atributos) {
        Descritor* primeiro = static_cast<AtributosComposto*>(r->Atributos)->Componentes;
        Descritor* segundo = primeiro ? primeiro->Proximo : nullptr;
        // Without its second component the split would lose a half.
        if (primeiro && segundo && primeiro->Categoria == Pre) {
            const Item* ant = Anterior();
            uint32_t categoria;
            // An earlier item with the same Inicio means the first half is already out, so this
            // pass takes the second. If "da" is stored as "de" plus "a", the first pass yields
            // "de" and rewinds, and the next yields "a".
            if (ant && ant->Inicio == Atual()->Inicio) {
                palavra = segundo->Forma ? segundo->Forma : "";
                categoria = segundo->Categoria;
            } else {
                palavra = primeiro->Forma ? primeiro->Forma : "";
                categoria = Pre;
                if (!adiante) Posicao = Atual()->Inicio;
            }
            Dono->Motor.LiberaCategoria(&r);
            r = Dono->Motor.ConsultaCategoria(categoria, palavra.c_str());
        }
    }
    if (r) return CorrigeAnalises(Dono->Motor, r);
    return CriaDescritor(palavra.c_str(), Ind);
}

}  // namespace cotejo
