/*
 * Checks the message table and the two explanation catalogues as data, then the functions that
 * copy or format one entry into a caller's buffer. The helpers on bytes, placeholders and line
 * breaks serve the data tests. Walks over explanations end at the entry whose Grupo is
 * kFimExplicacoes, while the walk over messages counts to kNumMensagens. Accented letters are
 * written as Windows-1252 escapes, so expected texts compare byte for byte. The tests only read
 * the tables and the global checker, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "checker/sem_exportacao/Mensagens.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"

namespace cotejo {
namespace {

// The escape \xE3 ends at the o because o is no hex digit; a letter from a to f there would become
// part of it.
const char kErro[] = "0000-Erro: n\xE3o existe mensagem correspondente.";

// Bytes that would show the text was stored as UTF-8 or with characters
// Windows-1252 lacks.
bool ByteForaDoCp1252(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        // Plain char may be signed; 0xE3 would then be negative and be caught by c < 0x20.
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return true;
        unsigned char d = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
        // UTF-8 writes \xE3 as C3 A3, and such a pair gives it away. The last byte has d = 0, so a
        // text may end in C2 or C3.
        if ((c == 0xC2 || c == 0xC3) && d >= 0x80 && d <= 0xBF) return true;
    }
    return false;
}

// A template's conversions are %s and %d alone, so that a caller formatting
// it with words and counts never reads an argument it did not pass.
bool SoTextoENumero(const char* t) {
    // Stepping by two passes the conversion letter, so %% is not read as a new start. A % at the
    // very end has the NUL as c[1] and returns false before c + 2 is taken. A width such as %5d is
    // refused too.
    for (const char* c = std::strchr(t, '%'); c; c = std::strchr(c + 2, '%'))
        if (c[1] != 's' && c[1] != 'd' && c[1] != '%') return false;
    return true;
}

TEST(Mensagens, CatalogueIsNumberedInOrderAndFormatsSafely) {
    std::set<uint32_t> vazios;
    for (int i = 0; i < kNumMensagens; ++i) {
        const EntradaMensagem& m = TabelaMensagens[i];
        // Numbers start at 1 and indices at 0: index 11 holds message 12.
        EXPECT_EQ(m.Numero, static_cast<uint32_t>(i + 1));
        EXPECT_GT(std::strlen(m.Texto), 0u) << m.Numero;
        EXPECT_FALSE(ByteForaDoCp1252(m.Texto)) << m.Numero;
        EXPECT_TRUE(SoTextoENumero(m.Texto)) << m.Texto;
        if (std::strcmp(m.Texto, "VAZIO") == 0) vazios.insert(m.Numero);
    }
    // The four numbers that hold no message.
    EXPECT_EQ(vazios, (std::set<uint32_t>{12, 14, 15, 42}));

    struct {
        const EntradaExplicacao* catalogo;
        int n, maiorGrupo, soCodigo;
    } catalogos[] = {{ExplicacoesGramaticais, kNumExplicacoesGramaticais, 35, 1},
                     {ExplicacoesFormatacao, kNumExplicacoesFormatacao, 24, 23}};
    for (const auto& c : catalogos) {
        int n = 0, soCodigo = 0;
        uint32_t maiorGrupo = 0;
        for (; c.catalogo[n].Grupo != kFimExplicacoes; ++n) {
            const char* t = c.catalogo[n].Texto;
            // An ASSERT, because the checks below read t[0] to t[4] and would run past the end of
            // a shorter text.
            ASSERT_GE(std::strlen(t), 5u) << n;
            for (int k = 0; k < 4; ++k) EXPECT_TRUE(t[k] >= '0' && t[k] <= '9') << t;
            EXPECT_EQ(t[4], '-') << t;
            if (std::strlen(t) == 5) ++soCodigo;
            if (c.catalogo[n].Grupo > maiorGrupo) maiorGrupo = c.catalogo[n].Grupo;
        }
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(static_cast<int>(maiorGrupo), c.maiorGrupo);
        EXPECT_EQ(soCodigo, c.soCodigo);
        EXPECT_STREQ(c.catalogo[0].Texto, kErro);
    }
}

// Splits an explanation after its code into the lines that CR LF TAB
// introduce; false when anything else stands between them.
bool SeparaLinhas(const char* texto, std::vector<std::string>* linhas) {
    // Skips the four digits and the dash, so texto needs at least five characters; exactly five
    // leave nothing to split and give true with no lines.
    std::string resto(texto + 5);
    const std::string marca = "\r\n\t";
    while (!resto.empty()) {
        if (resto.compare(0, marca.size(), marca) != 0) return false;
        // The search starts behind the marker in front. For CR LF TAB A CR LF TAB B it finds 4, so
        // the line is the one character at 3, and the erase brings the next marker to the front.
        size_t fim = resto.find(marca, marca.size());
        if (fim == std::string::npos) fim = resto.size();
        linhas->push_back(resto.substr(marca.size(), fim - marca.size()));
        resto.erase(0, fim);
    }
    return true;
}

bool TerminaCom(const std::string& s, const std::string& fim) {
    return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

TEST(Mensagens, ExplanationsGiveMarkedExamplesBeforeTheRule) {
    const std::string inadequado = " (Inadequado)", adequado = " (Adequado)";
    for (const EntradaExplicacao* catalogo : {ExplicacoesGramaticais, ExplicacoesFormatacao}) {
        // Entry 0 is the error text, which has no lines to split, so the walk starts at 1.
        for (int n = 1; catalogo[n].Grupo != kFimExplicacoes; ++n) {
            const char* t = catalogo[n].Texto;
            if (std::strlen(t) == 5) continue;
            std::vector<std::string> linhas;
            ASSERT_TRUE(SeparaLinhas(t, &linhas)) << t;
            int ruins = 0, boas = 0, regra = 0;
            for (const std::string& l : linhas) {
                EXPECT_FALSE(l.empty()) << t;
                EXPECT_FALSE(ByteForaDoCp1252(l)) << l;
                bool marcada = TerminaCom(l, inadequado) || TerminaCom(l, adequado);
                if (!marcada) {
                    // A mark counts only at the end of a line; one in the middle would let an
                    // example pass for part of the rule.
                    EXPECT_EQ(l.find("(Inadequado)"), std::string::npos) << l;
                    EXPECT_EQ(l.find("(Adequado)"), std::string::npos) << l;
                    ++regra;
                    continue;
                }
                EXPECT_EQ(regra, 0) << "example after the explanation: " << l;
                // The longer mark has 13 characters with its space, so a bad example must have
                // text of its own.
                EXPECT_GT(l.size(), 13u) << l;
                ++(TerminaCom(l, inadequado) ? ruins : boas);
            }
            EXPECT_GE(ruins, 1) << t;
            EXPECT_GE(boas, 1) << t;
            EXPECT_GE(regra, 1) << t;
        }
    }
}

TEST(Mensagens, ExplanationGroupsCodesAndTotals) {
    struct {
        const EntradaExplicacao* catalogo;
        size_t total;
        int menorCodigo, maiorCodigo;
        bool codigosEmOrdem;
    } catalogos[] = {{ExplicacoesGramaticais, 66000, 1, 140, true}, {ExplicacoesFormatacao, 6800, 230, 234, false}};
    for (const auto& c : catalogos) {
        size_t total = 0;
        int proximoCodigo = c.menorCodigo;
        std::map<int, uint32_t> grupoDoCodigo;
        for (int n = 0; c.catalogo[n].Grupo != kFimExplicacoes; ++n) {
            const EntradaExplicacao& e = c.catalogo[n];
            total += std::strlen(e.Texto);
            if (n > 0) {
                // Groups are numbered in catalogue order, none skipped.
                uint32_t anterior = c.catalogo[n - 1].Grupo;
                EXPECT_TRUE(e.Grupo == anterior || e.Grupo == anterior + 1) << n;
            }
            int codigo = std::atoi(std::string(e.Texto, 4).c_str());
            if (n == 0) {
                EXPECT_EQ(codigo, 0);
                continue;
            }
            EXPECT_GE(codigo, c.menorCodigo) << n;
            EXPECT_LE(codigo, c.maiorCodigo) << n;
            if (c.codigosEmOrdem && !grupoDoCodigo.count(codigo)) {
                // Only a code not met before moves the expected number on: 0001, 0001, 0002
                // passes, while 0003 straight after 0001 fails.
                EXPECT_EQ(codigo, proximoCodigo++) << n;
            }
            // A grammar rule's cases stand together in one group.
            if (c.codigosEmOrdem && grupoDoCodigo.count(codigo)) {
                EXPECT_EQ(grupoDoCodigo[codigo], e.Grupo) << n;
                EXPECT_EQ(std::string(c.catalogo[n - 1].Texto, 4), std::string(e.Texto, 4)) << n;
            }
            grupoDoCodigo.emplace(codigo, e.Grupo);
        }
        // Every code of the range has its explanation, and no other code does.
        for (int codigo = c.menorCodigo; codigo <= c.maiorCodigo; ++codigo)
            EXPECT_TRUE(grupoDoCodigo.count(codigo)) << codigo;
        EXPECT_EQ(grupoDoCodigo.size(), static_cast<size_t>(c.maiorCodigo - c.menorCodigo + 1));
        // Multiplying first matters, as 85 / 100 alone is 0 in integers. For 66000 the band is
        // 56100 to 75900.
        EXPECT_GE(total, c.total * 85 / 100);
        EXPECT_LE(total, c.total * 115 / 100);
        std::printf("%zu characters (about %zu wanted)\n", total, c.total);
    }
}

TEST(Mensagens, ObtemMensagemCopiesOnlyWhatFits) {
    char saida[300];
    // Index 0 and an index off the table give the same text. A message must fit with its NUL or
    // the fallback takes its place: VAZIO needs 6 bytes, so a size of 5 gives the fallback cut to
    // Mens.
    const struct {
        int indice, tamanho;
        const char* esperado;
    } casos[] = {
        {0, 100, "Mensagem errada"},
        {1, 100, "Verifique se h\xE1 problemas com o adjetivo composto."},
        {117, 200, "Neste caso, o %s \"%s\" n\xE3o pede a preposi\xE7\xE3o \"%s\"."},
        {117, 10, "Mensagem "},  // neither fits: the fallback is cut to the buffer
        {21, 25, "Substitua \"%s\" por \"%s\"."},  // 24 characters and the NUL
        {21, 24, "Mensagem errada"},
        {118, 200, "Mensagem errada"},
        {-1, 200, "Mensagem errada"},
        {11, 6, "VAZIO"},
        {41, 6, "VAZIO"},
        {11, 5, "Mens"},
    };
    for (const auto& c : casos) {
        // The X fill lets the check on saida[c.tamanho] see a write past the given size; saida is
        // larger than the biggest size, so that byte exists.
        std::memset(saida, 'X', sizeof saida);
        int n = ObtemMensagem(c.indice, saida, c.tamanho);
        EXPECT_STREQ(saida, c.esperado) << c.indice << "/" << c.tamanho;
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.esperado)));
        EXPECT_EQ(saida[c.tamanho], 'X') << "wrote past the buffer";
    }
    EXPECT_EQ(ObtemMensagem(1, nullptr, 100), 0);
    saida[0] = 'X';
    EXPECT_EQ(ObtemMensagem(1, saida, 0), 0);
    EXPECT_EQ(saida[0], 'X');
}

TEST(Mensagens, TemplatesFormatWithTheirPlaceholders) {
    char modelo[200], saida[300];
    // modelo becomes the format of the next snprintf, so the arguments there must match its
    // conversions in order and type.
    ASSERT_GT(ObtemMensagem(22, modelo, sizeof modelo), 0);
    std::snprintf(saida, sizeof saida, modelo, "a gente", "n\xF3s");
    EXPECT_STREQ(saida, "Troque \"a gente\" por \"n\xF3s\".");
    ASSERT_GT(ObtemMensagem(2, modelo, sizeof modelo), 0);
    std::snprintf(saida, sizeof saida, modelo, "a gente", "coloquialismo");
    EXPECT_STREQ(saida, "\"a gente\" pode ser considerado um caso de coloquialismo.");
    ASSERT_GT(ObtemMensagem(90, modelo, sizeof modelo), 0);
    std::snprintf(saida, sizeof saida, modelo, 60, 40);
    EXPECT_STREQ(saida, "Esta frase cont\xE9m 60 palavras. Deveria conter no m\xE1ximo 40 palavras.");
}

TEST(Mensagens, ExplanationsFormatGroupIndexAndText) {
    const Verificador& v = VerificadorGlobal;
    char saida[400];
    // The prefix is two digits of group and three of index, ahead of the text.
    EXPECT_EQ(v.FormataExplicacao(0, saida, sizeof saida), static_cast<int>(5 + std::strlen(kErro)));
    EXPECT_EQ(std::string(saida), std::string("00000") + kErro);

    int n = v.FormataExplicacao(250, saida, sizeof saida);
    // to_string adds no leading zeros, so this holds only while entry 250 is in a group of two
    // digits.
    std::string esperado = std::to_string(ExplicacoesGramaticais[250].Grupo) + "250" +
                           ExplicacoesGramaticais[250].Texto;
    EXPECT_EQ(std::string(saida), esperado);
    EXPECT_EQ(n, static_cast<int>(esperado.size()));

    v.FormataExplicacaoBreve(36, saida, sizeof saida);
    EXPECT_EQ(std::string(saida), "24036" + std::string(ExplicacoesFormatacao[36].Texto));
    v.FormataExplicacaoBreve(1, saida, sizeof saida);
    EXPECT_EQ(std::string(saida, 5), "00001");

    for (int fora : {-1, 251}) {
        // An index off the catalogue gives the zeros alone; entry 0 has the same zeros but its
        // text follows them.
        EXPECT_EQ(v.FormataExplicacao(fora, saida, sizeof saida), 5);
        EXPECT_STREQ(saida, "00000");
    }
    EXPECT_EQ(v.FormataExplicacaoBreve(37, saida, sizeof saida), 5);
    EXPECT_STREQ(saida, "00000");

    std::memset(saida, 'X', sizeof saida);
    // Seven characters fit before the NUL: the five zeros of the prefix and the first two of
    // 0000-Erro.
    EXPECT_EQ(v.FormataExplicacao(0, saida, 8), 7);
    EXPECT_STREQ(saida, "0000000");
    EXPECT_EQ(saida[8], 'X');
    EXPECT_EQ(v.FormataExplicacao(0, nullptr, 8), 0);
}

}  // namespace
}  // namespace cotejo
