// The leaf description in its two forms: parts kept, or a string written
// out, which takes the text's place once the description is asked for.
#include <gtest/gtest.h>

#include <string>

#include "parser/DescricaoFolha.h"

namespace cotejo {
namespace {

TEST(DescricaoFolha, EveryChangeAfterAWritingOutIsSeen) {
    DescricaoFolha d;
    EXPECT_TRUE(d.empty());
    EXPECT_STREQ(d.c_str(), "");
    d.Define("casa", "subst");
    EXPECT_FALSE(d.empty());
    EXPECT_STREQ(d.c_str(), "nucleo #casa# subst");
    EXPECT_FALSE(d.empty());
    d.Define("ama-o", "verbo");
    EXPECT_EQ(d, "nucleo #ama-o# verbo");
    d.clear();
    EXPECT_TRUE(d.empty());
    EXPECT_STREQ(d.c_str(), "");
    d.Define("x", "adj");
    d.clear();
    EXPECT_TRUE(d.empty());
    EXPECT_STREQ(d.c_str(), "");
}

TEST(DescricaoFolha, CopiesAndAssignmentsOwnTheirText) {
    DescricaoFolha d;
    std::string efemero = "guarda-chuva";
    d.Define("casa", "subst");
    d.Copia(efemero.c_str(), "subst");
    efemero.assign("xxxxxxxxxxxx");
    EXPECT_EQ(d, "nucleo #guarda-chuva# subst");
    d = std::string("FRASE#1#PERIODO");
    EXPECT_EQ(d, "FRASE#1#PERIODO");
    d.Define("a", "artigo");
    d = "outra";
    EXPECT_EQ(d, "outra");
    d.clear();
    EXPECT_TRUE(d.empty());
    d.Copia("de", "preposicao");
    EXPECT_EQ(d.str(), "nucleo #de# preposicao");
    EXPECT_EQ(d.find("#de#"), 7u);
}

}  // namespace
}  // namespace cotejo
