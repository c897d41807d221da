// Whole reviews whose parse search would run far past the budget: each
// ends through the parse run's normal path, soon after the budget, and
// the same text always ends in the same place.
#include <gtest/gtest.h>

#include <string>

#include "cotejo.h"
#include "parser/BuscaCasamento.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

class OrcamentoRevisao : public ::testing::Test {
protected:
    void SetUp() override {
        LimitesPadrao.relatorio = &contas;
        // The search's own budget: the test before it, which refutes the
        // comma list of unknown words, is left out.
        LimitesPadrao.testaAntes = false;
        ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);
        ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/orcamento.lex").c_str(), 0), 0);
        traco.Esvazia();
    }
    // The review's result, with its trace in *t.
    int Revisa(const std::string& texto, std::string* t) {
        traco.Esvazia();
        const int r = VorRevisar(texto.c_str(), 0, 0, 0xFFFFFFFF);
        *t = traco.Conteudo();
        return r;
    }
    void TearDown() override {
        LimitesPadrao.relatorio = nullptr;
        LimitesPadrao.testaAntes = true;
    }
    teste::TracoTemporario traco;
    ContasBusca contas;  // of the last review's parse run
};

std::string Preposicionadas(int vezes) {
    std::string s = "Emera tibui";
    for (int i = 0; i < vezes; ++i) s += " do de au";
    return s + ".";
}

std::string Desconhecidas(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ", ";
        s += std::string("zib") + char('a' + i % 26) + char('a' + i / 26) + "to";
    }
    return s + ";";
}

TEST_F(OrcamentoRevisao, RunawaySearchesStopSoonAfterTheBudget) {
    for (const std::string& texto : {Preposicionadas(5), Desconhecidas(40)}) {
        std::string t;
        const int r = Revisa(texto, &t);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 4);
        ASSERT_TRUE(contas.cortada) << texto;
        // Unwinding from the cut costs a step or so per level, no search.
        EXPECT_LT(contas.passos - kOrcamentoBusca, 10000u) << texto;
        const std::string fim = "Busca interrompida\r\r\nTotal de casamentos: " + std::to_string(r) + "\r\r\n";
        ASSERT_GE(t.size(), fim.size());
        EXPECT_EQ(t.substr(t.size() - fim.size()), fim) << texto;
        EXPECT_EQ(t.find("objetos"), std::string::npos);
    }
}

TEST_F(OrcamentoRevisao, SameTextSameTraceByteForByte) {
    std::string primeiro, segundo;
    const int a = Revisa(Desconhecidas(40), &primeiro);
    const int b = Revisa(Desconhecidas(40), &segundo);
    EXPECT_EQ(a, b);
    EXPECT_NE(primeiro.find("Busca interrompida"), std::string::npos);
    EXPECT_TRUE(primeiro == segundo);
}

TEST_F(OrcamentoRevisao, ShortSearchIsNotCut) {
    std::string t;
    Revisa(Preposicionadas(1), &t);
    EXPECT_FALSE(contas.cortada);
    EXPECT_EQ(t.find("Busca"), std::string::npos);
}

}  // namespace
}  // namespace cotejo
