/*
 * Gives a word the lexicon lacks the readings of its base, found by cutting the ending and looking
 * the rest up. Both derivations go through one exchange step, which swaps an item's reading list
 * for a looked-up one and puts the old list back if the new one does not fit. The readings hang
 * from the item itself, so a successful call changes what every later word test on it answers. The
 * remaining functions read or overwrite the degree stored in those readings.
 */
#include <cstring>
#include <string>

#include "interface/Verificador.h"
#include "lexicon/TabelaCategorias.h"
#include "review/AnaliseTexto.h"
#include "review/CriaDescritor.h"
#include "review/ElementoAnalise.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// The degree field of a reading: the third of Adj, Sub and Nom, the first
// of Adv. Null for other categories or a reading without its record.
uint32_t* CampoGrau(Descritor* d) {
    if (!d->Atributos) return nullptr;
    // The pointer leads into the record itself, so AlteraGrau can write through it.
    switch (d->Categoria) {
        case Adj: return &static_cast<AtributosAdj*>(d->Atributos)->Grau;
        case Sub: return &static_cast<AtributosSub*>(d->Atributos)->Grau;
        case Nom: return &static_cast<AtributosNom*>(d->Atributos)->Grau;
        case Adv: return &static_cast<AtributosAdv*>(d->Atributos)->Grau;
        default: return nullptr;
    }
}

bool TemAlgum(const std::string& s, const char* letras) { return s.find_first_of(letras) != std::string::npos; }

}  // namespace

// On 1 the old readings are freed and pointers to them are dead; on 0 the item keeps the list it
// had.
int ElementoAnalise::SubstituiAnalise(int i, const char* palavra, uint32_t categoria, uint32_t genero,
                                      uint32_t numero, uint32_t grau) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    ListaDescr* antigas = item->Leituras;
    ListaDescr* novas = VerificadorGlobal.ConsultaCategoria(categoria, palavra);
    if (!novas) return 0;
    // The tests below look at the item's own readings, so the new list has to be in place before
    // they run.
    item->Leituras = novas;
    if (TemCatGenero(i, categoria, genero) && TemCatNumero(i, categoria, numero) &&
        TemCatGrau(i, categoria, grau)) {
        VerificadorGlobal.LiberaCategoria(&antigas);
        return 1;
    }
    item->Leituras = antigas;
    VerificadorGlobal.LiberaCategoria(&novas);
    return 0;
}

// 0 when the ending does not apply, 1 when the item is an adverb, 2 when it has the ending but no
// base was confirmed.
int ElementoAnalise::TrataAdverbioMente(int i) {
    Item* item = ItemPalavra(i);
    if (!item || !item->Texto) return 0;
    const std::string texto = item->Texto;
    const size_t n = texto.size();
    // At least two letters must precede the ending; "certamente" has 10, which leaves "certa".
    if (n < 7 || texto.compare(n - 5, 5, "mente") != 0) return 0;
    if (EhAdv(i)) return 1;
    const std::string raiz = texto.substr(0, n - 5);
    if (TemAlgum(raiz, "\xE1\xE3\xE2\xE9\xEA\xED\xF3\xF5\xF4\xFA")) return 2;
    if (VerificadorGlobal.PalavraErrada(raiz.c_str(), static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) == 0 &&
        SubstituiAnalise(i, raiz.c_str(), Adj, 2, 1, 1)) {
        // The adjective only vouched for the base: the item is one adverb.
        if (Descritor* adverbio = CriaDescritor(raiz.c_str(), Adv)) {
            VerificadorGlobal.LiberaCategoria(&item->Leituras);
            item->Leituras = adverbio;
            return 1;
        }
    }
    return 2;
}

// Returns the category of the diminutive reading, found or derived, or 0. Only an Ind reading is
// derived.
uint32_t ElementoAnalise::TrataDiminutivo(int i) {
    Item* item = ItemPalavra(i);
    if (!item || !item->Texto) return 0;
    const std::string texto = item->Texto;
    for (Descritor* d = item->Leituras; d; d = d->Proximo) {
        if (const uint32_t* grau = CampoGrau(d)) {
            if (*grau == 3) return d->Categoria;
            continue;
        }
        if (d->Categoria != Ind || texto.size() <= 5) continue;
        size_t k = texto.size() - 1;
        uint32_t genero = 1, numero = 1;
        // "casinhas" gives number 2 from the s, gender 2 from the a, and the root "cas".
        if (texto[k] == 's') {
            numero = 2;
            --k;
        }
        if (texto[k] == 'a') {
            genero = 2;
        } else if (texto[k] != 'o') {
            continue;
        }
        if (k < 3 || texto.compare(k - 3, 3, "inh") != 0) continue;
        size_t fim = k - 3;
        // A linking z goes too: "florzinha" leaves "flor", not "florz".
        if (fim > 0 && texto[fim - 1] == 'z') --fim;
        const std::string raiz = texto.substr(0, fim);
        if (TemAlgum(raiz, "\xE1\xE2\xE0\xE9\xEA\xE8\xED\xEC\xF3\xF4\xF2\xFA\xF9")) continue;
        const std::string plural = numero == 2 ? "s" : "";
        // The bare root comes first, so "flor" is tried before "flora" and "flore".
        const std::string candidatas[] = {raiz + plural, raiz + (genero == 2 ? "a" : "o") + plural,
                                          raiz + "e" + plural};
        for (const std::string& c : candidatas) {
            if (VerificadorGlobal.PalavraErrada(c.c_str(), static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios))
                continue;
            for (uint32_t categoria : {Sub, Adj, Nom}) {
                // A failed try restores the old list, so d stays valid for the loop; after a
                // success it is freed, hence the immediate return.
                if (SubstituiAnalise(i, c.c_str(), categoria, genero, numero, 1)) {
                    // The base was matched with degree 1; its readings now take the diminutive's
                    // 3.
                    AlteraGrau(i, 3);
                    return categoria;
                }
            }
        }
    }
    return 0;
}

namespace {

// List order decides when several readings have the degree.
uint32_t CategoriaDoGrau(Item* item, uint32_t grau) {
    if (!item) return 0;
    for (Descritor* d = item->Leituras; d; d = d->Proximo)
        if (const uint32_t* g = CampoGrau(d); g && *g == grau) return d->Categoria;
    return 0;
}

}  // namespace

uint32_t ElementoAnalise::CategoriaAumentativo(int i) { return CategoriaDoGrau(ItemPalavra(i), 2); }
uint32_t ElementoAnalise::CategoriaSuperlativo(int i) { return CategoriaDoGrau(ItemPalavra(i), 4); }
uint32_t ElementoAnalise::CategoriaGrauNulo(int i) { return CategoriaDoGrau(ItemPalavra(i), 1); }

// Overwrites the degree in every reading that has one, whatever its category.
void ElementoAnalise::AlteraGrau(int i, uint32_t grau) {
    Item* item = ItemPalavra(i);
    if (!item) return;
    for (Descritor* d = item->Leituras; d; d = d->Proximo)
        if (uint32_t* g = CampoGrau(d)) *g = grau;
}

}  // namespace cotejo
