// Reading fields that the word tests and handlers share, read safely from
// readings whose attribute record may be missing (hand-made readings).
#pragma once
#include <cstdint>
#include <cstring>

#include "cotejo.h"
#include "lexicon/TabelaCategorias.h"
#include "items/Item.h"

namespace cotejo {

// The categories whose record opens with gender and number.
inline bool EhNominal(uint32_t categoria) {
    switch (categoria) {
        case Abrev: case Adj: case Sub: case Nom: case Art: case Num: case Pro: case Sig:
            return true;
        default:
            return false;
    }
}

inline const AtributosVer* AtributosVerbo(const Descritor* d) {
    return d->Categoria == Ver ? static_cast<const AtributosVer*>(d->Atributos) : nullptr;
}

// Gender and number of a reading: the first two fields of a nominal record,
// the fourth and third of a verb's. False for a reading without them.
inline bool GeneroOuNumero(const Descritor* d, bool genero, uint32_t* valor) {
    if (!d->Atributos) return false;
    if (EhNominal(d->Categoria)) {
        *valor = static_cast<const uint32_t*>(d->Atributos)[genero ? 0 : 1];
        return true;
    }
    if (const AtributosVer* v = AtributosVerbo(d)) {
        *valor = genero ? v->Genero : v->Numero;
        return true;
    }
    return false;
}

inline bool GeneroLeitura(const Descritor* d, uint32_t* g) { return GeneroOuNumero(d, true, g); }
inline bool NumeroLeitura(const Descritor* d, uint32_t* n) { return GeneroOuNumero(d, false, n); }

// The verb reading inside an Enc or Mes reading, or null.
inline const AtributosVer* VerboEmbutido(const Descritor* d) {
    if ((d->Categoria != Enc && d->Categoria != Mes) || !d->Atributos) return nullptr;
    const Descritor* v = static_cast<const AtributosComposto*>(d->Atributos)->Componentes;
    return v ? AtributosVerbo(v) : nullptr;
}

// A verb-type list holds at most seven codes; a 0 ends it.
inline bool TemTipoVerbo(const AtributosVer* v, uint32_t tipo) {
    for (int slot = 0; slot < 7; ++slot) {
        const uint32_t t = v->TiposVerbo[slot];
        if (t == 0) break;
        if (t == tipo) return true;
    }
    return false;
}

// Hand lists are words joined by hyphens searched as one text, so a piece
// of a listed word matches too.
inline bool Dentro(const char* texto, const char* lista) { return texto && std::strstr(lista, texto) != nullptr; }

// The first letters compared inline: most texts compared differ there.
inline bool Igual(const char* a, const char* b) { return a && a[0] == b[0] && std::strcmp(a, b) == 0; }

// 1 plus the category changes before the first reading of the category.
inline int Posto(const Item* item, uint32_t categoria) {
    int r = 1;
    for (const Descritor* d = item->Leituras; d; d = d->Proximo) {
        if (d->Categoria == categoria) return r;
        if (d->Proximo && d->Proximo->Categoria != d->Categoria) ++r;
    }
    return 0;
}

// 1-based position of the first reading that satisfies the predicate.
template <typename P>
inline int Posicao(const Item* item, P pred) {
    int n = 1;
    for (const Descritor* d = item->Leituras; d; d = d->Proximo, ++n)
        if (pred(d)) return n;
    return 0;
}

template <typename P>
inline int Existe(const Item* item, P pred) {
    return Posicao(item, pred) ? 1 : 0;
}

template <typename P>
inline int PosicaoVerbo(const Item* item, P pred) {
    return Posicao(item, [&](const Descritor* d) {
        const AtributosVer* v = AtributosVerbo(d);
        return v && pred(v);
    });
}

inline const Descritor* Primeira(const Item* item, uint32_t categoria) {
    for (const Descritor* d = item->Leituras; d; d = d->Proximo)
        if (d->Categoria == categoria) return d;
    return nullptr;
}

template <typename T>
inline const T* Registro(const Descritor* d, uint32_t categoria) {
    return d->Categoria == categoria ? static_cast<const T*>(d->Atributos) : nullptr;
}

inline int PosicaoNaLista(const NoTexto* lista, const char* preposicao) {
    int n = 1;
    for (; lista; lista = lista->Proximo, ++n)
        if (Igual(lista->Texto, preposicao)) return n;
    return 0;
}

}  // namespace cotejo
