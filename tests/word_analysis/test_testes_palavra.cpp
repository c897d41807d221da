// Word tests on hand-made readings: ranks, positions, getters, hand lists.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Montagem.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

using Testes = ComRevisao;

// A verb reading: form, person, number, gender (0 unset), then its types.
L Verbo(const char* lema, uint32_t forma, uint32_t pessoa = 0, uint32_t numero = 0, uint32_t genero = 0,
        std::vector<uint32_t> tipos = {}) {
    // The order of the fields matters: types start at the fifth place, so an unset gender must
    // still be stored as 0. The "casar" reading below becomes {TempoPresente, 3, NumeroSingular,
    // 0, VerboTransDir}; leaving out the 0 would turn its type into a gender.
    std::vector<uint32_t> campos = {forma, pessoa, numero, genero};
    campos.insert(campos.end(), tipos.begin(), tipos.end());
    return L{Ver, lema, campos};
}

// A nominal reading: gender, number, degree.
L Nome(uint32_t categoria, uint32_t genero, uint32_t numero, uint32_t grau = 1, const char* lema = "") {
    // Gender comes first here but fourth in a verb reading, so the two helpers are not
    // interchangeable.
    return L{categoria, lema, {genero, numero, grau}};
}

TEST_F(Testes, RanksCountCategoryChangesAndPositionsCountReadings) {
    Montagem m("casa bela");
    // Sub, Sub, Adj, Ver.
    m.Le(0, {Nome(Sub, GeneroFeminino, NumeroSingular), Nome(Sub, GeneroMasculino, NumeroSingular),
             Nome(Adj, GeneroFeminino, NumeroSingular),
             Verbo("casar", TempoPresente, 3, NumeroSingular, 0, {VerboTransDir})});
    // Adj, Sub, Adj.
    m.Le(1, {{Adj}, {Sub}, {Adj}});
    // The word tests take an item index, so this one object can be asked about every item of the
    // text, including indexes outside it.
    ElementoPalavra& e = *m.A(0);
    // Neighbouring readings of one category share a rank: Sub, Sub, Adj, Ver rank 1, 1, 2, 3. The
    // tense and type tests return the reading's place instead, which for the same verb is 4.
    EXPECT_EQ(e.EhSub(0), 1);
    EXPECT_EQ(e.EhAdj(0), 2);
    EXPECT_EQ(e.EhVer(0), 3);
    EXPECT_EQ(e.EhPro(0), 0);
    EXPECT_EQ(e.TemVerTempo(0, TempoPresente), 4);
    EXPECT_EQ(e.TemVerTipo(0, VerboTransDir), 4);
    EXPECT_EQ(e.TemVerTipo(0, VerboTransInd), 0);
    // In Adj, Sub, Adj the first match decides, so the adjective ranks 1 even though it comes back
    // later. SoAdj fails because of the noun in between.
    EXPECT_EQ(e.EhSub(1), 2);
    EXPECT_EQ(e.EhAdj(1), 1);
    EXPECT_EQ(e.SoAdj(1), 0);
    // The end item and indexes outside the text answer their none values.
    for (int i : {-1, m.Fim(), m.Fim() + 1}) {
        EXPECT_EQ(e.EhSub(i), 0);
        EXPECT_EQ(e.TemVerTempo(i, TempoPresente), 0);
        // The none value of a person is 3, not 0, so it cannot serve as a sign that a verb was
        // found.
        EXPECT_EQ(e.PessoaVer(i), 3);
        EXPECT_EQ(e.TemMasculino(i), 0);
    }
    EXPECT_EQ(e.EhDelimitador(m.Fim()), 1);
}

