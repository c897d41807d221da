// The numeral, preposition, conjunction and contraction handlers.
#include <gtest/gtest.h>

#include "Montagem.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

using Tratadores = ComRevisao;

// Gender, number and numeral type. In the cases here type 5 leads to NUMCARD, 1 to NUMORD and 2 to
// NUMMULT.
const L kCardinal{Num, "", {1, 2, 5}};

// Both "quarto" items carry the same two readings, so the next item decides: the full stop at 2
// leaves a noun, the noun "dia" at 5 makes an ordinal.
TEST_F(Tratadores, QuartoAsNounOrOrdinal) {
    Montagem m("o quarto . o quarto dia");
    for (int i : {0, 3}) m.Le(i, {{Art, "", {1, 1, 1}}});
    for (int i : {1, 4}) m.Le(i, {{Num, "", {1, 1, 1}}, {Sub, "", {1, 1, 1}}});
    m.Le(5, {{Sub, "", {1, 1, 1}}});
    m.Desambigua();
    EXPECT_EQ(m.I(1)->MascaraClasses, SUBST);
    EXPECT_EQ(m.I(4)->MascaraClasses, NUMORD);
}

TEST_F(Tratadores, CardinalChains) {
    // The literal is split after \xF5 because a hex escape takes in every hex digit that follows,
    // and the "e" of "es" is one. Punctuation counts as an item, so the last "dois mil" is at 10
    // and 11.
    Montagem m("dois mil e trezentos casas dois milh\xF5" "es e quinhentos . dois mil");
    for (int i : {0, 1, 3, 5, 6, 8, 10, 11}) m.Le(i, {kCardinal});
    for (int i : {2, 7}) m.Le(i, {{Con}});
    m.Le(4, {{Sub, "", {2, 2, 1}}});
    m.Desambigua();
    // FimItem is one past the last item of the span: the chain covers 0 to 3 and "casas" is 4.
    EXPECT_EQ(m.A(0)->FimItem, 4);
    EXPECT_EQ(m.I(0)->MascaraClasses, NUMCARD);
    // Inner items, the joining "e" included, take the class and end of the chain but keep their
    // own index as start.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(m.I(i)->MascaraClasses, NUMCARD) << i;
        EXPECT_EQ(m.A(i)->PrimeiroItem, i);
        EXPECT_EQ(m.A(i)->FimItem, 4);
    }
    EXPECT_EQ(m.A(5)->FimItem, 9);
    // The number 2, plural, is the one in the readings of kCardinal.
    EXPECT_EQ(m.A(5)->NumeroNucleo(), 2);
    // Nothing after "mil": no chain.
    EXPECT_EQ(m.A(10)->FimItem, 11);
    // With no chain, "dois" ends before "mil" and "mil" starts a span of its own.
    EXPECT_EQ(m.A(11)->PrimeiroItem, 11);
}

TEST_F(Tratadores, CardinalTakenAsANoun) {
    Montagem m("dois dos . o tres caiu");
    m.Le(0, {kCardinal});
    m.Le(1, {{Ctr}});
    m.Le(3, {{Art, "", {1, 1, 1}}});
    m.Le(4, {kCardinal, {Sub, "", {1, 1, 1}}});
    m.Le(5, {{Ver, "", {3, 3, 1}}});
    m.Desambigua();
    // "dois" has no noun reading here; the contraction after it is enough to give SUBST and set
    // the noun flag.
    EXPECT_EQ(m.I(0)->MascaraClasses, SUBST);
    EXPECT_EQ(m.A(0)->UsoSubstantivo, 1u);
    EXPECT_EQ(m.I(4)->MascaraClasses, SUBST);
    EXPECT_EQ(m.A(4)->UsoSubstantivo, 1u);
}

TEST_F(Tratadores, NumeralTypes) {
    Montagem m("dobro metade");
    m.Le(0, {{Num, "", {1, 1, 2}}});
    // Two numeral readings of different types on one word add up, so the mask holds both bits.
    m.Le(1, {{Num, "", {2, 1, 3}}, {Num, "", {2, 1, 4}}});
    m.Desambigua();
    EXPECT_EQ(m.I(0)->MascaraClasses, NUMMULT);
    EXPECT_EQ(m.I(1)->MascaraClasses, NUMFRA | NUMCOL);
}

