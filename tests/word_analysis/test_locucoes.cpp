// Locution objects and the adverbial recognisers, on reviews whose items
// get hand-made readings.
#include <gtest/gtest.h>

#include <string>

#include "Montagem.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/TabelaCategorias.h"
#include "word_analysis/LocucaoAdverbial.h"
#include "word_analysis/LocucaoConjuntiva.h"
#include "word_analysis/LocucaoMeio.h"
#include "word_analysis/LocucaoPrepositiva.h"

namespace cotejo::teste {
namespace {

class Locucoes : public ComRevisao {
protected:
    void SetUp() override {
        ComRevisao::SetUp();
        ASSERT_EQ(VorMensagens(), 0);
        traco.Esvazia();
    }
};

const L Cardinal{Num, "", {1, 2, 5}};

// A review with no class bits yet (the recognisers read only those the
// test gives) and an empty trace.
class Texto : public Montagem {
public:
    Texto(const std::string& texto, TracoTemporario& traco) : Montagem(texto) {
        for (int i = 0; i <= Fim(); ++i) I(i)->MascaraClasses = 0;
        traco.Esvazia();
    }
};

TEST_F(Locucoes, EveryItemOwnsBothObjectsAndTheReviewFreesThem) {
    auto* t = new AnaliseTexto(VerificadorGlobal, "a fim de que", 12, 0, 0);
    ASSERT_EQ(t->TemErro(), 0u);
    for (int i = 0; i <= t->NumItens; ++i) {
        EXPECT_NE(t->Itens[i]->LocAdverbial, nullptr) << i;
        EXPECT_NE(t->Itens[i]->LocConjuntiva, nullptr) << i;
    }
    EXPECT_GE(t->ContadorElementos, 2 * (t->NumItens + 1));
    // Freeing some objects early leaves the review's release sound.
    t->LiberaObjetosItens(0, 1);
    EXPECT_EQ(t->Itens[0]->LocConjuntiva, nullptr);
    EXPECT_EQ(t->Itens[1]->LocAdverbial, nullptr);
    EXPECT_NE(t->Itens[2]->LocAdverbial, nullptr);
    delete t;
}

TEST_F(Locucoes, ConjunctionUnitLongestFirstWithFilters) {
    Texto m("A Fim de que ele venha", traco);
    LocucaoConjuntiva& lc = *m.I(0)->LocConjuntiva;
    ASSERT_EQ(lc.Casa(0, 1, 32767), 1);
    EXPECT_EQ(lc.PrimeiroItem, 0);
    EXPECT_EQ(lc.FimItem, 4);
    EXPECT_EQ(lc.Reconhecido, 1u);
    EXPECT_EQ(lc.MascaraA, 0x40u);
    EXPECT_EQ(lc.MascaraB, 0x81u);
    EXPECT_EQ(traco.Conteudo(), "a fim de que----> CONJUNCAO\r\n");
    char texto[80];
    EXPECT_EQ(lc.TextoLocucao(texto, sizeof texto), 0);
    EXPECT_STREQ(texto, "A Fim de que");
    EXPECT_EQ(lc.TextoLocucao(texto, 7), 0);  // cut before a word that does not fit
    EXPECT_STREQ(texto, "A Fim");
    EXPECT_EQ(lc.ClasseConjuncao(0, 0x40), 0x40u);
    m.I(0)->Delimitador = 2;
    EXPECT_EQ(lc.ClasseConjuncao(0, 0x40), 0u);
    m.I(0)->Delimitador = 0;

    // A class filter the unit misses, and words that begin no unit.
    traco.Esvazia();
    EXPECT_EQ(lc.Casa(0, 1, 0x4), 0);
    EXPECT_EQ(lc.Reconhecido, 0u);
    EXPECT_EQ(m.I(4)->LocConjuntiva->Casa(4, 1, 32767), 0);
    EXPECT_EQ(traco.Conteudo(), "");
    // Not yet set: the search runs first.
    LocucaoConjuntiva novo(&m.T());
    EXPECT_EQ(novo.ClasseConjuncao(4, 32767), 0u);
}

TEST_F(Locucoes, AteQueAndIstoE) {
    Texto m("at\xE9 que ponto , at\xE9 que ele , isto \xE9 , isto \xE9 ele", traco);
    EXPECT_EQ(m.I(0)->LocConjuntiva->Casa(0, 1, 32767), 0);
    EXPECT_EQ(m.I(0)->LocConjuntiva->MascaraA, 0x100u);
    // Whatever the filters.
    LocucaoConjuntiva& ate = *m.I(4)->LocConjuntiva;
    ASSERT_EQ(ate.Casa(4, 0, 0), 1);
    EXPECT_EQ(ate.FimItem, 6);
    LocucaoConjuntiva& isto = *m.I(8)->LocConjuntiva;
    EXPECT_EQ(isto.Casa(8, 1, 0x100), 0);
    ASSERT_EQ(isto.Casa(8, 1, 0x4000), 1);
    EXPECT_EQ(isto.FimItem, 10);
    EXPECT_EQ(m.I(11)->LocConjuntiva->Casa(11, 1, 32767), 0);  // no comma after it
    EXPECT_EQ(traco.Conteudo(), "at\xE9 que ----> CONJUNCAO\r\nisto \xE9 ----> CONJUNCAO\r\n");
}

TEST_F(Locucoes, AmpersandIsAnEmptyUnit) {
    Texto m("Silva & Souza", traco);
    LocucaoConjuntiva& lc = *m.I(1)->LocConjuntiva;
    ASSERT_EQ(lc.Casa(1, 1, 1), 1);
    EXPECT_EQ(lc.MascaraA, 0xC00u);
    EXPECT_EQ(lc.PrimeiroItem, 1);
    EXPECT_EQ(lc.FimItem, 1);
}

TEST_F(Locucoes, MeansLocution) {
    Texto m("carro a diesel , a vapor d\xE1gua de mais", traco);
    LocucaoMeio meio(&m.T());
    ASSERT_EQ(meio.ReconheceLocMeio(1), 1);
    EXPECT_EQ(meio.PrimeiroItem, 1);
    EXPECT_EQ(meio.FimItem, 3);
    EXPECT_EQ(meio.Reconhecido, 1u);
    EXPECT_EQ(meio.ReconheceLocMeio(0), 0);  // three words searched, none found
    ASSERT_EQ(meio.ReconheceLocMeio(4), 1);
    EXPECT_EQ(meio.FimItem, 6);
    EXPECT_EQ(traco.Conteudo(), "");
}

TEST_F(Locucoes, PrepositionalLocutionNeedsItsPreposition) {
    Texto m("a favor de ele , a favor da casa , a favor com ele", traco);
    m.Le(2, {{Pre, "de"}});
    m.Le(7, {{Ctr, "", {}, {{Pre, "de"}, {Art, "a", {2, 1, 1}}}}});
    m.Le(12, {{Pre, "com"}});
    LocucaoPrepositiva p(&m.T());
    ASSERT_EQ(p.ReconheceLocPrepositiva(0), 1);
    EXPECT_EQ(p.FimItem, 3);
    EXPECT_EQ(m.I(0)->MarcaLocucao, 0);
    ASSERT_EQ(p.ReconheceLocPrepositiva(5), 1);
    EXPECT_EQ(p.PrimeiroItem, 5);
    EXPECT_EQ(p.FimItem, 8);
    EXPECT_EQ(p.ReconheceLocPrepositiva(10), 0);
    EXPECT_EQ(p.ReconheceLocPrepositiva(3), 0);  // 'e' goes on, but "ele" begins none
    // A word after the first one with a proper-name class stops it.
    m.I(1)->MascaraClasses = NOMPRO;
    EXPECT_EQ(p.ReconheceLocPrepositiva(0), 0);
}

TEST_F(Locucoes, PrepositionalLocutionWithTheGraveAccentMissing) {
    // "chegou a beira do rio": the "a" before a feminine word, after a verb
    // that governs a preposition, is taken as "\xE0".
    Texto m("chegou a beira do rio grande e calmo , viu a beira do rio", traco);
    const L feminino{Sub, "beira", {2, 1, 1}};
    const L contracao{Ctr, "", {}, {{Pre, "de"}, {Art, "o", {1, 1, 1}}}};
    m.Le(0, {{Ver, "chegar", {8, 3, 1, 0, 3}}});
    m.Le(2, {feminino});
    m.Le(3, {contracao});
    m.Le(9, {{Ver, "ver", {8, 3, 1, 0, 2, 3}}});
    m.Le(11, {feminino});
    m.Le(12, {contracao});
    LocucaoPrepositiva p(&m.T());
    ASSERT_EQ(p.ReconheceLocPrepositiva(1), 1);
    EXPECT_EQ(p.FimItem, 4);
    EXPECT_EQ(m.I(1)->MarcaLocucao, 1);
    // A verb that may also take a direct object leaves the article alone.
    EXPECT_EQ(p.ReconheceLocPrepositiva(10), 0);
    EXPECT_EQ(m.I(10)->MarcaLocucao, 0);
}

TEST_F(Locucoes, PrecedeHoraReadsTheWordBefore) {
    Texto m("bate cada dava soa casa tr\xEAs", traco);
    m.Le(0, {{Ver, "bater"}});
    m.Le(2, {{Ver, "dar"}});
    m.Le(3, {{Ver, "soar"}});
    LocucaoAdverbial& la = *m.I(0)->LocAdverbial;
    EXPECT_EQ(la.PrecedeHora(0), 0u);
    EXPECT_EQ(la.PrecedeHora(1), 1u);
    EXPECT_EQ(la.PrecedeHora(2), 1u);
    EXPECT_EQ(la.PrecedeHora(3), 1u);
    EXPECT_EQ(la.PrecedeHora(4), 1u);
    EXPECT_EQ(la.PrecedeHora(5), 0u);  // "casa" governs nothing
    m.I(4)->MascaraClasses = ADJ;
    EXPECT_EQ(la.PrecedeHora(5), 0u);  // the last word before the end item
    EXPECT_EQ(la.PrecedeHora(m.Fim()), 0u);
}

struct CasoPadrao {
    const char* texto;
    int primeiro;
    int fim;  // -1: none
    const char* trecho;
};

TEST_F(Locucoes, HandWrittenPatterns) {
    const CasoPadrao casos[] = {
        {"dia a dia e", 0, 3, "dia a dia "},
        {"uma das outras coisas", 0, 3, "uma das outras "},
        {"de 2 a 5 anos depois", 0, 5, "de 2 a 5 anos "},
        {"h\xE1 mais de 3 dias , ele", 0, 5, "h\xE1 mais de 3 dias "},
        {"h\xE1 dias que", 0, 2, "h\xE1 dias "},
        {"domingo vou", 0, 1, "domingo "},
        {"rumo aos mares", 0, 2, "rumo aos "},
        {"toda semana vou", 0, 2, "toda semana "},
        {"anos depois", 0, 1, "anos "},
        {"a mais que", 0, 2, "a mais "},
        {"2 vezes mais", 0, 2, "2 vezes "},
    };
    for (const CasoPadrao& c : casos) {
        traco.Esvazia();
        Texto m(c.texto, traco);
        m.Le(1, {{Pre, "a"}});  // only the reduplication reads it
        if (std::string(c.texto) == "2 vezes mais") m.Le(1, {{Sub, "vez"}});
        LocucaoAdverbial& la = *m.I(c.primeiro)->LocAdverbial;
        EXPECT_EQ(la.ReconheceLocAdverbial(c.primeiro), 1u) << c.texto;
        EXPECT_EQ(la.FimItem, c.fim) << c.texto;
        EXPECT_EQ(la.Reconhecido, 1u) << c.texto;
        EXPECT_EQ(traco.Conteudo(), std::string(c.trecho) + "---> LOC.ADVERBIAL\r\n") << c.texto;
    }
}

TEST_F(Locucoes, CardinalAndTimeUnitDependOnTheWordBefore) {
    Texto m("casa tr\xEAs anos , bateu tr\xEAs anos , foi tr\xEAs anos", traco);
    for (int k : {1, 6, 10}) m.Le(k, {Cardinal});
    m.Le(5, {{Ver, "bater"}});
    m.Le(9, {{Ver, "ser", {8, 3, 1}}});
    LocucaoAdverbial a(&m.T());
    ASSERT_EQ(a.ReconheceLocAdverbial(1), 1u);
    EXPECT_EQ(a.FimItem, 3);
    EXPECT_EQ(a.ReconheceLocAdverbial(6), 0u);   // after "bater"
    EXPECT_EQ(a.ReconheceLocAdverbial(10), 0u);  // after a verb
    EXPECT_EQ(a.Reconhecido, 0u);
}

TEST_F(Locucoes, ExpressionsAfterALeadingPreposition) {
    Texto m("de vez em quando , ele", traco);
    LocucaoAdverbial& la = *m.I(0)->LocAdverbial;
    EXPECT_EQ(la.ReconheceLocAdverbial(0), 0x1u);
    EXPECT_EQ(la.PrimeiroItem, 0);
    EXPECT_EQ(la.FimItem, 4);
    EXPECT_EQ(traco.Conteudo(), "de vez em quando---> LOCUCAO ADVERBIAL\r\n");
    // The expression needs a preposition it may follow: "vez em quando" alone is none.
    EXPECT_EQ(m.I(1)->LocAdverbial->ReconheceLocAdverbial(1), 0u);
}

TEST_F(Locucoes, LatinExpressionMakesUnknownWordsAdverbs) {
    Texto m("a contrario sensu , ele", traco);
    LocucaoAdverbial& la = *m.I(0)->LocAdverbial;
    la.PrimeiroItem = la.FimItem = 0;
    EXPECT_EQ(la.ReconheceLocucao(LOC_SEM_PREP), 0x22u);
    EXPECT_EQ(la.FimItem, 3);
    EXPECT_EQ(traco.Conteudo(), "a contrario sensu---> LOCUCAO LATINA ESTRANGEIRISMO\r\n");
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(m.I(k)->Leituras, nullptr);
        EXPECT_EQ(m.I(k)->Leituras->Categoria, static_cast<uint32_t>(Adv)) << k;
        EXPECT_EQ(m.A(0)->EhAdv(k), 1);
    }
    EXPECT_EQ(m.I(4)->Leituras->Categoria, static_cast<uint32_t>(Ind));
    // Another leading preposition than the expression allows.
    la.PrimeiroItem = la.FimItem = 0;
    EXPECT_EQ(la.ReconheceLocucao(LOC_DE), 0u);
}

TEST_F(Locucoes, MissingGraveAccentMarksTheLeadingA) {
    Texto m("ele andou a toa . Ele viu a toa", traco);
    m.Le(1, {{Ver, "andar", {8, 3, 1, 0, 1}}});
    m.Le(6, {{Ver, "ver", {8, 3, 1, 0, 2}}});
    LocucaoAdverbial& la = *m.I(2)->LocAdverbial;
    const uint32_t r = la.ReconheceLocAdverbial(2);
    EXPECT_NE(r, 0u);
    EXPECT_EQ(m.I(2)->MarcaLocucao, 2);
    EXPECT_EQ(la.FimItem, 4);
    // After a transitive verb the "a" is an article: no locution.
    EXPECT_EQ(m.I(7)->LocAdverbial->ReconheceLocAdverbial(7), 0u);
    EXPECT_EQ(m.I(7)->MarcaLocucao, 0);
}

TEST_F(Locucoes, HyphensJoinTheWordsOfAnExpression) {
    Texto m("ao furta-passo , ao p\xF4r-do-sol , ele", traco);
    ASSERT_EQ(m.I(2)->TipoItem, ITEM_HIFEN);
    LocucaoAdverbial& la = *m.I(0)->LocAdverbial;
    EXPECT_EQ(la.ReconheceLocAdverbial(0), 0x1u);
    EXPECT_EQ(la.FimItem, 4);
    EXPECT_EQ(traco.Conteudo(), "ao furta-passo---> LOCUCAO ADVERBIAL\r\n");
    // Four items at most, the preposition among them: the longer one is out of reach.
    EXPECT_EQ(m.I(5)->LocAdverbial->ReconheceLocAdverbial(5), 0u);
}

}  // namespace
}  // namespace cotejo::teste
