// The verb handler and the clitic-transitivity step on hand-made readings.
// Items before the word get their class bits by hand, as the handlers
// before it would have left them; only the word under test is dispatched.
#include <gtest/gtest.h>

#include <vector>

#include "Montagem.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

using Verbos = ComRevisao;

void Limpa(Montagem& m) {
    for (int i = 0; i <= m.Fim(); ++i) {
        m.I(i)->MascaraClasses = 0;
        m.I(i)->MarcasVerbo = 0;
    }
}

AnalisePalavra& Trata(Montagem& m, int i) {
    m.A(i)->DesambiguaPalavra(i);
    return *m.A(i);
}

std::vector<uint32_t> Tipos(const Descritor* d) {
    const auto* v = static_cast<const AtributosVer*>(d->Atributos);
    std::vector<uint32_t> t(v->TiposVerbo, v->TiposVerbo + 7);
    while (!t.empty() && t.back() == 0) t.pop_back();
    return t;
}

std::vector<uint32_t> Categorias(const Item* item) {
    std::vector<uint32_t> c;
    for (const Descritor* d = item->Leituras; d; d = d->Proximo) c.push_back(d->Categoria);
    return c;
}

// Verb reading: tense-form, person, number, gender, then the verb types.
L V(const char* lema, std::vector<uint32_t> campos) { return L(Ver, lema, std::move(campos)); }

TEST_F(Verbos, MesocliticObjectClosesTheClitic) {
    // A TransDir verb with "lo" in a mesoclitic unit: TransDir becomes
    // Intrans, the repeated Intrans goes, and 0x10 is cleared.
    Montagem m("fa - lo - ei");
    Limpa(m);
    m.Le(0, {V("fazer", {5, 1, 1, 0, 2, 1, 5})});
    m.I(0)->MarcasVerbo = MESOCLISE | CLITICO_ABERTO;
    m.A(0)->TrataVerboEnclitico(0);
    EXPECT_EQ(m.I(0)->MarcasVerbo, MESOCLISE);
    EXPECT_EQ(Tipos(m.I(0)->Leituras), (std::vector<uint32_t>{1, 5}));

    // The same verb and pronoun in an enclitic unit keep their types and mark.
    Montagem e("fazer - lo");
    Limpa(e);
    e.Le(0, {V("fazer", {11, 0, 0, 0, 2, 1})});
    e.I(0)->MarcasVerbo = ENCLISE | CLITICO_ABERTO;
    e.A(0)->TrataVerboEnclitico(0);
    EXPECT_EQ(e.I(0)->MarcasVerbo, ENCLISE | CLITICO_ABERTO);
    EXPECT_EQ(Tipos(e.I(0)->Leituras), (std::vector<uint32_t>{2, 1}));

    // An indirect-object clitic fills a TransInd verb; "lo" does not.
    Montagem x("dar - lhe - ei");
    Limpa(x);
    x.Le(0, {V("dar", {5, 1, 1, 0, 3, 3, 4})});
    x.I(0)->MarcasVerbo = MESOCLISE | CLITICO_ABERTO;
    x.A(0)->TrataVerboEnclitico(0);
    EXPECT_EQ(x.I(0)->MarcasVerbo, MESOCLISE);
    EXPECT_EQ(Tipos(x.I(0)->Leituras), (std::vector<uint32_t>{1, 4}));
}

TEST_F(Verbos, AuxiliaryWithoutAFollowingVerbLosesAux) {
    Montagem m("pode .");
    Limpa(m);
    m.Le(0, {V("poder", {1, 3, 1, 0, 2, 6, 1, 3, 4, 5, 7}), V("poder", {1, 3, 1, 0, 6})});
    m.A(0)->TrataVerboEnclitico(0);
    const Descritor* d = m.I(0)->Leituras;
    EXPECT_EQ(Tipos(d), (std::vector<uint32_t>{2, 1, 3, 4, 5, 7}));
    EXPECT_EQ(Tipos(d->Proximo), (std::vector<uint32_t>{}));
}

