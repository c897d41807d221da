// Reached by no export: kept as a designed part of the system; the tests call it.
#include "word_analysis/LocucaoAdverbial.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

// Recognises an adverbial expression at an item and records its span from PrimeiroItem up to, but
// not including, FimItem. ReconheceLocAdverbial sends items that are not words to LocucaoDeNumero;
// a word goes through the time patterns, then the patterns chosen by first letter, then the
// expression table. A pattern method that returns true has settled the matter, even when its
// result is 0. ReconheceLocucao starts from the PrimeiroItem and FimItem its caller has set, tries
// the longest key first and drops items from the end until an entry fits.
constexpr int kMaxPalavras = 4;
constexpr std::size_t kTamTraco = 140;

// An adverb record for a word the lexicon does not hold: four empty forms,
// in the engine's own allocation so that its release frees it.
bool TornaAdverbio(Descritor* d) {
    // The record is built completely before d is touched, so a failed allocation leaves the
    // descriptor as it was. The zeroed array lets the cleanup free all four slots, filled or not.
    auto* a = static_cast<AtributosAdv*>(std::calloc(1, sizeof(AtributosAdv)));
    auto** formas = static_cast<char**>(std::calloc(4, sizeof(char*)));
    bool ok = a && formas;
    for (int i = 0; ok && i < 4; ++i) ok = (formas[i] = static_cast<char*>(std::calloc(1, 1))) != nullptr;
    if (!ok) {
        if (formas)
            for (int i = 0; i < 4; ++i) std::free(formas[i]);
        std::free(formas);
        std::free(a);
        return false;
    }
    a->Formas = formas;
    d->Atributos = a;
    d->Categoria = Adv;
    return true;
}

}  // namespace

// Tells whether the item before a number or unit suggests a clock time rather than a length of
// time, as in "bater", "dar" or "soar" before an hour. The callers then skip their patterns for
// counts. The first and last items answer 0.
uint32_t LocucaoAdverbial::PrecedeHora(int i) {
    if (i < 1 || i >= Dono->NumItens - 1) return 0;
    const Vizinhanca v(Dono);
    if (v.Tem(i - 1, ADJ | PREPOSICAO)) return 1;
    // The first letter picks the one lookup worth making, so a verb form must begin with the same
    // letter as its lemma to be found.
    switch (v.Texto(i - 1)[0]) {
        case 'b': return TemLema(i - 1, "bater") ? 1 : 0;
        case 'c': return v.TextoE(i - 1, "cada") ? 1 : 0;
        case 'd': return TemLema(i - 1, "dar") ? 1 : 0;
        case 's': return TemLema(i - 1, "soar") ? 1 : 0;
        default: return 0;
    }
}

// A hand-written pattern of n items from the first one.
uint32_t LocucaoAdverbial::Padrao(int primeiro, int n) {
    PrimeiroItem = primeiro;
    FimItem = primeiro + n;
    Reconhecido = 1;
    const Item* de = Dono->PegaItem(primeiro);
    const Item* ate = Dono->PegaItem(FimItem);
    // The slice runs to the start of the item after the span, so it keeps any space between them;
    // without such an item the trace text is empty.
    const char* trecho = (de && ate) ? Dono->Trecho(static_cast<int>(de->Inicio), static_cast<int>(ate->Inicio)) : "";
    char linha[kTamTraco];
    // The suffix takes 20 bytes with its terminator, so at most 120 characters of text are printed
    // and the label and line break always fit in the 140.
    std::snprintf(linha, sizeof linha, "%.*s---> LOC.ADVERBIAL\n",
                  static_cast<int>(kTamTraco - sizeof "---> LOC.ADVERBIAL\n"), trecho);
    EscreveLinhaTraco(linha, std::strlen(linha));
    return 1;
}

uint32_t LocucaoAdverbial::ReconheceLocAdverbial(int i) {
    const Vizinhanca v(Dono);
    PrimeiroItem = FimItem = i;
    Reconhecido = 0;
    int f = i;
    // The skip may move f forward, so the span is set again from the new position before anything
    // is matched.
    if (PulaIntercalacao(&f)) return 0;
    PrimeiroItem = FimItem = f;
    if (f >= Dono->NumItens - 1) return 0;
    if (v.Tipo(f) != ITEM_PALAVRA) return LocucaoDeNumero(v, f);
    uint32_t r = 0;
    // A true answer ends the search with r as it stands. An r of 0 is a refusal that must not fall
    // through to the expression table.
    if (PadraoDeTempo(v, f, &r) || PadraoPorPalavra(v, f, &r)) return r;
    return LocucaoAposPreposicao(v, f);
}

