// The search's two savings on comma expansions (no expansion with a comma
// tried past the sentence's last comma; a failure no ancestor caused kept
// and not searched again) against the search without them, on real
// sentences: the same result and trace wherever neither is cut, and never
// more steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/BuscaCasamento.h"
#include "ptbr/FrasesFortunas.h"
#include "ptbr/LexicoPtBr.h"
#include "support/Traco.h"

namespace cotejo::ptbr {
namespace {

class PoupaVirgulas : public FortunasPtBr {
protected:
    Resultado Revisa(const std::string& frase, bool poupa) {
        LimitesPadrao.poupaVirgulas = poupa;
        return FortunasPtBr::Revisa(frase);
    }
};

TEST_F(PoupaVirgulas, SameResultAndTraceAsTheSearchWithoutThemInFewerSteps) {
    int comparadas = 0, poupadas = 0;
    for (const std::string& f : Frases(4000)) {
        const Resultado com = Revisa(f, true);
        const Resultado sem = Revisa(f, false);
        if (com.contas.cortada || sem.contas.cortada) continue;
        ++comparadas;
        EXPECT_EQ(com.casamentos, sem.casamentos) << f;
        EXPECT_TRUE(com.traco == sem.traco) << f;
        EXPECT_LE(com.contas.passos, sem.contas.passos) << f;
        poupadas += com.contas.passos < sem.contas.passos;
    }
    // Nearly all of the fortunes end within the budget, and the savings do
    // save on some of them.
    EXPECT_GT(comparadas, 2000);
    EXPECT_GT(poupadas, 0);
}

}  // namespace
}  // namespace cotejo::ptbr
