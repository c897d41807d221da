// The terminal-element matchers: each tries its fixed alternatives in
// order, one solution per alternative, the leaf's counter remembering
// which alternative comes next.
#include <cassert>
#include <cstring>
#include <iterator>

#include "parser/ProtocoloReconhecedor.h"
#include "parser/ReconhecedorNucleo.h"
#include "items/Item.h"

namespace cotejo {

using namespace reconhecimento;

namespace {

// Runs alternative k (1-based) at *pos; true when all its calls matched.
template <typename Alternativa>
int Casa(CatTerminal* f, int j, int n, int* pos, Alternativa alternativa) {
    const int inicio = *pos;
    for (;;) {
        *pos = inicio;
        const int k = f->ContadorAlternativa[j];
        if (k < 1 || k > n) {
            f->ContadorAlternativa[j] = 1;
            return 0;
        }
        if (alternativa(k)) {
            f->Dono->Busca->UltimoNoCasado = f;
            return 1;
        }
        f->ContadorAlternativa[j] = static_cast<uint8_t>(k + 1);
    }
}

// What an alternative of the word-class matchers tests before anything
// else that could fail, besides the fail-once test.
enum Teste : uint8_t {
    T_CLASSE,        // the class bit; the word's features are stored first
    T_DESCONHECIDA,  // a word the lexicon lacks
    T_ALGARISMO,     // a number written in figures
    T_OUTRO,         // anything else: always run
};

struct Alternativa {
    Teste teste;
    // T_CLASSE: the class bit, the recogniser's label, and whether person
    // must agree as well.
    uint32_t bit = 0;
    const char* rotulo = nullptr;
    bool pessoaConta = true;
};

// A word-class matcher's alternatives, at most 8, with the set of those
// that test a class (bit k - 1 for alternative k).
struct Alternativas {
    const Alternativa* alts;
    int n;
    uint8_t classes;
    int memo;  // the matcher's slot in the run's memo
};

constexpr uint8_t Classes(const Alternativa* alts, int n) {
    uint8_t c = 0;
    for (int k = 0; k < n; ++k)
        if (alts[k].teste == T_CLASSE) c |= static_cast<uint8_t>(1u << k);
    return c;
}

// True when the alternative's test passes at item i: it can run there
// unless the leaf asks for its next solution.
bool PodeCorrer(CatTerminal* f, const Alternativa& a, const Item* item, int i) {
    switch (a.teste) {
        case T_CLASSE: return (item->MascaraClasses & a.bit) != 0;
        case T_DESCONHECIDA: return EhPalavra(item) && !f->EhConhecida(i);
        case T_ALGARISMO:
            return item->TipoItem == ITEM_NUMERO || item->TipoItem == ITEM_REAL || item->TipoItem == ITEM_FRACAO;
        default: return true;
    }
}

// Out of line: once per item and matcher in a run.
[[gnu::noinline]] uint32_t CalculaExecutaveis(CatTerminal* f, const Alternativas& m, const Item* item, int i) {
    assert(m.n >= 1 && m.n <= 8);
    uint8_t v = 0;
    for (int k = 0; k < m.n; ++k)
        if (PodeCorrer(f, m.alts[k], item, i)) v |= static_cast<uint8_t>(1u << k);
    f->Dono->Busca->Tracos.GuardaExecutaveis(i, m.memo, v);
    return v;
}

// The alternatives that can run at item i, from the run's memo when it
// holds them: the tests read the item alone, which the run does not change.
[[gnu::always_inline]] inline uint32_t Executaveis(const MemoTracos::PorItem* kept, CatTerminal* f,
                                                  const Alternativas& m, const Item* item, int i) {
    uint8_t v;
    if (MemoTracos::LeExecutaveis(kept, m.memo, &v)) return v;
    return CalculaExecutaveis(f, m, item, i);
}

// The matcher of Casa over alternatives most of which fail at most words:
// each one that fails whatever the leaf holds (its test fails at the item,
// or the leaf's raised rule counter fails it once) is not run, only its
// effect on the leaf kept: the span start, the rule counter at 1 and, for
// a class, the word's features under its bit. Those features are worked
// out only when something can read them: before an alternative that does
// not store its own, and when the matcher gives up. A class run in full
// stores its own over them. Without an item every alternative fails and
// writes nothing.
template <typename Executa>
int CasaPorClasses(CatTerminal* f, int j, const Alternativas& m, uint32_t genero, uint32_t numero, uint32_t pessoa,
                   int* pos, Executa executa) {
    const int inicio = *pos;
    TextoItens* t = f->Dono;
    const Item* item = inicio >= 0 && inicio < t->NumItens && t->Itens ? t->Itens[inicio] : nullptr;
    int k = f->ContadorAlternativa[j];
    if (!item || k < 1 || k > m.n) {
        f->ContadorAlternativa[j] = 1;
        return 0;
    }
    BuscaCasamento& b = *t->Busca;
    const MemoTracos::PorItem* kept = b.Tracos.DoItem(inicio);
    const uint32_t executaveis = Executaveis(kept, f, m, item, inicio);
    uint32_t pendente = 0;
    auto guardaPendente = [&]() __attribute__((always_inline)) {
        if (pendente) GuardaTracos(f, TracosDaClasse(b.Tracos, kept, inicio, item, pendente), 0, 0, 0);
        pendente = 0;
    };
    for (;;) {
        if (!(executaveis & (1u << (k - 1))) || f->RegraAtual != 1) {
            f->InicioCasamento = inicio;
            f->RegraAtual = 1;
            // All up to the next that can run fail the same way; the last
            // class among them leaves its features.
            const uint32_t depois = executaveis & (~0u << k);
            const int proxima = depois ? __builtin_ctz(depois) + 1 : m.n + 1;
            const uint32_t falham = m.classes & ((1u << (proxima - 1)) - 1) & (~0u << (k - 1));
            if (falham) pendente = m.alts[31 - __builtin_clz(falham)].bit;
            k = proxima;
        } else {
            const Alternativa& a = m.alts[k - 1];
            int r;
            if (a.teste == T_CLASSE) {
                pendente = 0;
                const Tracos palavra = TracosDaClasse(b.Tracos, kept, inicio, item, a.bit);
                r = ReconheceClasseNoItem(f, pos, item, palavra, a.rotulo, a.pessoaConta, genero, numero, pessoa);
            } else {
                guardaPendente();
                f->ContadorAlternativa[j] = static_cast<uint8_t>(k);
                r = executa(k);
            }
            if (r) {
                f->ContadorAlternativa[j] = static_cast<uint8_t>(k);
                b.UltimoNoCasado = f;
                return 1;
            }
            *pos = inicio;
            ++k;
        }
        if (k > m.n) {
            guardaPendente();
            f->ContadorAlternativa[j] = 1;
            return 0;
        }
    }
}

const char kComecar[] = "come\xE7" "ar";

}  // namespace

int ReconhecedorNucleo::CasaCoordenador(CatTerminal* f, int* pos) {
    return Casa(f, T_COORDENADOR, 4, pos, [&](int k) {
        switch (k) {
            case 1: return ReconheceUmTipo(f, pos, ITEM_VIRGULA, "virgula") && ReconheceCoordenativa(f, pos);
            case 2: return ReconheceCoordenativa(f, pos) != 0;
            case 3: return ReconheceUmTipo(f, pos, ITEM_VIRGULA, "virgula") != 0;
            default: return ReconheceUmTipo(f, pos, ITEM_PONTOVIRGULA, "ponto e virgula") != 0;
        }
    });
}

// The two end-of-text alternatives come last; they look for the end item,
// which lies outside the range every recogniser accepts.
int ReconhecedorNucleo::CasaDelimitador(CatTerminal* f, int* pos) {
    return Casa(f, T_DELIMITADOR, 7, pos, [&](int k) {
        switch (k) {
            case 1: return ReconheceReticencias(f, pos);
            case 2: return ReconhecePontoDeInterrogacao(f, pos);
            case 3: return ReconhecePontoDeExclamacao(f, pos);
            case 4: return ReconheceDoisPontos(f, pos);
            case 5: return ReconhecePontoFinal(f, pos);
            case 6: return ReconheceFimDeParagrafo(f, pos);
            default: return ReconheceFimDeLinha(f, pos);
        }
    });
}

int ReconhecedorNucleo::CasaIntegrante(CatTerminal* f, int* pos) {
    return Casa(f, T_INTEGRANTE, 1, pos, [&](int) { return ReconheceConjuncaoIntegrante(f, pos); });
}

int ReconhecedorNucleo::CasaNucleoArt(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    return Casa(f, T_NUCLEO_ART, 1, pos,
                [&](int) { return ReconheceClasseComTracos(f, pos, ART, rotulos::Artigo, false, g, n, p); });
}

int ReconhecedorNucleo::CasaNucleoAdj(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    static constexpr Alternativa alts[] = {{T_CLASSE, ADJ, rotulos::Adj, false},
                                           {T_CLASSE, NUMCARD, rotulos::NumeralCardinal},
                                           {T_CLASSE, NUMORD, rotulos::NumeralOrdinal},
                                           {T_CLASSE, PRODEMVAR, rotulos::PronomeDemonstrativoVariavel},
                                           {T_CLASSE, PROINDVAR, rotulos::PronomeIndefinidoVariavel},
                                           {T_CLASSE, PROPOS, rotulos::PronomePossessivo},
                                           {T_ALGARISMO}};
    static_assert(alts[NA_ADJETIVO - 1].bit == ADJ && alts[NA_CARDINAL - 1].bit == NUMCARD &&
                  alts[NA_ORDINAL - 1].bit == NUMORD && alts[NA_DEMONSTRATIVO - 1].bit == PRODEMVAR &&
                  alts[NA_INDEFINIDO - 1].bit == PROINDVAR && alts[NA_POSSESSIVO - 1].bit == PROPOS &&
                  alts[NA_ALGARISMO - 1].teste == T_ALGARISMO && std::size(alts) == NA_ALGARISMO);
    static constexpr Alternativas m{alts, NA_ALGARISMO, Classes(alts, NA_ALGARISMO), 0};
    return CasaPorClasses(f, T_NUCLEO_ADJ, m, g, n, p, pos,
                          [&](int) { return ReconheceAlgarismoArabico(f, pos, g, n, p); });
}

int ReconhecedorNucleo::CasaNucleoAdv(CatTerminal* f, int* pos) {
    return Casa(f, T_NUCLEO_ADV, 1, pos,
                [&](int) { return ReconheceClasseComTracos(f, pos, ADV, rotulos::Adv, false, 0, 0, 0); });
}

int ReconhecedorNucleo::CasaNucleoSubst(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    static constexpr Alternativa alts[] = {{T_CLASSE, SUBST, rotulos::Subst, false},
                                           {T_CLASSE, NOMPRO, rotulos::NomeProprio},
                                           {T_DESCONHECIDA},
                                           {T_CLASSE, SIGLA, rotulos::Sigla},
                                           {T_CLASSE, ABREV, rotulos::Abreviatura},
                                           {T_CLASSE, NUMMULT, rotulos::NumeralMultiplicativo},
                                           {T_CLASSE, NUMFRA, rotulos::NumeralFracionario},
                                           {T_CLASSE, NUMCOL, rotulos::NumeralColetivo}};
    static constexpr Alternativas m{alts, 8, Classes(alts, 8), 1};
    return CasaPorClasses(f, T_NUCLEO_SUBST, m, g, n, p, pos,
                          [&](int) { return ReconhecePalavraDesconhecida(f, pos, g, n, p); });
}

int ReconhecedorNucleo::CasaPaadv(CatTerminal* f, int* pos) {
    return Casa(f, T_PAADV, 1, pos, [&](int) { return ReconhecePreposicao(f, pos); });
}

int ReconhecedorNucleo::CasaPcn(CatTerminal* f, int* pos) {
    return Casa(f, T_PCN, 1, pos,
                [&](int) { return ReconheceLista(f, pos, "+de+da+das+do+dos+em+na+nas+no+nos+com+", 0, 0, 0); });
}

int ReconhecedorNucleo::CasaPoi(CatTerminal* f, int* pos) {
    return Casa(f, T_POI, 1, pos, [&](int) {
        return ReconheceLista(f, pos, "+de+da+das+do+dos+em+na+nas+no+nos+com+para+", 0, 0, 0);
    });
}

int ReconhecedorNucleo::CasaPronSubst(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    static constexpr Alternativa alts[] = {{T_CLASSE, PRODEMINV, rotulos::PronomeDemonstrativoInvariavel},
                                           {T_CLASSE, PROINDINV, rotulos::PronomeIndefinidoInvariavel},
                                           {T_CLASSE, PROINT, rotulos::PronomeInterrogativo},
                                           {T_OUTRO}};
    static constexpr Alternativas m{alts, 4, Classes(alts, 4), 2};
    return CasaPorClasses(f, T_PRON_SUBST, m, g, n, p, pos, [&](int) {
        return ReconheceLista(f, pos, "+que+o_qual+a_qual+os_quais+as_quais+", 0, 0, 0);
    });
}

int ReconhecedorNucleo::CasaSubordinante(CatTerminal* f, int* pos) {
    return Casa(f, T_SUBORDINANTE, 1, pos, [&](int) { return ReconheceSubordinante(f, pos); });
}

int ReconhecedorNucleo::CasaVerboVi(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VI, 1, pos, [&](int) { return ReconheceVerboDoTipo(f, pos, T_VERBO_VI, pessoa, numero); });
}

