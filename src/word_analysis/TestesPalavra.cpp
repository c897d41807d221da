// Word tests on the readings of an item: ranks, positions, presence,
// getters and the hand lists of time units and pronouns.
#include <cstdio>
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "word_analysis/ElementoPalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// The categories whose gender or number the category-returning tests read.
bool ComGeneroNumero(uint32_t c) { return EhNominal(c) || c == Ver; }

// Walks the readings in list order and returns the category code of the first nominal or verb
// reading whose gender (genero true) or number (genero false) equals valor. The result is a
// category, not a yes/no flag, and 0 means that no reading matched.
uint32_t CategoriaComValor(const Item* item, bool genero, uint32_t valor) {
    for (const Descritor* d = item->Leituras; d; d = d->Proximo) {
        if (!ComGeneroNumero(d->Categoria)) continue;
        uint32_t v;
        // v holds a value only when GeneroOuNumero answers yes, so the comparison has to stay to
        // the right of the &&.
        if (GeneroOuNumero(d, genero, &v) && v == valor) return d->Categoria;
    }
    return 0;
}

}  // namespace

// Builds one rank test per category. The result is the rank from Posto, so callers may ask for any
// reading (non-zero), the first (== 1) or the second (== 2). Changing it to a plain flag would
// break the == 2 tests in DesambiguaAdjetivo.
#define POSTO(nome, cat) \
    int ElementoPalavra::nome(int i) { \
        Item* item = ItemPalavra(i); \
        return item ? Posto(item, cat) : 0; \
    }
POSTO(EhArt, Art)
POSTO(EhSub, Sub)
POSTO(EhAdj, Adj)
POSTO(EhAdv, Adv)
POSTO(EhSiglaSemRegistro, Sig2)
POSTO(EhVer, Ver)
POSTO(EhPro, Pro)
POSTO(EhPre, Pre)
POSTO(EhCon, Con)
POSTO(EhNom, Nom)
POSTO(EhCtr, Ctr)
#undef POSTO

// An abbreviation may stand as a word or as an abbreviation item.
int ElementoPalavra::EhAbrev(int i) {
    // The item comes straight from Dono, not through ItemPalavra, because ITEM_ABREV is accepted
    // beside ITEM_PALAVRA. The range check therefore has to be made here.
    if (i < 0 || i >= Dono->NumItens) return 0;
    Item* item = Dono->PegaItem(i);
    if (!item || (item->TipoItem != ITEM_PALAVRA && item->TipoItem != ITEM_ABREV)) return 0;
    return Posto(item, Abrev);
}

// Asking for TempoParticipio also accepts TempoParticipio2, but asking for TempoParticipio2
// accepts that form alone. The value returned is the position from PosicaoVerbo, and
// AdjetivoSemOutraLeitura relies on it when it compares the result with 1.
int ElementoPalavra::TemVerTempo(int i, uint32_t forma) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return PosicaoVerbo(item, [&](const AtributosVer* v) {
        return v->TempoForma == forma || (forma == TempoParticipio && v->TempoForma == TempoParticipio2);
    });
}

int ElementoPalavra::TemVerIndicativo(int i) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    // Five tense forms count as indicative; any other form falls to the default. As in
    // TemVerTempo, the answer is a position and not just 1.
    return PosicaoVerbo(item, [](const AtributosVer* v) {
        switch (v->TempoForma) {
            case TempoPresente: case TempoPretImperfeito: case TempoPretPerfeito: case TempoFuturoPresente:
            case TempoFuturoPreterito:
                return true;
            default: return false;
        }
    });
}

int ElementoPalavra::TemVerTipo(int i, uint32_t tipo) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return PosicaoVerbo(item, [&](const AtributosVer* v) { return TemTipoVerbo(v, tipo); });
}

int ElementoPalavra::EhSigla(int i) {
    Item* item = ItemPalavra(i);
    return item ? Existe(item, [](const Descritor* d) { return d->Categoria == Sig; }) : 0;
}

