// Readings of the example lexicon through the exports and the checker.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Lexico.h"
#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/Consulta.h"
#include "lexicon/TabelaCategorias.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

// Queries words of the example lexicon and checks the linked descriptors that come back, along
// with their forms and inflections. Le fetches a list, records it for release in TearDown and
// hands its nodes out as a vector; Registro then views a node's Atributos as the record of its
// category, and Textos copies a text chain. The vectors borrow the nodes, so what they point to is
// valid until TearDown frees the lists, which happens before the engine is closed. A test may open
// another lexicon or close the engine midway.
class Leituras : public ::testing::Test {
protected:
    void SetUp() override {
        // VerificadorGlobal outlives the fixture, so a path left by an earlier test is cleared
        // before the engine starts.
        VerificadorGlobal.CaminhoDicBas[0] = '\0';
        ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
        ASSERT_EQ(VorAbrirDicBas(teste::Fixture("exemplos.lex").c_str(), 0), 0);
    }
    void TearDown() override {
        for (ListaDescr* l : listas_) VorLiberaCategoria(l);
        VorFechaJDV();
    }

    // The readings of a word, freed at the end of the test.
    std::vector<Descritor*> Le(const char* palavra) {
        ListaDescr* l = VorMostraCategoria(palavra);
        // A word without readings stores a null here too, so TearDown also passes null to
        // VorLiberaCategoria.
        listas_.push_back(l);
        std::vector<Descritor*> r;
        // The list head is itself the first reading, so a null list simply gives an empty vector.
        for (Descritor* d = l; d; d = d->Proximo) r.push_back(d);
        return r;
    }
    // Takes over a list that did not come through Le, so that TearDown frees it as well.
    ListaDescr* Guarda(ListaDescr* l) {
        listas_.push_back(l);
        return l;
    }

    std::vector<ListaDescr*> listas_;
};

// The cast is unchecked: T must be the record type of the node's Categoria. Some nodes carry no
// record at all, such as those of Int and Sig2, and must not be passed here because the null would
// be dereferenced.
template <class T>
const T& Registro(const Descritor* d) {
    return *static_cast<const T*>(d->Atributos);
}

// The texts are copied, so the result stays usable after the list is freed. A null chain gives an
// empty vector.
std::vector<std::string> Textos(const NoTexto* n) {
    std::vector<std::string> r;
    for (; n; n = n->Proximo) r.push_back(n->Texto);
    return r;
}

TEST_F(Leituras, NounWithCutAndEnding) {
    auto r = Le("casinhas");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_STREQ(r[0]->Forma, "casinhas");
    EXPECT_EQ(teste::V(r[0]->Categoria), Sub);
    EXPECT_STREQ(r[0]->Lema, "casa");
    EXPECT_EQ(teste::V(r[0]->Ordem), 1);
    EXPECT_EQ(teste::V(r[0]->Codigo), 0);
    EXPECT_EQ(teste::V(r[0]->Valor1), 0);
    EXPECT_EQ(teste::V(r[0]->Valor2), 0);
    // Both flags are characters, so "no" is '0' and not the number zero.
    EXPECT_EQ(teste::V(r[0]->Alternativas), '0');
    EXPECT_EQ(teste::V(r[0]->FormasProntas), '0');
    EXPECT_EQ(teste::V(r[0]->Proximo), nullptr);
    const auto& s = Registro<AtributosSub>(r[0]);
    EXPECT_EQ(teste::V(s.Genero), 2u);
    EXPECT_EQ(teste::V(s.Numero), 2u);
    EXPECT_EQ(teste::V(s.Grau), 3u);
    // The table of forms is absent from a fresh reading; CompletaDescritor builds it on request.
    EXPECT_EQ(teste::V(s.Formas), nullptr);
    EXPECT_EQ(teste::V(s.Preposicoes), nullptr);
}

// An attribute code may be shorter than a row's code: the first row that starts with it is taken.
// That is why the empty code of belo lands on the first row, masculine singular in the plain
// degree.
TEST_F(Leituras, AttributeCodesByPrefixOfARow) {
    struct Caso {
        const char* palavra;
        uint32_t genero, numero, grau;
    } casos[] = {
        {"belo", 1, 1, 1},                    // empty code: the first row
        {"bonita", 2, 1, 1},                  // '3' is a prefix of '3n'
        {"bonitos", 1, 2, 1},                 // '2' alone: row 4
        {"bonit\xED" "ssimas", 2, 2, 4},      // '4r'
    };
    for (const Caso& c : casos) {
        auto r = Le(c.palavra);
        ASSERT_EQ(r.size(), 1u) << c.palavra;
        ASSERT_EQ(teste::V(r[0]->Categoria), Adj);
        const auto& a = Registro<AtributosAdj>(r[0]);
        EXPECT_EQ(teste::V(a.Genero), c.genero) << c.palavra;
        EXPECT_EQ(teste::V(a.Numero), c.numero) << c.palavra;
        EXPECT_EQ(teste::V(a.Grau), c.grau) << c.palavra;
    }
}

