// The category handlers on hand-made readings: each case gives the items
// before the word their class bits and marks by hand, classifies the word
// alone and checks its bits, marks, noun flag and trace line.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Montagem.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

using TratadoresClasse = ComRevisao;

// Reading shorthands: gender, number (and, for verbs, tense-form, person,
// number, gender, then verb types).
L Sb(uint32_t g = 1, uint32_t n = 1, std::string lema = "") { return L(Sub, std::move(lema), {g, n, 1}); }
L Aj(uint32_t g = 1, uint32_t n = 1) { return L(Adj, "", {g, n, 1}); }
// The fields are tense-form, person, number, gender and then one or more verb types; trailing ones
// may be left out. The prepositions are those the verb governs, which some noun-or-verb and
// article rules look up.
L Vb(std::vector<uint32_t> campos, std::string lema = "", std::vector<std::string> preps = {}) {
    return L(Ver, std::move(lema), std::move(campos), {}, std::move(preps));
}
L Ar(uint32_t g = 1, uint32_t n = 1) { return L(Art, "", {g, n, 1}); }
// Codes for the pronoun classes follow four leading fields. In the cases below 2 is personal, 5
// possessive, 6 demonstrative and 7 indefinite, while "que" carries 8 and 9 or 9 alone. A reading
// may hold several codes.
L Pr(std::vector<uint32_t> codigos, uint32_t g = 1, uint32_t n = 1) {
    std::vector<uint32_t> c = {g, n, 3, 0};
    c.insert(c.end(), codigos.begin(), codigos.end());
    return L(Pro, "", c);
}

// One row of a handler table. Expected values left out are zero or empty and are still checked, so
// a row must state every mark, noun flag or trace line it expects.
struct Caso {
    const char* nome;
    std::string texto;
    std::vector<std::pair<int, std::vector<L>>> leituras;
    // Items before the word: index, class bits, marks.
    std::vector<std::tuple<int, uint32_t, uint32_t>> contexto;
    int item;
    // Compared for equality, so an extra bit fails the case. A word settled as a verb has 0 here
    // and VERBO_USO in the marks.
    uint32_t mascara;
    uint32_t marcas = 0;
    uint32_t uso = 0;
    std::string traco = "";  // the one line the handler writes, without its line end
};

// Reads the case's text, dispatches every item, sets the context by hand
// and classifies the case's item again on a fresh object.
class Execucao {
public:
    // The word is classified twice: once in the full pass, which prepares its neighbours, and once
    // alone, after the context is fixed. The second run is the one the cases check.
    Execucao(const Caso& c, const TracoTemporario& traco) : m(c.texto) {
        for (const auto& [k, ls] : c.leituras) m.Le(k, ls);
        m.Desambigua();
        // This has to follow the full pass, which writes classes and marks of its own. Items not
        // listed in the context keep what that pass gave them.
        for (const auto& [k, mascara, marcas] : c.contexto) {
            m.I(k)->MascaraClasses = mascara;
            m.I(k)->MarcasVerbo = marcas;
        }
        // The first dispatch may have changed the readings from the word on.
        for (const auto& [k, ls] : c.leituras)
            if (k >= c.item) m.Le(k, ls);
        // The analysis object, class bits and marks of the first run are all replaced or cleared;
        // otherwise bits or a widened span from that run could pass for results of the second.
        Item* item = m.I(c.item);
        delete item->Analise;
        item->Analise = new AnalisePalavra(&m.T());
        item->MascaraClasses = 0;
        item->MarcasVerbo = 0;
        // Emptied at the last moment, so that the lines of the full pass do not count as output of
        // the word under test.
        traco.Esvazia();
        item->Analise->DesambiguaPalavra(c.item);
        linhas = traco.Conteudo();
    }
    Montagem m;
    // A copy of the trace taken right after the second run; later runs that empty the trace leave
    // it as it is.
    std::string linhas;
};

// Runs one row and compares the four results. The span, the order of the readings and the
// delimiter are not looked at here, so tests that care about them build an Execucao of their own.
void Confere(const Caso& c, const TracoTemporario& traco) {
    Execucao x(c, traco);
    const Item* item = x.m.I(c.item);
    EXPECT_EQ(item->MascaraClasses, c.mascara) << c.nome;
    EXPECT_EQ(item->MarcasVerbo, c.marcas) << c.nome;
    EXPECT_EQ(x.m.A(c.item)->UsoSubstantivo, c.uso) << c.nome;
    // An empty expectation means that nothing at all may be written, not even a line end.
    EXPECT_EQ(x.linhas, c.traco.empty() ? "" : c.traco + "\r\n") << c.nome;
}

// An item without readings gives 99 instead of following a null pointer.
uint32_t PrimeiraCategoria(Montagem& m, int i) { return m.I(i)->Leituras ? m.I(i)->Leituras->Categoria : 99; }

// The adjective-as-noun test on a one-item span.
struct CasoSubstantivado {
    const char* nome;
    std::string texto;
    std::vector<std::pair<int, std::vector<L>>> leituras;
    // Class bits alone, without marks: this test sets no verb marks by hand.
    std::vector<std::pair<int, uint32_t>> mascaras;
    int item;
    // 1 when the span is taken as a noun, 0 when it is not. A result of 1 does not imply a trace
    // line: "o pobre e casa" gives 1 and writes nothing.
    int resultado;
    std::string traco;
};

