// Clause-delimiter and conjunction-unit marking over hand-made readings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Montagem.h"
#include "checker/Locucoes.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

class Delimitadores : public ComRevisao {
protected:
    void SetUp() override {
        ComRevisao::SetUp();
        ASSERT_EQ(VorMensagens(), 0);
    }
    // A one-word conjunction record, kept in the table's order (the next
    // VorInic empties the tables again).
    static void AcrescentaConjuncao(const char* texto) {
        TabelasLocucoes& t = VerificadorGlobal.Locucoes;
        ASSERT_LT(t.ContadorConj, static_cast<uint32_t>(kCapacidadeLocucoesConj));
        RegistroLocucao r{};
        std::strcpy(r.Texto, texto);
        r.MascaraB = 0x81;
        r.MascaraA = 0x1;
        RegistroLocucao* fim = t.Conj + t.ContadorConj;
        RegistroLocucao* pos = std::lower_bound(t.Conj, fim, r, [](const RegistroLocucao& a, const RegistroLocucao& b) {
            return std::strcmp(a.Texto, b.Texto) < 0;
        });
        std::move_backward(pos, fim, fim + 1);
        *pos = r;
        ++t.ContadorConj;
    }
};

void Zera(Montagem& m) {
    for (int i = 0; i <= m.Fim(); ++i) {
        m.I(i)->Delimitador = 0;
        m.I(i)->MascaraClasses = 0;
    }
}

TEST_F(Delimitadores, ExplanatoryLocutionsAndPunctuation) {
    Montagem m("por exemplo ele saiu . Ele");
    Zera(m);
    AnaliseTexto& t = m.T();
    EXPECT_EQ(t.MarcaLocucoesExplicativas(0), 2);
    EXPECT_EQ(m.I(0)->Delimitador, 2);
    EXPECT_EQ(m.I(1)->Delimitador, 1);
    EXPECT_EQ(t.UltimoDelimitador, 1);
    EXPECT_EQ(t.EhDelimitador(0), 1);
    m.I(1)->Delimitador = 0;  // decided already: the mark answers alone
    EXPECT_EQ(t.MarcaLocucoesExplicativas(0), 2);
    EXPECT_EQ(m.I(1)->Delimitador, 0);

    EXPECT_EQ(t.MarcaLocucoesExplicativas(2), 0);  // a word that begins none
    EXPECT_EQ(m.I(2)->Delimitador, -1);
    EXPECT_EQ(t.EhDelimitador(2), 0);
    EXPECT_EQ(t.MarcaLocucoesExplicativas(2), 0);
    EXPECT_EQ(t.MarcaLocucoesExplicativas(4), 5);  // the full stop
    EXPECT_EQ(t.UltimoDelimitador, 4);
    EXPECT_EQ(t.MarcaLocucoesExplicativas(5), 0);  // the last word: nothing follows it
    EXPECT_EQ(t.MarcaLocucoesExplicativas(m.Fim()), m.Fim() + 1);
    EXPECT_EQ(m.I(m.Fim())->Delimitador, 1);
}

TEST_F(Delimitadores, ColonBeforeATouchingQuoteIsNone) {
    Montagem m("disse:\"sim\" e disse: \"n\xE3o\"");
    Zera(m);
    std::vector<int> dois;
    for (int i = 0; i < m.Fim(); ++i)
        if (m.I(i)->TipoItem == ITEM_DOISPONTOS) dois.push_back(i);
    ASSERT_EQ(dois.size(), 2u);
    // The tokenizer takes a quote after a colon as opening; an undecided one is what matters here.
    m.I(dois[0] + 1)->TipoItem = ITEM_ASPAS;
    m.I(dois[1] + 1)->TipoItem = ITEM_ASPAS;
    EXPECT_EQ(m.T().MarcaLocucoesExplicativas(dois[0]), 0);
    EXPECT_EQ(m.I(dois[0])->Delimitador, -1);
    EXPECT_EQ(m.T().MarcaLocucoesExplicativas(dois[1]), dois[1] + 1);
    EXPECT_EQ(m.I(dois[1])->Delimitador, 1);
}

TEST_F(Delimitadores, ConjunctionUnits) {
    Montagem m("ele sai sem que ela saiba , foi , a fim de que venha , de que modo , assim como ou ela");
    Zera(m);
    AnaliseTexto& t = m.T();
    // "sem que": the next comma of the sentence gets 1 too.
    EXPECT_EQ(t.MarcaOracoes(2), 4);
    EXPECT_EQ(m.I(2)->Delimitador, 2);
    EXPECT_EQ(m.I(3)->Delimitador, 1);
    EXPECT_EQ(m.I(6)->Delimitador, 1);
    EXPECT_EQ(m.I(2)->MascaraClasses, CONJUNCAO);
    EXPECT_EQ(t.UltimoDelimitador, 3);
    // A comma before the unit joins it.
    EXPECT_EQ(t.MarcaOracoes(9), 13);
    EXPECT_EQ(m.I(8)->Delimitador, 5);
    EXPECT_EQ((std::vector<int32_t>{m.I(9)->Delimitador, m.I(10)->Delimitador, m.I(11)->Delimitador,
                                    m.I(12)->Delimitador}),
              (std::vector<int32_t>{4, 3, 2, 1}));
    // "de que modo" is three items.
    EXPECT_EQ(t.MarcaOracoes(15), 18);
    EXPECT_EQ(m.I(17)->Delimitador, 1);
    EXPECT_EQ(m.I(17)->MascaraClasses, CONJUNCAO);
    // "assim como" is no delimiter but a conjunction.
    EXPECT_EQ(t.MarcaOracoes(19), 0);
    EXPECT_EQ(m.I(19)->Delimitador, -1);
    EXPECT_EQ(m.I(20)->Delimitador, -1);
    EXPECT_EQ(m.I(20)->MascaraClasses, CONJUNCAO);
    // "ou" begins no unit of the table.
    EXPECT_EQ(t.MarcaOracoes(21), 0);
    EXPECT_EQ(m.I(21)->Delimitador, -1);
    // A word before a sentence end.
    EXPECT_EQ(t.MarcaOracoes(m.Fim() - 1), 0);
}

