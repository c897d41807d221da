// Reached by no export: kept as a designed part of the system; the tests call it.
#include <algorithm>
#include <cstring>
#include <string>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "items/CriaDescritor.h"
#include "word_analysis/ElementoPalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// The degree field of a reading: the third of Adj, Sub and Nom, the first
// of Adv. Null for other categories or a reading without its record.
uint32_t* CampoGrau(Descritor* d) {
    // The pointer leads into the reading's own record, so AlteraGrau can write through it as well
    // as others read.
    if (!d->Atributos) return nullptr;
    switch (d->Categoria) {
        case Adj: return &static_cast<AtributosAdj*>(d->Atributos)->Grau;
        case Sub: return &static_cast<AtributosSub*>(d->Atributos)->Grau;
        case Nom: return &static_cast<AtributosNom*>(d->Atributos)->Grau;
        case Adv: return &static_cast<AtributosAdv*>(d->Atributos)->Grau;
        default: return nullptr;
    }
}

bool TemAlgum(const std::string& s, const char* letras) { return s.find_first_of(letras) != std::string::npos; }

// The word with its accents restored, when the checker knows exactly one
// such form and it differs from the word.
bool RestauraForma(const std::string& palavra, uint32_t fatia, std::string& restaurada) {
    // Room for the longest word the restoration can write back.
    std::string copia(std::max(palavra.size(), sizeof(Palavra::letters)) + 1, '\0');
    // The buffer is filled with zeros and longer than the word, so the copy is already terminated.
    // FormaCorreta writes the restored form into it, and c_str() below cuts off the unused zeros.
    palavra.copy(copia.data(), palavra.size());
    Palavra saida{};
    if (VerificadorGlobal.FormaCorreta(copia.data(), &saida, fatia) != 0) return false;
    restaurada = copia.c_str();
    return true;
}

}  // namespace

// Puts the readings of palavra in the item if they have the category, gender, number and degree
// asked for. A return of 1 means the old list has been freed, so pointers into it are dead; 0
// leaves the item as it was.
int ElementoPalavra::SubstituiAnalise(int i, const char* palavra, uint32_t categoria, uint32_t genero,
                                      uint32_t numero, uint32_t grau) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    ListaDescr* antigas = item->Leituras;
    ListaDescr* novas = VerificadorGlobal.ConsultaCategoria(categoria, palavra);
    if (!novas) return 0;
    // The tests below look at the item, so the new list must be in place before they run. The old
    // one is kept until they pass, to be put back if they fail.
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

// Gives 0 when the word is no candidate, 1 when the item has an adverb reading and 2 when the
// ending fits but no base was confirmed.
int ElementoPalavra::TrataAdverbioMente(int i) {
    Item* item = ItemPalavra(i);
    if (!item || !item->Texto) return 0;
    const std::string texto = item->Texto;
    const size_t n = texto.size();
    // Seven letters leave at least two before "mente".
    if (n < 7 || texto.compare(n - 5, 5, "mente") != 0) return 0;
    if (EhAdv(i)) return 1;
    const std::string raiz = texto.substr(0, n - 5);
    // Adverbs in -mente drop the accent of their adjective, so "rápidamente" is not accepted
    // through its base.
    if (TemAlgum(raiz, "\xE1\xE3\xE2\xE9\xEA\xED\xF3\xF5\xF4\xFA")) return 2;
    // The adjective only vouched for the base: the item is one adverb.
    auto adverbio = [&](const std::string& base) {
        Descritor* d = CriaDescritor(base.c_str(), Adv);
        if (!d) return 2;
        // Frees the adjective readings that SubstituiAnalise has just installed. The new
        // descriptor carries the adjective's form, such as "rápida", not the whole adverb.
        VerificadorGlobal.LiberaCategoria(&item->Leituras);
        item->Leituras = d;
        return 1;
    };
    // The base has to be a feminine singular adjective of plain degree. "rapidamente" gives
    // "rapida"; if that fails as written, the restored "rápida" is tried next.
    if (VerificadorGlobal.PalavraErrada(raiz.c_str(), static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) == 0 &&
        SubstituiAnalise(i, raiz.c_str(), Adj, 2, 1, 1))
        return adverbio(raiz);
    std::string restaurada;
    if (RestauraForma(raiz, Dono->Fatia, restaurada) && SubstituiAnalise(i, restaurada.c_str(), Adj, 2, 1, 1))
        return adverbio(restaurada);
    return 2;
}

