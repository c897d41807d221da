// The pt-BR lexicon that the build makes from the Debian data: readings of a table of words
// across the categories, contraction components, verb structure and forms, reading order, the
// common sentences that parse with it, and how much of the word list it covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "LexicoPtBr.h"
#include "lexicon/Automato.h"
#include "lexicon/FormasVerbais.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"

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
    {"elas", Pro, "elas", 2, 2, 3, 0, 0},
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
    // contractions
    {"na", Ctr, "na", 0, 0, 0, 0, 0},
    {"dele", Ctr, "dele", 0, 0, 0, 0, 0},
    {"delas", Ctr, "delas", 0, 0, 0, 0, 0},
    {"neles", Ctr, "neles", 0, 0, 0, 0, 0},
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

TEST_F(LexicoPtBr, ReadingsAreThoseTheSourcesGive) {
    // "possar" of the dictionary adds no lemma to a form the analyser knows as "poder"
    ListaDescr* l = Le("posso");
    ASSERT_NE(l, nullptr);
    for (const Descritor* d = l; d; d = d->Proximo) EXPECT_STREQ(d->Lema, "poder") << Descreve(l);
    // surnames of the analyser are no proper-name readings of common words
    for (const char* palavra : {"navio", "amor", "mesa"}) {
        l = Le(palavra);
        ASSERT_NE(l, nullptr) << palavra;
        for (const Descritor* d = l; d; d = d->Proximo) EXPECT_NE(d->Categoria, Nom) << palavra << "\n" << Descreve(l);
    }
    l = Le("paulo");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Categoria, Nom) << Descreve(l);
    // the dictionary lists "bolos": "bolo" is a noun, not only a form of "bolar"
    l = Le("bolo");
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(Casa(l, Esperada{"bolo", Sub, "bolo", 1, 1, 0, 0, 0})) << Descreve(l);
    l = Le("bolos");
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(Casa(l, Esperada{"bolos", Sub, "bolo", 1, 2, 0, 0, 0})) << Descreve(l);
    // nouns of the dictionary that the analyser knows only as verb forms
    for (const Esperada& e : {Esperada{"briga", Sub, "briga", 2, 1, 0, 0, 0}, Esperada{"brigas", Sub, "briga", 2, 2, 0, 0, 0},
                              Esperada{"furo", Sub, "furo", 1, 1, 0, 0, 0}, Esperada{"descanso", Sub, "descanso", 1, 1, 0, 0, 0}}) {
        l = Le(e.palavra);
        bool achou = false;
        for (const Descritor* d = l; d && !achou; d = d->Proximo) achou = Casa(d, e);
        EXPECT_TRUE(achou) << e.palavra << "\n" << Descreve(l);
    }
}

TEST_F(LexicoPtBr, PluralPronounsOfTheThirdPersonHaveTheirOwnLemma) {
    for (const char* palavra : {"eles", "elas", "voc\xEAs", "n\xF3s"}) {
        ListaDescr* l = Le(palavra);
        ASSERT_NE(l, nullptr) << palavra;
        ASSERT_EQ(l->Categoria, Pro) << palavra << "\n" << Descreve(l);
        EXPECT_STREQ(l->Lema, palavra);
        auto* a = static_cast<const AtributosPro*>(l->Atributos);
        EXPECT_EQ(a->Pessoa, palavra[0] == 'n' ? 1u : 3u) << palavra;
        EXPECT_EQ(a->NumeroPessoa, 2u) << palavra;
        EXPECT_EQ(a->Numero, 2u) << palavra;
    }
}

std::vector<uint32_t> Tipos(const Descritor* d) {
    std::vector<uint32_t> r;
    auto* a = static_cast<const AtributosVer*>(d->Atributos);
    for (uint32_t t : a->TiposVerbo) {
        if (!t) break;
        r.push_back(t);
    }
    return r;
}

TEST_F(LexicoPtBr, VerbsCarryTheirTypesAndGovernedPrepositions) {
    ListaDescr* l = Le("gosto");
    const Descritor* v = l;
    while (v && !(v->Categoria == Ver && std::strcmp(v->Lema, "gostar") == 0)) v = v->Proximo;
    ASSERT_NE(v, nullptr) << Descreve(l);
    // a transitive verb is also intransitive, last (its object may be left out)
    EXPECT_EQ(Tipos(v), (std::vector<uint32_t>{3, 1}));
    auto* prep = static_cast<const AtributosVer*>(v->Atributos)->Preposicoes;
    ASSERT_NE(prep, nullptr);
    EXPECT_STREQ(prep->Texto, "de");

    l = Le("ajudar");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Tipos(l), (std::vector<uint32_t>{2, 3, 1}));
    l = Le("somos");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Tipos(l).front(), 5u) << "ser is a linking verb first";
    // a verb outside the table takes the default of its class: direct transitive, intransitive
    l = Le("zangaram");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Tipos(l), (std::vector<uint32_t>{2, 1}));
}