TEST_F(Delimitadores, OneWordUnits) {
    for (const char* w : {"ou", "nem", "quando", "se", "que", "e"}) AcrescentaConjuncao(w);
    Montagem m("ou ele , nem ela , quando vem nem ela sabe se vem quando , ele");
    Zera(m);
    m.Le(10, {{Ver, "saber", {1, 3, 1, 0, 2}}});
    AnaliseTexto& t = m.T();
    EXPECT_EQ(t.MarcaOracoes(0), 0);  // "ou" never delimits
    EXPECT_EQ(m.I(0)->Delimitador, -1);
    EXPECT_EQ(t.MarcaOracoes(3), 4);  // "nem" after a comma
    EXPECT_EQ(m.I(2)->Delimitador, 2);
    EXPECT_EQ(m.I(3)->Delimitador, 1);
    EXPECT_EQ(t.MarcaOracoes(6), 7);  // "quando" marks the comma before it 2
    EXPECT_EQ(m.I(5)->Delimitador, 2);
    EXPECT_EQ(t.MarcaOracoes(8), 0);  // "nem" with no comma before
    EXPECT_EQ(t.MarcaOracoes(11), 12);  // "se" after a verb that is not a link
    EXPECT_EQ(m.I(11)->Delimitador, 1);
}

TEST_F(Delimitadores, QueAfterAVerb) {
    AcrescentaConjuncao("que");
    Montagem m("disse que , ele sabe que vem . Ele disse agora mesmo que vem . Ele disse isso que");
    Zera(m);
    const L disse{Ver, "dizer", {8, 3, 1, 0, 2}};
    m.Le(0, {disse});
    m.Le(4, {{Ver, "saber", {1, 3, 1, 0, 2}}});
    m.Le(9, {disse});
    m.Le(16, {disse});
    AnaliseTexto& t = m.T();
    EXPECT_EQ(t.MarcaOracoes(1), 3);  // a comma after it joins the delimiter
    EXPECT_EQ(m.I(1)->Delimitador, 2);
    EXPECT_EQ(m.I(2)->Delimitador, 1);
    EXPECT_EQ(t.MarcaOracoes(5), 6);
    // Verb, adverb, a word, "que": the adverb's word-analysis span must end at "que".
    m.I(10)->MascaraClasses = ADV;
    ASSERT_NE(m.A(10), nullptr);
    m.A(10)->FimItem = 12;
    EXPECT_EQ(t.MarcaOracoes(12), 13);
    EXPECT_EQ(m.I(12)->Delimitador, 1);
    m.A(10)->FimItem = 11;
    m.I(12)->Delimitador = 0;
    EXPECT_EQ(t.MarcaOracoes(12), 0);
    EXPECT_EQ(m.I(12)->Delimitador, -1);
    // Verb, a word that is no adverb, "que".
    EXPECT_EQ(t.MarcaOracoes(18), 0);
    EXPECT_EQ(m.I(18)->Delimitador, -1);
}

TEST_F(Delimitadores, CoordinatingE) {
    Montagem m("ele canta e ela dan\xE7" "a , ele e cantou , cantar e dan\xE7" "ar , e , ele");
    Zera(m);
    const L canta{Ver, "cantar", {1, 3, 1, 0, 1}};
    m.Le(0, {{Pro, "ele"}});
    m.Le(1, {canta});
    m.Le(3, {{Pro, "ela"}});
    m.Le(4, {{Ver, "dan\xE7" "ar", {1, 3, 1, 0, 1}}});
    m.Le(6, {{Pro, "ele"}});
    m.Le(8, {{Ver, "cantar", {8, 3, 1, 0, 1}}});
    m.Le(10, {{Ver, "cantar", {12, 3, 1, 0, 1}}});
    m.Le(12, {{Ver, "dan\xE7" "ar", {12, 3, 1, 0, 1}}});
    AnaliseTexto& t = m.T();
    EXPECT_EQ(t.MarcaConjuncao(2), 3);  // a verb on each side, a subject after
    EXPECT_EQ(m.I(2)->Delimitador, 1);
    EXPECT_EQ(t.MarcaConjuncao(7), 8);  // a verb right after it
    EXPECT_EQ(t.MarcaConjuncao(11), 12);  // personal infinitives on both sides
    EXPECT_EQ(t.MarcaConjuncao(14), 15);  // a comma after it, a plain word after that
    EXPECT_EQ(t.UltimoDelimitador, 14);
}

}  // namespace
}  // namespace cotejo::teste
