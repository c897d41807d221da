// Syllable division: the automaton's fixed layout, the divided word list and
// its second opinion, and the failures of odd input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ambiente.h"
#include "interface/Verificador.h"
#include "spelling/Hifenizacao.h"


namespace cotejo {
namespace {

Palavra P(const std::string& s) {
    Palavra p{};
    std::memcpy(p.letters, s.data(), s.size());
    p.length = static_cast<uint8_t>(s.size());
    return p;
}

// The word with '-' at each division; a hyphen of the word is a division
// itself and gets no second mark.
std::string Divide(const std::string& w, uint32_t* err) {
    Palavra p = P(w), marcas{};
    Hifeniza(&p, &marcas, err);
    if (*err) return "";
    EXPECT_EQ(marcas.length, p.length) << w;
    std::string r;
    for (int i = 0; i < marcas.length; ++i) {
        r += w[static_cast<std::size_t>(i)];
        EXPECT_TRUE(marcas.letters[i] == ' ' || marcas.letters[i] == '-') << w;
        if (marcas.letters[i] == '-' && w[static_cast<std::size_t>(i)] != '-') r += '-';
    }
    return r;
}

// Latin letters of UTF-8 to Windows-1252; the list holds no others.
std::string ParaCp1252(const std::string& u) {
    std::string r;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(u[i]);
        if (c == 0xC3 && i + 1 < u.size()) r += static_cast<char>(0xC0 | (static_cast<unsigned char>(u[++i]) & 0x3F));
        else r += static_cast<char>(c);
    }
    return r;
}

std::string ParaUtf8(const std::string& s) {
    std::string r;
    for (char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0xC0) r += '\xC3', r += static_cast<char>(0x80 | (u & 0x3F));
        else r += c;
    }
    return r;
}

std::string SemDivisoes(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
    return s;
}

// The lines of a divided list, in UTF-8, without its comments unless asked.
std::vector<std::string> Linhas(const char* caminho, bool comentarios = false) {
    std::ifstream f(caminho);
    std::vector<std::string> r;
    for (std::string linha; std::getline(f, linha);)
        if (!linha.empty() && (comentarios || linha[0] != '#')) r.push_back(linha);
    return r;
}

// The engine's character tables are set up by the start-up.
using Hifenizacao = teste::AmbienteListas;

TEST_F(Hifenizacao, TableHasItsFixedLayout) {
    const AutomatoHifenizacaoTabela& a = AutomatoHifenizacao;
    static_assert(kEstadosHifenizacao == 521, "521 states");
    EXPECT_EQ(a.Fronteira, '.');
    EXPECT_EQ(a.Paridade, 1);
    EXPECT_EQ(a.MaxValores, 8);
    const uint16_t inicio[31] = {0,  2,  3,  4,  5,  6,  13, 6,  12,  19,  24,  6,   77,  6,   60, 53,
                                 60, 78, 80, 87, 97, 99, 101, 6, 100, 102, 111, 6, 102, 102, 100};
    for (int c = 0; c < kCodigosHifenizacao; ++c) EXPECT_EQ(a.Transicoes[1][c], inicio[c]) << c;
    const uint8_t valores[3][2] = {{1, 1}, {4, 1}, {0, 1}};
    for (int s = 2; s <= 4; ++s) {
        EXPECT_EQ(a.Valores[s][0], valores[s - 2][0]) << s;
        EXPECT_EQ(a.Valores[s][1], valores[s - 2][1]) << s;
        for (int k = 2; k < kValoresHifenizacao; ++k) EXPECT_EQ(a.Valores[s][k], 0) << s;
    }
    for (int c = 0; c < kCodigosHifenizacao; ++c) EXPECT_EQ(a.Transicoes[0][c], 0);
    // Every live state is complete, and every state is reached from the start.
    std::vector<bool> visto(kEstadosHifenizacao);
    std::vector<int> pilha = {1};
    visto[0] = visto[1] = true;
    for (int s = 1; s < kEstadosHifenizacao; ++s) {
        EXPECT_EQ(a.Transicoes[s][0], 0) << s;
        for (int c = 1; c < kCodigosHifenizacao; ++c) EXPECT_NE(a.Transicoes[s][c], 0) << s << " " << c;
    }
    while (!pilha.empty()) {
        const int s = pilha.back();
        pilha.pop_back();
        for (int c = 0; c < kCodigosHifenizacao; ++c) {
            const int t = a.Transicoes[s][c];
            if (t < kEstadosHifenizacao && !visto[t]) visto[t] = true, pilha.push_back(t);
        }
    }
    for (int s = 0; s < kEstadosHifenizacao; ++s) EXPECT_TRUE(visto[s]) << s;
    EXPECT_EQ(a.Mapa[static_cast<uint8_t>('A')], a.Mapa[static_cast<uint8_t>('a')]);
    EXPECT_EQ(a.Mapa[static_cast<uint8_t>('q')], a.Mapa[static_cast<uint8_t>('g')]);
    EXPECT_EQ(a.Mapa[static_cast<uint8_t>('\xDA')], a.Mapa[static_cast<uint8_t>('\xFA')]);
    EXPECT_EQ(a.Mapa[static_cast<uint8_t>('7')], 0);
}