// The grammar makes an infinitive after an auxiliary agree with the subject.
TEST_F(LexicoPtBr, AnInfinitiveIsAPersonalInfinitiveOfEveryPerson) {
    for (const char* palavra : {"chegar", "ajudar", "vender", "partir", "p\xF4r"}) {
        ListaDescr* l = Le(palavra);
        ASSERT_NE(l, nullptr) << palavra;
        EXPECT_EQ(TracosDe(l).tempo, 12u) << palavra << ": the infinitive first\n" << Descreve(l);
        for (uint32_t numero = 1; numero <= 2; ++numero)
            for (uint32_t pessoa = 1; pessoa <= 3; ++pessoa) {
                bool achou = false;
                for (const Descritor* d = l; d && !achou; d = d->Proximo)
                    achou = Casa(d, Esperada{palavra, Ver, palavra, 0, numero, pessoa, 12, 0});
                EXPECT_TRUE(achou) << palavra << " person " << pessoa << " number " << numero;
            }
    }
}

Palavra P(const char* s) {
    Palavra p{};
    p.length = uint8_t(std::strlen(s));
    std::memcpy(p.letters, s, p.length);
    return p;
}

// Form entries give whole words: the readings of the verb parts of clitic forms ("cantamo")
// and the extra persons of the infinitive give no form, nor do misgraded diminutives.
TEST_F(LexicoPtBr, FormsOfALemmaAreWholeWords) {
    struct Caso {
        const char* lema;
        int tempo, numero, pessoa;
        const char* etiqueta;
        const char* forma;
    } casos[] = {
        {"cantar", 1, 2, 1, "eaa4", "cantamos"},    {"vender", 1, 2, 1, "eaa4", "vendemos"},
        {"partir", 1, 2, 1, "eaa4", "partimos"},    {"cantar", 3, 2, 1, "eac4", "cantamos"},
        {"cantar", 7, 2, 1, "eba4", "cantemos"},    {"cantar", 12, 2, 3, "edi6", "cantarem"},
        {"fazer", 12, 1, 3, "edi3", "fazer"},       {"chegar", 12, 2, 1, "edi4", "chegarmos"},
    };
    for (const Caso& c : casos) {
        char saida[100] = "";
        EXPECT_EQ(VerificadorGlobal.FlexionaVerbo(c.lema, Ver, saida, c.tempo, c.numero, c.pessoa), 1) << c.lema;
        EXPECT_STREQ(saida, c.forma) << c.lema << " " << c.etiqueta;
        Palavra lema = P(c.lema), etiqueta = P(c.etiqueta), forma{};
        uint32_t err = 0;
        FormaDoLema(TabelaFormasVerbais, &lema, &etiqueta, &forma, 0, &err);
        EXPECT_EQ(err, 0u) << c.lema << " " << c.etiqueta;
        EXPECT_EQ(std::string(forma.letters, forma.length), c.forma) << c.lema << " " << c.etiqueta;
    }
    // the plain degree of an adjective gives its plain forms, not its diminutives
    const char* nominais[][3] = {{"cansado", "b2n", "cansados"}, {"coitado", "b4n", "coitadas"}};
    for (const auto& c : nominais) {
        Palavra lema = P(c[0]), etiqueta = P(c[1]), forma{};
        uint32_t err = 0;
        FormaDoLema(TabelaFormasVerbais, &lema, &etiqueta, &forma, 0, &err);
        EXPECT_EQ(err, 0u) << c[0];
        EXPECT_EQ(std::string(forma.letters, forma.length), c[2]) << c[0] << " " << c[1];
    }
}

TEST_F(LexicoPtBr, ReadingOrderFollowsTheBuildRules) {
    struct Caso {
        const char* palavra;
        CategoriaLexica primeira;
    } casos[] = {{"casa", Sub}, {"bolo", Sub}, {"era", Ver},  {"para", Pre},   {"a", Art},
                 {"que", Pro},  {"se", Con},   {"nos", Ctr},  {"como", Adv},   {"estado", Sub},
                 {"muito", Adv}, {"n\xF3s", Pro}, {"s\xE3o", Ver}, {"ajudar", Ver}, {"ama", Ver}};
    for (const Caso& c : casos) {
        ListaDescr* l = Le(c.palavra);
        ASSERT_NE(l, nullptr) << c.palavra;
        EXPECT_EQ(l->Categoria, c.primeira) << c.palavra << "\n" << Descreve(l);
    }
}

