// The test before the search on real sentences: a sentence it refutes is
// one the search alone finds no parse for, its trace that of the failed
// search with one line more; any other sentence is searched as if the test
// did not exist (same result, steps and trace).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "parser/BuscaCasamento.h"
#include "ptbr/FrasesFortunas.h"
#include "ptbr/LexicoPtBr.h"
#include "support/Traco.h"

namespace cotejo::ptbr {
namespace {

const char kDispensada[] = "Busca dispensada";

class Refutacao : public FortunasPtBr {
protected:
    Resultado Revisa(const std::string& frase, bool testaAntes) {
        LimitesPadrao.testaAntes = testaAntes;
        return FortunasPtBr::Revisa(frase);
    }
    // The trace without the line that says the search was not needed.
    static std::string SemDispensa(std::string traco) {
        const size_t a = traco.find(kDispensada);
        if (a != std::string::npos) traco.erase(a, traco.find('\n', a) + 1 - a);
        return traco;
    }
};

TEST_F(Refutacao, RefutedSentencesHaveNoParseAndOthersAreSearchedAsBefore) {
    const std::vector<std::string> frases = Frases(320);
    ASSERT_GE(frases.size(), 300u);
    int refutadas = 0, falhas = 0;
    for (const std::string& f : frases) {
        const Resultado com = Revisa(f, true);
        const Resultado sem = Revisa(f, false);
        EXPECT_FALSE(sem.contas.refutada);
        falhas += sem.casamentos == 0;
        if (com.contas.refutada) {
            ++refutadas;
            EXPECT_EQ(com.casamentos, 0) << f;
            EXPECT_EQ(sem.casamentos, 0) << f;
            EXPECT_EQ(com.contas.passos, 0u) << f;
            EXPECT_FALSE(com.contas.cortada) << f;
            EXPECT_NE(com.traco.find(kDispensada), std::string::npos) << f;
            // The line comes before the total, as a line of its own.
            EXPECT_LT(com.traco.find(kDispensada), com.traco.find("Total de casamentos: 0")) << f;
            if (!sem.contas.cortada) {
                EXPECT_TRUE(SemDispensa(com.traco) == sem.traco) << f;
            }
            continue;
        }
        EXPECT_EQ(com.casamentos, sem.casamentos) << f;
        EXPECT_EQ(com.contas.passos, sem.contas.passos) << f;
        EXPECT_EQ(com.contas.cortada, sem.contas.cortada) << f;
        EXPECT_TRUE(com.traco == sem.traco) << f;
        EXPECT_EQ(com.traco.find(kDispensada), std::string::npos) << f;
    }
    // The test is worth its place: it refutes a good share of the failures.
    EXPECT_GT(refutadas, falhas / 4) << refutadas << " of " << falhas;
}

// Long sentences of the pt-BR manuals that the chart without forms covers
// and the one with forms does not: the second chart runs, and what it
// refutes the search alone does not parse either. The last ones it covers
// unless it refuses a period under a period of the same form, as the
// search does; the search alone ends on them within its budget.
TEST_F(Refutacao, TheChartWithFormsRefutesLongSentencesTheFirstCovers) {
    const struct {
        const char* utf8;
        bool periodos;
    } casos[] = {
        {"Adicionar usu\u00e1rios a um grupo rec\u00e9m-criado leva voc\u00ea de volta \u00e0 lista de usu\u00e1rios, "
         "onde provavelmente gostaria de usar a caixa de filtro para localizar usu\u00e1rios.",
         false},
        {"As m\u00e1quinas com perfis Servidor Principal e Servidor LTSP s\u00e3o alvo de monitoramento completo, "
         "enquanto as esta\u00e7\u00f5es de trabalho e os clientes dependentes s\u00e3o alvo de monitoramento simples.",
         false},
        {"Pesquisar e excluir m\u00e1quinas \u00e9 bastante semelhante a pesquisar e excluir usu\u00e1rios, de modo "
         "que as informa\u00e7\u00f5es n\u00e3o se repetem aqui.",
         false},
        {"\u00c9 poss\u00edvel usar clientes dependentes com apenas MiB de RAM e MHz de frequ\u00eancia, embora seja "
         "recomendado o uso de mais RAM e processadores mais r\u00e1pidos.",
         false},
        {"Abaixo est\u00e1 uma tabela dos servi\u00e7os que s\u00e3o configurados por predefini\u00e7\u00e3o numa "
         "rede Skolelinux e o nome DNS de cada servi\u00e7o.",
         true},
        {"Deve tornar-se conhecedor de uma das variantes dos programas Vim ou Emacs que s\u00e3o populares em "
         "sistemas tipo Unix.",
         true},
        {"O problema com a primeira op\u00e7\u00e3o \u00e9 que n\u00e3o \u00e9 claro para os usu\u00e1rios que o "
         "material que criam fica acess\u00edvel a todos os outros usu\u00e1rios.",
         true},
    };
    const std::string comFormas =
        "Busca dispensada: as regras n\xE3o cobrem a frase nem sem concord\xE2ncia e restri\xE7\xF5\x65s (salvo as de "
        "recurs\xE3o de per\xEDodos e de categorias no mesmo item)";
    for (const auto& c : casos) {
        std::string f;
        ASSERT_TRUE(ParaCp1252(c.utf8, &f)) << c.utf8;
        const Resultado com = Revisa(f, true);
        EXPECT_TRUE(com.contas.refutada) << c.utf8;
        EXPECT_NE(com.traco.find(comFormas), std::string::npos) << c.utf8;
        EXPECT_EQ(com.casamentos, 0) << c.utf8;
        const Resultado sem = Revisa(f, false);
        EXPECT_EQ(sem.casamentos, 0) << c.utf8;
        if (c.periodos) {
            EXPECT_FALSE(sem.contas.cortada) << c.utf8;
            EXPECT_TRUE(SemDispensa(com.traco) == sem.traco) << c.utf8;
        }
    }
}

}  // namespace
}  // namespace cotejo::ptbr
