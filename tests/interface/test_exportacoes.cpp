// The exports' contract, seen from the host's side only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "cotejo.h"
#include "platform/Bipe.h"
#include "support/Fifo.h"
#include "support/Traco.h"

namespace {

using cotejo::teste::TracoTemporario;

class Exportacoes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);
        traco.Esvazia();
    }
    TracoTemporario traco;
};

const std::string kFimVazio = "0) #>>>>>>>>>> DELIMITADOR\r\nN\xFAmero de itens: 0\r\nTotal de casamentos: 0\r\r\n";

TEST_F(Exportacoes, VersaoIs0201LittleEndian) {
    unsigned char bytes[2] = {0, 0};
    EXPECT_EQ(VorVersao(reinterpret_cast<uint16_t*>(bytes)), 1);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0x02);
    EXPECT_EQ(COTEJO_VERSAO, 0x0201);
}

TEST_F(Exportacoes, ContinuarWithNothingPendingDoesNothing) {
    EXPECT_EQ(VorContinuar(), 0);
    EXPECT_EQ(traco.Conteudo(), "");
}

TEST_F(Exportacoes, EmptyTextTracesOnlyTheEndItem) {
    EXPECT_EQ(VorRevisar("", 0, 0, 0), 0);
    EXPECT_EQ(traco.Conteudo(), kFimVazio);
    traco.Esvazia();
    EXPECT_EQ(VorRevisar(nullptr, 0, 0, 0), 0);  // a null text reviews as the empty one
    EXPECT_EQ(traco.Conteudo(), kFimVazio);
}

TEST_F(Exportacoes, PunctuationItemsAndTheirLines) {
    // A lone comma starts no rule: the search is not needed.
    const std::string dispensada =
        "Busca dispensada: as regras n\xE3o cobrem a frase nem sem concord\xE2ncia, formas verbais e restri\xE7\xF5"
        "es\r\r\n";
    struct Caso {
        const char* texto;
        std::string linhas;
    } casos[] = {
        {":-)", "0) :- -->\r\n1) ) -->\r\n2) #>>>>>>>>>> DELIMITADOR\r\nN\xFAmero de itens: 2\r\n"},
        {"....", "0) ... -->\r\n1) . -->\r\n2) #>>>>>>>>>> DELIMITADOR\r\nN\xFAmero de itens: 2\r\n"},
        {" , ;", "0) , --> VIRGULA\r\n1) ; -->\r\n2) #>>>>>>>>>> DELIMITADOR\r\nN\xFAmero de itens: 2\r\n" + dispensada},
    };
    for (const auto& c : casos) {
        traco.Esvazia();
        EXPECT_EQ(VorRevisar(c.texto, 0, 0, 0), 0);
        EXPECT_EQ(traco.Conteudo(), c.linhas + "Total de casamentos: 0\r\r\n") << c.texto;
    }
}

TEST_F(Exportacoes, LongTextIsCutAfterItsLastSentenceEnd) {
    // 3000 full stops: the cut keeps 2047 of them and ends the text there.
    std::string texto;
    for (int i = 0; i < 3000; ++i) texto += ". ";
    EXPECT_EQ(VorRevisar(texto.c_str(), 0, 0, 0), 0);
    std::string t = traco.Conteudo();
    EXPECT_NE(t.find("2046) . -->\r\n2047) #>>>>>>>>>> DELIMITADOR\r\nN\xFAmero de itens: 2047\r\n"), std::string::npos);
    EXPECT_EQ(t.find("2048)"), std::string::npos);

    // Without any sentence end the whole text gives way to the end item.
    traco.Esvazia();
    std::string virgulas(3000, ',');
    EXPECT_EQ(VorRevisar(virgulas.c_str(), 0, 0, 0), 0);
    EXPECT_EQ(traco.Conteudo(), kFimVazio);
}

TEST_F(Exportacoes, ReviewsRefuseSlotsOutsideTheRange) {
    EXPECT_EQ(VorRevisar("", 0, 11, 0), VOR_REVISAO_FALHOU);
    EXPECT_EQ(VorRevisar("", 0, -1, 0), VOR_REVISAO_FALHOU);
    EXPECT_EQ(traco.Conteudo(), "");
}

TEST_F(Exportacoes, TooLongTracePathDropsLinesInsteadOfCuttingThePath) {
    std::string longo = traco.Caminho() + std::string(200, 'x');
    ASSERT_EQ(VorInic(0, longo.c_str(), nullptr), 0);
    EXPECT_EQ(VorRevisar("", 0, 0, 0), 0);
    EXPECT_EQ(traco.Conteudo(), "");
}

// A FIFO as the trace path: no review waits for a reader, and none writes
// into one that has a reader, since only a regular file takes lines. A
// review that returns before any reader came cannot have waited for one;
// the guard only ends a wait that would never end, and lets it go.
TEST_F(Exportacoes, FifoAsTracePathNeverBlocksAReview) {
    cotejo::teste::FifoTemporario fifo;
    ASSERT_EQ(VorInic(0, fifo.Caminho().c_str(), nullptr), 0);
    int leitor = -1;
    EXPECT_TRUE(cotejo::teste::TerminaATempo([] { VorRevisar(":-)", 0, 0, 0); },
                                 [&] { leitor = fifo.AbreOutraPonta(true); }, std::chrono::minutes(2)));
    char b[8];
    if (leitor >= 0) {
        EXPECT_LE(::read(leitor, b, sizeof b), 0) << "the review waited for a reader and wrote to it";
        ::close(leitor);
    }

    leitor = fifo.AbreOutraPonta(true);
    ASSERT_GE(leitor, 0);
    VorRevisar(":-)", 0, 0, 0);
    EXPECT_LE(::read(leitor, b, sizeof b), 0);
    ::close(leitor);
}

TEST_F(Exportacoes, ConcurrentReviewsNeverInterleaveTheirTraces) {
    unsigned bipes = cotejo::ContagemBipes();
    auto revisa = [](const char* texto) {
        for (int i = 0; i < 40; ++i) VorRevisar(texto, 0, 0, 0);
    };
    std::thread a(revisa, "!!!!!!");
    std::thread b(revisa, "??????");
    a.join();
    b.join();
    std::string t = traco.Conteudo();
    // Every block runs from item 0 to its total line and names one sign only.
    size_t inicio = 0, blocos = 0;
    const std::string fim = "Total de casamentos: 0\r\r\n";
    for (size_t p; (p = t.find(fim, inicio)) != std::string::npos; inicio = p + fim.size(), ++blocos) {
        std::string bloco = t.substr(inicio, p - inicio);
        ASSERT_EQ(bloco.rfind("0) ", 0), 0u);
        bool exclamacao = bloco.find('!') != std::string::npos;
        bool interrogacao = bloco.find('?') != std::string::npos;
        EXPECT_NE(exclamacao, interrogacao) << bloco;
    }
    EXPECT_EQ(inicio, t.size());
    EXPECT_EQ(blocos, 80u);
    EXPECT_EQ(t.find("objetos"), std::string::npos);
    EXPECT_EQ(cotejo::ContagemBipes(), bipes);
}

}  // namespace
