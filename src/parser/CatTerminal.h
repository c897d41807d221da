// A leaf of the parse tree, and the base of every nonterminal class. Its
// alternative counters are the choice state of the terminal-element
// matchers run on it.
#pragma once
#include <cstdint>
#include <cstring>

#include "parser/CatBasica.h"

namespace cotejo {

// Numbers of the terminal-element matchers: index into ContadorAlternativa.
enum Terminal : uint8_t {
    T_COORDENADOR, T_DELIMITADOR, T_INTEGRANTE, T_NUCLEO_ART, T_NUCLEO_ADJ, T_NUCLEO_ADV, T_NUCLEO_SUBST,
    T_PAADV, T_PCN, T_POI, T_PRON_SUBST, T_SUBORDINANTE, T_VERBO_VI, T_VERBO_VL, T_VERBO_VTD, T_VERBO_VTDI,
    T_VERBO_VTI, T_VERBO_AUX, kNumTerminais
};

class CatTerminal : public CatBasica {
public:
    CatTerminal(CatBasica* pai, TextoItens* dono) : CatBasica(pai, dono) {
        std::memset(ContadorAlternativa, 1, sizeof ContadorAlternativa);
    }

    uint8_t ContadorAlternativa[kNumTerminais];
};

}  // namespace cotejo
