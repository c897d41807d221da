// The terminal-element matchers: their alternatives in order, one solution
// each, the counter back at 1 when they run out; and a real review parsed
// with the default recognisers.
#include <fstream>
#include <sstream>

#include "test_reconhecedores.h"

namespace cotejo {
namespace {

// Each test marks the items by hand, takes a leaf from Folha and calls a matcher on it. A match
// returns 1, moves p past the items it took and leaves the counter at the alternative that fitted,
// so raising it makes the next call go on from there.
class ReconhecedoresTerminais : public teste::Reconhecedores {
protected:
    // The search asks a leaf for its next solution by raising its counter.
    static void Proxima(CatTerminal* f) { ++f->RegraAtual; }
};

TEST_F(ReconhecedoresTerminais, CoordinatorCommaAndConjunctionThenCommaThenNone) {
    Texto(", e casa");
    CatTerminal* f = Folha();
    int p = 0;
    // Alternative 1 wants a comma and a conjunction together, so it takes items 0 and 1 and p goes
    // from 0 to 2.
    ASSERT_EQ(rec.CasaCoordenador(f, &p), 1);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(f->InicioCasamento, 1);  // the conjunction, read by the coordination
    EXPECT_EQ(f->Descricao, "nucleo #e# conjuncao coordenativa");
    EXPECT_EQ(f->Dono->Busca->UltimoNoCasado, f);
    EXPECT_EQ(f->ContadorAlternativa[T_COORDENADOR], 1);

    Proxima(f);
    // The match moved p, so each retry has to put it back at the item where the leaf starts.
    p = 0;
    // The raise leads past alternative 1. Alternative 2, a conjunction alone, does not fit the
    // comma at item 0, so alternative 3 takes the comma and p ends at 1.
    ASSERT_EQ(rec.CasaCoordenador(f, &p), 1);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(f->Descricao, "nucleo #,# virgula");
    EXPECT_EQ(f->ContadorAlternativa[T_COORDENADOR], 3);

    Proxima(f);
    p = 0;
    // From 4 on only the semicolon is left, which the comma is not. The failure leaves p alone and
    // puts the counter back at 1.
    EXPECT_EQ(rec.CasaCoordenador(f, &p), 0);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(f->ContadorAlternativa[T_COORDENADOR], 1);
    // The counters of the other terminals must be at 1 too, not just the coordinator's.
    for (int j = 0; j < kNumTerminais; ++j) EXPECT_EQ(f->ContadorAlternativa[j], 1) << j;
}

TEST_F(ReconhecedoresTerminais, CoordinatorAtAConjunctionAloneAndAtASemicolon) {
    Texto("e ; casa");
    CatTerminal* f = Folha();
    int p = 0;
    // With no comma in front, alternative 1 fails and the conjunction alone, alternative 2, takes
    // one item.
    ASSERT_EQ(rec.CasaCoordenador(f, &p), 1);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(f->ContadorAlternativa[T_COORDENADOR], 2);
    Proxima(f);
    p = 0;
    EXPECT_EQ(rec.CasaCoordenador(f, &p), 0);

    CatTerminal* g = Folha();
    p = 1;
    ASSERT_EQ(rec.CasaCoordenador(g, &p), 1);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(g->Descricao, "nucleo #;# ponto e virgula");
    EXPECT_EQ(g->ContadorAlternativa[T_COORDENADOR], 4);
    // No raise here: g still stands at 4 from its match, and "casa" is no semicolon.
    p = 2;
    EXPECT_EQ(rec.CasaCoordenador(g, &p), 0);
}

TEST_F(ReconhecedoresTerminais, DelimiterAtAQuestionMarkAndAtTheEnd) {
    Texto("casa?");
    CatTerminal* f = Folha();
    // The question mark is an item of its own, so "casa" is item 0 and the mark item 1.
    int p = 1;
    ASSERT_EQ(rec.CasaDelimitador(f, &p), 1);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(f->Descricao, "nucleo #?# ponto de interrogacao");
    EXPECT_EQ(f->ContadorAlternativa[T_DELIMITADOR], 2);
    Proxima(f);
    p = 1;
    EXPECT_EQ(rec.CasaDelimitador(f, &p), 0);
    // Fim() is the index just past the last item. A matcher called there must refuse and leave p
    // where it was.
    p = Fim();
    EXPECT_EQ(rec.CasaDelimitador(Folha(), &p), 0);
    EXPECT_EQ(p, Fim());
}

TEST_F(ReconhecedoresTerminais, NounThenProperNameThenNone) {
    Texto("rosa");
    // Setting both classes by hand gives the one word two readings, whatever the lexicon says of
    // it.
    I(0)->MascaraClasses = SUBST | NOMPRO;
    CatTerminal* f = Folha();
    int p = 0;
    // Zeros as the last three arguments ask for nothing, so only the word's class decides.
    ASSERT_EQ(rec.CasaNucleoSubst(f, &p, 0, 0, 0), 1);
    EXPECT_EQ(f->Descricao, "nucleo #rosa# subst");
    Proxima(f);
    p = 0;
    ASSERT_EQ(rec.CasaNucleoSubst(f, &p, 0, 0, 0), 1);
    EXPECT_EQ(f->Descricao, "nucleo #rosa# nome proprio");
    EXPECT_EQ(f->ContadorAlternativa[T_NUCLEO_SUBST], 2);
    // The raise from 2 leads to alternative 3, the one for unknown words. "rosa" has classes, so
    // it is refused there and the counter goes back to 1.
    Proxima(f);
    p = 0;
    EXPECT_EQ(rec.CasaNucleoSubst(f, &p, 0, 0, 0), 0);
    EXPECT_EQ(f->ContadorAlternativa[T_NUCLEO_SUBST], 1);

    // A leaf whose counter was raised before any match skips the first.
    CatTerminal* g = Folha();
    Proxima(g);
    p = 0;
    ASSERT_EQ(rec.CasaNucleoSubst(g, &p, 0, 0, 0), 1);
    EXPECT_EQ(g->Descricao, "nucleo #rosa# nome proprio");
}

// The alternatives that store no features leave the word's own, written
// by the class alternatives tried before them on the same call.
TEST_F(ReconhecedoresTerminais, UnknownWordAsNounKeepsTheFeaturesOfTheNameTest) {
    Texto("xpto 12");
    AnalisePalavra* a = I(0)->Analise;
    ASSERT_NE(a, nullptr);
    // With no class left, the noun and proper-name alternatives both fail and the third, for
    // unknown words, is reached.
    I(0)->MascaraClasses = 0;
    CatTerminal* f = Folha();
    // The 9s are planted so that features nobody wrote would show in the checks below.
    f->Genero = f->Numero = f->Pessoa = 9;
    int p = 0;
    ASSERT_EQ(rec.CasaNucleoSubst(f, &p, 0, 0, 0), 1);
    EXPECT_EQ(f->Descricao, "nucleo #xpto# palavra desconhecida");
    EXPECT_EQ(f->ContadorAlternativa[T_NUCLEO_SUBST], 3);
    // The values are those for NOMPRO because the proper-name alternative was the last to write
    // features before the unknown-word one matched.
    EXPECT_EQ(f->Genero, static_cast<uint32_t>(a->GeneroNucleo(NOMPRO)));
    EXPECT_EQ(f->Numero, static_cast<uint32_t>(a->NumeroNucleo()));
    EXPECT_EQ(f->Pessoa, static_cast<uint32_t>(a->PessoaNucleo()));

    // A number as an adjective: the digits alternative, last of seven.
    I(1)->MascaraClasses = 0;
    // The same leaf serves again. Counters are kept by terminal, so the noun's 3 and the
    // adjective's 7 do not mix.
    p = 1;
    ASSERT_EQ(rec.CasaNucleoAdj(f, &p, 2, 2, 3), 1);
    EXPECT_EQ(f->Descricao, "nucleo #12# algarismo arabico");
    EXPECT_EQ(f->ContadorAlternativa[T_NUCLEO_ADJ], 7);
    // The digits' plural, not the constraints, which the digits ignore.
    EXPECT_EQ(f->Genero, 0u);
    // The call asked for 2, 2 and 3. The zeros in Genero and Pessoa are what show that no
    // constraint was copied to the leaf.
    EXPECT_EQ(f->Numero, 2u);
    EXPECT_EQ(f->Pessoa, 0u);
}

TEST_F(ReconhecedoresTerminais, AdjectiveAlternativesInOrder) {
    Texto("meu");
    // All six class bits are set, so each alternative from 1 to 6 fits in turn and the labels come
    // out in the matcher's order.
    I(0)->MascaraClasses = ADJ | NUMCARD | NUMORD | PRODEMVAR | PROINDVAR | PROPOS;
    const char* rotulos[] = {"adj", "numeral cardinal", "numeral ordinal", "pronome demonstrativo variavel",
                             "pronome indefinido variavel", "pronome possessivo"};
    CatTerminal* f = Folha();
    // One leaf goes through the whole loop, as its counter carries the place from one label to the
    // next, while p starts again at 0.
    for (const char* r : rotulos) {
        int p = 0;
        ASSERT_EQ(rec.CasaNucleoAdj(f, &p, 0, 0, 0), 1) << r;
        EXPECT_EQ(f->Descricao, std::string("nucleo #meu# ") + r);
        Proxima(f);
    }
    int p = 0;
    // After six raises the counter is at 7, the digits alternative, which "meu" does not fit.
    EXPECT_EQ(rec.CasaNucleoAdj(f, &p, 0, 0, 0), 0);
}

TEST_F(ReconhecedoresTerminais, OneAlternativeMatchers) {
    Texto("de casa que");
    I(0)->MascaraClasses = PREPOSICAO;
    // Two classes on one item let it serve both the adverb and the article rows.
    I(1)->MascaraClasses = ADV | ART;
    I(2)->MascaraClasses = CONJUNCAO;
    const struct {
        int item;
        // The lambdas give the matchers one signature, as CasaNucleoArt takes three constraints
        // more than the others. They capture nothing, so they convert to plain function pointers.
        int (*casa)(ReconhecedorNucleo&, CatTerminal*, int*);
        const char* descricao;
    } casos[] = {
        {0, [](ReconhecedorNucleo& r, CatTerminal* f, int* p) { return r.CasaPaadv(f, p); }, "nucleo #de# preposicao"},
        {0, [](ReconhecedorNucleo& r, CatTerminal* f, int* p) { return r.CasaPcn(f, p); }, "nucleo #de# lista"},
        {0, [](ReconhecedorNucleo& r, CatTerminal* f, int* p) { return r.CasaPoi(f, p); }, "nucleo #de# lista"},
        {1, [](ReconhecedorNucleo& r, CatTerminal* f, int* p) { return r.CasaNucleoAdv(f, p); }, "nucleo #casa# adv"},
        {1, [](ReconhecedorNucleo& r, CatTerminal* f, int* p) { return r.CasaNucleoArt(f, p, 0, 0, 0); },
         "nucleo #casa# artigo"},
        {2, [](ReconhecedorNucleo& r, CatTerminal* f, int* p) { return r.CasaSubordinante(f, p); },
         "nucleo #que# subordinante"},
        {2, [](ReconhecedorNucleo& r, CatTerminal* f, int* p) { return r.CasaIntegrante(f, p); },
         "nucleo #que# conjuncao integrante"},
    };
    for (const auto& c : casos) {
        CatTerminal* f = Folha();
        int p = c.item;
        ASSERT_EQ(c.casa(rec, f, &p), 1) << c.descricao;
        EXPECT_EQ(p, c.item + 1);
        EXPECT_EQ(f->Descricao, c.descricao);
        // With a single alternative, one raise already runs past the end: the second call must
        // return 0, keep p and leave the counters at 1.
        Proxima(f);
        p = c.item;
        EXPECT_EQ(c.casa(rec, f, &p), 0) << c.descricao;
        EXPECT_EQ(p, c.item);
        for (int j = 0; j < kNumTerminais; ++j) EXPECT_EQ(f->ContadorAlternativa[j], 1);
    }
}

TEST_F(ReconhecedoresTerminais, PronounAsNounThroughTheWordList) {
    Texto("o qual casa");
    // Marked only as an article, "o" fails the alternatives before the word list, which is the
    // fourth.
    I(0)->MascaraClasses = ART;
    CatTerminal* f = Folha();
    int p = 0;
    ASSERT_EQ(rec.CasaPronSubst(f, &p, 0, 0, 0), 1);
    EXPECT_EQ(p, 2);
    // The list entry covers two items, so p moves to 2 and the description joins the words with an
    // underscore.
    EXPECT_EQ(f->Descricao, "nucleo #+o_qual+# lista");
    EXPECT_EQ(f->ContadorAlternativa[T_PRON_SUBST], 4);
    EXPECT_EQ(f->Genero, 1u);  // the features of "o"
    EXPECT_EQ(f->Numero, 1u);
}

TEST_F(ReconhecedoresTerminais, AuxiliaryAndItsPeriphrases) {
    // \xE7 is the c with cedilla in Windows-1252. A hex escape runs on over any hex digits after
    // it; the "o" that follows ends it.
    Texto("come\xE7ou a come\xE7ou de deixou de pode cantar");  // an auxiliary before a verb
    // Every item gets the verb mark, so a refusal below cannot come from a missing one.
    for (int i = 0; i < Fim(); ++i) I(i)->MarcasVerbo = VERBO_USO;
    const struct {
        int item;
        // The alternative is the counter after the call: "deixou de" matches the fifth and takes
        // two items, while "começou de" is no periphrasis and leaves 1 and 0.
        int r, alternativa, itens;
        const char* descricao;
    } casos[] = {
        {0, 1, 2, 2, "nucleo #a# lexico"},
        {2, 0, 1, 0, ""},
        {4, 1, 5, 2, "nucleo #de# lexico"},
        {6, 1, 1, 1, "nucleo #pode# verbo"},
    };
    for (const auto& c : casos) {
        CatTerminal* f = Folha();
        int p = c.item;
        EXPECT_EQ(rec.CasaVerboAux(f, &p, 0, 0), c.r) << c.item;
        EXPECT_EQ(p, c.item + c.itens);
        EXPECT_EQ(f->ContadorAlternativa[T_VERBO_AUX], c.alternativa);
        if (c.r) {
            EXPECT_EQ(f->Descricao, c.descricao);
            // The match is recorded at its last item, the word the description names: for "começou
            // a" that is 0 + 2 - 1 = 1.
            EXPECT_EQ(f->InicioCasamento, c.item + c.itens - 1);
        }
    }
}

// The auxiliary is the finite verb of its chain: it takes the subject's
// number and person, and inside a reduced clause the clause's form.
TEST_F(ReconhecedoresTerminais, AuxiliaryTakesItsConstraintsAndTheLeafsForm) {
    Texto("pode cantar come\xE7ou a");
    // Only the two auxiliaries are marked; "cantar" and "a" stay unmarked.
    I(0)->MarcasVerbo = I(2)->MarcasVerbo = VERBO_USO;
    // Both auxiliaries are third person singular, so number 2 or person 1 refuses them. The rows
    // with form 12 leave number and person free, so the form alone refuses.
    const struct {
        int item;
        uint32_t forma, numero, pessoa;
        int itens;  // 0: no match
    } casos[] = {
        {0, 0, 1, 3, 1}, {0, 0, 2, 3, 0}, {0, 0, 1, 1, 0}, {0, 12, 0, 0, 0}, {0, 1, 1, 3, 1},
        // A periphrasis: its verb is tested, the word after it is not.
        {2, 0, 1, 3, 2}, {2, 0, 2, 3, 0}, {2, 12, 0, 0, 0},
    };
    for (const auto& c : casos) {
        CatTerminal* f = Folha();
        // The form is an input here: it is set on the leaf before the call, and 0 leaves it free.
        f->FormaVerbal = c.forma;
        int p = c.item;
        EXPECT_EQ(rec.CasaVerboAux(f, &p, c.numero, c.pessoa), c.itens ? 1 : 0)
            << c.item << " " << c.forma << " " << c.numero << " " << c.pessoa;
        EXPECT_EQ(p, c.item + c.itens);
        if (c.itens) {
            EXPECT_EQ(f->Numero, c.numero);
        }
    }
}

// Main verbs are held to the leaf's verb form; number comes before person
// in the matcher, after it in the recogniser.
TEST_F(ReconhecedoresTerminais, MainVerbsTakeTheLeafsFormAndTheirConstraints) {
    Texto("cantamos correm");
    I(0)->MarcasVerbo = I(1)->MarcasVerbo = VERBO_USO;
    CatTerminal* f = Folha();
    // "cantamos" has readings in forms 1 and 3. Asking for 3 must pick that reading and not the
    // first.
    f->FormaVerbal = 3;
    int p = 0;
    ASSERT_EQ(rec.CasaVerboVtd(f, &p, 2, 1), 1);
    EXPECT_EQ(f->FormaVerbal, 3u);
    f->FormaVerbal = 12;
    p = 0;
    EXPECT_EQ(rec.CasaVerboVi(f, &p, 0, 0), 0);

    using Casa = int (ReconhecedorNucleo::*)(CatTerminal*, int*, uint32_t, uint32_t);
    // "correm" is intransitive only, so of the five matchers just CasaVerboVi accepts it.
    const struct {
        Casa m;
        int r;
    } casos[] = {{&ReconhecedorNucleo::CasaVerboVi, 1},   {&ReconhecedorNucleo::CasaVerboVtd, 0},
                 {&ReconhecedorNucleo::CasaVerboVti, 0},  {&ReconhecedorNucleo::CasaVerboVtdi, 0},
                 {&ReconhecedorNucleo::CasaVerboVl, 0}};
    for (const auto& c : casos) {
        CatTerminal* g = Folha();
        p = 1;
        // Number 2 and person 3 fit "correm". The parentheses around rec.*c.m are needed because a
        // call binds tighter than .* does.
        EXPECT_EQ((rec.*c.m)(g, &p, 2, 3), c.r);
        p = 1;
        EXPECT_EQ((rec.*c.m)(Folha(), &p, 3, 2), 0);  // number 3, person 2
    }
}

// A review through the library: the default recognisers parse it.
TEST_F(ReconhecedoresTerminais, ARealReviewParsesWithTheDefaultRecognisers) {
    // The checks further down rely on these recognisers, so the test stops here if others are
    // installed.
    ASSERT_NE(dynamic_cast<ReconhecedorNucleo*>(ReconhecedorPadrao()), nullptr);
    ASSERT_EQ(LimitesPadrao.reconhecedor, ReconhecedorPadrao());
    // The trace is emptied first, so that the searches below see only this review.
    traco.Esvazia();
    const int n = VorRevisar("Maria canta a casa.", 0, 0, 0);
    EXPECT_GE(n, 1);
    const std::string t = traco.Conteudo();
    // The trace gives the word in lower case, though the sentence has "Maria".
    EXPECT_NE(t.find("(nucleo #maria# nome proprio)"), std::string::npos) << t;
    EXPECT_NE(t.find("(nucleo #canta# verbo)"), std::string::npos);
    EXPECT_NE(t.find("(nucleo #casa# subst)"), std::string::npos);
}

}  // namespace
}  // namespace cotejo
