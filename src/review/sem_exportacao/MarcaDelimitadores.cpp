// Reached by no export: kept as a designed part of the system; the tests call it.
// Clause-delimiter and conjunction-unit marking. A positive mark counts the
// items from this one to the delimiter's end; -1 is "no delimiter".
#include <cstring>

#include "grammar/CatFRASE.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"
#include "word_analysis/ElementoPalavra.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/LocucaoAdverbial.h"
#include "word_analysis/LocucaoConjuntiva.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

// Most words tried as one explanatory phrase, counting the first; it also sizes the buffer that
// joins them.
constexpr int kMaxExplicativa = 5;

void Marca(AnaliseTexto* t, int k, int32_t valor) {
    if (Item* item = t->PegaItem(k)) item->Delimitador = valor;
}

// Items i to j get j - i + 1 down to 1.
void MarcaUnidade(AnaliseTexto* t, int i, int j) {
    // For i = 4 and j = 6 the marks are 3, 2, 1, so index plus mark gives 7, the item after the
    // unit, from whichever item one starts.
    for (int k = i; k <= j; ++k) Marca(t, k, j - k + 1);
}

// With so, the conjunction class replaces the item's other classes; without it, the class is added
// to them.
void ClasseConjuncao(AnaliseTexto* t, int i, int j, bool so) {
    for (int k = i; k <= j; ++k)
        if (Item* item = t->PegaItem(k)) item->MascaraClasses = so ? CONJUNCAO : item->MascaraClasses | CONJUNCAO;
}

// The end of item k's word-analysis span, or -1.
int FimAnalise(const Vizinhanca& v, int k) {
    // The span's end is the index after its last item, as the callers compare it with the item
    // that follows; -1 matches no item.
    const Item* item = v.Em(k);
    return (item && item->Analise) ? item->Analise->FimItem : -1;
}

}  // namespace

int AnaliseTexto::EhDelimitador(int i) {
    const Item* item = PegaItem(i);
    return (item && item->Delimitador >= 1) ? 1 : 0;
}

// Marks item i as a delimiter by its type, or as the start of an explanatory phrase, and remembers
// the outcome in the item.
int AnaliseTexto::MarcaLocucoesExplicativas(int i) {
    const Vizinhanca v(this);
    if (i >= NumItens) {
        Marca(this, i, 1);
        return NumItens + 1;
    }
    Item* item = PegaItem(i);
    if (!item) return 0;
    // An earlier decision is answered from the mark without new lookups: mark 3 on item 4 returns
    // 7, and -1 returns 0. Only a mark of 0 is still open.
    if (item->Delimitador == -1) return 0;
    if (item->Delimitador > 0) return i + item->Delimitador;

    // Settles a delimiter left pending: it gets its mark, and the reset to -1 keeps it from being
    // marked again.
    auto limpaPendente = [&] {
        if (DelimitadorPendente >= 0) {
            Marca(this, DelimitadorPendente, 1);
            DelimitadorPendente = -1;
        }
    };
    // A quotation mark or '}' that touches the item takes the delimiter role away from it.
    // Touching is judged by offsets: an item at 10 of length 1 touches one at 11, not one at 12.
    auto outro = [&] {
        const Item* prox = PegaItem(i + 1);
        const bool junto = prox && item->Inicio + item->Comprimento == prox->Inicio;
        if (!prox || (prox->TipoItem != ITEM_ASPAS && prox->TipoItem != '}') || !junto) {
            item->Delimitador = 1;
            UltimoDelimitador = i;
            return i + 1;
        }
        item->Delimitador = -1;
        return 0;
    };
    switch (item->TipoItem) {
        // These end a clause whatever follows, so the next item is not looked at.
        case ITEM_FIM: case ITEM_PONTOVIRGULA: case ITEM_PONTO:
            limpaPendente();
            item->Delimitador = 1;
            UltimoDelimitador = i;
            return i + 1;
        case ITEM_PALAVRA: {
            // Room for kMaxExplicativa texts of kMaxTextoItem bytes, a separator for each, and the
            // NUL.
            char texto[kMaxExplicativa * (kMaxTextoItem + 1) + 1];
            std::strcpy(texto, v.Texto(i));
            // From i = 3 this tries items 3-4, 3-5, 3-6 and 3-7 and stops at the first phrase
            // known, so the shortest match wins. A single word is not looked up.
            for (int j = i + 1; j < i + kMaxExplicativa && j < NumItens && v.Tipo(j) == ITEM_PALAVRA; ++j) {
                std::strcat(texto, " ");
                std::strcat(texto, v.Texto(j));
                uint32_t a = 0, b = 0;
                if (VerificadorGlobal.BuscaLocucaoExplic(texto, &a, &b)) {
                    MarcaUnidade(this, i, j);
                    UltimoDelimitador = j;
                    // MarcaUnidade has just set this mark to j - i + 1, so the result is j + 1.
                    return i + item->Delimitador;
                }
            }
            item->Delimitador = -1;
            return 0;
        }
        case ITEM_DOISPONTOS: case ITEM_EXCLAMACAO: case ITEM_INTERROGACAO: case ITEM_RETICENCIAS:
            limpaPendente();
            return outro();
        case ITEM_OUTRO:
            return outro();
        default:
            item->Delimitador = -1;
            return 0;
    }
}