// Many rows come in pairs that differ in one word. "verde rosa" and "verde casa" have like
// readings apart from the lemma, and just the first gives a noun; "o mais pobre" is a noun before
// "feliz" but not before "possivel".
TEST_F(TratadoresClasse, AdjectiveUsedAsANoun) {
    const CasoSubstantivado casos[] = {
        {"colour noun after it", "verde rosa", {{0, {Aj(), Sb()}}, {1, {Sb(2, 1, "rosa")}}}, {}, 0, 1,
         "*ADJ/PART*&SUBST + NOME_DE_CORES --> SUBST (verde)"},
        {"noun not in its colour list", "verde casa", {{0, {Aj(), Sb()}}, {1, {Sb(2, 1, "casa")}}}, {}, 0, 0, ""},
        {"start of text before de", "pobre de", {{0, {Aj()}}, {1, {{Pre}}}}, {}, 0, 1,
         "DELIMITADOR + *ADJ/PART* + PREP|CONTR(~\"\xE0\") --> SUBST (pobre)"},
        {"start of text before \xE0", "pobre \xE0", {{0, {Aj()}}, {1, {{Pre}}}}, {}, 0, 1,
         "DELIMITADOR + *ADJ/PART* + ~SUBST|~NOM|~PRODEM + ~SUBST|~NOM --> SUBST (pobre)"},
        {"start of text before a noun", "pobre casa", {{0, {Aj()}}, {1, {Sb()}}}, {}, 0, 0, ""},
        {"article, conjunction of first rank", "o pobre e casa", {{0, {Ar()}}, {1, {Aj()}}, {2, {{Con}}}, {3, {Sb()}}},
         {{0, ART}}, 1, 1, ""},
        {"article, conjunction, adjective", "o pobre e rico", {{0, {Ar()}}, {1, {Aj()}}, {2, {{Con}}}, {3, {Aj()}}},
         {{0, ART}}, 1, 0, ""},
        {"article before, full stop after", "o pobre .", {{0, {Ar()}}, {1, {Aj()}}}, {{0, ART}}, 1, 1,
         "ART/PROINDVAR/PROPOS/PREP/CONTR/NUM + *ADJ/PART* + ~SUBST --> SUBST (pobre)"},
        {"article before, verb after", "o pobre canta", {{0, {Ar()}}, {1, {Aj()}}, {2, {Vb({1, 3, 1})}}}, {{0, ART}}, 1,
         1, "ART/PROINDVAR/PROPOS/PREP/CONTR/NUM + *ADJ/PART* + VERBO/~SUBST --> SUBST (pobre)"},
        {"preposition before and after", "de pobre de", {{0, {{Pre}}}, {1, {Aj()}}, {2, {{Pre}}}}, {{0, PREPOSICAO}}, 1,
         1, "ART/PROINDVAR/PROPOS/PREP/CONTR/NUM + *ADJ/PART* + PREP/CONTR/PART --> SUBST (pobre)"},
        {"o mais ... possivel", "e o mais pobre poss\xEDvel", {{3, {Aj()}}, {4, {Aj()}}},
         {{0, CONJUNCAO}, {1, ART}, {2, ADV}}, 3, 0, ""},
        {"o mais ... adjective", "e o mais pobre feliz", {{3, {Aj()}}, {4, {Aj()}}},
         {{0, CONJUNCAO}, {1, ART}, {2, ADV}}, 3, 1, "ART|PROPOS + [ADV] + *ADJ/PART* + ~SUBST --> SUBST (pobre)"},
        {"noun, comma, word, comma", "casa , pobre , bela", {{2, {Aj()}}}, {{0, SUBST}, {1, 0}}, 2, 1,
         "SUB/NOM + VIRG + *ADJ/PART* + VIRG --> SUBST (pobre)"},
        {"personal pronoun, word, preposition", "e eu pobre de", {{2, {Aj()}}, {3, {{Pre}}}},
         {{0, CONJUNCAO}, {1, PPR}}, 2, 1, "PPR + [ADV] + *ADJ/PART* + PREP --> SUBST (pobre)"},
    };
    for (const auto& c : casos) {
        Montagem m(c.texto);
        for (const auto& [k, ls] : c.leituras) m.Le(k, ls);
        m.Desambigua();
        // Written after the pass, which would otherwise replace them with classes drawn from the
        // readings.
        for (const auto& [k, mascara] : c.mascaras) m.I(k)->MascaraClasses = mascara;
        AnalisePalavra* a = m.A(c.item);
        // The method works on the span of its object, and the pass may have changed it, so it is
        // set back to the one word: start included, end excluded.
        a->PrimeiroItem = c.item;
        a->FimItem = c.item + 1;
        traco.Esvazia();
        EXPECT_EQ(a->VerificaAdjSubstantivado(), c.resultado) << c.nome;
        EXPECT_EQ(traco.Conteudo(), c.traco.empty() ? "" : c.traco + "\r\n") << c.nome;
    }
}

