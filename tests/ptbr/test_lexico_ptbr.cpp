// The pt-BR lexicon that the build makes from the Debian data: readings of a table of words
// across the categories, contraction and clitic components, verb structure, reading order, and
// how much of the word list it covers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "LexicoPtBr.h"

namespace cotejo {
namespace {

using namespace ptbr;

// One expected reading; 0 in a feature accepts any value.
struct Esperada {
    const char* palavra;
    CategoriaLexica categoria;
    const char* lema;
    uint32_t genero, numero, pessoa, tempo, grau;
};

bool Casa(const Descritor* d, const Esperada& e) {
    if (d->Categoria != e.categoria || std::strcmp(d->Lema, e.lema) != 0) return false;
    Tracos t = TracosDe(d);
    return (!e.genero || t.genero == e.genero) && (!e.numero || t.numero == e.numero) &&
           (!e.pessoa || t.pessoa == e.pessoa) && (!e.tempo || t.tempo == e.tempo) &&
           (!e.grau || t.grau == e.grau);
}

// gender 1 m 2 f; number 1 sg 2 pl; tense-forms 1 presente ... 15; degree 1 nulo 3 dim 4 sup.
const Esperada Tabela[] = {
    // nouns
    {"meninas", Sub, "menino", 2, 2, 0, 0, 1},
    {"livros", Sub, "livro", 1, 2, 0, 0, 1},
    {"feira", Sub, "feira", 2, 1, 0, 0, 1},
    {"casinhas", Sub, "casa", 2, 2, 0, 0, 3},
    {"p\xE3" "es", Sub, "p\xE3o", 1, 2, 0, 0, 1},
    {"can\xE7\xE3o", Sub, "can\xE7\xE3o", 2, 1, 0, 0, 1},
    {"cidades", Sub, "cidade", 2, 2, 0, 0, 1},
    {"compra", Sub, "compra", 2, 1, 0, 0, 1},
    // adjectives
    {"bonita", Adj, "bonito", 2, 1, 0, 0, 1},
    {"felizes", Adj, "feliz", 0, 2, 0, 0, 1},
    {"complicad\xEDssimas", Adj, "complicado", 2, 2, 0, 0, 4},
    {"brasileiras", Adj, "brasileiro", 2, 2, 0, 0, 1},
    // proper names
    {"paulo", Nom, "paulo", 1, 1, 0, 0, 0},
    {"brasil", Nom, "brasil", 0, 1, 0, 0, 0},
    // verbs: every tense-form
    {"compraram", Ver, "comprar", 0, 2, 3, 3, 0},
    {"comprou", Ver, "comprar", 0, 1, 3, 3, 0},
    {"compro", Ver, "comprar", 0, 1, 1, 1, 0},
    {"comprava", Ver, "comprar", 0, 1, 3, 2, 0},
    {"comprara", Ver, "comprar", 0, 1, 3, 4, 0},
    {"comprarei", Ver, "comprar", 0, 1, 1, 5, 0},
    {"comprariam", Ver, "comprar", 0, 2, 3, 6, 0},
    {"compremos", Ver, "comprar", 0, 2, 1, 7, 0},
    {"comprasse", Ver, "comprar", 0, 1, 3, 8, 0},
    {"comprardes", Ver, "comprar", 0, 2, 2, 9, 0},
    {"comprai", Ver, "comprar", 0, 2, 2, 10, 0},
    {"comprarmos", Ver, "comprar", 0, 2, 1, 12, 0},
    {"comprar", Ver, "comprar", 0, 1, 3, 12, 0},
    {"comprando", Ver, "comprar", 0, 0, 0, 13, 0},
    {"comprado", Ver, "comprar", 1, 1, 0, 14, 0},
    {"compradas", Ver, "comprar", 2, 2, 0, 14, 0},
    {"\xE9", Ver, "ser", 0, 1, 3, 1, 0},
    {"foi", Ver, "ser", 0, 1, 3, 3, 0},
    {"foi", Ver, "ir", 0, 1, 3, 3, 0},
    {"tenho", Ver, "ter", 0, 1, 1, 1, 0},
    {"fiz", Ver, "fazer", 0, 1, 1, 3, 0},
    {"est\xE3o", Ver, "estar", 0, 2, 3, 1, 0},
    {"houve", Ver, "haver", 0, 1, 3, 3, 0},
    {"p\xF4" "de", Ver, "poder", 0, 1, 3, 3, 0},
    {"piou", Ver, "piar", 0, 1, 3, 3, 0},
    {"zangaram", Ver, "zangar", 0, 2, 3, 3, 0},
    // pronouns
    {"eu", Pro, "eu", 0, 1, 1, 0, 0},
    {"elas", Pro, "ele", 2, 2, 3, 0, 0},
    {"n\xF3s", Pro, "n\xF3s", 0, 2, 1, 0, 0},
    {"voc\xEA", Pro, "voc\xEA", 0, 1, 3, 0, 0},
    {"lhe", Pro, "lhe", 0, 1, 3, 0, 0},
    {"sua", Pro, "seu", 2, 1, 3, 0, 0},
    {"isso", Pro, "isso", 0, 0, 0, 0, 0},
    {"algu\xE9m", Pro, "algu\xE9m", 0, 0, 0, 0, 0},
    {"quem", Pro, "quem", 0, 0, 0, 0, 0},
    // articles
    {"o", Art, "o", 1, 1, 0, 0, 0},
    {"as", Art, "o", 2, 2, 0, 0, 0},
    {"umas", Art, "um", 2, 2, 0, 0, 0},
    // numerals
    {"dois", Num, "dois", 1, 2, 0, 0, 0},
    {"duas", Num, "dois", 2, 2, 0, 0, 0},
    {"primeira", Num, "primeiro", 2, 1, 0, 0, 0},
    // prepositions
    {"de", Pre, "de", 0, 0, 0, 0, 0},
    {"para", Pre, "para", 0, 0, 0, 0, 0},
    {"sobre", Pre, "sobre", 0, 0, 0, 0, 0},
    {"at\xE9", Pre, "at\xE9", 0, 0, 0, 0, 0},
    // conjunctions
    {"e", Con, "e", 0, 0, 0, 0, 0},
    {"mas", Con, "mas", 0, 0, 0, 0, 0},
    {"porque", Con, "porque", 0, 0, 0, 0, 0},
    {"quando", Con, "quando", 0, 0, 0, 0, 0},
    // adverbs
    {"n\xE3o", Adv, "n\xE3o", 0, 0, 0, 0, 0},
    {"rapidamente", Adv, "rapidamente", 0, 0, 0, 0, 0},
    {"hoje", Adv, "hoje", 0, 0, 0, 0, 0},
    // interjections, abbreviations, acronyms
    {"ol\xE1", Int, "ol\xE1", 0, 0, 0, 0, 0},
    {"dra", Abrev, "dra", 2, 1, 0, 0, 0},
    {"sr", Abrev, "sr", 1, 1, 0, 0, 0},
    {"cpf", Sig, "cpf", 1, 1, 0, 0, 0},
    // contractions and a verb with an enclitic pronoun
    {"na", Ctr, "na", 0, 0, 0, 0, 0},
    {"dele", Ctr, "dele", 0, 0, 0, 0, 0},
    {"compr\xE1-lo", Enc, "compr\xE1-lo", 0, 0, 0, 0, 0},
    {"dir-lhe-ia", Mes, "dir-lhe-ia", 0, 0, 0, 0, 0},
};

TEST_F(LexicoPtBr, WordsOfEveryCategoryHaveTheirReadings) {
    static_assert(sizeof Tabela / sizeof Tabela[0] >= 60);
    for (const Esperada& e : Tabela) {
        ListaDescr* l = Le(e.palavra);
        bool achou = false;
        for (const Descritor* d = l; d && !achou; d = d->Proximo) achou = Casa(d, e);
        EXPECT_TRUE(achou) << e.palavra << ": no reading of category " << e.categoria << " lemma " << e.lema
                           << "\n" << Descreve(l);
    }
}

// The tokenizer splits a contraction only when it is the word's one reading.
TEST_F(LexicoPtBr, ContractionsWithAnArticleHaveOneReadingWithTheirComponents) {
    struct Caso {
        const char* palavra;
        const char* preposicao;
        uint32_t genero, numero;
    } casos[] = {{"na", "em", 2, 1}, {"no", "em", 1, 1}, {"nas", "em", 2, 2},  {"do", "de", 1, 1},
                 {"das", "de", 2, 2}, {"ao", "a", 1, 1},  {"\xE0s", "a", 2, 2}, {"pelo", "por", 1, 1},
                 {"pela", "por", 2, 1}};
    for (const Caso& c : casos) {
        ListaDescr* l = Le(c.palavra);
        ASSERT_NE(l, nullptr) << c.palavra;
        EXPECT_TRUE(l->Proximo == nullptr) << c.palavra << "\n" << Descreve(l);
        ASSERT_EQ(l->Categoria, Ctr) << c.palavra;
        auto comps = Componentes(l);
        ASSERT_EQ(comps.size(), 2u) << c.palavra;
        EXPECT_EQ(comps[0]->Categoria, Pre);
        EXPECT_STREQ(comps[0]->Lema, c.preposicao);
        EXPECT_EQ(comps[1]->Categoria, Art);
        EXPECT_STREQ(comps[1]->Lema, "o");
        Tracos t = TracosDe(comps[1]);
        EXPECT_EQ(t.genero, c.genero) << c.palavra;
        EXPECT_EQ(t.numero, c.numero) << c.palavra;
    }
}

TEST_F(LexicoPtBr, EncliticAndMesocliticFormsPairTheVerbWithThePronoun) {
    ListaDescr* l = Le("compr\xE1-lo");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->Categoria, Enc);
    auto comps = Componentes(l);
    ASSERT_EQ(comps.size(), 2u);
    EXPECT_EQ(comps[0]->Categoria, Ver);
    EXPECT_STREQ(comps[0]->Lema, "comprar");
    EXPECT_EQ(TracosDe(comps[0]).tempo, 12u);
    EXPECT_EQ(comps[1]->Categoria, Pro);
    EXPECT_STREQ(comps[1]->Lema, "o");

