// VorAbrirDicBas over files the tests write.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "Lexico.h"
#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "support/Fifo.h"

namespace cotejo {
namespace {

using teste::Compila;
using teste::Grava;

const std::vector<std::string> kCadeias = {"casa:1c3n:::0#", "casas:1c4n:::1#", "de:1k:::0#"};

class Abertura : public ::testing::Test {
protected:
    void SetUp() override {
        VerificadorGlobal.CaminhoDicBas[0] = '\0';
        ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    }
    void TearDown() override { VorFechaJDV(); }

    // The number of readings of a word, or -1 when there is no list.
    static int Leituras(const char* palavra) {
        ListaDescr* l = VorMostraCategoria(palavra);
        if (!l) return -1;
        int n = 0;
        for (Descritor* d = l; d; d = d->Proximo) ++n;
        VorLiberaCategoria(l);
        return n;
    }
};

TEST_F(Abertura, ResultCodesOfTheLoader) {
    std::vector<uint8_t> bom = Compila(kCadeias);
    std::vector<uint8_t> marca = bom, longo = bom;
    marca[0] = 4;
    longo.push_back(0);
    struct Caso {
        const char* nome;
        std::string caminho;
        int esperado;
    } casos[] = {
        {"missing", teste::CaminhoTemporario("nenhum.lex"), VOR_DICBAS_ABERTURA},
        {"directory", ::testing::TempDir(), VOR_DICBAS_ABERTURA},
        {"shorter than the header", Grava("curto.lex", std::vector<uint8_t>(bom.begin(), bom.begin() + 100)), VOR_DICBAS_CURTO},
        {"short last block", Grava("bloco.lex", std::vector<uint8_t>(bom.begin(), bom.end() - 1)), VOR_DICBAS_CURTO},
        {"wrong marks", Grava("marca.lex", marca), VOR_DICBAS_FORMATO},
        {"one byte too many", Grava("longo.lex", longo), VOR_DICBAS_EXCESSO},
        {"path of 140 characters", std::string(140, 'x'), VOR_DICBAS_ABERTURA},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(VorAbrirDicBas(c.caminho.c_str(), 0), c.esperado) << c.nome;
        EXPECT_EQ(Leituras("casa"), -1) << c.nome;
        // A failed open is forgotten: the same path is tried again.
        EXPECT_EQ(VorAbrirDicBas(c.caminho.c_str(), 0), c.esperado) << c.nome;
    }
    std::string exato = Grava("exato.lex", bom);
    EXPECT_EQ(VorAbrirDicBas(exato.c_str(), 0), 0);
    EXPECT_EQ(Leituras("casa"), 1);
}

// A FIFO is refused at once: no open waits for a writer that may never come.
// An open that returns before any writer came cannot have waited for one;
// the guard only ends a wait that would never end, and lets it go.
TEST_F(Abertura, FifoIsRefusedWithoutWaiting) {
    teste::FifoTemporario fifo;
    int r = -1;
    const bool semEscritor = teste::TerminaATempo([&] { r = VorAbrirDicBas(fifo.Caminho().c_str(), 0); },
                         [&] {
                             for (int i = 0; i < 1000; ++i) {
                                 const int escritor = fifo.AbreOutraPonta(false);
                                 if (escritor >= 0) return (void)::close(escritor);
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                             }
                         },
                         std::chrono::minutes(2));
    EXPECT_TRUE(semEscritor);
    EXPECT_EQ(r, VOR_DICBAS_ABERTURA);
    EXPECT_EQ(VorAbrirDicBas("/dev/zero", 0), VOR_DICBAS_ABERTURA);
}

TEST_F(Abertura, SamePathAgainDoesNotReopen) {
    std::string caminho = Grava("l.lex", Compila(kCadeias));
    ASSERT_EQ(VorAbrirDicBas(caminho.c_str(), 0), 0);
    Grava("l.lex", {1, 2, 3});
    EXPECT_EQ(VorAbrirDicBas(caminho.c_str(), 0), 0);
    EXPECT_EQ(Leituras("casas"), 1);
    // Another path closes the first lexicon even when it fails.
    EXPECT_EQ(VorAbrirDicBas(teste::CaminhoTemporario("nenhum.lex").c_str(), 0), VOR_DICBAS_ABERTURA);
    EXPECT_EQ(Leituras("casas"), -1);
    ASSERT_EQ(VorAbrirDicBas(caminho.c_str(), 0), VOR_DICBAS_CURTO);  // the damaged file now: tried again
    ASSERT_EQ(VorAbrirDicBas(Grava("l2.lex", Compila(kCadeias)).c_str(), 0), 0);
    EXPECT_EQ(VorAbrirDicBas(std::string(140, 'x').c_str(), 0), VOR_DICBAS_ABERTURA);
    EXPECT_EQ(Leituras("casas"), -1);
}

TEST_F(Abertura, LayoutsTheEngineMustRead) {
    struct Caso {
        const char* nome;
        OpcoesCompilacao opcoes;
    } casos[] = {
        {"64 pages", {false, 64, 0}},
        {"65 pages", {false, 65, 0}},
        {"chain flag", {true, 0, 0}},
        {"pages past 127", {false, 0, 129}},
        {"chains on pages past 255", {true, 0, 300}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        std::string caminho = Grava("l" + std::to_string(n++) + ".lex", Compila(kCadeias, c.opcoes));
        ASSERT_EQ(VorAbrirDicBas(caminho.c_str(), 0), 0) << c.nome;
        EXPECT_EQ(Leituras("casa"), 1) << c.nome;
        EXPECT_EQ(Leituras("de"), 1) << c.nome;
        EXPECT_EQ(Leituras("cas"), -1) << c.nome;
    }
}

// An empty path names no lexicon: it is refused like a missing file, even
// before any open, when the remembered path is empty too, and it closes the
// lexicon that was open, as every other failed open does.
TEST_F(Abertura, EmptyPathIsRefused) {
    EXPECT_EQ(Leituras("casa"), -1);
    EXPECT_EQ(VorAbrirDicBas("", 0), VOR_DICBAS_ABERTURA);
    EXPECT_EQ(Leituras("casa"), -1);
    ASSERT_EQ(VorAbrirDicBas(Grava("l.lex", Compila(kCadeias)).c_str(), 0), 0);
    EXPECT_EQ(VorAbrirDicBas("", 0), VOR_DICBAS_ABERTURA);
    EXPECT_EQ(Leituras("casa"), -1);
}

// The quick return of the same path holds only while that lexicon is open:
// after VorFechaJDV and VorInic the same path loads it again.
TEST_F(Abertura, SamePathAfterCloseAndInicOpensAgain) {
    std::string caminho = Grava("l.lex", Compila(kCadeias));
    ASSERT_EQ(VorAbrirDicBas(caminho.c_str(), 0), 0);
    ASSERT_EQ(Leituras("casa"), 1);
    VorFechaJDV();
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    EXPECT_EQ(Leituras("casa"), -1);
    EXPECT_EQ(VorAbrirDicBas(caminho.c_str(), 0), 0);
    EXPECT_EQ(Leituras("casa"), 1);
    // A damaged file under that path is now read, and refused.
    VorFechaJDV();
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    Grava("l.lex", {1, 2, 3});
    EXPECT_EQ(VorAbrirDicBas(caminho.c_str(), 0), VOR_DICBAS_CURTO);
}

}  // namespace
}  // namespace cotejo