TEST_F(Leituras, BaseThirtySixPairDecimalCodeAndSeveralStructureEntries) {
    auto lar = Le("lar");
    ASSERT_EQ(lar.size(), 1u);
    // 35 is the highest value a single base-36 digit can hold, the letter z.
    EXPECT_EQ(teste::V(lar[0]->Valor1), 35);
    EXPECT_EQ(teste::V(lar[0]->Valor2), 9);
    EXPECT_EQ(teste::V(lar[0]->Codigo), 255);
    // Two structure entries: the last in lexicon order is read.
    EXPECT_EQ(teste::V(lar[0]->Alternativas), '1');
    EXPECT_EQ(Textos(Registro<AtributosSub>(lar[0]).Preposicoes), std::vector<std::string>{"em"});
    auto mar = Le("mar");
    ASSERT_EQ(mar.size(), 1u);
    // The code is kept in eight bits, so a decimal value above 255 wraps: 999 less three times 256
    // leaves 231.
    EXPECT_EQ(teste::V(mar[0]->Codigo), 999 % 256);
}

TEST_F(Leituras, ContractionWithItsComponents) {
    auto r = Le("do");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(teste::V(r[0]->Categoria), Ctr);
    EXPECT_STREQ(r[0]->Lema, "do");
    // The components hang from the contraction's own record, chained by Proximo like readings.
    // They are not extra readings, which is why do still counts as one.
    ListaDescr* c = Registro<AtributosComposto>(r[0]).Componentes;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(teste::V(c->Categoria), Pre);
    EXPECT_STREQ(c->Forma, "de");
    EXPECT_STREQ(c->Lema, "de");
    // A preposition has no attribute record, so Registro cannot be used on this component.
    EXPECT_EQ(teste::V(c->Atributos), nullptr);
    Descritor* o = c->Proximo;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(teste::V(o->Categoria), Art);
    EXPECT_STREQ(o->Forma, "o");
    EXPECT_STREQ(o->Lema, "o");
    EXPECT_EQ(teste::V(Registro<AtributosArt>(o).Genero), 1u);
    EXPECT_EQ(teste::V(Registro<AtributosArt>(o).Numero), 1u);
    EXPECT_EQ(teste::V(Registro<AtributosArt>(o).TipoArtigo), 1u);
    EXPECT_EQ(teste::V(o->Proximo), nullptr);
}

// The verb is restored to its full spelling without the pronoun: amá becomes amar, and with the
// ending ei that follows the pronoun it becomes amarei. The pronoun lo is likewise reported as o.
// In both cases the verb comes first in the chain and the pronoun second, whatever their order in
// the word.
TEST_F(Leituras, EncliticAndMesoclitic) {
    struct Caso {
        const char* palavra;
        uint32_t categoria;
        const char* verbo;
        uint32_t tempo;
    } casos[] = {{"am\xE1-lo", Enc, "amar", 12}, {"am\xE1-lo-ei", Mes, "amarei", 5}};
    for (const Caso& k : casos) {
        auto r = Le(k.palavra);
        ASSERT_EQ(r.size(), 1u) << k.palavra;
        EXPECT_EQ(teste::V(r[0]->Categoria), k.categoria);
        ListaDescr* c = Registro<AtributosComposto>(r[0]).Componentes;
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(teste::V(c->Categoria), Ver);
        EXPECT_STREQ(c->Forma, k.verbo);
        EXPECT_STREQ(c->Lema, "amar");
        EXPECT_EQ(teste::V(Registro<AtributosVer>(c).TempoForma), k.tempo);
        EXPECT_EQ(teste::V(Registro<AtributosVer>(c).Pessoa), 1u);
        EXPECT_EQ(teste::V(Registro<AtributosVer>(c).Numero), 1u);
        // Checked fatally because the lines below dereference the second component.
        ASSERT_NE(teste::V(c->Proximo), nullptr);
        EXPECT_EQ(teste::V(c->Proximo->Categoria), Pro);
        EXPECT_STREQ(c->Proximo->Forma, "o");
        EXPECT_EQ(teste::V(Registro<AtributosPro>(c->Proximo).Pessoa), 3u);
        EXPECT_EQ(teste::V(c->Proximo->Proximo), nullptr);
        // amar has no structure entry.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(teste::V(Registro<AtributosVer>(c).TiposVerbo[i]), 0u);
        EXPECT_EQ(teste::V(Registro<AtributosVer>(c).Preposicoes), nullptr);
    }
}

