// The parse run's work budget, on items whose matches the test recogniser
// decides: the cut ends the run through its normal path, after the trees
// already printed.
#include <gtest/gtest.h>

#include <string>

#include "grammar/Categorias.h"
#include "parser/BuscaCasamento.h"
#include "support/ReconhecedorTeste.h"

namespace cotejo {
namespace {

using teste::Revisao;

// A smaller budget for the run of r; 0 leaves a limit as it is.
void Reduz(Revisao& r, uint64_t passos, uint64_t nos = 0) {
    if (passos) r.Busca().Limites.passos = passos;
    if (nos) r.Busca().Limites.nos = nos;
}

const char kCorte[] = "Busca interrompida\r\r\n";

bool TerminaCom(const std::string& s, const std::string& fim) {
    return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

// "Ele tarfa." with a verb that has verbos alternatives: that many parses.
void EleTarfa(Revisao& r, int verbos) {
    r.rec->Tracos(0, 1, 1, 3);
    r.rec->Aceita(1, T_VERBO_VI, std::vector<teste::Alternativa>(verbos, {0, 1, 3}));
}

TEST(Orcamento, CutRunTracesTheCutBeforeTheTotal) {
    {
        Revisao r("Ele tarfa.");
        EleTarfa(r, 1);
        EXPECT_EQ(r.t->Analisa(0), 1);
        EXPECT_EQ(r.Traco().find("Busca"), std::string::npos);
    }
    Revisao r("Ele tarfa.");
    Reduz(r, 3);
    EleTarfa(r, 1);
    EXPECT_EQ(r.t->Analisa(0), 0);
    EXPECT_TRUE(r.Busca().Esgotada());
    EXPECT_TRUE(TerminaCom(r.Traco(), std::string(kCorte) + "Total de casamentos: 0\r\r\n")) << r.Traco();
}

TEST(Orcamento, BudgetSpentAfterTheFirstOfTwoParsesKeepsItsTree) {
    // The steps the first parse takes, counted on a root of its own.
    uint64_t primeira = 0;
    {
        Revisao r("Ele tarfa.");
        EleTarfa(r, 2);
        CatFRASE raiz(nullptr, r.t);
        raiz.CriaFilhos();
        int pos = 0;
        ASSERT_EQ(raiz.Casa(&pos, 0, 0, 0), 1);
        primeira = r.Busca().Passos;
    }
    {
        Revisao r("Ele tarfa.");
        EleTarfa(r, 2);
        ASSERT_EQ(r.t->Analisa(0), 2);
        ASSERT_GT(r.Busca().Passos, primeira);
    }
    Revisao r("Ele tarfa.");
    Reduz(r, primeira);
    EleTarfa(r, 2);
    EXPECT_EQ(r.t->Analisa(0), 1);
    const std::string t = r.Traco();
    EXPECT_NE(t.find("\r\r\n1) >>>"), std::string::npos);
    EXPECT_EQ(t.find("2) >>>"), std::string::npos);
    EXPECT_NE(t.find("(FRASE #Ele tarfa#"), std::string::npos);
    EXPECT_TRUE(TerminaCom(t, std::string(kCorte) + "Total de casamentos: 1\r\r\n")) << t;
}

TEST(Orcamento, NodesPastTheirCapCutTheRunLikeSteps) {
    uint64_t nos = 0;
    {
        Revisao r("Ele tarfa.");
        EleTarfa(r, 1);
        ASSERT_EQ(r.t->Analisa(0), 1);
        nos = r.Busca().NosCriados;
        ASSERT_GT(nos, 5u);
    }
    {
        Revisao r("Ele tarfa.");
        Reduz(r, 0, nos);
        EleTarfa(r, 1);
        EXPECT_EQ(r.t->Analisa(0), 1);
        EXPECT_EQ(r.Traco().find("Busca"), std::string::npos);
    }
    // The root's five children fit; its first Casa's grandchildren do not.
    Revisao r("Ele tarfa.");
    Reduz(r, 0, 5);
    EleTarfa(r, 1);
    EXPECT_EQ(r.t->Analisa(0), 0);
    EXPECT_EQ(r.Busca().NosCriados, 5u);
    EXPECT_TRUE(TerminaCom(r.Traco(), std::string(kCorte) + "Total de casamentos: 0\r\r\n")) << r.Traco();
}

TEST(Orcamento, PastTheBudgetEveryMatchFailsAtOnce) {
    Revisao r("Ele tarfa.");
    Reduz(r, 1);
    EleTarfa(r, 1);
    CatFRASE raiz(nullptr, r.t);
    raiz.CriaFilhos();
    int pos = 0;
    EXPECT_EQ(raiz.Casa(&pos, 0, 0, 0), 0);  // the root's own entry is the one step
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(r.rec->TotalChamadas(), 0);
    // The refused rules are not taken as failing here.
    EXPECT_EQ(r.t->Itens[0]->Memo.Entradas(), 0u);
}

}  // namespace
}  // namespace cotejo
