// The pt-BR lexicon's spelling and breadth: the current orthography only, the compounds, names,
// acronyms and abbreviations of hunspell pt_BR's dictionary, and how much of the dictionary, of
// its regular inflections and of running text has readings.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "LexicoPtBr.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

using namespace ptbr;

const char* const DicionarioHunspell = "/usr/share/hunspell/pt_BR.dic";

// The letters the lexicon can hold, in Windows-1252 lower case.
bool SoLetrasDoAutomato(const std::string& palavra) {
    static const char letras[] = "-'\xAA\xBA" "0123456789abcdefghijklmnopqrstuvwxyz"
                                 "\xE1\xE3\xE2\xE0\xE7\xE9\xEA\xED\xF3\xF5\xF4\xFA\xFC";
    if (palavra.empty()) return false;
    for (char c : palavra)
        if (!std::memchr(letras, c, sizeof letras - 1)) return false;
    return true;
}

// The words of a UTF-8 list (the first tab-separated field of each line), in the lexicon's lower
// case, that the lexicon's letters can write.
std::vector<std::string> LePalavras(const std::string& caminho, std::vector<std::string>* extra = nullptr) {
    std::vector<std::string> r;
    std::ifstream in(caminho);
    std::string linha, palavra;
    while (std::getline(in, linha)) {
        std::string campo = linha.substr(0, linha.find('\t'));
        if (!ParaCp1252(campo, &palavra)) continue;
        Minusculas(&palavra);
        if (!SoLetrasDoAutomato(palavra)) continue;
        r.push_back(palavra);
        if (extra) extra->push_back(linha.substr(campo.size()));
    }
    return r;
}

// A fixed-seed sample of n words (all of them when there are fewer).
std::vector<std::string> Amostra(std::vector<std::string> palavras, size_t n) {
    std::mt19937 gerador(20260101);
    for (size_t i = 0; i < palavras.size() && i < n; ++i)
        std::swap(palavras[i], palavras[i + gerador() % (palavras.size() - i)]);
    if (palavras.size() > n) palavras.resize(n);
    return palavras;
}

class GrafiaAbrangencia : public LexicoPtBr {
protected:
    bool TemLeituras(const std::string& palavra) {
        std::string p = palavra;
        ListaDescr* l = VorMostraCategoria(p.data());
        if (l) VorLiberaCategoria(l);
        return l != nullptr;
    }

    // The share of the words with readings; prints it and the first that have none.
    double Parcela(const char* nome, const std::vector<std::string>& palavras) {
        size_t com = 0;
        std::string faltam;
        int exemplos = 0;
        for (const auto& p : palavras) {
            if (TemLeituras(p))
                ++com;
            else if (exemplos++ < 15)
                faltam += " " + p;
        }
        double parcela = palavras.empty() ? 0 : double(com) / double(palavras.size());
        std::printf("pt-BR %s: %zu of %zu have readings (%.2f%%); some without:%s\n", nome, com, palavras.size(),
                    100.0 * parcela, faltam.c_str());
        return parcela;
    }
};

TEST_F(GrafiaAbrangencia, OnlyTheCurrentSpellingHasReadings) {
    const char* atuais[] = {"ideia", "plateia", "voo", "frequ\xEAncia", "lingui\xE7" "a", "assembleia", "heroico",
                            "enjoo", "leem", "bil\xEDngue", "frequentes", "assembleia-geral"};
    const char* antigas[] = {"id\xE9ia", "v\xF4o", "freq\xFC\xEAncia", "ling\xFCi\xE7" "a", "plat\xE9ia",
                             "her\xF3ico", "l\xEA" "em", "assembl\xE9ia", "freq\xFC" "entes", "assembl\xE9ia-geral"};
    for (const char* p : atuais) EXPECT_NE(Le(p), nullptr) << p << " has no readings";
    for (const char* p : antigas) EXPECT_EQ(Le(p), nullptr) << p << " has readings\n" << Descreve(Le(p));
    // an old spelling's readings went to the current one, lemma included
    ListaDescr* l = Le("frequentes");
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->Lema, "frequente") << Descreve(l);
}

TEST_F(GrafiaAbrangencia, CompoundsNamesAcronymsAndAbbreviationsHaveTheirCategory) {
    struct Caso {
        const char* palavra;
        CategoriaLexica categoria;
        uint32_t genero, numero;  // 0: any
    } casos[] = {
        {"guarda-chuva", Sub, 1, 1}, {"guarda-chuvas", Sub, 1, 2}, {"segunda-feira", Sub, 2, 1},
        {"segundas-feiras", Sub, 2, 2}, {"norte-americanos", Adj, 1, 2}, {"norte-americana", Adj, 2, 1},
        {"beija-flor", Sub, 1, 1}, {"porta-voz", Sub, 1, 1}, {"tv", Sig, 0, 0},
        {"fmi", Sig, 0, 0}, {"pt", Sig, 0, 0}, {"curitiba", Nom, 0, 1},
        {"art", Abrev, 1, 1}, {"av", Abrev, 2, 1}, {"biol", Abrev, 0, 1}, {"ga\xFA" "cho", Ver, 0, 1},
        {"escala\xE7\xE3o", Sub, 2, 1}, {"desd\xE9m", Sub, 1, 1}, {"vitrines", Sub, 0, 2},
        {"cont\xE1" "beis", Adj, 0, 2},
    };
    for (const Caso& c : casos) {
        ListaDescr* l = Le(c.palavra);
        bool achou = false;
        for (const Descritor* d = l; d && !achou; d = d->Proximo) {
            Tracos t = TracosDe(d);
            achou = d->Categoria == c.categoria && (!c.genero || t.genero == c.genero) &&
                    (!c.numero || t.numero == c.numero);
        }
        EXPECT_TRUE(achou) << c.palavra << ": no reading of category " << c.categoria << " gender " << c.genero
                           << " number " << c.numero << "\n" << Descreve(l);
    }
}