TEST_F(TratadoresClasse, CommaAfterASentenceStartBecomesADelimiterWhateverTheResult) {
    Montagem m("pobre , casa");
    m.Le(0, {Aj()});
    m.Le(2, {Sb()});
    m.Desambigua();
    // The pass has already run the rule once, so the comma is put back to 0 to show that the
    // direct call below is what changes it.
    m.I(1)->Delimitador = 0;
    AnalisePalavra* a = m.A(0);
    a->PrimeiroItem = 0;
    a->FimItem = 1;
    // The answer is "not a noun", yet the call still changes the comma. Callers cannot treat this
    // method as a pure question.
    EXPECT_EQ(a->VerificaAdjSubstantivado(), 0);
    EXPECT_EQ(m.I(1)->Delimitador, 1);
    // Before a word that is first of all an adjective the comma stays.
    m.Le(2, {Aj()});
    m.I(1)->Delimitador = 0;
    // The result is left unread because this half is about the comma alone.
    a->VerificaAdjSubstantivado();
    EXPECT_EQ(m.I(1)->Delimitador, 0);
}

// The rows go from fixed words ("claro" after "ser") through suffixes to what stands around the
// word. "varios" shows the effect of the next word: a verb adds SUBST and the noun flag to ADJ and
// PROINDVAR, a noun does not.
TEST_F(TratadoresClasse, AdjectiveHandler) {
    const Caso casos[] = {
        {"claro after ser", "foi claro", {{0, {Vb({3, 3, 1, 0, 5}, "ser")}}, {1, {Aj()}}}, {}, 1, ADV},
        {"agent suffix at the start", "trabalhador", {{0, {Aj()}}}, {}, 0, SUBST, 0, 1},
        {"varios before a verb", "v\xE1rios cantam", {{0, {Aj(1, 2)}}, {1, {Vb({1, 3, 2})}}}, {}, 0,
         SUBST | ADJ | PROINDVAR, 0, 1},
        {"varios before a noun", "v\xE1rios livros", {{0, {Aj(1, 2)}}, {1, {Sb(1, 2)}}}, {}, 0, ADJ | PROINDVAR},
        {"verb second after a personal pronoun", "eu canto", {{0, {Pr({2})}}, {1, {Aj(), Vb({1, 1, 1})}}},
         {{0, PPR, 0}}, 1, 0, VERBO_USO},
        {"proper name second, written with a capital", "Bela", {{0, {Aj(2), L(Nom, "", {2, 1})}}}, {}, 0, NOMPRO},
        {"noun, adverb, word", "casa muito bela", {{0, {Sb(2)}}, {1, {{Adv}}}, {2, {Aj(2)}}},
         {{0, SUBST, 0}, {1, ADV, 0}}, 2, ADJ, 0, 0, "SUBST + ADV + *ADJ/SUBST* --> ADJ (bela)"},
        {"masculine singular after a verb, sentence end", "canta bonito .", {{0, {Vb({1, 3, 1, 0, 1})}}, {1, {Aj()}}},
         {{0, 0, VERBO_USO}}, 1, ADV},
        {"after a preposition before a noun", "de bela casa", {{0, {{Pre}}}, {1, {Aj(2)}}, {2, {Sb(2)}}},
         {{0, PREPOSICAO, 0}}, 1, ADJ},
        {"possessive before, verb after", "seu pobre canta", {{0, {Pr({5})}}, {1, {Aj()}}, {2, {Vb({1, 3, 1})}}},
         {{0, PROPOS, 0}}, 1, SUBST, 0, 1},
    };
    for (const auto& c : casos) Confere(c, traco);
}

TEST_F(TratadoresClasse, AdjectiveHyphenNounIsOneNounWhenWrittenTogether) {
    Montagem m("surdo-mudo casa");
    // The indices below hold only if the hyphen is an item of its own, so the test stops here if
    // it is not.
    ASSERT_EQ(m.I(1)->TipoItem, ITEM_HIFEN);
    m.Le(0, {Aj()});
    m.Le(2, {Sb()});
    m.Desambigua();
    // The span runs over "surdo", the hyphen and "mudo" and stops before "casa" at 3.
    EXPECT_EQ(m.A(0)->FimItem, 3);
    EXPECT_EQ(m.A(0)->UsoSubstantivo, 1u);
    // All three items share class and end, while each keeps its own index as start, as in a chain
    // of numerals.
    for (int k : {0, 1, 2}) {
        EXPECT_EQ(m.I(k)->MascaraClasses, SUBST) << k;
        EXPECT_EQ(m.A(k)->PrimeiroItem, k);
        EXPECT_EQ(m.A(k)->FimItem, 3);
    }
    // With spaces around the hyphen the same readings make no compound, and the span of the first
    // word ends at 1.
    Montagem n("surdo - mudo casa");
    n.Le(0, {Aj()});
    n.Le(2, {Sb()});
    n.Desambigua();
    EXPECT_EQ(n.A(0)->FimItem, 1);
}

