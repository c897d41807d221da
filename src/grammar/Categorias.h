// The 60 category classes of the grammar, one per nonterminal, numbered
// 1 (FRASE) to 60 (SREL). Each is the common scheme over its own rules;
// the five coordinated compounds also compute their features from their
// members and coordinator.
#pragma once
#include "grammar/CatNaoTerminal.h"

namespace cotejo {

// Gives each nonterminal a number and a node class that passes that number to the common base. The
// numbers are also indexes: the compiled grammar keeps category c at position c - 1, so ID_SUJ = 5
// is read from classes[4], and 0 is left free to mean no category. A number must therefore agree
// with the place of its name in kNomesCategorias. The coordinated compounds go through an
// intermediate class whose overrides work out gender, number and person from the children matched
// so far; the other classes add no state or behaviour of their own.
enum IdCategoria : uint32_t {
    ID_FRASE = 1,
    ID_PERIODO = 2,
    ID_PERIODO_COORDENADO = 3,
    ID_PERIODO_INDEPENDENTE = 4,
    ID_SUJ = 5,
    ID_SUJ_COMPOSTO = 6,
    ID_SUJ_SIMPLES = 7,
    ID_PREDICADO = 8,
    ID_PREDN = 9,
    ID_PREDV = 10,
    ID_PREDVN = 11,
    ID_POBJ = 12,
    ID_PSUJ = 13,
    ID_PSUJ_COMPOSTO = 14,
    ID_PSUJ_SIMPLES = 15,
    ID_AP = 16,
    ID_CN = 17,
    ID_OD = 18,
    ID_OD_COMPOSTO = 19,
    ID_OD_SIMPLES = 20,
    ID_ODA = 21,
    ID_OI = 22,
    ID_OI_COMPOSTO = 23,
    ID_OI_SIMPLES = 24,
    ID_OIA = 25,
    ID_AADND = 26,
    ID_AADND_COMPOSTO = 27,
    ID_AADND_SIMPLES = 28,
    ID_AADNE = 29,
    ID_AADVL = 30,
    ID_AADVL_COMPOSTO = 31,
    ID_AADVL_SIMPLES = 32,
    ID_AADVO = 33,
    ID_AADVO_COMPOSTO = 34,
    ID_AADVO_SIMPLES = 35,
    ID_APOSTO = 36,
    ID_SADJ = 37,
    ID_SADV = 38,
    ID_SDET = 39,
    ID_SN = 40,
    ID_SP = 41,
    ID_SVL = 42,
    ID_SVTD = 43,
    ID_SVTDI = 44,
    ID_SVTI = 45,
    ID_SVI = 46,
    ID_OSADJ = 47,
    ID_OSADV = 48,
    ID_OSS = 49,
    ID_OSSAP = 50,
    ID_OSSAPO = 51,
    ID_OSSCN = 52,
    ID_OSSOD = 53,
    ID_OSSOI = 54,
    ID_OSSPSUJ = 55,
    ID_OSSS = 56,
    ID_ORI = 57,
    ID_ORP = 58,
    ID_ORG = 59,
    ID_SREL = 60
};

// The categories whose recursion guard counts their ancestors; every
// other refuses the item where its nearest ancestor of its category
// started (CatNaoTerminal::RecursaoPendente).
inline bool ContaSeusAncestrais(uint32_t categoria) {
    // An ID that is not listed falls silently to the default, so a new category whose guard has to
    // count ancestors must be added here. Names that look alike can differ: ID_PERIODO (2) is
    // counted but ID_PERIODO_COORDENADO (3) is not, and ID_OSS (49) is but ID_OSSAP (50) is not.
    switch (categoria) {
        case ID_PERIODO: case ID_OSS: case ID_OSSAPO: case ID_ORI: case ID_ORP: case ID_ORG:
            return true;
        default:
            return false;
    }
}

// Gender, number and person of a compound, by the rule it matched.
class CatCompostoCoordenado : public CatNaoTerminal {
public:
    // The category comes in as a parameter because several subclasses share this class, and
    // NumeroCoordenado later tests it to treat ID_SUJ_COMPOSTO apart.
    CatCompostoCoordenado(uint32_t categoria, CatBasica* pai, TextoItens* dono)
        : CatNaoTerminal(categoria, pai, dono) {
        // The flag is inherited, so it has to be assigned in the body once the base is built; a
        // member initialiser cannot name it. In this header only this class sets it and only this
        // class overrides the three getters below, so the flag and the overrides belong together.
        TracosCalculados = 1;
    }
    // The three getters share one gate: RegraAtual must lie between 1 and the number of rules, and
    // that rule must have a coordinator. Otherwise they return the stored field unchanged. Past
    // the gate they compute afresh at each call and write the result back to the field, so a call
    // is not a pure read. A member that is itself a compound is asked through the same getters, so
    // one call can run down a whole chain.
    uint32_t PegaGenero() override;
    // Unlike the other two, this one also depends on the search: it reaches the recogniser through
    // Dono->Busca, so the node needs an owner with a search attached before its number is asked at
    // a coordinated rule. With no recogniser there, or no coordinator matched yet, the stored
    // Numero is returned.
    uint32_t PegaNumero() override;
    uint32_t PegaPessoa() override;