TEST_F(Verbos, TerBeforeACliticAndAParticiple) {
    struct Caso {
        std::vector<uint32_t> participio;  // tense-form, person, number, gender
        std::vector<uint32_t> esperado;
    };
    const Caso casos[] = {
        {{14, 0, 1, 1}, {6}},           // masculine singular: a compound tense
        {{14, 0, 1, 2}, {2, 6}},        // feminine: types stay
        {{14, 0, 2, 1}, {2, 6}},        // plural: types stay
    };
    for (const Caso& c : casos) {
        Montagem m("tinha se vendido");
        Limpa(m);
        m.Le(0, {V("ter", {3, 3, 1, 0, 2, 6})});
        m.Le(1, {{Pro, "se"}});
        m.Le(2, {V("vender", c.participio)});
        m.A(0)->TrataVerboEnclitico(0);
        EXPECT_EQ(Tipos(m.I(0)->Leituras), c.esperado);
    }
}

TEST_F(Verbos, AuxiliaryBeforeAnInfiniteOrLinkingVerb) {
    struct Caso {
        std::vector<uint32_t> seguinte;
        std::vector<uint32_t> esperado;
    };
    const Caso casos[] = {
        {{11, 0, 0, 0, 2}, {6}},      // an infinitive: pure auxiliary
        {{13, 0, 0, 0, 2}, {2, 6}},   // a gerund: stays
        {{1, 3, 1, 0, 5}, {2, 6}},    // a present linking verb: stays
    };
    for (const Caso& c : casos) {
        Montagem m("vai nao cantar");
        Limpa(m);
        m.Le(0, {V("ir", {1, 3, 1, 0, 2, 6})});
        m.Le(1, {{Adv}});
        m.Le(2, {V("x", c.seguinte)});
        m.A(0)->TrataVerboEnclitico(0);
        EXPECT_EQ(Tipos(m.I(0)->Leituras), c.esperado);
    }
}

TEST_F(Verbos, FormsOfIrBeforeAnInfinitiveOrAParticiple) {
    Montagem m("foi cantar");
    Limpa(m);
    m.Le(0, {V("ir", {8, 3, 1, 0, 1, 2}), V("ser", {8, 3, 1, 0, 5})});
    m.Le(1, {V("cantar", {12, 3, 1, 0, 2})});
    Trata(m, 0);
    EXPECT_EQ(m.I(0)->MarcasVerbo, VERBO_USO);
    EXPECT_EQ(m.I(0)->MascaraClasses, 0u);
    for (const Descritor* d = m.I(0)->Leituras; d; d = d->Proximo)
        EXPECT_EQ(Tipos(d), (std::vector<uint32_t>{6}));

    // Before a participle the readings of "ir" go and "ser" remains.
    Montagem p("foi vendido");
    Limpa(p);
    p.Le(0, {V("ir", {8, 3, 1, 0, 1}), V("ser", {8, 3, 1, 0, 5})});
    p.Le(1, {V("vender", {14, 0, 1, 1, 2})});
    Trata(p, 0);
    ASSERT_NE(p.I(0)->Leituras, nullptr);
    EXPECT_STREQ(p.I(0)->Leituras->Lema, "ser");
    EXPECT_TRUE(p.I(0)->Leituras->Proximo == nullptr);  // packed: compared by value
    EXPECT_EQ(p.I(0)->MarcasVerbo & VERBO_USO, VERBO_USO);
}

TEST_F(Verbos, CercaDeIsANounWithoutVerbReadings) {
    Montagem m("cerca de");
    Limpa(m);
    m.Le(0, {V("cercar", {1, 3, 1, 0, 2}), V("cercar", {9, 2, 1, 0, 2}), {Adv}, {Sub, "", {2, 1, 1}}});
    m.Le(1, {{Pre}});
    Trata(m, 0);
    EXPECT_EQ(m.I(0)->MascaraClasses, SUBST);
    EXPECT_EQ(m.I(0)->MarcasVerbo, 0u);
    EXPECT_EQ(Categorias(m.I(0)), (std::vector<uint32_t>{Adv, Sub}));
}

