// Trees written to the trace, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "grammar/Categorias.h"
#include "support/ReconhecedorTeste.h"

namespace cotejo {
namespace {

using teste::Revisao;

// Compares what Imprime writes to the trace with the expected bytes. Each test scripts the
// recogniser through Tracos and Aceita, matches a tree with Analisa or Casa, empties the trace and
// then reads what printing added. Texto builds the expected side from pairs of depth and text. The
// order matters, since only a matched node prints and printing uses the match up.
struct Linha {
    int tabs;
    const char* texto;
};

std::string Texto(std::initializer_list<Linha> linhas) {
    std::string s;
    // One tab per level, and CRLF at the end of every line.
    for (const Linha& l : linhas) s += std::string(l.tabs, '\t') + l.texto + "\r\n";
    return s;
}

TEST(Impressao, ParseRunWritesTheTreeOfEleTarfa) {
    Revisao r("Ele tarfa.");
    r.rec->Tracos(0, 1, 1, 3);
    r.rec->Aceita(1, T_VERBO_VI, {{0, 1, 3}});
    r.LimpaTraco();
    EXPECT_EQ(r.t->Analisa(0), 1);
    const std::string traco = r.Traco();
    const std::string cabecalho = "1) >>>>>>>>>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<<<<<<<<<<<<";
    const size_t a = traco.find(cabecalho);
    // The tree lies between the end of the numbered header line and this total, so both must be
    // found before the slice is cut.
    const size_t b = traco.find("Total de casamentos: 1");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    const size_t inicio = traco.find('\n', a) + 1;
    // Each class node writes its rule text, an opening line with the words it covers, its children
    // one tab deeper and a closing bracket; a leaf takes a single line. Optional children that did
    // not match leave no trace.
    const std::string esperado = Texto({
        {0, "//FRASE#1#[{'mas', 'e', 'ou', 'por\xE9m', 'contudo', 'entretanto', 'todavia', 'no entanto'} + "
            "[virgula]] + PERIODO"},
        {0, "(FRASE #Ele tarfa#"},
        {1, "//PERIODO#1#PERIODO_INDEPENDENTE"},
        {1, "(PERIODO #Ele tarfa#"},
        {2, "//PERIODO_INDEPENDENTE#1#[AADVO + [virgula]] + SUJ(x) + [AADVO] + PREDICADO(x) + [AADVO]"},
        {2, "(PERIODO_INDEPENDENTE #Ele tarfa#"},
        {3, "//SUJ(i)#2#SUJ_SIMPLES(i)"},
        {3, "(SUJ #Ele#"},
        {4, "//SUJ_SIMPLES(i)#1#{'eu', 'tu', 'ele', 'ela', 'n\xF3s', 'v\xF3s', 'eles', 'elas'}(i)"},
        {4, "(SUJ_SIMPLES #Ele#"},
        {5, "(nucleo #ele# lista)"},
        {4, ")"},
        {3, ")"},
        {3, "//PREDICADO(i)#2#PREDV(i)"},
        {3, "(PREDICADO #tarfa#"},
        {4, "//PREDV(i)#15#SVI(i)"},
        {4, "(PREDV #tarfa#"},
        {5, "//SVI(i)#1#[verbo(aux) + [verbo(aux)]] + verbo(vi(i))"},
        {5, "(SVI #tarfa#"},
        {6, "(nucleo #tarfa# verbo)"},
        {5, ")"},
        {4, ")"},
        {3, ")"},
        {2, ")"},
        {1, ")"},
        {0, ")"},
    });
    EXPECT_EQ(traco.substr(inicio, b - inicio), esperado);
}

TEST(Impressao, UnmatchedNodesWriteNothingAndPrintingClearsTheFlags) {
    Revisao r("Ele tarfa.");
    r.rec->Tracos(0, 1, 1, 3);
    r.rec->Aceita(1, T_VERBO_VI, {{0, 1, 3}});
    CatFRASE raiz(nullptr, r.t);
    raiz.CriaFilhos();
    r.LimpaTraco();
    raiz.Imprime(0);
    EXPECT_EQ(r.Traco(), "");
    int pos = 0;
    ASSERT_EQ(raiz.Casa(&pos, 0, 0, 0), 1);
    raiz.Imprime(0);
    EXPECT_FALSE(r.Traco().empty());
    r.LimpaTraco();
    // The first print cleared the flags, so another needs a new match.
    raiz.Imprime(0);
    EXPECT_EQ(r.Traco(), "");
}

TEST(Impressao, RuleOutsideTheClassPrintsNoChildren) {
    Revisao r("Ele tarfa.");
    r.rec->Aceita(1, T_VERBO_VI);
    CatSVI svi(nullptr, r.t);
    svi.CriaFilhos();
    int pos = 1;
    ASSERT_EQ(svi.Casa(&pos, 0, 0, 0), 1);
    // SVI has one rule, so 2 is out of range. It is set after Casa, which reads RegraAtual itself.
    svi.RegraAtual = 2;
    r.LimpaTraco();
    svi.Imprime(2);
    // The node still writes its own lines, at the depth passed to Imprime, but the matched verb
    // below it is left out.
    EXPECT_EQ(r.Traco(), Texto({{2, "//ERRO DE MENSAGEM"}, {2, "(SVI #tarfa#"}, {2, ")"}}));
}

// A leaf matched in an attempt that failed is not part of a later match.
TEST(Impressao, LeafOfAFailedAttemptIsNotPrinted) {
    Revisao r("de casa casa.");
    r.rec->Aceita(0, T_POI);
    r.rec->Aceita(1, T_NUCLEO_SUBST);
    r.rec->Aceita(2, T_NUCLEO_SUBST);
    CatOI_SIMPLES oi(nullptr, r.t);
    oi.CriaFilhos();
    int pos = 0;
    ASSERT_EQ(oi.Casa(&pos, 0, 0, 0), 1);
    EXPECT_EQ(pos, 2);
    // Moving the last matched leaf past its solution makes the next call look for another one
    // instead of repeating the match.
    ++r.Busca().UltimoNoCasado->RegraAtual;
    pos = 0;
    ASSERT_EQ(oi.Casa(&pos, 0, 0, 0), 0);
    pos = 2;
    // Item 2 is accepted as a noun but not as a preposition, so this match leaves out the leaf
    // that held "de" in the earlier attempts.
    ASSERT_EQ(oi.Casa(&pos, 0, 0, 0), 1);
    r.LimpaTraco();
    oi.Imprime(0);
    const std::string traco = r.Traco();
    EXPECT_EQ(traco.find("#de#"), std::string::npos) << traco;
    EXPECT_NE(traco.find("(OI_SIMPLES #casa#"), std::string::npos) << traco;
}

}  // namespace
}  // namespace cotejo
