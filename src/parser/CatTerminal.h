// A leaf of the parse tree, and the base of every nonterminal class. Its
// alternative counters are the choice state of the terminal-element
// matchers run on it.
#pragma once
#include <cstdint>
#include <cstring>
#include <iterator>

#include "lexicon/CodigosAtributos.h"
#include "parser/CatBasica.h"

namespace cotejo {

// Numbers of the terminal-element matchers: index into ContadorAlternativa.
enum Terminal : uint8_t {
    T_COORDENADOR, T_DELIMITADOR, T_INTEGRANTE, T_NUCLEO_ART, T_NUCLEO_ADJ, T_NUCLEO_ADV, T_NUCLEO_SUBST,
    T_PAADV, T_PCN, T_POI, T_PRON_SUBST, T_SUBORDINANTE, T_VERBO_VI, T_VERBO_VL, T_VERBO_VTD, T_VERBO_VTDI,
    T_VERBO_VTI, T_VERBO_AUX, kNumTerminais
};

// The lexicon's verb type that each verb element's matcher tests, by
// matcher from T_VERBO_VI: the search's verb recognisers and the
// refutation's chart both read it here.
inline constexpr uint32_t kTiposDosVerbos[] = {VerboIntrans, VerboLig, VerboTransDir, VerboBitrans, VerboTransInd,
                                               VerboAux};
static_assert(std::size(kTiposDosVerbos) == T_VERBO_AUX - T_VERBO_VI + 1, "a type for every verb matcher");
constexpr uint32_t TipoDoVerbo(uint8_t terminal) { return kTiposDosVerbos[terminal - T_VERBO_VI]; }

// The alternatives of nucleo(adj) in the order its matcher tries them:
// what the leaf's counter holds after a match.
enum AlternativaNucleoAdj : uint8_t {
    NA_ADJETIVO = 1, NA_CARDINAL, NA_ORDINAL, NA_DEMONSTRATIVO, NA_INDEFINIDO, NA_POSSESSIVO, NA_ALGARISMO
};

class CatTerminal : public CatBasica {
public:
    CatTerminal(CatBasica* pai, TextoItens* dono) : CatBasica(pai, dono) {
        std::memset(ContadorAlternativa, 1, sizeof ContadorAlternativa);
    }

    uint8_t ContadorAlternativa[kNumTerminais];

    // The leaf's last call, when it came at rest (RegraAtual 1): its start
    // item, its constraints and what it matched. A matcher that reads only
    // the item, the constraints and the leaf's own state, called at rest
    // again with the same ones, would do the same again and leave the leaf
    // as it is: its caller keeps the outcome rather than runs it. Every
    // call that may read them writes them, so they tell of the last one.
    // They lie in the padding before a derived class's fields.
    static constexpr uint8_t kFalhou = 0xFF;
    int16_t RepeteInicio = -1;  // -1: the last call leaves nothing to keep
    uint8_t RepeteRestricoes = 0;
    uint8_t RepeteItens = 0;  // items matched, or kFalhou
};
static_assert(sizeof(CatTerminal) == 120, "the repeat record fits the leaf's padding");

}  // namespace cotejo
