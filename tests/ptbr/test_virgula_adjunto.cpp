// A comma after a fronted adverbial adjunct, through whole reviews with
// the real lexicon: the sentence parses as its twin without the comma
// does with that adjunct fronted, the comma a leaf of the tree; a comma
// anywhere else still refuses the sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ptbr/ArvoresPtBr.h"

namespace cotejo::ptbr {
namespace {

struct Anteposto {
    const char* frase;    // with the comma
    const char* gemea;    // without it
    const char* adjunto;  // what comes before the comma
};

const Anteposto kAntepostos[] = {
    {"Hoje, o time joga.", "Hoje o time joga.", "Hoje"},
    {"Atualmente, a funda\xE7\xE3o desenvolve atividades.", "Atualmente a funda\xE7\xE3o desenvolve atividades.",
     "Atualmente"},
    {"No domingo, o time jogou bem.", "No domingo o time jogou bem.", "No domingo"},
    {"Ontem \xE0 noite, o menino dormiu cedo.", "Ontem \xE0 noite o menino dormiu cedo.", "Ontem \xE0 noite"},
    {"Al\xE9m disso, o governo aprovou a lei.", "Al\xE9m disso o governo aprovou a lei.", "Al\xE9m disso"},
    {"Segundo o relat\xF3rio, a empresa cresceu.", "Segundo o relat\xF3rio a empresa cresceu.",
     "Segundo o relat\xF3rio"},
    {"Infelizmente, o menino caiu.", "Infelizmente o menino caiu.", "Infelizmente"},
    {"De repente, o menino caiu.", "De repente o menino caiu.", "De repente"},
    {"Na semana passada, os alunos estudaram a li\xE7\xE3o.", "Na semana passada os alunos estudaram a li\xE7\xE3o.",
     "Na semana passada"},
    {"Depois, ele saiu.", "Depois ele saiu.", "Depois"},
    // Predicate before the subject, predicate alone, subject alone.
    {"Hoje, chegaram os convidados.", "Hoje chegaram os convidados.", "Hoje"},
    {"Ontem, choveu muito.", "Ontem choveu muito.", "Ontem"},
    {"Amanh\xE3, o menino.", "Amanh\xE3 o menino.", "Amanh\xE3"},
};

using Arvore = std::vector<std::string>;

// The tree as its twin without the comma would print it: no comma leaf,
// no comma in the spans (the rule texts keep theirs).
Arvore SemVirgula(const Arvore& a) {
    Arvore r;
    for (std::string l : a) {
        if (l == "(nucleo #,# virgula)") continue;
        if (l.compare(0, 2, "//") != 0) l.erase(std::remove(l.begin(), l.end(), ','), l.end());
        r.push_back(l);
    }
    return r;
}

TEST_F(ArvoresPtBr, AFrontedAdjunctTakesACommaAndParsesAsItsTwin) {
    for (const Anteposto& c : kAntepostos) {
        SCOPED_TRACE(c.frase);
        const auto com = Arvores(c.frase);
        ASSERT_GE(com.size(), 1u);
        const std::string adjunto = std::string("(AADVO #") + c.adjunto + "#";
        std::vector<Arvore> esperadas;
        for (const Arvore& a : Arvores(c.gemea))
            if (std::find(a.begin(), a.end(), adjunto) != a.end()) esperadas.push_back(a);
        std::vector<Arvore> obtidas;
        for (const Arvore& a : com) {
            EXPECT_TRUE(Seguidas(a, {"(nucleo #,# virgula)"}));
            obtidas.push_back(SemVirgula(a));
        }
        EXPECT_EQ(obtidas, esperadas);
    }
}

struct Deslocada {
    const char* frase;  // with a comma where none goes
    const char* gemea;  // without it, right
};

const Deslocada kDeslocadas[] = {
    {"O menino, comeu a ma\xE7\xE3.", "O menino comeu a ma\xE7\xE3."},
    {"Ele comprou, o carro.", "Ele comprou o carro."},
    {"A menina, dormiu cedo.", "A menina dormiu cedo."},
    {"O time, jogou bem.", "O time jogou bem."},
    {"O menino comeu, a ma\xE7\xE3.", "O menino comeu a ma\xE7\xE3."},
    {"Ele deu, o livro \xE0 professora.", "Ele deu o livro \xE0 professora."},
    {"Os alunos estudaram, a li\xE7\xE3o.", "Os alunos estudaram a li\xE7\xE3o."},
    // After the subject of a fronted adjunct, and a second comma after it.
    {"Hoje o time, joga.", "Hoje o time joga."},
    {"Hoje, , o time joga.", "Hoje, o time joga."},
};

TEST_F(LexicoPtBr, ACommaElsewhereStillRefusesTheSentence) {
    for (const Deslocada& c : kDeslocadas) {
        EXPECT_GE(VorRevisar(c.gemea, 0, 0, 0), 1) << c.gemea;
        EXPECT_EQ(VorRevisar(c.frase, 0, 0, 0), 0) << c.frase;
    }
}

// A participle clause after the sentence's comma: the search meets the
// same comma expansions failing at the same items again and again, and
// only with their failures kept does it find the sentence's four parses
// within the budget.
TEST_F(LexicoPtBr, AClauseAfterTheCommaParsesWithinTheBudget) {
    EXPECT_EQ(VorRevisar("O Intendente Arag\xE3o deixou o cargo em 25 de agosto de 1827, substitu\xED" "do por "
                         "Jos\xE9 Clemente Pereira.",
                         0, 0, 0),
              4);
}

}  // namespace
}  // namespace cotejo::ptbr