TEST_F(TratadoresClasse, VerbsOfTheAdjectiveTable) {
    // "regulamentar" after "poder": the verb before it becomes an auxiliary.
    Montagem m("pode regulamentar");
    // The last two fields are the verb types 2 and 3, the ones the handler of the next word
    // overwrites.
    m.Le(0, {Vb({1, 3, 1, 0, 2, 3}, "poder")});
    m.Le(1, {Aj(), Vb({11, 0, 0, 0, 2}, "regulamentar")});
    m.Desambigua();
    // Use as a verb is recorded as a mark; the class bits stay 0, and the verb reading moves ahead
    // of the adjective that was given first.
    EXPECT_EQ(m.I(1)->MarcasVerbo, VERBO_USO);
    EXPECT_EQ(m.I(1)->MascaraClasses, 0u);
    EXPECT_EQ(PrimeiraCategoria(m, 1), static_cast<uint32_t>(Ver));
    // The cast is valid because the one reading given to "pode" is a verb, so its attributes are
    // of the verb kind.
    const auto* v = static_cast<const AtributosVer*>(m.I(0)->Leituras->Atributos);
    // Types 2 and 3 have become 6 and 0: handling one word rewrites the reading of the word before
    // it.
    EXPECT_EQ(v->TiposVerbo[0], 6u);
    EXPECT_EQ(v->TiposVerbo[1], 0u);
    // A verb step on a word without verb readings keeps its readings.
    Montagem n("canta circular");
    n.Le(0, {Vb({1, 3, 1})});
    n.Le(1, {Aj()});
    n.Desambigua();
    // The mark is set even though there is no verb reading to bring forward, so VERBO_USO alone
    // does not prove that the first reading is a verb.
    EXPECT_EQ(n.I(1)->MarcasVerbo, VERBO_USO);
    EXPECT_EQ(PrimeiraCategoria(n, 1), static_cast<uint32_t>(Adj));
}

TEST_F(TratadoresClasse, DistanteIsAnAdverbAfterAUnitOfTime) {
    for (const char* antes : {"horas", "dia", "meses"}) {
        // The word before gets no readings, so its spelling is what tells "horas" from "casa" in
        // the check below.
        Caso c{antes, std::string(antes) + " distante de", {{1, {Aj()}}, {2, {{Pre}}}}, {}, 1, ADV};
        Confere(c, traco);
    }
    // Built without Confere because a single bit matters here; the mask of 0 in this row is not
    // compared.
    Execucao x({"", "casa distante de", {{1, {Aj()}}, {2, {{Pre}}}}, {}, 1, 0}, traco);
    EXPECT_FALSE(x.m.I(1)->MascaraClasses & ADV);
}

TEST_F(TratadoresClasse, NounOrVerb) {
    // The noun comes first in the list, so a verb found first afterwards has been moved there.
    const L canto[] = {Sb(), Vb({1, 1, 1, 0, 2}, "cantar")};
    const std::vector<L> cantoL(std::begin(canto), std::end(canto));
    // Governs "de". With "do", made of "de" and "o", the word is a verb; with "no", made of "em"
    // and "o", it is a noun.
    const L gosto = Vb({1, 1, 1, 0, 3}, "gostar", {"de"});
    const Caso casos[] = {
        {"adjective of first rank after it", "canto belo", {{0, cantoL}, {1, {Aj()}}}, {}, 0, SUBST, 0, 0,
         "*SUBST/VERB* + ADJ --> SUBST (canto)"},
        {"ja before it comes first", "j\xE1 canto belo", {{1, cantoL}, {2, {Aj()}}}, {{0, ADV, 0}}, 1, 0, VERBO_USO, 0,
         "\"j\xE1\" + *SUBST/VERB* + ADJ --> VERB (canto)"},
        {"after an article", "o canto", {{1, cantoL}}, {{0, ART, 0}}, 1, SUBST, 0, 0,
         "ART + *SUBST/VERB* --> SUBST (canto)"},
        {"after a subordinating conjunction", "se canto", {{0, {L(Con, "", {6})}}, {1, cantoL}},
         {{0, CONJUNCAO, 0}}, 1, 0, VERBO_USO, 0, "CONJ + [ADV] + *SUBST/VERB* --> VERB (canto)"},
        {"after a personal pronoun", "eu canto", {{0, {Pr({2})}}, {1, cantoL}}, {{0, PPR, 0}}, 1, 0, VERBO_USO, 0,
         "~ADJ&PPR|PPOA|PPODT|PPODA|PRODEMNV|PROINDINV|PROTRA|QUEM + *SUBST/VERB* --> VERB (canto)"},
        {"verb after it", "canto cai", {{0, cantoL}, {1, {Vb({1, 3, 1})}}}, {}, 0, SUBST, 0, 0,
         "*SUBST/VERB* + [PRON] + VERB --> SUBST (canto)"},
        {"contraction whose preposition the verb governs", "gosto do",
         {{0, {Sb(), gosto}}, {1, {L(Ctr, "", {}, {L(Pre, "de"), L(Art, "o", {1, 1, 1})})}}}, {}, 0, 0, VERBO_USO, 0,
         "*SUBST/VERB* + PREP(quando o verbo rege a preposicao) --> VERB (gosto)"},
        {"contraction whose preposition it does not govern", "gosto no",
         {{0, {Sb(), gosto}}, {1, {L(Ctr, "", {}, {L(Pre, "em"), L(Art, "o", {1, 1, 1})})}}}, {}, 0, SUBST},
        {"governed preposition after a noun", "casa gosto de",
         {{0, {Sb(2)}}, {1, {Sb(), gosto}}, {2, {{Pre}}}}, {{0, SUBST, 0}}, 1, 0, VERBO_USO, 0,
         "~VERB|~ART|~PREP|~LOCPREP|~PRODEMVAR|~NUM + *SUBST/VERB* + PREP(quando o verbo rege a preposicao) --> VERB "
         "(gosto)"},
    };
    // The rules are ordered: "canto belo" is a noun because of the adjective after it, but "j\xE1"
    // before the same two words makes it a verb.
    for (const auto& c : casos) Confere(c, traco);
    // A verb keeps its verb reading first.
    Execucao x(casos[1], traco);
    EXPECT_EQ(PrimeiraCategoria(x.m, 1), static_cast<uint32_t>(Ver));
}