// Decides whether the conjunction that LocConjuntiva matches at item i opens a clause. Longer
// phrases and single words have their own exceptions; what passes them is marked as a unit, and a
// lone "que" is judged by the verb before it.
int AnaliseTexto::MarcaOracoes(int i) {
    ElementoPalavra e(this);
    const Vizinhanca v(this);
    Item* item = PegaItem(i);
    if (!item) return 0;
    // With a delimiter right after it, item i has no clause to open.
    if (e.EhDelimitador(i + 1)) {
        item->Delimitador = -1;
        return 0;
    }
    LocucaoConjuntiva* lc = item->LocConjuntiva;
    if (!lc || !lc->Casa(i, 1, 32767)) {
        item->Delimitador = -1;
        return 0;
    }
    auto nenhum = [&] {
        item->Delimitador = -1;
        return 0;
    };
    // FimItem is one past the match, so the difference is the number of items matched; Casa must
    // have succeeded before either field is read.
    const int n = lc->FimItem - lc->PrimeiroItem;
    const char* w = v.Texto(i);
    bool comoUnidade = true;  // step on to marking the unit
    if (n >= 2) {
        switch (w[0]) {
            case 'a':
                // "assim como" is classed as a conjunction but delimits nothing.
                if (v.TextoE(i, "assim") && v.TextoE(i + 1, "como")) {
                    for (int k = i; k <= i + 1; ++k) {
                        Marca(this, k, -1);
                        v.Em(k)->MascaraClasses = CONJUNCAO;
                    }
                    return 0;
                }
                break;
            case 'd':
                if (v.TextoE(i, "de") && v.TextoE(i + 1, "que")) {
                    // "de que modo" and its like form a three-item unit, so i = 4 returns 7. Plain
                    // "de que" is a two-item unit returning 6, and its words keep their other
                    // classes.
                    const char* t = v.Texto(i + 2);
                    if (!std::strcmp(t, "modo") || !std::strcmp(t, "maneira") || !std::strcmp(t, "jeito") ||
                        !std::strcmp(t, "forma")) {
                        MarcaUnidade(this, i, i + 2);
                        ClasseConjuncao(this, i, i + 2, true);
                        UltimoDelimitador = i + 2;
                        return i + 3;
                    }
                    MarcaUnidade(this, i, i + 1);
                    ClasseConjuncao(this, i, i + 1, false);
                    UltimoDelimitador = i + 1;
                    return i + 2;
                }
                break;
            case 's':
                if (v.TextoE(i, "sem") && v.TextoE(i + 1, "que")) {
                    // Looks for the comma that closes the "sem que" clause, up to the next
                    // delimiter, and marks it on its own; "sem que" itself is still marked below
                    // as a unit.
                    int k = i + 2;
                    while (k < NumItens && !e.EhDelimitador(k)) {
                        if (v.Tipo(k) == ITEM_VIRGULA) {
                            Marca(this, k, 1);
                            break;
                        }
                        const int antes = k;
                        if (e.PulaIntercalacao(&k)) break;
                        // PulaIntercalacao may move k itself; the step is made here when it did
                        // not, or the loop would not end.
                        if (k == antes) ++k;
                    }
                }
                break;
            case 't':
                // Between a noun or adjective and another noun, adjective or article, "tanto
                // quanto" compares words and opens no clause.
                if (v.TextoE(i, "tanto") && v.TextoE(i + 1, "quanto") && i > 0 && v.Tem(i - 1, ADJ | SUBST) &&
                    v.Tem(i + 2, ADJ | SUBST | ART))
                    return nenhum();
                break;
            default:
                break;
        }
    } else if (n == 1) {
        if (!std::strcmp(w, "apenas")) return nenhum();
        // These three open a clause only right after a comma, which a match at the start of the
        // text cannot have.
        if (!std::strcmp(w, "assim") || !std::strcmp(w, "nem") || !std::strcmp(w, "quanto")) {
            if (lc->PrimeiroItem == 0) return nenhum();
            if (v.Tipo(lc->PrimeiroItem - 1) != ITEM_VIRGULA) return nenhum();
        } else if (w[0] == 'c' || w[0] == 'm' || w[0] == 'o') {
            // Other words in c, m or o go on to be marked as a unit; the tests further down the
            // chain concern words with other initials, so none is missed.
            if ((w[0] == 'c' && Dentro(w, "como-caso")) || (w[0] == 'm' && w[1] == 'a' && Dentro(w, "mal-mais-maior")) ||
                (w[0] == 'm' && w[1] == 'e' && Dentro(w, "menos-melhor-menor")) || (w[0] == 'o' && Dentro(w, "ora-ou")))
                return nenhum();
        } else if (!std::strcmp(w, "ent\xE3o") || !std::strcmp(w, "pior") || !std::strcmp(w, "segundo") ||
                   !std::strcmp(w, "tanto") || !std::strcmp(w, "tamb\xE9m")) {
            return nenhum();
        } else if (!std::strcmp(w, "e")) {
            // "e" may join words as well as clauses, so it needs both of its sides examined.
            return MarcaConjuncao(i);
        } else if (!std::strcmp(w, "quando")) {
            // A comma or adverb before "quando" joins its delimiter: for i = 5 the marks are 2 on
            // item 4 and 1 on item 5, both leading to 6.
            if (i > 0 && (v.Tipo(i - 1) == ITEM_VIRGULA || v.Tem(i - 1, ADV))) Marca(this, i - 1, 2);
            item->Delimitador = 1;
            UltimoDelimitador = i;
            return i + 1;
        } else if (!std::strcmp(w, "se")) {
            // "se" opens a clause after a verb of neither type 5 nor type 6, or when it already
            // carries the conjunction class.
            if ((e.EhVer(i - 1) == 1 && !e.TemVerTipo(i - 1, 5) && !e.TemVerTipo(i - 1, 6)) ||
                (item->MascaraClasses & CONJUNCAO)) {
                item->Delimitador = 1;
                UltimoDelimitador = i;
                return i + 1;
            }
            return nenhum();
        } else if (!std::strcmp(w, "que")) {
            comoUnidade = false;
        }
    }
    if (comoUnidade) {
        const int m = lc->FimItem - i;
        // A comma before the unit is counted into it: for i = 5 and FimItem = 7, the comma on item
        // 4 gets 3 and the two words get 2 and 1, all leading to 7.
        if (i > 0 && v.Tipo(i - 1) == ITEM_VIRGULA) Marca(this, i - 1, m + 1);
        for (int k = i; k < lc->FimItem; ++k) {
            v.Em(k)->MascaraClasses = CONJUNCAO;
            Marca(this, k, lc->FimItem - k);
        }
        if (m > 0) UltimoDelimitador = lc->FimItem - 1;
        return lc->FimItem;
    }

    // "que"
    if (i < 1) return nenhum();
    // The preceding item must be a verb with no class bits set, so that a word which could also be
    // a noun does not count.
    if (e.EhVer(i - 1) == 1 && !e.TemVerTempo(i - 1, 13) && v.Mascara(i - 1) == 0) {
        // A comma right after "que" belongs to the delimiter: for i = 5 items 5 and 6 get 2 and 1,
        // and the result is 7.
        if (v.Tipo(i + 1) != ITEM_VIRGULA) {
            item->Delimitador = 1;
            UltimoDelimitador = i;
            return i + 1;
        }
        MarcaUnidade(this, i, i + 1);
        UltimoDelimitador = i + 1;
        return i + 2;
    }
    if (i < 2) return nenhum();
    // No verb stands next to "que", so one is sought from i - 2 back to i - 7. c counts the items
    // between the verb and "que": 1 for a verb at i - 2, 6 at i - 7.
    int k = i - 2;
    int c = 1;
    while (k > i - 7 && k >= 0 && e.EhVer(k) != 1) {
        --k;
        ++c;
    }
    if (k < 0 || e.EhVer(k) != 1 || e.TemVerTempo(k, 13) || v.Mascara(k) != 0) return nenhum();
    // k now stands on the first item after the verb. What lies from there to "que" must fit one of
    // the patterns below, by its length c.
    ++k;
    item->Delimitador = 1;
    UltimoDelimitador = i;
    if (c == 1) {
        if (v.TextoE(k, "em") || e.EhPronomeObliquo(k) || v.Tem(k, ADV)) return i + 1;
    } else if (c == 2) {
        // Either a hyphen and an oblique pronoun, or an adverb whose analysis span ends exactly at
        // "que".
        if ((v.Tipo(k) == ITEM_HIFEN && e.EhPronomeObliquo(k + 1)) || (v.Tem(k, ADV) && FimAnalise(v, k) == i))
            return i + 1;
    } else {
        // With three to six items between, an adverb span may fill the gap at once, or after a
        // skipped hyphen with pronoun and a skipped comma. With the verb at 3 and "que" at 9, a
        // hyphen at 4, pronoun at 5 and comma at 6 bring k to 7; the span must then end at 9, or
        // at 8 if item 8 is a comma.
        if (v.Tem(k, ADV) && FimAnalise(v, k) == i) return i + 1;
        if (v.Tipo(k) == ITEM_HIFEN && e.EhPronomeObliquo(k + 1)) k += 2;
        if (v.Tipo(k) == ITEM_VIRGULA) k += 1;
        if (v.Tem(k, ADV) &&
            (FimAnalise(v, k) == i || (v.Tipo(i - 1) == ITEM_VIRGULA && FimAnalise(v, k) == i - 1)))
            return i + 1;
    }
    return nenhum();
}

