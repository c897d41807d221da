/*
 * Follows the phrase lists through the public calls: VorInic leaves them empty, VorMensagens fills
 * them, and a repeated VorMensagens runs the conjunction list full until another VorInic empties
 * it. Counts and searches are read from VerificadorGlobal, so each step depends on the ones before
 * it.
 */
#include <gtest/gtest.h>

#include "cotejo.h"
#include "checker/Locucoes.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"

namespace cotejo {
namespace {

TEST(VorMensagens, BuildsOncePerVorInic) {
    const char* traco = "/dev/null";
    VorInic(0, traco, nullptr);
    uint32_t a = 0, b = 0;
    EXPECT_EQ(VerificadorGlobal.BuscaLocucao(0, "a contrario sensu", &a, &b), 0);

    EXPECT_EQ(VorMensagens(), 0);
    EXPECT_EQ(VerificadorGlobal.Locucoes.ContadorConj, 134u);
    EXPECT_EQ(VerificadorGlobal.Locucoes.ContadorExplic, 36u);
    EXPECT_EQ(VerificadorGlobal.BuscaLocucao(0, "a contrario sensu", &a, &b), 1);

    EXPECT_EQ(VorMensagens(), VOR_MENSAGENS_CONJUNCOES_CHEIA);
    // The second build adds to the 134 entries and stops at 200; the third finds no room and
    // changes nothing.
    EXPECT_EQ(VerificadorGlobal.Locucoes.ContadorConj, 200u);
    EXPECT_EQ(VorMensagens(), VOR_MENSAGENS_CONJUNCOES_CHEIA);
    EXPECT_EQ(VerificadorGlobal.Locucoes.ContadorConj, 200u);

    VorInic(0, traco, nullptr);
    EXPECT_EQ(VerificadorGlobal.Locucoes.ContadorConj, 0u);
    EXPECT_EQ(VerificadorGlobal.BuscaLocucaoConj("j\xE1 que", &a, &b), 0);
    EXPECT_EQ(VorMensagens(), 0);
    EXPECT_EQ(VerificadorGlobal.BuscaLocucaoConj("j\xE1 que", &a, &b), 1);
    EXPECT_EQ(a, 0x1u);
    VorFechaJDV();
}

}  // namespace
}  // namespace cotejo
