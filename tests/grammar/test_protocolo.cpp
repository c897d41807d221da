// The next-solution protocol, the recursion guards and the parse memo, on
// items whose matches the test recogniser decides.
#include <gtest/gtest.h>

#include <string>

#include "grammar/Categorias.h"
#include "support/ReconhecedorTeste.h"

namespace cotejo {
namespace {

using teste::Alternativa;
using teste::Revisao;

// Subject pronoun and intransitive verb: "Ele tarfa." and its relatives.
void SujeitoEVerbo(Revisao& r, uint32_t numeroSujeito, uint32_t numeroVerbo) {
    r.rec->Tracos(0, 1, numeroSujeito, 3);
    r.rec->Aceita(1, T_VERBO_VI, {{0, numeroVerbo, 3}});
}

std::string Arvore(Revisao& r, CatBasica& no) {
    r.LimpaTraco();
    no.Imprime(0);
    return r.Traco();
}

TEST(Protocolo, SingleParseGivesNothingNextThenStartsAgain) {
    Revisao r("Ele tarfa.");
    ASSERT_EQ(r.t->NumItens, 3);
    SujeitoEVerbo(r, 1, 1);
    CatFRASE raiz(nullptr, r.t);
    raiz.CriaFilhos();
    int pos = 0;
    ASSERT_EQ(raiz.Casa(&pos, 0, 0, 0), 1);
    EXPECT_EQ(pos, 2);
    ASSERT_NE(r.Busca().UltimoNoCasado, nullptr);
    EXPECT_NE(r.Busca().UltimoNoCasado->Descricao.find("tarfa"), std::string::npos);
    const std::string primeira = Arvore(r, raiz);
    EXPECT_NE(primeira.find("//SVI(i)#1#"), std::string::npos);

    ++r.Busca().UltimoNoCasado->RegraAtual;
    r.Busca().UltimoNoCasado = nullptr;
    pos = 0;
    EXPECT_EQ(raiz.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(pos, 0);

    // Back at rest: the next call is a first call again.
    ASSERT_EQ(raiz.Casa(&pos, 0, 0, 0), 1);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(Arvore(r, raiz), primeira);
}

TEST(Protocolo, LastMatchedLeafDiesWithItsTree) {
    Revisao r("Ele tarfa.");
    SujeitoEVerbo(r, 1, 1);
    const int antes = r.t->ContadorElementos;
    auto* raiz = new CatFRASE(nullptr, r.t);
    raiz->CriaFilhos();
    int pos = 0;
    ASSERT_EQ(raiz->Casa(&pos, 0, 0, 0), 1);
    ASSERT_NE(r.Busca().UltimoNoCasado, nullptr);
    delete raiz;
    EXPECT_EQ(r.Busca().UltimoNoCasado, nullptr);
    EXPECT_EQ(r.t->ContadorElementos, antes);
}

TEST(Protocolo, PredicateAgreesWithTheSubject) {
    for (auto [sujeito, verbo, esperado] : {std::tuple{1u, 1u, 1}, {2u, 1u, 0}, {2u, 2u, 1}, {0u, 2u, 1}}) {
        Revisao r("Eles tarfam.");
        SujeitoEVerbo(r, sujeito, verbo);
        CatFRASE raiz(nullptr, r.t);
        raiz.CriaFilhos();
        int pos = 0;
        EXPECT_EQ(raiz.Casa(&pos, 0, 0, 0), esperado) << sujeito << " " << verbo;
    }
}

// A predicative let off agreement (one that opens with a determiner) hands
// the predicate the gender it was held to, not its own: "(A casa) é o
// lugar." leaves the predicate feminine; a predicative that agrees hands
// up that same gender.
TEST(Protocolo, PredicativeLeavesThePredicateTheGenderItWasHeldTo) {
    for (auto [predicativo, esperado] : {std::pair{1u, 2u}, {2u, 2u}}) {
        Revisao r("\xE9 o lugar.");
        r.rec->Aceita(0, T_VERBO_VL, {{0, 1, 3}});
        r.rec->Aceita(1, T_NUCLEO_ART, {{predicativo, 1, 3}});
        r.rec->Aceita(2, T_NUCLEO_SUBST, {{predicativo, 1, 3}});
        CatPREDN predn(nullptr, r.t);
        predn.CriaFilhos();
        int pos = 0;
        ASSERT_EQ(predn.Casa(&pos, 2, 1, 3), 1) << predicativo;
        EXPECT_EQ(pos, 3);
        EXPECT_EQ(predn.LeGenero(), esperado) << predicativo;
    }
}

TEST(Protocolo, SecondElementNeverMatchingCallsTheFirstOnceMoreThanItsSolutions) {
    Revisao r("de x.");
    r.rec->Aceita(0, T_POI, {{}, {}, {}});
    CatOI oi(nullptr, r.t);
    oi.CriaFilhos();
    int pos = 0;
    // OI#2 is poi + a word set; no word set holds "x".
    EXPECT_EQ(oi.CasaExpansao(2, 0, &pos), 0);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(r.rec->Chamadas(T_POI), 4);
    EXPECT_EQ(r.rec->Chamadas(teste::K_LISTA), 3);
    // The first element is back at rest: a second try asks the same again.
    EXPECT_EQ(oi.CasaExpansao(2, 0, &pos), 0);
    EXPECT_EQ(r.rec->Chamadas(T_POI), 8);
    EXPECT_EQ(r.rec->Chamadas(teste::K_LISTA), 6);
}

// A lemma has one solution: an element after it that fails ends the
// expansion without asking the lemma again (SDET#1 is [<todo>] + nucleo(art)).
TEST(Protocolo, LemmaFirstIsNotAskedForASecondSolution) {
    Revisao r("todo x.");
    r.rec->Aceita(0, teste::K_CANONICA);
    CatSDET sdet(nullptr, r.t);
    sdet.CriaFilhos();
    int pos = 0;
    EXPECT_EQ(sdet.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(r.rec->Chamadas(teste::K_CANONICA), 1);
}

TEST(Protocolo, DriverRetriesTheExpansionThatMatched) {
    Revisao r("pode tarfar.");
    r.rec->Aceita(0, T_VERBO_AUX);
    r.rec->Aceita(1, T_VERBO_VI, {{0, 0, 0, 1, 12}});  // an infinitive
    CatSVI svi(nullptr, r.t);
    svi.CriaFilhos();
    int pos = 0;
    ASSERT_EQ(svi.Casa(&pos, 0, 0, 0), 1);
    EXPECT_EQ(pos, 2);
    CatBasica* verbo = r.Busca().UltimoNoCasado;
    EXPECT_EQ(verbo, svi.Filho(2));
    // Replay: the same expansion gives the same match.
    pos = 0;
    r.Busca().UltimoNoCasado = nullptr;
    ASSERT_EQ(svi.Casa(&pos, 0, 0, 0), 1);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(r.Busca().UltimoNoCasado, verbo);
    // Moving on from the verb: no other solution, and everything back at
    // rest, so that the next call finds the same match from the start.
    ++r.Busca().UltimoNoCasado->RegraAtual;
    pos = 0;
    EXPECT_EQ(svi.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(pos, 0);
    r.Busca().UltimoNoCasado = nullptr;
    ASSERT_EQ(svi.Casa(&pos, 0, 0, 0), 1);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(r.Busca().UltimoNoCasado, verbo);
}

// The verb after the chain's finite verb is never finite: any of the
// infinitive, the gerund and the two participles, none of the others.
TEST(Protocolo, VerbAfterTheFiniteAuxiliaryIsNotFinite) {
    for (auto [forma, esperado] : {std::pair{1u, 0}, {3u, 0}, {11u, 0}, {12u, 1}, {13u, 1}, {14u, 1}, {15u, 1}}) {
        Revisao r("pode tarfa.");
        r.rec->Aceita(0, T_VERBO_AUX);
        r.rec->Aceita(1, T_VERBO_VI, {{0, 0, 0, 1, forma}});
        CatSVI svi(nullptr, r.t);
        svi.CriaFilhos();
        int pos = 0;
        EXPECT_EQ(svi.Casa(&pos, 0, 0, 0), esperado) << forma;
        EXPECT_EQ(pos, esperado ? 2 : 0) << forma;
    }
}

// In a reduced clause the verb after its first one keeps the clause's form
// unless it is an auxiliary: the gerund clause's main verb is a gerund too.
TEST(Protocolo, VerbAfterTheFirstOfAReducedClauseKeepsTheClausesForm) {
    for (auto [forma, esperado] : {std::pair{13u, 1}, {12u, 0}, {14u, 0}, {1u, 0}}) {
        Revisao r("estando tarfando.");
        r.rec->Aceita(0, T_VERBO_AUX);
        r.rec->Aceita(1, T_VERBO_VI, {{0, 0, 0, 1, forma}});
        CatSVI svi(nullptr, r.t);
        svi.CriaFilhos();
        svi.AtribuiFormaVerbal(13);
        int pos = 0;
        EXPECT_EQ(svi.Casa(&pos, 0, 0, 0), esperado) << forma;
    }
}

TEST(Protocolo, VerbFormGoesToEveryChildCalledButWordSets) {
    Revisao r("o x.");
    CatODA oda(nullptr, r.t);
    oda.CriaFilhos();
    oda.AtribuiFormaVerbal(12);
    CatSVI svi(nullptr, r.t);
    svi.CriaFilhos();
    svi.AtribuiFormaVerbal(12);
    int pos = 0;
    oda.Casa(&pos, 0, 0, 0);
    svi.Casa(&pos, 0, 0, 0);
    EXPECT_EQ(oda.Filho(0)->FormaVerbal, 0u);
    EXPECT_EQ(svi.Filho(2)->FormaVerbal, 12u);
    EXPECT_EQ(svi.Filho(0)->FormaVerbal, 12u);
}

TEST(Protocolo, WordSetKeepsAConstraintAndHandsItUp) {
    Revisao r("ele x.");
    r.rec->Tracos(0, 1, 1, 3);
    CatSUJ_SIMPLES s(nullptr, r.t);
    s.CriaFilhos();
    int pos = 0;
    ASSERT_EQ(s.Casa(&pos, 2, 0, 0), 1);
    EXPECT_EQ(s.PegaGenero(), 2u);
    EXPECT_EQ(s.PegaNumero(), 1u);
    EXPECT_EQ(s.PegaPessoa(), 3u);
}

// Guards on hand-built chains of nodes.
TEST(Guardas, FimDeFraseByPositionAndType) {
    Revisao r("a b c d e f.");
    ASSERT_EQ(r.t->NumItens, 7);
    CatSUJ no(nullptr, r.t);
    EXPECT_TRUE(no.FimDeFrase(-1));
    EXPECT_TRUE(no.FimDeFrase(7));
    EXPECT_TRUE(no.FimDeFrase(8));
    for (int tipo : {'e', 'i', 'j', 'k', 'm', 'n', 'o'}) {
        r.t->Itens[1]->TipoItem = static_cast<uint8_t>(tipo);
        EXPECT_TRUE(no.FimDeFrase(1)) << tipo;
    }
    for (int tipo : {int('g'), int('h'), int('l'), int('f'), int('d'), int('p'), int('q'), 126, 139}) {
        r.t->Itens[1]->TipoItem = static_cast<uint8_t>(tipo);
        EXPECT_FALSE(no.FimDeFrase(1)) << tipo;
    }
}

TEST(Guardas, SameCategoryAtTheSameItemIsRefusedByDistance) {
    Revisao r("a b c.");
    CatSUJ longe(nullptr, r.t);
    CatSUJ_SIMPLES meio1(&longe, r.t);
    CatSUJ perto(&meio1, r.t);
    CatSN meio2(&perto, r.t);
    CatSUJ no(&meio2, r.t);
    longe.InicioCasamento = 1;
    perto.InicioCasamento = 1;
    EXPECT_EQ(no.RecursaoPendente(1), 2);
    perto.InicioCasamento = 0;
    EXPECT_EQ(no.RecursaoPendente(1), 0);  // only the nearest SUJ counts
    CatFRASE raiz(nullptr, r.t);
    EXPECT_EQ(raiz.RecursaoPendente(0), 0);
}

TEST(Guardas, PeriodoNeedsAnotherVerbFormThanItsPeriodoAncestors) {
    Revisao r("a b c.");
    CatPERIODO acima(nullptr, r.t);
    CatOSS oss(&acima, r.t);
    CatPERIODO no(&oss, r.t);
    acima.InicioCasamento = 2;
    EXPECT_EQ(no.RecursaoPendente(0), 1);
    no.AtribuiFormaVerbal(12);
    EXPECT_EQ(no.RecursaoPendente(0), 0);
}

TEST(Guardas, ClauseCategoriesNestThreeDeep) {
    Revisao r("a b c.");
    CatFRASE raiz(nullptr, r.t);
    CatOSS o1(&raiz, r.t), o2(&o1, r.t), o3(&o2, r.t), o4(&o3, r.t), o5(&o4, r.t);
    EXPECT_EQ(o4.RecursaoPendente(0), 0);
    EXPECT_EQ(o5.RecursaoPendente(0), 1);
    // Without a parent above the fourth, the chain is not counted as one.
    CatORI i1(nullptr, r.t), i2(&i1, r.t), i3(&i2, r.t), i4(&i3, r.t), i5(&i4, r.t);
    EXPECT_EQ(i5.RecursaoPendente(0), 0);
}

TEST(Memo, RefusedCallTouchesNothing) {
    Revisao r("a; b.");
    ASSERT_EQ(r.t->Itens[1]->TipoItem, ITEM_PONTOVIRGULA);
    CatSUJ suj(nullptr, r.t);
    suj.CriaFilhos();
    int pos = 1;
    EXPECT_EQ(suj.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(r.t->Itens[1]->Memo.Entradas(), 0u);
    EXPECT_EQ(suj.FimCasamento, -1);
    EXPECT_EQ(suj.RegraAtual, 1);
}

TEST(Memo, GrandchildrenAreCreatedOnTheFirstCallOnly) {
    Revisao r("a b.");
    CatSUJ suj(nullptr, r.t);
    suj.CriaFilhos();
    const int antes = r.t->ContadorElementos;
    int pos = 0;
    suj.Casa(&pos, 0, 0, 0);
    const int depois = r.t->ContadorElementos;
    // OSSS 1 child, SUJ_SIMPLES 7, SUJ_COMPOSTO 8, each with their own below once called.
    EXPECT_GE(depois - antes, 16);
    suj.Casa(&pos, 0, 0, 0);
    EXPECT_EQ(r.t->ContadorElementos, depois);
}

// SP: each rule is a preposition leaf and a phrase (child positions 0-1,
// 2-3, 4-5). A match makes only the children whose element it called.
TEST(Memo, ChildIsMadeWhenItsElementIsFirstCalled) {
    {
        Revisao r("de casa.");  // no preposition: every rule fails at its leaf
        const int antes = r.t->ContadorElementos;
        CatSP sp(nullptr, r.t);
        int pos = 0;
        EXPECT_EQ(sp.Casa(&pos, 0, 0, 0), 0);
        for (int i : {0, 2, 4}) EXPECT_NE(sp.Filho(i), nullptr) << i;
        for (int i : {1, 3, 5}) EXPECT_EQ(sp.Filho(i), nullptr) << i;
        EXPECT_EQ(r.t->ContadorElementos - antes, 4);
        EXPECT_EQ(r.Busca().NosCriados, 3u);
    }
    Revisao r("de casa.");
    r.rec->Aceita(0, teste::K_PREPOSICAO);
    r.rec->Aceita(1, T_NUCLEO_SUBST);
    CatSP sp(nullptr, r.t);
    int pos = 0;
    ASSERT_EQ(sp.Casa(&pos, 0, 0, 0), 1);
    EXPECT_EQ(pos, 2);
    ASSERT_NE(sp.Filho(1), nullptr);
    EXPECT_EQ(sp.Filho(1)->Categoria, static_cast<uint32_t>(ID_SN));
    for (int i = 2; i < 6; ++i) EXPECT_EQ(sp.Filho(i), nullptr) << i;
    // Walking the children made them all, as a first match would not.
    sp.CriaFilhos();
    for (int i = 0; i < 6; ++i) EXPECT_NE(sp.Filho(i), nullptr) << i;
}

TEST(Memo, FailedRuleIsSkippedWithTheSameConstraintsOnly) {
    Revisao r("a b.");
    CatSP sp(nullptr, r.t);
    sp.CriaFilhos();
    int pos = 0;
    EXPECT_EQ(sp.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(r.rec->Chamadas(teste::K_PREPOSICAO), 3);
    for (int regra = 0; regra < 3; ++regra) EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_SP - 1, regra, 0, 0, 0, 0), 0);
    // Every rule failed from rule 1: the key is marked, and the next call reads one entry.
    EXPECT_EQ(r.t->Itens[0]->Memo.Le(MemoRegras::Chave(ID_SP - 1, 0, 0, 0, 0), 0), MemoRegras::kTodasFalham);
    EXPECT_EQ(sp.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(r.rec->Chamadas(teste::K_PREPOSICAO), 3);
    EXPECT_EQ(sp.Casa(&pos, 0, 1, 0), 0);
    EXPECT_EQ(r.rec->Chamadas(teste::K_PREPOSICAO), 6);
    sp.AtribuiFormaVerbal(13);
    EXPECT_EQ(sp.Casa(&pos, 0, 1, 0), 0);
    EXPECT_EQ(r.rec->Chamadas(teste::K_PREPOSICAO), 9);
}

// The all-fail mark lands only on a first rule that failed, and reads as
// that failure wherever a rule's own entry is asked for.
TEST(Memo, AllFailMarkTakesOnlyAFailedFirstRule) {
    MemoRegras m;
    const uint32_t chave = MemoRegras::Chave(ID_SP - 1, 0, 0, 0, 0);
    m.MarcaTodasFalham(chave);
    EXPECT_EQ(m.Le(chave, 0), 2);
    EXPECT_EQ(m.Entradas(), 0u);
    m.Escreve(chave, 0, 1);
    m.MarcaTodasFalham(chave);
    EXPECT_EQ(m.Le(chave, 0), 1);
    m.Escreve(chave, 0, 0);
    m.MarcaTodasFalham(chave);
    EXPECT_EQ(m.Le(chave, 0), MemoRegras::kTodasFalham);
    EXPECT_EQ(m.Le(ID_SP - 1, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(m.Entradas(), 1u);
    m.MarcaTodasFalham(MemoRegras::kSemChave);
}

TEST(Memo, RuleThatMatchedStaysMarkedAfterItsSolutionsRunOut) {
    Revisao r("de casa.");
    r.rec->Aceita(0, teste::K_PREPOSICAO);
    r.rec->Aceita(1, T_NUCLEO_SUBST);
    CatSP sp(nullptr, r.t);
    sp.CriaFilhos();
    int pos = 0;
    ASSERT_EQ(sp.Casa(&pos, 0, 0, 0), 1);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(sp.RegraAtual, 1);
    EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_SP - 1, 0, 0, 0, 0, 0), 1);
    ++r.Busca().UltimoNoCasado->RegraAtual;
    pos = 0;
    EXPECT_EQ(sp.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_SP - 1, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_SP - 1, 1, 0, 0, 0, 0), 0);
}

TEST(Memo, NextSolutionAsksTheMatchedRuleFirstThenTheRest) {
    Revisao r("ele x.");
    CatSUJ suj(nullptr, r.t);
    suj.CriaFilhos();
    int pos = 0;
    ASSERT_EQ(suj.Casa(&pos, 0, 0, 0), 1);
    EXPECT_EQ(suj.RegraAtual, 2);
    EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_SUJ - 1, 2, 0, 0, 0, 0), 2);  // rule 3 not reached yet
    ++r.Busca().UltimoNoCasado->RegraAtual;
    pos = 0;
    EXPECT_EQ(suj.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(suj.RegraAtual, 1);
    EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_SUJ - 1, 1, 0, 0, 0, 0), 1);
    EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_SUJ - 1, 2, 0, 0, 0, 0), 0);
}

