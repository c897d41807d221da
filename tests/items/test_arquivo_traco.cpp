// The trace writer: lines gathered by a review reach the file, in order and
// with CR LF, before the review returns; lines outside one go out at once.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "cotejo.h"
#include "checker/Verificador.h"
#include "items/ArquivoTraco.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

class ArquivoTraco : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0); }
    teste::TracoTemporario traco;
};

TEST_F(ArquivoTraco, GatheredLinesGoOutInOrderWhenTheOutermostLotEnds) {
    {
        LoteTraco fora;
        EscreveTraco("um %d\n", 1);
        {
            LoteTraco dentro;
            EscreveLinhaTraco(std::string("dois\n"));
        }
        EXPECT_EQ(traco.Conteudo(), "");
        // A line of another thread is not part of this lot.
        std::thread([] { EscreveTraco("outra\n"); }).join();
        EXPECT_EQ(traco.Conteudo(), "outra\r\n");
        EscreveTraco("tr\xEAs\r\n");
    }
    EXPECT_EQ(traco.Conteudo(), "outra\r\num 1\r\ndois\r\ntr\xEAs\r\r\n");
}

// A host that empties the file between reviews gets each review's lines
// alone, whole, as soon as the review returns.
TEST_F(ArquivoTraco, EachReviewsTraceIsInTheFileWhenItReturns) {
    VorRevisar("Bom dia.", 0, 0, 0);
    const std::string primeira = traco.Conteudo();
    EXPECT_NE(primeira.find("Total de casamentos: "), std::string::npos);
    traco.Esvazia();
    VorRevisar("Bom dia.", 0, 0, 0);
    EXPECT_EQ(traco.Conteudo(), primeira);
}

// A lot longer than the writer keeps goes out as it grows, in order.
TEST_F(ArquivoTraco, LongLotIsWrittenWholeAndInOrder) {
    std::string esperado;
    {
        LoteTraco lote;
        for (int i = 0; i < 40000; ++i) {
            EscreveTraco("linha %d\n", i);
            esperado += "linha " + std::to_string(i) + "\r\n";
        }
    }
    EXPECT_EQ(traco.Conteudo(), esperado);
}

}  // namespace
}  // namespace cotejo
