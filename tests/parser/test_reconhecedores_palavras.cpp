// Recognisers of exact words, lemmas, word lists, governed prepositions
// and conjunctions.
#include "test_reconhecedores.h"

namespace cotejo {
namespace {

using Metodo = int (ReconhecedorNucleo::*)(CatTerminal*, int*);

class ReconhecedoresPalavras : public teste::Reconhecedores {
protected:
    // Result and position after one call of the list recogniser at item i.
    std::pair<int, int> Lista(CatTerminal* f, int i, const char* lista, uint32_t g = 0, uint32_t n = 0,
                              uint32_t p = 0) {
        int pos = i;
        int r = rec.ReconheceLista(f, &pos, lista, g, n, p);
        return {r, pos};
    }
};

TEST_F(ReconhecedoresPalavras, ExactTextOfTheLowerCasedItem) {
    Texto("A as");
    CatTerminal* f = Folha();
    int p = 0;
    ASSERT_EQ(rec.ReconheceLexico(f, &p, "a"), 1);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(f->Descricao, "nucleo #a# lexico");
    EXPECT_EQ(rec.ReconheceLexico(f, &p, "a"), 0);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(rec.ReconheceLemaOuPalavra(f, &p, 0, "as"), 1);
}

TEST_F(ReconhecedoresPalavras, WordListEntriesOfOneAndTwoWords) {
    const char* pronomes = "+que+o_qual+a_qual+os_quais+as_quais+";
    Texto("o qual que o casa");
    CatTerminal* f = Folha();
    EXPECT_EQ(Lista(f, 0, pronomes), std::make_pair(1, 2));
    EXPECT_EQ(f->Descricao, "nucleo #+o_qual+# lista");
    EXPECT_EQ(f->InicioCasamento, 0);
    EXPECT_EQ(Lista(f, 2, pronomes), std::make_pair(1, 3));
    EXPECT_EQ(f->Descricao, "nucleo #que# lista");
    EXPECT_EQ(Lista(f, 3, pronomes), std::make_pair(0, 3));  // "o" before another word
    EXPECT_EQ(Lista(f, 1, pronomes), std::make_pair(0, 1));  // "qual" only follows in an entry

    // A word that only begins an entry is not one; a later whole entry is.
    EXPECT_EQ(Lista(f, 4, "+casas+cas+"), std::make_pair(0, 4));
    EXPECT_EQ(Lista(f, 4, "+casas+casa_de+casa+"), std::make_pair(1, 5));
    EXPECT_EQ(f->Descricao, "nucleo #casa# lista");
    // The first word of a two-word entry, last before the end, cannot match.
    EXPECT_EQ(Lista(f, 4, "+casa_#+"), std::make_pair(0, 4));
    EXPECT_EQ(Lista(f, 3, "+o_casa+"), std::make_pair(1, 5));
    EXPECT_EQ(f->Descricao, "nucleo #+o_casa+# lista");
}

TEST_F(ReconhecedoresPalavras, WordListOnlyForWordItems) {
    Texto("3 ,");
    CatTerminal* f = Folha();
    EXPECT_EQ(Lista(f, 0, "+3+"), std::make_pair(0, 0));
    EXPECT_EQ(Lista(f, 1, "+,+"), std::make_pair(0, 1));
}

TEST_F(ReconhecedoresPalavras, LemmaEntriesMatchTheFirstReading) {
    Texto("todas casas rosa");
    CatTerminal* f = Folha();
    EXPECT_EQ(Lista(f, 0, "+<todo>+"), std::make_pair(1, 1));
    EXPECT_EQ(f->Descricao, "nucleo #todas# lista");
    EXPECT_EQ(Lista(f, 0, "+<todo>_casas+"), std::make_pair(1, 2));
    EXPECT_EQ(f->Descricao, "nucleo #+<todo>_casas+# lista");
    EXPECT_EQ(Lista(f, 1, "+<casa>+"), std::make_pair(1, 2));
    EXPECT_EQ(Lista(f, 0, "+<tod>+todo+"), std::make_pair(0, 0));
}

// Neither the list nor the lemma recogniser tests agreement: a constraint
// is stored whatever the word, and a failure leaves the features alone.
TEST_F(ReconhecedoresPalavras, ListAndLemmaStoreConstraintsUntested) {
    Texto("o todas");
    I(1)->MascaraClasses = PROINDVAR;
    CatTerminal* f = Folha();
    ASSERT_EQ(Lista(f, 0, "+o+", 2, 1, 3).first, 1);
    EXPECT_EQ(f->Genero, 2u);
    EXPECT_EQ(f->Numero, 1u);
    EXPECT_EQ(f->Pessoa, 3u);
    EXPECT_EQ(Lista(f, 0, "+a+", 1, 2, 1).first, 0);
    EXPECT_EQ(f->Genero, 2u);
    EXPECT_EQ(f->Numero, 1u);

    int p = 1;
    ASSERT_EQ(rec.ReconheceCanonica(f, &p, "todo", 1, 1, 1), 1);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(f->Descricao, "nucleo #todo# canonica");
    EXPECT_EQ(f->Genero, 1u);
    EXPECT_EQ(f->Numero, 1u);
    EXPECT_EQ(f->Pessoa, 1u);

    // No constraint: the word's own features.
    AnalisePalavra* a = I(1)->Analise;
    ASSERT_NE(a, nullptr);
    p = 1;
    ASSERT_EQ(rec.ReconheceCanonica(f, &p, "todo", 0, 0, 0), 1);
    EXPECT_EQ(f->Genero, static_cast<uint32_t>(a->GeneroNucleo(I(1)->MascaraClasses)));
    EXPECT_EQ(f->Numero, static_cast<uint32_t>(a->NumeroNucleo()));
    EXPECT_EQ(f->Pessoa, static_cast<uint32_t>(a->PessoaNucleo()));

    EXPECT_EQ(f->Genero, 2u);
    EXPECT_EQ(f->Numero, 2u);
    p = 1;
    EXPECT_EQ(rec.ReconheceCanonica(f, &p, "todas", 0, 0, 0), 0);  // a form, not a lemma
    EXPECT_EQ(rec.ReconheceLemaOuPalavra(f, &p, 1, "todo"), 1);
}

TEST_F(ReconhecedoresPalavras, PassiveAgentPrepositionsAndContractions) {
    // The contractions here have a second reading: they stay whole items.
    Texto("de por pelo pela dos nos para casa");
    const int esperado[] = {1, 1, 2, 2, 2, 0, 0, 0};
    for (int i = 0; i < Fim(); ++i) {
        CatTerminal* f = Folha();
        int p = i;
        EXPECT_EQ(rec.ReconhecePap(f, &p), esperado[i]) << I(i)->Texto;
        EXPECT_EQ(p, i + (esperado[i] ? 1 : 0));
        // The description is there also after a failure.
        EXPECT_EQ(f->Descricao, std::string("nucleo #") + I(i)->Texto + "# pap");
        EXPECT_EQ(f->Casado, esperado[i] ? 1 : 0);
    }
    // A contraction made two items gives its preposition.
    Texto("do");
    CatTerminal* f = Folha();
    int p = 0;
    EXPECT_EQ(rec.ReconhecePap(f, &p), 1);
    EXPECT_EQ(f->Descricao, "nucleo #de# pap");
}

TEST_F(ReconhecedoresPalavras, GovernedPrepositionVariants) {
    Texto("de por pelo dos para nos com em casa");
    const struct {
        Metodo m;
        const char* rotulo;
        int esperado[9];
    } casos[] = {
        {&ReconhecedorNucleo::ReconhecePoi, "poi", {1, 0, 0, 2, 1, 2, 1, 1, 0}},
        {&ReconhecedorNucleo::ReconhecePcn, "pcn", {1, 0, 0, 2, 0, 2, 1, 1, 0}},
    };
    for (const auto& c : casos) {
        for (int i = 0; i < Fim(); ++i) {
            CatTerminal* f = Folha();
            int p = i;
            EXPECT_EQ((rec.*c.m)(f, &p), c.esperado[i]) << c.rotulo << " " << I(i)->Texto;
            EXPECT_EQ(f->Descricao, std::string("nucleo #") + I(i)->Texto + "# " + c.rotulo);
        }
    }
}

TEST_F(ReconhecedoresPalavras, ConjunctionKindsAndTheClassBit) {
    Texto("e que casa");
    // Coordinating: the reading's code alone decides.
    for (uint32_t mascara : {0u, static_cast<uint32_t>(CONJUNCAO)}) {
        I(0)->MascaraClasses = I(1)->MascaraClasses = I(2)->MascaraClasses = mascara;
        CatTerminal* f = Folha();
        int p = 0;
        EXPECT_EQ(rec.ReconheceConjuncaoCoordenativa(f, &p), 1);
        EXPECT_EQ(f->Descricao, "nucleo #e# conjuncao coordenativa");
        EXPECT_EQ(rec.ReconheceConjuncaoCoordenativa(f, &p), 0);  // "que" subordinates
        const int comBit = mascara ? 1 : 0;
        p = 1;
        EXPECT_EQ(rec.ReconheceSubordinante(f, &p), comBit);
        if (comBit) {
            EXPECT_EQ(f->Descricao, "nucleo #que# subordinante");
        }
        p = 0;
        EXPECT_EQ(rec.ReconheceSubordinante(f, &p), 0);  // "e" has no subordinating code
        for (int i : {0, 1}) {
            p = i;
            EXPECT_EQ(rec.ReconheceConjuncaoIntegrante(f, &p), comBit);
        }
        p = 2;
        EXPECT_EQ(rec.ReconheceConjuncaoIntegrante(f, &p), 0);  // no conjunction reading
    }
    CatTerminal* f = Folha();
    EXPECT_EQ(rec.TipoConCoordenativa(f, 0), 1u);
    EXPECT_EQ(rec.TipoConCoordenativa(f, 1), 0u);
}

TEST_F(ReconhecedoresPalavras, TextOfTheMatchAndOfAnItem) {
    Texto("o qual casa");
    CatTerminal* f = Folha();
    EXPECT_STREQ(rec.TextoCasamento(f), "NULL");
    f->InicioCasamento = 0;
    f->FimCasamento = 2;
    EXPECT_STREQ(rec.TextoCasamento(f), "o qual");
    f->FimCasamento = 0;
    EXPECT_STREQ(rec.TextoCasamento(f), "NULL");
    EXPECT_STREQ(rec.TextoItem(f, 2), "casa");
    EXPECT_EQ(f->InicioCasamento, 2);
    EXPECT_EQ(rec.TextoItem(f, Fim()), nullptr);
}

}  // namespace
}  // namespace cotejo