TEST_F(TratadoresClasse, NounHandler) {
    const Caso casos[] = {
        {"a number joins the noun", "casa 5", {{0, {Sb(2)}}}, {}, 0, SUBST},
        {"participle after a noun before a full stop", "casa dada .",
         {{1, {Sb(2), Vb({14, 0, 1, 2, 2})}}}, {{0, SUBST, 0}}, 1, ADJ},
        {"plain noun", "casa", {{0, {Sb(2)}}}, {}, 0, SUBST},
        {"quarta", "quarta", {{0, {Sb(2)}}}, {}, 0, NUMCOL},
        {"horas after a delimiter", "horas", {{0, {Sb(2, 2)}}}, {}, 0, ADV},
        {"caso before a subjunctive", "caso ela venha", {{0, {Sb()}}, {1, {Pr({2})}}, {2, {Vb({7, 3, 1})}}}, {}, 0,
         CONJUNCAO},
        {"caso after an article", "o caso venha", {{1, {Sb()}}, {2, {Vb({7, 3, 1})}}}, {{0, ART, 0}}, 1, SUBST},
    };
    for (const auto& c : casos) Confere(c, traco);
    // The row is run again for its span, which must end at 2 and so take in the number.
    Execucao numero(casos[0], traco);
    EXPECT_EQ(numero.m.A(0)->FimItem, 2);
    Execucao dada(casos[1], traco);
    // The participle of "casa dada ." gets the plain class ADJ; this flag is what keeps the fact
    // that it came from a verb form.
    EXPECT_EQ(dada.m.A(1)->ParticipioAdjetivo, 1u);
}

TEST_F(TratadoresClasse, NounsThatStartProperNames) {
    Montagem m("Santo Ant\xF4nio");
    m.Le(0, {Sb()});
    // The proper-name reading is second here and "Santo" has none, yet both items become NOMPRO in
    // one span and the name reading is moved to the front.
    m.Le(1, {Sb(), L(Nom, "", {1, 1})});
    m.Desambigua();
    EXPECT_EQ(m.I(0)->MascaraClasses, NOMPRO);
    EXPECT_EQ(m.I(1)->MascaraClasses, NOMPRO);
    EXPECT_EQ(m.A(0)->FimItem, 2);
    EXPECT_EQ(PrimeiraCategoria(m, 1), static_cast<uint32_t>(Nom));
    // A noun with a proper-name reading second, written with a capital.
    Montagem n("Rosa");
    // A single capitalised word is enough when one of its readings is a proper name, even with the
    // noun reading first.
    n.Le(0, {Sb(2), L(Nom, "", {2, 1})});
    n.Desambigua();
    EXPECT_EQ(n.I(0)->MascaraClasses, NOMPRO);
    EXPECT_EQ(PrimeiraCategoria(n, 0), static_cast<uint32_t>(Nom));
}