TEST_F(Hifenizacao, DividesTheWordListByTheRules) {
    const std::vector<std::string> lista = Linhas(COTEJO_FIXTURES_SRC "/silabas.txt");
    ASSERT_GE(lista.size(), 1000u);
    int erros = 0;
    for (const std::string& esperada : lista) {
        const std::string palavra = ParaCp1252(SemDivisoes(esperada));
        uint32_t err = 77;
        const std::string obtida = Divide(palavra, &err);
        EXPECT_EQ(err, 0u) << esperada;
        if (obtida != ParaCp1252(esperada)) {
            ++erros;
            std::cout << "  wrong: " << esperada << " divided as " << ParaUtf8(obtida) << "\n";
        }
    }
    const double taxa = 100.0 * erros / static_cast<double>(lista.size());
    std::printf("  %d of %zu forms divided wrongly: %.2f%%\n", erros, lista.size(), taxa);
    EXPECT_LE(taxa, 0.5);
}

TEST_F(Hifenizacao, SecondOpinionOfDebiansPatterns) {
    const std::vector<std::string> nossas = Linhas(COTEJO_FIXTURES_SRC "/silabas.txt");
    const std::vector<std::string> deles = Linhas(COTEJO_FIXTURES_BIN "/silabas_debian.txt", true);
    if (deles.empty()) GTEST_SKIP() << "no second opinion: the build wrote no division by hyphen-pt-br";
    if (deles[0].rfind("# absent", 0) == 0) GTEST_SKIP() << "no second opinion: " << deles[0].substr(2);
    ASSERT_EQ(deles.size(), nossas.size());
    int discordam = 0;
    for (std::size_t i = 0; i < nossas.size(); ++i) {
        ASSERT_EQ(SemDivisoes(deles[i]), SemDivisoes(nossas[i]));
        if (deles[i] == nossas[i]) continue;
        ++discordam;
        std::cout << "  " << nossas[i] << "  hyphen-pt-br: " << deles[i] << "\n";
    }
    std::printf("  hyphen-pt-br divides %d of %zu forms otherwise\n", discordam, nossas.size());
    // The two part over hiatus and a few stems only; far more would mean
    // that one side divides some other way altogether.
    EXPECT_LT(discordam, static_cast<int>(nossas.size()) / 10);
}

TEST_F(Hifenizacao, DividesTheHardCases) {
    const std::pair<const char*, const char*> casos[] = {
        {"casa", "ca-sa"},
        {"Casa", "Ca-sa"},
        {"SA\xDA" "DE", "SA-\xDA-DE"},
        {"carro", "car-ro"},
        {"abra\xE7o", "a-bra-\xE7o"},
        {"instru\xE7\xE3o", "ins-tru-\xE7\xE3o"},
        {"poesia", "po-e-si-a"},
        {"sa\xFA" "de", "sa-\xFA-de"},
        {"ca\xED" "a", "ca-\xED-a"},
        {"pa\xEDs", "pa-\xEDs"},
        {"po\xE9tico", "po-\xE9-ti-co"},
        {"ci\xFAme", "ci-\xFA-me"},
        {"rare\xE1vamos", "ra-re-\xE1-va-mos"},
        {"rainha", "ra-i-nha"},
        {"cair", "ca-ir"},
        {"juiz", "ju-iz"},
        {"le\xE3o", "le-\xE3o"},
        {"le\xF5" "es", "le-\xF5" "es"},
        {"livro", "li-vro"},
        {"atleta", "a-tle-ta"},
        {"sublinhar", "sub-li-nhar"},
        {"sublocar", "sub-lo-car"},
        {"sublime", "su-bli-me"},
        {"bairro", "bair-ro"},
        {"saiu", "sa-iu"},
        {"partiu", "par-tiu"},
        {"Uruguai", "U-ru-guai"},
        {"quando", "quan-do"},
        {"\xE1gua", "\xE1-gua"},
        {"pneu", "pneu"},
        {"b\xED" "ceps", "b\xED-ceps"},
        {"guarda-chuva", "guar-da-chu-va"},
        {"partiu-se", "par-tiu-se"},
        {"d'\xE1gua", "d'\xE1-gua"},
        {"a", "a"},
        {"", ""},
    };
    for (const auto& c : casos) {
        uint32_t err = 77;
        EXPECT_EQ(Divide(c.first, &err), c.second) << c.first;
        EXPECT_EQ(err, 0u) << c.first;
    }
    // The longest word a record holds.
    const std::string longa(45, 'a');
    uint32_t err = 77;
    EXPECT_EQ(SemDivisoes(Divide(longa, &err)), longa);
    EXPECT_EQ(err, 0u);
}

TEST_F(Hifenizacao, OddCharactersGiveCode12AndNoMarks) {
    // A digit has no letter code, '.' is the boundary, '@' is no letter.
    for (const char* ruim : {"a1b", "7", "a.b", "ca@sa"}) {
        uint32_t err = 0;
        Palavra p = P(ruim), marcas{};
        marcas.length = 99;
        Hifeniza(&p, &marcas, &err);
        EXPECT_EQ(err, 12u) << ruim;
        EXPECT_EQ(marcas.length, 99) << ruim;
    }
}

TEST_F(Hifenizacao, CheckerReturnsTheMarksOrOne) {
    char saida[64];
    EXPECT_EQ(VerificadorGlobal.Hifeniza("casa", saida), 0);
    EXPECT_STREQ(saida, " -  ");
    EXPECT_EQ(VerificadorGlobal.Hifeniza("a1", saida), 1);
}

}  // namespace
}  // namespace cotejo
