// Syllable division: the automaton as the patterns compile it, the divided
// word list and its second opinion, and the failures of odd input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "ambiente.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "spelling/sem_exportacao/Hifenizacao.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

constexpr char kDivisao = '\xB7';  // the middle dot of Windows-1252

constexpr std::size_t kMaxLetras = sizeof(Palavra{}.letters);

Palavra P(const std::string& s) {
    Palavra p{};
    const std::size_t n = std::min(s.size(), kMaxLetras);
    std::memcpy(p.letters, s.data(), n);
    p.length = static_cast<uint8_t>(n);
    return p;
}

// The word with the mark at each division. A hyphen of the word is a
// division itself and takes no mark; one that the marks miss shows as "+".
std::string Divide(const std::string& w, uint32_t* err, char marca = kDivisao) {
    Palavra p = P(w), marcas{};
    Hifeniza(&p, &marcas, err);
    if (*err) return "";
    EXPECT_EQ(marcas.length, p.length) << w;
    std::string r;
    for (std::size_t i = 0; i < marcas.length; ++i) {
        const bool divide = marcas.letters[i] == '-';
        EXPECT_TRUE(divide || marcas.letters[i] == ' ') << w;
        r += w[i];
        if (w[i] != '-' && divide) r += marca;
        if (w[i] == '-' && !divide) r += '+';
    }
    return r;
}

// The Latin-1 range of UTF-8 to Windows-1252: all the lists hold.
std::string ParaCp1252(const std::string& u) {
    std::string r;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(u[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < u.size())
            r += static_cast<char>((c == 0xC3 ? 0x40 : 0) | static_cast<unsigned char>(u[++i]));
        else
            r += static_cast<char>(c);
    }
    return r;
}

std::string ParaUtf8(const std::string& s) {
    std::string r;
    for (char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0xA0) r += static_cast<char>(u >= 0xC0 ? 0xC3 : 0xC2), r += static_cast<char>(0x80 | (u & 0x3F));
        else r += c;
    }
    return r;
}

std::string SemDivisoes(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), kDivisao), s.end());
    return s;
}

// The lines of a divided list in Windows-1252, without its comments unless asked.
std::vector<std::string> Linhas(const std::string& caminho, bool comentarios = false) {
    std::ifstream f(caminho);
    std::vector<std::string> r;
    for (std::string linha; std::getline(f, linha);)
        if (!linha.empty() && (comentarios || linha[0] != '#')) r.push_back(ParaCp1252(linha));
    return r;
}

const std::string kLista = COTEJO_FIXTURES_SRC "/silabas.txt";

// The engine's character tables are set up by the start-up.
using Hifenizacao = teste::AmbienteListas;

std::string Conteudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The table is generated: what the patterns compile to, byte for byte, with
// its fixed size and start row (the generator checks those).
TEST_F(Hifenizacao, TableIsWhatThePatternsCompileTo) {
    const std::string raiz = COTEJO_FIXTURES_SRC "/../..";
    const std::string comando = "/usr/bin/python3 " + raiz + "/tools/hifen/gera_tabela.py 2>/dev/null";
    FILE* p = popen(comando.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string gerada;
    char bloco[4096];
    for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, p)) > 0;) gerada.append(bloco, n);
    ASSERT_EQ(pclose(p), 0) << comando;
    EXPECT_TRUE(gerada == Conteudo(raiz + "/src/spelling/sem_exportacao/TabelaHifenizacao.cpp"))
        << "src/spelling/sem_exportacao/TabelaHifenizacao.cpp is not what tools/hifen/gera_tabela.py makes of the patterns";
}