bool LocucaoAdverbial::EhNumero(const Vizinhanca& v, int k) {
    return TemNumTipo(k, NumeralCardinal) || v.Tipo(k) == ITEM_NUMERO;
}

// A number: a count of time units or of times, or an expression after it.
uint32_t LocucaoAdverbial::LocucaoDeNumero(const Vizinhanca& v, int f) {
    if (v.Tipo(f) != ITEM_NUMERO && v.Tipo(f) != ITEM_REAL) return 0;
    if (!PrecedeHora(f)) {
        if (EhUnidadeTempo(f + 1)) {
            // A verb just before, or a linking verb just after, rules the count out: "3 dias" is
            // then more likely an object or a subject than an adverbial.
            if (EhVer(f - 1) == 1 || TemVerTipo(f + 2, VerboLig)) return 0;
            return Padrao(f, 2);
        }
        if (TemLema(f + 1, "vez")) return Padrao(f, 2);
    }
    // A real number can only be part of a count; the table search is for plain numbers.
    if (v.Tipo(f) != ITEM_NUMERO) return 0;
    // The number stays in the span through PrimeiroItem, but the searched key begins with the item
    // after it.
    FimItem = f + 1;
    return ReconheceLocucao(LOC_AS_CRASE);
}

// Reduplications and counts of time.
bool LocucaoAdverbial::PadraoDeTempo(const Vizinhanca& v, int f, uint32_t* r) {
    const char* w = v.Texto(f);
    auto padrao = [&](int n) {
        *r = Padrao(f, n);
        return true;
    };
    auto nenhum = [&] {
        *r = 0;
        return true;
    };
    // Reduplication: dia a dia, cara a cara.
    if ((EhPre(f + 1) || EhCtr(f + 1)) && v.NaLista(f + 1, "de-da-do-com-sem-na-no-por-sobre-para") &&
        v.TextoE(f + 2, w))
        return padrao(3);
    // Covers "uma das outras" and "uns dos outros".
    if (w[0] == 'u' && v.NaLista(f, "uma-uns") && v.Comeca(f + 1, 'd') && v.NaLista(f + 1, "das-dos") &&
        v.Comeca(f + 2, 'o') && v.NaLista(f + 2, "outras-outros"))
        return padrao(3);
    if (!PrecedeHora(f)) {
        if (TemNumTipo(f, NumeralCardinal) && EhUnidadeTempo(f + 1)) {
            if (EhVer(f - 1) == 1) return nenhum();
            // In "duas horas e trinta minutos", the search at "trinta" finds "e" before it and
            // "horas" before that, so the second half is not taken as an expression of its own.
            // The f > 1 test keeps f - 2 in range.
            if (f > 1 && v.TextoE(f - 1, "e") && EhUnidadeTempo(f - 2)) return nenhum();
            if (TemVerTipo(f + 2, VerboLig)) return nenhum();
            return padrao(2);
        }
        if (TemNumTipo(f, NumeralCardinal) && TemLema(f + 1, "vez")) return padrao(2);
        // At a boundary "segundo" may mean "according to", so it is refused before the test for a
        // lone time unit can accept it.
        if (v.TextoE(f, "segundo") && EhFronteira(f - 1)) return nenhum();
        if (EhUnidadeTempo(f) && !(f > 0 && v.NaLista(f - 1, "das-dos-sem-nas-nos-por")) && EhVer(f - 1) == 0)
            return padrao(1);
        // A range such as "de dois a cinco dias" takes five items: both numbers, the words around
        // them and the unit.
        if (v.TextoE(f, "de") && EhNumero(v, f + 1) && v.TextoE(f + 2, "a") && EhNumero(v, f + 3) &&
            EhUnidadeTempo(f + 4))
            return padrao(5);
    }
    // Covers an adjective and noun before "depois", such as "poucos dias depois", when a delimiter
    // comes before and no pronoun follows. The length test keeps f + 3 inside the list.
    if (f < Dono->NumItens - 3 && EhDelimitador(f - 1) && EhSub(f + 1) == 1 && EhAdj(f) && !EhPro(f + 3) &&
        v.TextoE(f + 2, "depois"))
        return padrao(3);
    return false;
}