// A clause refused once below a PERIODO stays failed at that item, also
// where the guard would let it through.
TEST(Memo, FailureFromAGuardIsRememberedInEveryContext) {
    for (bool antesSobPeriodo : {false, true}) {
        Revisao r("que tarfa.");
        r.rec->Aceita(0, T_INTEGRANTE);
        r.rec->Aceita(1, T_VERBO_VI);
        if (antesSobPeriodo) {
            CatPERIODO acima(nullptr, r.t);
            CatOSS oss(&acima, r.t);
            oss.CriaFilhos();
            int pos = 0;
            EXPECT_EQ(oss.Casa(&pos, 0, 0, 0), 0);
        }
        CatOSS livre(nullptr, r.t);
        livre.CriaFilhos();
        int pos = 0;
        EXPECT_EQ(livre.Casa(&pos, 0, 0, 0), antesSobPeriodo ? 0 : 1) << antesSobPeriodo;
    }
}

// A rule that matched at a key and then fails there only under a guard
// keeps the key from the all-fail mark: a call free of the guard matches.
TEST(Memo, RuleFailingOnlyUnderAGuardLeavesNoAllFailMark) {
    Revisao r("que tarfa.");
    r.rec->Aceita(0, T_INTEGRANTE);
    r.rec->Aceita(1, T_VERBO_VI);
    const uint32_t chave = MemoRegras::Chave(ID_OSS - 1, 0, 0, 0, 0);
    CatOSS antes(nullptr, r.t);
    antes.CriaFilhos();
    int pos = 0;
    ASSERT_EQ(antes.Casa(&pos, 0, 0, 0), 1);
    ASSERT_EQ(r.t->Itens[0]->Memo.Le(chave, 0), 0);  // OSS#1 fails here, OSS#2 matched
    CatPERIODO acima(nullptr, r.t);
    CatOSS sob(&acima, r.t);
    sob.CriaFilhos();
    pos = 0;
    EXPECT_EQ(sob.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(r.t->Itens[0]->Memo.Le(chave, 0), 0);
    CatOSS depois(nullptr, r.t);
    depois.CriaFilhos();
    pos = 0;
    EXPECT_EQ(depois.Casa(&pos, 0, 0, 0), 1);
}

// A reduced clause's period has the clause's own form wherever it lies, so
// its memo cells serve every context: a failure there that the guard
// caused because a clause above started at the same item is not kept, and
// the same clause matches where nothing above refuses it.
TEST(Memo, PeriodOfAReducedClauseKeepsNoFailureAGuardAboveCaused) {
    for (bool antesNoMesmoItem : {false, true}) {
        Revisao r("tarfando.");
        r.rec->Aceita(0, T_VERBO_VI, {{0, 0, 0, 1, 13}});  // a gerund
        if (antesNoMesmoItem) {
            // The period of an infinitive clause at the same item, whose
            // leading adjunct is the gerund clause.
            CatPERIODO_INDEPENDENTE acima(nullptr, r.t);
            acima.InicioCasamento = 0;
            acima.FormaVerbal = 12;
            CatORG org(&acima, r.t);
            org.FormaVerbal = 12;
            org.CriaFilhos();
            int pos = 0;
            EXPECT_EQ(org.Casa(&pos, 0, 0, 0), 0);
            EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_PERIODO - 1, 0, 0, 0, 0, 13), 2);
            // The clause's own cell is the infinitive clause's, kept apart by its form.
            EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_ORG - 1, 0, 0, 0, 0, 12), 0);
        }
        CatORG livre(nullptr, r.t);
        livre.CriaFilhos();
        int pos = 0;
        EXPECT_EQ(livre.Casa(&pos, 0, 0, 0), 1) << antesNoMesmoItem;
        EXPECT_EQ(pos, 1);
    }
}

