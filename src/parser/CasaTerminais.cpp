// The terminal-element matchers: each tries its fixed alternatives in
// order, one solution per alternative, the leaf's counter remembering
// which alternative comes next.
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
    uint32_t bit;  // T_CLASSE: the class bit
};

// True when the alternative fails at this item: once because the leaf's
// rule counter was raised, or on its test whatever the leaf holds. Then all
// it leaves is the span start, the rule counter at 1 and, for a class, the
// word's features under its bit.
bool FalhaNoItem(CatTerminal* f, const Alternativa& a, const Item* item, int i) {
    if (f->RegraAtual != 1) return true;
    switch (a.teste) {
        case T_CLASSE: return !(item->MascaraClasses & a.bit);
        case T_DESCONHECIDA: return !EhPalavra(item) || f->EhConhecida(i);
        case T_ALGARISMO:
            return item->TipoItem != ITEM_NUMERO && item->TipoItem != ITEM_REAL && item->TipoItem != ITEM_FRACAO;
        default: return false;
    }
}

// The matcher of Casa over alternatives most of which fail at most words:
// each one that fails whatever the leaf holds is not run, only its effect
// on the leaf kept. The features a skipped class would store are worked
// out only when something can read them: before an alternative that does
// not store its own, and when the matcher gives up. A class run in full
// stores its own over them.
template <typename Executa>
int CasaPorClasses(CatTerminal* f, int j, const Alternativa* alts, int n, int* pos, Executa executa) {
    const int inicio = *pos;
    TextoItens* t = f->Dono;
    const Item* item = inicio >= 0 && inicio < t->NumItens && t->Itens ? t->Itens[inicio] : nullptr;
    uint32_t pendente = 0;
    auto guardaPendente = [&]() __attribute__((always_inline)) {
        if (pendente) GuardaTracos(f, TracosDaPalavra(f, inicio, item, pendente), 0, 0, 0);
        pendente = 0;
    };
    for (;;) {
        *pos = inicio;
        const int k = f->ContadorAlternativa[j];
        if (k < 1 || k > n) {
            guardaPendente();
            f->ContadorAlternativa[j] = 1;
            return 0;
        }
        const Alternativa& a = alts[k - 1];
        // The class test inline: most alternatives fail on it.
        if (item && (a.teste == T_CLASSE ? !(item->MascaraClasses & a.bit) || f->RegraAtual != 1
                                         : FalhaNoItem(f, a, item, inicio))) {
            f->InicioCasamento = inicio;
            f->RegraAtual = 1;
            if (a.teste == T_CLASSE) pendente = a.bit;
            // The classes after it that the word lacks fail the same way.
            int proxima = k + 1;
            for (; proxima <= n && alts[proxima - 1].teste == T_CLASSE; ++proxima) {
                if (item->MascaraClasses & alts[proxima - 1].bit) break;
                pendente = alts[proxima - 1].bit;
            }
            f->ContadorAlternativa[j] = static_cast<uint8_t>(proxima);
            continue;
        } else {
            if (a.teste == T_CLASSE)
                pendente = 0;
            else
                guardaPendente();
            if (executa(k)) {
                f->Dono->Busca->UltimoNoCasado = f;
                return 1;
            }
        }
        f->ContadorAlternativa[j] = static_cast<uint8_t>(k + 1);
    }
}

const char kComecar[] = "come\xE7" "ar";

}  // namespace