uint32_t ElementoPalavra::TrataDiminutivo(int i) {
    Item* item = ItemPalavra(i);
    if (!item || !item->Texto) return 0;
    const std::string texto = item->Texto;
    for (Descritor* d = item->Leituras; d; d = d->Proximo) {
        if (const uint32_t* grau = CampoGrau(d)) {
            // A reading already marked as diminutive settles the matter. One with another degree
            // is passed over, and only Ind readings are taken apart below.
            if (*grau == 3) return d->Categoria;
            continue;
        }
        if (d->Categoria != Ind || texto.size() <= 5) continue;
        size_t k = texto.size() - 1;
        uint32_t genero = 1, numero = 1;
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
        // For "florzinhas" the s sets the plural, k stops at the a, and "inh" begins at 5.
        // Dropping the z leaves "flor", whose candidates are "flors", "floras" and "flores".
        size_t fim = k - 3;
        if (fim > 0 && texto[fim - 1] == 'z') --fim;
        const std::string raiz = texto.substr(0, fim);
        if (TemAlgum(raiz, "\xE1\xE2\xE0\xE9\xEA\xE8\xED\xEC\xF3\xF4\xF2\xFA\xF9")) continue;
        const std::string plural = numero == 2 ? "s" : "";
        const std::string candidatas[] = {raiz + plural, raiz + (genero == 2 ? "a" : "o") + plural,
                                          raiz + "e" + plural};
        auto substitui = [&](const std::string& base) -> uint32_t {
            // Noun comes before adjective and Nom, so it wins when several fit. The base is sought
            // with degree 1 and then marked 3, as the item itself is the diminutive.
            for (uint32_t categoria : {Sub, Adj, Nom}) {
                if (SubstituiAnalise(i, base.c_str(), categoria, genero, numero, 1)) {
                    AlteraGrau(i, 3);
                    return categoria;
                }
            }
            return 0;
        };
        // A restored form with a tilde or cedilla is a different word, not the base.
        const char* kTilCedilha = "\xE3\xF5\xE7";
        for (const std::string& c : candidatas) {
            const bool certa =
                VerificadorGlobal.PalavraErrada(c.c_str(), static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) == 0;
            // Success has freed the list that d walks, so the function must return at once. A
            // well-spelled candidate that fits no category still goes on to the restoration, which
            // can turn "cafe" from "cafezinho" into "café".
            if (uint32_t categoria = certa ? substitui(c) : 0) return categoria;
            std::string r;
            if (!TemAlgum(c, kTilCedilha) && RestauraForma(c, Dono->Fatia, r) && !TemAlgum(r, kTilCedilha)) {
                if (uint32_t categoria = substitui(r)) return categoria;
            }
        }
    }
    return 0;
}

namespace {

// The first reading with the degree wins, in list order; 0 stands for no item or no such reading.
uint32_t CategoriaDoGrau(Item* item, uint32_t grau) {
    if (!item) return 0;
    for (Descritor* d = item->Leituras; d; d = d->Proximo)
        if (const uint32_t* g = CampoGrau(d); g && *g == grau) return d->Categoria;
    return 0;
}

}  // namespace

uint32_t ElementoPalavra::CategoriaAumentativo(int i) { return CategoriaDoGrau(ItemPalavra(i), 2); }
uint32_t ElementoPalavra::CategoriaSuperlativo(int i) { return CategoriaDoGrau(ItemPalavra(i), 4); }
uint32_t ElementoPalavra::CategoriaGrauNulo(int i) { return CategoriaDoGrau(ItemPalavra(i), 1); }

// Writes the degree into each reading that has such a field, whatever its category, and leaves the
// rest alone. TrataDiminutivo relies on this after the base's readings are installed.
void ElementoPalavra::AlteraGrau(int i, uint32_t grau) {
    Item* item = ItemPalavra(i);
    if (!item) return;
    for (Descritor* d = item->Leituras; d; d = d->Proximo)
        if (uint32_t* g = CampoGrau(d)) *g = grau;
}

}  // namespace cotejo