TEST_F(Leituras, VerbReadingsWithTypesAndPreposition) {
    // One spelling, two readings: first and third person singular share the form gostar, so the
    // list holds a node for each.
    auto r = Le("gostar");
    ASSERT_EQ(r.size(), 2u);
    const auto& v = Registro<AtributosVer>(r[0]);
    EXPECT_EQ(teste::V(r[0]->Ordem), 1);
    EXPECT_EQ(teste::V(v.TempoForma), 12u);
    EXPECT_EQ(teste::V(v.Pessoa), 1u);
    EXPECT_EQ(teste::V(v.Numero), 1u);
    EXPECT_EQ(teste::V(v.Genero), 0u);
    EXPECT_EQ(teste::V(v.TiposVerbo[0]), 3u);
    // The type codes fill the array from the front and the places left over are zero.
    for (int i = 1; i < 7; ++i) EXPECT_EQ(teste::V(v.TiposVerbo[i]), 0u);
    EXPECT_EQ(Textos(v.Preposicoes), std::vector<std::string>{"de"});
    EXPECT_EQ(teste::V(Registro<AtributosVer>(r[1]).Pessoa), 3u);

    auto gostada = Le("gostada");
    ASSERT_EQ(gostada.size(), 1u);
    const auto& p = Registro<AtributosVer>(gostada[0]);
    EXPECT_EQ(teste::V(p.TempoForma), 14u);
    EXPECT_EQ(teste::V(p.Genero), 2u);
    EXPECT_EQ(teste::V(p.Numero), 1u);
    // A participle has gender and number but no person; the unused field is zero. The infinitive
    // above is the reverse, with a person and no gender.
    EXPECT_EQ(teste::V(p.Pessoa), 0u);
    auto gerundio = Le("gostando");
    ASSERT_EQ(gerundio.size(), 1u);
    const auto& g = Registro<AtributosVer>(gerundio[0]);
    EXPECT_EQ(teste::V(g.TempoForma), 13u);
    // One sum covers three fields: a gerund has no person, number or gender, and a value in any
    // one of them would show.
    EXPECT_EQ(teste::V(g.Pessoa + g.Numero + g.Genero), 0u);
}

// What the lookups of one lexicon walked and read is not taken for another's.
TEST_F(Leituras, ReadingsComeFromTheLexiconOpenNow) {
    auto antes = Le("gostar");
    ASSERT_EQ(antes.size(), 2u);
    EXPECT_EQ(Textos(Registro<AtributosVer>(antes[0]).Preposicoes), std::vector<std::string>{"de"});
    // This lexicon gives gostar one reading, another verb type and the preposition em, so an
    // answer kept from the first one would differ in the count, in the type (2, not 3) and in the
    // text.
    std::string outro =
        teste::Grava("outro.lex", teste::Compila({"gostar:1edi1:::0#", "gostar:::e:1'em#", "sol:1c1n:::0#"}));
    ASSERT_EQ(VorAbrirDicBas(outro.c_str(), 0), 0);
    auto depois = Le("gostar");
    ASSERT_EQ(depois.size(), 1u);
    const auto& v = Registro<AtributosVer>(depois[0]);
    EXPECT_EQ(teste::V(v.TiposVerbo[0]), 2u);
    EXPECT_EQ(Textos(v.Preposicoes), std::vector<std::string>{"em"});
    // gosto is in the first lexicon and not in this one, so a remembered hit would show as a
    // reading.
    EXPECT_TRUE(Le("gosto").empty());
    // The same shape with other letters: its states are numbered as the last one's.
    std::string igual =
        teste::Grava("igual.lex", teste::Compila({"postar:1edi1:::0#", "postar:::e:1'em#", "sol:1c1n:::0#"}));
    ASSERT_EQ(VorAbrirDicBas(igual.c_str(), 0), 0);
    // A memory of visited states keyed by their numbers alone would still find gostar here, since
    // just the first letter has changed.
    EXPECT_TRUE(Le("gostar").empty());
    EXPECT_EQ(Le("postar").size(), 1u);
}

