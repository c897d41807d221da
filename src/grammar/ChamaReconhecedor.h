// How a leaf element of a rule is called: the recogniser or terminal-element
// matcher of its kind, with its word set's or lemma's text and the
// constraints it is held to. Inline: every leaf step of the search runs it.
#pragma once
#include <cstdint>

#include "grammar/Gramatica.h"
#include "parser/CatTerminal.h"
#include "parser/Reconhecedor.h"

namespace cotejo {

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