TEST_F(Tratadores, PrepositionsThatAreOtherWords) {
    Montagem m("eu salvo eu entre em entre casa segundo casa segundo a diante afora");
    m.Le(1, {{Pre}, {Ver, "salvar", {1, 1, 1}}});
    m.Le(3, {{Pre}, {Ver, "entrar", {7, 1, 1}}, {Ver, "entrar", {7, 3, 1}}});
    m.Le(4, {{Pre}});
    m.Le(5, {{Pre}, {Ver, "entrar", {7, 1, 1}}});
    m.Le(6, {{Sub, "", {1, 1, 1}}});
    m.Le(7, {{Pre}, {Num, "", {1, 1, 1}}});
    m.Le(8, {{Sub, "", {1, 1, 1}}});
    m.Le(9, {{Pre}, {Num}});
    m.Le(10, {{Art, "", {2, 1, 1}}});
    m.Le(11, {{Pre}});
    m.Le(12, {{Pre}});
    m.Desambigua();
    // "eu" was given no readings, so its class is set by hand after the full pass and the word
    // after it is dispatched again to see it.
    m.I(0)->MascaraClasses = PPR;
    m.I(2)->MascaraClasses = PPR;
    m.Dispara(1);
    // Handed to the verb handler; the default still applies.
    EXPECT_EQ(m.I(1)->Leituras->Categoria, static_cast<uint32_t>(Ver));
    EXPECT_EQ(m.I(1)->MascaraClasses, PREPOSICAO);
    m.Dispara(3);
    // The two verb readings now come first, ahead of where the preposition stood, and the use as a
    // verb shows in the marks.
    EXPECT_EQ(m.I(3)->MarcasVerbo, VERBO_USO);
    EXPECT_EQ(m.I(3)->Leituras->Categoria, static_cast<uint32_t>(Ver));
    EXPECT_EQ(m.I(3)->Leituras->Proximo->Categoria, static_cast<uint32_t>(Ver));
    // Before a noun "entre" is the preposition and keeps one reading.
    EXPECT_EQ(m.I(5)->MascaraClasses, PREPOSICAO);
    EXPECT_TRUE(m.I(5)->Leituras->Proximo == nullptr);
    // A noun follows "segundo" at 7 and an article follows it at 9, which separates the numeral
    // from the preposition.
    EXPECT_EQ(m.I(7)->MascaraClasses, NUMCOL);
    EXPECT_EQ(m.I(9)->MascaraClasses, PREPOSICAO);
    // The reading of "a" is an article, so the preposition class that makes "diante" an adverb has
    // to be forced before the second dispatch.
    m.I(10)->MascaraClasses = PREPOSICAO;
    m.Dispara(11);
    EXPECT_EQ(m.I(11)->MascaraClasses, ADV);
    EXPECT_EQ(m.I(12)->MascaraClasses, ADV);  // before the end of the text
}

TEST_F(Tratadores, SalvoAfterALinkingVerbIsAnAdjective) {
    Montagem m("est\xE1 salvo");
    // The fifth field is a verb type; 5 is the linking type this rule needs. The verb must also be
    // marked as used, which is done by hand below.
    m.Le(0, {{Ver, "estar", {1, 3, 1, 0, 5}}});
    m.Le(1, {{Pre}, {Adj, "", {1, 1, 1}}});
    m.Desambigua();
    m.I(0)->MarcasVerbo = VERBO_USO;
    m.Dispara(1);
    EXPECT_EQ(m.I(1)->MascaraClasses, ADJ);
    EXPECT_EQ(m.I(1)->Leituras->Categoria, static_cast<uint32_t>(Adj));
}

TEST_F(Tratadores, Conjunctions) {
    Montagem m("se vai . como se fosse , entretanto , entretanto casa mas , mas");
    for (int i : {0, 4, 7, 9, 11, 13}) m.Le(i, {{Con}, {Pro}});
    m.Le(1, {{Ver, "", {1, 3, 1}}});
    m.Le(3, {{Con}});
    // Tense-form 8 is the subjunctive, against 1 for "vai" at item 1; that difference separates
    // the conjunction "se" from the pronoun.
    m.Le(5, {{Ver, "", {8, 3, 1}}});
    m.Le(10, {{Sub}});
    m.Desambigua();
    EXPECT_EQ(m.I(0)->MascaraClasses, PPOA | PPODA);
    EXPECT_EQ(m.I(4)->MascaraClasses, CONJUNCAO);
    EXPECT_TRUE(m.I(4)->Leituras->Proximo == nullptr);  // "como se" keeps one reading
    EXPECT_EQ(m.I(7)->MascaraClasses, ADV);          // between commas
    // The comma at 8 closes the pair around item 7 and also stands before item 9, but "casa"
    // follows item 9, so this one stays a conjunction.
    EXPECT_EQ(m.I(9)->MascaraClasses, CONJUNCAO);
    EXPECT_EQ(m.I(11)->MascaraClasses, ADV);         // after a word
    EXPECT_EQ(m.I(13)->MascaraClasses, CONJUNCAO);   // after a comma
    // At the start of a text "se" before a subjunctive is the conjunction.
    Montagem n("se fosse");
    n.Le(0, {{Con}});
    n.Le(1, {{Ver, "", {8, 3, 1}}});
    n.Desambigua();
    EXPECT_EQ(n.I(0)->MascaraClasses, CONJUNCAO);
    // At the start of a text no comma is needed before "entretanto" for it to be a conjunction.
    Montagem o("entretanto casa");
    o.Le(0, {{Con}});
    o.Desambigua();
    EXPECT_EQ(o.I(0)->MascaraClasses, CONJUNCAO);
}

