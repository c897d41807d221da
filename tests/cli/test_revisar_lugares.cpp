// Where revisar says its findings are, in text as editors store it: every
// range mapped back into the input, in code points and in bytes; the line
// answer read as FILE:LINE:COL:; the input's failures among the answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/Comando.h"
#include "cli/Json.h"

namespace cotejo::teste {
namespace {

// Checks the places revisar reports in text with mixed line ends, decomposed letters, invisible
// characters and wide ones. One test saves the JSON and line answers to files and has a Python
// script compare them with the source text; the others compare the answers with places worked out
// by hand. The unit of a column depends on the format: the short answer counts code points, while
// linhas counts the cells of a terminal.
const std::string kFrases = COTEJO_FIXTURES_BIN "/frases.lex";
const std::string kLugares = COTEJO_FIXTURES_SRC "/../cli/lugares.py";

bool TemPython() { return std::system("command -v python3 >/dev/null 2>&1") == 0; }

// CR LF, CR and LF line ends, tabs, emoji, a word in NFD, a mark that
// composes with no letter, CJK text, a soft hyphen, a zero-width space,
// letters outside Windows-1252; eleven words to report.
const std::string kBloco =
    "Casa exce" "c\xCC\xA7" "a\xCC\x83" "o do mundo.\r\n\tMundo excessao \xF0\x9F\x98\x80 casa.\r\n\r\n"
    "Casa com\xC2\xADprrou exce\xE2\x80\x8B\xC3\xA7\xC3\xA3o.\rErdo\xC4\x9F" "an e \xC5\x81\xC3\xB3" "d\xC5\xBA"
    " casa\xF0\x9F\x98\x80" "excessao.\r\r"
    "\tO pa\xCC\x83o\tde casa. Excess\xC3\xA3o mundo!\n\n"
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\tcasa\xCC\xB8 excessao,\xF0\x9F\x91\x8D\t\xE4\xB8\xAD excessao.\n\n";

TEST(RevisarLugares, CadaAchadoVoltaAoTextoEmPontosEBytes) {
    if (!TemPython()) GTEST_SKIP() << "python3 is not installed";
    // With a leading byte-order mark, and a paragraph past what the command
    // holds at once, which it cuts into sentences itself.
    std::string texto = "\xEF\xBB\xBF" + kBloco + kBloco;
    // Each sentence has one word to report, excessao, and ends in a single CR, so the thousand
    // stay one paragraph of 44,000 bytes. The literal is broken before the a because a hex escape
    // takes all the hex digits that follow it: \xA7a would be read as one number.
    for (int i = 0; i < 1000; ++i) texto += "Casa exce" "c\xCC\xA7" "a\xCC\x83" "o\xC2\xAD do mundo, excessao \xF0\x9F\x98\x80.\r";
    // Together with the CR that ends the last sentence this makes an empty line, which closes the
    // long paragraph.
    texto += "\r" + kBloco;
    Pasta pasta;
    const std::string arquivo = pasta.Arquivo("doc.txt", texto);
    const std::string json = pasta.Caminho() + "/a.json", linhas = pasta.Caminho() + "/a.txt";
    const struct {
        std::vector<std::string> argumentos;
        std::string depois;
    } casos[] = {
        {{"-j", "1", arquivo}, ""},
        {{"-j", "3", arquivo}, ""},
        {{"-j", "2", "-"}, " < " + Aspas(arquivo)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos[1] + " " + c.argumentos[2]);
        for (const auto& [formato, saida] : {std::pair{"json", json}, std::pair{"linhas", linhas}}) {
            std::vector<std::string> a = {"revisar", "--lexico", kFrases, std::string("--formato=") + formato};
            a.insert(a.end(), c.argumentos.begin(), c.argumentos.end());
            ASSERT_EQ(RodaPrograma(COTEJO_CLI, a, false, "", c.depois + " > " + Aspas(saida)).status, 0);
        }
        // The script gets the file itself even where the command read standard input, since the
        // places must be the same.
        Saida s = RodaPrograma("python3", {kLugares, arquivo, json, linhas});
        ASSERT_EQ(s.status, 0) << s.texto;
        EXPECT_TRUE(TemLinha(s.texto, "\"erros\": \\[\\]")) << s.texto;
        // Eleven words in each of the three blocks and one in each of the 1,000 sentences: 33 +
        // 1000.
        EXPECT_TRUE(TemLinha(s.texto, "^\\{\"achados\": 1033, ")) << s.texto;
        // The eight different words in code point order, capitals before small letters and Ł last.
        // pão comes out composed though the text has it decomposed, and exceção is absent though
        // some of its copies hold an invisible character.
        EXPECT_TRUE(TemLinha(s.texto, "\"palavras\": \\[\"Erdoğan\", \"Excessão\", \"casa\xCC\xB8\", \"comprrou\", \"e\", \"excessao\", "
                                      "\"pão\", \"Łódź\"\\]"))
            << s.texto;
    }
}

TEST(RevisarLugares, TextoComoOsEditoresGuardam) {
    const struct {
        const char* nome;
        std::string texto;
        // Patterns the answer must have, and patterns it must not have. In the NFD text the
        // cedilla and the tilde take a column each, so excessao is at 1:16, where composed letters
        // would put it at 1:14. A soft hyphen or a zero-width space takes a column too, but does
        // not split its word. CR LF is one line end, and so is a lone CR.
        std::vector<std::string> ha, naoHa;
    } casos[] = {
        {"NFD", "Casa exce" "c\xCC\xA7" "a\xCC\x83" "o excessao pa\xCC\x83o.",
         {"^  desconhecida: excessao \\(1:16\\); sugestões: exceção$", "^  desconhecida: pão \\(1:25\\)"},
         {"desconhecida: exce[^s]", "desconhecida: pa "}},
        // The mark is no item and takes no column.
        {"BOM", "\xEF\xBB\xBF" "excessao casa.", {"^frase 1 \\(1:1\\)", "^  desconhecida: excessao \\(1:1\\)"}, {"\xEF\xBB\xBF"}},
        {"CR", "Casa excessao.\rMundo excessao.\r\rExcessao.",
         {"^frase 2 \\(2:1\\)", "^  desconhecida: excessao \\(2:7\\)", "^frase 3 \\(4:1\\)", "^total: 3 frases"},
         {}},
        {"CR LF", "Casa.\r\nMundo\r\nexcessao.\r\n\r\nCasa.",
         {"^frase 2 \\(2:1\\)", "^  desconhecida: excessao \\(3:1\\)", "^frase 3 \\(5:1\\)"},
         {}},
        {"hífen condicional", "Casa exce\xC2\xAD\xC3\xA7\xC3\xA3o excessao.", {"^  desconhecida: excessao \\(1:15\\)"},
         {"desconhecida: exce[^s]"}},
        {"largura zero", "exce\xE2\x80\x8B\xC3\xA7\xC3\xA3o casa ex\xE2\x80\x8D" "ce\xE2\x81\xA0\xC3\xA7\xC3\xA3o excessao.",
         {"^  desconhecida: excessao \\(1:25\\)"},
         {"desconhecida: (exce|ção|ex|ce)[ ;]"}},
        {"fora do Windows-1252", "Casa Erdo\xC4\x9F" "an e \xC5\x81\xC3\xB3" "d\xC5\xBA, Erdog\xCC\x86" "an.",
         {"^  desconhecida: Erdoğan \\(1:6\\); sem sugestões$", "^  desconhecida: Łódź \\(1:16\\); sem sugestões$",
          "^  desconhecida: Erdoğan \\(1:22\\); sem sugestões$"},
         {"desconhecida: (Erdo|an|ód|d|Erdog) "}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Saida s = RodaPrograma(COTEJO_CLI, {"revisar", "--lexico", kFrases, "-t", c.texto}, false);
        EXPECT_EQ(s.status, 0) << s.texto;
        for (const std::string& p : c.ha) EXPECT_TRUE(TemLinha(s.texto, p)) << p << "\n" << s.texto;
        // These would show a word broken at a mark or a foreign letter, such as exce or Erdo
        // reported alone.
        for (const std::string& p : c.naoHa) EXPECT_FALSE(TemLinha(s.texto, p)) << p << "\n" << s.texto;
    }
}

TEST(RevisarLugares, LinhaPorAchadoNaConvencaoGnu) {
    Pasta pasta;
    const std::string a = pasta.Arquivo("a.txt", "Mundo casa.\n\nCasa excessao.");
    Saida s = RodaPrograma(COTEJO_CLI, {"revisar", "--lexico", kFrases, "--formato", "linhas", "-t", "Mundo, excessao.", a},
                           false);
    EXPECT_EQ(s.status, 0) << s.texto;
    // The whole answer is compared, so a sentence line or a total in this format would fail.
    EXPECT_EQ(Linhas(s.texto), (std::vector<std::string>{
                                   "-t 1:1:8: desconhecida: excessao; sugestões: exceção",
                                   a + ":3:6: desconhecida: excessao; sugestões: exceção",
                               }))
        << s.texto;
    // The columns as a terminal shows them: a tab to the next multiple of 8,
    // an emoji and a CJK ideograph 2, a combining mark 0.
    s = RodaPrograma(COTEJO_CLI, {"revisar", "--lexico", kFrases, "--formato", "linhas", "-t",
                                  "\tCasa\xF0\x9F\x98\x80 excessao \xE6\x97\xA5\xE6\x9C\xAC\texcessao pa\xCC\x83o excessao."},
                     false);
    // The tab leads to cell 9, Casa takes 9 to 12, the emoji 13 and 14 and a space 15, so excessao
    // is at 16; in code points it would be 8. It ends at 23, the ideographs fill 25 to 28, and the
    // next tab leads to 33. pão takes three cells from 42, which puts the last word at 46. A lone
    // -t text keeps its name here, unlike in the short answer.
    EXPECT_EQ(Linhas(s.texto), (std::vector<std::string>{
                                   "-t 1:1:9: frase sem análise completa",
                                   "-t 1:1:16: desconhecida: excessao; sugestões: exceção",
                                   "-t 1:1:33: desconhecida: excessao; sugestões: exceção",
                                   "-t 1:1:42: desconhecida: pão; sem sugestões",
                                   "-t 1:1:46: desconhecida: excessao; sugestões: exceção",
                               }))
        << s.texto;
}

TEST(RevisarLugares, ErrosDeEntradaSaoLinhasJson) {
    Pasta pasta;
    const std::string bom = pasta.Arquivo("bom.txt", "Mundo casa.");
    const std::string ruim = pasta.Arquivo("ruim.txt", "Casa mundo.\n\nMundo ol\xE1.\n");
    const std::string falta = pasta.Caminho() + "/falta.txt";
    // This name is itself not valid UTF-8. The file must still open by its true bytes, while the
    // JSON shows U+FFFD for the bad one.
    const std::string nome = pasta.Arquivo("n\xE3o.txt", "Casa.");
    for (const char* j : {"1", "3"}) {
        SCOPED_TRACE(std::string("-j ") + j);
        Saida s = RodaPrograma(COTEJO_CLI, {"revisar", "--lexico", kFrases, "--formato=json", "-j", j, bom, ruim, falta, nome},
                               false);
        EXPECT_EQ(s.status, 2) << s.texto;
        std::vector<ObjetoJson> objetos;
        for (const std::string& l : Linhas(s.texto)) {
            ObjetoJson o;
            ASSERT_TRUE(LeJson(l).Objeto(&o)) << l;
            objetos.push_back(o);
        }
        std::vector<std::string> ordem;
        // Reduces each object to its tipo and, where it has one, the file name without the folder;
        // the + 1 drops the slash.
        for (const ObjetoJson& o : objetos)
            ordem.push_back(o.at("tipo").texto + (o.count("arquivo") && o.at("arquivo").tipo == ValorJson::Texto
                                                      ? " " + o.at("arquivo").texto.substr(pasta.Caminho().size() + 1)
                                                      : ""));
        // Each in its place: the bad text's error after what came before it,
        // which is reviewed.
        EXPECT_EQ(ordem, (std::vector<std::string>{"formato", "frase bom.txt", "frase ruim.txt", "frase ruim.txt",
                                                   "achado ruim.txt", "achado ruim.txt", "erro ruim.txt",
                                                   "erro falta.txt", "frase n\xEF\xBF\xBDo.txt", "total"}));
        // Stops on any other count, because objects 6 and 7 are taken by position below.
        ASSERT_EQ(objetos.size(), 10u);
        const ObjetoJson& utf8 = objetos[6];
        EXPECT_EQ(utf8.at("especie").texto, "utf8_invalido");
        EXPECT_EQ(utf8.at("linha").numero, 3);
        EXPECT_EQ(utf8.at("coluna").numero, 9);
        EXPECT_EQ(utf8.at("byte").numero, 21);
        EXPECT_NE(utf8.at("mensagem").texto.find("UTF-8"), std::string::npos);
        const ObjetoJson& abre = objetos[7];
        EXPECT_EQ(abre.at("especie").texto, "nao_abre");
        // A file that did not open has no place to point at, so these fields are present but null.
        for (const char* campo : {"linha", "coluna", "byte"}) EXPECT_EQ(abre.at(campo).tipo, ValorJson::Nulo) << campo;
        EXPECT_FALSE(abre.at("mensagem").texto.empty());
    }
}

}  // namespace
}  // namespace cotejo::teste