TEST_F(TratadoresClasse, ArticleHandler) {
    // This differs from "vai" below in the lemma alone; both govern "a". After "vai" the word is a
    // preposition, but in "onde est\xE1 a casa" it stays an article.
    const L estar = Vb({1, 3, 1, 0, 3}, "estar", {"a"});
    const L vai = Vb({1, 3, 1, 0, 3}, "ir", {"a"});
    const Caso casos[] = {
        {"a before a plural feminine noun", "a casas", {{0, {Ar(2)}}, {1, {Sb(2, 2)}}}, {}, 0, PREPOSICAO},
        {"as before a plural feminine noun", "as casas", {{0, {Ar(2, 2)}}, {1, {Sb(2, 2)}}}, {}, 0, ART},
        {"a before a singular feminine noun", "a casa", {{0, {Ar(2)}}, {1, {Sb(2)}}}, {}, 0, ART},
        {"a after a verb governing it", "vai a casa", {{0, {vai}}, {1, {Ar(2)}}, {2, {Sb(2)}}},
         {{0, 0, VERBO_USO}}, 1, PREPOSICAO},
        {"a after onde and estar", "onde est\xE1 a casa",
         {{0, {{Adv}}}, {1, {estar}}, {2, {Ar(2)}}, {3, {Sb(2)}}}, {{0, ADV, 0}, {1, 0, VERBO_USO}}, 2, ART},
        {"a after a preposition", "de a casa", {{1, {Ar(2)}}, {2, {Sb(2)}}}, {{0, PREPOSICAO, 0}}, 1, ART},
        {"a before a number", "a 5", {{0, {Ar(2)}}}, {}, 0, PREPOSICAO},
        {"o after a noun before a verb", "casa o viu", {{1, {Ar()}}, {2, {Vb({3, 3, 1, 0, 2})}}},
         {{0, SUBST, 0}}, 1, PPOA},
        {"o at the start before a verb", "o viu", {{0, {Ar()}}, {1, {Vb({3, 3, 1, 0, 2})}}}, {}, 0, ART},
        {"os after an enclitic hyphen", "deu - os", {{2, {Ar(1, 2)}}}, {{0, 0, ENCLISE}}, 2, PPOA},
        {"um before de", "um de", {{0, {Ar(1, 1)}}, {1, {{Pre}}}}, {}, 0, SUBST, 0, 1},
        {"um before a cardinal", "um mil", {{0, {Ar()}}, {1, {L(Num, "", {1, 1, 5})}}}, {}, 0, NUMCARD},
        {"uma after cada", "cada uma", {{1, {Ar(2)}}}, {{0, ADJ | PROINDINV, 0}}, 1, SUBST, 0, 1},
        {"o before que", "o que", {{0, {Ar()}}, {1, {Pr({9})}}}, {}, 0, SUBST, 0, 1},
        {"o que o", "o que o", {{0, {Ar()}}, {1, {Pr({9})}}, {2, {Ar()}}}, {}, 0, ART},
        {"a before que is no noun", "a que", {{0, {Ar(2)}}, {1, {Pr({9})}}}, {}, 0, ART},
        {"uns dentre", "uns dentre", {{0, {Ar(1, 2)}}, {1, {{Pre}}}}, {}, 0, SUBST | PROINDVAR, 0, 1},
    };
    // Agreement settles the first rows: singular "a" cannot go with plural "casas" and so is a
    // preposition, while "as casas" agrees and is an article. In "o que" the article acts as a
    // noun, but a further "o" after it brings the article back.
    for (const auto& c : casos) Confere(c, traco);
}

TEST_F(TratadoresClasse, ArticleLooksBackSixItemsForIrOrChegar) {
    // Before "segundo", a preposition without gender or number, the look-back
    // decides: a preposition after "ir" within reach.
    for (int entre : {4, 5, 6}) {
        std::string texto = "vou";
        for (int k = 0; k < entre; ++k) texto += " x";
        texto += " a segundo";
        const int a = entre + 1;
        // The verb lists no governed prepositions, so the lemma "ir" and the distance are left to
        // decide. No context is set by hand; the verb keeps what the full pass gave it.
        Caso c{"", texto, {{0, {Vb({1, 1, 1, 0, 1}, "ir")}}, {a, {Ar(2)}}, {a + 1, {{Pre}}}}, {}, a,
               entre <= 5 ? PREPOSICAO : ART};
        Confere(c, traco);
    }
}

TEST_F(TratadoresClasse, PronounHandler) {
    const Caso casos[] = {
        {"muitos before a verb", "muitos cantam", {{0, {Pr({7}, 1, 2)}}, {1, {Vb({1, 3, 2})}}}, {}, 0,
         SUBST | PROINDVAR, 0, 1, "*\"muito\"* + VERBO|\"dentre\" --> SUBST (muitos)"},
        {"muitos before a noun", "muitos livros", {{0, {Pr({7}, 1, 2)}}, {1, {Sb(1, 2)}}}, {}, 0, ADJ | PROINDVAR},
        {"muitos before e", "muitos e", {{0, {Pr({7}, 1, 2)}}, {1, {{Con}}}}, {}, 0, SUBST | PROINDVAR, 0, 1,
         "*\"muito\"* + VERBO|\"dentre\" --> SUBST (muitos)"},
        {"nos first in the text", "n\xF3s", {{0, {Pr({2}, 0, 2)}}}, {}, 0, PPR},
        {"estes before a verb", "estes cantam", {{0, {Pr({6}, 1, 2)}}, {1, {Vb({1, 3, 2})}}}, {}, 0,
         SUBST | PRODEMVAR, 0, 1, "*\"este/esse\"* + VERBO & ~SUBST --> SUBST (estes)"},
        {"mesmo after an article", "o mesmo .", {{1, {Pr({6})}}}, {{0, ART, 0}}, 1, SUBST, 0, 1,
         "ART + *\"mesmo\"* + ~SUBST --> SUBST (mesmo)"},
        {"demonstrative before a comma", "dito , casa", {{0, {Pr({6})}}}, {}, 0, SUBST, 0, 1},
        {"demonstrative before a noun", "dito casa", {{0, {Pr({6})}}, {1, {Sb(2)}}}, {}, 0, PRODEMINV | PRODEMVAR},
        {"indefinite before a noun and a verb", "certo livro caiu", {{0, {Pr({7}), Aj()}}, {1, {Sb()}}, {2, {Vb({3, 3, 1})}}},
         {}, 0, ADJ | PROINDVAR},
        {"que after a noun", "casa que", {{1, {Pr({8, 9})}}}, {{0, SUBST, 0}}, 1, PROINT | PROREL | PROINDINV},
        {"outros", "outros", {{0, {Pr({7}, 1, 2)}}}, {}, 0, PROINDVAR | OUTRO},
        {"todos before a verb", "todos cantam", {{0, {Pr({7}, 1, 2)}}, {1, {Vb({1, 3, 2})}}}, {}, 0, SUBST, 0, 1},
        {"possessive and personal classes collect", "seu", {{0, {Pr({5}), Pr({2})}}}, {}, 0, PPR | PROPOS},
    };
    // Classes of several readings are collected, as for "seu", which ends with both PPR and
    // PROPOS. The noun flag depends on what follows: "dito" has it before a comma and not before a
    // noun.
    for (const auto& c : casos) Confere(c, traco);
}

