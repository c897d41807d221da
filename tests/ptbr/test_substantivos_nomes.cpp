// The pt-BR lexicon's nouns that the European dictionary vouches for, the gender a noun keeps,
// and the verbs that the reading order puts first.
#include <gtest/gtest.h>

#include <cstring>

#include "LexicoPtBr.h"

namespace cotejo {
namespace {

using namespace ptbr;

bool TemSubstantivo(const Descritor* l, const char* lema, uint32_t genero, uint32_t numero) {
    for (const Descritor* d = l; d; d = d->Proximo) {
        if (d->Categoria != Sub || std::strcmp(d->Lema, lema) != 0) continue;
        Tracos t = TracosDe(d);
        if (t.genero == genero && t.numero == numero) return true;
    }
    return false;
}

// Words that the other sources know only as verb forms (neblinar, fretar, ...).
TEST_F(LexicoPtBr, NounsThatWereOnlyVerbFormsReadAsNounsOfTheirGender) {
    struct Caso {
        const char* singular;
        const char* plural;
        uint32_t genero;
    } casos[] = {{"quadrilha", "quadrilhas", 2}, {"neblina", "neblinas", 2}, {"lanterna", "lanternas", 2},
                 {"recusa", "recusas", 2},       {"retorno", "retornos", 1},  {"frete", "fretes", 1},
                 {"poste", "postes", 1},         {"porte", "portes", 1},      {"cal\xE7" "a", "cal\xE7" "as", 2}};
    for (const Caso& c : casos) {
        ListaDescr* l = Le(c.singular);
        EXPECT_TRUE(TemSubstantivo(l, c.singular, c.genero, 1)) << c.singular << "\n" << Descreve(l);
        EXPECT_FALSE(TemSubstantivo(l, c.singular, 3 - c.genero, 1)) << c.singular << "\n" << Descreve(l);
        l = Le(c.plural);
        EXPECT_TRUE(TemSubstantivo(l, c.singular, c.genero, 2)) << c.plural << "\n" << Descreve(l);
    }
}

// A noun whose feminine is a word of its own (pedreira) is masculine; one that is both genders
// in one form stays so.
TEST_F(LexicoPtBr, ANounKeepsItsOneGender) {
    ListaDescr* l = Le("pedreiro");
    EXPECT_TRUE(TemSubstantivo(l, "pedreiro", 1, 1)) << Descreve(l);
    EXPECT_FALSE(TemSubstantivo(l, "pedreiro", 2, 1)) << Descreve(l);
    l = Le("pedreiros");
    EXPECT_FALSE(TemSubstantivo(l, "pedreiro", 2, 2)) << Descreve(l);
    for (const char* ambos : {"estudante", "agente", "modelo", "cliente"}) {
        l = Le(ambos);
        EXPECT_TRUE(TemSubstantivo(l, ambos, 1, 1) && TemSubstantivo(l, ambos, 2, 1)) << ambos << "\n" << Descreve(l);
    }

    EXPECT_EQ(VorRevisar("Uma pedreiro consertou o muro.", 0, 0, 0), 0);
    EXPECT_GE(VorRevisar("Um pedreiro consertou o muro.", 0, 0, 0), 1);
}

TEST_F(LexicoPtBr, AVerbThatTheTextTagsMoreOftenComesFirst) {
    struct Caso {
        const char* palavra;
        CategoriaLexica primeira;
    } casos[] = {{"quer", Ver}, {"li", Ver},
                 // the closed class that the text tags more often stays ahead of the verb
                 {"fora", Adv},
                 // the tagger's analyser knows these only as verbs: the noun stays first
                 {"aviso", Sub}, {"suporte", Sub}};
    for (const Caso& c : casos) {
        ListaDescr* l = Le(c.palavra);
        ASSERT_NE(l, nullptr) << c.palavra;
        EXPECT_EQ(l->Categoria, c.primeira) << c.palavra << "\n" << Descreve(l);
    }
}

TEST_F(LexicoPtBr, SentencesWithTheseWordsParse) {
    for (const char* frase : {"N\xE3o havia neblina na pista.", "Ele quer sair.", "Eu li o livro."}) {
        const int n = VorRevisar(frase, 0, 0, 0);
        EXPECT_GE(n, 1) << frase;
        EXPECT_LE(n, 4) << frase;
    }
}

}  // namespace
}  // namespace cotejo