TEST_F(Verbos, ParticipleAfterTerOrHaverWithSeBetween) {
    for (const char* texto : {"tinha se vendido", "tinha - se vendido"}) {
        Montagem m(texto);
        Limpa(m);
        const int n = m.Fim() - 1;  // the participle
        m.Le(0, {V("ter", {3, 3, 1, 0, 2, 6})});
        m.Le(n - 1, {{Pro, "se"}});
        m.Le(n, {V("vender", {14, 0, 1, 1, 2}), {Adj, "vendido", {1, 1, 1}}});
        AnalisePalavra& a = Trata(m, n);
        EXPECT_EQ(m.I(n)->MarcasVerbo, PARTICIPIO_AUXILIAR) << texto;
        EXPECT_EQ(m.I(n)->MascaraClasses, 0u) << texto;
        EXPECT_EQ(a.ParticipioAdjetivo, 0u);
        EXPECT_EQ(a.UsoSubstantivo, 0u);
    }
}

TEST_F(Verbos, ParticipleBetweenCommasIsAnAdjective) {
    // A comma before the participle and another further back.
    Montagem m("ele , o homem , cansado , dormiu");
    Limpa(m);
    m.Le(5, {V("cansar", {14, 0, 1, 1, 2})});
    AnalisePalavra& a = Trata(m, 5);
    EXPECT_EQ(m.I(5)->MascaraClasses, ADJ);
    EXPECT_EQ(a.ParticipioAdjetivo, 1u);
    EXPECT_EQ(m.I(5)->MarcasVerbo, 0u);

    // With an adjective reading of its own it needs no participle use.
    Montagem b("ele , o homem , cansado , dormiu");
    Limpa(b);
    b.Le(5, {V("cansar", {14, 0, 1, 1, 2}), {Adj, "cansado", {1, 1, 1}}});
    EXPECT_EQ(Trata(b, 5).ParticipioAdjetivo, 0u);
    EXPECT_EQ(b.I(5)->MascaraClasses & ADJ, ADJ);

    // A single comma before it is not enough.
    Montagem c("o homem , cansado , dormiu");
    Limpa(c);
    c.Le(3, {V("cansar", {14, 0, 1, 1, 2})});
    EXPECT_EQ(Trata(c, 3).ParticipioAdjetivo, 0u);
    EXPECT_EQ(c.I(3)->MascaraClasses, 0u);
    EXPECT_EQ(c.I(3)->MarcasVerbo, VERBO_USO);
}

TEST_F(Verbos, SecondParticipleAfterSerKeepsOnlySecondParticiples) {
    Montagem m("foi aceito");
    Limpa(m);
    m.I(0)->MascaraClasses = 0;
    m.Le(0, {V("ser", {8, 3, 1, 0, 5})});
    // Not a first reading participle: the present indicative comes first.
    m.Le(1, {V("aceitar", {1, 1, 1, 0, 2}), V("aceitar", {15, 0, 1, 2, 2})});
    Trata(m, 1);
    // Left without a class, it is also marked as a verb at the end.
    EXPECT_EQ(m.I(1)->MarcasVerbo, PARTICIPIO_AUXILIAR | VERBO_USO);
    EXPECT_EQ(m.I(1)->MascaraClasses, 0u);
    ASSERT_NE(m.I(1)->Leituras, nullptr);
    EXPECT_EQ(static_cast<const AtributosVer*>(m.I(1)->Leituras->Atributos)->TempoForma, 15u);
}