TEST_F(Leituras, ReadingsComeInReadingDigitOrder) {
    auto gosto = Le("gosto");
    ASSERT_EQ(gosto.size(), 2u);
    EXPECT_EQ(teste::V(gosto[0]->Categoria), Ver);  // digit 1, although 'e' sorts after 'c'
    EXPECT_EQ(teste::V(gosto[1]->Categoria), Sub);
    auto a = Le("a");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(teste::V(a[0]->Categoria), Art);
    EXPECT_EQ(teste::V(a[1]->Categoria), Pre);
    // Asking for one category drops the article reading of the same word, so the node that is left
    // ends the list.
    ListaDescr* pre = Guarda(VerificadorGlobal.ConsultaCategoria(Pre, "a"));
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(teste::V(pre->Categoria), Pre);
    EXPECT_EQ(teste::V(pre->Proximo), nullptr);
}

TEST_F(Leituras, PronounPersonDigits) {
    auto eu = Le("eu");
    ASSERT_EQ(eu.size(), 1u);
    EXPECT_EQ(teste::V(Registro<AtributosPro>(eu[0]).Pessoa), 1u);
    EXPECT_EQ(teste::V(Registro<AtributosPro>(eu[0]).NumeroPessoa), 1u);
    EXPECT_EQ(teste::V(Registro<AtributosPro>(eu[0]).CodigosPronome[0]), 1u);
    auto nos = Le("n\xF3s");
    ASSERT_EQ(nos.size(), 1u);
    // eu and nós have the same Pessoa; NumeroPessoa is what separates singular from plural.
    EXPECT_EQ(teste::V(Registro<AtributosPro>(nos[0]).Pessoa), 1u);
    EXPECT_EQ(teste::V(Registro<AtributosPro>(nos[0]).NumeroPessoa), 2u);
}

TEST_F(Leituras, OtherCategoriesRecords) {
    auto sr = Le("sr");
    ASSERT_EQ(sr.size(), 1u);
    EXPECT_STREQ(Registro<AtributosAbrev>(sr[0]).Expansao, "senhor");
    auto dr = Le("dr");
    ASSERT_EQ(dr.size(), 1u);
    // A missing expansion is an empty string, not null, so it can be read without a check.
    EXPECT_STREQ(Registro<AtributosAbrev>(dr[0]).Expansao, "");  // no structure entry
    auto onu = Le("onu");
    ASSERT_EQ(onu.size(), 1u);
    EXPECT_EQ(teste::V(onu[0]->Categoria), Sig);
    EXPECT_EQ(teste::V(Registro<AtributosSig>(onu[0]).Genero), 2u);
    auto ibge = Le("ibge");
    ASSERT_EQ(ibge.size(), 1u);
    EXPECT_EQ(teste::V(ibge[0]->Categoria), Sig2);
    // The two acronym categories differ here: Sig carries a record with a gender, Sig2 carries
    // none.
    EXPECT_EQ(teste::V(ibge[0]->Atributos), nullptr);
    auto e = Le("e");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(teste::V(Registro<AtributosCon>(e[0]).CodigosConjuncao[0]), 1u);
    EXPECT_EQ(teste::V(Registro<AtributosCon>(e[0]).CodigosConjuncao[1]), 0u);
    auto muito = Le("muito");
    ASSERT_EQ(muito.size(), 1u);
    const auto& adv = Registro<AtributosAdv>(muito[0]);
    EXPECT_EQ(teste::V(adv.Grau), 1u);
    EXPECT_EQ(teste::V(adv.CodigosAdverbio[0]), 1u);
    EXPECT_EQ(teste::V(adv.CodigosAdverbio[1]), 6u);
    // The code array ends at the first zero: muito has the codes 1 and 6, and its third place is
    // zero.
    EXPECT_EQ(teste::V(adv.CodigosAdverbio[2]), 0u);
    auto dois = Le("dois");
    ASSERT_EQ(dois.size(), 1u);
    EXPECT_EQ(teste::V(Registro<AtributosNum>(dois[0]).TipoNumeral), 5u);
    auto oh = Le("oh");
    ASSERT_EQ(oh.size(), 1u);
    EXPECT_EQ(teste::V(oh[0]->Categoria), Int);
    EXPECT_EQ(teste::V(oh[0]->Atributos), nullptr);
    auto maria = Le("maria");
    ASSERT_EQ(maria.size(), 1u);
    EXPECT_EQ(teste::V(maria[0]->Categoria), Nom);
    EXPECT_EQ(teste::V(Registro<AtributosNom>(maria[0]).Genero), 2u);
}

