// The text under review: its accessors and the live-object count.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cotejo.h"
#include "review/AnaliseTexto.h"
#include "platform/Bipe.h"
#include "review/ElementoAnalise.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

class Revisao : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0); }
    teste::TracoTemporario traco;
};

TEST_F(Revisao, TrechoCutsAndRefusesBadSpans) {
    std::string texto = "(" + std::string(2500, ' ') + ")";
    AnaliseTexto t(texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0);
    ASSERT_EQ(t.TemErro(), 0u);
    EXPECT_STREQ(t.Trecho(5, 3), "");
    EXPECT_STREQ(t.Trecho(-1, 4), "");
    EXPECT_STREQ(t.Trecho(0, 3), "(  ");
    EXPECT_EQ(std::strlen(t.Trecho(0, 2048)), 2047u);
}

TEST_F(Revisao, TextoOriginalItemKeepsCaseAndCutsLongItems) {
    const char* texto = "; : ,";
    AnaliseTexto t(texto, 5, 0, 0);
    ASSERT_EQ(t.TemErro(), 0u);
    char saida[64];
    EXPECT_EQ(t.TextoOriginalItem(saida, 1), 1u);
    EXPECT_STREQ(saida, ":");
    EXPECT_EQ(t.TextoOriginalItem(saida, t.NumItens), 0u);  // the end item
    EXPECT_STREQ(saida, "");
    EXPECT_EQ(t.TextoOriginalItem(saida, -1), 0u);
}

TEST_F(Revisao, ObjectsCountThemselvesInAndOut) {
    AnaliseTexto t("", 0, 0, 0);
    int base = t.ContadorElementos;
    {
        ElementoAnalise e(&t);
        EXPECT_EQ(e.NumeroSerie, static_cast<uint32_t>(base));
        EXPECT_EQ(t.ContadorElementos, base + 1);
        // An unset span reads as item 0.
        EXPECT_EQ(e.PegaInicio(), 0u);
        EXPECT_EQ(e.PegaFim(), 1u);
    }
    EXPECT_EQ(t.ContadorElementos, base);
}

TEST_F(Revisao, AnObjectOutlivingItsReviewIsReportedWithABeep) {
    unsigned bipes = ContagemBipes();
    auto* t = new AnaliseTexto("", 0, 0, 0);
    traco.Esvazia();
    // Never destroyed: the review must say so. Its storage is the test's own.
    alignas(ElementoAnalise) unsigned char espaco[sizeof(ElementoAnalise)];
    new (espaco) ElementoAnalise(t);
    delete t;
    EXPECT_EQ(traco.Conteudo(), "objetos: 1\r\n\r\n");
    EXPECT_EQ(ContagemBipes(), bipes + 1);
    EXPECT_EQ(UltimaFrequenciaBipe(), 10u);
    EXPECT_EQ(UltimaDuracaoBipe(), 50u);
}

TEST_F(Revisao, SpanTextRunsAsWrittenBetweenItems) {
    const char* texto = "; ( : ) , !";
    AnaliseTexto t(texto, static_cast<uint32_t>(std::strlen(texto)), 0, 0);
    ElementoAnalise e(&t);
    e.PrimeiroItem = 2;
    e.FimItem = 5;
    EXPECT_STREQ(e.PegaTexto(), ": ) ,");
    char buf[80];
    EXPECT_EQ(e.TextoSpan(buf, sizeof buf), 2);
    EXPECT_STREQ(buf, ": ) ,");
    e.TextoSpan(buf, 1);
    EXPECT_STREQ(buf, "");
}

TEST_F(Revisao, PulaIntercalacaoStepsOverAsides) {
    const char* texto = "; ( : ) , !";  // items 0 ; 1 ( 2 : 3 ) 4 , 5 !
    AnaliseTexto t(texto, static_cast<uint32_t>(std::strlen(texto)), 0, 0);
    ElementoAnalise e(&t);
    int k = 4;  // a comma moves one item
    EXPECT_EQ(e.PulaIntercalacao(&k), 0);
    EXPECT_EQ(k, 5);
    k = 3;  // a closing sign is a boundary
    EXPECT_EQ(e.PulaIntercalacao(&k), 1);
    EXPECT_EQ(k, 3);
    k = 1;  // the colon inside ends the search before the parenthesis closes
    e.PulaIntercalacao(&k);
    EXPECT_EQ(k, 3);

    const char* fechado = "( , ) ;";
    AnaliseTexto u(fechado, static_cast<uint32_t>(std::strlen(fechado)), 0, 0);
    ElementoAnalise f(&u);
    k = 0;
    EXPECT_EQ(f.PulaIntercalacao(&k), 0);
    EXPECT_EQ(k, 3);
}

}  // namespace
}  // namespace cotejo