// An item without readings has to be turned away first: the search below looks for a reading that
// is not Adj, would find none in an empty list, and the word would pass as a pure adjective.
int ElementoPalavra::SoAdj(int i) {
    Item* item = ItemPalavra(i);
    if (!item || !item->Leituras) return 0;
    return Existe(item, [](const Descritor* d) { return d->Categoria != Adj; }) ? 0 : 1;
}

// The lemma is compared in every category, so a noun and a verb reading with the same lemma both
// satisfy it. Add a category test such as EhVer when the difference matters.
int ElementoPalavra::TemLema(int i, const char* lema) {
    Item* item = ItemPalavra(i);
    if (!item || !lema) return 0;
    return Existe(item, [&](const Descritor* d) { return Igual(d->Lema, lema); });
}

int ElementoPalavra::TemArtTipo(int i, uint32_t tipo) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    // Registro serves as the category filter here and in the tests below: a null result drops the
    // reading before its fields are touched.
    return Existe(item, [&](const Descritor* d) {
        const auto* a = Registro<AtributosArt>(d, Art);
        return a && a->TipoArtigo == tipo;
    });
}

int ElementoPalavra::EhParticipio2(int i) {
    Item* item = ItemPalavra(i);
    return item && PosicaoVerbo(item, [](const AtributosVer* v) { return v->TempoForma == TempoParticipio2; }) ? 1 : 0;
}

int ElementoPalavra::TemVerSubjuntivo(int i) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return PosicaoVerbo(item, [](const AtributosVer* v) {
               // The range test rests on the numeric order of the constants: every form from
               // TempoPresenteSubj to TempoFuturoSubj counts, so a new constant placed between
               // them would be taken as subjunctive.
               return v->TempoForma >= TempoPresenteSubj && v->TempoForma <= TempoFuturoSubj;
           }) ? 1 : 0;
}

int ElementoPalavra::TemVerPessoa(int i, uint32_t pessoa) {
    Item* item = ItemPalavra(i);
    return item && PosicaoVerbo(item, [&](const AtributosVer* v) { return v->Pessoa == pessoa; }) ? 1 : 0;
}

int ElementoPalavra::TemVerTempoPessoaNumero(int i, uint32_t forma, uint32_t pessoa, uint32_t numero) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return PosicaoVerbo(item, [&](const AtributosVer* v) {
        return v->TempoForma == forma && v->Pessoa == pessoa && v->Numero == numero;
    }) ? 1 : 0;
}

// pessoa and numero are both filters and results. A non-zero value on entry must match, zero
// accepts anything, and a match overwrites both. With *pessoa = 3 and *numero = 0, the first
// non-finite third-person reading of either number is taken and its number stored. On a 0 return
// all three stay as they were; a caller that repeats the search must reset the filters.
int ElementoPalavra::TemVerNaoFinito(int i, uint32_t* forma, uint32_t* pessoa, uint32_t* numero) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    for (const Descritor* d = item->Leituras; d; d = d->Proximo) {
        const AtributosVer* v = AtributosVerbo(d);
        if (!v || v->TempoForma < TempoInfinitivoPessoal || v->TempoForma > TempoParticipio2) continue;
        if ((*pessoa && v->Pessoa != *pessoa) || (*numero && v->Numero != *numero)) continue;
        *forma = v->TempoForma;
        *pessoa = v->Pessoa;
        *numero = v->Numero;
        return 1;
    }
    return 0;
}

int ElementoPalavra::TemParticipio(int i, uint32_t genero, uint32_t numero) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return PosicaoVerbo(item, [&](const AtributosVer* v) {
        // Zero is a wildcard on both sides: a genero or numero of 0 asks for nothing, and a
        // reading that records 0 fits whatever is asked. Only two different non-zero values reject
        // the participle.
        return (v->TempoForma == TempoParticipio || v->TempoForma == TempoParticipio2) && (!genero || !v->Genero || v->Genero == genero) &&
               (!numero || !v->Numero || v->Numero == numero);
    }) ? 1 : 0;
}

