/*
 * Tests the constant phrase tables and the code that builds and searches them. The source table is
 * split by MontaLocucoes into conjunctions and explanatory phrases inside a TabelasLocucoes, which
 * also holds the record counts of the three other tables. Searches depend on those counts, so
 * nothing is found until a build has finished. The first tests check the order and masks that the
 * searches rely on, the fixture tests work on a private set of tables, and the last one goes
 * through the global checker.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "checker/Locucoes.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"

namespace cotejo {
namespace {

// Each table must end with a record whose Texto is empty, or this count would run past its end.
int Conta(const RegistroLocucao* t) {
    int n = 0;
    while (t[n].Texto[0] != '\0') ++n;
    return n;
}

// Strictly ascending in unsigned byte order, or non-strictly when allowed.
bool EmOrdem(const RegistroLocucao* t, int de, int ate, bool repetidos) {
    // The range is half open, from de up to but not including ate. strcmp compares bytes as
    // unsigned, so accented letters come after z.
    for (int i = de + 1; i < ate; ++i) {
        int c = std::strcmp(t[i - 1].Texto, t[i].Texto);
        if (c > 0 || (c == 0 && !repetidos)) {
            ADD_FAILURE() << "out of order at " << i << ": " << t[i].Texto;
            return false;
        }
    }
    return true;
}

TEST(TabelasLocucoes, CountsKindsAndOrder) {
    // The loops below index the source up to kNumLocucoesFonte, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(Conta(TabelaLocucoesFonte), kNumLocucoesFonte);
    EXPECT_EQ(Conta(TabelaExpressoes), kNumExpressoes);
    EXPECT_EQ(Conta(TabelaLocucoesPrep), kNumLocucoesPrep);
    EXPECT_EQ(Conta(TabelaLocucoesMeio), kNumLocucoesMeio);

    // The source holds its conjunctions, then its explanatory locutions,
    // each kind in order for the binary search.
    int conj = 0;
    while (conj < kNumLocucoesFonte && TabelaLocucoesFonte[conj].MascaraB >> 7 == kTipoLocucaoConj) ++conj;
    EXPECT_EQ(conj, 134);
    for (int i = 0; i < conj; ++i) EXPECT_EQ(TabelaLocucoesFonte[i].MascaraB, 0x81u) << i;
    for (int i = conj; i < kNumLocucoesFonte; ++i) {
        const RegistroLocucao& r = TabelaLocucoesFonte[i];
        EXPECT_EQ(r.MascaraB >> 7, kTipoLocucaoExplic) << r.Texto;
        EXPECT_TRUE((r.MascaraB & 0x7F) == 1 || (r.MascaraB & 0x7F) == 2) << r.Texto;
        EXPECT_EQ(r.MascaraA, 0x1u) << r.Texto;
    }
    // The two kinds are checked apart because the order starts again at the first explanatory
    // record.
    EXPECT_TRUE(EmOrdem(TabelaLocucoesFonte, 0, conj, false));
    EXPECT_TRUE(EmOrdem(TabelaLocucoesFonte, conj, kNumLocucoesFonte, false));
    EXPECT_TRUE(EmOrdem(TabelaExpressoes, 0, kNumExpressoes, true));
    EXPECT_TRUE(EmOrdem(TabelaLocucoesPrep, 0, kNumLocucoesPrep, false));
    EXPECT_TRUE(EmOrdem(TabelaLocucoesMeio, 0, kNumLocucoesMeio, false));

    for (int i = 0; i < kNumLocucoesPrep; ++i) EXPECT_EQ(TabelaLocucoesPrep[i].MascaraA, 0x8u) << i;
    for (int i = 0; i < kNumLocucoesMeio; ++i) {
        EXPECT_EQ(TabelaLocucoesMeio[i].MascaraA, 0x1u);
        EXPECT_EQ(TabelaLocucoesMeio[i].MascaraB, 0x1u);
    }
}

TEST(TabelasLocucoes, ExpressionMasks) {
    int repetidos = 0;
    for (int i = 0; i < kNumExpressoes; ++i) {
        const RegistroLocucao& r = TabelaExpressoes[i];
        // Adverbial (1), Latin (2) and foreign (0x20) only.
        EXPECT_NE(r.MascaraA, 0u) << r.Texto;
        // 0x23 is 0x20 + 2 + 1, the three kinds named above; any other bit fails.
        EXPECT_EQ(r.MascaraA & ~0x23u, 0u) << r.Texto;
        EXPECT_NE(r.MascaraB & 0x3FF, 0u) << r.Texto;
        EXPECT_EQ(r.MascaraB & ~0x3FFu, 0u) << r.Texto;
        // In sorted order equal texts are neighbours, so comparing with the record before is
        // enough to find repeats.
        if (i == 0 || std::strcmp(TabelaExpressoes[i - 1].Texto, r.Texto) != 0) continue;
        // A text held twice says something else the second time, and not thrice.
        ++repetidos;
        const RegistroLocucao& antes = TabelaExpressoes[i - 1];
        EXPECT_TRUE(antes.MascaraA != r.MascaraA || antes.MascaraB != r.MascaraB) << r.Texto;
        EXPECT_TRUE(i < 2 || std::strcmp(TabelaExpressoes[i - 2].Texto, r.Texto) != 0) << r.Texto;
    }
    EXPECT_EQ(repetidos, 2);
}

// A fresh, empty set of built tables for each test.
class Locucoes : public ::testing::Test {
protected:
    void SetUp() override {
        // Filling with 0xAB first shows that EsvaziaLocucoes does not depend on memory that was
        // already zero. TabelasLocucoes must stay a type that memset may overwrite.
        std::memset(&t, 0xAB, sizeof t);
        EsvaziaLocucoes(t);
    }
    TabelasLocucoes t;
};

TEST_F(Locucoes, EmptyTablesFindNothing) {
    // The values 77 and 88 show that a failed search leaves both outputs untouched.
    uint32_t a = 77, b = 88;
    for (uint32_t tipo = 0; tipo < 3; ++tipo)
        EXPECT_EQ(BuscaLocucaoTabela(t, tipo, TabelaExpressoes[0].Texto, &a, &b), 0);
    EXPECT_EQ(BuscaLocucaoTabela(t, 0, "a contrario sensu", &a, &b), 0);
    EXPECT_EQ(BuscaRegistroLocucao(t.Conj, t.ContadorConj, "j\xE1 que", &a, &b), 0);
    EXPECT_EQ(a, 77u);
    EXPECT_EQ(b, 88u);
}

TEST_F(Locucoes, BuildFillsThenAppendsUntilFull) {
    ASSERT_EQ(MontaLocucoes(t, TabelaLocucoesFonte), kLocucoesMontadas);
    EXPECT_EQ(t.ContadorConj, 134u);
    EXPECT_EQ(t.ContadorExplic, 36u);
    EXPECT_EQ(t.ContadorExpressoes, 974u);
    EXPECT_EQ(t.ContadorPrep, 213u);
    EXPECT_EQ(t.ContadorMeio, 15u);
    EXPECT_STREQ(t.Conj[0].Texto, "a fim de que");
    EXPECT_STREQ(t.Explic[35].Texto, "\xE9 que");

    RegistroLocucao explic0 = t.Explic[0];
    // Building again without emptying appends. 134 + 66 = 200 fills the conjunctions, and the
    // build stops there, before it reaches any explanatory record.
    EXPECT_EQ(MontaLocucoes(t, TabelaLocucoesFonte), kLocucoesConjCheia);
    EXPECT_EQ(t.ContadorConj, 200u);
    EXPECT_EQ(t.ContadorExplic, 36u);
    // The 66 appended records are the first 66 of the source again.
    EXPECT_STREQ(t.Conj[134].Texto, TabelaLocucoesFonte[0].Texto);
    EXPECT_STREQ(t.Conj[199].Texto, TabelaLocucoesFonte[65].Texto);
    EXPECT_EQ(std::memcmp(&t.Explic[0], &explic0, sizeof explic0), 0);
}

TEST_F(Locucoes, BuildStopsAtAFullOrUnknownKind) {
    std::vector<RegistroLocucao> fonte;
    // One record more than the 50 explanatory places. 0x102 >> 7 is 2, the explanatory kind.
    for (int i = 0; i < 51; ++i) {
        RegistroLocucao r = {};
        std::snprintf(r.Texto, sizeof r.Texto, "x%02d", i);
        r.MascaraB = 0x102;
        fonte.push_back(r);
    }
    // The empty record ends the source, as in the constant tables.
    fonte.push_back(RegistroLocucao{});
    EXPECT_EQ(MontaLocucoes(t, fonte.data()), kLocucoesExplicCheia);
    EXPECT_EQ(t.ContadorExplic, 50u);
    EXPECT_EQ(t.ContadorExpressoes, 0u);  // the constant tables are not counted

    EsvaziaLocucoes(t);
    // The initialisers run Texto, MascaraB, MascaraA. 0x181 >> 7 is 3, a kind the build does not
    // know, so it stops at the second record: um stays and tres is not reached.
    RegistroLocucao estranha[] = {{"um", 0x81, 1}, {"dois", 0x181, 1}, {"tres", 0x81, 1}, {"", 0, 0}};
    EXPECT_EQ(MontaLocucoes(t, estranha), kLocucaoDeTipoDesconhecido);
    EXPECT_EQ(t.ContadorConj, 1u);
    EXPECT_STREQ(t.Conj[0].Texto, "um");
}

// The masks a and b are compared only when achado is 1; for a missing key the outputs must keep
// their starting values.
struct CasoBusca {
    int tabela;  // 0..2 by kind, 3 conjunctions, 4 explanatory
    const char* chave;
    int achado;
    uint32_t a, b;
};

TEST_F(Locucoes, SearchesFindEndsMiddleAndNothingElse) {
    ASSERT_EQ(MontaLocucoes(t, TabelaLocucoesFonte), 0);
    // Matches are exact: "volta e meia " is held with its closing space and is not found without
    // it, and a prefix such as "ad" finds nothing. "a saber" is both a conjunction and an
    // explanatory phrase, with different masks in each table.
    const CasoBusca casos[] = {
        // expressions: both ends, the middle, accents after 'z', prefixes
        {0, "a contrario sensu", 1, 0x22, 0x1},
        {0, "\xFAltimo", 0, 0, 0},
        {0, "ad hoc", 1, 0x22, 0x1},
        {0, "grosso modo", 1, 0x23, 0x1},
        {0, "ad amussim", 1, 0x3, 0x1},
        {0, "ad", 0, 0, 0},
        {0, "volta e meia ", 1, 0x1, 0x1},
        {0, "volta e meia", 0, 0, 0},
        {0, "toa", 1, 0x1, 0x8},
        {0, "c\xF4t\xE9", 1, 0x21, 0x312},
        // prepositional
        {1, "a caminho", 1, 0x8, 0x1},
        {1, "\xE0s escondidas", 1, 0x8, 0x1},
        {1, "junto", 1, 0x8, 0x7},
        {1, "dentro", 1, 0x8, 0x9},
        {1, "em", 0, 0, 0},
        {1, "por entre", 1, 0x8, 0x10},
        // means
        {2, "a diesel", 1, 0x1, 0x1},
        {2, "in natura", 1, 0x1, 0x1},
        {2, "a \xF3leo diesel", 1, 0x1, 0x1},
        {2, "a jato", 1, 0x1, 0x1},
        {2, "a \xF3leo", 0, 0, 0},
        // conjunctions: first, last (accented, after "tão logo que"), middle
        {3, "a fim de que", 1, 0x40, 0x81},
        {3, "\xE0 propor\xE7\xE3o que", 1, 0x80, 0x81},
        {3, "t\xE3o logo que", 1, 0x100, 0x81},
        {3, "al\xE9m disso", 1, 0x4000, 0x81},
        {3, "al\xE9m de que", 1, 0x400, 0x81},
        {3, "quanto mais... menos", 1, 0x400, 0x81},
        {3, "quanto mais...", 0, 0, 0},
        {3, "por", 0, 0, 0},
        {3, "a saber", 1, 0x4000, 0x81},
        // explanatory
        {4, "a saber", 1, 0x1, 0x102},
        {4, "\xE9 que", 1, 0x1, 0x102},
        {4, "haja vista", 1, 0x1, 0x101},
        {4, "ou", 0, 0, 0},
        {4, "", 0, 0, 0},
    };
    for (const CasoBusca& c : casos) {
        uint32_t a = 0xDEAD, b = 0xBEEF;
        // Kinds 0 to 2 go through the tables known by number; conjunctions and explanatory phrases
        // are searched directly in the arrays of t with their own counts.
        int r = c.tabela < 3   ? BuscaLocucaoTabela(t, c.tabela, c.chave, &a, &b)
                : c.tabela == 3 ? BuscaRegistroLocucao(t.Conj, t.ContadorConj, c.chave, &a, &b)
                                : BuscaRegistroLocucao(t.Explic, t.ContadorExplic, c.chave, &a, &b);
        EXPECT_EQ(r, c.achado) << c.tabela << " " << c.chave;
        EXPECT_EQ(a, c.achado ? c.a : 0xDEADu) << c.chave;
        EXPECT_EQ(b, c.achado ? c.b : 0xBEEFu) << c.chave;
    }
    uint32_t a = 0, b = 0;
    // "a diesel" does exist under kind 2, so the 0 comes from the unknown kind 3 and not from a
    // missing text.
    EXPECT_EQ(BuscaLocucaoTabela(t, 3, "a diesel", &a, &b), 0);
}

TEST_F(Locucoes, EveryRecordIsFound) {
    ASSERT_EQ(MontaLocucoes(t, TabelaLocucoesFonte), 0);
    // The counts are written out, so a build that stored fewer records than expected fails at the
    // first text it lacks.
    const struct {
        const RegistroLocucao* registros;
        uint32_t n;
        uint32_t tipo;  // 9: the conjunction table, 8: explanatory
    } tabelas[] = {{TabelaExpressoes, 974, 0}, {TabelaLocucoesPrep, 213, 1}, {TabelaLocucoesMeio, 15, 2},
                   {t.Conj, 134, 9},           {t.Explic, 36, 8}};
    for (const auto& tab : tabelas) {
        for (uint32_t i = 0; i < tab.n; ++i) {
            uint32_t a = 0, b = 0;
            const char* texto = tab.registros[i].Texto;
            int r = tab.tipo == 9   ? BuscaRegistroLocucao(t.Conj, t.ContadorConj, texto, &a, &b)
                    : tab.tipo == 8 ? BuscaRegistroLocucao(t.Explic, t.ContadorExplic, texto, &a, &b)
                                    : BuscaLocucaoTabela(t, tab.tipo, texto, &a, &b);
            ASSERT_EQ(r, 1) << texto;
            // Checked for repeated texts as well, so two records with the same text must agree in
            // MascaraA and can differ only in MascaraB.
            EXPECT_EQ(a, tab.registros[i].MascaraA) << texto;
            // Of a text held twice, either record may answer.
            bool repetido = (i > 0 && std::strcmp(tab.registros[i - 1].Texto, texto) == 0) ||
                            (i + 1 < tab.n && std::strcmp(tab.registros[i + 1].Texto, texto) == 0);
            if (!repetido) {
                EXPECT_EQ(b, tab.registros[i].MascaraB) << texto;
            }
        }
    }
}

TEST(TabelasLocucoes, CheckerMethodsUseTheGlobalTables) {
    // A reference to the one global checker, so calls through v change state that other tests can
    // see. The tables are emptied first so that the result does not depend on what ran before.
    Verificador& v = VerificadorGlobal;
    uint32_t a = 0, b = 0;
    v.EsvaziaTabelasLocucoes();
    EXPECT_EQ(v.BuscaLocucaoConj("al\xE9m disso", &a, &b), 0);
    // This text is in a constant table, yet it is not found while the count in the checker is 0.
    EXPECT_EQ(v.BuscaLocucao(0, "a contrario sensu", &a, &b), 0);
    ASSERT_EQ(v.MontaTabelasLocucoes(), 0);
    EXPECT_EQ(v.BuscaLocucaoConj("al\xE9m disso", &a, &b), 1);
    EXPECT_EQ(a, 0x4000u);
    EXPECT_EQ(v.BuscaLocucaoExplic("pelo visto", &a, &b), 1);
    EXPECT_EQ(v.BuscaLocucao(0, "a contrario sensu", &a, &b), 1);
    EXPECT_EQ(v.BuscaLocucao(3, "a contrario sensu", &a, &b), 0);
    // The tables were not emptied since the last build, so this one runs into the limit of 200
    // conjunctions.
    EXPECT_EQ(v.MontaTabelasLocucoes(), kLocucoesConjCheia);
    EXPECT_EQ(VerificadorGlobal.Locucoes.ContadorConj, 200u);
    // Reconstroi leaves the phrase tables empty, so they must be built again before the next
    // search. It also clears the overfull state made above.
    v.Reconstroi();
    EXPECT_EQ(VerificadorGlobal.Locucoes.ContadorConj, 0u);
    EXPECT_EQ(v.BuscaLocucaoExplic("pelo visto", &a, &b), 0);
}

}  // namespace
}  // namespace cotejo