class GrafiaAbrangenciaTraco : public GrafiaAbrangencia {
protected:
    GrafiaAbrangenciaTraco() { traco_ = traco.Caminho().c_str(); }
    teste::TracoTemporario traco;
};

// The tokenizer keeps the point of an abbreviation in its item when no sentence starts after it.
TEST_F(GrafiaAbrangenciaTraco, AnAbbreviationsPointDoesNotEndTheSentence) {
    traco.Esvazia();
    VorRevisar("O art. 5 diz isso.", 0, 0, 0);
    std::istringstream in(traco.Conteudo());
    std::vector<std::string> itens;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        size_t p = l.find(") ");
        if (p == std::string::npos || l.compare(0, 2, "//") == 0 || l.find(" -->") == std::string::npos) continue;
        if (l.find("DELIMITADOR") != std::string::npos) break;
        itens.push_back(l.substr(p + 2));
    }
    ASSERT_EQ(itens.size(), 6u) << traco.Conteudo();
    EXPECT_EQ(itens[1], "art. --> ABREV");
    EXPECT_EQ(itens[5].compare(0, 2, ". "), 0) << itens[5];
}

TEST_F(GrafiaAbrangencia, HunspellsDictionaryEntriesHaveReadings) {
    std::ifstream dic(DicionarioHunspell);
    if (!dic) GTEST_SKIP() << DicionarioHunspell << " is not installed";
    std::vector<std::string> entradas;
    std::string linha, palavra;
    std::getline(dic, linha);  // the entry count
    while (std::getline(dic, linha)) {
        size_t barra = linha.find('/');
        std::string flags = barra == std::string::npos ? "" : linha.substr(barra + 1);
        // forbidden (ý) and rare-or-wrong (~) entries are not accepted words
        if (flags.find("\xC3\xBD") != std::string::npos || flags.find('~') != std::string::npos) continue;
        if (!ParaCp1252(linha.substr(0, barra), &palavra)) continue;
        Minusculas(&palavra);
        if (SoLetrasDoAutomato(palavra)) entradas.push_back(palavra);
    }
    ASSERT_GT(entradas.size(), 300000u);
    EXPECT_GE(Parcela("dictionary entries", Amostra(entradas, 20000)), 0.97);
}

TEST_F(GrafiaAbrangencia, RegularInflectionsOfTheEntriesHaveReadings) {
    std::vector<std::string> flexoes = LePalavras(Dados("pt_BR.flexoes.txt"));
    if (flexoes.empty()) GTEST_SKIP() << Dados("pt_BR.flexoes.txt") << " is not built (make lexicon)";
    ASSERT_GT(flexoes.size(), 500000u);
    EXPECT_GE(Parcela("regular inflections", Amostra(flexoes, 20000)), 0.95);
}

// A word counts as known when it has readings or, hyphenated, when each of its parts has some (the
// word analysis reads verb, hyphen and pronoun apart).
TEST_F(GrafiaAbrangencia, FlagsFewerWordsOfRunningTextThanHunspell) {
    std::vector<std::string> veredictos;
    std::vector<std::string> palavras = LePalavras(Dados("pt_BR.texto.txt"), &veredictos);
    if (palavras.empty()) GTEST_SKIP() << Dados("pt_BR.texto.txt") << " is not built (make lexicon)";
    ASSERT_GT(palavras.size(), 50000u);
    size_t cotejo = 0, hunspell = 0;
    for (size_t i = 0; i < palavras.size(); ++i) {
        if (veredictos[i] == "\t0") ++hunspell;
        bool conhecida = TemLeituras(palavras[i]);
        if (!conhecida && palavras[i].find('-') != std::string::npos) {
            conhecida = true;
            std::istringstream partes(palavras[i]);
            for (std::string p; std::getline(partes, p, '-');) conhecida = conhecida && TemLeituras(p);
        }
        if (!conhecida) ++cotejo;
    }
    double n = double(palavras.size());
    std::printf("pt-BR running text: %zu words; flagged by cotejo %.2f%%, by hunspell %.2f%%\n", palavras.size(),
                100.0 * cotejo / n, 100.0 * hunspell / n);
    EXPECT_LT(cotejo, hunspell);
}

}  // namespace
}  // namespace cotejo