TEST_F(TratadoresClasse, CadaDropsTheVerbReadingsOfTheNextWord) {
    Montagem m("cada canto");
    m.Le(0, {Pr({7})});
    // The verb reading is put first on purpose: a noun found first afterwards shows that the verb
    // was removed and not just ignored.
    m.Le(1, {Vb({1, 1, 1, 0, 2}), Sb()});
    m.Desambigua();
    EXPECT_EQ(m.I(0)->MascaraClasses, ADJ | PROINDINV);
    EXPECT_EQ(PrimeiraCategoria(m, 1), static_cast<uint32_t>(Sub));
    // Tests the one bit, so other class bits on "canto" would not fail this check.
    EXPECT_EQ(m.I(1)->MascaraClasses & SUBST, SUBST);
}

TEST_F(TratadoresClasse, AdverbHandler) {
    // Without any conjunction or preposition reading, so those classes can come from the handler's
    // rules alone.
    const L como = L(Adv);
    const Caso casos[] = {
        {"como after a noun", "casa como", {{1, {como}}}, {{0, SUBST, 0}}, 1, CONJUNCAO, 0, 0,
         "ART|SUBST|ADJ|PROINDVAR + *\"como\"* --> CONJ (como)"},
        {"como between a verb and a noun", "canta como casa", {{0, {Vb({1, 3, 1})}}, {1, {como}}, {2, {Sb(2)}}},
         {{0, 0, VERBO_USO}}, 1, PREPOSICAO, 0, 0, "VERB + *\"como\"* + SUBT--> PREP (como)"},
        {"como before a personal pronoun", "canta como ele", {{1, {como}}, {2, {Pr({2})}}}, {{0, 0, VERBO_USO}}, 1,
         PREPOSICAO, 0, 0, "*\"como\"* + PPR --> PREP (como)"},
        {"como first in the text", "como", {{0, {como}}}, {}, 0, ADV},
        {"cedo after eu with no verb later", "eu cedo .", {{1, {{Adv}, Vb({1, 1, 1, 0, 2}, "ceder")}}},
         {{0, PPR, 0}}, 1, 0, VERBO_USO},
        {"cedo before a verb", "eu cedo cai", {{1, {{Adv}, Vb({1, 1, 1, 0, 2}, "ceder")}}, {2, {Vb({1, 3, 1})}}},
         {{0, PPR, 0}}, 1, ADV},
        {"rapido after a word without marks", "o carro r\xE1pido", {{2, {{Adv}, Aj()}}}, {}, 2, ADJ},
        {"raro", "raro", {{0, {{Adv}, Aj()}}}, {}, 0, ADV},
        {"quanto before an adjective", "quanto belo", {{0, {{Adv}}}, {1, {Aj()}}}, {}, 0, ADV},
        {"quanto alone", "quanto", {{0, {{Adv}}}}, {}, 0, QUANTO | PROINDVAR | PROREL | PROINT},
        {"pouco last", "pouco", {{0, {{Adv}}}}, {}, 0, ADJ | PROINDVAR},
        {"pouco before a participle", "pouco dado", {{0, {{Adv}}}, {1, {Vb({14, 0, 1, 1})}}}, {}, 0, ADV},
        {"adjective second before a noun", "bom livro", {{0, {{Adv}, Aj()}}, {1, {Sb()}}}, {}, 0, ADJ},
        {"adjective second after a linking verb", "est\xE1 bom", {{0, {Vb({1, 3, 1, 0, 5})}}, {1, {{Adv}, Aj()}}},
         {{0, 0, VERBO_USO}}, 1, ADJ},
        {"mais after nem", "nem mais", {{1, {{Adv}}}}, {{0, CONJUNCAO, 0}}, 1, PROINDINV},
        {"plain adverb", "ontem", {{0, {{Adv}}}}, {}, 0, ADV},
    };
    // For "cedo" the handler looks ahead: it is a verb when none follows, and stays an adverb
    // before "cai". "pouco" is an adverb before a participle but ADJ and PROINDVAR when last.
    for (const auto& c : casos) Confere(c, traco);
    // The preposition reading is put first; an adjective kept is first.
    Execucao prep(casos[1], traco);
    // The word was given one adverb reading, so the preposition reading at the front was put in by
    // the handler.
    EXPECT_EQ(PrimeiraCategoria(prep.m, 1), static_cast<uint32_t>(Pre));
    EXPECT_EQ(prep.m.I(1)->Delimitador, 0);
    Execucao conj(casos[0], traco);
    // As a conjunction "como" also gets delimiter -1, where the preposition above keeps 0.
    EXPECT_EQ(conj.m.I(1)->Delimitador, -1);
    Execucao bom(casos[12], traco);
    EXPECT_EQ(PrimeiraCategoria(bom.m, 0), static_cast<uint32_t>(Adj));
    Execucao cedo(casos[4], traco);
    EXPECT_EQ(PrimeiraCategoria(cedo.m, 1), static_cast<uint32_t>(Ver));
}

