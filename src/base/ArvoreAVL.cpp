// AVL word trees over a process-wide node pool.
#include "base/ArvoreAVL.h"

#include <cstdlib>
#include <cstring>

#include "base/MensagemErro.h"
#include "base/CodigosErro.h"

namespace cotejo {

namespace {

// Unused nodes, linked through `esquerda`; shared by every tree of the
// process, whose users all hold TravaLexico.
NoAVL* ReservaLivre = nullptr;

// Takes a node from the reserve before asking malloc, and returns null when both fail. A recycled
// node still holds its old links, balance and word, and a fresh one is raw memory, so the caller
// has to set each field.
NoAVL* TomaNo() {
    if (ReservaLivre) {
        NoAVL* no = ReservaLivre;
        ReservaLivre = no->esquerda;
        return no;
    }
    return static_cast<NoAVL*>(std::malloc(sizeof(NoAVL)));
}

// Reuses `esquerda` as the reserve link, which overwrites the node's left child: whoever still
// needs that child must read it first.
void DevolveNo(NoAVL* no) {
    no->esquerda = ReservaLivre;
    ReservaLivre = no;
}

// Ranks ':' below every other byte, the same order ComparaPalavras gives, so that AvancaCursorAVL
// turns left and right as the insertion did.
int Posto(char c) { return c == ':' ? -1 : static_cast<uint8_t>(c); }

// Recursive insertion. p is the parent's own link, so assigning to it re-hangs the subtree.
// `balanco` is 0 when the left side is taller, 1 when both are even, 2 when the right is taller.
// cresceu must enter false and comes back true while the subtree's height has risen. *err must
// enter as 0, since any other value skips the rebalancing on the way up.
void InsereAVLmesmo(NoAVL*& p, const Palavra* w, bool& cresceu, ArvorePalavras& arvore, uint32_t* err) {
    if (cresceu) return DefineErroInterno(err, "ArvAVL: InsereAVLmesmo");
    if (!p) {
        // The counter is 16 bits wide: a full tree refuses the word with a
        // code of its own, since more memory would not help.
        if (arvore.quantidade == UINT16_MAX) {
            *err = ErroListaCheia;
            return;
        }
        NoAVL* novo = TomaNo();
        if (!novo) {
            *err = ErroMemoria;
            return;
        }
        novo->balanco = 1;
        novo->esquerda = novo->direita = nullptr;
        novo->palavra = *w;
        p = novo;
        ++arvore.quantidade;
        cresceu = true;
        return;
    }
    const int c = ComparaPalavras(w, &p->palavra, true);
    // A word already present is left as it is: no error, no count change, and cresceu stays false
    // so no ancestor rebalances.
    if (c == 1) return;
    if (c == 0) {
        InsereAVLmesmo(p->esquerda, w, cresceu, arvore, err);
        if (*err || !cresceu) return;
        if (p->balanco == 2) {
            p->balanco = 1;
            cresceu = false;
        } else if (p->balanco == 1) {
            p->balanco = 0;
        } else {
            NoAVL* p1 = p->esquerda;
            // Left-left case: inserting c, b, a leaves c and b both at 0, and one rotation puts b
            // on top with a and c even.
            if (p1->balanco == 0) {
                p->esquerda = p1->direita;
                p1->direita = p;
                p->balanco = 1;
                p = p1;
            } else {
                // Left-right case: inserting c, a, b lifts the grandchild b over both. p1 takes
                // p2's left subtree and p its right one, so whichever gets the shorter one ends up
                // leaning away from it.
                NoAVL* p2 = p1->direita;
                p1->direita = p2->esquerda;
                p2->esquerda = p1;
                p->esquerda = p2->direita;
                p2->direita = p;
                p->balanco = p2->balanco == 0 ? 2 : 1;
                p1->balanco = p2->balanco == 2 ? 0 : 1;
                p = p2;
            }
            // p already names the new subtree root here. The rotation restores the height from
            // before the insertion, so the ancestors need no change.
            p->balanco = 1;
            cresceu = false;
        }
    } else {
        InsereAVLmesmo(p->direita, w, cresceu, arvore, err);
        if (*err || !cresceu) return;
        if (p->balanco == 0) {
            p->balanco = 1;
            cresceu = false;
        } else if (p->balanco == 1) {
            p->balanco = 2;
        } else {
            NoAVL* p1 = p->direita;
            if (p1->balanco == 2) {
                p->direita = p1->esquerda;
                p1->esquerda = p;
                p->balanco = 1;
                p = p1;
            } else {
                NoAVL* p2 = p1->esquerda;
                p1->esquerda = p2->direita;
                p2->direita = p1;
                p->direita = p2->esquerda;
                p2->esquerda = p;
                p->balanco = p2->balanco == 2 ? 0 : 1;
                p1->balanco = p2->balanco == 0 ? 2 : 1;
                p = p2;
            }
            p->balanco = 1;
            cresceu = false;
        }
    }
}

// After the left subtree of p shrank.
void BalEsq(NoAVL*& p, bool& encolheu, uint32_t* err) {
    if (!encolheu) return DefineErroInterno(err, "ArvAVL: BalEsq");
    if (p->balanco == 0) {
        p->balanco = 1;
    } else if (p->balanco == 1) {
        // The right side still sets the height, so the shrinking stops here.
        p->balanco = 2;
        encolheu = false;
    } else {
        NoAVL* p1 = p->direita;
        const uint32_t b1 = p1->balanco;
        if (b1 != 0) {
            p->direita = p1->esquerda;
            p1->esquerda = p;
            // An even sibling occurs only in removal. The rotation keeps the old height: with p's
            // left now empty and p1 holding two leaves, the subtree is 3 levels high before and
            // after, hence encolheu turns false.
            if (b1 == 1) {
                p->balanco = 2;
                p1->balanco = 0;
                encolheu = false;
            } else {
                p->balanco = 1;
                p1->balanco = 1;
            }
            p = p1;
        } else {
            // Right-left case: p2 rises above p and p1. The subtree ends one level lower, so
            // encolheu stays true and the caller must go on balancing above.
            NoAVL* p2 = p1->esquerda;
            const uint32_t b2 = p2->balanco;
            p1->esquerda = p2->direita;
            p2->direita = p1;
            p->direita = p2->esquerda;
            p2->esquerda = p;
            p->balanco = b2 == 2 ? 0 : 1;
            p1->balanco = b2 == 0 ? 2 : 1;
            p = p2;
            p->balanco = 1;
        }
    }
}

// After the right subtree of p shrank.
void BalDir(NoAVL*& p, bool& encolheu, uint32_t* err) {
    if (!encolheu) return DefineErroInterno(err, "ArvAVL: BalDir");
    if (p->balanco == 2) {
        p->balanco = 1;
    } else if (p->balanco == 1) {
        p->balanco = 0;
        encolheu = false;
    } else {
        NoAVL* p1 = p->esquerda;
        const uint32_t b1 = p1->balanco;
        if (b1 != 2) {
            p->esquerda = p1->direita;
            p1->direita = p;
            if (b1 == 1) {
                p->balanco = 0;
                p1->balanco = 2;
                encolheu = false;
            } else {
                p->balanco = 1;
                p1->balanco = 1;
            }
            p = p1;
        } else {
            NoAVL* p2 = p1->direita;
            const uint32_t b2 = p2->balanco;
            p1->direita = p2->esquerda;
            p2->esquerda = p1;
            p->esquerda = p2->direita;
            p2->direita = p;
            p->balanco = b2 == 0 ? 2 : 1;
            p1->balanco = b2 == 2 ? 0 : 1;
            p = p2;
            p->balanco = 1;
        }
    }
}

// Unlinks the rightmost node below r after moving its word into q;
// q then names the unlinked node.
void RemoveMesmo(NoAVL*& r, NoAVL*& q, bool& encolheu, uint32_t* err) {
    if (encolheu) return DefineErroInterno(err, "ArvAVL: RemoveMesmo");
    if (r->direita) {
        RemoveMesmo(r->direita, q, encolheu, err);
        if (!*err && encolheu) BalDir(r, encolheu, err);
        return;
    }
    q->palavra = r->palavra;
    // r is the link inside the parent, so the node has to be saved in q before the next line
    // replaces that link with its left child.
    q = r;
    r = r->esquerda;
    encolheu = true;
}

// Removes the word equal to w and rebalances on the way back up, with BalEsq after a left descent
// and BalDir after a right one. An absent word yields ErroAusente and leaves the tree unchanged.
void RemoveAVLaux(NoAVL*& p, const Palavra* w, bool& encolheu, ArvorePalavras& arvore, uint32_t* err) {
    if (encolheu) return DefineErroInterno(err, "ArvAVL: RemoveAVLaux");
    if (!p) {
        *err = ErroAusente;
        return;
    }
    const int c = ComparaPalavras(w, &p->palavra, true);
    if (c == 0) {
        RemoveAVLaux(p->esquerda, w, encolheu, arvore, err);
        if (!*err && encolheu) BalEsq(p, encolheu, err);
        return;
    }
    if (c == 2) {
        RemoveAVLaux(p->direita, w, encolheu, arvore, err);
        if (!*err && encolheu) BalDir(p, encolheu, err);
        return;
    }
    NoAVL* q = p;
    // With at most one child, that child (or null for a leaf) takes the node's place.
    if (!q->direita) {
        p = q->esquerda;
        encolheu = true;
    } else if (!q->esquerda) {
        p = q->direita;
        encolheu = true;
    } else {
        // With two children the node stays and receives the word of its in-order predecessor. q
        // then names the emptied predecessor, which is the one given back below; p still names the
        // node to balance. A pointer held to either node no longer leads to the same word.
        RemoveMesmo(q->esquerda, q, encolheu, err);
        if (*err) return;
        if (encolheu) BalEsq(p, encolheu, err);
    }
    DevolveNo(q);
    --arvore.quantidade;
}

// Adapts InsereAVL to the visitor signature of PercorreAVL, for JuntaArvores.
void InsereNoDestino(const Palavra* palavra, void* destino, void*, uint32_t* err) {
    InsereAVL(static_cast<ArvorePalavras*>(destino), palavra, err);
}

struct Copia {
    void* vetor;
    uint16_t* quantidade;
};

void CopiaParaVetor(const Palavra* palavra, void* arg, void*, uint32_t*) {
    Copia* c = static_cast<Copia*>(arg);
    // Words beyond the vector's capacity are skipped without raising an error.
    if (*c->quantidade >= CapacidadeVetor(c->vetor)) return;
    Palavra* r = RegistroVetor(c->vetor, *c->quantidade);
    *r = *palavra;
    // The copy is one letter shorter than the word in the tree: a length of 5 becomes 4, and 0
    // stays 0.
    if (r->length) --r->length;
    ++*c->quantidade;
}

}  // namespace

// Returns 0 when a sorts before b, 1 when they are equal, 2 when it sorts after. Comparison ends
// at a ':' found in both at the same position, so "casa:1" and "casa:2" are equal and neither the
// tail nor info counts. A prefix sorts first, then ':', then other bytes: "casa", "casa:1",
// "casaco".
int ComparaPalavras(const Palavra* a, const Palavra* b, bool usaInfo) {
    const int n = a->length < b->length ? a->length : b->length;
    for (int i = 0; i < n; ++i) {
        const char ca = a->letters[i], cb = b->letters[i];
        if (ca == ':') return cb == ':' ? 1 : 0;
        if (cb == ':') return 2;
        if (ca != cb) return static_cast<uint8_t>(ca) < static_cast<uint8_t>(cb) ? 0 : 2;
    }
    if (a->length != b->length) return a->length < b->length ? 0 : 2;
    if (usaInfo) {
        // Info breaks ties as a signed value, so a negative one sorts before zero.
        const int32_t ia = static_cast<int32_t>(a->info), ib = static_cast<int32_t>(b->info);
        if (ia != ib) return ia < ib ? 0 : 2;
    }
    return 1;
}

// Same order as ComparaPalavras without info, but also reports the digit after ':' of each key.
// The two outputs are written only when the result is 1, so callers must initialise them.
int ComparaChaves(const Palavra* chave1, const Palavra* chave2, uint32_t* caixa1, uint32_t* caixa2) {
    const int n = chave1->length < chave2->length ? chave1->length : chave2->length;
    for (int i = 0; i < n; ++i) {
        const char c1 = chave1->letters[i], c2 = chave2->letters[i];
        if (c1 == ':') {
            if (c2 != ':') return 0;
            auto codigo = [](const Palavra* k, int pos) -> uint32_t {
                // A ':' at the end of the key, or one followed by a non-digit, counts as code 0.
                if (pos + 1 >= k->length) return 0;
                const char d = k->letters[pos + 1];
                return d >= '0' && d <= '9' ? static_cast<uint32_t>(d - '0') : 0;
            };
            *caixa1 = codigo(chave1, i);
            *caixa2 = codigo(chave2, i);
            return 1;
        }
        if (c2 == ':') return 2;
        if (c1 != c2) return static_cast<uint8_t>(c1) < static_cast<uint8_t>(c2) ? 0 : 2;
    }
    if (chave1->length != chave2->length) return chave1->length < chave2->length ? 0 : 2;
    *caixa1 = *caixa2 = 0;
    return 1;
}

void InsereAVL(ArvorePalavras* arvore, const Palavra* palavra, uint32_t* err) {
    bool cresceu = false;
    InsereAVLmesmo(arvore->raiz, palavra, cresceu, *arvore, err);
}

void RemoveAVL(ArvorePalavras* arvore, const Palavra* palavra, uint32_t* err) {
    bool encolheu = false;
    RemoveAVLaux(arvore->raiz, palavra, encolheu, *arvore, err);
}

// Passing usaInfo as false still follows the tree's order, because info is only the last
// tie-breaker: any word with the same letters matches.
bool BuscaAVL(const NoAVL* raiz, const Palavra* chave, bool usaInfo) {
    while (raiz) {
        const int c = ComparaPalavras(chave, &raiz->palavra, usaInfo);
        if (c == 1) return true;
        raiz = c == 0 ? raiz->esquerda : raiz->direita;
    }
    return false;
}

bool BuscaAVLCaixa(const NoAVL* raiz, const Palavra* chave, bool usaInfo, uint32_t mascara) {
    while (raiz) {
        uint32_t q = 0, s = 0;
        const int c = ComparaChaves(chave, &raiz->palavra, &q, &s);
        if (c == 0) {
            raiz = raiz->esquerda;
        } else if (c == 2) {
            raiz = raiz->direita;
        } else if (q > s) {
            if (q != 2) return true;
            raiz = raiz->direita;
        } else if (q < s) {
            raiz = raiz->esquerda;
        } else if (q != 2) {
            // A stored number of 0 accepts any mask; otherwise one shared bit is enough: 4 passes
            // mask 6 but not mask 3.
            return raiz->palavra.number == 0 || (raiz->palavra.number & mascara) != 0;
        } else {
            if (ComparaPalavras(chave, &raiz->palavra, usaInfo) == 1) return true;
            return BuscaAVLCaixa(raiz->esquerda, chave, usaInfo, mascara) ||
                   BuscaAVLCaixa(raiz->direita, chave, usaInfo, mascara);
        }
    }
    return false;
}

// Children go first because DevolveNo overwrites `esquerda`. The caller's pointer is left
// dangling, which is why LimpaArvore resets the root.
void LiberaSubarvore(NoAVL* no) {
    if (!no) return;
    LiberaSubarvore(no->esquerda);
    LiberaSubarvore(no->direita);
    DevolveNo(no);
}

void LimpaArvore(ArvorePalavras* arvore) {
    LiberaSubarvore(arvore->raiz);
    arvore->raiz = nullptr;
    arvore->quantidade = 0;
}

// Gives the reserve back to the heap; nodes still hanging in trees are untouched.
void LiberaReservaAVL() {
    while (ReservaLivre) {
        NoAVL* proximo = ReservaLivre->esquerda;
        std::free(ReservaLivre);
        ReservaLivre = proximo;
    }
}

// Visits words in ascending order and stops at the first error. A nonzero *err on entry visits
// nothing.
void PercorreAVL(const NoAVL* raiz, VisitaPalavra visita, void* arg1, void* arg2, uint32_t* err) {
    if (!raiz || *err) return;
    PercorreAVL(raiz->esquerda, visita, arg1, arg2, err);
    if (*err) return;
    visita(&raiz->palavra, arg1, arg2, err);
    if (*err) return;
    PercorreAVL(raiz->direita, visita, arg1, arg2, err);
}

void JuntaArvores(const ArvorePalavras* arvore1, const ArvorePalavras* arvore2, ArvorePalavras* destino,
                  uint32_t* err) {
    // The destination is not emptied first. Words that compare equal are kept once, the earliest
    // inserted winning, so arvore1 prevails over arvore2. After an error the words already
    // inserted remain.
    PercorreAVL(arvore1->raiz, InsereNoDestino, destino, nullptr, err);
    if (*err) return;
    PercorreAVL(arvore2->raiz, InsereNoDestino, destino, nullptr, err);
}

void ArvoreParaVetor(ArvorePalavras* arvore, void* vetor, uint16_t* quantidade, bool esvazia) {
    *quantidade = 0;
    // CopiaParaVetor uses *quantidade as the next free slot, so it must start at zero.
    Copia c{vetor, quantidade};
    uint32_t err = 0;
    PercorreAVL(arvore->raiz, CopiaParaVetor, &c, nullptr, &err);
    if (esvazia) LimpaArvore(arvore);
}

// Extends a matched prefix by one letter. The cursor holds a node and how many of its first
// letters are matched. The first match met going down is the topmost word with that prefix, and
// all others sharing it lie below, so the next call can start there. With prefix "ca" and letter
// 's', node "casa" gives depth 3. On failure the cursor returns unchanged and another letter can
// be tried.
CursorAVL AvancaCursorAVL(CursorAVL cursor, char c, bool* achou) {
    *achou = false;
    if (!cursor.no) return cursor;
    const int d = cursor.profundidade;
    char prefixo[sizeof cursor.no->palavra.letters];
    std::memcpy(prefixo, cursor.no->palavra.letters, d);
    const NoAVL* x = cursor.no;
    while (x) {
        const Palavra& k = x->palavra;
        const int m = d < k.length ? d : k.length;
        int dif = 0;
        for (int i = 0; i < m && !dif; ++i) {
            const int a = Posto(prefixo[i]), b = Posto(k.letters[i]);
            if (a != b) dif = a < b ? -1 : 1;
        }
        if (dif < 0) {
            x = x->esquerda;
        } else if (dif > 0) {
            x = x->direita;
        } else if (k.length > d) {
            const int a = Posto(c), b = Posto(k.letters[d]);
            if (a == b) {
                *achou = true;
                return CursorAVL{const_cast<NoAVL*>(x), static_cast<uint8_t>(d + 1)};
            }
            x = a < b ? x->esquerda : x->direita;
        } else {
            // This word ends within the prefix, so it sorts before any longer word and the search
            // goes right.
            x = x->direita;
        }
    }
    return cursor;
}

}  // namespace cotejo
