// The text under review: its accessors and the live-object count.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"
#include "items/Item.h"
#include "platform/Bipe.h"
#include "items/ElementoAnalise.h"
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
    AnaliseTexto t(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0);
    ASSERT_EQ(t.TemErro(), 0u);
    EXPECT_STREQ(t.Trecho(5, 3), "");
    EXPECT_STREQ(t.Trecho(-1, 4), "");
    EXPECT_STREQ(t.Trecho(0, 3), "(  ");
    EXPECT_EQ(std::strlen(t.Trecho(0, 2048)), 2047u);
}

TEST_F(Revisao, TextoOriginalItemKeepsCaseAndCutsLongItems) {
    const char* texto = "; : ,";
    AnaliseTexto t(VerificadorGlobal, texto, 5, 0, 0);
    ASSERT_EQ(t.TemErro(), 0u);
    char saida[64];
    EXPECT_EQ(t.TextoOriginalItem(saida, 1), 1u);
    EXPECT_STREQ(saida, ":");
    EXPECT_EQ(t.TextoOriginalItem(saida, t.NumItens), 0u);  // the end item
    EXPECT_STREQ(saida, "");
    EXPECT_EQ(t.TextoOriginalItem(saida, -1), 0u);
}

TEST_F(Revisao, ObjectsCountThemselvesInAndOut) {
    AnaliseTexto t(VerificadorGlobal, "", 0, 0, 0);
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
    auto* t = new AnaliseTexto(VerificadorGlobal, "", 0, 0, 0);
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
    AnaliseTexto t(VerificadorGlobal, texto, static_cast<uint32_t>(std::strlen(texto)), 0, 0);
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
    AnaliseTexto t(VerificadorGlobal, texto, static_cast<uint32_t>(std::strlen(texto)), 0, 0);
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
    AnaliseTexto u(VerificadorGlobal, fechado, static_cast<uint32_t>(std::strlen(fechado)), 0, 0);
    ElementoAnalise f(&u);
    k = 0;
    EXPECT_EQ(f.PulaIntercalacao(&k), 0);
    EXPECT_EQ(k, 3);
}

// A text past the item limit is read in two goes: the set-up stops after
// the last sentence end that fits, and the rescan takes the rest into the
// same records, dropping the readings the reused records held.
TEST_F(Revisao, ResegmentaReadsTheRestIntoTheSameRecords) {
    VerificadorGlobal.CaminhoDicBas[0] = '\0';
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/segmentador.lex").c_str(), 0), 0);
    std::string texto;
    for (int i = 0; i < 1100; ++i) texto += "casa. ";  // 2200 items
    for (int i = 0; i < 300; ++i) texto += "; ";
    AnaliseTexto t(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0);
    ASSERT_EQ(t.TemErro(), 0u);
    ASSERT_EQ(t.NumItens, 2046);  // after the 1023rd stop
    ASSERT_NE(t.Itens[0]->Leituras, nullptr);
    Item* primeiro = t.Itens[0];

    t.Resegmenta();
    ASSERT_EQ(t.TemErro(), 0u);
    // 77 words with their stops are left, then the 300 semicolons.
    ASSERT_EQ(t.NumItens, 154 + 300);
    EXPECT_EQ(t.Itens[0], primeiro);
    EXPECT_EQ(t.Itens[0]->Inicio, 1023u * 6);
    EXPECT_STREQ(t.Itens[1]->Texto, ".");
    EXPECT_EQ(t.Itens[1]->Leituras, nullptr);
    EXPECT_NE(t.Itens[152]->Leituras, nullptr);
    EXPECT_EQ(t.Itens[154]->TipoItem, 'j');
    EXPECT_EQ(t.Itens[154]->Leituras, nullptr);
    const Item* fim = t.Itens[t.NumItens];
    EXPECT_EQ(fim->TipoItem, 'e');
    EXPECT_EQ(fim->Inicio, texto.size());
    EXPECT_EQ(t.Itens[t.NumItens + 1], nullptr);

    // Nothing is left to read: the rescan keeps only the end item.
    t.Resegmenta();
    EXPECT_EQ(t.NumItens, 0);
    EXPECT_EQ(t.Itens[0]->TipoItem, 'e');
    EXPECT_STREQ(t.Itens[0]->Texto, "#");
    VorFechaJDV();
}

// At the limit a rescan's end item covers nothing and keeps the text it
// was scanned with, so that a further rescan resumes right there.
TEST_F(Revisao, ResegmentaCutsAtTheLimitWithAnEmptyEndItem) {
    std::string texto;
    for (int i = 0; i < 100; ++i) texto += "; ";
    for (int i = 0; i < 2000; ++i) texto += ", ";
    for (int i = 0; i < 100; ++i) texto += "; ";
    AnaliseTexto t(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0);
    ASSERT_EQ(t.TemErro(), 0u);
    ASSERT_EQ(t.NumItens, 100);
    EXPECT_EQ(t.Itens[100]->Comprimento, 1u);
    EXPECT_STREQ(t.Itens[100]->Texto, "#");

    t.Resegmenta();
    ASSERT_EQ(t.TemErro(), 0u);
    ASSERT_EQ(t.NumItens, 2047);
    EXPECT_EQ(t.Itens[0]->Inicio, 200u);
    const Item* fim = t.Itens[2047];
    EXPECT_EQ(fim->TipoItem, 'e');
    EXPECT_EQ(fim->Comprimento, 0u);
    EXPECT_STREQ(fim->Texto, ";");
    EXPECT_EQ(fim->Inicio, 4293u);

    // The next rescan resumes at that end item: 53 semicolons are left.
    t.Resegmenta();
    EXPECT_EQ(t.NumItens, 53);
    EXPECT_EQ(t.Itens[0]->Inicio, 4294u);
}

// A rescan of 2048 items without a sentence end keeps them and ends after
// them, so that rescanning until the end of the text comes to an end.
TEST_F(Revisao, RescansWithoutASentenceEndReachTheEndOfTheText) {
    std::string texto;
    for (int i = 0; i < 100; ++i) texto += "; ";
    for (int i = 0; i < 2100; ++i) texto += ", ";
    texto += ";";
    AnaliseTexto t(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0);
    ASSERT_EQ(t.TemErro(), 0u);
    ASSERT_EQ(t.NumItens, 100);

    std::vector<uint32_t> inicios;
    while (t.Itens[t.NumItens]->Inicio < t.Tamanho && inicios.size() < 5) {
        t.Resegmenta();
        ASSERT_EQ(t.TemErro(), 0u);
        inicios.push_back(t.Itens[0]->Inicio);
    }
    // 2047 commas, then the 53 left and the semicolon.
    ASSERT_EQ(inicios, (std::vector<uint32_t>{200, 4294}));
    EXPECT_EQ(t.NumItens, 54);
    EXPECT_EQ(t.Itens[53]->TipoItem, 'j');
    EXPECT_EQ(t.Itens[54]->Inicio, texto.size());
}

}  // namespace
}  // namespace cotejo
