// The cotejo command on the real pt-BR lexicon: every sentence reviewed,
// the words without readings named, the review's own suggestion shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/Comando.h"

namespace {

using cotejo::teste::Executa;
using cotejo::teste::Frases;
using cotejo::teste::Saida;
using cotejo::teste::SemLugares;
using cotejo::teste::TemLinha;

const std::string kLexico = COTEJO_DATA_DIR "/pt_BR.lex";

class ComandoPtBr : public ::testing::Test {
protected:
    void SetUp() override {
        std::FILE* f = std::fopen(kLexico.c_str(), "rb");
        if (!f) GTEST_SKIP() << "the pt-BR lexicon " << kLexico << " is not built (make lexicon)";
        std::fclose(f);
    }
    static Saida Revisa(const std::string& texto) { return Executa({"revisar", "--lexico", kLexico, "-t", texto}, false); }
};

TEST_F(ComandoPtBr, CadaFraseTemARevisaoDela) {
    Saida s = Revisa("A casa é bela. As menina foi. Ele saiu.");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_EQ(Frases(s.texto), 3) << s.texto;
    // A sentence's result does not hang on its place in the text.
    Saida invertida = Revisa("As menina foi. A casa é bela.");
    EXPECT_TRUE(TemLinha(s.texto, "^frase 1 \\(1:1\\): [1-4] an")) << s.texto;
    EXPECT_TRUE(TemLinha(invertida.texto, "^frase 2 \\(1:16\\): [1-4] an")) << invertida.texto;

    Saida abreviatura = Revisa("O art. 5 diz isso. Ele saiu.");
    EXPECT_EQ(Frases(abreviatura.texto), 2) << abreviatura.texto;
    EXPECT_TRUE(TemLinha(abreviatura.texto, "^frase 2 \\(1:20\\): ")) << abreviatura.texto;
}

TEST_F(ComandoPtBr, ParagrafoDobradoEm40Colunas) {
    const std::string linha =
        "A menina comprou dois livros na feira. O professor explicou a lição aos alunos com calma. "
        "Os meninos jogaram bola no parque durante a tarde. Ela disse que voltaria cedo para casa.";
    std::string dobrado = linha;
    for (size_t inicio = 0;;) {  // fold at the last blank before column 40
        size_t corte = dobrado.rfind(' ', inicio + 40);
        if (inicio + 40 >= dobrado.size() || corte == std::string::npos || corte <= inicio) break;
        dobrado[corte] = '\n';
        inicio = corte + 1;
    }
    ASSERT_GE(std::count(dobrado.begin(), dobrado.end(), '\n'), 4);
    Saida umaLinha = Revisa(linha), dobrada = Revisa(dobrado);
    EXPECT_EQ(Frases(umaLinha.texto), 4) << umaLinha.texto;
    EXPECT_EQ(SemLugares(dobrada.texto), SemLugares(umaLinha.texto)) << dobrada.texto;
}

TEST_F(ComandoPtBr, NomeiaAPalavraDesconhecida) {
    Saida s = Revisa("Toda regra tem\numa excessão.");
    EXPECT_TRUE(TemLinha(s.texto, "^  desconhecida: excessão \\(2:5\\); sugestões: [^\\n]*\\bexceção\\b")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^total: 1 frase, .*, 1 palavra desconhecida,")) << s.texto;
    Saida sugerir = Executa({"sugerir", "--lexico", kLexico, "excessão", "açucar"}, false);
    EXPECT_TRUE(TemLinha(sugerir.texto, "^excessão: exceção, ")) << sugerir.texto;
    EXPECT_TRUE(TemLinha(sugerir.texto, "^açucar: açúcar, ")) << sugerir.texto;
}

// Nearest spelling first, whichever of the library's searches found it; a
// word of four letters also gets the one-letter edits the library skips.
TEST_F(ComandoPtBr, SugestoesNaOrdemDaDistancia) {
    Saida s = Executa({"sugerir", "--lexico", kLexico, "saude", "cerebro", "seje", "Seje", "excessão"}, false);
    EXPECT_TRUE(TemLinha(s.texto, "^saude: saúde, ")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^cerebro: cérebro, ")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^seje: .*\\bseja\\b")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^Seje: .*\\bSeja\\b")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^excessão: exceção, ")) << s.texto;
    // Mode 0 keeps to the words that sound alike; a rejected word is no suggestion.
    EXPECT_FALSE(TemLinha(Executa({"sugerir", "--modo", "0", "--lexico", kLexico, "seje"}).texto, "\\bseja\\b"));
    cotejo::teste::Pasta pasta;
    const std::string rejeitadas = pasta.Arquivo("rejeitadas.txt", "seja\n");
    Saida sem = Executa({"sugerir", "--lexico", kLexico, "--rejeitadas", rejeitadas, "seje"});
    EXPECT_TRUE(TemLinha(sem.texto, "^seje: ")) << sem.texto;
    EXPECT_FALSE(TemLinha(sem.texto, "\\bseja\\b")) << sem.texto;
}

TEST_F(ComandoPtBr, MostraASugestaoDaRevisao) {
    Saida s = Revisa("O micro-computador quebrou.");
    EXPECT_TRUE(TemLinha(s.texto, "^  sugestão da revisão: microcomputador$")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^total: .*, 1 sugestão da revisão,")) << s.texto;
    // In the machine format, with the word it is for and its place.
    Saida json = Executa({"revisar", "--formato", "json", "--lexico", kLexico, "-t", "Veja.\nO micro-computador quebrou."}, false);
    EXPECT_TRUE(TemLinha(json.texto, "^\\{\"tipo\":\"achado\",\"arquivo\":null,\"frase\":2,\"linha\":2,\"coluna\":3,"
                                     "\"especie\":\"sugestao_da_revisao\",\"palavra\":\"micro-computador\","
                                     "\"sugestoes\":\\[\"microcomputador\"\\]\\}$"))
        << json.texto;
}

// Real text through the workers: the same bytes as one process gives.
TEST_F(ComandoPtBr, ProcessosDaoOsMesmosBytes) {
    const std::string fortunas = "/usr/share/games/fortunes/brasil";
    if (std::FILE* f = std::fopen(fortunas.c_str(), "rb")) {
        std::fclose(f);
    } else {
        GTEST_SKIP() << fortunas << " is not installed (fortunes-br)";
    }
    const std::string texto = "head -c 30000 " + fortunas + " | ";
    auto roda = [&](const char* j) {
        return cotejo::teste::RodaPrograma("/bin/sh", {"-c", texto + COTEJO_CLI " revisar -j " + j + " --lexico " + kLexico + " -"});
    };
    Saida um = roda("1"), oito = roda("8");
    EXPECT_EQ(um.status, 0);
    EXPECT_GT(Frases(um.texto), 300);
    EXPECT_TRUE(um.texto == oito.texto);
}

}  // namespace
