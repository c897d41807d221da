// Makes the node of a grammar category, by its number, in the parse's arena.
#include "grammar/Categorias.h"

#include <new>

namespace cotejo {

// Turns a category number known only at run time into a node of the matching C++ class, since a
// template argument has to be fixed at compile time. The switch picks one class, ConstroiNaArena
// builds it in the given arena from the parent and the text, and the result goes back as the
// common base pointer, so callers need not know the concrete type. One call makes at most one
// node. The function keeps no state and passes pai, dono and arena on without reading them. Null
// comes back for an unlisted number as well as for exhausted memory.
CatNaoTerminal* CriaCategoria(uint32_t categoria, CatBasica* pai, TextoItens* dono, ArenaNos* arena) {
    switch (categoria) {
        // Label and class are paired by hand. The compiler rejects a repeated label or a class
        // that does not derive from CatNaoTerminal, but a label beside the wrong category class
        // still compiles and would yield a node with another category's rules. The order of the
        // cases does not matter.
        case ID_FRASE: return ConstroiNaArena<CatFRASE>(arena, pai, dono);
        case ID_PERIODO: return ConstroiNaArena<CatPERIODO>(arena, pai, dono);
        case ID_PERIODO_COORDENADO: return ConstroiNaArena<CatPERIODO_COORDENADO>(arena, pai, dono);
        case ID_PERIODO_INDEPENDENTE: return ConstroiNaArena<CatPERIODO_INDEPENDENTE>(arena, pai, dono);
        case ID_SUJ: return ConstroiNaArena<CatSUJ>(arena, pai, dono);
        // The plain, _COMPOSTO and _SIMPLES ids are separate categories, not variants chosen here:
        // ID_SUJ gives a CatSUJ, ID_SUJ_COMPOSTO a CatSUJ_COMPOSTO, and neither stands in for the
        // other.
        case ID_SUJ_COMPOSTO: return ConstroiNaArena<CatSUJ_COMPOSTO>(arena, pai, dono);
        case ID_SUJ_SIMPLES: return ConstroiNaArena<CatSUJ_SIMPLES>(arena, pai, dono);
        case ID_PREDICADO: return ConstroiNaArena<CatPREDICADO>(arena, pai, dono);
        case ID_PREDN: return ConstroiNaArena<CatPREDN>(arena, pai, dono);
        case ID_PREDV: return ConstroiNaArena<CatPREDV>(arena, pai, dono);
        case ID_PREDVN: return ConstroiNaArena<CatPREDVN>(arena, pai, dono);
        case ID_POBJ: return ConstroiNaArena<CatPOBJ>(arena, pai, dono);
        case ID_PSUJ: return ConstroiNaArena<CatPSUJ>(arena, pai, dono);
        case ID_PSUJ_COMPOSTO: return ConstroiNaArena<CatPSUJ_COMPOSTO>(arena, pai, dono);
        case ID_PSUJ_SIMPLES: return ConstroiNaArena<CatPSUJ_SIMPLES>(arena, pai, dono);
        case ID_AP: return ConstroiNaArena<CatAP>(arena, pai, dono);
        case ID_CN: return ConstroiNaArena<CatCN>(arena, pai, dono);
        case ID_OD: return ConstroiNaArena<CatOD>(arena, pai, dono);
        case ID_OD_COMPOSTO: return ConstroiNaArena<CatOD_COMPOSTO>(arena, pai, dono);
        case ID_OD_SIMPLES: return ConstroiNaArena<CatOD_SIMPLES>(arena, pai, dono);
        // ID_ODA differs from ID_OD by one letter yet has its own class, as ID_OIA does beside
        // ID_OI, so check both halves of the line when editing.
        case ID_ODA: return ConstroiNaArena<CatODA>(arena, pai, dono);
        case ID_OI: return ConstroiNaArena<CatOI>(arena, pai, dono);
        case ID_OI_COMPOSTO: return ConstroiNaArena<CatOI_COMPOSTO>(arena, pai, dono);
        case ID_OI_SIMPLES: return ConstroiNaArena<CatOI_SIMPLES>(arena, pai, dono);
        case ID_OIA: return ConstroiNaArena<CatOIA>(arena, pai, dono);
        case ID_AADND: return ConstroiNaArena<CatAADND>(arena, pai, dono);
        case ID_AADND_COMPOSTO: return ConstroiNaArena<CatAADND_COMPOSTO>(arena, pai, dono);
        case ID_AADND_SIMPLES: return ConstroiNaArena<CatAADND_SIMPLES>(arena, pai, dono);
        case ID_AADNE: return ConstroiNaArena<CatAADNE>(arena, pai, dono);
        case ID_AADVL: return ConstroiNaArena<CatAADVL>(arena, pai, dono);
        case ID_AADVL_COMPOSTO: return ConstroiNaArena<CatAADVL_COMPOSTO>(arena, pai, dono);
        case ID_AADVL_SIMPLES: return ConstroiNaArena<CatAADVL_SIMPLES>(arena, pai, dono);
        case ID_AADVO: return ConstroiNaArena<CatAADVO>(arena, pai, dono);
        case ID_AADVO_COMPOSTO: return ConstroiNaArena<CatAADVO_COMPOSTO>(arena, pai, dono);
        case ID_AADVO_SIMPLES: return ConstroiNaArena<CatAADVO_SIMPLES>(arena, pai, dono);
        case ID_APOSTO: return ConstroiNaArena<CatAPOSTO>(arena, pai, dono);
        case ID_SADJ: return ConstroiNaArena<CatSADJ>(arena, pai, dono);
        case ID_SADV: return ConstroiNaArena<CatSADV>(arena, pai, dono);
        case ID_SDET: return ConstroiNaArena<CatSDET>(arena, pai, dono);
        case ID_SN: return ConstroiNaArena<CatSN>(arena, pai, dono);
        case ID_SP: return ConstroiNaArena<CatSP>(arena, pai, dono);
        case ID_SVL: return ConstroiNaArena<CatSVL>(arena, pai, dono);
        // ID_SVTD, ID_SVTDI and ID_SVTI are matched as whole numbers, so a shared prefix never
        // leads from one to another.
        case ID_SVTD: return ConstroiNaArena<CatSVTD>(arena, pai, dono);
        case ID_SVTDI: return ConstroiNaArena<CatSVTDI>(arena, pai, dono);
        case ID_SVTI: return ConstroiNaArena<CatSVTI>(arena, pai, dono);
        case ID_SVI: return ConstroiNaArena<CatSVI>(arena, pai, dono);
        case ID_OSADJ: return ConstroiNaArena<CatOSADJ>(arena, pai, dono);
        case ID_OSADV: return ConstroiNaArena<CatOSADV>(arena, pai, dono);
        case ID_OSS: return ConstroiNaArena<CatOSS>(arena, pai, dono);
        case ID_OSSAP: return ConstroiNaArena<CatOSSAP>(arena, pai, dono);
        case ID_OSSAPO: return ConstroiNaArena<CatOSSAPO>(arena, pai, dono);
        case ID_OSSCN: return ConstroiNaArena<CatOSSCN>(arena, pai, dono);
        case ID_OSSOD: return ConstroiNaArena<CatOSSOD>(arena, pai, dono);
        case ID_OSSOI: return ConstroiNaArena<CatOSSOI>(arena, pai, dono);
        case ID_OSSPSUJ: return ConstroiNaArena<CatOSSPSUJ>(arena, pai, dono);
        case ID_OSSS: return ConstroiNaArena<CatOSSS>(arena, pai, dono);
        case ID_ORI: return ConstroiNaArena<CatORI>(arena, pai, dono);
        case ID_ORP: return ConstroiNaArena<CatORP>(arena, pai, dono);
        case ID_ORG: return ConstroiNaArena<CatORG>(arena, pai, dono);
        case ID_SREL: return ConstroiNaArena<CatSREL>(arena, pai, dono);
        // A number with no case builds nothing and takes nothing from the arena. A category added
        // to the grammar needs its own case above, or its nodes come back null, which a caller
        // cannot tell from a failed allocation.
        default: return nullptr;
    }
}

}  // namespace cotejo