TEST_F(Leituras, WordsWithoutReadings) {
    EXPECT_TRUE(Le("casar").empty());     // no entry
    EXPECT_TRUE(Le("gostars").empty());
    EXPECT_TRUE(Le("\xF1u").empty());     // a letter without code
    EXPECT_TRUE(Le("").empty());
    EXPECT_EQ(VorMostraCategoria(nullptr), nullptr);
    // The export lower-cases what the host gives.
    EXPECT_EQ(Le("CASINHAS").size(), 1u);
    uint32_t err;
    // The inner function does not fold case, so the capital C is refused as an invalid letter,
    // where the export would have accepted the word.
    EXPECT_EQ(DeterminaListaDescr("Casa", 0, &err), nullptr);
    EXPECT_EQ(err, ErroLetraInvalida);
    // Ninety-eight letters are too many for the inner function. Through the export a long word is
    // shortened first instead of being refused.
    EXPECT_EQ(DeterminaListaDescr(std::string(98, 'a').c_str(), 0, &err), nullptr);
    EXPECT_EQ(err, ErroInterno);
}

// Six of the 75 letters are dropped and the reading reports the shortened form, so Forma may be
// shorter than the word that was asked for.
TEST_F(Leituras, LongWordIsLookedUpByItsFirstSixtyNineCharacters) {
    auto r = Le(std::string(75, 'a').c_str());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::string(r[0]->Forma), std::string(69, 'a'));
}

TEST_F(Leituras, DiaeresisWordRetriedWithPlainI) {
    // The literal is split after \xFC because the e that follows is a hex digit and would be taken
    // into the escape. Forma shows the spelling that was found, with a plain i in place of the
    // accented one.
    auto r = Le("multil\xEDng\xFC" "es");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_STREQ(r[0]->Forma, "multiling\xFC" "es");
    // Without the ü there is no second attempt, so the accented spelling finds nothing.
    EXPECT_TRUE(Le("multil\xEDngues").empty());
}

TEST_F(Leituras, FormTablesFilledOnce) {
    auto r = Le("casa");
    ASSERT_EQ(r.size(), 1u);
    VerificadorGlobal.CompletaDescritor(r[0]);
    EXPECT_EQ(teste::V(r[0]->FormasProntas), '1');
    EXPECT_EQ(teste::V(r[0]->Alternativas), '1');  // two forms for 4p
    char** f = Registro<AtributosSub>(r[0]).Formas;
    ASSERT_NE(f, nullptr);
    // The place is 6 × (gender − 1) + 3 × (number − 1) + (degree − 1). casa, feminine singular
    // plain, is at 6; casas is at 6 + 3 = 9; casinhas, plural in degree 3, is at 6 + 3 + 2 = 11.
    // Combinations without a form stay null.
    for (int i = 0; i < 12; ++i) {
        const char* esperado = i == 6 ? "casa" : i == 9 ? "casas" : i == 11 ? "casinhas" : nullptr;
        if (esperado)
            EXPECT_STREQ(f[i], esperado) << i;
        else
            EXPECT_EQ(f[i], nullptr) << i;
    }
    VerificadorGlobal.CompletaDescritor(r[0]);
    // The same pointer shows that a second call keeps the table already built, so pointers taken
    // from it earlier still hold.
    EXPECT_EQ(teste::V(Registro<AtributosSub>(r[0]).Formas), f);
}

TEST_F(Leituras, VerbFormTable) {
    auto r = Le("gostar");
    ASSERT_FALSE(r.empty());
    VerificadorGlobal.CompletaDescritor(r[0]);
    char** f = Registro<AtributosVer>(r[0]).Formas;
    ASSERT_NE(f, nullptr);
    // Places 0 and 1 hold the infinitive and the gerund, and 2 to 5 the participle by gender, then
    // number. Personal forms start at 10 with six places per tense: 10 + 6 × (tense − 1) + 3 ×
    // (number − 1) + (person − 1). gostais, tense 1, plural, second person, is 10 + 3 + 1 = 14;
    // gostarem in tense 11 is 70 + 3 + 2 = 75.
    const std::pair<int, const char*> lugares[] = {
        {0, "gostar"},    {1, "gostando"}, {2, "gostado"},  {3, "gostados"}, {4, "gostada"},  {5, "gostadas"},
        {10, "gosto"},    {11, "gostas"},  {12, "gosta"},   {13, "gostamos"}, {14, "gostais"}, {15, "gostam"},
        {25, "gostamos"}, {70, "gostar"},  {71, "gostares"}, {75, "gostarem"},
    };
    for (auto [i, forma] : lugares) EXPECT_STREQ(f[i], forma) << i;
    EXPECT_EQ(f[6], nullptr);
    EXPECT_EQ(f[16], nullptr);
}