int ElementoPalavra::TemProClasse(int i, uint32_t classe) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return Existe(item, [&](const Descritor* d) {
        const auto* p = Registro<AtributosPro>(d, Pro);
        if (!p) return false;
        // All five slots are compared, and a zero slot does not end the scan, so the code may
        // stand in any of them. Asking for class 0 would match a slot that holds 0.
        for (int slot = 0; slot < 5; ++slot) {
            const uint32_t c = p->CodigosPronome[slot];
            if (c == classe) return true;
        }
        return false;
    });
}

int ElementoPalavra::TemConTipo(int i, uint32_t codigo) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return Existe(item, [&](const Descritor* d) {
        const auto* c = Registro<AtributosCon>(d, Con);
        if (!c) return false;
        for (int slot = 0; slot < 10; ++slot) {
            const uint32_t x = c->CodigosConjuncao[slot];
            if (x == codigo) return true;
        }
        return false;
    });
}

int ElementoPalavra::EhConSubordinativa(int i) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return Existe(item, [](const Descritor* d) {
        const auto* c = Registro<AtributosCon>(d, Con);
        if (!c) return false;
        for (int slot = 0; slot < 10; ++slot) {
            const uint32_t x = c->CodigosConjuncao[slot];
            // Codes 6 to 15 are the subordinating ones and 1 to 5 the coordinating ones read by
            // TipoConCoordenativa. A conjunction with codes in both ranges satisfies both tests.
            if (x >= 6 && x <= 15) return true;
        }
        return false;
    });
}

int ElementoPalavra::TemNumTipo(int i, uint32_t tipo) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return Existe(item, [&](const Descritor* d) {
        const auto* n = Registro<AtributosNum>(d, Num);
        return n && n->TipoNumeral == tipo;
    });
}

int ElementoPalavra::TemCtrComponente(int i, uint32_t categoria) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return Existe(item, [&](const Descritor* d) {
        const auto* c = Registro<AtributosComposto>(d, Ctr);
        if (!c) return false;
        // The components form a chain of their own, linked by Proximo like the readings but
        // hanging from the contraction's record. A preposition inside a contraction is thus found
        // here and not by EhPre, which looks at the item's readings.
        for (const Descritor* x = c->Componentes; x; x = x->Proximo)
            if (x->Categoria == categoria) return true;
        return false;
    });
}

int ElementoPalavra::TemCatGenero(int i, uint32_t categoria, uint32_t genero) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return Existe(item, [&](const Descritor* d) {
        uint32_t g;
        // Category and gender must come from the same reading: a masculine noun reading beside a
        // feminine adjective reading does not answer for a feminine noun.
        return d->Categoria == categoria && GeneroLeitura(d, &g) && g == genero;
    });
}

int ElementoPalavra::TemCatNumero(int i, uint32_t categoria, uint32_t numero) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return Existe(item, [&](const Descritor* d) {
        uint32_t n;
        return d->Categoria == categoria && NumeroLeitura(d, &n) && n == numero;
    });
}

// Only the first verb reading is consulted, unlike the TemVer tests, which search them all. No
// verb reading, or one without a record, gives 0.
int ElementoPalavra::TempoVer(int i) {
    Item* item = ItemPalavra(i);
    const Descritor* d = item ? Primeira(item, Ver) : nullptr;
    const AtributosVer* v = d ? AtributosVerbo(d) : nullptr;
    return v ? static_cast<int>(v->TempoForma) : 0;
}

int ElementoPalavra::NumeroVer(int i) {
    Item* item = ItemPalavra(i);
    const Descritor* d = item ? Primeira(item, Ver) : nullptr;
    const AtributosVer* v = d ? AtributosVerbo(d) : nullptr;
    return v ? static_cast<int>(v->Numero) : 0;
}

