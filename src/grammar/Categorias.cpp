#include "grammar/Categorias.h"

#include <new>

namespace cotejo {

CatNaoTerminal* CriaCategoria(uint32_t categoria, CatBasica* pai, AnaliseTexto* dono) {
    switch (categoria) {
        case ID_FRASE: return new (std::nothrow) CatFRASE(pai, dono);
        case ID_PERIODO: return new (std::nothrow) CatPERIODO(pai, dono);
        case ID_PERIODO_COORDENADO: return new (std::nothrow) CatPERIODO_COORDENADO(pai, dono);
        case ID_PERIODO_INDEPENDENTE: return new (std::nothrow) CatPERIODO_INDEPENDENTE(pai, dono);
        case ID_SUJ: return new (std::nothrow) CatSUJ(pai, dono);
        case ID_SUJ_COMPOSTO: return new (std::nothrow) CatSUJ_COMPOSTO(pai, dono);
        case ID_SUJ_SIMPLES: return new (std::nothrow) CatSUJ_SIMPLES(pai, dono);
        case ID_PREDICADO: return new (std::nothrow) CatPREDICADO(pai, dono);
        case ID_PREDN: return new (std::nothrow) CatPREDN(pai, dono);
        case ID_PREDV: return new (std::nothrow) CatPREDV(pai, dono);
        case ID_PREDVN: return new (std::nothrow) CatPREDVN(pai, dono);
        case ID_POBJ: return new (std::nothrow) CatPOBJ(pai, dono);
        case ID_PSUJ: return new (std::nothrow) CatPSUJ(pai, dono);
        case ID_PSUJ_COMPOSTO: return new (std::nothrow) CatPSUJ_COMPOSTO(pai, dono);
        case ID_PSUJ_SIMPLES: return new (std::nothrow) CatPSUJ_SIMPLES(pai, dono);
        case ID_AP: return new (std::nothrow) CatAP(pai, dono);
        case ID_CN: return new (std::nothrow) CatCN(pai, dono);
        case ID_OD: return new (std::nothrow) CatOD(pai, dono);
        case ID_OD_COMPOSTO: return new (std::nothrow) CatOD_COMPOSTO(pai, dono);
        case ID_OD_SIMPLES: return new (std::nothrow) CatOD_SIMPLES(pai, dono);
        case ID_ODA: return new (std::nothrow) CatODA(pai, dono);
        case ID_OI: return new (std::nothrow) CatOI(pai, dono);
        case ID_OI_COMPOSTO: return new (std::nothrow) CatOI_COMPOSTO(pai, dono);
        case ID_OI_SIMPLES: return new (std::nothrow) CatOI_SIMPLES(pai, dono);
        case ID_OIA: return new (std::nothrow) CatOIA(pai, dono);
        case ID_AADND: return new (std::nothrow) CatAADND(pai, dono);
        case ID_AADND_COMPOSTO: return new (std::nothrow) CatAADND_COMPOSTO(pai, dono);
        case ID_AADND_SIMPLES: return new (std::nothrow) CatAADND_SIMPLES(pai, dono);
        case ID_AADNE: return new (std::nothrow) CatAADNE(pai, dono);
        case ID_AADVL: return new (std::nothrow) CatAADVL(pai, dono);
        case ID_AADVL_COMPOSTO: return new (std::nothrow) CatAADVL_COMPOSTO(pai, dono);
        case ID_AADVL_SIMPLES: return new (std::nothrow) CatAADVL_SIMPLES(pai, dono);
        case ID_AADVO: return new (std::nothrow) CatAADVO(pai, dono);
        case ID_AADVO_COMPOSTO: return new (std::nothrow) CatAADVO_COMPOSTO(pai, dono);
        case ID_AADVO_SIMPLES: return new (std::nothrow) CatAADVO_SIMPLES(pai, dono);
        case ID_APOSTO: return new (std::nothrow) CatAPOSTO(pai, dono);
        case ID_SADJ: return new (std::nothrow) CatSADJ(pai, dono);
        case ID_SADV: return new (std::nothrow) CatSADV(pai, dono);
        case ID_SDET: return new (std::nothrow) CatSDET(pai, dono);
        case ID_SN: return new (std::nothrow) CatSN(pai, dono);
        case ID_SP: return new (std::nothrow) CatSP(pai, dono);
        case ID_SVL: return new (std::nothrow) CatSVL(pai, dono);
        case ID_SVTD: return new (std::nothrow) CatSVTD(pai, dono);
        case ID_SVTDI: return new (std::nothrow) CatSVTDI(pai, dono);
        case ID_SVTI: return new (std::nothrow) CatSVTI(pai, dono);
        case ID_SVI: return new (std::nothrow) CatSVI(pai, dono);
        case ID_OSADJ: return new (std::nothrow) CatOSADJ(pai, dono);
        case ID_OSADV: return new (std::nothrow) CatOSADV(pai, dono);
        case ID_OSS: return new (std::nothrow) CatOSS(pai, dono);
        case ID_OSSAP: return new (std::nothrow) CatOSSAP(pai, dono);
        case ID_OSSAPO: return new (std::nothrow) CatOSSAPO(pai, dono);
        case ID_OSSCN: return new (std::nothrow) CatOSSCN(pai, dono);
        case ID_OSSOD: return new (std::nothrow) CatOSSOD(pai, dono);
        case ID_OSSOI: return new (std::nothrow) CatOSSOI(pai, dono);
        case ID_OSSPSUJ: return new (std::nothrow) CatOSSPSUJ(pai, dono);
        case ID_OSSS: return new (std::nothrow) CatOSSS(pai, dono);
        case ID_ORI: return new (std::nothrow) CatORI(pai, dono);
        case ID_ORP: return new (std::nothrow) CatORP(pai, dono);
        case ID_ORG: return new (std::nothrow) CatORG(pai, dono);
        case ID_SREL: return new (std::nothrow) CatSREL(pai, dono);
        default: return nullptr;
    }
}

}  // namespace cotejo