// Common sentences that the review parses with this lexicon. The verb + clitic ones show that
// the word analysis joins the items; the others need the adverb "muito" first, the hyphenated
// nouns, the infinitive's persons and Intrans.
TEST_F(LexicoPtBr, CommonSentencesParse) {
    for (const char* frase :
         {"Ele ama-a.", "Ele tinha-se formado.", "Dar-te-ei um livro.", "Vende-se uma casa.", "Quero faz\xEA-lo.",
          "Ele disse-lhe a verdade.", "Far-se-\xE1 a reuni\xE3o.", "N\xF3s cantamos muito.",
          "A reuni\xE3o foi na segunda-feira.", "O guarda-chuva \xE9 azul.", "Eles devem chegar cedo.",
          "Ele pode ajudar."}) {
        const int n = VorRevisar(frase, 0, 0, 0);
        EXPECT_GE(n, 1) << frase;
        EXPECT_LE(n, 4) << frase;
    }
}

// The lexicon holds "tinha-se" whole: it reads as the auxiliary "tinha", and the participle after
// it is a verb part as after "tinha" alone.
TEST_F(LexicoPtBr, AParticipleAfterTerAndItsCliticIsAVerbPart) {
    auto marcas = [](const char* frase, const char* verbo, uint32_t* mascara) {
        AnaliseTexto t(VerificadorGlobal, frase, static_cast<uint32_t>(std::strlen(frase)), 0, 0);
        EXPECT_FALSE(t.TemErro());
        uint32_t r = ~0u;
        for (int i = 0; i < t.NumItens; ++i) {
            const Item* item = t.Itens[i];
            if (std::strcmp(item->Texto, verbo) == 0) {
                EXPECT_TRUE(item->Leituras && item->Leituras->Categoria == Ver && std::strcmp(item->Leituras->Lema, "ter") == 0)
                    << verbo;
                EXPECT_EQ(static_cast<const AtributosVer*>(item->Leituras->Atributos)->TiposVerbo[0], 6u) << verbo << ": Aux";
            } else if (std::strcmp(item->Texto, "formado") == 0) {
                r = item->MarcasVerbo;
                *mascara = item->MascaraClasses;
            }
        }
        return r;
    };
    uint32_t mascara = 1, sozinho = 1;
    const uint32_t m = marcas("Ele tinha-se formado.", "tinha-se", &mascara);
    EXPECT_EQ(m, marcas("Ele tinha formado.", "tinha", &sozinho));
    EXPECT_NE(m, ~0u);
    EXPECT_EQ(mascara, 0u);
    EXPECT_EQ(sozinho, 0u);
}

TEST_F(LexicoPtBr, CoversTheWordListFormsThatHunspellAccepts) {
    std::ifstream lista(Dados("pt_BR.aceitas.txt"));
    if (!lista) GTEST_SKIP() << Dados("pt_BR.aceitas.txt") << " is not built (make lexicon)";
    // hunspell also takes the verb part of a clitic form for a word (compr\xE1 of compr\xE1-lo,
    // cantemo of cantemo-nos); the lexicon holds it only inside the whole form
    auto parteDeClitico = [](const std::string& w) {
        const char* fim = w.size() > 2 && w.compare(w.size() - 2, 2, "mo") == 0 ? "-nos" : "-lo";
        std::string inteira = w + fim;
        ListaDescr* l = VorMostraCategoria(inteira.data());
        const bool enc = l && l->Categoria == Enc;
        VorLiberaCategoria(l);
        return enc;
    };
    size_t total = 0, com_leituras = 0, partes = 0;
    std::string linha, palavra;
    std::vector<std::string> faltam;
    while (std::getline(lista, linha)) {
        if (linha.empty() || !ParaCp1252(linha, &palavra)) continue;
        Minusculas(&palavra);
        if (parteDeClitico(palavra)) {
            ++partes;
            continue;
        }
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
    std::printf("pt-BR coverage: %zu of %zu wbrazilian forms that hunspell pt_BR accepts have readings (%.2f%%); "
                "%zu verb parts of clitic forms left out\n",
                com_leituras, total, 100.0 * fracao, partes);
    std::string exemplos;
    for (const auto& f : faltam) exemplos += " " + f;
    EXPECT_GE(fracao, 0.95) << "some without readings:" << exemplos;
}

}  // namespace
}  // namespace cotejo