int ElementoPalavra::PessoaVer(int i) {
    Item* item = ItemPalavra(i);
    const Descritor* d = item ? Primeira(item, Ver) : nullptr;
    const AtributosVer* v = d ? AtributosVerbo(d) : nullptr;
    // The fallback is 3, not 0 as in TempoVer and NumeroVer, so a word without a verb reading
    // answers as third person. Ask EhVer first where the two cases must be told apart.
    return v ? static_cast<int>(v->Pessoa) : 3;
}

int ElementoPalavra::TipoConCoordenativa(int i) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    for (const Descritor* d = item->Leituras; d; d = d->Proximo) {
        const auto* c = Registro<AtributosCon>(d, Con);
        if (!c) continue;
        for (int slot = 0; slot < 10; ++slot) {
            const uint32_t x = c->CodigosConjuncao[slot];
            // Reading order decides first and slot order second: a first conjunction reading with
            // slots 7, 2 and a second with slot 1 give 2. Since these codes start at 1, the result
            // also serves as a yes/no answer.
            if (x >= 1 && x <= 5) return static_cast<int>(x);
        }
    }
    return 0;
}

namespace {

// A contraction's lemma is the forms of its first two components; with
// fewer the buffer stays as it was.
void CopiaLemaLeitura(const Descritor* d, char* buffer) {
    if (d->Categoria == Ctr) {
        const auto* c = static_cast<const AtributosComposto*>(d->Atributos);
        const Descritor* a = c ? c->Componentes : nullptr;
        // A missing form is written as an empty string but the space between the two stays, so a
        // first form "de" with no second form gives "de " with a trailing space.
        if (a && a->Proximo)
            std::sprintf(buffer, "%s %s", a->Forma ? a->Forma : "", a->Proximo->Forma ? a->Proximo->Forma : "");
        return;
    }
    std::strcpy(buffer, d->Lema ? d->Lema : "");
}

}  // namespace

// The return value says that a reading of the category was found, not that the buffer was written:
// a contraction with fewer than two components returns 1 too. A caller that needs a defined text
// should fill the buffer beforehand.
int ElementoPalavra::CopiaLema(int i, uint32_t categoria, char* buffer) {
    Item* item = ItemPalavra(i);
    const Descritor* d = item ? Primeira(item, categoria) : nullptr;
    if (!d) return 0;
    CopiaLemaLeitura(d, buffer);
    return 1;
}

// Reached by no export: kept as a designed part of the system.
int ElementoPalavra::CopiaLemaN(int i, uint32_t categoria, char* buffer, int n) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    int vistas = 0;
    // Each matching reading overwrites the buffer, so after n matches it holds the n-th. With n =
    // 3 and only two matches the result is 0, yet the buffer keeps the second lemma. For n of 0 or
    // less the loop does not run.
    for (const Descritor* d = item->Leituras; d && vistas < n; d = d->Proximo) {
        if (d->Categoria != categoria) continue;
        CopiaLemaLeitura(d, buffer);
        ++vistas;
    }
    return (n > 0 && vistas == n) ? 1 : 0;
}

// The answer is the category of the first reading with that gender, converted to int, so callers
// can learn which class carried it. Comparing it with 1 would be wrong. The three methods that
// follow answer in the same way.
int ElementoPalavra::TemMasculino(int i) {
    Item* item = ItemPalavra(i);
    return item ? static_cast<int>(CategoriaComValor(item, true, GeneroMasculino)) : 0;
}

int ElementoPalavra::TemFeminino(int i) {
    Item* item = ItemPalavra(i);
    return item ? static_cast<int>(CategoriaComValor(item, true, GeneroFeminino)) : 0;
}

int ElementoPalavra::TemSingular(int i) {
    Item* item = ItemPalavra(i);
    return item ? static_cast<int>(CategoriaComValor(item, false, NumeroSingular)) : 0;
}

int ElementoPalavra::TemPlural(int i) {
    Item* item = ItemPalavra(i);
    return item ? static_cast<int>(CategoriaComValor(item, false, NumeroPlural)) : 0;
}