    l = Le("tornou-se");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->Categoria, Enc);
    comps = Componentes(l);
    ASSERT_EQ(comps.size(), 2u);
    EXPECT_STREQ(comps[0]->Lema, "tornar");
    EXPECT_EQ(TracosDe(comps[0]).pessoa, 3u);
    EXPECT_STREQ(comps[1]->Lema, "se");

    l = Le("far-se-\xE1");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->Categoria, Mes);
    comps = Componentes(l);
    ASSERT_EQ(comps.size(), 2u);
    EXPECT_STREQ(comps[0]->Lema, "fazer");
    EXPECT_STREQ(comps[0]->Forma, "far\xE1");
    EXPECT_EQ(TracosDe(comps[0]).tempo, 5u);
    EXPECT_STREQ(comps[1]->Lema, "se");
}

TEST_F(LexicoPtBr, VerbsCarryTheirTypesAndGovernedPrepositions) {
    auto tipos = [](const Descritor* d) {
        std::vector<uint32_t> r;
        auto* a = static_cast<const AtributosVer*>(d->Atributos);
        for (uint32_t t : a->TiposVerbo) {
            if (!t) break;
            r.push_back(t);
        }
        return r;
    };
    ListaDescr* l = Le("gosto");
    const Descritor* v = l;
    while (v && !(v->Categoria == Ver && std::strcmp(v->Lema, "gostar") == 0)) v = v->Proximo;
    ASSERT_NE(v, nullptr) << Descreve(l);
    EXPECT_EQ(tipos(v), std::vector<uint32_t>{3});
    auto* prep = static_cast<const AtributosVer*>(v->Atributos)->Preposicoes;
    ASSERT_NE(prep, nullptr);
    EXPECT_STREQ(prep->Texto, "de");

    l = Le("somos");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(tipos(l).front(), 5u) << "ser is a linking verb first";
    // a verb outside the table takes the default of its class: direct transitive, intransitive
    l = Le("zangaram");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(tipos(l), (std::vector<uint32_t>{2, 1}));
}