TEST_F(Testes, VerbTestsReadTenseTypesPersonAndNumber) {
    Montagem m("casa");
    // A second participle counts for the first; the type list ends at a 0.
    m.Le(0, {Nome(Sub, GeneroMasculino, NumeroSingular),
             Verbo("ver", TempoParticipio2, 0, NumeroPlural, GeneroFeminino, {VerboTransDir, 0, VerboLig}),
             Verbo("ver", TempoImperfeitoSubj, 1, NumeroSingular, 0, {VerboIntrans})});
    ElementoPalavra& e = *m.A(0);
    EXPECT_EQ(e.TemVerTempo(0, TempoParticipio), 2);
    EXPECT_EQ(e.TemVerTempo(0, TempoParticipio2), 2);
    EXPECT_EQ(e.EhParticipio2(0), 1);
    EXPECT_EQ(e.EhParticipio1(0), 0);
    // VerboLig stands after the 0 in the list of the second reading and is therefore not seen.
    // VerboIntrans is found in the third reading, hence the 3.
    EXPECT_EQ(e.TemVerTipo(0, VerboLig), 0);
    EXPECT_EQ(e.TemVerTipo(0, VerboIntrans), 3);
    EXPECT_EQ(e.TemVerSubjuntivo(0), 1);
    EXPECT_EQ(e.TemVerIndicativo(0), 0);
    // The imperfect subjunctive in third place is the past form found; the participle before it
    // does not count as one.
    EXPECT_EQ(e.TemVerPassado(0), 3);
    EXPECT_EQ(e.TemVerFuturo(0), 0);
    // These getters report the first verb reading, the participle, whose person is 0. The Tem
    // tests after them search all verb readings and so find the first person in the later one.
    EXPECT_EQ(e.TempoVer(0), static_cast<int>(TempoParticipio2));
    EXPECT_EQ(e.NumeroVer(0), static_cast<int>(NumeroPlural));
    EXPECT_EQ(e.PessoaVer(0), 0);
    EXPECT_EQ(e.TemVerPessoa(0, PrimeiraPessoa), 1);
    EXPECT_EQ(e.TemVerTempoPessoaNumero(0, TempoImperfeitoSubj, PrimeiraPessoa, NumeroSingular), 1);
    // The second participle does not stand for the first here.
    EXPECT_EQ(e.TemVerTempoPessoaNumero(0, TempoParticipio, 0, NumeroPlural), 0);
    EXPECT_EQ(e.TemVerboComNumero(0, NumeroPlural), 1);
    // A number of 0 is no wildcard here: it matches nothing.
    EXPECT_EQ(e.TemVerboComNumero(0, 0), 0);
    EXPECT_EQ(e.TemVerGenero(0, GeneroFeminino), 1);
    // The gender of a verb reading is its fourth field, so the noun's
    // masculine comes first and the participle's feminine is found.
    EXPECT_EQ(e.TemMasculino(0), static_cast<int>(Sub));
    EXPECT_EQ(e.TemFeminino(0), static_cast<int>(Ver));
    // The result is the category of the first reading that matches. The noun is singular, so the
    // first plural is the participle.
    EXPECT_EQ(e.TemPlural(0), static_cast<int>(Ver));
}

// The verb after a chain's finite verb: the non-finite reading found gives
// its own form, person and number, not those of the first reading.
TEST_F(Testes, NonFiniteReadingGivesItsOwnFormPersonAndNumber) {
    Montagem m("pago paga");
    m.Le(0, {Verbo("pagar", TempoPresente, 1, NumeroSingular, 0, {VerboTransDir}),
             Verbo("pagar", TempoParticipio, 0, NumeroSingular, GeneroMasculino, {VerboTransDir}),
             Verbo("pagar", TempoInfinitivoPessoal, 3, NumeroPlural, 0, {VerboTransDir})});
    m.Le(1, {Verbo("pagar", TempoPresente, 3, NumeroSingular, 0, {VerboTransDir}),
             Verbo("pagar", TempoImperativoAfirm, 2, NumeroSingular, 0, {VerboTransDir})});
    ElementoPalavra& e = *m.A(0);
    struct Caso {
        int i;
        uint32_t pessoa, numero;  // asked
        int achou;
        uint32_t forma, pessoaLida, numeroLido;
    };
    // Person and number are both question and answer. A 0 accepts any value and is filled in on
    // success: asking 0, 0 stops at the participle, while asking for person 3 or for the plural
    // skips it and reaches the personal infinitive. First person singular fits only the finite
    // present, so nothing is found and the asked values come back unchanged. The imperative of
    // item 1 is not accepted as non-finite either.
    for (const Caso& c : {Caso{0, 0, 0, 1, TempoParticipio, 0, NumeroSingular},
                          Caso{0, 3, 0, 1, TempoInfinitivoPessoal, 3, NumeroPlural},
                          Caso{0, 0, NumeroPlural, 1, TempoInfinitivoPessoal, 3, NumeroPlural},
                          Caso{0, 1, NumeroSingular, 0, 0, 1, NumeroSingular},
                          Caso{1, 0, 0, 0, 0, 0, 0}, Caso{m.Fim(), 0, 0, 0, 0, 0, 0}}) {
        uint32_t forma = 0, pessoa = c.pessoa, numero = c.numero;
        EXPECT_EQ(e.TemVerNaoFinito(c.i, &forma, &pessoa, &numero), c.achou) << c.i << " " << c.pessoa;
        EXPECT_EQ(forma, c.forma) << c.i << " " << c.pessoa;
        EXPECT_EQ(pessoa, c.pessoaLida) << c.i << " " << c.pessoa;
        EXPECT_EQ(numero, c.numeroLido) << c.i << " " << c.pessoa;
    }
}

