// The pt-BR lexicon's whole clitic forms in lookups, suggestions and the review, the verb parts
// that stay no words, names and nouns read first, and abbreviations kept out of suggestions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "LexicoPtBr.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"

namespace cotejo {
namespace {

using namespace ptbr;

// The lexicon holds enclitic and mesoclitic forms whole, with the verb's reading and the pronoun's.
TEST_F(LexicoPtBr, WholeCliticFormsHaveTheirComponents) {
    struct Caso {
        const char* forma;
        CategoriaLexica categoria;
        const char* verbo;
        uint32_t tempo;
        const char* pronome;
    } casos[] = {
        {"faz\xEA-lo", Enc, "fazer", 12, "o"},    {"dizer-lhe", Enc, "dizer", 12, "lhe"},
        {"vend\xEA-la", Enc, "vender", 12, "o"},  {"amam-na", Enc, "amar", 1, "o"},
        {"p\xF4-lo", Enc, "p\xF4r", 12, "o"},     {"d\xE1-lo-ei", Mes, "dar", 5, "o"},
        {"far-se-\xE1", Mes, "fazer", 5, "se"},   {"ama-a", Enc, "amar", 1, "o"},
        {"compr\xE1-los", Enc, "comprar", 12, "o"}, {"dar-te-ei", Mes, "dar", 5, "te"},
        // verbs that only the dictionary's clitic classes give clitic forms
        {"tranc\xE1-lo", Enc, "trancar", 12, "o"}, {"preocupamo-nos", Enc, "preocupar", 1, "nos"},
        {"desmonte-o", Enc, "desmontar", 10, "o"}, {"livrai-nos", Enc, "livrar", 10, "nos"},
        {"presume-se", Enc, "presumir", 1, "se"},
    };
    for (const Caso& c : casos) {
        ListaDescr* l = Le(c.forma);
        ASSERT_NE(l, nullptr) << c.forma;
        EXPECT_EQ(l->Categoria, c.categoria) << c.forma << "\n" << Descreve(l);
        bool achou = false;
        for (const Descritor* d = l; d && !achou; d = d->Proximo) {
            if (d->Categoria != c.categoria) continue;
            auto comps = Componentes(d);
            achou = comps.size() == 2 && comps[0]->Categoria == Ver && std::strcmp(comps[0]->Lema, c.verbo) == 0 &&
                    TracosDe(comps[0]).tempo == c.tempo && comps[1]->Categoria == Pro &&
                    std::strcmp(comps[1]->Lema, c.pronome) == 0;
        }
        EXPECT_TRUE(achou) << c.forma << ": no reading with " << c.verbo << " and " << c.pronome;
    }
    // "p\xF4-lo" stands for both "p\xF4r" and "p\xF4s"
    std::vector<uint32_t> tempos;
    for (const Descritor* d = Le("p\xF4-lo"); d; d = d->Proximo) tempos.push_back(TracosDe(Componentes(d)[0]).tempo);
    EXPECT_NE(std::find(tempos.begin(), tempos.end(), 3u), tempos.end()) << "p\xF4s";
}

// The verb part of a clitic form is no word of its own, now that the lexicon holds the clitic
// forms of every verb whole; a finite form keeps only its own readings.
TEST_F(LexicoPtBr, VerbPartsOfCliticFormsAreNoWords) {
    for (const char* parte : {"compr\xE1", "faz\xEA", "tranc\xE1", "cantemo", "preocupamo"})
        EXPECT_EQ(Le(parte), nullptr) << parte << "\n" << Descreve(Le(parte));
    ListaDescr* l = Le("est\xE1");
    ASSERT_NE(l, nullptr);
    for (const Descritor* d = l; d; d = d->Proximo) {
        EXPECT_STREQ(d->Lema, "estar");
        EXPECT_NE(TracosDe(d).tempo, 12u) << "no infinitive readings\n" << Descreve(l);
    }
}

TEST_F(LexicoPtBr, NamesAndNounsComeFirst) {
    struct Caso {
        const char* palavra;
        CategoriaLexica primeira;
    } casos[] = {
        // names before rare verbs, and before a noun where running text writes them capitalised
        {"pedro", Nom}, {"cuba", Nom}, {"moscou", Nom}, {"nina", Nom}, {"rodrigo", Nom}, {"brasil", Nom},
        // nouns that the dictionary lists as plurals or diminutives, or that the tagger cannot see
        {"elenco", Sub}, {"cortina", Sub}, {"vitamina", Sub}, {"destaque", Sub}, {"torno", Sub},
        // the forms of the dictionary's prefix classes, a plural entry's singular, and an entry
        // the analysers know only as a form of a word the dictionary lacks (lata: not lato)
        {"sub-rede", Sub}, {"sub-redes", Sub}, {"pr\xE9-configura\xE7\xE3o", Sub}, {"curto-circuito", Sub}, {"lata", Sub},
        // the nouns and the verbs the rules put first stay so
        {"casa", Sub}, {"era", Ver}, {"ser", Ver},
        // a participle keeps the order the tagger counts
        {"pago", Ver},
    };
    for (const Caso& c : casos) {
        ListaDescr* l = Le(c.palavra);
        ASSERT_NE(l, nullptr) << c.palavra;
        EXPECT_EQ(l->Categoria, c.primeira) << c.palavra << "\n" << Descreve(l);
    }
}

// A name after an abbreviation's point does not start a sentence.
TEST_F(LexicoPtBr, ANameAfterEtcStaysInTheSentence) {
    const char* frase = "e etc. Brasil";
    AnaliseTexto t(VerificadorGlobal, frase, static_cast<uint32_t>(std::strlen(frase)), 0, 0);
    ASSERT_FALSE(t.TemErro());
    for (int i = 0; i < t.NumItens; ++i) EXPECT_NE(t.Itens[i]->TipoItem, ITEM_PONTO) << "a full stop at item " << i;
}

class SugestoesPtBr : public LexicoPtBr {
protected:
    void SetUp() override {
        sugestoes_ = &lista_;
        LexicoPtBr::SetUp();
    }
    std::vector<std::string> Sugere(const char* palavra) {
        lista_.quantidade = 100;
        uint32_t n = 0;
        VorSemelhantes(palavra, nullptr, &n, 0);
        std::vector<std::string> r;
        for (uint32_t i = 0; i < n && i < 100; ++i) r.emplace_back(lista_.palavras[i].letters, lista_.palavras[i].length);
        return r;
    }
    ListaSugestoes lista_{};
};

TEST_F(SugestoesPtBr, CliticFormsAreSuggestedAndAbbreviationStemsAreNot) {
    auto tem = [](const std::vector<std::string>& l, const char* w) {
        return std::find(l.begin(), l.end(), std::string(w)) != l.end();
    };
    auto l = Sugere("faze-lo");
    EXPECT_TRUE(tem(l, "faz\xEA-lo")) << l.size();
    l = Sugere("vende-la");
    EXPECT_TRUE(tem(l, "vend\xEA-la")) << l.size();
    // each abbreviation of the dictionary has one reading, which the filter knows
    ListaDescr* abrev = Le("lingu\xEDst");
    ASSERT_NE(abrev, nullptr);
    EXPECT_EQ(abrev->Categoria, Abrev);
    EXPECT_TRUE(abrev->Proximo == nullptr) << Descreve(abrev);
    for (const char* erro : {"curm", "imprims", "linguist"}) {
        for (const std::string& s : Sugere(erro)) {
            ListaDescr* r = Le(s.c_str());
            EXPECT_FALSE(r && r->Categoria == Abrev && !r->Proximo) << erro << ": " << s;
        }
    }
}

// Clitic sentences parse, whole forms of the lexicon and forms the word analysis joins alike.
TEST_F(LexicoPtBr, CliticSentencesParse) {
    for (const char* frase :
         {"Ele ama-a.", "Eles amam-na.", "Quero p\xF4-lo aqui.", "D\xE1-lo-ei amanh\xE3.", "Ele viu-a na rua.",
          "Vou dizer-lhe a verdade.", "Eles querem faz\xEA-lo.", "Dar-te-ei um livro.", "Comprar-lhe-\xED" "amos um carro.",
          "Ele p\xF4-lo na mesa.", "N\xF3s compramo-lo.", "Ele tornou-se m\xE9" "dico.", "Vou tranc\xE1-lo.",
          "Presume-se a inoc\xEAncia.", "N\xF3s preocupamo-nos.", "Dai-me a m\xE3o.", "Vou descarreg\xE1-lo.",
          "Ele vai engasgar-se."}) {
        const int n = VorRevisar(frase, 0, 0, 0);
        EXPECT_GE(n, 1) << frase;
        EXPECT_LE(n, 4) << frase;
    }
    // a verb part alone is no word: the review reads it as it reads any unknown word, never as a verb
    EXPECT_EQ(VorRevisar("Eu vou compr\xE1 p\xE3o.", 0, 0, 0), VorRevisar("Eu vou qwrtz p\xE3o.", 0, 0, 0));
}

}  // namespace
}  // namespace cotejo
