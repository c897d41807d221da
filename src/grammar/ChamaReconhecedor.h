// How an element of a rule is called: the verb form it is held to, and for
// a leaf the recogniser or terminal-element matcher of its kind, with its
// word set's or lemma's text and the constraints it is held to. The search
// and the refutation's chart both call through here, so that they agree.
// Inline: every step of the search runs it.
#pragma once
#include <cstdint>

#include "grammar/Gramatica.h"
#include "parser/CatTerminal.h"
#include "parser/Reconhecedor.h"

namespace cotejo {

// The verb form the search hands step p of a node held to forma, from the
// two alone: a category's own (a reduced clause's period), else the node's
// own; but a verb after the chain's finite verb is never finite: an
// auxiliary there is held to any non-finite form, the one the verb before
// it governs, and so is the main verb or verb group of a main clause,
// while in a reduced clause it keeps the clause's form. A category child
// takes it as its own form; a verb leaf is held to it (recebeForma); a
// word set or a lemma reads none.
[[gnu::always_inline]] inline uint32_t FormaDoPasso(const PassoExpansao& p, uint32_t forma) {
    if (p.tipo == E_CATEGORIA && p.forma) return p.forma;
    if (!p.aposFinito) return forma;
    const bool reduzida = forma != 0 && forma != kFormaNaoFinita;
    return p.auxiliar || !reduzida ? kFormaNaoFinita : forma;
}

[[gnu::always_inline]] inline int ChamaReconhecedor(Reconhecedor& rec, const char* lista, const PassoExpansao& e,
                                                   CatTerminal* f, int* pos, const uint32_t* c) {
    switch (e.tipo) {
        case E_LISTA:
            return rec.ReconheceLista(f, pos, lista, c[0], c[1], c[2]);
        case E_LEMA:
            return rec.ReconheceCanonica(f, pos, lista, 0, 0, 0);
        case E_DIRETO:
            switch (e.terminal) {
                case D_VIRGULA: return rec.ReconheceVirgula(f, pos);
                case D_HIFEN: return rec.ReconheceHifen(f, pos);
                case D_PREPOSICAO: return rec.ReconhecePreposicao(f, pos);
                case D_PRONOME_RELATIVO: return rec.ReconhecePronomeRelativo(f, pos);
                default: return rec.ReconhecePap(f, pos) != 0;
            }
        default:
            break;
    }
    switch (e.terminal) {
        case T_COORDENADOR: return rec.CasaCoordenador(f, pos);
        case T_DELIMITADOR: return rec.CasaDelimitador(f, pos);
        case T_INTEGRANTE: return rec.CasaIntegrante(f, pos);
        case T_NUCLEO_ART: return rec.CasaNucleoArt(f, pos, c[0], c[1], c[2]);
        case T_NUCLEO_ADJ: return rec.CasaNucleoAdj(f, pos, c[0], c[1], c[2]);
        case T_NUCLEO_ADV: return rec.CasaNucleoAdv(f, pos);
        case T_NUCLEO_SUBST: return rec.CasaNucleoSubst(f, pos, c[0], c[1], c[2]);
        case T_PAADV: return rec.CasaPaadv(f, pos);
        case T_PCN: return rec.CasaPcn(f, pos);
        case T_POI: return rec.CasaPoi(f, pos);
        case T_PRON_SUBST: return rec.CasaPronSubst(f, pos, c[0], c[1], c[2]);
        case T_SUBORDINANTE: return rec.CasaSubordinante(f, pos);
        case T_VERBO_VI: return rec.CasaVerboVi(f, pos, c[1], c[2]);
        case T_VERBO_VL: return rec.CasaVerboVl(f, pos, c[1], c[2]);
        case T_VERBO_VTD: return rec.CasaVerboVtd(f, pos, c[1], c[2]);
        case T_VERBO_VTDI: return rec.CasaVerboVtdi(f, pos, c[1], c[2]);
        case T_VERBO_VTI: return rec.CasaVerboVti(f, pos, c[1], c[2]);
        default: return rec.CasaVerboAux(f, pos, c[1], c[2]);
    }
}

}  // namespace cotejo