    // regra counts from 1 and is used as regras[regra - 1] without a check, here and in the next
    // two, so a direct caller must keep it in range. Two feminine members (2, 2) give 2; one
    // masculine is enough for 1, so (2, 1) gives 1. With a member missing, or a pair such as (2,
    // 0), Genero keeps its earlier value.
    uint32_t GeneroCoordenado(int regra);
    // The coordinator's type decides: 1 sets plural (2), 3 sets 0, and other types leave Numero
    // alone. Rule 2 of ID_SUJ_COMPOSTO joined by a comma or semicolon skips that step and takes
    // the second member's number: 2 there gives 2 whatever the first member has, while 0 leaves
    // Numero as it was.
    uint32_t NumeroCoordenado(int regra);
    // Starts again from 3 at each call, so it keeps nothing from an earlier one. The test for 1
    // comes after the test for 2 and therefore wins: (2, 3) gives 2, (2, 1) gives 1 and (3, 3)
    // stays 3. A missing member also gives 3.
    uint32_t PessoaCoordenada(int regra);
};

// Compilation reports an error if a rule names FRASE as an element, so in a valid grammar this
// category is not reached as the child of another.
class CatFRASE : public CatNaoTerminal {
public:
    CatFRASE(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_FRASE, pai, dono) {}
};

class CatPERIODO : public CatNaoTerminal {
public:
    CatPERIODO(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_PERIODO, pai, dono) {}
};

class CatPERIODO_COORDENADO : public CatNaoTerminal {
public:
    CatPERIODO_COORDENADO(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_PERIODO_COORDENADO, pai, dono) {}
};

class CatPERIODO_INDEPENDENTE : public CatNaoTerminal {
public:
    CatPERIODO_INDEPENDENTE(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_PERIODO_INDEPENDENTE, pai, dono) {}
};

class CatSUJ : public CatNaoTerminal {
public:
    CatSUJ(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SUJ, pai, dono) {}
};

// NumeroCoordenado recognises the pair that ends the list by its rule number, 2. Reordering and
// renumbering this category's rule texts would therefore change the verb agreement without raising
// an error.
class CatSUJ_COMPOSTO : public CatCompostoCoordenado {
public:
    CatSUJ_COMPOSTO(CatBasica* pai, TextoItens* dono) : CatCompostoCoordenado(ID_SUJ_COMPOSTO, pai, dono) {}
};

class CatSUJ_SIMPLES : public CatNaoTerminal {
public:
    CatSUJ_SIMPLES(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SUJ_SIMPLES, pai, dono) {}
};

class CatPREDICADO : public CatNaoTerminal {
public:
    CatPREDICADO(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_PREDICADO, pai, dono) {}
};

class CatPREDN : public CatNaoTerminal {
public:
    CatPREDN(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_PREDN, pai, dono) {}
};

class CatPREDV : public CatNaoTerminal {
public:
    CatPREDV(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_PREDV, pai, dono) {}
};

class CatPREDVN : public CatNaoTerminal {
public:
    CatPREDVN(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_PREDVN, pai, dono) {}
};

class CatPOBJ : public CatNaoTerminal {
public:
    CatPOBJ(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_POBJ, pai, dono) {}
};

class CatPSUJ : public CatNaoTerminal {
public:
    CatPSUJ(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_PSUJ, pai, dono) {}
};

class CatPSUJ_COMPOSTO : public CatCompostoCoordenado {
public:
    CatPSUJ_COMPOSTO(CatBasica* pai, TextoItens* dono) : CatCompostoCoordenado(ID_PSUJ_COMPOSTO, pai, dono) {}
};

class CatPSUJ_SIMPLES : public CatNaoTerminal {
public:
    CatPSUJ_SIMPLES(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_PSUJ_SIMPLES, pai, dono) {}
};

class CatAP : public CatNaoTerminal {
public:
    CatAP(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AP, pai, dono) {}
};

class CatCN : public CatNaoTerminal {
public:
    CatCN(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_CN, pai, dono) {}
};

class CatOD : public CatNaoTerminal {
public:
    CatOD(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OD, pai, dono) {}
};

class CatOD_COMPOSTO : public CatCompostoCoordenado {
public:
    CatOD_COMPOSTO(CatBasica* pai, TextoItens* dono) : CatCompostoCoordenado(ID_OD_COMPOSTO, pai, dono) {}
};

class CatOD_SIMPLES : public CatNaoTerminal {
public:
    CatOD_SIMPLES(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OD_SIMPLES, pai, dono) {}
};

class CatODA : public CatNaoTerminal {
public:
    CatODA(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_ODA, pai, dono) {}
};

class CatOI : public CatNaoTerminal {
public:
    CatOI(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OI, pai, dono) {}
};

class CatOI_COMPOSTO : public CatCompostoCoordenado {
public:
    CatOI_COMPOSTO(CatBasica* pai, TextoItens* dono) : CatCompostoCoordenado(ID_OI_COMPOSTO, pai, dono) {}
};

class CatOI_SIMPLES : public CatNaoTerminal {
public:
    CatOI_SIMPLES(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OI_SIMPLES, pai, dono) {}
};

class CatOIA : public CatNaoTerminal {
public:
    CatOIA(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OIA, pai, dono) {}
};

class CatAADND : public CatNaoTerminal {
public:
    CatAADND(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AADND, pai, dono) {}
};

class CatAADND_COMPOSTO : public CatCompostoCoordenado {
public:
    CatAADND_COMPOSTO(CatBasica* pai, TextoItens* dono) : CatCompostoCoordenado(ID_AADND_COMPOSTO, pai, dono) {}
};

class CatAADND_SIMPLES : public CatNaoTerminal {
public:
    CatAADND_SIMPLES(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AADND_SIMPLES, pai, dono) {}
};

class CatAADNE : public CatNaoTerminal {
public:
    CatAADNE(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AADNE, pai, dono) {}
};

class CatAADVL : public CatNaoTerminal {
public:
    CatAADVL(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AADVL, pai, dono) {}
};

// In spite of its name it derives from CatNaoTerminal and not from CatCompostoCoordenado, and so
// does CatAADVO_COMPOSTO below: neither takes its features from its members and coordinator.
class CatAADVL_COMPOSTO : public CatNaoTerminal {
public:
    CatAADVL_COMPOSTO(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AADVL_COMPOSTO, pai, dono) {}
};

class CatAADVL_SIMPLES : public CatNaoTerminal {
public:
    CatAADVL_SIMPLES(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AADVL_SIMPLES, pai, dono) {}
};

class CatAADVO : public CatNaoTerminal {
public:
    CatAADVO(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AADVO, pai, dono) {}
};

class CatAADVO_COMPOSTO : public CatNaoTerminal {
public:
    CatAADVO_COMPOSTO(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AADVO_COMPOSTO, pai, dono) {}
};

class CatAADVO_SIMPLES : public CatNaoTerminal {
public:
    CatAADVO_SIMPLES(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_AADVO_SIMPLES, pai, dono) {}
};

class CatAPOSTO : public CatNaoTerminal {
public:
    CatAPOSTO(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_APOSTO, pai, dono) {}
};

class CatSADJ : public CatNaoTerminal {
public:
    CatSADJ(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SADJ, pai, dono) {}
};

class CatSADV : public CatNaoTerminal {
public:
    CatSADV(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SADV, pai, dono) {}
};

class CatSDET : public CatNaoTerminal {
public:
    CatSDET(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SDET, pai, dono) {}
};

class CatSN : public CatNaoTerminal {
public:
    CatSN(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SN, pai, dono) {}
};

class CatSP : public CatNaoTerminal {
public:
    CatSP(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SP, pai, dono) {}
};

// This class and the next four are the verb groups. EhGrupoVerbal in Gramatica.cpp lists them by
// name, and an element naming one counts as a verb when the finite verb of a chain is chosen. A
// new group needs an entry there too, or the choice passes it over.
class CatSVL : public CatNaoTerminal {
public:
    CatSVL(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SVL, pai, dono) {}
};

class CatSVTD : public CatNaoTerminal {
public:
    CatSVTD(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SVTD, pai, dono) {}
};

class CatSVTDI : public CatNaoTerminal {
public:
    CatSVTDI(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SVTDI, pai, dono) {}
};

class CatSVTI : public CatNaoTerminal {
public:
    CatSVTI(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SVTI, pai, dono) {}
};

class CatSVI : public CatNaoTerminal {
public:
    CatSVI(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SVI, pai, dono) {}
};

class CatOSADJ : public CatNaoTerminal {
public:
    CatOSADJ(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSADJ, pai, dono) {}
};

class CatOSADV : public CatNaoTerminal {
public:
    CatOSADV(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSADV, pai, dono) {}
};

class CatOSS : public CatNaoTerminal {
public:
    CatOSS(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSS, pai, dono) {}
};

class CatOSSAP : public CatNaoTerminal {
public:
    CatOSSAP(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSSAP, pai, dono) {}
};

class CatOSSAPO : public CatNaoTerminal {
public:
    CatOSSAPO(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSSAPO, pai, dono) {}
};

class CatOSSCN : public CatNaoTerminal {
public:
    CatOSSCN(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSSCN, pai, dono) {}
};

class CatOSSOD : public CatNaoTerminal {
public:
    CatOSSOD(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSSOD, pai, dono) {}
};

class CatOSSOI : public CatNaoTerminal {
public:
    CatOSSOI(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSSOI, pai, dono) {}
};

class CatOSSPSUJ : public CatNaoTerminal {
public:
    CatOSSPSUJ(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSSPSUJ, pai, dono) {}
};

class CatOSSS : public CatNaoTerminal {
public:
    CatOSSS(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_OSSS, pai, dono) {}
};

class CatORI : public CatNaoTerminal {
public:
    CatORI(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_ORI, pai, dono) {}
};

class CatORP : public CatNaoTerminal {
public:
    CatORP(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_ORP, pai, dono) {}
};

class CatORG : public CatNaoTerminal {
public:
    CatORG(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_ORG, pai, dono) {}
};

// Holds the highest number. A category added after it would need a name at the matching place in
// kNomesCategorias, a count in kNumRegrasCategoria and its rule texts after the present ones,
// since compilation walks these tables in step up to kNumCategorias.
class CatSREL : public CatNaoTerminal {
public:
    CatSREL(CatBasica* pai, TextoItens* dono) : CatNaoTerminal(ID_SREL, pai, dono) {}
};

}  // namespace cotejo