TEST_F(Testes, CodesLemmasAndGovernedPrepositions) {
    Montagem m("casa bela");
    m.Le(0, {{Con, "", {ConCausal, ConAlternativa}}, {Con, "", {ConConsecutiva}},
             {Pro, "seu", {1, 1, 3, 1, 4, 2}},
             {Ctr, "", {}, {{Pre, "de"}, {Art, "o", {1, 1, 1}}}},
             {Sub, "gosto", {GeneroMasculino, NumeroSingular, 3}, {}, {"de", "por"}},
             {Ver, "gostar", {TempoPresente, 1, NumeroSingular, 0, VerboTransInd}, {}, {"de"}}});
    ElementoPalavra& e = *m.A(0);
    // The coordinating code is the second one in its reading, behind a causal code, so the whole
    // list has to be searched. The same item also answers as subordinating.
    EXPECT_EQ(e.TipoConCoordenativa(0), static_cast<int>(ConAlternativa));
    EXPECT_EQ(e.EhConSubordinativa(0), 1);
    EXPECT_EQ(e.TemConTipo(0, ConConsecutiva), 1);
    EXPECT_EQ(e.TemProClasse(0, ProPessoalReto), 1);
    EXPECT_EQ(e.TemProClasse(0, ProObliquoAtono), 0);
    EXPECT_EQ(e.NumeroPro(0), 1);
    EXPECT_EQ(e.PessoaPro(0), 3);
    EXPECT_EQ(e.TemCtrComponente(0, Art), 1);
    EXPECT_EQ(e.TemCtrComponente(0, Pro), 0);
    // The result is the place in the list of prepositions: "por" is second after "de".
    EXPECT_EQ(e.TemSubRegencia(0, "por"), 2);
    EXPECT_EQ(e.TemVerRegencia(0, "de", ""), 1);
    // The last argument ties the question to one verb. The reading's lemma is "gostar", so asking
    // for "partir" fails although "de" matches.
    EXPECT_EQ(e.TemVerRegencia(0, "de", "partir"), 0);
    EXPECT_NE(e.RegenciaVer(0, VerboTransInd), nullptr);
    EXPECT_EQ(e.RegenciaVer(0, VerboTransDir), nullptr);
    EXPECT_EQ(e.TemSubGrau(0, GrauDiminutivo), 1);
    EXPECT_EQ(e.TemCatGrau(0, Art, 0), 0);
    EXPECT_EQ(e.TemLema(0, "gostar"), 1);
    // The whole lemma must match; the beginning of one is not enough.
    EXPECT_EQ(e.TemLema(0, "gosta"), 0);
    char b[80] = "intacto";
    // A contraction has no lemma of its own, so the lemmas of its components are joined with a
    // space: "de" and "o" give "de o".
    EXPECT_EQ(e.CopiaLema(0, Ctr, b), 1);
    EXPECT_STREQ(b, "de o");
    EXPECT_EQ(e.CopiaLema(0, Adj, b), 0);
    // There is only one noun reading, so asking for the second fails, yet the buffer has been
    // overwritten on the way. Callers must go by the result and not by the buffer's contents.
    EXPECT_EQ(e.CopiaLemaN(0, Sub, b, 2), 0);
    EXPECT_STREQ(b, "gosto");  // the last one seen stays
    EXPECT_EQ(e.CopiaLemaN(0, Con, b, 2), 1);
    // A contraction of one component leaves the buffer alone.
    m.Le(1, {{Ctr, "", {}, {{Pre, "em"}}}});
    std::strcpy(b, "intacto");
    EXPECT_EQ(e.CopiaLema(1, Ctr, b), 1);
    EXPECT_STREQ(b, "intacto");
}