// Where the refusing ancestor lies inside the attempt, the failure holds
// in every context and is kept.
TEST(Memo, FailureFromAGuardBelowTheNodeIsKept) {
    Revisao r("a b.");
    CatSADV sadv(nullptr, r.t);
    sadv.CriaFilhos();
    int pos = 0;
    EXPECT_EQ(sadv.Casa(&pos, 0, 0, 0), 0);
    EXPECT_EQ(r.t->Itens[0]->Memo.Le(ID_SADV - 1, 0, 0, 0, 0, 0), 0);
}

TEST(Memo, ConstraintsOutsideTheMemoAreTriedEveryTime) {
    Revisao r("a b.");
    CatSP sp(nullptr, r.t);
    sp.CriaFilhos();
    int pos = 0;
    EXPECT_EQ(sp.Casa(&pos, 7, 0, 0), 0);
    EXPECT_EQ(sp.Casa(&pos, 7, 0, 0), 0);
    EXPECT_EQ(r.rec->Chamadas(teste::K_PREPOSICAO), 6);
    EXPECT_EQ(r.t->Itens[0]->Memo.Entradas(), 0u);
}

TEST(Coordenacao, CompoundFeaturesFromMembersAndCoordinator) {
    struct Caso {
        uint32_t g1, p1, g2, p2, tipo;
        uint32_t genero, numero, pessoa;
    };
    // Stored constraints passed to the compound: gender 0, number 1.
    const Caso casos[] = {
        {2, 3, 2, 3, 1, 2, 2, 3}, {1, 3, 2, 3, 3, 1, 0, 3}, {2, 1, 0, 3, 2, 0, 1, 1},
        {0, 2, 0, 3, 0, 0, 1, 2}, {2, 2, 1, 1, 4, 1, 1, 1}, {0, 0, 0, 0, 5, 0, 1, 3},
    };
    for (const Caso& c : casos) {
        Revisao r("ele e ela.");
        r.rec->Tracos(0, c.g1, 1, c.p1);
        r.rec->Tracos(2, c.g2, 1, c.p2);
        r.rec->Aceita(1, T_COORDENADOR);
        r.rec->Coordenativa(1, c.tipo);
        CatSUJ_COMPOSTO s(nullptr, r.t);
        s.CriaFilhos();
        int pos = 0;
        ASSERT_EQ(s.Casa(&pos, 0, 1, 0), 1);
        EXPECT_EQ(pos, 3);
        EXPECT_EQ(s.RegraAtual, 2);
        EXPECT_EQ(s.PegaGenero(), c.genero) << c.g1 << c.g2;
        EXPECT_EQ(s.PegaNumero(), c.numero) << c.tipo;
        EXPECT_EQ(s.PegaPessoa(), c.pessoa) << c.p1 << c.p2;
        s.RegraAtual = 3;
        s.Genero = 9;
        EXPECT_EQ(s.PegaGenero(), 9u);
    }
}

