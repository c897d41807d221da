// The tokenizer over the test lexicon segmentador.lst, seen through
// VorRevisar and the item trace, and through the items themselves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"
#include "items/Item.h"
#include "items/Segmentador.h"
#include "support/Cortes.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

constexpr int ABREV = ITEM_ABREV, CONS = ITEM_CONSOANTE, HIFEN = ITEM_HIFEN;

class SegmentadorLexico : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);
        VerificadorGlobal.CaminhoDicBas[0] = '\0';
        ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/segmentador.lex").c_str(), 0), 0);
    }
    void TearDown() override { VorFechaJDV(); }

    // The items of the review's trace: "span --> label" for every item but
    // a word, "span // readings" for a word; the end item is left out.
    std::vector<std::string> ItensTraco(const char* texto) {
        traco.Esvazia();
        VorRevisar(texto, 0, 0, 0);
        std::vector<std::string> linhas, itens;
        std::istringstream in(traco.Conteudo());
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            linhas.push_back(l);
        }
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const std::string& l = linhas[i];
            std::size_t parenteses = l.find(") "), seta = l.rfind(" -->");
            if (parenteses == std::string::npos || seta == std::string::npos || l.compare(0, 2, "//") == 0) continue;
            std::string span = l.substr(parenteses + 2, seta - parenteses - 2);
            if (i + 1 < linhas.size() && linhas[i + 1].compare(0, 3, "// ") == 0)
                itens.push_back(span + " //" + linhas[++i].substr(3));
            else
                itens.push_back(span + l.substr(seta));
        }
        return itens;
    }

    void ConfereTraco(const std::vector<std::pair<const char*, std::vector<std::string>>>& casos) {
        for (const auto& [texto, esperado] : casos) EXPECT_EQ(ItensTraco(texto), esperado) << "text: " << texto;
    }

    teste::TracoTemporario traco;
};

const std::string kO = " Art(masculino, singular, artigo tipoArtIndefinido)";
const std::string kA = " Art(feminino, singular, artigo tipoArtIndefinido)";

TEST_F(SegmentadorLexico, ScannersThroughTheTrace) {
    ConfereTraco({
        {"3,14", {"3,14 --> NUMERO REAL"}},
        {"1,2,3", {"1 --> NUMERO", ", --> VIRGULA", "2,3 --> NUMERO REAL"}},
        {"3/4 12/3/1999", {"3/4 --> NUM. FRACIONARIO", "12/3/1999 --> DATA"}},
        {"5(2) 3:16", {"5(2) --> REFERENCIA", "3:16 --> REFERENCIA"}},
        {"30\xB0 12abc", {"30\xB0 --> NUMERO", "12abc --> LETRA NUMERO"}},
        {"a.b, dr. x", {"a.b --> ABREV", ", --> VIRGULA", "dr. --> ABREV", "x --> CONSOANTE/ABREV"}},
        {"a -b c- d", {"a //" + kA + " Pre()", "- --> ABREDELESP", "b --> CONSOANTE/ABREV",
                       "c // Abrev(masculino, singular)", "- --> FECHADELESP", "d --> CONSOANTE/ABREV"}},
        // An undecided quote is settled by a later closing one, or stays.
        {"o \" casa\" x", {"o //" + kO, "\" -->", "casa // Sub(feminino, singular, grau nulo)", "\" -->",
                            "x --> CONSOANTE/ABREV"}},
        {"o \" x", {"o //" + kO, "\" --> ASPAS", "x --> CONSOANTE/ABREV"}},
        {"eu@mail.com.br http://www.x.com.br/a", {"eu@mail.com.br -->", "http://www.x.com.br/a -->"}},
        {"XIV b", {"XIV -->", "b --> CONSOANTE/ABREV"}},
        // Contractions: two items over the same characters, each with the
        // readings of its component.
        {"do pelo na", {"do // Pre()", "do //" + kO, "pelo // Pre()", "pelo //" + kO, "na // Pre()", "na //" + kA}},
        {"vende-se guarda-chuva", {"vende-se // Ver(presente, terceira pessoa, singular, genero indefinido) Enc()", "guarda-chuva // Sub(masculino, singular, grau nulo)"}},
    });
}