TEST_F(Testes, KnownUnknownBoundaryAndNominalHead) {
    Montagem m("ana , bela - cara dado eles");
    m.Le(0, {{Ind}});
    m.Le(2, {Verbo("", TempoParticipio)});
    m.Le(4, {{Pro}, {Con}});
    m.Le(5, {{Pro}});
    m.Le(6, {{Int}});
    ElementoPalavra& e = *m.A(0);
    EXPECT_EQ(e.EhDesconhecida(0), 1);
    EXPECT_EQ(e.EhConhecida(0), 0);
    EXPECT_EQ(e.EhConhecida(2), 1);
    EXPECT_EQ(e.EhFronteira(1), 1);  // comma
    EXPECT_EQ(e.EhFronteira(3), 1);  // hyphen
    EXPECT_EQ(e.EhFronteira(2), 0);
    EXPECT_EQ(e.EhFronteira(-1), 1);
    EXPECT_EQ(e.EhFronteira(m.Fim() + 1), 1);
    EXPECT_EQ(e.EhDelimitador(1), 0);  // a comma is no delimiter
    // An unknown word, a participle and a word with only pronoun readings can head a noun phrase.
    // A conjunction reading beside the pronoun rules it out, and so does an interjection.
    EXPECT_EQ(e.PodeSerNucleoNominal(0), 1);
    EXPECT_EQ(e.PodeSerNucleoNominal(2), 1);
    EXPECT_EQ(e.PodeSerNucleoNominal(4), 0);
    EXPECT_EQ(e.PodeSerNucleoNominal(5), 1);
    EXPECT_EQ(e.PodeSerNucleoNominal(6), 0);
}

// The sentence ends delimit, but an ellipsis may pause inside a sentence.
TEST_F(Testes, SentenceEndsDelimitButAnEllipsisDoesNot) {
    Montagem m("sim ... e . ou ! e ? e : e ; e");
    ElementoPalavra& e = *m.A(0);
    std::vector<int> delimita;
    // Words and marks alternate, so the marks are at the odd indexes 1 to 11. The order of the
    // results is the order in the text: ellipsis, full stop, exclamation mark, question mark,
    // colon, semicolon.
    for (int i = 1; i < m.Fim(); i += 2) delimita.push_back(e.EhDelimitador(i));
    EXPECT_EQ(delimita, (std::vector<int>{0, 1, 1, 1, 1, 1}));
}

// Both expectations are exact result codes, not yes or no: "tempo" gives 2 where "ano" gives 1,
// and "los" gives 3 where "lhe" gives 2.
struct CasoLista {
    const char* palavra;
    int tempo, obliquo;
};

TEST_F(Testes, HandListsOfTimeUnitsAndObliquePronouns) {
    const CasoLista casos[] = {
        {"ano", 1, 0},     {"tempo", 2, 0},  {"dia", 1, 0},  {"minutos", 1, 0}, {"m\xEAs", 1, 0},
        {"ho", 0, 0},      {"mil", 0, 0},    {"d\xE9" "cada", 1, 0}, {"semana", 1, 0}, {"s\xE9" "culo", 1, 0},
        {"lhe", 0, 2},     {"los", 0, 3},    {"nos", 0, 2},  {"no", 0, 1},      {"se", 0, 2},
        {"vos", 0, 2},     {"lhes", 0, 2},   {"o", 0, 1},    {"mas", 0, 0},
    };
    std::string texto;
    for (const auto& c : casos) texto += std::string(c.palavra) + " ";
    Montagem m(texto);
    ElementoPalavra& e = *m.A(0);
    // Each word becomes one item, so the case index is also the item index. An entry that the
    // tokenizer splits would shift all the cases after it.
    for (int i = 0; i < static_cast<int>(std::size(casos)); ++i) {
        EXPECT_EQ(e.EhUnidadeTempo(i), casos[i].tempo) << casos[i].palavra;
        EXPECT_EQ(e.EhPronomeObliquo(i), casos[i].obliquo) << casos[i].palavra;
    }
}

TEST_F(Testes, SubjectPronounsNeedAPronounReading) {
    Montagem m("ele n\xF3s voc\xEAs ele tu");
    for (int i : {0, 1, 2, 4}) m.Le(i, {{Pro}});
    // The same spelling as item 0, but with a noun reading only, which shows that the word list
    // alone does not decide.
    m.Le(3, {{Sub}});
    ElementoPalavra& e = *m.A(0);
    EXPECT_EQ(e.EhPronomeReto(0), 1);
    EXPECT_EQ(e.EhPronomeReto(1), 1);
    EXPECT_EQ(e.EhPronomeReto(2), 1);
    EXPECT_EQ(e.EhPronomeReto(3), 0);
    EXPECT_EQ(e.EhPronomeReto(4), 1);
}

TEST_F(Testes, FormsOfAddress) {
    Montagem m("vossa excel\xEAncia sua casa voc\xEA");
    m.Le(0, {{Pro, "vosso"}});
    m.Le(1, {{Sub, "excel\xEAncia"}});
    m.Le(2, {{Pro, "seu"}});
    m.Le(3, {{Sub, "casa"}});
    m.Le(4, {{Pro, "voc\xEA", {0, NumeroSingular, 3, 0, 1}}});
    ElementoPalavra& e = *m.A(0);
    // "vossa" is accepted together with the noun after it, while "sua" before an ordinary noun is
    // not. "você" needs no second word, as its own reading carries the class code.
    EXPECT_EQ(e.EhPronomeTratamento(0), 1);
    EXPECT_EQ(e.EhPronomeTratamento(2), 0);
    EXPECT_EQ(e.EhPronomeTratamento(4), 1);  // class code 1
}

