/*
 * Pins the message catalogue and the two explanation catalogues to exact counts, texts and layout,
 * then checks the functions that copy or format an entry into a caller's buffer. The buffer tests
 * fill the array with 'X' first, so that a byte written past the given size shows. Accented
 * letters are single bytes written as hex escapes, so lengths count bytes and characters alike.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "interface/Mensagens.h"
#include "interface/Verificador.h"

namespace cotejo {
namespace {

const char kErro[] = "0000-Erro: n\xE3o existe mensagem correspondente.";

TEST(Mensagens, CatalogueCountsAndLayout) {
    // Numero runs one ahead of the index: the entry at index 21 carries number 22. The functions
    // below take the index.
    for (int i = 0; i < kNumMensagens; ++i) EXPECT_EQ(TabelaMensagens[i].Numero, static_cast<uint32_t>(i + 1));
    EXPECT_STREQ(TabelaMensagens[0].Texto, "Mensagem errada");
    for (int i : {11, 13, 14, 41}) EXPECT_STREQ(TabelaMensagens[i].Texto, "VAZIO");
    EXPECT_STREQ(TabelaMensagens[2].Texto, "\"%s\" pode ser considerado um caso de %s.");
    EXPECT_STREQ(TabelaMensagens[90].Texto, "Esta frase cont\xE9m %d palavras. Deveria conter no m\xE1ximo %d palavras.");

    struct {
        const EntradaExplicacao* catalogo;
        // maiorGrupo is the highest group number, codigos the count of different four-digit codes,
        // and soCodigo the count of texts that hold a code and its hyphen and nothing more.
        int n, maiorGrupo, codigos, soCodigo;
    } catalogos[] = {{ExplicacoesGramaticais, 251, 35, 141, 1}, {ExplicacoesFormatacao, 37, 24, 6, 23}};
    for (const auto& c : catalogos) {
        int n = 0, soCodigo = 0;
        uint32_t maiorGrupo = 0;
        std::set<std::string> codigos;
        // The list ends at the entry whose Grupo is kFimExplicacoes, so n comes out as the number
        // of real entries, 251 or 37.
        for (; c.catalogo[n].Grupo != kFimExplicacoes; ++n) {
            const char* t = c.catalogo[n].Texto;
            // A shorter text must stop the test here, because the next lines read t[0] to t[4].
            ASSERT_GE(std::strlen(t), 5u) << n;
            for (int k = 0; k < 4; ++k) EXPECT_TRUE(t[k] >= '0' && t[k] <= '9') << t;
            EXPECT_EQ(t[4], '-') << t;
            // Compared as strings, which agrees with the order of the numbers because the codes
            // have four digits each.
            EXPECT_LE(std::string(t, 4), "0234");
            codigos.insert(std::string(t, 4));
            if (std::strlen(t) == 5) ++soCodigo;
            if (c.catalogo[n].Grupo > maiorGrupo) maiorGrupo = c.catalogo[n].Grupo;
        }
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(static_cast<int>(maiorGrupo), c.maiorGrupo);
        EXPECT_EQ(static_cast<int>(codigos.size()), c.codigos);
        EXPECT_EQ(soCodigo, c.soCodigo);
        EXPECT_STREQ(c.catalogo[0].Texto, kErro);
    }
}

TEST(Mensagens, ObtemMensagemCopiesOnlyWhatFits) {
    char saida[300];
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
        {11, 5, "Mens"},
    };
    // The size counts the closing NUL and the result does not. Index 21 has 24 characters, so 25
    // bytes take it and 24 bytes give the fallback. Index 11 with 5 bytes cannot hold "VAZIO", and
    // the fallback is itself cut to "Mens", four characters and the NUL.
    for (const auto& c : casos) {
        std::memset(saida, 'X', sizeof saida);
        int n = ObtemMensagem(c.indice, saida, c.tamanho);
        EXPECT_STREQ(saida, c.esperado) << c.indice << "/" << c.tamanho;
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.esperado)));
        // The largest size in the table is 200, so this index stays inside the 300 bytes of saida.
        EXPECT_EQ(saida[c.tamanho], 'X') << "wrote past the buffer";
    }
    // A null buffer or a size of zero gives 0, and with size zero not even a NUL is written.
    EXPECT_EQ(ObtemMensagem(1, nullptr, 100), 0);
    saida[0] = 'X';
    EXPECT_EQ(ObtemMensagem(1, saida, 0), 0);
    EXPECT_EQ(saida[0], 'X');
}

TEST(Mensagens, TemplatesFormatWithTheirPlaceholders) {
    char modelo[200], saida[300];
    // A result of 0 could leave modelo unset, and it serves as a format string next, so the test
    // must stop here.
    ASSERT_GT(ObtemMensagem(22, modelo, sizeof modelo), 0);
    std::snprintf(saida, sizeof saida, modelo, "a gente", "n\xF3s");
    EXPECT_STREQ(saida, "Troque \"a gente\" por \"n\xF3s\".");
    ASSERT_GT(ObtemMensagem(90, modelo, sizeof modelo), 0);
    std::snprintf(saida, sizeof saida, modelo, 60, 40);
    EXPECT_STREQ(saida, "Esta frase cont\xE9m 60 palavras. Deveria conter no m\xE1ximo 40 palavras.");
}

TEST(Mensagens, ExplanationsFormatGroupIndexAndText) {
    const Verificador& v = VerificadorGlobal;
    char saida[400];
    // The output is a five-digit prefix followed by the text, and the result is its length without
    // the NUL.
    EXPECT_EQ(v.FormataExplicacao(0, saida, sizeof saida), static_cast<int>(5 + std::strlen(kErro)));
    EXPECT_EQ(std::string(saida), std::string("00000") + kErro);

    int n = v.FormataExplicacao(250, saida, sizeof saida);
    // The prefix is two digits of group and three of index. to_string adds no leading zero, so
    // this expected value relies on entry 250 being in a group of two digits.
    std::string esperado = std::to_string(ExplicacoesGramaticais[250].Grupo) + "250" +
                           ExplicacoesGramaticais[250].Texto;
    EXPECT_EQ(std::string(saida), esperado);
    EXPECT_EQ(n, static_cast<int>(esperado.size()));

    // The short form reads ExplicacoesFormatacao instead: its entry 36, in group 24, begins with
    // "24036".
    v.FormataExplicacaoBreve(36, saida, sizeof saida);
    EXPECT_EQ(std::string(saida), "24036" + std::string(ExplicacoesFormatacao[36].Texto));
    v.FormataExplicacaoBreve(1, saida, sizeof saida);
    EXPECT_EQ(std::string(saida, 5), "00001");

    // The indexes just below the first entry and just past the last give the bare prefix "00000"
    // and length 5.
    for (int fora : {-1, 251}) {
        EXPECT_EQ(v.FormataExplicacao(fora, saida, sizeof saida), 5);
        EXPECT_STREQ(saida, "00000");
    }
    EXPECT_EQ(v.FormataExplicacaoBreve(37, saida, sizeof saida), 5);
    EXPECT_STREQ(saida, "00000");

    std::memset(saida, 'X', sizeof saida);
    // Eight bytes hold seven characters and the NUL: the five of the prefix and the first two of
    // kErro.
    EXPECT_EQ(v.FormataExplicacao(0, saida, 8), 7);
    EXPECT_STREQ(saida, "0000000");
    EXPECT_EQ(saida[8], 'X');
    EXPECT_EQ(v.FormataExplicacao(0, nullptr, 8), 0);
}

}  // namespace
}  // namespace cotejo
