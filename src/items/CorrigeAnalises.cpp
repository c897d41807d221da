// Fixes the readings the lexicon gives a few words, after every lookup of the tokenizer.
#include "items/CorrigeAnalises.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "checker/Verificador.h"
#include "items/CriaDescritor.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

namespace {

// Gender and number lead the attribute records of these categories.
struct GeneroNumero {
    uint32_t Genero;
    uint32_t Numero;
};

// Null for a null reading, one without an attribute record or one of another category, so the
// setters below accept the result of a failed search untested. A category may join this list only
// if its record starts with these two 32-bit fields, since the cast reads them in place.
GeneroNumero* GN(Descritor* d) {
    if (!d || !d->Atributos) return nullptr;
    switch (d->Categoria) {
        case Abrev: case Adj: case Sub: case Nom: case Art: case Num: case Pro: case Sig:
            return static_cast<GeneroNumero*>(d->Atributos);
        default:
            return nullptr;
    }
}

// First match in list order. A null result is harmless to DefineGenero and DefineNumero, which
// then change nothing.
Descritor* PrimeiraDe(ListaDescr* lista, uint32_t categoria) {
    for (Descritor* d = lista; d; d = d->Proximo)
        if (d->Categoria == categoria) return d;
    return nullptr;
}

// A new reading with the given gender and number, or null.
Descritor* Nova(const char* forma, uint32_t categoria, uint32_t genero, uint32_t numero) {
    // When creation fails, GN passes the null through and it is returned; PoePrimeiro and
    // PoeSegundo then leave the list as it was.
    Descritor* d = CriaDescritor(forma, categoria);
    if (GeneroNumero* gn = GN(d)) {
        gn->Genero = genero;
        gn->Numero = numero;
    }
    return d;
}

// Takes the head by reference because the new reading replaces it, so a caller holding its own
// copy of the pointer must hand the changed one back.
void PoePrimeiro(ListaDescr*& lista, Descritor* d) {
    if (!d) return;
    d->Proximo = lista;
    lista = d;
}

void PoeSegundo(ListaDescr* lista, Descritor* d) {
    if (!d) return;
    // The tail is linked to d first; the other order would lose it. The list must have a head.
    d->Proximo = lista->Proximo;
    lista->Proximo = d;
}

void LiberaSeguintes(Verificador& motor, Descritor* d) {
    ListaDescr* resto = d->Proximo;
    // Cut before the tail is handed over, so d ends the list and keeps no link to released
    // readings.
    d->Proximo = nullptr;
    motor.LiberaCategoria(&resto);
}

// A reading without gender and number gives 0, which a new reading copied from it then receives.
uint32_t GeneroDe(Descritor* d) { return GN(d) ? GN(d)->Genero : 0; }
uint32_t NumeroDe(Descritor* d) { return GN(d) ? GN(d)->Numero : 0; }

void DefineGenero(Descritor* d, uint32_t g) {
    if (GeneroNumero* gn = GN(d)) gn->Genero = g;
}

void DefineNumero(Descritor* d, uint32_t n) {
    if (GeneroNumero* gn = GN(d)) gn->Numero = n;
}

// At position i of the form, or NUL beyond its end.
char Em(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

// The first letter of the form f only narrows the comparisons, so a test on the lemma l is reached
// only if the form starts with that letter too. The returned head may differ from the one
// received.
ListaDescr* CorrigeAdj(Verificador& motor, ListaDescr* lista, const std::string& f, const std::string& l) {
    Descritor* d = lista;
    switch (Em(f, 0)) {
        case 'c':
            if (f == "cru") DefineGenero(d, GeneroMasculino);
            break;
        case 'f':
            if (l == "ferido") PoeSegundo(lista, Nova("ferido", Sub, GeneroDe(d), NumeroDe(d)));
            break;
        case 'i':
            if (l == "iniciativa") PoePrimeiro(lista, Nova("iniciativa", Sub, GeneroDe(d), NumeroDe(d)));
            // Index 7 is the character after "infeliz": "infelizes" has 'e' there and gains a
            // plural reading in front, while "infeliz" yields NUL and is left alone.
            if (lista->Lema && std::strcmp(lista->Lema, "infeliz") == 0 && Em(f, 7) == 'e')
                PoePrimeiro(lista, Nova("infeliz", Adj, GeneroMasculino, NumeroPlural));
            break;
        case 'o':
            // Dropping the only reading would leave the word with none.
            if (l == "ouvido" && d->Proximo) {
                // The head moves to the second reading before the first is unlinked and released.
                lista = d->Proximo;
                d->Proximo = nullptr;
                motor.LiberaDescritor(d);
            }
            break;
        case 'p':
            if (l == "par") PoeSegundo(lista, Nova("par", Sub, GeneroMasculino, NumeroDe(d)));
            break;
        case 't':
            if (l == "turista") PoePrimeiro(lista, Nova("turista", Sub, GeneroDe(d), NumeroDe(d)));
            break;
        default:
            break;
    }
    return lista;
}

void CorrigeSub(ListaDescr* lista, const std::string& f) {
    switch (Em(f, 0)) {
        case 'a':
            if (f == "atiradores") DefineNumero(PrimeiraDe(lista, Sub), NumeroPlural);
            break;
        case 'd':
            if (f == "diesel") lista->Codigo = 8;
            break;
        case 'i':
            // The literal is split because 'e' is a hex digit and would otherwise be read as part
            // of the escape.
            if (f == "interconex\xF5" "es") DefineNumero(lista, NumeroPlural);
            break;
        case 'j':
            if (f == "jogadora") DefineGenero(lista, GeneroFeminino);
            break;
        default:
            break;
    }
}

// Appends a text to the preposition list of d, whose record must be that of a verb because of the
// cast below; CorrigeVer passes its head, which is one.
void AcrescentaPreposicao(Descritor* d, const char* texto) {
    if (!d->Atributos) return;
    auto* no = static_cast<NoTexto*>(std::calloc(1, sizeof(NoTexto)));
    char* t = static_cast<char*>(std::malloc(std::strlen(texto) + 1));
    if (!no || !t) {
        // Freeing null does nothing, so this covers either allocation failing; the reading stays
        // unchanged.
        std::free(no);
        std::free(t);
        return;
    }
    std::strcpy(t, texto);
    no->Texto = t;
    // The records are packed: their pointer fields are reached by value only.
    auto* v = static_cast<AtributosVer*>(d->Atributos);
    NoTexto* ultimo = v->Preposicoes;
    if (!ultimo) {
        v->Preposicoes = no;
        return;
    }
    while (ultimo->Proximo) ultimo = ultimo->Proximo;
    // The zeroed node has a null Proximo, so it closes the list.
    ultimo->Proximo = no;
}

ListaDescr* CorrigeVer(Verificador& motor, ListaDescr* lista, const std::string& f, const std::string& l) {
    switch (Em(f, 0)) {
        case 'b':
            // Matches by prefix, then reads the number at index 6: "bebidas" has 's' there and is
            // plural, "bebida" yields NUL and is singular.
            if (Em(f, 1) == 'e' && f.compare(0, 6, "bebida") == 0)
                PoePrimeiro(lista, Nova("bebida", Sub, GeneroFeminino, Em(f, 6) == 's' ? NumeroPlural : NumeroSingular));
            break;
        case 'd':
            // The prefix is 11 bytes, with one byte for the escaped letter. Index 11 then gives
            // the gender and index 12 the number: an ending "as" makes a feminine plural.
            if (Em(f, 1) == 'e' && f.compare(0, 11, "desengon\xE7" "ad") == 0)
                PoePrimeiro(lista, Nova("desengon\xE7" "ado", Adj, Em(f, 11) == 'o' ? GeneroMasculino : GeneroFeminino,
                                         Em(f, 12) == 's' ? NumeroPlural : NumeroSingular));
            break;
        case 'e':
            if (Em(f, 1) == 'n') {
                if (f == "entrada") PoePrimeiro(lista, Nova("entrada", Sub, GeneroFeminino, NumeroSingular));
                else if (f == "entradas") PoePrimeiro(lista, Nova("entrada", Sub, GeneroFeminino, NumeroPlural));
            } else if (Em(f, 1) == 's' && l == "estar") {
                AcrescentaPreposicao(lista, "de");
            }
            break;
        case 't':
            if (f == "trocadas") DefineNumero(PrimeiraDe(lista, Adj), NumeroPlural);
            break;
        case 'v':
            if (f == "vista") DefineGenero(PrimeiraDe(lista, Sub), GeneroFeminino);
            break;
        case '\xE9':
            // Leaves this one-byte form with its verb reading alone.
            if (f == "\xE9") LiberaSeguintes(motor, lista);
            break;
        default:
            break;
    }
    return lista;
}

ListaDescr* CorrigeAdv(Verificador& motor, ListaDescr* lista, const std::string& f) {
    if (Em(f, 0) == 'a') {
        if (Em(f, 1) == 'b' && f == "abaixo") lista->Codigo = 2;
        else if (Em(f, 1) == 'n' && f == "antes") lista->Codigo = 5;
    } else if (Em(f, 0) == 'd' && Em(f, 1) == 'e') {
        // The head is an adverb here, so the pronoun is searched for further down the list;
        // without one nothing changes.
        if (f == "demais") DefineNumero(PrimeiraDe(lista, Pro), NumeroPlural);
        else if (f == "depois") LiberaSeguintes(motor, lista);
    }
    return lista;
}

}  // namespace

// Chooses the correction by the category of the first reading alone. The head may be replaced,
// moved or released, so the caller must go on with the returned pointer.
ListaDescr* CorrigeAnalises(Verificador& motor, ListaDescr* lista) {
    if (!lista) return nullptr;
    // Copies, so the comparisons do not depend on readings that a branch may release. A null text
    // becomes an empty string, which matches no word below.
    const std::string f = lista->Forma ? lista->Forma : "";
    const std::string l = lista->Lema ? lista->Lema : "";
    switch (lista->Categoria) {
        case Adj:
            return CorrigeAdj(motor, lista, f, l);
        case Sub:
            CorrigeSub(lista, f);
            return lista;
        case Nom:
            if (f == "evita" && lista->Proximo) {
                Descritor* d = lista;
                lista = d->Proximo;
                // Moves the first reading to the end: A, B, C becomes B, C, A. Without clearing
                // this link, appending A would close the list into a ring.
                d->Proximo = nullptr;
                Descritor* fim = lista;
                while (fim->Proximo) fim = fim->Proximo;
                fim->Proximo = d;
            }
            return lista;
        case Ver:
            return CorrigeVer(motor, lista, f, l);
        case Adv:
            return CorrigeAdv(motor, lista, f);
        case Con:
            if (f == "apesar") {
                // The replacement is created before the old readings are given up, so a failed
                // creation leaves the word with the list it had.
                if (Descritor* adv = CriaDescritor("apesar", Adv)) {
                    motor.LiberaCategoria(&lista);
                    return adv;
                }
            }
            return lista;
        default:
            return lista;
    }
}

}  // namespace cotejo