// Days of the week, "estes dias", "há dois anos", "mais de", "rumo a", "todo dia".
bool LocucaoAdverbial::PadraoPorPalavra(const Vizinhanca& v, int f, uint32_t* r) {
    const char* w = v.Texto(f);
    auto padrao = [&](int n) {
        *r = Padrao(f, n);
        return true;
    };
    switch (w[0]) {
        case 'd':
            return v.TextoE(f, "domingo") && padrao(1);
        case 's':
            // The literal is split because b, a and d are hexadecimal digits and would otherwise
            // be read as part of the \xE1 escape.
            return v.TextoE(f, "s\xE1" "bado") && padrao(1);
        case 'e':
            if (v.NaLista(f, "estes") && EhUnidadeTempo(f + 1)) {
                Item* item = v.Em(f);
                // The time expression settles the word: its other readings go.
                while (item->Leituras && item->Leituras->Proximo) {
                    // The node is unlinked on both sides before it is released, so the list stays
                    // whole and the node no longer leads to the readings after it.
                    Descritor* d = item->Leituras->Proximo;
                    item->Leituras->Proximo = d->Proximo;
                    d->Proximo = nullptr;
                    VerificadorGlobal.LiberaDescritor(d);
                }
                // Before a form of "ser" the words are probably its subject, so there is no match,
                // though the extra readings are already gone.
                if (!TemLema(f + 2, "ser")) return padrao(2);
            }
            return v.NaLista(f, "estas") && EhUnidadeTempo(f + 1) && !TemLema(f + 2, "ser") && padrao(2);
        case 'h':
            if (!v.TextoE(f, "h\xE1")) return false;
            if (v.Comeca(f + 1, 'm') && v.NaLista(f + 1, "mais-menos") && v.TextoE(f + 2, "de") &&
                f + 3 < Dono->NumItens) {
                // "há mais de dois anos" takes five items and "há mais de ano" four. A number with
                // no unit after it falls through to the shorter test below.
                if (EhNumero(v, f + 3)) {
                    if (EhUnidadeTempo(f + 4)) return padrao(5);
                } else if (EhUnidadeTempo(f + 3)) {
                    return padrao(4);
                }
            }
            if (f + 1 < Dono->NumItens) {
                // "há dois anos" takes three items and "há anos" two.
                if (EhNumero(v, f + 1)) {
                    if (EhUnidadeTempo(f + 2)) return padrao(3);
                } else if (EhUnidadeTempo(f + 1)) {
                    return padrao(2);
                }
            }
            return false;
        case 'm':
            return v.NaLista(f, "mais-menos") && v.TextoE(f + 1, "de") && f + 2 < Dono->NumItens &&
                   EhNumero(v, f + 2) && EhUnidadeTempo(f + 3) && padrao(4);
        case 'r':
            return v.TextoE(f, "rumo") && v.Comeca(f + 1, 'a') && v.NaLista(f + 1, "as-aos") && padrao(2);
        case 't':
            return v.NaLista(f, "todo-toda") && EhUnidadeTempo(f + 1) && padrao(2);
        default:
            return false;
    }
}

// The expression table, after the preposition the word may be.
uint32_t LocucaoAdverbial::LocucaoAposPreposicao(const Vizinhanca& v, int f) {
    uint32_t flags = LOC_SEM_PREP;
    if (v.TextoE(f, "\xE0")) flags = LOC_A_CRASE;
    else if (v.TextoE(f, "\xE0s")) flags = LOC_AS_CRASE;
    else if (v.TextoE(f, "a")) {
        // "a mais" is accepted here without the table, unless an adjective follows and "mais"
        // belongs to it.
        if (v.TextoE(f + 1, "mais") && !EhAdj(f + 2)) return Padrao(f, 2);
        flags = LOC_A;
    } else if (v.TextoE(f, "ao")) flags = LOC_AO;
    else if (v.TextoE(f, "as")) flags = LOC_AS;
    else if (v.TextoE(f, "com")) flags = LOC_COM;
    else if (v.TextoE(f, "de")) flags = LOC_DE;
    else if (v.TextoE(f, "em")) flags = LOC_EM;
    else if (v.TextoE(f, "por")) flags = LOC_POR;
    // The preposition is left out of the key and told to the search by its flag instead;
    // PrimeiroItem still keeps it in the span.
    if (flags != LOC_SEM_PREP) FimItem = f + 1;
    return ReconheceLocucao(flags);
}