TEST_F(Hifenizacao, TableIsCompleteReachableAndFoldsCase) {
    const AutomatoHifenizacaoTabela& a = AutomatoHifenizacao;
    static_assert(kEstadosHifenizacao == 521, "521 states");
    EXPECT_EQ(a.Fronteira, '.');
    EXPECT_EQ(a.MaxValores, kValoresHifenizacao);
    // Odd values forbid a division: the generator stores every value so.
    EXPECT_EQ(a.Paridade % 2, 1);
    // State 0 is dead; every other state is complete and reached from the start.
    for (int c = 0; c < kCodigosHifenizacao; ++c) EXPECT_EQ(a.Transicoes[0][c], 0);
    for (int k = 0; k < kValoresHifenizacao; ++k) EXPECT_EQ(a.Valores[0][k], 0);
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
            ASSERT_LT(t, kEstadosHifenizacao) << s << " " << c;
            if (!visto[t]) visto[t] = true, pilha.push_back(t);
        }
    }
    for (int s = 0; s < kEstadosHifenizacao; ++s) EXPECT_TRUE(visto[s]) << s;
    // The apostrophe, the hyphen and the boundary each lead the start to a
    // state of its own, apart from every letter's.
    const uint8_t sinais[] = {'\'', '-', static_cast<uint8_t>(a.Fronteira)};
    for (uint8_t sinal : sinais) {
        const uint16_t alvo = a.Transicoes[1][a.Mapa[sinal]];
        for (int c = 1; c < 256; ++c) {
            if (c == sinal || !a.Mapa[c]) continue;
            EXPECT_NE(a.Transicoes[1][a.Mapa[c]], alvo) << sinal << " " << c;
        }
    }
    // Capitals share their letter's code; q shares g's; a digit has none.
    EXPECT_EQ(a.Mapa[static_cast<uint8_t>('A')], a.Mapa[static_cast<uint8_t>('a')]);
    EXPECT_EQ(a.Mapa[static_cast<uint8_t>('q')], a.Mapa[static_cast<uint8_t>('g')]);
    EXPECT_EQ(a.Mapa[static_cast<uint8_t>('\xDA')], a.Mapa[static_cast<uint8_t>('\xFA')]);
    EXPECT_EQ(a.Mapa[static_cast<uint8_t>('7')], 0);
    for (int c = 0; c < 256; ++c) EXPECT_LT(a.Mapa[c], kCodigosHifenizacao) << c;
}

TEST_F(Hifenizacao, DividesTheWordListByTheRules) {
    const std::vector<std::string> lista = Linhas(kLista);
    ASSERT_GE(lista.size(), 1000u);
    int erros = 0;
    for (const std::string& esperada : lista) {
        uint32_t err = 77;
        const std::string obtida = Divide(SemDivisoes(esperada), &err);
        EXPECT_EQ(err, 0u) << ParaUtf8(esperada);
        if (obtida == esperada) continue;
        ++erros;
        std::cout << "  wrong: " << ParaUtf8(esperada) << " divided as " << ParaUtf8(obtida) << "\n";
    }
    const double taxa = 100.0 * erros / static_cast<double>(lista.size());
    std::printf("  %d of %zu forms divided wrongly: %.2f%%\n", erros, lista.size(), taxa);
    EXPECT_LE(taxa, 0.5);
}

TEST_F(Hifenizacao, SecondOpinionOfDebiansPatterns) {
    const std::vector<std::string> nossas = Linhas(kLista);
    const std::vector<std::string> deles = Linhas(COTEJO_FIXTURES_BIN "/silabas_debian.txt", true);
    if (deles.empty()) GTEST_SKIP() << "no second opinion: the build wrote no division by hyphen-pt-br";
    if (deles[0].rfind("# absent", 0) == 0) GTEST_SKIP() << "no second opinion: " << deles[0].substr(2);
    ASSERT_EQ(deles.size(), nossas.size());
    int discordam = 0;
    for (std::size_t i = 0; i < nossas.size(); ++i) {
        ASSERT_EQ(SemDivisoes(deles[i]), SemDivisoes(nossas[i]));
        if (deles[i] == nossas[i]) continue;
        ++discordam;
        std::cout << "  " << ParaUtf8(nossas[i]) << "  hyphen-pt-br: " << ParaUtf8(deles[i]) << "\n";
    }
    std::printf("  hyphen-pt-br divides %d of %zu forms otherwise\n", discordam, nossas.size());
    // The two part over hiatus and a few stems only; far more would mean
    // that one side divides some other way altogether.
    EXPECT_LT(discordam, static_cast<int>(nossas.size()) / 10);
}

bool Vogal(char c) { return c && std::strchr("aeiou\xE0\xE1\xE2\xE9\xEA\xED\xF3\xF4\xFA\xE3\xF5\xFC", c); }

