// A whole review over the word-analysis test lexicon: the classes and
// units the dispatcher and its handlers give, as the item trace shows them.
#include <gtest/gtest.h>

#include <string>

#include "Montagem.h"

namespace cotejo::teste {
namespace {

using RevisaoPalavras = ComRevisao;

TEST_F(RevisaoPalavras, ItemTraceShowsClassesAndUnits) {
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/palavras.lex").c_str(), 0), 0);
    // Emptied after the dictionary is opened, so that the text compared below begins with what the
    // review itself writes.
    traco.Esvazia();
    VorRevisar("Dois mil e trezentos entre Maria Silva e Zuleide, 10+20 R$ 5.", 0, 0, 0);
    std::string t = traco.Conteudo();
    // Only the item listing is compared; the totals that start at this heading are cut off.
    t = t.substr(0, t.find("N\xFAmero de itens"));
    // Each item of a unit prints the rest of the unit from its own position, so "Dois mil e
    // trezentos" is followed by "mil e trezentos" and "e trezentos", all NUMCARD. The reading
    // lines stay those of the single item: "e" keeps Con() inside the numeral, and "Zuleide" keeps
    // Ind() although its class is NOMPRO.
    EXPECT_EQ(t,
              "0) Dois mil e trezentos --> NUMCARD\r\n"
              "//  Num(masculino, singular, numeral cardinal)\r\n"
              "1) mil e trezentos --> NUMCARD\r\n"
              "//  Num(masculino, plural, numeral cardinal)\r\n"
              "2) e trezentos --> NUMCARD\r\n"
              "//  Con()\r\n"
              "3) trezentos --> NUMCARD\r\n"
              "//  Num(masculino, plural, numeral cardinal)\r\n"
              "4) entre --> PREPOSICAO\r\n"
              "//  Pre()\r\n"
              "5) Maria Silva --> NOMPRO\r\n"
              "//  Nom(feminino, singular, grau nulo)\r\n"
              "6) Silva --> NOMPRO\r\n"
              "//  Nom(feminino, singular, grau nulo)\r\n"
              "7) e --> CONJUNCAO\r\n"
              "//  Con()\r\n"
              "8) Zuleide --> NOMPRO\r\n"
              "//  Ind()\r\n"
              "9) , --> VIRGULA\r\n"
              "10) 10+20 --> NUMERO\r\n"
              "11) + -->\r\n"
              "12) 20 --> NUMERO\r\n"
              "13) R$ 5 --> ABREV\r\n"
              "14) 5 --> NUMERO\r\n"
              "15) . -->\r\n"
              "16) #>>>>>>>>>> DELIMITADOR\r\n");
}

}  // namespace
}  // namespace cotejo::teste