TEST_F(Verbos, HyphenBeforeANonCliticMakesACompoundNoun) {
    Montagem m("os guarda-chuvas");
    Limpa(m);
    m.Le(1, {V("guardar", {1, 3, 1, 0, 2})});
    m.Le(3, {{Sub, "chuva", {2, 2, 1}}});
    AnalisePalavra& a = Trata(m, 1);
    EXPECT_EQ(m.I(1)->MascaraClasses, SUBST);
    EXPECT_EQ(a.FlexaoFixa, 1u);
    EXPECT_EQ(m.I(0)->MascaraClasses, ART);
    EXPECT_EQ(m.I(1)->MarcasVerbo, 0u);
    // The compound grouping makes the run one unit.
    EXPECT_EQ(a.FimItem, 4);
    EXPECT_EQ(m.I(3)->MascaraClasses, SUBST);

    // Not touching: no compound, the word is a verb.
    Montagem s("os guarda-chuvas");
    Limpa(s);
    s.I(2)->Inicio += 1;
    s.Le(1, {V("guardar", {1, 3, 1, 0, 2})});
    s.Le(3, {{Sub, "chuva", {2, 2, 1}}});
    Trata(s, 1);
    EXPECT_EQ(s.I(1)->MascaraClasses, 0u);
    EXPECT_EQ(s.I(1)->MarcasVerbo, VERBO_USO);
}

TEST_F(Verbos, SaoBeforeACapitalisedNameIsAProperName) {
    Montagem m("S\xE3o Paulo");
    Limpa(m);
    m.Le(0, {V("ser", {1, 3, 2, 0, 5})});
    m.Le(1, {{Sub, "paulo", {1, 1, 1}}, {Nom, "paulo", {1, 1, 1}}});
    AnalisePalavra& a = Trata(m, 0);
    EXPECT_EQ(Categorias(m.I(0)), (std::vector<uint32_t>{Nom}));
    const auto* nome = static_cast<const AtributosNom*>(m.I(0)->Leituras->Atributos);
    EXPECT_EQ(nome->Genero, 1u);
    EXPECT_EQ(nome->Numero, 1u);
    EXPECT_EQ(Categorias(m.I(1)), (std::vector<uint32_t>{Nom}));
    EXPECT_EQ(m.I(0)->MascaraClasses, NOMPRO);
    EXPECT_EQ(m.I(1)->MascaraClasses, NOMPRO);
    EXPECT_EQ(a.FimItem, 2);

    // In lower case it is the verb.
    Montagem v("s\xE3o Paulo");
    Limpa(v);
    v.Le(0, {V("ser", {1, 3, 2, 0, 5})});
    v.Le(1, {{Nom, "paulo", {1, 1, 1}}});
    Trata(v, 0);
    EXPECT_EQ(Categorias(v.I(0)), (std::vector<uint32_t>{Ver}));
    EXPECT_EQ(v.I(0)->MarcasVerbo, VERBO_USO);
}

TEST_F(Verbos, NounOrAdjectiveBeforeALinkingVerb) {
    Montagem m("canto \xE9 bom");
    Limpa(m);
    m.Le(0, {V("cantar", {1, 1, 1, 0, 2}), {Sub, "canto", {1, 1, 1}}});
    m.Le(1, {V("ser", {1, 3, 1, 0, 5})});
    Trata(m, 0);
    EXPECT_EQ(m.I(0)->MascaraClasses, SUBST);
    EXPECT_EQ(m.I(0)->MarcasVerbo, 0u);
}

TEST_F(Verbos, AdjectiveAfterAnArticleIsTakenAsANoun) {
    Montagem m("o cansado");
    Limpa(m);
    m.I(0)->MascaraClasses = ART;
    m.Le(0, {{Art, "o", {1, 1, 1}}});
    m.Le(1, {V("cansar", {14, 0, 1, 1, 2}), {Adj, "cansado", {1, 1, 1}}});
    AnalisePalavra& a = Trata(m, 1);
    EXPECT_EQ(m.I(1)->MascaraClasses & SUBST, SUBST);
    EXPECT_EQ(a.UsoSubstantivo, 1u);

    // The article of the other gender does not agree.
    Montagem f("a cansado");
    Limpa(f);
    f.I(0)->MascaraClasses = ART;
    f.Le(0, {{Art, "a", {2, 1, 1}}});
    f.Le(1, {V("cansar", {14, 0, 1, 1, 2}), {Adj, "cansado", {1, 1, 1}}});
    Trata(f, 1);
    EXPECT_EQ(f.I(1)->MascaraClasses & SUBST, 0u);
}