int ReconhecedorNucleo::CasaCoordenador(CatTerminal* f, int* pos) {
    return Casa(f, T_COORDENADOR, 4, pos, [&](int k) {
        switch (k) {
            case 1: return ReconheceVirgula(f, pos) && ReconheceConjuncaoCoordenativa(f, pos);
            case 2: return ReconheceConjuncaoCoordenativa(f, pos) != 0;
            case 3: return ReconheceVirgula(f, pos) != 0;
            default: return ReconhecePontoEVirgula(f, pos) != 0;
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
    return Casa(f, T_NUCLEO_ART, 1, pos, [&](int) { return ReconheceClasseArt(f, pos, g, n, p); });
}

int ReconhecedorNucleo::CasaNucleoAdj(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    static const Alternativa alts[] = {{T_CLASSE, ADJ},       {T_CLASSE, NUMCARD},   {T_CLASSE, NUMORD},
                                       {T_CLASSE, PRODEMVAR}, {T_CLASSE, PROINDVAR}, {T_CLASSE, PROPOS},
                                       {T_ALGARISMO, 0}};
    return CasaPorClasses(f, T_NUCLEO_ADJ, alts, 7, pos, [&](int k) {
        switch (k) {
            case 1: return ReconheceClasseAdj(f, pos, g, n, p);
            case 2: return ReconheceNumeralCardinal(f, pos, g, n, p);
            case 3: return ReconheceNumeralOrdinal(f, pos, g, n, p);
            case 4: return ReconhecePronomeDemonstrativoVariavel(f, pos, g, n, p);
            case 5: return ReconhecePronomeIndefinidoVariavel(f, pos, g, n, p);
            case 6: return ReconhecePronomePossessivo(f, pos, g, n, p);
            default: return ReconheceAlgarismoArabico(f, pos, g, n, p);
        }
    });
}

int ReconhecedorNucleo::CasaNucleoAdv(CatTerminal* f, int* pos) {
    return Casa(f, T_NUCLEO_ADV, 1, pos, [&](int) { return ReconheceClasseAdv(f, pos, 0, 0, 0); });
}

int ReconhecedorNucleo::CasaNucleoSubst(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    static const Alternativa alts[] = {{T_CLASSE, SUBST},   {T_CLASSE, NOMPRO},  {T_DESCONHECIDA, 0},
                                       {T_CLASSE, SIGLA},   {T_CLASSE, ABREV},   {T_CLASSE, NUMMULT},
                                       {T_CLASSE, NUMFRA},  {T_CLASSE, NUMCOL}};
    return CasaPorClasses(f, T_NUCLEO_SUBST, alts, 8, pos, [&](int k) {
        switch (k) {
            case 1: return ReconheceClasseSubst(f, pos, g, n, p);
            case 2: return ReconheceNomeProprio(f, pos, g, n, p);
            case 3: return ReconhecePalavraDesconhecida(f, pos, g, n, p);
            case 4: return ReconheceSigla(f, pos, g, n, p);
            case 5: return ReconheceAbreviatura(f, pos, g, n, p);
            case 6: return ReconheceNumeralMultiplicativo(f, pos, g, n, p);
            case 7: return ReconheceNumeralFracionario(f, pos, g, n, p);
            default: return ReconheceNumeralColetivo(f, pos, g, n, p);
        }
    });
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
    static const Alternativa alts[] = {
        {T_CLASSE, PRODEMINV}, {T_CLASSE, PROINDINV}, {T_CLASSE, PROINT}, {T_OUTRO, 0}};
    return CasaPorClasses(f, T_PRON_SUBST, alts, 4, pos, [&](int k) {
        switch (k) {
            case 1: return ReconhecePronomeDemonstrativoInvariavel(f, pos, g, n, p);
            case 2: return ReconhecePronomeIndefinidoInvariavel(f, pos, g, n, p);
            case 3: return ReconhecePronomeInterrogativo(f, pos, g, n, p);
            default: return ReconheceLista(f, pos, "+que+o_qual+a_qual+os_quais+as_quais+", 0, 0, 0);
        }
    });
}

int ReconhecedorNucleo::CasaSubordinante(CatTerminal* f, int* pos) {
    return Casa(f, T_SUBORDINANTE, 1, pos, [&](int) { return ReconheceSubordinante(f, pos); });
}

int ReconhecedorNucleo::CasaVerboVi(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VI, 1, pos, [&](int) { return ReconheceVerboTipoVi(f, pos, pessoa, numero); });
}

int ReconhecedorNucleo::CasaVerboVl(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VL, 1, pos, [&](int) { return ReconheceVerboTipoVl(f, pos, pessoa, numero); });
}

int ReconhecedorNucleo::CasaVerboVtd(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VTD, 1, pos, [&](int) { return ReconheceVerboTipoVtd(f, pos, pessoa, numero); });
}

