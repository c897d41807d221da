// Verb recognisers: type, verb marks, form, person and number, and the
// clitic pronoun taken with the verb.
#include "test_reconhecedores.h"

namespace cotejo {
namespace {

class ReconhecedoresVerbos : public teste::Reconhecedores {};

TEST_F(ReconhecedoresVerbos, TypeFormPersonAndNumber) {
    Texto("corre correm canta cantamos cantado aceito pode entregue");
    for (int i = 0; i < Fim(); ++i) I(i)->MarcasVerbo = VERBO_USO;
    const struct {
        int item;
        uint32_t tipo, forma, pessoa, numero;
        int r;
        uint32_t f, p, n;  // what the leaf holds afterwards
    } casos[] = {
        {0, 2, 0, 0, 0, 0, 0, 0, 0},   // intransitive only
        {0, 1, 0, 0, 0, 1, 1, 3, 1},   // free: the first verb reading
        {0, 1, 0, 0, 2, 0, 1, 3, 0},   // no plural reading
        {1, 1, 0, 3, 2, 1, 1, 3, 2},
        {2, 2, 0, 2, 0, 0, 1, 2, 1},   // each fits some reading, none carries all three
        {2, 2, 7, 2, 0, 1, 7, 2, 1},
        {3, 1, 0, 0, 0, 1, 1, 1, 2},
        {3, 1, 3, 0, 0, 1, 3, 1, 2},
        {3, 1, 12, 0, 0, 0, 0, 0, 0},
        {4, 2, 14, 0, 0, 1, 14, 0, 1},
        {7, 2, 14, 0, 0, 0, 14, 0, 1},  // the second participle passes the form test only
        {7, 2, 15, 0, 0, 1, 15, 0, 1},
        {5, 2, 15, 0, 0, 0, 15, 1, 1},  // free person: the first verb reading's
        {6, 6, 0, 0, 0, 1, 1, 3, 1},
        {6, 1, 0, 0, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0, 0, 0, 0},   // no type asked
    };
    for (const auto& c : casos) {
        CatTerminal* f = Folha();
        int p = c.item;
        SCOPED_TRACE(::testing::Message() << I(c.item)->Texto << " tipo " << c.tipo << " forma " << c.forma
                                          << " pessoa " << c.pessoa << " numero " << c.numero);
        EXPECT_EQ(rec.ReconheceVerbo(f, &p, c.tipo, c.forma, c.pessoa, c.numero), c.r);
        EXPECT_EQ(p, c.item + c.r);
        EXPECT_EQ(f->FormaVerbal, c.f);
        EXPECT_EQ(f->Pessoa, c.p);
        EXPECT_EQ(f->Numero, c.n);
        EXPECT_EQ(f->Casado, c.r);
        if (c.r) {
            EXPECT_EQ(f->Descricao, std::string("nucleo #") + I(c.item)->Texto + "# verbo");
        }
    }
}

TEST_F(ReconhecedoresVerbos, OnlyAWordTakenAsAVerb) {
    Texto("canta");
    const struct {
        uint32_t marcas;
        int r;
    } casos[] = {{0, 0}, {CLITICO_ABERTO, 0}, {VERBO_USO, 1}, {PARTICIPIO_AUXILIAR, 1}, {ENCLISE, 1}, {MESOCLISE, 1}};
    for (const auto& c : casos) {
        I(0)->MarcasVerbo = c.marcas;
        CatTerminal* f = Folha();
        int p = 0;
        EXPECT_EQ(rec.ReconheceVerbo(f, &p, 1, 0, 0, 0), c.r) << c.marcas;
    }
}

// The verb, its hyphen and its pronoun are one unit of word analysis; the
// unit is taken whole and described by its source text.
TEST_F(ReconhecedoresVerbos, CliticFormsTakeTheWholeUnit) {
    Texto("ama-o corre");
    ASSERT_EQ(Fim(), 4);
    AnalisePalavra* unidade = I(0)->Analise;
    ASSERT_NE(unidade, nullptr);
    unidade->PrimeiroItem = 0;
    unidade->FimItem = 3;
    for (uint32_t marca : {static_cast<uint32_t>(ENCLISE), static_cast<uint32_t>(MESOCLISE)}) {
        I(0)->MarcasVerbo = VERBO_USO | marca;
        for (uint32_t forma : {12u, 13u, 14u}) {
            CatTerminal* f = Folha();
            int p = 0;
            EXPECT_EQ(rec.ReconheceVerbo(f, &p, 2, forma, 0, 0), 0) << forma;
            EXPECT_EQ(p, 0);
        }
        CatTerminal* f = Folha();
        int p = 0;
        ASSERT_EQ(rec.ReconheceVerbo(f, &p, 2, 0, 0, 0), 1);
        EXPECT_EQ(p, 3);
        EXPECT_EQ(f->Descricao, "nucleo #ama-o# verbo");
        EXPECT_EQ(f->InicioCasamento, 0);
    }
}

TEST_F(ReconhecedoresVerbos, OlderAuxiliaryRecogniserAndItsPeriphrases) {
    Texto("pode come\xE7ou a come\xE7ou de deixou de corre a");
    for (int i = 0; i < Fim(); ++i) I(i)->MarcasVerbo = VERBO_USO;
    const struct {
        int item;
        int r;
        const char* descricao;
        int itens;
    } casos[] = {
        {0, 1, "nucleo #pode# verboaux", 1},
        {1, 1, "nucleo #come\xE7ou a# verboaux", 2},
        {3, 0, "", 0},
        {5, 1, "nucleo #deixou de# verboaux", 2},
        {7, 0, "", 0},
    };
    for (const auto& c : casos) {
        CatTerminal* f = Folha();
        int p = c.item;
        EXPECT_EQ(rec.ReconheceVerboAux(f, &p, 0, 0), c.r) << c.item;
        EXPECT_EQ(p, c.item + c.itens);
        if (c.r) {
            EXPECT_EQ(f->Descricao, c.descricao);
        }
    }
    I(0)->MarcasVerbo = 0;
    CatTerminal* f = Folha();
    int p = 0;
    EXPECT_EQ(rec.ReconheceVerboAux(f, &p, 0, 0), 0);
}

// The verb-number test that word analysis asks of the parser's objects.
TEST_F(ReconhecedoresVerbos, VerbWithNumberOnlyForWordsInTheText) {
    Texto("correm 3 casa");
    CatTerminal* f = Folha();
    EXPECT_EQ(f->TemVerboComNumero(0, 2), 1);
    EXPECT_EQ(f->TemVerboComNumero(0, 1), 0);
    for (int i : {-1, 1, 2, Fim(), Fim() + 1})
        for (uint32_t n : {0u, 1u, 2u}) EXPECT_EQ(f->TemVerboComNumero(i, n), 0) << i << " " << n;
}

}  // namespace
}  // namespace cotejo