int ReconhecedorNucleo::CasaVerboVl(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VL, 1, pos, [&](int) { return ReconheceVerboDoTipo(f, pos, T_VERBO_VL, pessoa, numero); });
}

int ReconhecedorNucleo::CasaVerboVtd(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VTD, 1, pos, [&](int) { return ReconheceVerboDoTipo(f, pos, T_VERBO_VTD, pessoa, numero); });
}

int ReconhecedorNucleo::CasaVerboVtdi(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VTDI, 1, pos, [&](int) { return ReconheceVerboDoTipo(f, pos, T_VERBO_VTDI, pessoa, numero); });
}

int ReconhecedorNucleo::CasaVerboVti(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VTI, 1, pos, [&](int) { return ReconheceVerboDoTipo(f, pos, T_VERBO_VTI, pessoa, numero); });
}

namespace {

constexpr uint32_t kTipoAuxiliar = TipoDoVerbo(T_VERBO_AUX);

// The periphrases of verbo(aux), its alternatives 2 to 5: a verb of the
// lemma and the word after it.
struct Perifrase {
    const char* lema;
    const char* seguinte;
};
constexpr Perifrase kPerifrasesAux[] = {{kComecar, "a"}, {"terminar", "de"}, {"continuar", "a"}, {"deixar", "de"}};

}  // namespace