TEST_F(Leituras, InflectionHelpers) {
    char saida[100];
    EXPECT_EQ(VerificadorGlobal.FlexionaVerbo("gostar", Ver, saida, 1, 2, 2), 1);
    EXPECT_STREQ(saida, "gostais");
    // Zeros stand for the first tense, number and person, and the capital of the input carries
    // over to the result.
    EXPECT_EQ(VerificadorGlobal.FlexionaVerbo("Gostar", Ver, saida, 0, 0, 0), 1);
    EXPECT_STREQ(saida, "Gosto");
    // Number comes before person in the arguments. Tense 12, which readings use for the
    // infinitive, shares the six places of tense 11, so plural third person is read from place 75.
    EXPECT_EQ(VerificadorGlobal.FlexionaVerbo("gostar", Ver, saida, 12, 2, 3), 1);  // tense 11's place
    EXPECT_STREQ(saida, "gostarem");
    // Tense 13 is the gerund, which has no persons; the refusal also empties saida, so the
    // previous result does not linger.
    EXPECT_EQ(VerificadorGlobal.FlexionaVerbo("gostar", Ver, saida, 13, 1, 1), 0);
    EXPECT_STREQ(saida, "");
    EXPECT_EQ(VerificadorGlobal.FlexionaVerbo("maria", Nom, saida, 1, 1, 1), 0);
    // For a verb, this helper reaches the forms without person: tense 14 with feminine plural is
    // participle place 2 + 2 + 1 = 5. With all zeros it gives the gerund.
    EXPECT_EQ(VerificadorGlobal.FlexionaNome("gostar", Ver, saida, 14, 2, 2), 1);
    EXPECT_STREQ(saida, "gostadas");
    EXPECT_EQ(VerificadorGlobal.FlexionaNome("gostar", Ver, saida, 0, 0, 0), 1);
    EXPECT_STREQ(saida, "gostando");
    EXPECT_EQ(VerificadorGlobal.Flexiona("casa", Sub, saida, 2, 2, 3), 1);
    EXPECT_STREQ(saida, "casinhas");
    EXPECT_EQ(VerificadorGlobal.Flexiona("casa", Sub, saida, 3, 1, 1), 0);  // no third gender
    // A contraction inflects through its second component.
    EXPECT_EQ(VerificadorGlobal.Flexiona("do", Ctr, saida, 2, 2, 0), 1);
    EXPECT_STREQ(saida, "das");
    EXPECT_EQ(VerificadorGlobal.Flexiona("ao", Ctr, saida, 2, 1, 0), 1);
    EXPECT_STREQ(saida, "\xE0");
    EXPECT_EQ(VerificadorGlobal.Flexiona("Ao", Ctr, saida, 2, 2, 0), 1);
    EXPECT_STREQ(saida, "\xC0s");
}

// The engine is closed midway, so the direct call must answer with an error code instead of
// reading a lexicon that is gone. It is started again before the end, which leaves TearDown its
// usual state.
TEST_F(Leituras, BeforeAnyLexiconAndAfterRelease) {
    VorFechaJDV();
    uint32_t err;
    EXPECT_EQ(DeterminaListaDescr("casa", 0, &err), nullptr);
    EXPECT_EQ(err, ErroNaoIniciado);
    EXPECT_EQ(TextoErroJDV, nullptr);
    VorFechaJDV();  // twice is harmless
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    // The same path as the last good open loads the lexicon again.
    EXPECT_TRUE(Le("casa").empty());
    EXPECT_EQ(VorAbrirDicBas(teste::Fixture("exemplos.lex").c_str(), 0), 0);
    EXPECT_FALSE(Le("casa").empty());
    // The error text is null while the engine is closed and an empty string after a good open, so
    // null and "no error" are different states.
    ASSERT_NE(TextoErroJDV, nullptr);
    EXPECT_EQ(TextoErroJDV[0], '\0');
}

}  // namespace
}  // namespace cotejo
