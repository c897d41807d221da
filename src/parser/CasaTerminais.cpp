// The terminal-element matchers: each tries its fixed alternatives in
// order, one solution per alternative, the leaf's counter remembering
// which alternative comes next.
#include "parser/ReconhecedorNucleo.h"
#include "review/Item.h"

namespace cotejo {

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
            UltimoNoCasado = f;
            return 1;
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
    return Casa(f, T_NUCLEO_ADJ, 7, pos, [&](int k) {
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
    return Casa(f, T_NUCLEO_SUBST, 8, pos, [&](int k) {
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
    return Casa(f, T_PRON_SUBST, 4, pos, [&](int k) {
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