TEST_F(Verbos, AdjectiveAfterANonAuxiliaryVerbIsDispatchedAgain) {
    Montagem m("ficou contente");
    Limpa(m);
    m.Le(0, {V("ficar", {8, 3, 1, 0, 5})});
    m.Le(1, {V("contentar", {1, 1, 1, 0, 2}), {Adj, "contente", {1, 1, 1}}});
    Trata(m, 1);
    EXPECT_EQ(Categorias(m.I(1)), (std::vector<uint32_t>{Adj}));
    EXPECT_EQ(m.I(1)->MarcasVerbo & VERBO_USO, 0u);
}

TEST_F(Verbos, WordRulesOfSingleWords) {
    // "era" without a verb after it is a verb.
    Montagem e("era bom");
    Limpa(e);
    e.Le(0, {V("ser", {3, 3, 1, 0, 5})});
    e.Le(1, {{Adj, "bom", {1, 1, 1}}});
    Trata(e, 0);
    EXPECT_EQ(e.I(0)->MarcasVerbo, VERBO_USO);

    // "feito" after a verb and before an indefinite article is an adverb.
    Montagem f("correu feito um");
    Limpa(f);
    f.Le(0, {V("correr", {8, 3, 1, 0, 1})});
    f.Le(1, {V("fazer", {14, 0, 1, 1, 2})});
    f.Le(2, {{Art, "um", {1, 1, 2}}});
    Trata(f, 1);
    EXPECT_EQ(f.I(1)->MascaraClasses, ADV);
    EXPECT_EQ(f.I(1)->MarcasVerbo, 0u);

    // "ser" after an article is a noun.
    Montagem s("o ser");
    Limpa(s);
    s.I(0)->MascaraClasses = ART;
    s.Le(1, {V("ser", {11, 0, 0, 0, 5})});
    Trata(s, 1);
    EXPECT_EQ(s.I(1)->MascaraClasses, SUBST);

    // "vista" after "de" is a noun; after "haja" only second participles stay.
    Montagem v("de vista");
    Limpa(v);
    v.Le(1, {V("vestir", {9, 3, 1, 0, 2}), V("ver", {15, 0, 1, 2, 2})});
    Trata(v, 1);
    EXPECT_EQ(v.I(1)->MascaraClasses, SUBST);
    Montagem h("haja vista");
    Limpa(h);
    h.Le(1, {V("vestir", {9, 3, 1, 0, 2}), V("ver", {15, 0, 1, 2, 2})});
    Trata(h, 1);
    EXPECT_EQ(Categorias(h.I(1)), (std::vector<uint32_t>{Ver}));
    EXPECT_STREQ(h.I(1)->Leituras->Lema, "ver");

    // "pode" with readings of "podar" and "poder" before an infinitive.
    Montagem p("pode o menino cantar");
    Limpa(p);
    p.Le(0, {V("podar", {9, 3, 1, 0, 2}), V("poder", {1, 3, 1, 0, 2, 6})});
    p.Le(1, {{Art, "o", {1, 1, 1}}});
    p.Le(2, {{Sub, "menino", {1, 1, 1}}});
    p.Le(3, {V("cantar", {12, 0, 0, 0, 2})});
    Trata(p, 0);
    ASSERT_NE(p.I(0)->Leituras, nullptr);
    EXPECT_STREQ(p.I(0)->Leituras->Lema, "poder");
    EXPECT_TRUE(p.I(0)->Leituras->Proximo == nullptr);  // packed: compared by value
}

TEST_F(Verbos, AWordLeftWithoutClassIsAVerb) {
    Montagem m("ele canta");
    Limpa(m);
    m.Le(1, {V("cantar", {1, 3, 1, 0, 1, 2})});
    Trata(m, 1);
    EXPECT_EQ(m.I(1)->MarcasVerbo, VERBO_USO);
    EXPECT_EQ(m.I(1)->MascaraClasses, 0u);
}

}  // namespace
}  // namespace cotejo::teste
