// The cotejo command on the real pt-BR lexicon: every sentence reviewed,
// the words without readings named, the review's own suggestion shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/Comando.h"
#include "cli/LexicoPtBr.h"

namespace cotejo::teste {
namespace {

const std::string kLexico = COTEJO_DATA_DIR "/pt_BR.lex";

class ComandoPtBr : public ComLexicoPtBr {
protected:
    static Saida Revisa(const std::string& texto) { return Executa({"revisar", "--lexico", kLexico, "-t", texto}, false); }
};

TEST_F(ComandoPtBr, CadaFraseTemARevisaoDela) {
    Saida s = Revisa("A casa é bela. As menina foi. Ele saiu.");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_EQ(Frases(s.texto), 3) << s.texto;
    // A sentence's result does not hang on its place in the text.
    Saida invertida = Revisa("As menina foi. A casa é bela.");
    EXPECT_TRUE(TemLinha(s.texto, "^frase 1 \\(1:1\\): confirmada pela gramática \\([1-4] an")) << s.texto;
    EXPECT_TRUE(TemLinha(invertida.texto, "^frase 2 \\(1:16\\): confirmada pela gramática \\([1-4] an")) << invertida.texto;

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
    Pasta pasta;
    const std::string rejeitadas = pasta.Arquivo("rejeitadas.txt", "seja\n");
    Saida sem = Executa({"sugerir", "--lexico", kLexico, "--rejeitadas", rejeitadas, "seje"});
    EXPECT_TRUE(TemLinha(sem.texto, "^seje: ")) << sem.texto;
    EXPECT_FALSE(TemLinha(sem.texto, "\\bseja\\b")) << sem.texto;
}

// The word a writer meant, first or among the five revisar shows: a swap of
// neighbours is one edit; letters of one sound weigh as Brazilian speech has
// them; two words written as one are parted, with the sounds of one part
// (con, com); no split of a word that is only a name beats a word; a long
// word's skipped syllable; a word the library finds nothing common near gets
// the nearer words of running text.
TEST_F(ComandoPtBr, SugestoesQueOEscritorEspera) {
    const struct {
        const char* escrita;
        const char* antes;  // the suggestions before the word meant, as a pattern
        const char* certa;
    } kCasos[] = {
        {"cmoo", "", "como"},           {"aidna", "", "ainda"},         {"pessa", "", "peça"},
        {"pasoca", "", "paçoca"},       {"enxer", "", "encher"},        {"derrepente", "", "de repente"},
        {"apartir", "", "a partir"},    {"porisso", "", "por isso"},    {"denovo", "", "de novo"},
        {"pobrema", "", "problema"},    {"metarmofose", "", "metamorfose"},  // a letter out of place
        {"seje", "([^,]+, ){0,4}", "seja"}, {"qeu", "", "que"},
        {"concerteza", "", "com certeza"}, {"enteresse", "", "interesse"}, {"peneu", "", "pneu"},
        {"onibus", "", "ônibus"},       {"Erick", "", "Erica"},         {"difente", "([^,]+, ){0,2}", "diferente"},
        {"tanbem", "", "também"},       {"rítimo", "", "ritmo"},
    };
    std::vector<std::string> argumentos = {"sugerir", "--lexico", kLexico};
    for (const auto& c : kCasos) argumentos.push_back(c.escrita);
    Saida s = Executa(argumentos, false);
    ASSERT_EQ(s.status, 0) << s.texto;
    for (const auto& c : kCasos)
        EXPECT_TRUE(TemLinha(s.texto, std::string("^") + c.escrita + ": " + c.antes + c.certa + "(,|$)"))
            << c.escrita << " -> " << c.certa << "\n" << s.texto;
    // Paçoca before the spelling whose c sounds as k.
    EXPECT_TRUE(TemLinha(s.texto, "^pasoca: paçoca, .*\\bpacoca\\b")) << s.texto;
}

// A split is made only of words the running text holds that are more than
// a name, an acronym or an abbreviation, and of the single letters only a,
// e, o and à: every split offered for words that invite one, part by part.
TEST_F(ComandoPtBr, SeparaSoEmPalavrasComuns) {
    std::set<std::string> contadas;
    std::ifstream frequencias(COTEJO_DATA_DIR "/pt_BR.frequencias.txt");
    for (std::string palavra, n; frequencias >> palavra >> n;) contadas.insert(palavra);
    ASSERT_GT(contadas.size(), 1000u);
    std::vector<std::string> argumentos = {"sugerir", "--lexico", kLexico};
    for (const char* w : {"onibus", "Erick", "peneu", "enteresse", "concerteza", "derrepente", "emcima", "cenora",
                          "enpresa", "apartir", "agente", "Osvaldo", "aonde", "ebola", "ufpr", "denovo", "sobretudo"})
        argumentos.push_back(w);
    Saida s = Executa(argumentos, false);
    ASSERT_EQ(s.status, 0) << s.texto;
    std::set<std::string> partes;
    int separadas = 0;
    for (const std::string& linha : Linhas(s.texto)) {
        std::string resto = linha.substr(linha.find(": ") + 2);
        for (size_t i = 0, f; i < resto.size(); i = f + 2) {
            f = std::min(resto.find(", ", i), resto.size());
            const std::string sugestao = resto.substr(i, f - i);
            const size_t branco = sugestao.find(' ');
            if (branco == std::string::npos) continue;
            ++separadas;
            partes.insert(sugestao.substr(0, branco));
            partes.insert(sugestao.substr(branco + 1));
        }
    }
    EXPECT_GE(separadas, 6) << s.texto;
    for (const std::string& p : partes) {
        SCOPED_TRACE(p);
        std::string w = p;  // a capital first, as the word was written
        if (w[0] >= 'A' && w[0] <= 'Z') w[0] = static_cast<char>(w[0] - 'A' + 'a');
        EXPECT_TRUE(contadas.count(w));
        if (w.size() == 1 || w == "à") {
            EXPECT_TRUE(w == "a" || w == "e" || w == "o" || w == "à");
            continue;
        }
        Saida c = Executa({"categorias", "--lexico", kLexico, "--", w}, false);
        EXPECT_TRUE(TemLinha(c.texto, "^  [0-9]+ (Sub|Adj|Ver|Adv|Art|Con|Int|Num|Pre|Pro|Ctr|Enc|Mes) ")) << c.texto;
    }
}

TEST_F(ComandoPtBr, MostraASugestaoDaRevisao) {
    Saida s = Revisa("O micro-computador quebrou.");
    EXPECT_TRUE(TemLinha(s.texto, "^  a revisão propõe escrever: microcomputador, em vez de micro-computador \\(1:3\\)$"))
        << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^total: .*, 1 grafia proposta pela revisão,")) << s.texto;
    // In the machine format, with the word it is for and its place.
    Saida json = Executa({"revisar", "--formato", "json", "--lexico", kLexico, "-t", "Veja.\nO micro-computador quebrou."}, false);
    EXPECT_TRUE(TemLinha(json.texto, "^\\{\"tipo\":\"achado\",\"arquivo\":null,\"texto\":1,\"frase\":2,\"linha\":2,\"coluna\":3,"
                                     "\"linha_fim\":2,\"coluna_fim\":19,\"byte_inicio\":8,\"byte_fim\":24,"
                                     "\"especie\":\"sugestao_da_revisao\",\"palavra\":\"micro-computador\","
                                     "\"sugestoes\":\\[\"microcomputador\"\\]\\}$"))
        << json.texto;
}

// A prefix joined to the next word as today's spelling writes it, the r or
// s after a vowel doubled, an accent of the prefix dropped; the proposal at
// the words it joins in each format.
TEST_F(ComandoPtBr, SugereOPrefixoJuntoComoSeEscreve) {
    const std::pair<const char*, const char*> casos[] = {
        {"mini-saia", "minissaia"},         {"mini-série", "minissérie"},     {"micro-sistema", "microssistema"},
        {"micro-computador", "microcomputador"}, {"super-mercado", "supermercado"}, {"semi-novo", "seminovo"},
        {"sub-solo", "subsolo"},             {"mini-cassete", "minicassete"},  {"micro-empresa", "microempresa"},
        {"rádio-difusão", "radiodifusão"},   {"anti-aéreo", "antiaéreo"},      {"Mini-Saia", "Minissaia"},
    };
    std::vector<std::string> textos;
    for (const auto& [escrita, junta] : casos) textos.insert(textos.end(), {"-t", std::string("Ele viu a ") + escrita + " ontem."});
    auto revisa = [&](const char* formato) {
        std::vector<std::string> a = {"revisar", "--lexico", kLexico, "--formato", formato};
        a.insert(a.end(), textos.begin(), textos.end());
        return Executa(a, false).texto;
    };
    const std::string curto = revisa("curto"), json = revisa("json"), linhas = revisa("linhas");
    for (size_t i = 0; i < std::size(casos); ++i) {
        const std::string escrita = casos[i].first, junta = casos[i].second, n = std::to_string(i + 1);
        SCOPED_TRACE(escrita);
        const auto pontos = std::count_if(escrita.begin(), escrita.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_TRUE(TemLinha(curto, "^-t " + n + ": frase 1 \\(1:1\\): .*\n  a revisão propõe escrever: " + junta +
                                        ", em vez de " + escrita + " \\(1:11\\)$"))
            << curto;
        EXPECT_TRUE(TemLinha(linhas, "^-t " + n + ":1:11: sugestão da revisão: " + escrita + "; sugestões: " + junta + "$"))
            << linhas;
        EXPECT_TRUE(TemLinha(json, "^\\{\"tipo\":\"achado\",\"arquivo\":null,\"texto\":" + n +
                                       ",\"frase\":1,\"linha\":1,\"coluna\":11,\"linha_fim\":1,\"coluna_fim\":" +
                                       std::to_string(11 + pontos) + ",\"byte_inicio\":10,\"byte_fim\":" +
                                       std::to_string(10 + escrita.size()) +
                                       ",\"especie\":\"sugestao_da_revisao\",\"palavra\":\"" + escrita +
                                       "\",\"sugestoes\":\\[\"" + junta + "\"\\]\\}$"))
            << json;
    }
}

// A name or an acronym written in lower case is reported with the common word; with its capitals it is a name.
TEST_F(ComandoPtBr, NomeEmMinusculasEDesconhecido) {
    Saida s = Revisa("A mae de Ana foi a Roma. Ele so viu o SOS.");
    EXPECT_TRUE(TemLinha(s.texto, "^  desconhecida: mae \\(1:3\\); sugestões: mãe, ")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^  desconhecida: so \\(1:30\\); sugestões: só, ")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^total: 2 frases, .*, 2 palavras desconhecidas,")) << s.texto;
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
        return RodaPrograma("/bin/sh", {"-c", texto + COTEJO_CLI " revisar -j " + j + " --lexico " + kLexico + " -"});
    };
    Saida um = roda("1"), oito = roda("8");
    EXPECT_EQ(um.status, 0);
    EXPECT_GT(Frases(um.texto), 300);
    EXPECT_TRUE(um.texto == oito.texto);
}

}  // namespace
}  // namespace cotejo::teste
