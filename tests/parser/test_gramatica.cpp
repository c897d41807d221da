// The compiled grammar against the class table, the expansion orders and
// the child navigation the grammar prescribes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/ReconhecedorTeste.h"
#include "grammar/Categorias.h"

namespace cotejo {
namespace {

// Checks the compiled grammar in two stages. The first tests read the class data that Classe(id)
// returns: they compare it with kTabela, print expansions as text through Expansao, and look at
// the marks on single elements. The Navegacao tests then build Cat nodes on a short text and check
// that these show the same structure through child access, rule descriptions, the node counter and
// agreement. The table and the nodes must agree: a class's child count less its leaves is what
// PegaNumFilhos returns for its node.
struct LinhaClasse {
    int id;
    const char* nome;
    int regras, filhos, folhas;
};

// Ids are the ones Classe takes and run from 1 without gaps. The child count is summed over all
// rules of a class, not taken per rule, and the leaves are included in it: PREDV has 44 children,
// 8 of them leaves, so 36 are nonterminals.
const LinhaClasse kTabela[] = {
    {1, "FRASE", 2, 5, 1},
    {2, "PERIODO", 2, 2, 0},
    {3, "PERIODO_COORDENADO", 2, 8, 4},
    {4, "PERIODO_INDEPENDENTE", 3, 13, 0},
    {5, "SUJ", 3, 3, 0},
    {6, "SUJ_COMPOSTO", 2, 8, 4},
    {7, "SUJ_SIMPLES", 3, 7, 3},
    {8, "PREDICADO", 3, 3, 0},
    {9, "PREDN", 1, 2, 0},
    {10, "PREDV", 15, 44, 8},
    {11, "PREDVN", 7, 20, 0},
    {12, "POBJ", 2, 2, 0},
    {13, "PSUJ", 3, 3, 0},
    {14, "PSUJ_COMPOSTO", 2, 8, 4},
    {15, "PSUJ_SIMPLES", 2, 2, 0},
    {16, "AP", 2, 3, 1},
    {17, "CN", 2, 2, 0},
    {18, "OD", 4, 5, 2},
    {19, "OD_COMPOSTO", 2, 8, 4},
    {20, "OD_SIMPLES", 1, 1, 0},
    {21, "ODA", 1, 1, 1},
    {22, "OI", 5, 7, 4},
    {23, "OI_COMPOSTO", 2, 11, 7},
    {24, "OI_SIMPLES", 1, 2, 1},
    {25, "OIA", 1, 1, 1},
    {26, "AADND", 3, 3, 0},
    {27, "AADND_COMPOSTO", 2, 8, 4},
    {28, "AADND_SIMPLES", 2, 2, 0},
    {29, "AADNE", 2, 3, 1},
    {30, "AADVL", 4, 5, 3},
    {31, "AADVL_COMPOSTO", 2, 8, 4},
    {32, "AADVL_SIMPLES", 1, 1, 0},
    {33, "AADVO", 5, 6, 3},
    {34, "AADVO_COMPOSTO", 2, 8, 4},
    {35, "AADVO_SIMPLES", 2, 2, 0},
    {36, "APOSTO", 2, 2, 0},
    {37, "SADJ", 1, 4, 1},
    {38, "SADV", 1, 4, 1},
    {39, "SDET", 4, 5, 5},
    {40, "SN", 3, 10, 3},
    {41, "SP", 3, 6, 3},
    {42, "SVL", 1, 3, 3},
    {43, "SVTD", 1, 3, 3},
    {44, "SVTDI", 1, 3, 3},
    {45, "SVTI", 1, 3, 3},
    {46, "SVI", 1, 3, 3},
    {47, "OSADJ", 3, 3, 0},
    {48, "OSADV", 3, 4, 1},
    {49, "OSS", 2, 3, 1},
    {50, "OSSAP", 1, 1, 0},
    {51, "OSSAPO", 1, 1, 0},
    {52, "OSSCN", 1, 2, 1},
    {53, "OSSOD", 1, 1, 0},
    {54, "OSSOI", 1, 2, 1},
    {55, "OSSPSUJ", 1, 1, 0},
    {56, "OSSS", 1, 1, 0},
    {57, "ORI", 1, 1, 0},
    {58, "ORP", 1, 1, 0},
    {59, "ORG", 1, 1, 0},
    {60, "SREL", 6, 6, 0},
};

// An empty string means success; since the comparison is with the text itself, a failure prints
// the compiler's message.
TEST(Gramatica, EveryRuleTextCompiles) { EXPECT_EQ(ErroGramatica(), ""); }

TEST(Gramatica, ClassesHaveTheRulesChildrenAndLeavesOfTheTable) {
    int regras = 0, expansoes = 0;
    std::map<size_t, int> porNumero;
    for (const LinhaClasse& l : kTabela) {
        const ClasseGramatica& c = Classe(l.id);
        SCOPED_TRACE(l.nome);
        EXPECT_STREQ(c.nome, l.nome);
        EXPECT_EQ(static_cast<int>(c.regras.size()), l.regras);
        EXPECT_EQ(c.numFilhos, l.filhos);
        // numCategorias counts the nonterminal children, so the difference is the number of
        // leaves, such as 5 - 4 = 1 for FRASE.
        EXPECT_EQ(c.numFilhos - c.numCategorias, l.folhas);
        regras += static_cast<int>(c.regras.size());
        for (const RegraCompilada& r : c.regras) {
            expansoes += static_cast<int>(r.expansoes.size());
            // Counts rules by how many expansions they have. kTabela has no column for expansions,
            // so only the two checks after the loop cover them.
            ++porNumero[r.expansoes.size()];
        }
    }
    // The totals also guard the table: a row removed from kTabela fails nothing inside the loop,
    // but it lowers these sums.
    EXPECT_EQ(regras, 141);
    EXPECT_EQ(expansoes, 237);
    // The histogram agrees with both totals: 102+24+5+4+5+1 = 141 rules, and 102*1 + 24*2 + 5*3 +
    // 4*4 + 5*8 + 1*16 = 237 expansions. A change to one optional element therefore shows up here
    // and in the total above.
    EXPECT_EQ(porNumero, (std::map<size_t, int>{{1, 102}, {2, 24}, {3, 5}, {4, 4}, {8, 5}, {16, 1}}));
}

// Expansion k of a rule written as its elements' child positions.
std::string Expansao(int cat, int regra, int k) {
    // Rules are numbered from 1, as in their texts, while expansions count from 0.
    const RegraCompilada& r = Classe(cat).regras[regra - 1];
    std::string s;
    for (uint8_t e : r.expansoes[k]) {
        const Elemento& el = r.elementos[e];
        if (!s.empty()) s += " ";
        // Nonterminals print by name, and category ids start at 1, hence the -1. Leaves print
        // their child position, which runs on through all rules of the class: rule 1 of FRASE owns
        // child 0, so rule 2 starts at child 1 and its delimiter is 4.
        s += el.tipo == E_CATEGORIA ? kNomesCategorias[el.categoria - 1] : std::to_string(el.filho);
    }
    return s;
}

TEST(Gramatica, ExpansionsComeInTheOrderOfTheirIndex) {
    // FRASE#2: [AADVO] + SUJ + [AADVO] + delimitador; the delimiter is child 4.
    EXPECT_EQ(Expansao(ID_FRASE, 2, 0), "SUJ 4");
    // Each independent optional element acts as one bit of the index, the leftmost being the
    // lowest: 1 takes the first AADVO, 2 the second, 3 both.
    EXPECT_EQ(Expansao(ID_FRASE, 2, 1), "AADVO SUJ 4");
    EXPECT_EQ(Expansao(ID_FRASE, 2, 2), "SUJ AADVO 4");
    EXPECT_EQ(Expansao(ID_FRASE, 2, 3), "AADVO SUJ AADVO 4");
    // The nested auxiliary group: none, one, both; the first is always child 0.
    EXPECT_EQ(Expansao(ID_SVL, 1, 0), "2");
    EXPECT_EQ(Expansao(ID_SVL, 1, 1), "0 2");
    // A nested group breaks the bit pattern: the second auxiliary cannot occur without the first,
    // so there are three expansions instead of four.
    EXPECT_EQ(Expansao(ID_SVL, 1, 2), "0 1 2");
    // SN#2: [AADVL] + [AADNE(i)] + nucleo(subst(i)) + [CN] + [AADND(i)], noun at child 3.
    EXPECT_EQ(Expansao(ID_SN, 2, 0), "3");
    EXPECT_EQ(Expansao(ID_SN, 2, 2), "AADNE 3");
    // Index 5 is 1 + 4, the first and third optionals (AADVL and CN); 15 takes all four.
    EXPECT_EQ(Expansao(ID_SN, 2, 5), "AADVL 3 CN");
    EXPECT_EQ(Expansao(ID_SN, 2, 15), "AADVL AADNE 3 CN AADND");
    const char* pi[] = {"SUJ PREDICADO", "AADVO SUJ PREDICADO", "SUJ AADVO PREDICADO", "AADVO SUJ AADVO PREDICADO",
                        "SUJ PREDICADO AADVO", "AADVO SUJ PREDICADO AADVO", "SUJ AADVO PREDICADO AADVO",
                        "AADVO SUJ AADVO PREDICADO AADVO"};
    // Three optional AADVO give 2*2*2 = 8 expansions. The last one has weight 4, so the second
    // half of the list repeats the first half with AADVO added at the end.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Expansao(ID_PERIODO_INDEPENDENTE, 1, k), pi[k]);
    // OI_COMPOSTO#2 expansion 4: the second poi only.
    EXPECT_EQ(Expansao(ID_OI_COMPOSTO, 2, 4), "OI_SIMPLES 8 9 OI_SIMPLES");
}

TEST(Gramatica, ElementKindsFollowTheNotation) {
    // The regras vector is indexed from 0, so this is rule 2, whose source text appears in the
    // description test below. Compilation turns the spaces inside an entry into underscores and
    // puts a plus sign on both sides of each entry.
    const RegraCompilada& sdet = Classe(ID_SDET).regras[1];
    ASSERT_EQ(sdet.elementos.size(), 1u);
    EXPECT_EQ(sdet.elementos[0].lista, "+cerca_de+perto_de+mais_de+");
    EXPECT_EQ(sdet.elementos[0].marca, M_NENHUMA);
    const Elemento& suj = Classe(ID_SUJ_SIMPLES).regras[0].elementos[0];
    // The escapes are Windows-1252 bytes. Each ends before the s because s is not a hexadecimal
    // digit; a following letter from a to f would be read as part of the escape.
    EXPECT_EQ(suj.lista, "+eu+tu+ele+ela+n\xF3s+v\xF3s+eles+elas+");
    EXPECT_EQ(suj.marca, M_PAI);
    EXPECT_EQ(Classe(ID_ORI).regras[0].elementos[0].forma, 12);
    EXPECT_EQ(Classe(ID_ORP).regras[0].elementos[0].forma, 14);
    EXPECT_EQ(Classe(ID_ORG).regras[0].elementos[0].forma, 13);
    EXPECT_EQ(Classe(ID_SREL).regras[0].elementos[0].forma, 0);
    // coordenador(i) agrees with nothing; verbo(vi(i)) does.
    EXPECT_EQ(Classe(ID_SUJ_COMPOSTO).regras[0].elementos[2].marca, M_NENHUMA);
    EXPECT_EQ(Classe(ID_SVI).regras[0].elementos[2].marca, M_PAI);
    EXPECT_EQ(Classe(ID_SVI).regras[0].elementos[0].marca, M_NENHUMA);
    const RegraCompilada& pi = Classe(ID_PERIODO_INDEPENDENTE).regras[0];
    // Optional elements keep their place in elementos, so SUJ is element 1 and PREDICADO element
    // 3. The two agree as siblings: the first is flagged primeiroIrmao, the later one carries
    // M_IRMAO.
    EXPECT_TRUE(pi.elementos[1].primeiroIrmao);
    EXPECT_FALSE(pi.elementos[3].primeiroIrmao);
    EXPECT_EQ(pi.elementos[3].marca, M_IRMAO);
    // Word sets and the lemma get no verb form; every other child does.
    EXPECT_EQ(Classe(ID_ODA).recebeForma[0], 0);
    EXPECT_EQ(Classe(ID_SVI).recebeForma[2], 1);
    // recebeForma is indexed by child position over the whole class, not within a rule, so its
    // five entries span SDET's four rules.
    EXPECT_EQ(Classe(ID_SDET).recebeForma, (std::vector<uint8_t>{0, 1, 0, 0, 1}));
}

class Navegacao : public ::testing::Test {
protected:
    // Nodes are built on this review's text and change its counter. As a fixture member it
    // outlives the nodes declared in the test bodies.
    teste::Revisao r{"Ele tarfa."};
};

TEST_F(Navegacao, PegaFilhoGivesNonterminalChildrenOnly) {
    CatPREDV predv(nullptr, r.t);
    predv.CriaFilhos();
    EXPECT_EQ(predv.PegaNumFilhos(), 36);
    // Children 0 and 1 are the auxiliary verbs of rule 1. They exist as nodes, as Filho(0) shows
    // below, but PegaFilho hides leaves behind the same null it gives for an index out of range.
    EXPECT_EQ(predv.PegaFilho(0), nullptr);
    EXPECT_EQ(predv.PegaFilho(1), nullptr);
    const uint32_t esperado[][2] = {{2, ID_ODA}, {3, ID_SVTDI}, {4, ID_OI}, {7, ID_OIA}, {43, ID_SVI}};
    for (auto [i, cat] : esperado) {
        ASSERT_NE(predv.PegaFilho(i), nullptr) << i;
        EXPECT_EQ(predv.PegaFilho(i)->Categoria, cat) << i;
    }
    EXPECT_EQ(predv.PegaFilho(5), nullptr);
    EXPECT_EQ(predv.PegaFilho(-1), nullptr);
    // With 44 children the last valid index is 43, the SVI of rule 15.
    EXPECT_EQ(predv.PegaFilho(44), nullptr);
    CatBasica* folha = predv.Filho(0);
    ASSERT_NE(folha, nullptr);
    EXPECT_STREQ(folha->Nome, "basica");
    EXPECT_EQ(folha->Categoria, 0u);
    for (int i = -1; i < 3; ++i) EXPECT_EQ(folha->PegaFilho(i), nullptr);
    EXPECT_EQ(folha->PegaNumFilhos(), 0);

    // No CriaFilhos here: the count comes from the class, so it is right before any child exists.
    CatPERIODO_INDEPENDENTE pi(nullptr, r.t);
    EXPECT_EQ(pi.PegaNumFilhos(), 13);
    CatSDET sdet(nullptr, r.t);
    EXPECT_EQ(sdet.PegaNumFilhos(), 0);
    EXPECT_STREQ(pi.Nome, "PERIODO_INDEPENDENTE");
}

TEST_F(Navegacao, DescriptionIsTheCurrentRuleText) {
    CatPREDV predv(nullptr, r.t);
    // A new node already stands at rule 1. The text returned is the rule's source, not its
    // compiled form, so spacing counts, including the trailing blank of SDET's rule 2.
    EXPECT_STREQ(predv.PegaDescricao(), "PREDV(i)#1#verbo(aux) + [verbo(aux)] + ODA + SVTDI(i) + OI");
    predv.RegraAtual = 15;
    EXPECT_STREQ(predv.PegaDescricao(), "PREDV(i)#15#SVI(i)");
    // The values just outside PREDV's rules 1 to 15 give the error text instead of reading beyond
    // the rules.
    for (uint8_t fora : {0, 16}) {
        predv.RegraAtual = fora;
        EXPECT_STREQ(predv.PegaDescricao(), "ERRO DE MENSAGEM");
    }
    CatSDET sdet(nullptr, r.t);
    sdet.RegraAtual = 2;
    EXPECT_STREQ(sdet.PegaDescricao(), "SDET(i)#2#{'cerca de', 'perto de', 'mais de'} ");
}

TEST_F(Navegacao, NodesCountThemselvesWhileTheyLive) {
    const int antes = r.t->ContadorElementos;
    {
        CatPREDV predv(nullptr, r.t);
        predv.CriaFilhos();
        // The node itself plus its 44 children. CriaFilhos goes one level down only; grandchildren
        // would make the number larger. Leaving the block must take all 45 off again, so
        // destroying a node also destroys its children.
        EXPECT_EQ(r.t->ContadorElementos, antes + 45);
    }
    EXPECT_EQ(r.t->ContadorElementos, antes);
}

TEST_F(Navegacao, FeaturesAndAgreementOfFreshNodes) {
    CatTerminal folha(nullptr, r.t);
    CatSN sn(nullptr, r.t);
    // The casts give both list entries one type, which the loop needs to deduce its list.
    for (CatBasica* no : {static_cast<CatBasica*>(&folha), static_cast<CatBasica*>(&sn)}) {
        EXPECT_EQ(no->PegaGenero() + no->PegaNumero() + no->PegaPessoa() + no->PegaFormaVerbal(), 0u);
        // A feature of 0 is undetermined and agrees with whatever it is compared with, from either
        // side: here the node holds 0, and after AtribuiNumero(1) below the argument does.
        for (uint32_t v : {0u, 1u, 2u, 3u, 14u})
            EXPECT_TRUE(no->ConcordaGenero(v) && no->ConcordaNumero(v) && no->ConcordaPessoa(v) &&
                        no->ConcordaFormaVerbal(v));
    }
    EXPECT_EQ(folha.AtribuiNumero(1), &folha);
    EXPECT_FALSE(folha.ConcordaNumero(2));
    EXPECT_TRUE(folha.ConcordaNumero(0));
    EXPECT_TRUE(folha.ConcordaNumero(1));
}

}  // namespace
}  // namespace cotejo