// Tells an "e" between clauses from one between words, trying the nearest evidence first: the
// items beside it, then the verb after it, and last the noun phrases on both sides and the verbs
// beyond them.
int AnaliseTexto::MarcaConjuncao(int i) {
    ElementoPalavra e(this);
    const Vizinhanca v(this);
    Item* item = PegaItem(i);
    if (!item) return 0;
    // Marks item i alone; resultado may lie further on, past an adverb phrase that follows.
    auto delimita = [&](int resultado) {
        item->Delimitador = 1;
        UltimoDelimitador = i;
        return resultado;
    };
    auto nenhum = [&] {
        item->Delimitador = -1;
        return 0;
    };
    // Gives the index after an adverbial phrase that starts at k, or -1 for none.
    auto locucao = [&](int k) -> int {
        Item* x = PegaItem(k);
        if (!x || !x->LocAdverbial || !x->LocAdverbial->ReconheceLocAdverbial(k)) return -1;
        return x->LocAdverbial->FimItem;
    };

    // Two verbs of tense 12 around "e" make it a delimiter, unless a verb of type 5 stands among
    // the four items from i + 2 to i + 5.
    if (e.TemVerTempo(i - 1, 12) && e.TemVerTempo(i + 1, 12)) {
        for (int k = i + 2; k <= i + 5; ++k)
            if (e.TemVerTipo(k, 5)) return nenhum();
        return delimita(i + 1);
    }
    if (v.Tipo(i + 1) == ITEM_VIRGULA) {
        // After "e" and a comma, an adverb, preposition or adverbial phrase speaks for an inserted
        // remark, so "e" is not marked.
        if (!v.Tem(i + 2, PREPOSICAO | ADV) && locucao(i + 2) < 0) return delimita(i + 1);
        return nenhum();
    }
    // j is to be the first item past an adverb or adverbial phrase. For i = 4 it is 5 with
    // neither, 6 after an adverb on item 5, and 7 after a phrase over items 5 and 6.
    int j = i + 1;
    if (!v.Tem(i + 1, ADV)) {
        const int fim = locucao(i + 1);
        if (fim >= 0) j = fim;
    } else {
        j = i + 2;
    }
    if (e.EhVer(j) == 1 && !e.TemVerTempo(j, 14) && e.EhAdj(j) != 2) {
        // A verb that follows directly starts a new clause, but not one of tense 12.
        if (!e.TemVerTempo(j, 12)) return delimita(j);
        return nenhum();
    }
    // Noun and adjective before, then a tense-14 verb or type-5 numeral with a noun after it. The
    // test i > 1 keeps i - 2 inside the text.
    if (i > 1 && e.EhSub(i - 2) == 1 && e.EhAdj(i - 1) && (e.TemVerTempo(j, 14) || e.TemNumTipo(j, 5)) &&
        e.EhSub(j + 1))
        return delimita(j);

    // Over a noun phrase (infinitives among its heads) to the verb that follows.
    auto pula = [&](int k, int passo) {
        // One PPODA item is let through, and only when walking forward; a second one ends the
        // phrase.
        bool ppoda = false;
        while (k >= 0 && k < NumItens) {
            if (e.PodeSerNucleoNominal(k) && !e.EhDelimitador(k)) {
            } else if (!ppoda && passo > 0 && v.Tem(k, PPODA)) {
                ppoda = true;
            } else if (!e.TemVerTempo(k, 12)) {
                break;
            }
            k += passo;
        }
        // The first item that is not part of the phrase; -1 when the walk back ran past the first
        // item.
        return k;
    };
    const int verbo = pula(i + 1, 1);
    // Without a verb after the noun phrase, "e" has no second clause to introduce.
    if (e.EhVer(verbo) != 1) return nenhum();
    int k = pula(i - 1, -1);
    if (k >= 0) {
        if (v.Tipo(k) != ITEM_VIRGULA) {
            int p = k - 1;
            // p is the item before the verb's "se" or, without one, two before k: for k = 7 it is
            // 6 if item 6 is "se", else 5.
            if (!v.TextoE(p, "se")) --p;
            if (e.TemProClasse(p, 9) || e.TemVerTempo(verbo, 13)) return nenhum();
            if (e.EhVer(k) == 1 && !v.Tem(k, SUBST)) {
                item->Delimitador = 1;
                // In "e que" each word gets a mark of 1 of its own, and the result steps over
                // both.
                if (i + 1 < NumItens && v.TextoE(i + 1, "que")) {
                    Marca(this, i + 1, 1);
                    UltimoDelimitador = i + 1;
                    return i + 2;
                }
                UltimoDelimitador = i;
                return i + 1;
            }
        } else if (k < i - 1) {
            // The phrase before "e" began at a comma: if a verb lies beyond the phrase before that
            // comma, and no "que" precedes the verb, the comma is the clause boundary. It gets the
            // mark, and "e" keeps the mark it had.
            const int q = pula(k - 1, -1);
            if (e.EhVer(q) == 1 && (q == 0 || !v.TextoE(q - 1, "que"))) {
                Marca(this, k, 1);
                return 0;
            }
        }
    }
    return nenhum();
}

// Both ends are included. The word analysis and the readings stay with the item.
void AnaliseTexto::LiberaObjetosItens(int de, int ate) {
    for (int k = de; k <= ate; ++k) {
        Item* item = PegaItem(k);
        if (!item) continue;
        delete item->Raiz;
        delete item->LocConjuntiva;
        delete item->LocAdverbial;
        // LiberaItem deletes the same three pointers later, so they must be null by then.
        item->Raiz = nullptr;
        item->LocConjuntiva = nullptr;
        item->LocAdverbial = nullptr;
    }
}

}  // namespace cotejo