TEST_F(LexicoPtBr, ReadingOrderFollowsTheBuildRules) {
    struct Caso {
        const char* palavra;
        CategoriaLexica primeira;
    } casos[] = {{"casa", Sub},  {"era", Ver}, {"para", Pre}, {"a", Art}, {"que", Pro},
                 {"se", Con},    {"nos", Ctr}, {"como", Adv}, {"estado", Sub}};
    for (const Caso& c : casos) {
        ListaDescr* l = Le(c.palavra);
        ASSERT_NE(l, nullptr) << c.palavra;
        EXPECT_EQ(l->Categoria, c.primeira) << c.palavra << "\n" << Descreve(l);
    }
    // proper names come after every other reading
    ListaDescr* l = Le("rosa");
    ASSERT_NE(l, nullptr);
    EXPECT_NE(l->Categoria, Nom) << Descreve(l);
}

TEST_F(LexicoPtBr, CoversTheWordListFormsThatHunspellAccepts) {
    std::ifstream lista(Dados("pt_BR.aceitas.txt"));
    if (!lista) GTEST_SKIP() << Dados("pt_BR.aceitas.txt") << " is not built (make lexicon)";
    size_t total = 0, com_leituras = 0;
    std::string linha, palavra;
    std::vector<std::string> faltam;
    while (std::getline(lista, linha)) {
        if (linha.empty() || !ParaCp1252(linha, &palavra)) continue;
        Minusculas(&palavra);
        ++total;
        ListaDescr* l = VorMostraCategoria(palavra.data());
        if (l) {
            ++com_leituras;
            VorLiberaCategoria(l);
        } else if (faltam.size() < 10) {
            faltam.push_back(linha);
        }
    }
    ASSERT_GT(total, 100000u);
    double fracao = double(com_leituras) / double(total);
    std::printf("pt-BR coverage: %zu of %zu wbrazilian forms that hunspell pt_BR accepts have readings (%.2f%%)\n",
                com_leituras, total, 100.0 * fracao);
    std::string exemplos;
    for (const auto& f : faltam) exemplos += " " + f;
    EXPECT_GE(fracao, 0.95) << "some without readings:" << exemplos;
}

}  // namespace
}  // namespace cotejo
