// A sentence that opens with a coordinating conjunction, with its comma or
// without, through whole reviews with the real lexicon: it parses as its
// twin without the conjunction does, the conjunction (and the comma) leaves
// of the root, and agreement still holds after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ptbr/ArvoresPtBr.h"

namespace cotejo::ptbr {
namespace {

struct Aberta {
    const char* frase;  // with the conjunction
    const char* gemea;  // without it
    const char* conjuncao;
    bool virgula;
};

const Aberta kAbertas[] = {
    {"Mas ele chegou.", "Ele chegou.", "mas", false},
    {"E o time perdeu o jogo.", "O time perdeu o jogo.", "e", false},
    {"Por\xE9m, a sonda chegou.", "A sonda chegou.", "por\xE9m", true},
    {"Contudo, o governo recuou.", "O governo recuou.", "contudo", true},
    {"Entretanto o governo recuou.", "O governo recuou.", "entretanto", false},
    {"Todavia, a empresa cresceu.", "A empresa cresceu.", "todavia", true},
    {"Ou fica aqui conosco.", "Fica aqui conosco.", "ou", false},
};

TEST_F(ArvoresPtBr, ASentenceOpensWithACoordinatorAndParsesAsItsTwin) {
    for (const Aberta& c : kAbertas) {
        SCOPED_TRACE(c.frase);
        const auto com = Arvores(c.frase);
        EXPECT_GE(com.size(), 1u);
        EXPECT_EQ(com.size(), Arvores(c.gemea).size());
        const std::string folha = std::string("(nucleo #") + c.conjuncao + "# lista)";
        for (const auto& a : com) {
            // The root's rule line, its node line, then the conjunction.
            ASSERT_GE(a.size(), 3u);
            EXPECT_EQ(a[2], folha);
            if (c.virgula) {
                EXPECT_TRUE(Seguidas(a, {folha, "(nucleo #,# virgula)"}));
            }
        }
    }
}

const FraseJulgada kErros[] = {
    {"Mas ele chegaram.", false},
    {"E o time perderam o jogo.", false},
    {"Por\xE9m, a sonda chegaram.", false},
    {"Contudo, o governo recuaram.", false},
    // A comma with no conjunction before it opens nothing.
    {", o governo recuou.", false},
};

TEST_F(LexicoPtBr, AgreementHoldsAfterAnOpeningCoordinatorAndACommaAloneOpensNothing) { ConfereFrases(kErros); }

}  // namespace
}  // namespace cotejo::ptbr
