// A failed expansion puts every child of its rule back at rest: a child
// that an earlier solution matched, or that a guard refused, is neither
// resumed at its old rule nor printed with its old subtree in a later parse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ptbr/LexicoPtBr.h"
#include "support/Traco.h"

namespace cotejo::ptbr {
namespace {

class ReinicioExpansoes : public TracoPtBr {
protected:
    // The text between '#' of every leaf line of each printed parse, in order.
    static std::vector<std::string> FolhasPorAnalise(const std::string& traco) {
        std::vector<std::string> analises;
        size_t i = 0;
        while (i < traco.size()) {
            size_t fim = traco.find('\n', i);
            if (fim == std::string::npos) fim = traco.size();
            std::string linha = traco.substr(i, fim - i);
            i = fim + 1;
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            if (linha.find(") >>>>>>>>") != std::string::npos) {
                analises.emplace_back();
                continue;
            }
            const size_t a = linha.find_first_not_of('\t');
            if (analises.empty() || a == std::string::npos || linha[a] != '(' || linha.back() != ')') continue;
            const size_t p = linha.find('#', a), q = linha.find('#', p + 1);
            if (p == std::string::npos || q == std::string::npos) continue;
            analises.back() += (analises.back().empty() ? "" : " ") + linha.substr(p + 1, q - p - 1);
        }
        return analises;
    }
};

// Sentences in which a noun phrase matched at one start, with a modifier,
// and later at another without it: the modifier's old leaves were printed
// a second time, after the phrase's last word.
TEST_F(ReinicioExpansoes, EveryParsePrintsEachWordOnce) {
    const struct {
        const char* frase;
        const char* folhas;
    } casos[] = {
        {"Os seus 100 quil\xF4metros j\xE1 levaram este ano 200 mil toneladas de soja.",
         "os seus 100 quil\xF4metros j\xE1 levaram este ano 200 mil toneladas de soja"},
        {"Dia 19 \xFAltimo, o 2\xBA Special Girolando atingiu a m\xE9\x64ia de R$ 3.600 por 44 f\xEAmeas.",
         "dia 19 \xFAltimo , o 2\xBA special girolando atingiu a m\xE9\x64ia de r$ 3.600 por 44 f\xEAmeas"},
    };
    for (const auto& c : casos) {
        arquivo_.Esvazia();
        const int n = VorRevisar(c.frase, 0, 0, 0);
        const std::vector<std::string> analises = FolhasPorAnalise(arquivo_.Conteudo());
        ASSERT_GE(n, 1) << c.frase;
        ASSERT_EQ(analises.size(), static_cast<size_t>(n)) << c.frase;
        for (size_t k = 0; k < analises.size(); ++k) EXPECT_EQ(analises[k], c.folhas) << c.frase << ", parse " << k + 1;
    }
}

}  // namespace
}  // namespace cotejo::ptbr