TEST_F(SegmentadorLexico, ContractionsSplitIntoTwoItems) {
    ConfereCortes({
        {"do", {{'g', 0, 2, "de"}, {'g', 0, 2, "o"}}},
        {"Pelo x", {{'g', 0, 4, "por"}, {'g', 0, 4, "o"}, {CONS, 5, 1, "x"}}},
        // The preposition is longer than the word it comes from.
        {"pra", {{'g', 0, 3, "para"}, {'g', 0, 3, "a"}}},
        {"n'a", {{'g', 0, 2, "em"}, {'g', 0, 2, "a"}, {'g', 2, 1, "a"}}},
        {"do.", {{'g', 0, 2, "de"}, {'g', 0, 2, "o"}, {'k', 2, 1, "."}}},
        {"Do.", {{'g', 0, 2, "de"}, {'g', 0, 2, "o"}, {'k', 2, 1, "."}}},
        // With a second reading the contraction stays one word.
        {"nos", {{'g', 0, 3, "nos"}}},
    });
    EXPECT_EQ(LeiturasItem("pra", 0), (std::vector<std::string>{"11:para"}));
    EXPECT_EQ(LeiturasItem("pra", 1), (std::vector<std::string>{"7:a"}));
    EXPECT_EQ(LeiturasItem("nos", 0), (std::vector<std::string>{"15:nos", "12:nos"}));
}

TEST_F(SegmentadorLexico, HyphenatedChains) {
    ConfereCortes({
        {"guarda-chuva", {{'g', 0, 12, "guarda-chuva"}}},
        {"guarda-chuva-xyz", {{'g', 0, 12, "guarda-chuva"}, {HIFEN, 12, 1, "-"}, {'g', 13, 3, "xyz"}}},
        {"palavra-xyz", {{'g', 0, 7, "palavra"}, {HIFEN, 7, 1, "-"}, {'g', 8, 3, "xyz"}}},
        // An acronym after the hyphen keeps an unknown word's chain whole,
        // but not when the chain itself follows a hyphen.
        {"xpto-ONU", {{'g', 0, 8, "xpto-onu"}}},
        {"a -xpto-ONU", {{'g', 0, 1, "a"}, {HIFEN, 2, 1, "-"}, {'g', 3, 4, "xpto"}, {HIFEN, 7, 1, "-"},
                         {'g', 8, 3, "onu"}}},
        {"vende-se", {{'g', 0, 8, "vende-se"}}},
        {"casa- x", {{'g', 0, 4, "casa"}, {HIFEN, 4, 1, "-"}, {CONS, 6, 1, "x"}}},
    });
    EXPECT_EQ(LeiturasItem("xpto-ONU", 0), (std::vector<std::string>{"0:xpto"}));
    // the verb that a clitic chain embeds reads first, for the verb recognisers
    EXPECT_EQ(LeiturasItem("vende-se", 0), (std::vector<std::string>{"5:vende", "16:vende-se"}));
}

// The verb of an enclitic chain that is only known whole gets a reading of
// its own pairing the verb's reading with the pronoun's; the verb the chain
// embeds reads first.
TEST_F(SegmentadorLexico, EncliticChainGetsAVerbAndPronounReading) {
    const char* texto = "vendeu-se-lhe x";
    AnaliseTexto a(VerificadorGlobal, texto, 15, 0, 0);
    ASSERT_EQ(a.TemErro(), 0u);
    ASSERT_EQ(a.NumItens, 2);
    const Item* it = a.Itens[0];
    EXPECT_EQ(it->Comprimento, 13u);
    EXPECT_STREQ(it->Texto, "vendeu-se-lhe");
    ASSERT_NE(it->Leituras, nullptr);
    EXPECT_EQ(uint32_t{it->Leituras->Categoria}, 5u);
    EXPECT_STREQ(it->Leituras->Forma, "vendeu");
    EXPECT_TRUE(it->Leituras->Proximo && it->Leituras->Proximo->Categoria == 16u) << "one verb reading";
    const Descritor* lexico = it->Leituras;
    while (lexico && lexico->Categoria != 16) lexico = lexico->Proximo;
    ASSERT_TRUE(lexico != nullptr);
    const Descritor* feita = lexico->Proximo;
    ASSERT_TRUE(feita != nullptr);
    EXPECT_EQ(uint32_t{feita->Categoria}, 16u);
    EXPECT_STREQ(feita->Forma, "vendeu-se-lhe");
    EXPECT_TRUE(feita->Proximo == nullptr);
    const Descritor* verbo = static_cast<const AtributosComposto*>(feita->Atributos)->Componentes;
    ASSERT_NE(verbo, nullptr);
    EXPECT_EQ(uint32_t{verbo->Categoria}, 5u);
    EXPECT_STREQ(verbo->Forma, "vendeu");
    ASSERT_TRUE(verbo->Proximo != nullptr);
    EXPECT_EQ(uint32_t{verbo->Proximo->Categoria}, 12u);
    EXPECT_STREQ(verbo->Proximo->Forma, "se");
    EXPECT_TRUE(verbo->Proximo->Proximo == nullptr);
}

