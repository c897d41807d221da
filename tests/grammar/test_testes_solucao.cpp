// The agreement tests the rule notation cannot write, through whole
// reviews with a lexicon of a few words: for each test a sentence it lets
// parse and the same with the error it refuses, parses counted.
#include <gtest/gtest.h>

#include <string>

#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"

namespace cotejo {
namespace {

struct Caso {
    const char* frase;
    int analises;
};

const Caso kCasos[] = {
    // A predicative noun phrase that opens with a determiner keeps its own
    // gender; without one, or an adjective, it agrees.
    {"Os meninos s\xE3o duas crian\xE7" "as.", 1},
    {"Os meninos s\xE3o crian\xE7" "as.", 0},
    {"A menina \xE9 alta.", 2},
    {"A menina \xE9 alto.", 0},
    // The participle of a clause after a noun, and of one between the
    // subject and the predicate, agrees with the noun.
    {"A menina cansada dormiu.", 1},
    {"A menina cansado dormiu.", 0},
    {"Os meninos cansados dormiram.", 1},
    {"Os meninos cansada dormiram.", 0},
    // Coordinated adjectives after a noun share its gender.
    {"As meninas altas e cansadas dormiram.", 1},
    {"As meninas altos e cansadas dormiram.", 0},
    // An indirect object opens with its preposition.
    {"Os meninos gostam de crian\xE7" "as.", 2},
    {"Os meninos gostam crian\xE7" "as.", 0},
    // So does each member of a compound one.
    {"Os meninos gostam de crian\xE7" "as e de meninas.", 4},
    {"Os meninos gostam crian\xE7" "as e de meninas.", 0},
};

TEST(TestesSolucao, EachTestLetsItsSentenceParseAndRefusesTheError) {
    VerificadorGlobal.CaminhoDicBas[0] = '\0';
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/solucoes.lex").c_str(), 0), 0);
    for (const Caso& c : kCasos) EXPECT_EQ(VorRevisar(c.frase, 0, 0, 0), c.analises) << c.frase;
    VorFechaJDV();
}

}  // namespace
}  // namespace cotejo