int ElementoPalavra::TemSubRegencia(int i, const char* preposicao) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    for (const Descritor* d = item->Leituras; d; d = d->Proximo) {
        const auto* s = Registro<AtributosSub>(d, Sub);
        if (!s) continue;
        // The result is the place of the preposition in the list of the first noun reading that
        // has it; which reading that was is not reported.
        if (int n = PosicaoNaLista(s->Preposicoes, preposicao)) return n;
    }
    return 0;
}

int ElementoPalavra::TemVerRegencia(int i, const char* preposicao, const char* lema) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    for (const Descritor* d = item->Leituras; d; d = d->Proximo) {
        const AtributosVer* v = AtributosVerbo(d);
        if (!v) continue;
        // A null or empty lema turns this filter off, and then any verb reading may supply the
        // preposition.
        if (lema && *lema && !Igual(d->Lema, lema)) continue;
        if (int n = PosicaoNaLista(v->Preposicoes, preposicao)) return n;
    }
    return 0;
}

// Only the first reading counts. An item with no readings is neither known nor unknown: this test
// and EhDesconhecida both give 0, so neither can stand for the negation of the other.
int ElementoPalavra::EhConhecida(int i) {
    Item* item = ItemPalavra(i);
    return (item && item->Leituras && item->Leituras->Categoria != Ind) ? 1 : 0;
}

int ElementoPalavra::EhDesconhecida(int i) {
    Item* item = ItemPalavra(i);
    return (item && item->Leituras && item->Leituras->Categoria == Ind) ? 1 : 0;
}

// A negative index counts as a boundary, which lets AdjetivoOuVerbo ask about i - 1 at the first
// word. A missing item is a boundary too. For types outside the listed ones the item's own
// Delimitador decides.
int ElementoPalavra::EhFronteira(int i) {
    if (i < 0 || i > Dono->NumItens) return 1;
    Item* item = Dono->PegaItem(i);
    if (!item) return 1;
    switch (item->TipoItem) {
        case 'i': case 'j': case 'k': case 'l': case 'm': case 'n': case 'o': case 'z':
        case ITEM_APOSTROFO: case ITEM_HIFEN:
            return 1;
        default:
            return item->Delimitador > 0 ? 1 : 0;
    }
}

int ElementoPalavra::PodeSerNucleoNominal(int i) {
    Item* item = ItemPalavra(i);
    if (!item || !item->Leituras) return 0;
    // The first reading picks the case, but the checks inside the cases look at all the readings:
    // a verb passes if any of its verb readings is a participle, and a pronoun fails if it has a
    // conjunction reading at any rank.
    switch (item->Leituras->Categoria) {
        case Ind: case Abrev: case Adj: case Sub: case Nom: case Art: case Pre: case Ctr:
            return 1;
        case Ver:
            return TemVerTempo(i, TempoParticipio) ? 1 : 0;
        case Pro:
            return EhCon(i) ? 0 : 1;
        default:
            return 0;
    }
}

int ElementoPalavra::EhUnidadeTempo(int i) {
    Item* item = ItemPalavra(i);
    if (!item || !item->Texto) return 0;
    const char* t = item->Texto;
    const size_t n = std::strlen(t);
    // The length floor beside each list keeps short fragments out: "an" is refused before Dentro
    // is asked, while "ano" and "anos" both reach it. Texts are in a one-byte encoding, so strlen
    // counts letters, accented ones included. "tempo" words give 2 where the other units give 1.
    switch (static_cast<unsigned char>(t[0])) {
        case 'a': return n >= 3 && Dentro(t, "anos");
        case 'd':
            if (n >= 3 && Dentro(t, "dias")) return 1;
            // The literal is split after \xE9 because a hex escape takes every hex digit that
            // follows, and the "cada" of the word would be read as part of it.
            return n >= 6 && Dentro(t, "d\xE9" "cadas");
        case 'h': return n >= 4 && Dentro(t, "horas");
        case 'm': return n >= 3 && Dentro(t, "m\xEAs-meses-minutos");
        case 'n': return n >= 5 && Dentro(t, "noites");
        case 's':
            // The cast matters: where char is signed, the accented byte is negative and would not
            // equal 0xE9.
            if (static_cast<unsigned char>(t[1]) == 0xE9) return n >= 6 && Dentro(t, "s\xE9" "culos");
            if (t[1] == 'e') return n >= 6 && Dentro(t, "segundos-semanas-semestres");
            return 0;
        case 't': return (n >= 5 && Dentro(t, "tempos")) ? 2 : 0;
        default: return 0;
    }
}