TEST_F(SegmentadorLexico, PointAfterAnAbbreviation) {
    ConfereCortes({
        {"o dr. Casa", {{'g', 0, 1, "o"}, {ABREV, 2, 3, "dr."}, {'g', 6, 4, "casa"}}},
        {"o Av. x", {{'g', 0, 1, "o"}, {ABREV, 2, 3, "av."}, {CONS, 6, 1, "x"}}},
        {"o sra.", {{'g', 0, 1, "o"}, {ABREV, 2, 4, "sra."}}},
        // Not in the fixed list: the next word decides.
        {"o ex. casa", {{'g', 0, 1, "o"}, {ABREV, 2, 3, "ex."}, {'g', 6, 4, "casa"}}},
        {"o ex. Casa", {{'g', 0, 1, "o"}, {ABREV, 2, 3, "ex."}, {'k', 4, 1, "."}, {'g', 6, 4, "casa"}}},
        {"o ex. Maria", {{'g', 0, 1, "o"}, {ABREV, 2, 3, "ex."}, {'g', 6, 5, "maria"}}},
        {"o ex. Xpto", {{'g', 0, 1, "o"}, {ABREV, 2, 3, "ex."}, {'g', 6, 4, "xpto"}}},
        {"o ex.", {{'g', 0, 1, "o"}, {ABREV, 2, 3, "ex."}, {'k', 4, 1, "."}}},
        {"ex. Casa", {{ABREV, 0, 3, "ex."}, {'g', 4, 4, "casa"}}},
        {"o p. ex. Casa", {{'g', 0, 1, "o"}, {ABREV, 2, 6, "p.ex."}, {'k', 7, 1, "."}, {'g', 9, 4, "casa"}}},
        // A word whose first reading is a verb keeps its point a full stop.
        {"o sai. x", {{'g', 0, 1, "o"}, {'g', 2, 3, "sai"}, {'k', 5, 1, "."}, {CONS, 7, 1, "x"}}},
        {"c/c s/n", {{ABREV, 0, 3, "c/c"}, {CONS, 4, 1, "s"}, {'q', 5, 1, "/"}, {CONS, 6, 1, "n"}}},
    });
}

TEST_F(SegmentadorLexico, ReadingCorrections) {
    EXPECT_EQ(LeiturasItem("\xE9", 0), (std::vector<std::string>{"5:\xE9"}));
    EXPECT_EQ(LeiturasItem("apesar", 0), (std::vector<std::string>{"6:apesar"}));
    EXPECT_EQ(LeiturasItem("bebidas", 0), (std::vector<std::string>{"3:bebida", "5:bebidas"}));
    EXPECT_EQ(LeiturasItem("evita", 0), (std::vector<std::string>{"5:evita", "4:evita"}));
    AnaliseTexto a(VerificadorGlobal, "bebidas apesar", 14, 0, 0);
    ASSERT_EQ(a.TemErro(), 0u);
    const auto* sub = static_cast<const AtributosSub*>(a.Itens[0]->Leituras->Atributos);
    EXPECT_EQ(uint32_t{sub->Genero}, 2u);
    EXPECT_EQ(uint32_t{sub->Numero}, 2u);
    const auto* adv = static_cast<const AtributosAdv*>(a.Itens[1]->Leituras->Atributos);
    EXPECT_EQ(uint32_t{adv->CodigosAdverbio[0]}, 3u);
    EXPECT_TRUE(a.Itens[1]->Leituras->Proximo == nullptr);
}

}  // namespace
}  // namespace cotejo