int ReconhecedorNucleo::CasaVerboVtdi(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VTDI, 1, pos, [&](int) { return ReconheceVerboTipoVtdi(f, pos, pessoa, numero); });
}

int ReconhecedorNucleo::CasaVerboVti(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    return Casa(f, T_VERBO_VTI, 1, pos, [&](int) { return ReconheceVerboTipoVti(f, pos, pessoa, numero); });
}

// The verb of a periphrasis is the auxiliary: tested as the first
// alternative's verb is.
int ReconhecedorNucleo::CasaVerboAux(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) {
    const uint32_t forma = f->PegaFormaVerbal();
    auto perifrase = [&](const char* lema, const char* seguinte) {
        return ReconheceVerboLema(f, pos, lema, forma, pessoa, numero) && ReconheceLexico(f, pos, seguinte);
    };
    return Casa(f, T_VERBO_AUX, 5, pos, [&](int k) {
        switch (k) {
            case 1: return ReconheceVerboTipoAux(f, pos, pessoa, numero) != 0;
            case 2: return perifrase(kComecar, "a");
            case 3: return perifrase("terminar", "de");
            case 4: return perifrase("continuar", "a");
            default: return perifrase("deixar", "de");
        }
    });
}

int ReconhecedorNucleo::ReconheceClasseArt(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    return ReconheceClasse(f, pos, ART, g, n, p);
}
int ReconhecedorNucleo::ReconheceClasseAdj(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    return ReconheceClasse(f, pos, ADJ, g, n, p);
}
int ReconhecedorNucleo::ReconheceClasseAdv(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    return ReconheceClasse(f, pos, ADV, g, n, p);
}
int ReconhecedorNucleo::ReconheceClasseSubst(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {
    return ReconheceClasse(f, pos, SUBST, g, n, p);
}

// Every verb is held to the verb form its parent handed the leaf: a
// reduced clause has no finite verb, its first auxiliary included (an
// auxiliary after the first is handed none).
int ReconhecedorNucleo::ReconheceVerboTipoVi(CatTerminal* f, int* pos, uint32_t pessoa, uint32_t numero) {
    return ReconheceVerbo(f, pos, 1, f->PegaFormaVerbal(), pessoa, numero);
}
int ReconhecedorNucleo::ReconheceVerboTipoVtd(CatTerminal* f, int* pos, uint32_t pessoa, uint32_t numero) {
    return ReconheceVerbo(f, pos, 2, f->PegaFormaVerbal(), pessoa, numero);
}
int ReconhecedorNucleo::ReconheceVerboTipoVti(CatTerminal* f, int* pos, uint32_t pessoa, uint32_t numero) {
    return ReconheceVerbo(f, pos, 3, f->PegaFormaVerbal(), pessoa, numero);
}
int ReconhecedorNucleo::ReconheceVerboTipoVtdi(CatTerminal* f, int* pos, uint32_t pessoa, uint32_t numero) {
    return ReconheceVerbo(f, pos, 4, f->PegaFormaVerbal(), pessoa, numero);
}
int ReconhecedorNucleo::ReconheceVerboTipoVl(CatTerminal* f, int* pos, uint32_t pessoa, uint32_t numero) {
    return ReconheceVerbo(f, pos, 5, f->PegaFormaVerbal(), pessoa, numero);
}
int ReconhecedorNucleo::ReconheceVerboTipoAux(CatTerminal* f, int* pos, uint32_t pessoa, uint32_t numero) {
    return ReconheceVerbo(f, pos, 6, f->PegaFormaVerbal(), pessoa, numero);
}

}  // namespace cotejo