// The verb of a periphrasis is the auxiliary: tested as the first
// alternative's verb is.
int ReconhecedorNucleo::CasaVerboAux(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    const uint32_t forma = f->PegaFormaVerbal();
    return Casa(f, T_VERBO_AUX, 5, pos, [&](int k) {
        if (k == 1) return ReconheceVerboDoTipo(f, pos, T_VERBO_AUX, pessoa, numero) != 0;
        const Perifrase& p = kPerifrasesAux[k - 2];
        return ReconheceVerboLema(f, pos, p.lema, forma, pessoa, numero) && ReconheceLexico(f, pos, p.seguinte);
    });
}

// Every alternative's tests but those of form, person and number: the
// auxiliary's as FimDeVerbo gives them, a periphrasis's lemma and next word.
int ReconhecedorNucleo::FinsDeAuxiliar(CatTerminal* f, int i, int* fins) {
    int n = 0;
    if (const int fim = FimDeVerbo(f, i, kTipoAuxiliar)) fins[n++] = fim;
    TextoItens* t = f->Dono;
    if (i < 0 || i + 1 >= t->NumItens || !t->Itens || !t->Itens[i] || !t->Itens[i + 1]) return n;
    const char* seguinte = t->Itens[i + 1]->Texto;
    for (const Perifrase& p : kPerifrasesAux)
        if (seguinte && std::strcmp(seguinte, p.seguinte) == 0 && f->TemLema(i, p.lema)) {
            if (!n || fins[n - 1] != i + 2) fins[n++] = i + 2;
            break;
        }
    assert(n <= 2);
    return n;
}

// Every verb is held to the verb form its parent handed the leaf: a
// reduced clause has no finite verb, its first auxiliary included (an
// auxiliary after the first is handed none).
int ReconhecedorNucleo::ReconheceVerboDoTipo(CatTerminal* f, int* pos, uint8_t terminal, uint32_t pessoa,
                                             uint32_t numero) {
    return ReconheceVerbo(f, pos, TipoDoVerbo(terminal), f->PegaFormaVerbal(), pessoa, numero);
}

}  // namespace cotejo