int ElementoPalavra::EhPronomeReto(int i) {
    if (!EhPro(i)) return 0;
    // The item can be used without a null test, since a non-zero EhPro already means that there is
    // a word at i.
    const char* t = Dono->PegaItem(i)->Texto;
    if (!t) return 0;
    switch (t[0]) {
        case 'e': return Dentro(t, "eu-eles-elas");
        case 'n': return Igual(t, "n\xF3s");
        case 't': return Igual(t, "tu");
        case 'v': return Dentro(t, "v\xF3s-voc\xEAs");
        default: return 0;
    }
}

// No pronoun reading is asked for, unlike EhPronomeReto, so the article "os" also gives 1. The
// result sorts the forms: 1 for "as-os" and "nas-no", 2 for "me-te-se", "lhes", "nos" and "vos", 3
// for "las-los". Callers that need a true pronoun must check the readings too.
int ElementoPalavra::EhPronomeObliquo(int i) {
    Item* item = ItemPalavra(i);
    if (!item || !item->Texto) return 0;
    const char* t = item->Texto;
    switch (t[0]) {
        case 'a': case 'o': return Dentro(t, "as-os") ? 1 : 0;
        case 'l':
            if (Dentro(t, "lhes")) return 2;
            return Dentro(t, "las-los") ? 3 : 0;
        case 'm': case 's': case 't': return Dentro(t, "me-te-se") ? 2 : 0;
        case 'n':
            if (Dentro(t, "nas-no")) return 1;
            return Igual(t, "nos") ? 2 : 0;
        case 'v': return Igual(t, "vos") ? 2 : 0;
        default: return 0;
    }
}

namespace {

// The noun of a form of address after "sua" or "vossa", by its first letter.
bool EhNomeTratamento(const char* texto, const char* lema) {
    if (!texto || !lema) return false;
    // The text chooses the case but the lemma is compared, so a form counts only when both begin
    // in the way its case expects.
    switch (texto[0]) {
        case 'a': return Igual(lema, "alteza");
        case 'e': return Dentro(lema, "emin\xEAncia-excel\xEAncia-exas-ex\xAAs-ema-em\xAAs");
        case 'm': return Dentro(lema, "magnific\xEAncia-majestade-merit\xEDssimo");
        case 'r': return Igual(lema, "reverend\xEDssimo");
        case 's': return Dentro(lema, "senhorio-santidade");
        default: return false;
    }
}

}  // namespace

// There are two ways to succeed: a pronoun record that carries code 1 is enough alone, while a
// reading of "seu" or "vosso" also needs a noun of address in the next item. The second way looks
// only at the first reading of that next item.
int ElementoPalavra::EhPronomeTratamento(int i) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    for (const Descritor* d = item->Leituras; d; d = d->Proximo) {
        const auto* p = Registro<AtributosPro>(d, Pro);
        if (!p) continue;
        for (int slot = 0; slot < 5; ++slot) {
            const uint32_t c = p->CodigosPronome[slot];
            if (c == 1) return 1;
        }
        // The bound keeps i + 1 inside the item list, so a possessive in the last position can
        // succeed only through its codes.
        if (i < Dono->NumItens - 1 && Dentro(d->Lema, "seu-vosso")) {
            const Item* prox = Dono->PegaItem(i + 1);
            if (prox && prox->Leituras && EhNomeTratamento(prox->Texto, prox->Leituras->Lema)) return 1;
        }
    }
    return 0;
}

}  // namespace cotejo
