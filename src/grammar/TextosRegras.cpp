// The grammar as it is written: the rule texts of the 60 categories, in
// category order and, within a category, in the order the rules are tried.
// Printing shows these texts; the rule tables are compiled from them.
#include "grammar/TextosRegras.h"

namespace cotejo {

// Three parallel tables hold the grammar as constant data: the category names, how many rules each
// has, and one flat list of the rule texts. The same category order runs through them, and a
// category's place is its id minus one, so a category that is added, dropped or moved has to
// change in each table and in the ids together. The order also carries meaning: the clause
// categories stand last, from OSADJ to SREL, and the solution tests take any id from ID_OSADJ up
// as a clause with verbs of its own. A new category that is no clause therefore belongs before
// OSADJ.
const char* const kNomesCategorias[kNumCategorias] = {
    "FRASE",
    "PERIODO",
    "PERIODO_COORDENADO",
    "PERIODO_INDEPENDENTE",
    "SUJ",
    "SUJ_COMPOSTO",
    "SUJ_SIMPLES",
    "PREDICADO",
    "PREDN",
    "PREDV",
    "PREDVN",
    "POBJ",
    "PSUJ",
    "PSUJ_COMPOSTO",
    "PSUJ_SIMPLES",
    "AP",
    "CN",
    "OD",
    "OD_COMPOSTO",
    "OD_SIMPLES",
    "ODA",
    "OI",
    "OI_COMPOSTO",
    "OI_SIMPLES",
    "OIA",
    "AADND",
    "AADND_COMPOSTO",
    "AADND_SIMPLES",
    "AADNE",
    "AADVL",
    "AADVL_COMPOSTO",
    "AADVL_SIMPLES",
    "AADVO",
    "AADVO_COMPOSTO",
    "AADVO_SIMPLES",
    "APOSTO",
    "SADJ",
    "SADV",
    "SDET",
    "SN",
    "SP",
    "SVL",
    "SVTD",
    "SVTDI",
    "SVTI",
    "SVI",
    "OSADJ",
    "OSADV",
    "OSS",
    "OSSAP",
    "OSSAPO",
    "OSSCN",
    "OSSOD",
    "OSSOI",
    "OSSPSUJ",
    "OSSS",
    "ORI",
    "ORP",
    "ORG",
    "SREL",
};

// The flat list below has no marks between categories but its comments, so these counts are what
// tells where each one's rules begin: at the sum of the counts before it. The first nine add up to
// 21, so the 15 rules of PREDV stand at places 21 to 35, counted from 0, and PREDVN begins at 36.
// A rule added or removed must change its category's count here as well as the total, which is
// 141; a wrong count shifts the start of every category after it, while the compiler sees only the
// array sizes.
const uint8_t kNumRegrasCategoria[kNumCategorias] = {
    2, 2, 2, 3, 3, 2, 3, 3, 1, 15, 7, 2, 3, 2, 2, 2, 2, 4, 2, 1, 1, 5, 2, 1, 1, 3, 2, 2, 2, 4, 2, 1, 5, 2, 2, 2, 1, 1, 4, 3, 3, 1, 1, 1, 1, 1, 3, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6
};

// The number between the # signs restarts at 1 in each category and follows the order, so a rule
// put in the middle renumbers those after it. The solution tests find some rules by exact text,
// spaces included, and TestesForaDaGramatica reports one that is gone: an edit here may need the
// same edit in TestesSolucao.cpp. They count elements from 0 with brackets flattened: in
// PERIODO_INDEPENDENTE#1, AADVO is 0, virgula 1, SUJ 2 and the second AADVO 3. Accented letters
// are single-byte hex escapes; one followed by a hex digit or a letter from a to f would swallow
// it, so split the literal there.
const char* const kTextosRegras[kNumRegras] = {
    // 1 FRASE
    "FRASE#1#[{'mas', 'e', 'ou', 'por\xE9m', 'contudo', 'entretanto', 'todavia', 'no entanto'} + [virgula]] + PERIODO",
    "FRASE#2#[{'mas', 'e', 'ou', 'por\xE9m', 'contudo', 'entretanto', 'todavia', 'no entanto'} + [virgula]] + "
    "[AADVO + [virgula]] + SUJ + [AADVO] + delimitador",
    // 2 PERIODO
    "PERIODO#1#PERIODO_INDEPENDENTE",
    "PERIODO#2#PERIODO_COORDENADO",
    // 3 PERIODO_COORDENADO
    "PERIODO_COORDENADO#1#[coordenador] + PERIODO_INDEPENDENTE + coordenador + PERIODO_COORDENADO",
    "PERIODO_COORDENADO#2#[coordenador] + PERIODO_INDEPENDENTE + coordenador + PERIODO_INDEPENDENTE",
    // 4 PERIODO_INDEPENDENTE
    "PERIODO_INDEPENDENTE#1#[AADVO + [virgula]] + SUJ(x) + [AADVO] + PREDICADO(x) + [AADVO]",
    "PERIODO_INDEPENDENTE#2#[AADVO + [virgula]] + PREDICADO(x) + [AADVO] + SUJ(x) + [AADVO]",
    "PERIODO_INDEPENDENTE#3#[AADVO + [virgula]] + PREDICADO + [AADVO]",
    // 5 SUJ
    "SUJ#1#OSSS",
    "SUJ(i)#2#SUJ_SIMPLES(i)",
    "SUJ(i)#3#SUJ_COMPOSTO(i)",
    // 6 SUJ_COMPOSTO
    "SUJ_COMPOSTO(i)#1#[coordenador] + SUJ_SIMPLES + coordenador(i) + SUJ_COMPOSTO",
    "SUJ_COMPOSTO(i)#2#[coordenador] + SUJ_SIMPLES + coordenador(i) + SUJ_SIMPLES",
    // 7 SUJ_SIMPLES
    "SUJ_SIMPLES(i)#1#{'eu', 'tu', 'ele', 'ela', 'n\xF3s', 'v\xF3s', 'eles', 'elas'}(i)",
    "SUJ_SIMPLES(i)#2#SN(i) + [APOSTO]",
    "SUJ_SIMPLES(i)#3#SN(i) + virgula + APOSTO + virgula",
    // 8 PREDICADO
    "PREDICADO(i)#1#PREDVN(i)",
    "PREDICADO(i)#2#PREDV(i)",
    "PREDICADO(i)#3#PREDN(i)",
    // 9 PREDN
    "PREDN(i)#1#SVL(i) + PSUJ(i)",
    // 10 PREDV
    "PREDV(i)#1#verbo(aux) + [verbo(aux)] + ODA + SVTDI(i) + OI",
    "PREDV(i)#2#verbo(aux) + [verbo(aux)] + OIA + SVTDI(i) + OD",
    "PREDV(i)#3#verbo(aux) + [verbo(aux)] + ODA + SVTD(i)",
    "PREDV(i)#4#verbo(aux) + [verbo(aux)] + OIA + SVTI(i)",
    "PREDV(i)#5#ODA + SVTDI(i) + OI",
    "PREDV(i)#6#OIA + SVTDI(i) + OD",
    "PREDV(i)#7#ODA + SVTD(i)",
    "PREDV(i)#8#OIA + SVTI(i)",
    "PREDV(i)#9#SVTDI(i) + OD + OI",
    "PREDV(i)#10#SVTDI(i) + OI + AP",
    "PREDV(i)#11#SVTDI(i) + OI + OD",
    "PREDV(i)#12#SVTD(i) + AP",
    "PREDV(i)#13#SVTD(i) + OD",
    "PREDV(i)#14#SVTI(i) + OI",
    "PREDV(i)#15#SVI(i)",
    // 11 PREDVN
    "PREDVN(i)#1#ODA(x) + SVTD(i) + POBJ(x)",
    "PREDVN(i)#2#ODA + SVTD(i) + PSUJ(i)",
    "PREDVN(i)#3#SVTI(i) + OI(x) + POBJ(x)",
    "PREDVN(i)#4#SVTD(i) + OD(x) + POBJ(x)",
    "PREDVN(i)#5#SVTD(i) + POBJ(x) + OD(x)",
    "PREDVN(i)#6#SVTD(i) + OD + PSUJ(i)",
    "PREDVN(i)#7#SVI(i) + PSUJ(i)",
    // 12 POBJ
    "POBJ(i)#1#SADJ(i)",
    "POBJ(i)#2#SN(i)",
    // 13 PSUJ
    "PSUJ#1#OSSPSUJ",
    "PSUJ(i)#2#PSUJ_COMPOSTO(i)",
    "PSUJ(i)#3#PSUJ_SIMPLES(i)",
    // 14 PSUJ_COMPOSTO
    "PSUJ_COMPOSTO(i)#1#[coordenador] + PSUJ_SIMPLES + coordenador(i) + PSUJ_COMPOSTO",
    "PSUJ_COMPOSTO(i)#2#[coordenador] + PSUJ_SIMPLES + coordenador(i) + PSUJ_SIMPLES",
    // 15 PSUJ_SIMPLES
    "PSUJ_SIMPLES(i)#1#SADJ(i)",
    "PSUJ_SIMPLES(i)#2#SN(i)",
    // 16 AP
    "AP#1#OSSAP",
    "AP#2#pap + SN",
    // 17 CN
    "CN#1#OSSCN",
    "CN#2#SP",
    // 18 OD
    "OD(i)#1#hifen + {'me', 'te', 'se', 'o', 'a', 'nos', 'vos', 'os', 'as'}(i)",
    "OD(i)#2#OSSOD",
    "OD(i)#3#OD_COMPOSTO(i)",
    "OD(i)#4#OD_SIMPLES(i)",
    // 19 OD_COMPOSTO
    "OD_COMPOSTO(i)#1#[coordenador] + OD_SIMPLES + coordenador(i) + OD_COMPOSTO",
    "OD_COMPOSTO(i)#2#[coordenador] + OD_SIMPLES + coordenador(i) + OD_SIMPLES",
    // 20 OD_SIMPLES
    "OD_SIMPLES(i)#1#SN(i)",
    // 21 ODA
    "ODA(i)#1#{'me', 'te', 'se', 'o', 'a', 'nos', 'vos', 'os', 'as'}(i)",
    // 22 OI
    "OI(i)#1#hifen + {'me', 'te', 'se', 'lhe', 'nos', 'vos', 'lhes'}(i)",
    "OI(i)#2#poi + {'mim', 'ti', 'si', 'ele', 'ela', 'n\xF3s', 'v\xF3s', 'eles', 'elas'}(i)",
    "OI(i)#3#OSSOI",
    "OI(i)#4#OI_SIMPLES(i)",
    "OI(i)#5#OI_COMPOSTO(i)",
    // 23 OI_COMPOSTO
    "OI_COMPOSTO(i)#1#[coordenador] + [poi] + OI_SIMPLES + coordenador(i) + OI_COMPOSTO",
    "OI_COMPOSTO(i)#2#[coordenador] + [poi] + OI_SIMPLES + coordenador(i) + [poi] + OI_SIMPLES",
    // 24 OI_SIMPLES
    "OI_SIMPLES(i)#1#[poi] + SN(i)",
    // 25 OIA
    "OIA(i)#1#{'me', 'te', 'se', 'lhe', 'nos', 'vos', 'lhes'}(i)",
    // 26 AADND
    "AADND#1#OSADJ",
    "AADND(i)#2#AADND_SIMPLES(i)",
    "AADND(i)#3#AADND_COMPOSTO(i)",
    // 27 AADND_COMPOSTO
    "AADND_COMPOSTO(i)#1#[coordenador] + AADND_SIMPLES + coordenador(i) + AADND_COMPOSTO",
    "AADND_COMPOSTO(i)#2#[coordenador] + AADND_SIMPLES + coordenador(i) + AADND_SIMPLES",
    // 28 AADND_SIMPLES
    "AADND_SIMPLES(i)#1#SADJ(i)",
    "AADND_SIMPLES#2#SP",
    // 29 AADNE
    "AADNE(i)#1#[SDET(i)] + nucleo(adj(i))",
    "AADNE(i)#2#SDET(i)",
    // 30 AADVL
    "AADVL#1#{'comigo', 'contigo', 'consigo', 'conosco', 'convosco'}",
    "AADVL#2#paadv + {'mim', 'ti', 'si', 'ele', 'ela', 'n\xF3s', 'v\xF3s', 'eles', 'elas'}",
    "AADVL#3#AADVL_SIMPLES",
    "AADVL#4#AADVL_COMPOSTO",
    // 31 AADVL_COMPOSTO
    "AADVL_COMPOSTO#1#[coordenador] + AADVL_SIMPLES + coordenador + AADVL_COMPOSTO",
    "AADVL_COMPOSTO#2#[coordenador] + AADVL_SIMPLES + coordenador + AADVL_SIMPLES",
    // 32 AADVL_SIMPLES
    "AADVL_SIMPLES#1#SADV",
    // 33 AADVO
    "AADVO#1#OSADV",
    "AADVO#2#{'comigo', 'contigo', 'consigo', 'conosco', 'convosco'}",
    "AADVO#3#paadv + {'mim', 'ti', 'si', 'ele', 'ela', 'n\xF3s', 'v\xF3s', 'eles', 'elas'}",
    "AADVO#4#AADVO_SIMPLES",
    "AADVO#5#AADVO_COMPOSTO",
    // 34 AADVO_COMPOSTO
    "AADVO_COMPOSTO#1#[coordenador] + AADVO_SIMPLES + coordenador + AADVO_COMPOSTO",
    "AADVO_COMPOSTO#2#[coordenador] + AADVO_SIMPLES + coordenador + AADVO_SIMPLES",
    // 35 AADVO_SIMPLES
    "AADVO_SIMPLES#1#SADV",
    "AADVO_SIMPLES#2#SP",
    // 36 APOSTO
    "APOSTO#1#OSSAPO",
    "APOSTO#2#SN",
    // 37 SADJ
    "SADJ(i)#1#[AADVL] + nucleo(adj(i)) + [CN] + [SADJ(i)]",
    // 38 SADV
    "SADV#1#[AADVL] + nucleo(adv) + [CN] + [AADVL]",
    // 39 SDET
    "SDET(i)#1#[<todo>] + nucleo(art(i))",
    "SDET(i)#2#{'cerca de', 'perto de', 'mais de'} ",
    "SDET(i)#3#{'cujo', 'cuja', 'cujos', 'cujas', 'que', 'qual', 'quais'}(i)",
    "SDET(i)#4#pronome_relativo",
    // 40 SN
    "SN(i)#1#pron(subst(i))",
    "SN(i)#2#[AADVL] + [AADNE(i)] + nucleo(subst(i)) + [CN] + [AADND(i)]",
    "SN(i)#3#[AADVL] + AADNE(i) + nucleo(adj(i)) + [AADND(i)]",
    // 41 SP
    "SP#1#preposicao + SN",
    "SP#2#preposicao + SADJ",
    "SP#3#preposicao + SADV",
    // 42 SVL
    "SVL(i)#1#[verbo(aux) + [verbo(aux)]] + verbo(vl(i))",
    // 43 SVTD
    "SVTD(i)#1#[verbo(aux) + [verbo(aux)]] + verbo(vtd(i))",
    // 44 SVTDI
    "SVTDI(i)#1#[verbo(aux) + [verbo(aux)]] + verbo(vtdi(i))",
    // 45 SVTI
    "SVTI(i)#1#[verbo(aux) + [verbo(aux)]] + verbo(vti(i))",
    // 46 SVI
    "SVI(i)#1#[verbo(aux) + [verbo(aux)]] + verbo(vi(i))",
    // 47 OSADJ
    "OSADJ#1#ORG",
    "OSADJ#2#ORP",
    "OSADJ#3#SREL",
    // 48 OSADV
    "OSADV#1#ORG",
    "OSADV#2#ORP",
    "OSADV#3#subordinante + PERIODO",
    // 49 OSS
    "OSS#1#ORI",
    "OSS#2#integrante + PERIODO",
    // 50 OSSAP
    "OSSAP#1#OSS",
    // 51 OSSAPO
    "OSSAPO#1#PERIODO",
    // 52 OSSCN
    "OSSCN#1#[pcn] + OSS",
    // 53 OSSOD
    "OSSOD#1#OSS",
    // 54 OSSOI
    "OSSOI#1#[poi] + OSS",
    // 55 OSSPSUJ
    "OSSPSUJ#1#OSS",
    // 56 OSSS
    "OSSS#1#OSS",
    // 57 ORI
    "ORI#1#PERIODO(verbo = infPess)",
    // 58 ORP
    "ORP#1#PERIODO(verbo = participio)",
    // 59 ORG
    "ORG#1#PERIODO(verbo = gerundio)",
    // 60 SREL
    "SREL#1#PERIODO(sujeito = pronome_relativo)",
    "SREL#2#PERIODO(od = pronome_relativo)",
    "SREL#3#PERIODO(oi = pronome_relativo)",
    "SREL#4#PERIODO(aadv = pronome_relativo)",
    "SREL#5#PERIODO(aadne = pronome_relativo)",
    "SREL#6#PERIODO(cn = pronome_relativo)",
};

}  // namespace cotejo