// Three members, a comma and then a conjunction: rule 1 over the first
// member and the compound of the other two; the comma gives the number.
TEST(Coordenacao, ChainTakesNumberFromItsOwnCoordinator) {
    Revisao r("ele, ela e eu.");
    ASSERT_EQ(r.t->NumItens, 6);
    r.rec->Tracos(0, 1, 1, 3);
    r.rec->Tracos(2, 2, 1, 3);
    r.rec->Tracos(4, 0, 1, 1);
    Alternativa falha;
    falha.casa = false;
    r.rec->Aceita(1, T_COORDENADOR, {falha, falha, {}});
    r.rec->Aceita(3, T_COORDENADOR, {falha, {}});
    r.rec->Coordenativa(3, 1);
    CatSUJ_COMPOSTO s(nullptr, r.t);
    s.CriaFilhos();
    int pos = 0;
    ASSERT_EQ(s.Casa(&pos, 0, 1, 0), 1);
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(s.RegraAtual, 1);
    EXPECT_EQ(s.PegaGenero(), 1u);
    EXPECT_EQ(s.PegaNumero(), 1u);
    EXPECT_EQ(s.PegaPessoa(), 1u);
    auto* resto = static_cast<CatSUJ_COMPOSTO*>(s.Filho(3));
    EXPECT_EQ(resto->RegraAtual, 2);
    EXPECT_EQ(resto->PegaNumero(), 2u);
}

TEST(Protocolo, ProcuraDescendenteFindsMatchedNodesOnly) {
    Revisao r("Ele tarfa.");
    SujeitoEVerbo(r, 1, 1);
    CatFRASE raiz(nullptr, r.t);
    raiz.CriaFilhos();
    int pos = 0;
    ASSERT_EQ(raiz.Casa(&pos, 0, 0, 0), 1);
    CatBasica* svi = raiz.ProcuraDescendente(ID_SVI);
    ASSERT_NE(svi, nullptr);
    EXPECT_EQ(svi->InicioCasamento, 1);
    EXPECT_EQ(raiz.ProcuraDescendente(ID_OSS), nullptr);
}

}  // namespace
}  // namespace cotejo