TEST_F(TratadoresClasse, TantoBeforeComoOrQuantoWithinSixItems) {
    // With 0, 4 and 5 the later word falls on items 2, 6 and 7, since one more "x" than the count
    // is written. Item 6 is the last from which "tanto" at 0 is found.
    for (int entre : {0, 4, 5}) {
        for (const char* palavra : {"como", "quanto"}) {
            std::string texto = "tanto";
            for (int k = 0; k < entre + 1; ++k) texto += " x";
            texto += std::string(" ") + palavra;
            const int i = entre + 2;
            // The 0 given as the mask is a filler that nothing here compares.
            Execucao x({"", texto, {{i, {{Adv}}}}, {}, i, 0}, traco);
            const bool achou = i <= 6;
            EXPECT_EQ(x.m.I(i)->MascaraClasses == CONJUNCAO, achou) << palavra << " " << entre;
            // The match changes both ends: "tanto" becomes a conjunction too, although the word
            // being classified is the later one. Beyond the limit neither may have that class.
            EXPECT_EQ(x.m.I(0)->MascaraClasses == CONJUNCAO, achou) << palavra << " " << entre;
            if (achou) {
                // The delimiter of -1 belongs to "como"; "quanto" becomes a conjunction without
                // it.
                EXPECT_EQ(x.m.I(i)->Delimitador, std::string(palavra) == "como" ? -1 : 0) << palavra;
            }
        }
    }
}

TEST_F(TratadoresClasse, AgreementWithTheHeadWordBefore) {
    const Caso casos[] = {
        // "que" is a relative alone when its verb agrees with the noun before it.
        {"que after a singular noun", "casa que cai", {{0, {Sb(2)}}, {1, {Pr({8, 9})}}, {2, {Vb({1, 3, 1})}}},
         {{0, SUBST, 0}}, 1, PROREL},
        {"que after a plural noun", "casas que cai", {{0, {Sb(2, 2)}}, {1, {Pr({8, 9})}}, {2, {Vb({1, 3, 1})}}},
         {{0, SUBST, 0}}, 1, PROINT | PROREL | PROINDINV},
        // An adjective that cannot agree with the noun before it is its verb.
        {"adjective agreeing", "casa bela", {{0, {Sb(2)}}, {1, {Aj(2), Vb({1, 3, 1})}}}, {{0, SUBST, 0}}, 1, ADJ},
        {"adjective not agreeing", "casa belo", {{0, {Sb(2)}}, {1, {Aj(1), Vb({1, 3, 1})}}}, {{0, SUBST, 0}}, 1, 0,
         VERBO_USO},
    };
    // Each pair changes one feature of agreement. "cai" is singular, so it fits "casa" but not
    // "casas", where "que" keeps all three classes. "belo" is masculine beside the feminine "casa"
    // and falls back to its verb reading.
    for (const auto& c : casos) Confere(c, traco);
}

TEST_F(TratadoresClasse, ReviewWritesTheLinesOfTheRulesThatFireBeforeTheItems) {
    // The whole review takes its readings from this dictionary, not from the test, so nothing
    // below makes sense if it fails to open.
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/tratadores.lex").c_str(), 0), 0);
    // Emptied after the opening, so the trace starts with what the review itself writes.
    traco.Esvazia();
    VorRevisar("Os pobres cantam como meninos.", 0, 0, 0);
    const std::string t = traco.Conteudo();
    const std::string regras =
        "ART/PROINDVAR/PROPOS/PREP/CONTR/NUM + *ADJ/PART* + VERBO/~SUBST --> SUBST (pobres)\r\n"
        "VERB + *\"como\"* + SUBT--> PREP (como)\r\n";
    // Comparing from position 0 proves the order as well: both rule lines come before the first
    // item line.
    EXPECT_EQ(t.substr(0, regras.size()), regras);
    // These are searched for anywhere in the trace, so their order is not checked. The line for
    // "como" runs on into the next, to show that a preposition reading is listed for it.
    for (const char* linha : {"0) Os --> ART\r\n", "1) pobres --> SUBST\r\n", "3) como --> PREPOSICAO\r\n//  Pre()",
                              "4) meninos --> SUBST\r\n"})
        EXPECT_NE(t.find(linha), std::string::npos) << linha << "\n" << t;
}

}  // namespace
}  // namespace cotejo::teste
