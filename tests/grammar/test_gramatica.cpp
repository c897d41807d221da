// The compiled grammar against the class table, the expansion orders and
// the child navigation the grammar prescribes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/ReconhecedorTeste.h"
#include "grammar/Categorias.h"

namespace cotejo {
namespace {

// Checks the tables that drive the matcher, then the nodes built on them. Classe(id) gives a
// class's rules in two forms: regras, where an expansion is a list of element indexes, and
// quentes, flat arrays of steps ready to walk. The first tests compare both forms with kTabela,
// with hand-written expansion orders and with each other; the Navegacao tests build real nodes
// over a short sentence and read their children, texts and features. Class ids and rule numbers
// count from 1, while expansions, elements and child positions count from 0, so lookups by rule
// number subtract one.
struct LinhaClasse {
    int id;
    const char* nome;
    int regras, filhos, folhas;
};

// Columns are id, name, rules, children and leaves, the leaves being children that are not
// categories. A change to one rule's text can move several columns here as well as the totals
// checked below.
const LinhaClasse kTabela[] = {
    {1, "FRASE", 2, 10, 6},
    {2, "PERIODO", 2, 2, 0},
    {3, "PERIODO_COORDENADO", 2, 8, 4},
    {4, "PERIODO_INDEPENDENTE", 3, 16, 3},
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

TEST(Gramatica, EveryRuleTextCompiles) { EXPECT_EQ(ErroGramatica(), ""); }

TEST(Gramatica, ClassesHaveTheRulesChildrenAndLeavesOfTheTable) {
    int regras = 0, expansoes = 0;
    // Histogram from the number of expansions in a rule to how many rules have that many. It
    // catches a change that leaves the grand totals alone, such as one rule gaining an expansion
    // while another loses one.
    std::map<size_t, int> porNumero;
    for (const LinhaClasse& l : kTabela) {
        const ClasseGramatica& c = Classe(l.id);
        SCOPED_TRACE(l.nome);
        EXPECT_STREQ(c.nome, l.nome);
        EXPECT_EQ(static_cast<int>(c.regras.size()), l.regras);
        EXPECT_EQ(c.numFilhos, l.filhos);
        // Leaves are what remains once the category children are taken away: PREDV has 44
        // children, 36 of them categories, hence 8.
        EXPECT_EQ(c.numFilhos - c.numCategorias, l.folhas);
        regras += static_cast<int>(c.regras.size());
        for (const RegraCompilada& r : c.regras) {
            expansoes += static_cast<int>(r.expansoes.size());
            ++porNumero[r.expansoes.size()];
        }
    }
    // The three totals hold together: the histogram's counts add up to 141 rules, and 101*1 + 24*2
    // + 6*3 + 2*4 + 1*6 + 3*8 + 2*12 + 1*16 + 1*18 gives the 263 expansions.
    EXPECT_EQ(regras, 141);
    EXPECT_EQ(expansoes, 263);
    EXPECT_EQ(porNumero,
              (std::map<size_t, int>{{1, 101}, {2, 24}, {3, 6}, {4, 2}, {6, 1}, {8, 3}, {12, 2}, {16, 1}, {18, 1}}));
}

// Expansion k of a rule written as its elements' child positions.
std::string Expansao(int cat, int regra, int k) {
    const RegraCompilada& r = Classe(cat).regras[regra - 1];
    std::string s;
    // An expansion stores indexes into the rule's elements, not child positions. The two differ
    // from a class's second rule on, because child positions run on through all its rules: FRASE#1
    // takes children 0 to 2, so element 0 of FRASE#2 is child 3.
    for (uint8_t e : r.expansoes[k]) {
        const Elemento& el = r.elementos[e];
        if (!s.empty()) s += " ";
        // Categories print by name and leaves by child position, so an adjunct that may stand in
        // two places reads the same in both.
        s += el.tipo == E_CATEGORIA ? kNomesCategorias[el.categoria - 1] : std::to_string(el.filho);
    }
    return s;
}

TEST(Gramatica, ExpansionsComeInTheOrderOfTheirIndex) {
    // FRASE#1: [coordinator + [virgula]] + PERIODO, the coordinator's word
    // set child 0, its comma child 1.
    const char* periodo[] = {"PERIODO", "0 PERIODO", "0 1 PERIODO"};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Expansao(ID_FRASE, 1, k), periodo[k]);
    // FRASE#2: [coordinator + [virgula]] + [AADVO + [virgula]] + SUJ +
    // [AADVO] + delimitador; the word set is child 3, the commas children 4
    // and 6, the delimiter child 9. Each comma comes only after what it follows.
    const char* frase[] = {"SUJ 9",         "3 SUJ 9",         "3 4 SUJ 9",       "AADVO SUJ 9",
                           "3 AADVO SUJ 9", "3 4 AADVO SUJ 9", "AADVO 6 SUJ 9",   "3 AADVO 6 SUJ 9",
                           "3 4 AADVO 6 SUJ 9", "SUJ AADVO 9"};
    // The leftmost optional group varies fastest. With three states for the coordinator group (a),
    // three for the first AADVO group (b) and two for the second AADVO (c), k = a + 3b + 9c. So k
    // = 4 is a = 1, b = 1, "3 AADVO SUJ 9", and k = 9 is the second AADVO alone.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(Expansao(ID_FRASE, 2, k), frase[k]);
    // The last of the 3 * 3 * 2 = 18 expansions, with every option taken: 2 + 3*2 + 9*1 = 17.
    EXPECT_EQ(Expansao(ID_FRASE, 2, 17), "3 4 AADVO 6 SUJ AADVO 9");
    // The nested auxiliary group: none, one, both; the first is always child 0.
    EXPECT_EQ(Expansao(ID_SVL, 1, 0), "2");
    // The inner auxiliary is reachable only through the outer one, so there are three expansions
    // and not four; "1 2" does not exist.
    EXPECT_EQ(Expansao(ID_SVL, 1, 1), "0 2");
    EXPECT_EQ(Expansao(ID_SVL, 1, 2), "0 1 2");
    // SN#2: [AADVL] + [AADNE(i)] + nucleo(subst(i)) + [CN] + [AADND(i)], noun at child 3.
    EXPECT_EQ(Expansao(ID_SN, 2, 0), "3");
    EXPECT_EQ(Expansao(ID_SN, 2, 2), "AADNE 3");
    // Four independent options act as bits, the leftmost lowest: AADVL 1, AADNE 2, CN 4, AADND 8.
    // Here 5 = 1 + 4 takes AADVL and CN, and 15 takes all four.
    EXPECT_EQ(Expansao(ID_SN, 2, 5), "AADVL 3 CN");
    EXPECT_EQ(Expansao(ID_SN, 2, 15), "AADVL AADNE 3 CN AADND");
    const char* pi[] = {"SUJ PREDICADO", "AADVO SUJ PREDICADO", "AADVO 1 SUJ PREDICADO",
                        "SUJ AADVO PREDICADO", "AADVO SUJ AADVO PREDICADO", "AADVO 1 SUJ AADVO PREDICADO",
                        "SUJ PREDICADO AADVO", "AADVO SUJ PREDICADO AADVO", "AADVO 1 SUJ PREDICADO AADVO",
                        "SUJ AADVO PREDICADO AADVO", "AADVO SUJ AADVO PREDICADO AADVO",
                        "AADVO 1 SUJ AADVO PREDICADO AADVO"};
    // Same counting as FRASE#2, with k = a + 3b + 6c: a for the opening adjunct and its comma, b
    // for the AADVO before the predicate, c for the one after it. k = 8 is a = 2, b = 0, c = 1.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(Expansao(ID_PERIODO_INDEPENDENTE, 1, k), pi[k]);
    EXPECT_EQ(Expansao(ID_PERIODO_INDEPENDENTE, 3, 2), "AADVO 13 PREDICADO");
    // OI_COMPOSTO#2 expansion 4: the second poi only.
    EXPECT_EQ(Expansao(ID_OI_COMPOSTO, 2, 4), "OI_SIMPLES 8 9 OI_SIMPLES");
}

// The expansions that hold a comma, which the search does not try past the
// sentence's last one: the comma of an opening coordinator or adjunct, the
// commas around an apposition; the coordinator of a compound is no comma.
TEST(Gramatica, ExpansionsWithACommaAreMarked) {
    auto virgula = [](int cat, int regra, int k) { return Classe(cat).quentes[regra - 1].expansoes[k].precisaVirgula; };
    EXPECT_FALSE(virgula(ID_FRASE, 1, 1));
    // Expansions 1 and 2 differ only by child 1, the comma, so the mark belongs to the single
    // expansion and not to its rule.
    EXPECT_TRUE(virgula(ID_FRASE, 1, 2));
    EXPECT_FALSE(virgula(ID_PERIODO_INDEPENDENTE, 1, 1));
    EXPECT_TRUE(virgula(ID_PERIODO_INDEPENDENTE, 1, 2));
    EXPECT_TRUE(virgula(ID_PERIODO_INDEPENDENTE, 3, 5));
    EXPECT_FALSE(virgula(ID_SUJ_SIMPLES, 2, 1));
    // Expansion 0 takes no optional element, so a mark here means the comma is a fixed part of the
    // rule.
    EXPECT_TRUE(virgula(ID_SUJ_SIMPLES, 3, 0));
    EXPECT_FALSE(virgula(ID_SUJ_COMPOSTO, 2, 0));
}

// Whether the steps the matcher walks hand the verb form to the child at
// position filho; -1 when no expansion calls it.
int RecebeForma(int categoria, int filho) {
    const ClasseGramatica& c = Classe(categoria);
    for (int r = 0; r < c.numRegras; ++r)
        for (int k = 0; k < c.quentes[r].numExpansoes; ++k) {
            // The first step found for the child decides the answer; later expansions that call
            // the same child are not compared with it.
            const ExpansaoCompilada& x = c.quentes[r].expansoes[k];
            for (int i = 0; i < x.numPassos; ++i)
                if (x.passos[i].filho == filho) return x.passos[i].recebeForma;
        }
    return -1;
}

TEST(Gramatica, ElementKindsFollowTheNotation) {
    const RegraCompilada& sdet = Classe(ID_SDET).regras[1];
    ASSERT_EQ(sdet.elementos.size(), 1u);
    // A word set is stored as one string with a plus sign around every entry, the ends included,
    // and with underscores for the spaces inside an entry.
    EXPECT_EQ(sdet.elementos[0].lista, "+cerca_de+perto_de+mais_de+");
    EXPECT_EQ(sdet.elementos[0].marca, M_NENHUMA);
    const Elemento& suj = Classe(ID_SUJ_SIMPLES).regras[0].elementos[0];
    // The accented letters are single Latin-1 bytes, so this literal must not be turned into
    // UTF-8.
    EXPECT_EQ(suj.lista, "+eu+tu+ele+ela+n\xF3s+v\xF3s+eles+elas+");
    // The (i) after this set repeats the index of the class header, which makes the word agree
    // with the parent. The set of SDET#2 above has no index and so no mark.
    EXPECT_EQ(suj.marca, M_PAI);
    // The form a reduced clause imposes on its period: 12 is the infinitive, 13 the gerund and 14
    // a participle, while 0 imposes none.
    EXPECT_EQ(Classe(ID_ORI).regras[0].elementos[0].forma, 12);
    EXPECT_EQ(Classe(ID_ORP).regras[0].elementos[0].forma, 14);
    EXPECT_EQ(Classe(ID_ORG).regras[0].elementos[0].forma, 13);
    EXPECT_EQ(Classe(ID_SREL).regras[0].elementos[0].forma, 0);
    // coordenador(i) agrees with nothing; verbo(vi(i)) does.
    EXPECT_EQ(Classe(ID_SUJ_COMPOSTO).regras[0].elementos[2].marca, M_NENHUMA);
    EXPECT_EQ(Classe(ID_SVI).regras[0].elementos[2].marca, M_PAI);
    EXPECT_EQ(Classe(ID_SVI).regras[0].elementos[0].marca, M_NENHUMA);
    const RegraCompilada& pi = Classe(ID_PERIODO_INDEPENDENTE).regras[0];
    EXPECT_EQ(pi.elementos[1].tipo, E_DIRETO);
    EXPECT_EQ(pi.elementos[1].terminal, D_VIRGULA);
    // SUJ(x) and PREDICADO(x) share an index that is not the class's own. The first to carry it is
    // flagged as the sibling to agree with, and the later one gets M_IRMAO.
    EXPECT_TRUE(pi.elementos[2].primeiroIrmao);
    EXPECT_FALSE(pi.elementos[4].primeiroIrmao);
    EXPECT_EQ(pi.elementos[4].marca, M_IRMAO);
    // Word sets and the lemma get no verb form; every other child does.
    EXPECT_EQ(RecebeForma(ID_ODA, 0), 0);
    EXPECT_EQ(RecebeForma(ID_SVI, 2), 1);
    std::vector<int> formas;
    for (int filho = 0; filho < Classe(ID_SDET).numFilhos; ++filho) formas.push_back(RecebeForma(ID_SDET, filho));
    // One entry per child over both forms of the rule data: 0 for the lemma and the word sets, 1
    // for the others. A -1 here would show a child that no expansion calls.
    EXPECT_EQ(formas, (std::vector<int>{0, 1, 0, 0, 1}));
}

// The arrays the matcher walks against the rules they were made from: the
// same expansions, each step its element's own record, the same leaves.
TEST(Gramatica, FlatStepsRepeatTheRuleElements) {
    for (int cat = 1; cat <= kNumCategorias; ++cat) {
        const ClasseGramatica& c = Classe(cat);
        for (int n = 0; n < c.numRegras; ++n) {
            const RegraQuente& q = c.quentes[n];
            const RegraCompilada& r = c.regras[n];
            SCOPED_TRACE(r.texto);
            // Compares addresses: the flat record points at the very rule held in regras, so that
            // vector must not move its elements once the pointers are taken.
            ASSERT_EQ(q.regra, &r);
            ASSERT_EQ(q.numExpansoes, static_cast<int>(r.expansoes.size()));
            // A rule's children form one unbroken run, so the first position and a count describe
            // them all.
            EXPECT_EQ(q.primeiroFilho, r.elementos[0].filho);
            EXPECT_EQ(q.numFilhos, r.elementos.size());
            std::vector<int> folhas, esperadas;
            for (int i = 0; i < q.numFolhas; ++i) folhas.push_back(q.folhas[i]);
            for (const Elemento& e : r.elementos)
                if (e.tipo != E_CATEGORIA) esperadas.push_back(e.filho);
            EXPECT_EQ(folhas, esperadas);
            for (int k = 0; k < q.numExpansoes; ++k) {
                const ExpansaoCompilada& x = q.expansoes[k];
                // Fatal on purpose, since the loop below uses the same index on both arrays.
                ASSERT_EQ(x.numPassos, r.expansoes[k].size()) << k;
                for (int i = 0; i < x.numPassos; ++i) {
                    const PassoExpansao& p = x.passos[i];
                    const Elemento& e = r.elementos[r.expansoes[k][i]];
                    EXPECT_EQ(p.elemento, r.expansoes[k][i]);
                    EXPECT_EQ(p.filho, e.filho);
                    EXPECT_EQ(p.tipo, e.tipo);
                    EXPECT_EQ(p.terminal, e.terminal);
                    EXPECT_EQ(p.forma, e.forma);
                    EXPECT_EQ(p.teste, e.teste);
                    // Only a verb chain's verbs agree otherwise than written.
                    if (!e.verbo || r.finito[k] < 0) {
                        // Skipped for verbs of an expansion that has a finite verb, because their
                        // marks are worked out per expansion; the next test spells those out.
                        EXPECT_EQ(p.marca, e.marca) << k << " " << i;
                    }
                }
            }
        }
    }
}

// A verb chain, step by step: SVL(i)#1#[verbo(aux) + [verbo(aux)]] + verbo(vl(i)).
TEST(Gramatica, VerbChainStepsAgreeOnTheFiniteVerbOnly) {
    const RegraQuente& q = Classe(ID_SVL).quentes[0];
    ASSERT_EQ(q.numExpansoes, 3);
    const ExpansaoCompilada& so = q.expansoes[0];
    ASSERT_EQ(so.numPassos, 1);
    // With no auxiliary the main verb is itself the finite one, so it keeps the agreement written
    // in the rule.
    EXPECT_EQ(so.passos[0].marca, M_PAI);
    EXPECT_FALSE(so.passos[0].aposFinito);
    EXPECT_TRUE(so.passos[0].folhaVerbo);
    EXPECT_FALSE(so.passos[0].auxiliar);
    const ExpansaoCompilada& tres = q.expansoes[2];
    ASSERT_EQ(tres.numPassos, 3);
    // The rule text puts (i) on the main verb, yet with auxiliaries the agreement moves to the
    // first verb of the chain. Children 1 and 2 then carry no mark and are flagged as coming after
    // the finite verb.
    const MarcaElemento marcas[] = {M_PAI, M_NENHUMA, M_NENHUMA};
    const bool apos[] = {false, true, true}, auxiliar[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tres.passos[i].filho, i);
        EXPECT_EQ(tres.passos[i].marca, marcas[i]) << i;
        EXPECT_EQ(tres.passos[i].aposFinito, apos[i]) << i;
        EXPECT_EQ(tres.passos[i].auxiliar, auxiliar[i]) << i;
        EXPECT_TRUE(tres.passos[i].folhaVerbo) << i;
        EXPECT_FALSE(tres.passos[i].repetivel) << i;
    }
}

// gtest builds a fresh fixture for each test, so changes to one tree do not reach the next. The
// nodes are locals of the test body and die before r, whose tree they still update when destroyed.
class Navegacao : public ::testing::Test {
protected:
    teste::Revisao r{"Ele tarfa."};
};

TEST_F(Navegacao, PegaFilhoGivesNonterminalChildrenOnly) {
    CatPREDV predv(nullptr, r.t);
    predv.CriaFilhos();
    EXPECT_EQ(predv.PegaNumFilhos(), 36);
    EXPECT_EQ(predv.PegaFilho(0), nullptr);
    EXPECT_EQ(predv.PegaFilho(1), nullptr);
    // Positions count leaves too, so PegaNumFilhos is no upper bound for PegaFilho: PREDV reports
    // 36 children, yet its last one, SVI, sits at 43.
    const uint32_t esperado[][2] = {{2, ID_ODA}, {3, ID_SVTDI}, {4, ID_OI}, {7, ID_OIA}, {43, ID_SVI}};
    for (auto [i, cat] : esperado) {
        ASSERT_NE(predv.PegaFilho(i), nullptr) << i;
        EXPECT_EQ(predv.PegaFilho(i)->Categoria, cat) << i;
    }
    EXPECT_EQ(predv.PegaFilho(5), nullptr);
    EXPECT_EQ(predv.PegaFilho(-1), nullptr);
    EXPECT_EQ(predv.PegaFilho(44), nullptr);
    // Filho returns leaves as well, where PegaFilho gave null for the same position.
    CatBasica* folha = predv.Filho(0);
    ASSERT_NE(folha, nullptr);
    EXPECT_STREQ(folha->Nome, "basica");
    EXPECT_EQ(folha->Categoria, 0u);
    for (int i = -1; i < 3; ++i) EXPECT_EQ(folha->PegaFilho(i), nullptr);
    EXPECT_EQ(folha->PegaNumFilhos(), 0);

    CatPERIODO_INDEPENDENTE pi(nullptr, r.t);
    // 16 children less 3 leaves. CriaFilhos was not called, so the count comes from the class and
    // not from the nodes made so far.
    EXPECT_EQ(pi.PegaNumFilhos(), 13);
    CatSDET sdet(nullptr, r.t);
    EXPECT_EQ(sdet.PegaNumFilhos(), 0);
    EXPECT_STREQ(pi.Nome, "PERIODO_INDEPENDENTE");
}

TEST_F(Navegacao, DescriptionIsTheCurrentRuleText) {
    CatPREDV predv(nullptr, r.t);
    EXPECT_STREQ(predv.PegaDescricao(), "PREDV(i)#1#verbo(aux) + [verbo(aux)] + ODA + SVTDI(i) + OI");
    predv.RegraAtual = 15;
    EXPECT_STREQ(predv.PegaDescricao(), "PREDV(i)#15#SVI(i)");
    // PREDV has rules 1 to 15, so these are the nearest values outside on either side; both fall
    // back to the error text.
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
        // The node itself and its 44 children: CriaFilhos goes one level down and makes no
        // grandchildren.
        EXPECT_EQ(r.t->ContadorElementos, antes + 45);
    }
    EXPECT_EQ(r.t->ContadorElementos, antes);
}

TEST_F(Navegacao, FeaturesAndAgreementOfFreshNodes) {
    CatTerminal folha(nullptr, r.t);
    CatSN sn(nullptr, r.t);
    for (CatBasica* no : {static_cast<CatBasica*>(&folha), static_cast<CatBasica*>(&sn)}) {
        EXPECT_EQ(no->PegaGenero() + no->PegaNumero() + no->PegaPessoa() + no->PegaFormaVerbal(), 0u);
        // Zero means undecided, so a fresh node agrees with whatever value it is asked about, in
        // all four features.
        for (uint32_t v : {0u, 1u, 2u, 3u, 14u})
            EXPECT_TRUE(no->ConcordaGenero(v) && no->ConcordaNumero(v) && no->ConcordaPessoa(v) &&
                        no->ConcordaFormaVerbal(v));
    }
    EXPECT_EQ(folha.AtribuiNumero(1), &folha);
    // Once set, a feature refuses a different value but still accepts its own and zero.
    EXPECT_FALSE(folha.ConcordaNumero(2));
    EXPECT_TRUE(folha.ConcordaNumero(0));
    EXPECT_TRUE(folha.ConcordaNumero(1));
}

}  // namespace
}  // namespace cotejo