// Every form of the lexicon with an accented i or u beside another vowel is
// divided between the two (sa-ú-de, pa-ís, ci-ú-me, ca-í-a), but where the u
// of gu and qu glides into the í or ú (quí-mi-ca).
TEST_F(Hifenizacao, DividesEveryHiatusWithAnAccentedIOrU) {
    const std::string listagem = COTEJO_DATA_DIR "/pt_BR.lst";
    std::ifstream f(listagem);
    if (!f) GTEST_SKIP() << listagem << " is not built (make lexicon)";
    int formas = 0;
    std::string anterior;
    for (std::string linha; std::getline(f, linha);) {
        std::string w = ParaCp1252(linha.substr(0, linha.find(':')));
        if (w == anterior || w.size() > kMaxLetras || w.find_first_of("\xED\xFA") == std::string::npos) continue;
        anterior = w;
        uint32_t err = 77;
        const std::string d = Divide(w, &err);
        if (err) continue;  // a sign without a letter code, as in "nº"
        // corte[k]: a division before letter k.
        std::vector<bool> corte(w.size() + 1);
        std::size_t k = 0;
        for (char c : d) {
            if (c == kDivisao) corte[k] = true;
            else if (c != '+') ++k;
        }
        bool visto = false;
        for (std::size_t i = 0; i + 1 < w.size(); ++i) {
            const bool acento = w[i] == '\xED' || w[i] == '\xFA' || w[i + 1] == '\xED' || w[i + 1] == '\xFA';
            if (!acento || !Vogal(w[i]) || !Vogal(w[i + 1])) continue;
            if (i > 0 && (w[i] == 'u' || w[i] == '\xFC') && (w[i - 1] == 'g' || w[i - 1] == 'q')) continue;
            visto = true;
            EXPECT_TRUE(corte[i + 1]) << ParaUtf8(w) << " divided as " << ParaUtf8(d);
        }
        formas += visto;
    }
    std::printf("  %d forms with an accented i or u beside a vowel\n", formas);
    EXPECT_GT(formas, 10000);
}

TEST_F(Hifenizacao, DividesTheHardCases) {
    const std::pair<const char*, const char*> casos[] = {
        {"casa", "ca=sa"},
        {"Casa", "Ca=sa"},
        {"SA\xDA" "DE", "SA=\xDA=DE"},
        {"carro", "car=ro"},
        {"nascer", "nas=cer"},
        {"pacto", "pac=to"},
        {"empregos", "em=pre=gos"},
        {"filho", "fi=lho"},
        {"abra\xE7o", "a=bra=\xE7o"},
        {"instru\xE7\xE3o", "ins=tru=\xE7\xE3o"},
        {"poesia", "po=e=si=a"},
        {"sa\xFA" "de", "sa=\xFA=de"},
        {"ca\xED" "a", "ca=\xED=a"},
        {"pa\xEDs", "pa=\xEDs"},
        {"po\xE9tico", "po=\xE9=ti=co"},
        {"ci\xFAme", "ci=\xFA=me"},
        {"rare\xE1vamos", "ra=re=\xE1=va=mos"},
        {"rainha", "ra=i=nha"},
        {"cair", "ca=ir"},
        {"juiz", "ju=iz"},
        {"le\xE3o", "le=\xE3o"},
        {"le\xF5" "es", "le=\xF5" "es"},
        {"livro", "li=vro"},
        {"atleta", "a=tle=ta"},
        {"sublinhar", "sub=li=nhar"},
        {"sublocar", "sub=lo=car"},
        {"sublime", "su=bli=me"},
        {"bairro", "bair=ro"},
        {"acrid\xED" "ida", "a=cri=d\xED=i=da"},
        {"cecidom\xED" "ia", "ce=ci=do=m\xED=i=a"},
        {"ban\xEDua", "ba=n\xED=u=a"},
        {"codorn\xEDu", "co=dor=n\xED=u"},
        {"r\xFAivico", "r\xFA=i=vi=co"},
        {"pap\xE9is", "pa=p\xE9is"},
        {"her\xF3i", "he=r\xF3i"},
        {"c\xE9u", "c\xE9u"},
        {"r\xE9is", "r\xE9is"},
        {"saiu", "sa=iu"},
        {"partiu", "par=tiu"},
        {"Uruguai", "U=ru=guai"},
        {"quando", "quan=do"},
        {"\xE1gua", "\xE1=gua"},
        {"pneu", "pneu"},
        {"b\xED" "ceps", "b\xED=ceps"},
        {"guarda-chuva", "guar=da-chu=va"},
        {"partiu-se", "par=tiu-se"},
        {"dar-lhe-ia", "dar-lhe-i=a"},
        {"srta", "srta"},
        {"d'\xE1gua", "d'\xE1=gua"},
        {"a", "a"},
        {"", ""},
    };
    for (const auto& c : casos) {
        uint32_t err = 77;
        EXPECT_EQ(Divide(c.first, &err, '='), c.second) << c.first;
        EXPECT_EQ(err, 0u) << c.first;
    }
    // The longest word a record holds.
    const std::string longa(kMaxLetras, 'a');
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
        EXPECT_EQ(err, ErroLetraInvalida) << ruim;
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