TEST_F(Tratadores, SeAfterAnEncliticVerb) {
    Montagem m("dar - se");
    m.Le(2, {{Con}});
    m.Desambigua();
    // The hyphen is item 1, so the handler has to reach back over it to the marks on "dar".
    m.I(0)->MarcasVerbo = ENCLISE | CLITICO_ABERTO;
    m.Dispara(2);
    EXPECT_EQ(m.I(2)->MascaraClasses, PPOA | PPODA);
}

TEST_F(Tratadores, ContractionsByHandList) {
    // Each word's spelling selects its class, since all get the same bare contraction reading.
    // "xis" is in no list and must end with no class bits at all.
    const struct { const char* palavra; uint32_t classe; } casos[] = {
        {"dele", PPR | PREPOSICAO}, {"daqui", ADV}, {"disso", ADV | PREPOSICAO}, {"comigo", PPODT},
        {"ao", PREPOSICAO}, {"\xE0s", PREPOSICAO}, {"pela", PREPOSICAO}, {"dali", PRODEMINV},
        {"nisto", PREPOSICAO}, {"neles", ADV | PREPOSICAO}, {"naquele", PREPOSICAO}, {"nela", ADV | PREPOSICAO},
        {"xis", 0}, {"dum", PREPOSICAO}, {"dessa", PREPOSICAO},
    };
    std::string texto;
    for (const auto& c : casos) texto += std::string(c.palavra) + " ";
    Montagem m(texto);
    // Each word makes one item, so item i belongs to row i of the table.
    for (int i = 0; i < static_cast<int>(std::size(casos)); ++i) m.Le(i, {{Ctr}});
    m.Desambigua();
    for (int i = 0; i < static_cast<int>(std::size(casos)); ++i)
        EXPECT_EQ(m.I(i)->MascaraClasses, casos[i].classe) << casos[i].palavra;
}

TEST_F(Tratadores, NaAndNosAfterVerbs) {
    Montagem m("viu na casa viu na muro viu-na viu nas casas deixamos nos a");
    m.Le(0, {{Ver, "", {3, 3, 1}}});
    m.Le(1, {{Ctr}});
    m.Le(2, {{Sub, "", {2, 1, 1}}});
    m.Le(3, {{Ver, "", {3, 3, 1}}});
    m.Le(4, {{Ctr}});
    // "muro" is masculine and cannot agree with "na", which turns the contraction into an object
    // pronoun; with the feminine "casa" at 2 it stays a preposition.
    m.Le(5, {{Sub, "", {1, 1, 1}}});
    m.Le(6, {{Ver, "", {3, 3, 1}}});
    // The hyphen of "viu-na" is item 7, so the pronoun is 8.
    m.Le(8, {{Ctr}});
    m.Le(9, {{Ver, "", {3, 3, 1}}});
    m.Le(10, {{Ctr}});
    m.Le(11, {{Sub, "", {2, 2, 1}}});
    m.Le(12, {{Ver, "", {1, 1, 2}}});
    m.Le(13, {{Ctr}});
    m.Le(14, {{Art, "", {2, 1, 1}}});
    m.Desambigua();
    EXPECT_EQ(m.I(1)->MascaraClasses, PREPOSICAO);
    EXPECT_EQ(m.I(4)->MascaraClasses, PPOA);
    EXPECT_EQ(m.I(8)->MascaraClasses, PPOA);
    EXPECT_EQ(m.I(10)->MascaraClasses, PREPOSICAO);
    // "nos" before an article is a pronoun once the verb before it is marked as used, so the mark
    // is set and the item dispatched again.
    m.I(12)->MarcasVerbo = VERBO_USO;
    m.Dispara(13);
    EXPECT_EQ(m.I(13)->MascaraClasses, PPOA);
}

}  // namespace
}  // namespace cotejo::teste