uint32_t LocucaoAdverbial::ReconheceLocucao(uint32_t flags) {
    const Vizinhanca v(Dono);
    if (v.Tipo(FimItem) != ITEM_PALAVRA || FimItem >= Dono->NumItens) return 0;
    const int primeiraPalavra = FimItem;
    // comprimento[k] is the searched length with the items before
    // primeiraPalavra + k + 1: only words (and abbreviations) add to it.
    std::size_t comprimento[kMaxPalavras] = {0};
    char texto[kMaxPalavras * (TextoItens::kMaxTextoItem + 1) + 1];
    std::size_t n = std::strlen(v.Texto(FimItem));
    std::memcpy(texto, v.Texto(FimItem), n);
    texto[n++] = ' ';
    texto[n] = '\0';
    comprimento[0] = n - 1;
    ++FimItem;
    // The limit counts from PrimeiroItem, so a leading preposition or number uses one of the four
    // places and leaves three for the key.
    while (FimItem < PrimeiroItem + kMaxPalavras && FimItem < Dono->NumItens) {
        const uint8_t tipo = v.Tipo(FimItem);
        std::size_t anterior = comprimento[FimItem - 1 - primeiraPalavra];
        const char* t = v.Texto(FimItem);
        const std::size_t m = std::strlen(t);
        if (tipo == ITEM_PALAVRA) {
            std::memcpy(texto + n, t, m);
            n += m;
            texto[n++] = ' ';
            anterior = n - 1;
        } else if (tipo == ITEM_RETICENCIAS) {
            // Ellipsis and hyphen replace the space already written and add no length of their
            // own. For "passo-a", "passo " becomes "passo-" with length still 5, and the next word
            // makes it 7, so a key never ends in the mark.
            texto[n - 1] = '#';
        } else if (tipo == ITEM_HIFEN) {
            texto[n - 1] = '-';
        } else if (tipo == ITEM_ABREV && m > 0) {
            std::memcpy(texto + n, t, m);
            n += m;
            // The separating space overwrites the abbreviation's last character, so "etc." enters
            // the key as "etc".
            texto[n - 1] = ' ';
            anterior = n - 1;
        } else {
            break;
        }
        texto[n] = '\0';
        comprimento[FimItem - primeiraPalavra] = anterior;
        ++FimItem;
    }

    uint32_t a = 0, b = 0;
    for (;;) {
        const std::size_t len = FimItem > primeiraPalavra ? comprimento[FimItem - 1 - primeiraPalavra] : 0;
        // Once the key has shrunk to nothing no entry has fitted, and this is the way out of the
        // loop.
        if (FimItem <= PrimeiroItem || len < 1) return 0;
        char chave[sizeof texto];
        std::memcpy(chave, texto, len);
        chave[len] = '\0';
        bool reconhecida = false;
        if (VerificadorGlobal.BuscaLocucao(0, chave, &a, &b)) {
            // The entry wants the accented "à" or "às" but the text has plain "a" or "as". The
            // tests below decide from the neighbouring items whether to read it as accented.
            if (((b & LOC_A_CRASE) && (flags & LOC_A)) || ((b & LOC_AS_CRASE) && (flags & LOC_AS))) {
                const int p = PrimeiroItem + 2;
                const bool fimFrase = EhDelimitador(PrimeiroItem - 1);
                if (fimFrase && EhVer(p) == 1 && EhAdj(p)) return 0;
                if (!fimFrase && TemVerTipo(PrimeiroItem - 1, VerboTransDir)) return 0;
                // Adding the accented flag is what lets the test of b against flags succeed below.
                flags |= (flags & LOC_A) ? LOC_A_CRASE : LOC_AS_CRASE;
                Item* inicio = v.Em(PrimeiroItem);
                if (a & 0x1) {
                    if (EhAdj(FimItem) || v.TextoE(FimItem, "que") || (EhAdv(FimItem) && EhAdj(FimItem + 1)) ||
                        (v.Tem(FimItem, PREPOSICAO) && v.Comeca(FimItem, 'd')))
                        return 0;
                    inicio->MarcaLocucao = 2;
                } else {
                    inicio->MarcaLocucao = 3;
                }
            }
            // An entry found with the wrong preposition does not count, and the search goes on
            // with a shorter key.
            reconhecida = (b & flags) != 0;
        }
        if (reconhecida) {
            std::string linha;
            if (flags & 0x7FE) {
                linha += v.Texto(PrimeiroItem);
                linha += ' ';
            }
            linha += chave;
            linha += "---> LOCUCAO";
            if (a & 0x1) linha += " ADVERBIAL";
            if (a & 0x2) linha += " LATINA";
            if (a & 0x10) linha += " PRONOMINAL";
            if (a & 0x20) linha += " ESTRANGEIRISMO";
            linha += '\n';
            EscreveLinhaTraco(linha);
            Reconhecido = 1;
            break;
        }
        --FimItem;
    }
    // 0x22 joins the bits traced as LATINA and ESTRANGEIRISMO. In those expressions, words whose
    // first reading is Ind become adverbs.
    if (a & 0x22) {
        for (int k = PrimeiroItem; k < FimItem; ++k) {
            Item* item = v.Em(k);
            if (!item || item->TipoItem != ITEM_PALAVRA || !item->Leituras || item->Leituras->Categoria != Ind)
                continue;
            if (!TornaAdverbio(item->Leituras)) return 0;
        }
    }
    return a;
}

}  // namespace cotejo
