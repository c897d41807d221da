// Verbs written with hyphenated clitic pronouns, over a small lexicon of
// verb forms and joined forms. The analysis runs on the items that the
// tokenizer made (verb, hyphen, pronoun[, hyphen, ending]).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Montagem.h"
#include "lexicon/TabelaCategorias.h"
#include "base/Caracteres.h"

namespace cotejo::teste {
namespace {

class VerboPronome : public ComRevisao {
protected:
    void SetUp() override {
        ComRevisao::SetUp();
        ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/verbos.lex").c_str(), 0), 0);
    }
};

L V(const char* lema, std::vector<uint32_t> campos) { return L(Ver, lema, std::move(campos)); }

// Runs the analysis of a form of n items on the verb's object.
int Analisa(Montagem& m, int n) {
    PalavraComposta& c = *m.A(0);
    // The review's set-up has analysed the form already and may have
    // corrected the verb's text: start again from the text as written.
    char escrito[AnaliseTexto::kMaxTextoItem + 1];
    m.T().TextoOriginalItem(escrito, 0);
    for (char* x = escrito; *x; ++x) *x = static_cast<char>(ConverteMinuscula(static_cast<unsigned char>(*x)));
    std::strcpy(m.I(0)->Texto, escrito);
    c.ItemAtual = 0;
    c.ItensUnidos = n;
    c.CategoriaComposta = 0;
    c.TipoErro = 0;
    c.PalavraUnida[0] = '\0';
    return c.AnalisaVerboPronome();
}

TEST_F(VerboPronome, ThreeItemFormsCorrectedByTheirEndings) {
    struct Caso {
        const char* texto;
        std::vector<L> verbo;
        int resultado;
        uint32_t tipoErro, categoria;
        const char* unida;
    } casos[] = {
        // A nasal ending takes "nos"; the case of the verb as written stays.
        {"Amam-os", {V("amar", {1, 3, 2, 0, 2})}, 21, 9, 0, "Amam-nos"},
        {"p\xF5" "e-o", {V("p\xF4r", {1, 3, 1, 0, 2})}, 21, 9, 0, "p\xF5" "e-no"},
        // "ai" before "lo" takes the accent.
        {"atrai-lo", {V("atrair", {1, 3, 1, 0, 2})}, 21, 9, 0, "atra\xED-lo"},
        // "m" before "la": "na".
        {"tem-la", {V("ter", {1, 3, 1, 0, 2})}, 21, 9, 0, "tem-na"},
        // Pronouns accepted at once.
        {"vende-se", {V("vender", {1, 3, 1, 0, 2})}, 0, 0, Enc, ""},
        {"deu-lhe", {V("dar", {8, 3, 1, 0, 3})}, 0, 0, Enc, ""},
        {"deu-nos", {V("dar", {8, 3, 1, 0, 3})}, 0, 0, Enc, ""},
        // After a vowel "no" is "o".
        {"vende-no", {V("vender", {1, 3, 1, 0, 2})}, 21, 9, 0, "vende-o"},
        // After the word that is no clitic.
        {"vende-casa", {V("vender", {1, 3, 1, 0, 2})}, 20, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        Montagem m(c.texto);
        m.Le(0, c.verbo);
        AnalisePalavra& a = *m.A(0);
        EXPECT_EQ(Analisa(m, 3), c.resultado) << c.texto;
        EXPECT_EQ(a.TipoErro, c.tipoErro) << c.texto;
        EXPECT_EQ(a.CategoriaComposta, c.categoria) << c.texto;
        EXPECT_STREQ(a.PalavraUnida, c.unida) << c.texto;
    }
}

TEST_F(VerboPronome, RebuiltInfinitives) {
    // The verb part is the infinitive without its r: the rebuilt word's
    // readings replace the item's, and the form is accepted.
    Montagem m("vend\xEA-lo");
    m.Le(0, {{Ind}});
    EXPECT_EQ(Analisa(m, 3), 0);
    EXPECT_EQ(m.A(0)->CategoriaComposta, Enc);
    ASSERT_NE(m.I(0)->Leituras, nullptr);
    EXPECT_EQ(m.I(0)->Leituras->Categoria, Ver);
    EXPECT_STREQ(m.I(0)->Leituras->Forma, "vender");

    // Already "í" after "a": not corrected by the ending rule, rebuilt.
    Montagem t("atra\xED-lo");
    t.Le(0, {V("atrair", {1, 3, 1, 0, 2})});
    EXPECT_EQ(Analisa(t, 3), 0);
    EXPECT_EQ(t.A(0)->CategoriaComposta, Enc);
    EXPECT_STREQ(t.I(0)->Leituras->Forma, "atrair");

    // An accent that does not belong is taken off in the item's text and
    // the form offered without it.
    Montagem p("part\xED-lo");
    p.Le(0, {{Ind}});
    EXPECT_EQ(Analisa(p, 3), 21);
    EXPECT_EQ(p.A(0)->TipoErro, 5u);
    EXPECT_STREQ(p.A(0)->PalavraUnida, "parti-lo");
    EXPECT_STREQ(p.I(0)->Texto, "parti");

    // A rebuilt word the lexicon does not know.
    Montagem x("xing\xE1-lo");
    x.Le(0, {{Ind}});
    EXPECT_EQ(Analisa(x, 3), 21);
    EXPECT_EQ(x.A(0)->TipoErro, 7u);
    EXPECT_STREQ(x.A(0)->PalavraUnida, "xingar");

    // A rebuilt verb that takes only a direct object: other pronouns for an
    // indirect one; one that takes only an indirect object: "lhe".
    Montagem d("vend\xEA-lhe");
    d.Le(0, {{Ind}});
    EXPECT_EQ(Analisa(d, 3), 21);
    EXPECT_EQ(d.A(0)->TipoErro, 9u);
    EXPECT_STREQ(d.A(0)->PalavraUnida, "vender-me\tvender-se\tvender-te");
    Montagem g("Gost\xE1-lo");
    g.Le(0, {{Ind}});
    EXPECT_EQ(Analisa(g, 3), 21);
    EXPECT_EQ(g.A(0)->TipoErro, 5u);
    EXPECT_STREQ(g.A(0)->PalavraUnida, "gostar-lho");

    // An infinitive with "o" takes "lo", hyphenated when the lexicon holds it.
    Montagem o("comprar-o");
    EXPECT_EQ(Analisa(o, 3), 21);
    EXPECT_EQ(o.A(0)->TipoErro, 5u);
    EXPECT_STREQ(o.A(0)->PalavraUnida, "compr\xE1-lo");
}

TEST_F(VerboPronome, FiveItemForms) {
    // Stem, pronoun and ending of a future the lexicon holds.
    Montagem m("vend\xEA-lo-ei");
    m.Le(0, {{Ind}});
    EXPECT_EQ(Analisa(m, 5), 0);
    EXPECT_EQ(m.A(0)->CategoriaComposta, Mes);
    EXPECT_STREQ(m.I(0)->Leituras->Forma, "venderei");
    ASSERT_NE(m.I(4)->Leituras, nullptr);
    EXPECT_EQ(m.I(4)->Leituras->Categoria, Ind);

    Montagem d("dar-me-ei");
    EXPECT_EQ(Analisa(d, 5), 0);
    EXPECT_EQ(d.A(0)->CategoriaComposta, Mes);
    EXPECT_STREQ(d.I(0)->Leituras->Forma, "darei");

    // An oblique "o" as the pronoun of a five-item form is an error.
    Montagem o("dar-o-ei");
    EXPECT_EQ(Analisa(o, 5), 22);
}

TEST_F(VerboPronome, BuiltEncliticAndMesocliticForms) {
    Montagem m("comprar-o");
    PalavraComposta& c = *m.A(0);
    char saida[PalavraComposta::kTamPalavraUnida];
    char verbo[40];

    std::strcpy(verbo, "comprar");
    EXPECT_EQ(c.FormaEnclitica(verbo, "lhe", saida), 0);
    EXPECT_EQ(c.FormaEnclitica(verbo, "o", saida), 1);
    EXPECT_STREQ(saida, "compr\xE1-lo");
    // The spelling check rejects the joined form: two words.
    std::strcpy(verbo, "vender");
    EXPECT_EQ(c.FormaEnclitica(verbo, "o", saida), 1);
    EXPECT_STREQ(saida, "vend\xEA lo");
    std::strcpy(verbo, "d\xE3o");
    EXPECT_EQ(c.FormaEnclitica(verbo, "as", saida), 1);
    EXPECT_STREQ(saida, "d\xE3o nas");

    EXPECT_EQ(c.FormaMesoclitica("comprarei", "o", saida), 1);
    EXPECT_STREQ(saida, "compr\xE1-lo-ei");
    EXPECT_EQ(c.FormaMesoclitica("comprareis", "me", saida), 1);
    EXPECT_STREQ(saida, "comprar-me-eis");
    // Not a future or conditional form, or not a verb at all.
    EXPECT_EQ(c.FormaMesoclitica("comprar", "o", saida), 0);
    EXPECT_EQ(c.FormaMesoclitica("casa", "o", saida), 0);
}

TEST_F(VerboPronome, ReviewTraceShowsTheAuxiliaryTypes) {
    traco.Esvazia();
    VorRevisar("Pode cantar. Pode.", 0, 0, 0);
    const std::string t = traco.Conteudo();
    // Before an infinitive "pode" is an auxiliary only; with no verb after
    // it, it loses Aux.
    for (const char* linha : {"0) Pode --> VERBO[poder]-> Aux\r\n", "1) cantar --> VERBO[cantar]-> TransDir\r\n",
                              "3) Pode --> VERBO[poder]-> TransDir\r\n"})
        EXPECT_NE(t.find(linha), std::string::npos) << linha << "\n" << t;
}

}  // namespace
}  // namespace cotejo::teste
