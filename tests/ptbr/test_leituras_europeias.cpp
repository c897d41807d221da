// The pt-BR lexicon's readings that the European dictionary gives or that its rules leave out: the
// order of an added noun beside a verb of the same form, the adjectives it adds, and the entries
// that should not be there.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "LexicoPtBr.h"

namespace cotejo {
namespace {

using namespace ptbr;

bool TemLeitura(const Descritor* l, CategoriaLexica cat, const char* lema, uint32_t genero = 0,
                uint32_t numero = 0) {
    for (const Descritor* d = l; d; d = d->Proximo) {
        if (d->Categoria != cat || (lema && std::strcmp(d->Lema, lema) != 0)) continue;
        Tracos t = TracosDe(d);
        if ((!genero || t.genero == genero) && (!numero || t.numero == numero)) return true;
    }
    return false;
}

std::string Cp1252(const char* utf8) {
    std::string s;
    EXPECT_TRUE(ParaCp1252(utf8, &s)) << utf8;
    return s;
}

// Everyday verbs that only hunspell's dictionary and pt_PT.dic conjugate, beside nouns of the
// same form; and a noun whose verb pt_PT.dic lacks (neblinar), first after haver.
TEST_F(LexicoPtBr, EverydayVerbsParseBesideTheNounsOfTheirForms) {
    const FraseJulgada casos[] = {{"Ele pula o muro.", true},
                                  {"Ele tranca a porta.", true},
                                  {"Eu arrumo a casa.", true},
                                  {"Ele engraxa o sapato.", true},
                                  {"Eu desembrulho o presente.", true},
                                  {"N\xE3o havia neblina na pista.", true},
                                  {"A neblina cobriu a pista.", true},
                                  {"Uma tranca foi boa.", true}};
    ConfereFrases(casos);
}

// Nouns written like verb forms in plain noun positions, and the same forms as verbs: recusa and
// pinga read as verbs first; revide and chute are nouns of no source, made from their verbs.
TEST_F(LexicoPtBr, NounsThatAreVerbFormsParseInNounPositions) {
    const FraseJulgada casos[] = {{"A recusa dele foi clara.", true},
                                  {"Ela recusa a oferta.", true},
                                  {"A pinga dele foi boa.", true},
                                  {"Ele pinga o col\xEDrio.", true},
                                  {"O revide foi r\xE1pido.", true},
                                  {"O chute dele foi forte.", true},
                                  {"Talvez ele revide.", true},
                                  {"O revide foi r\xE1pida.", false}};
    ConfereFrases(casos);
}

// Forms of added nouns whose verb an analyser or pt_PT.dic knows, drawn once at random: each in a
// verb use ("Eu X a casa." for a first person, "Ele X o jogo." for a third) and in three noun
// uses: after an article of its gender, with "dele" ("A X dele foi boa.") and after "haver".
TEST_F(LexicoPtBr, VerbFormsOfTheAddedNounsParseAsVerbsAndAsNouns) {
    struct Forma {
        const char* palavra;  // UTF-8
        bool primeira;        // a first person singular, else a third
        bool feminino;
    };
    const Forma formas[] = {
        {"acama", false, true}, {"acha", false, true}, {"aguça", false, false}, {"alfazema", false, true},
        {"algema", false, true}, {"apanha", false, true}, {"arromba", false, true}, {"ataca", false, true},
        {"bacharela", false, true}, {"badana", false, true}, {"baila", false, true}, {"banha", false, true},
        {"batota", false, true}, {"beijoca", false, true}, {"bexiga", false, true}, {"bobina", false, true},
        {"breca", false, true}, {"brita", false, true}, {"broca", false, true}, {"bula", false, true},
        {"cabriola", false, true}, {"casquilha", false, true}, {"centelha", false, true}, {"chacina", false, true},
        {"chafurda", false, true}, {"chaga", false, true}, {"chamusca", false, true}, {"chega", false, true},
        {"choca", false, true}, {"chuvinha", false, true}, {"claustra", false, true}, {"clausura", false, true},
        {"compartilha", false, true}, {"contramarcha", false, true}, {"corcova", false, true},
        {"demora", false, true}, {"dependura", false, true}, {"desanda", false, true}, {"desconsolo", true, false},
        {"desenjoo", true, false}, {"desmama", false, true}, {"desmando", true, false}, {"desobriga", false, true},
        {"desrespeito", true, false}, {"dói", false, false}, {"ementa", false, true}, {"endireita", false, false},
        {"entretém", false, false}, {"escaramuça", false, true}, {"escuta", false, true},
        {"esguelha", false, true}, {"espora", false, true}, {"espreita", false, true}, {"estica", false, false},
        {"falcatrua", false, true}, {"faxina", false, true}, {"filigrana", false, true}, {"frita", false, true},
        {"fura", false, true}, {"galga", false, true}, {"gralha", false, true}, {"grita", false, true},
        {"joga", false, true}, {"labuta", false, true}, {"lancha", false, true}, {"lava", false, true},
        {"lavra", false, true}, {"lixa", false, true}, {"mandriona", false, true}, {"manivela", false, true},
        {"merenda", false, true}, {"mija", false, true}, {"minuta", false, true}, {"moldura", false, true},
        {"murcha", false, true}, {"nega", false, true}, {"ordenha", false, true}, {"orça", false, true},
        {"palanca", false, true}, {"peguilha", false, true}, {"pila", false, true}, {"pirueta", false, true},
        {"plica", false, true}, {"prega", false, true}, {"prolonga", false, true}, {"queima", false, true},
        {"rata", false, true}, {"rebate", false, false}, {"recarga", false, true}, {"recusa", false, true},
        {"reemenda", false, true}, {"refega", false, true}, {"rega", false, true}, {"rendilha", false, true},
        {"repouso", true, false}, {"respiga", false, true}, {"retiro", true, false}, {"retorno", true, false},
        {"retranca", false, false}, {"retrato", true, false}, {"ripa", false, true}, {"rola", false, true},
        {"rolha", false, true}, {"rusga", false, true}, {"saca", false, true}, {"sisa", false, true},
        {"sofisma", false, false}, {"tacha", false, true}, {"tarraxa", false, true}, {"tesoira", false, true},
        {"torna", false, true}, {"tosta", false, true}, {"tranca", false, true}, {"trinca", false, true},
        {"trufa", false, true}, {"vala", false, true}, {"vareja", false, true}, {"vergasta", false, true},
        {"veste", false, true}, {"voga", false, true}
    };
    int ambos = 0, total = 0;
    std::string falhas;
    for (const Forma& f : formas) {
        const std::string p = Cp1252(f.palavra);
        const std::string frases[] = {
            (f.primeira ? "Eu " : "Ele ") + p + (f.primeira ? " a casa." : " o jogo."),
            (f.feminino ? "Uma " : "O ") + p + (f.feminino ? " foi boa." : " foi bom."),
            (f.feminino ? "A " : "O ") + p + (f.feminino ? " dele foi boa." : " dele foi bom."),
            "N\xE3o havia " + p + " na pista."};
        const char* usos[] = {" (verb)", " (article)", " (dele)", " (haver)"};
        std::string falhou;
        for (size_t k = 0; k < 4; ++k)
            if (VorRevisar(frases[k].c_str(), 0, 0, 0) < 1) falhou += usos[k];
        ++total;
        if (falhou.empty())
            ++ambos;
        else
            falhas += std::string(" ") + f.palavra + falhou;
    }
    ASSERT_GE(total, 100);
    EXPECT_GE(ambos * 100, total * 98) << ambos << " of " << total << "; failing:" << falhas;
}

// Adjectives that only pt_PT.dic tags, with their feminine and plural; the predicate agrees.
TEST_F(LexicoPtBr, AdjectivesOfTheEuropeanDictionaryInflect) {
    struct Caso {
        const char* forma;  // UTF-8
        const char* lema;
        uint32_t genero, numero;
    } casos[] = {{"lindo", "lindo", 1, 1},
                 {"linda", "lindo", 2, 1},
                 {"lindas", "lindo", 2, 2},
                 {"repleto", "repleto", 1, 1},
                 {"pardo", "pardo", 1, 1},
                 {"árduo", "árduo", 1, 1},
                 {"árduas", "árduo", 2, 2},
                 {"solúvel", "solúvel", 1, 1},
                 {"solúveis", "solúvel", 1, 2},
                 {"vitalício", "vitalício", 1, 1},
                 {"confiante", "confiante", 2, 1},
                 {"confiantes", "confiante", 1, 2},
                 {"marrom", "marrom", 2, 1},
                 {"marrons", "marrom", 1, 2}};
    for (const Caso& c : casos) {
        const std::string forma = Cp1252(c.forma), lema = Cp1252(c.lema);
        ListaDescr* l = Le(forma.c_str());
        EXPECT_TRUE(TemLeitura(l, Adj, lema.c_str(), c.genero, c.numero)) << c.forma << "\n" << Descreve(l);
    }
    ListaDescr* l = Le("linda");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Categoria, Adj) << Descreve(l);
    EXPECT_EQ(VorRevisar("A cidade ficou lindo.", 0, 0, 0), 0);
    EXPECT_GE(VorRevisar("A cidade ficou linda.", 0, 0, 0), 1);
    EXPECT_GE(VorRevisar("A parede ficou marrom.", 0, 0, 0), 1);
}

// Nouns of pt_PT.dic that are verb forms Brazil does not use as nouns, or European spellings of
// Brazilian nouns; a both-gender noun whose feminine is a word of its own; analyser forms that
// hunspell pt_BR rejects in their case, or that the conjugation does not make.
TEST_F(LexicoPtBr, EntriesThatShouldNotBeThere) {
    for (const char* palavra : {"sobreaquecer", "laquear", "estatuado", "endireito", "chuto", "cousa", "biscouto",
                                "estoiro", "tesoira", "vassoira", "lantejoila", "aguarela"}) {
        const std::string p = Cp1252(palavra);
        ListaDescr* l = Le(p.c_str());
        EXPECT_FALSE(TemLeitura(l, Sub, nullptr)) << palavra << "\n" << Descreve(l);
    }
    // the Brazilian spellings stay
    for (const char* palavra : {"coisa", "biscoito", "estouro", "tesoura", "vassoura"})
        EXPECT_TRUE(TemLeitura(Le(palavra), Sub, palavra)) << palavra;
    // plural entries that are verb forms too, whose plural is themselves
    for (const char* palavra : {"afazeres", "castanholas", "revezes"})
        EXPECT_TRUE(TemLeitura(Le(palavra), Sub, nullptr, 0, 2)) << palavra << "\n" << Descreve(Le(palavra));
    EXPECT_TRUE(TemLeitura(Le("aquarela"), Sub, "aquarela", 2, 1)) << Descreve(Le("aquarela"));
    EXPECT_GE(VorRevisar("A aquarela dele foi bonita.", 0, 0, 0), 1);

    ListaDescr* l = Le("saf\xF5" "es");
    EXPECT_TRUE(TemLeitura(l, Sub, "saf\xE3o", 1, 2)) << Descreve(l);
    EXPECT_FALSE(TemLeitura(l, Sub, nullptr, 0, 1)) << Descreve(l);

    for (const char* palavra : {"sargento", "partid\xE1rio"}) {
        l = Le(palavra);
        EXPECT_TRUE(TemLeitura(l, Sub, palavra, 1, 1)) << palavra << "\n" << Descreve(l);
        EXPECT_FALSE(TemLeitura(l, Sub, palavra, 2, 1)) << palavra << "\n" << Descreve(l);
    }
    EXPECT_EQ(VorRevisar("Uma sargento chegou.", 0, 0, 0), 0);
    EXPECT_GE(VorRevisar("Um sargento chegou.", 0, 0, 0), 1);

    EXPECT_FALSE(TemLeitura(Le("pe"), Sub, nullptr)) << Descreve(Le("pe"));
    EXPECT_TRUE(TemLeitura(Le("p\xE9"), Sub, "p\xE9"));
    l = Le("vera");
    EXPECT_FALSE(TemLeitura(l, Ver, "ver")) << Descreve(l);
    EXPECT_TRUE(TemLeitura(Le("vira"), Ver, "ver"));
    EXPECT_EQ(VorRevisar("Ele vera o filme amanh\xE3.", 0, 0, 0), 0);
}

// Sentences around the words that the European dictionary's readings touch, as Brazilian writers
// write them: an added adjective behind a verb in use, the feminine of an added adjective, nouns
// whose plural the Brazilian word list lacks, nouns first before a verb no text shows in use,
// genders Brazil writes otherwise, and the nouns made from verbs after a determiner.
TEST_F(LexicoPtBr, SentencesAroundTheEuropeanReadings) {
    const FraseJulgada casos[] = {{"Isso motiva os alunos.", true},
                                  {"Ele gosta de folhear os livros.", true},
                                  {"Precisamos rotular as caixas.", true},
                                  {"A inspe\xE7\xE3o veicular \xE9 obrigat\xF3ria.", true},
                                  {"\xC1gua benta n\xE3o faz mal.", true},
                                  {"O homem estava enfermo.", true},
                                  {"A mulher estava enferma.", true},
                                  {"A noite foi agourenta.", true},
                                  {"A gata \xE9 arisca.", true},
                                  {"A senhora \xE9 grisalha.", true},
                                  {"Ele fez um desabafo.", true},
                                  {"O degelo come\xE7ou cedo.", true},
                                  {"A lei caiu em desuso.", true},
                                  {"A pol\xED" "cia apura a chacina.", true},
                                  {"A escola serve merenda.", true},
                                  {"O menino comeu merenda.", true},
                                  {"Ele faz rima.", true},
                                  {"O menino pula o muro.", true},
                                  {"Sou contra noivados muito longos.", true},
                                  {"O sapo n\xE3o pula por boniteza, mas por precis\xE3o.", true},
                                  {"O grude ficou no ch\xE3o.", true},
                                  {"A pol\xED" "cia chegou.", true},
                                  {"O pol\xED" "cia chegou.", false},
                                  {"A liberdade dos pa\xEDs foi defendida.", false},
                                  {"Comi dois pav\xEAs.", true},
                                  {"Ele deu um chute.", true},
                                  {"O governo anunciou o reajuste.", true},
                                  {"O abate do gado foi suspenso.", true},
                                  {"O descarte do lixo foi proibido.", true},
                                  {"N\xE3o o chute.", true},
                                  {"O reajuste foi alta.", false}};
    ConfereFrases(casos);
}

// An adjective of pt_PT.dic's noun-adjectives only where a source shows the word in adjective use,
// and in both genders; nouns that the rule for verb forms without a plural in the word list keeps;
// European spellings and verbs that leave no reading behind.
TEST_F(LexicoPtBr, WhichEuropeanReadingsStay) {
    for (const char* palavra : {"presidente", "crime", "espa\xE7o", "filho", "maio"})
        EXPECT_FALSE(TemLeitura(Le(palavra), Adj, nullptr)) << palavra << "\n" << Descreve(Le(palavra));
    const char* adjetivos[][2] = {{"lindo", "linda"}, {"repleto", "repleta"}, {"enfermo", "enferma"},
                                  {"grisalho", "grisalha"}, {"arisco", "arisca"}, {"bento", "benta"}};
    for (const auto& par : adjetivos) {
        EXPECT_TRUE(TemLeitura(Le(par[0]), Adj, par[0], 1, 1)) << par[0] << "\n" << Descreve(Le(par[0]));
        EXPECT_TRUE(TemLeitura(Le(par[1]), Adj, par[0], 2, 1)) << par[1] << "\n" << Descreve(Le(par[1]));
    }
    for (const char* palavra : {"cunho", "desabafo", "degelo", "desuso", "arresto", "logro", "pesponto", "antemuro",
                                "oblato"})
        EXPECT_TRUE(TemLeitura(Le(palavra), Sub, palavra, 1, 1)) << palavra << "\n" << Descreve(Le(palavra));
    for (const char* palavra : {"cousa", "biscouto"}) EXPECT_EQ(Le(palavra), nullptr) << palavra;
    EXPECT_FALSE(TemLeitura(Le("pa\xEDs"), Sub, nullptr, 0, 2)) << Descreve(Le("pa\xEDs"));
    EXPECT_FALSE(TemLeitura(Le("g\xE1s"), Sub, "g\xE1", 0, 2)) << Descreve(Le("g\xE1s"));
    EXPECT_TRUE(TemLeitura(Le("grude"), Sub, "grude", 1, 1)) << Descreve(Le("grude"));
    // the plural of a singular of hunspell's dictionary stays beside its oi spelling (poisios);
    // a singular of the analysers whose plural the word list lacks stays a plural too (pavê)
    EXPECT_TRUE(TemLeitura(Le("pousios"), Sub, "pousio", 1, 2)) << Descreve(Le("pousios"));
    EXPECT_TRUE(TemLeitura(Le("pav\xEAs"), Sub, "pav\xEA", 1, 2)) << Descreve(Le("pav\xEAs"));
    EXPECT_FALSE(TemLeitura(Le("pol\xED" "cia"), Sub, nullptr, 1, 0)) << Descreve(Le("pol\xED" "cia"));
}

}  // namespace
}  // namespace cotejo
