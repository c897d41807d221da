// Proper-name units of capitalised words and connectors.
#include <gtest/gtest.h>

#include "Montagem.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

using Agrupa = ComRevisao;

// The unit end that AgrupaNomeProprio(0, flag) makes on a fresh text.
int Nome(const char* texto, int flag, Montagem** saida = nullptr) {
    auto* m = new Montagem(texto);
    for (int i = 0; i < m->Fim(); ++i)
        if (m->I(i)->TipoItem == ITEM_PALAVRA) m->Le(i, {{Sub}});
    m->Desambigua();
    AnalisePalavra* a = m->A(0);
    a->PrimeiroItem = 0;
    a->FimItem = 1;
    int fim = a->AgrupaNomeProprio(0, flag);
    if (saida) *saida = m; else delete m;
    return fim;
}

TEST_F(Agrupa, NamesWithConnectorsAndCommaLists) {
    const struct { const char* texto; int flag, fim; } casos[] = {
        {"Pedro de Alc\xE2ntara", 0, 3},
        {"Pedro de Alc\xE2ntara Souza", 0, 4},
        {"Pedro de Alc\xE2ntara Souza e Bia", 0, 6},
        {"Pedro de Alc\xE2ntara Souza e Bia", 1, 4},  // the dispatcher's flag takes no "e"
        {"Pedro de Alc\xE2ntara e Bia", 0, 0},         // a third word must be capitalised
        {"Pedro de Souza, Ana, Rui e Bia", 0, 9},
        {"Pedro de Souza, Ana, Rui.", 0, 3},  // no final "e": the unit ends before the list
        {"Pedro de Souza, Ana, Rui, Bia, Edu e Bia", 0, 0},  // a fourth comma
        {"Pedro de Souza, ana e Bia", 0, 0},
        {"S\xE1vio de Souza", 0, 0},  // accented second letter
        {"Pedro de souza", 0, 0},
        {"Pedro da Souza", 0, 0},
        {"Pedro", 0, 0},
    };
    for (const auto& c : casos) EXPECT_EQ(Nome(c.texto, c.flag), c.fim) << c.texto;
}

TEST_F(Agrupa, EveryMemberIsAProperNameAndKeepsItsOwnObject) {
    Montagem* m = nullptr;
    ASSERT_EQ(Nome("Pedro de Souza, Ana e Bia", 0, &m), 7);
    m->A(0)->GeneroUnidade = 0;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(m->I(i)->MascaraClasses, NOMPRO) << i;
        ASSERT_NE(m->A(i), nullptr);
        EXPECT_EQ(m->A(i)->PrimeiroItem, i);
        EXPECT_EQ(m->A(i)->FimItem, 7);
    }
    EXPECT_EQ(m->A(0)->FimItem, 7);
    delete m;
}

TEST_F(Agrupa, NameReadings) {
    Montagem m("Maria Silva Maria silva Maria ONU Maria-Rosa Lima");
    for (int i : {0, 1, 2, 4, 6, 8, 9}) m.Le(i, {{Nom, "", {2, 1, 1}}});
    m.Le(3, {{Sub}});
    m.Le(5, {{Sig}});
    m.Desambigua();
    EXPECT_EQ(m.A(0)->FimItem, 2);  // two capitalised names
    EXPECT_EQ(m.A(1)->FimItem, 2);
    EXPECT_EQ(m.A(2)->FimItem, 3);  // a lower-case word
    EXPECT_EQ(m.A(4)->FimItem, 5);  // capitals only, no name reading
    // A hyphen needs a compound the recognisers accept as a name.
    EXPECT_EQ(m.A(6)->AgrupaNomeProprio(6, 1), 0);
}

}  // namespace
}  // namespace cotejo::teste