TEST_F(Testes, ObjectCliticOfASubjectPronoun) {
    const struct { const char* reto; int r; const char* obliquo; } casos[] = {
        {"ele", 1, "o"}, {"ela", 1, "a"}, {"elas", 1, "as"}, {"eles", 1, "os"}, {"eu", 1, "me"},
        {"v\xF3s", 1, "vos"}, {"n\xF3s", 1, "nos"}, {"tu", 1, "te"}, {"voc\xEA", 0, ""}, {"el", 0, ""},
    };
    Montagem m("casa");
    for (const auto& c : casos) {
        // Cleared on every round, so a pronoun without a clitic, such as "você", shows that the
        // buffer is left untouched. Eight bytes are ample for the longest form, "vos".
        char b[8] = "";
        EXPECT_EQ(m.A(0)->ObliquoDeReto(c.reto, b), c.r) << c.reto;
        EXPECT_STREQ(b, c.obliquo) << c.reto;
    }
}

TEST_F(Testes, EncliticAndMesocliticReadings) {
    Montagem m("dei-lhe fa-lo-ei casa");
    // dei - lhe fa - lo - ei casa: items 0..7
    const L dei = Verbo("dar", TempoPretPerfeito, 1, NumeroSingular, 0, {VerboBitrans, VerboTransDir});
    // An enclitic reading keeps the verb and the pronoun as components and has no fields of its
    // own. Tense, person, number and types below are therefore read from the verb component,
    // "dei".
    m.Le(0, {{Enc, "", {}, {dei, {Pro, "lhe"}}}});
    m.Le(3, {Verbo("fazer", TempoFuturoPresente, 1, NumeroSingular)});
    m.Le(7, {{Sub}});
    ElementoPalavra& e = *m.A(0);
    EXPECT_EQ(e.TemEnclise(0), 1);
    EXPECT_EQ(e.TemEncTipo(0, VerboTransDir), 1);
    EXPECT_EQ(e.TemEncTipo(0, VerboPron), 0);
    EXPECT_EQ(e.TempoEnc(0), static_cast<int>(TempoPretPerfeito));
    EXPECT_EQ(e.NumeroEnc(0), static_cast<int>(NumeroSingular));
    EXPECT_EQ(e.PessoaEnc(0), 1);
    EXPECT_EQ(e.TemEncTempoPessoaNumero(0, TempoPretPerfeito, PrimeiraPessoa, NumeroSingular), 1);
    // Item 7 has no enclitic reading: the person falls back to 3, tense and number to 0.
    EXPECT_EQ(e.PessoaEnc(7), 3);
    EXPECT_EQ(e.TempoEnc(7), 0);
    EXPECT_EQ(e.NumeroEnc(7), 0);
    // A verb, hyphen, word, hyphen, word before the end item is no enclisis.
    EXPECT_EQ(e.TemEnclise(3), 0);
    EXPECT_EQ(e.TemMesoclise(3), 0);  // "lo" is an oblique pronoun
}

}  // namespace
}  // namespace cotejo::teste

namespace cotejo::teste {
namespace {

TEST_F(Testes, MesoclisisAcceptedByTheSpellingCheck) {
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/verbos.lex").c_str(), 0), 0);
    // Only the form in "-ei" is added. Both words get the same verb reading and have the same
    // shape, so the different answers below can only come from the spelling check.
    ASSERT_EQ(VorAdicionarDicUsu("vende-lo-ei", 0, 0), 0);
    Montagem m("vende-lo-ei vende-lo-as casa");
    // "vende-lo-ei" takes items 0 to 4, so the second verb must be item 5. If the words were split
    // differently, the reading set on item 5 would land on the wrong item, so the test stops here.
    ASSERT_EQ(m.I(5)->TipoItem, ITEM_PALAVRA);
    m.Le(0, {Verbo("vender", TempoPresente, 3, NumeroSingular)});
    m.Le(5, {Verbo("vender", TempoPresente, 3, NumeroSingular)});
    // "lo" is an oblique pronoun, so only the accepted spelling says yes.
    EXPECT_EQ(m.A(0)->TemMesoclise(0), 1);
    EXPECT_EQ(m.A(0)->TemMesoclise(5), 0);
}

}  // namespace
}  // namespace cotejo::teste
