// The cotejo command run as a user runs it, on test lexicons: its exit
// status and what it prints.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>

#include "cli/Comando.h"
#include "support/Fifo.h"

// Starts the built programs as child processes and matches their exit status and text against
// patterns, so a change of wording in the command breaks tests here. Executa and RodaPrograma
// return a Saida with status and texto; TemLinha, Linhas, Frases and SemLugares then pick that
// text apart. The last flag of Executa chooses between standard output alone and both streams
// together, which lets a test tell an answer from a refusal. Answers end with status 0 and
// refusals with 2. The tests share no state but the read-only paths of two fixture lexicons, and
// files they need are made in a Pasta or a FifoTemporario of their own.
extern char** environ;

namespace cotejo::teste {
namespace {

// The macro is a string literal, so the file name is joined to it at compile time; it must stay a
// literal for this to build.
const std::string kLexico = COTEJO_FIXTURES_BIN "/comando.lex";
const std::string kFrases = COTEJO_FIXTURES_BIN "/frases.lex";

// A text of n sentences of the fixture lexicon, long enough to take a while.
std::string TextoLongo(int n) {
    // One round adds 17 bytes and no line feed, so 20000 rounds give 340000 bytes in a single
    // paragraph. NenhumArquivoFicaParaTras needs both: a text larger than a pipe holds, and no
    // paragraph end at which a review could begin early.
    std::string t;
    for (int i = 0; i < n; ++i) t += "A casa do mundo. ";
    return t;
}

TEST(ComandoRevisar, UmaRespostaPorFrase) {
    // A colon, a semicolon and an ellipsis end a sentence just as a full stop does, which is how
    // the third text comes to 4. Texts that are empty or only blank give 0 sentences and still
    // status 0.
    const struct {
        const char* texto;
        int frases;
    } casos[] = {
        {"Mundo. Casa mundo! Mundo casa?", 3},
        // The point of an abbreviation does not end the sentence.
        {"O art. 5 diz isso. Ele saiu.", 2},
        {"Casa: mundo; casa... Mundo", 4},
        // A blank line ends a paragraph, and with it a sentence.
        {"Casa mundo\n\nMundo casa", 2},
        // A final line feed is no item, and no sentence.
        {"Mundo.\n", 1},
        {"", 0},
        {" \n \n", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Saida s = Executa({"revisar", "--lexico", kFrases, "-t", c.texto}, false);
        EXPECT_EQ(s.status, 0) << s.texto;
        EXPECT_EQ(Frases(s.texto), c.frases) << s.texto;
        // The s is optional in the pattern because a count of 1 prints the singular. The comma
        // after it keeps the match on the whole word.
        EXPECT_TRUE(TemLinha(s.texto, "^total: " + std::to_string(c.frases) + " frases?, ")) << s.texto;
        // Standard output may hold only these three kinds of line. A new kind of line in the short
        // format has to be added to this pattern.
        for (const std::string& l : Linhas(s.texto))
            EXPECT_TRUE(TemLinha(l, "^(frase [0-9]+ \\([0-9]+:[0-9]+\\): |  desconhecida: |total: )")) << l;
    }
    // Places are line:column, both from 1. In the first text "O art. 5 diz isso." fills columns 1
    // to 18 and the blank is 19, so the second sentence starts at 1:20.
    const struct {
        const char* texto;
        std::initializer_list<const char*> lugares;  // where each sentence starts
    } lugares[] = {
        {"O art. 5 diz isso. Ele saiu.", {"1:1", "1:20"}},
        // The point after "etc." is also the full stop before a capital; "do"
        // is two items at one place.
        {"Casa etc. Mundo casa do mundo. Casa.", {"1:1", "1:11", "1:32"}},
    };
    for (const auto& c : lugares) {
        Saida s = Executa({"revisar", "--lexico", kFrases, "-t", c.texto});
        int n = 0;
        // The increment inside the pattern numbers the sentences from 1, and leaves n at the
        // number of places listed.
        for (const char* l : c.lugares)
            EXPECT_TRUE(TemLinha(s.texto, "^frase " + std::to_string(++n) + " \\(" + l + "\\): ")) << s.texto;
        // Without this count an extra sentence after the last listed place would go unnoticed.
        EXPECT_EQ(Frases(s.texto), n) << s.texto;
    }
    // A paragraph longer than one review's 2048 items.
    std::string longo;
    // Each round is three items, two words and a point, so 1000 rounds make 3000 items and the
    // paragraph cannot fit in one review.
    for (int i = 0; i < 1000; ++i) longo += "Mundo casa. ";
    Saida s = Executa({"revisar", "--lexico", kFrases, "-t", longo}, false);
    EXPECT_EQ(Frases(s.texto), 1000);
    // A round is 12 bytes, so sentence 1000 starts after 999 * 12 = 11988 columns, at 11989.
    // Numbers and columns must therefore run on across the reviews the paragraph is split into.
    EXPECT_TRUE(TemLinha(s.texto, "^frase 1000 \\(1:11989\\): confirmada pela gramática \\(1 análise completa\\)$")) << s.texto.substr(s.texto.size() - 300);
}

TEST(ComandoRevisar, ParagrafoDobradoDaOQueDaNumaLinha) {
    const std::string linha = "Casa do mundo, excessao da casa. O art. 5 da casa. Mundo excessao mundo.";
    std::string dobrado = linha;
    // The folds fall after a comma (14), after a full stop (32), inside "art. 5" (39) and between
    // two plain words (56). The third would split the sentence if a line feed after the
    // abbreviation's point counted as an end.
    for (size_t p : {14u, 32u, 39u, 56u}) {
        // Only blanks may be replaced: the text then keeps its length and its words, and the two
        // runs stay comparable. Changing the sentence above means finding these offsets again.
        ASSERT_EQ(dobrado[p], ' ') << p;
        dobrado[p] = '\n';
    }
    Saida umaLinha = Executa({"revisar", "--lexico", kFrases, "-t", linha});
    Saida dobrada = Executa({"revisar", "--lexico", kFrases, "-t", dobrado});
    EXPECT_EQ(Frases(umaLinha.texto), 3) << umaLinha.texto;
    // Places are taken out of both sides because folding moves them: the first excessao is at 1:16
    // in one text and at 2:1 in the other.
    EXPECT_EQ(SemLugares(dobrada.texto), SemLugares(umaLinha.texto));
    // The places are those of the text as given.
    EXPECT_TRUE(TemLinha(dobrada.texto, "^  desconhecida: excessao \\(2:1\\)")) << dobrada.texto;
    // The fourth line is "5 da casa. Mundo", where Mundo begins at column 12. A sentence can start
    // in the middle of a line.
    EXPECT_TRUE(TemLinha(dobrada.texto, "^frase 3 \\(4:12\\)")) << dobrada.texto;
}

TEST(ComandoRevisar, NomeiaAPalavraSemLeituraComLugarESugestoes) {
    // The two blanks that open the second line count as columns, which puts excessão at 9 and not
    // at 7.
    Saida s = Executa({"revisar", "--lexico", kFrases, "-t", "A casa,\n  mas a excessão."});
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^  desconhecida: excessão \\(2:9\\); sugestões: exceção$")) << s.texto;
    // The fixture lexicon is small: four of the five words have no reading in it, so the total
    // counts more than the word checked above.
    EXPECT_TRUE(TemLinha(s.texto, "^total: 1 frase, .* 4 palavras desconhecidas,")) << s.texto;
    // A word of an opened user dictionary is not named.
    Pasta pasta;
    // The dictionary is written with one byte per letter, E3 for ã, while the text on the command
    // line is UTF-8. The escape ends before the o, which is no hexadecimal digit.
    std::string dicionario = pasta.Arquivo("dic.txt", "excess\xE3o\n");
    Saida comLista = Executa({"revisar", "--lexico", kFrases, "--dicionario", dicionario, "-t", "A casa, mas a excessão."});
    EXPECT_EQ(comLista.texto.find("desconhecida: excessão"), std::string::npos) << comLista.texto;
    // The dictionary silences only the words it lists; mas is still reported.
    EXPECT_TRUE(TemLinha(comLista.texto, "^  desconhecida: mas ")) << comLista.texto;
}

TEST(ComandoRevisar, DizQuandoABuscaFoiInterrompida) {
    const std::string lexico = COTEJO_FIXTURES_BIN "/orcamento.lex";
    std::string dificil = "Emera tibui";
    // Each round adds 9 bytes to the first 11, giving 56. The point is column 57 and the blank 58,
    // hence the second sentence at 1:59 below. Changing the number of rounds moves that place.
    for (int i = 0; i < 5; ++i) dificil += " do de au";
    Saida s = Executa({"revisar", "--lexico", lexico, "-t", dificil + ". Au."}, false);
    EXPECT_TRUE(TemLinha(s.texto, "^frase 1 \\(1:1\\): não confirmada pela gramática: talvez um erro de concordância, talvez uma "
                                  "construção que ela não cobre; revisão cortada no limite da busca: .*$")) << s.texto;
    // The pattern allows no comma in this line: the cut in the first sentence must not carry over
    // to the next one.
    EXPECT_TRUE(TemLinha(s.texto, "^frase 2 \\(1:59\\): [^,]*$")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^total: 2 frases, 1 confirmada pela gramática, 1 não confirmada \\(o que não quer dizer erro\\), .*, "
                                  "1 revisão cortada$")) << s.texto;
}

TEST(ComandoRevisar, CaracteresForaDoWindows1252SaoItensAParte) {
    // EF BF BD is the UTF-8 form of U+FFFD, shown for an item whose character Windows-1252 lacks.
    // Items are numbered from 0, and a list may skip some: the last one leaves out 5 and 6.
    const struct {
        const char* texto;
        std::initializer_list<const char*> linhas;  // in this order, one per item
    } casos[] = {
        {"Olá 😀 mundo.", {"^0\\) Olá -->", "^1\\) \xEF\xBF\xBD -->$", "^2\\) mundo --> SUBST$", "^3\\) \\. -->"}},
        // No blank around it: the stand-in still cuts the words apart.
        {"Olá😀mundo→x.", {"^1\\) \xEF\xBF\xBD -->$", "^2\\) mundo --> SUBST$", "^3\\) \xEF\xBF\xBD -->$"}},
        // The text's own ‹ and › keep showing as written.
        {"‹α› mundo", {"^0\\) ‹ -->$", "^1\\) \xEF\xBF\xBD -->$", "^2\\) › -->$", "^3\\) mundo --> SUBST$"}},
        // The characters of Windows-1252's own row 0x80 to 0x9F go there and back.
        {"“mundo” – €5 ok…",
         {"^0\\) “ -->$", "^1\\) mundo --> SUBST$", "^2\\) ” -->$", "^3\\) – --> HIFEN$", "^4\\) € -->$", "^7\\) … -->$"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Saida s = Executa({"revisar", "--completo", "--lexico", kLexico, "-t", c.texto});
        EXPECT_EQ(s.status, 0) << s.texto;
        EXPECT_TRUE(TemLinha(s.texto, "^frase 1 \\(1:1\\): ")) << s.texto;
        std::string padrao;
        // The patterns become one, joined by "[^]*", which also runs over line feeds. The lines
        // must then come in the order listed, with others allowed between them.
        for (const char* l : c.linhas) padrao += (padrao.empty() ? "" : "[^]*") + std::string(l);
        EXPECT_TRUE(TemLinha(s.texto, padrao)) << s.texto;
    }
}

TEST(ComandoRevisar, RecusaUtf8Invalido) {
    // In turn: a lead byte with nothing after it, an overlong form of the slash, the surrogate
    // U+D800, U+110000 just past the last code point, and a three-byte character cut after two.
    for (const char* texto : {"ol\xE1", "\xC0\xAF", "a\xED\xA0\x80", "\xF4\x90\x80\x80", "mundo \xE2\x82"}) {
        Saida s = Executa({"revisar", "--lexico", kLexico, "-t", texto});
        EXPECT_EQ(s.status, 2) << s.texto;
        EXPECT_NE(s.texto.find("não é UTF-8 válido"), std::string::npos) << s.texto;
    }
}

TEST(ComandoPalavras, RecusamPalavraQueOWindows1252NaoEscreve) {
    for (const char* comando : {"sugerir", "categorias"}) {
        Saida s = Executa({comando, "--lexico", kLexico, "mundo😀"});
        EXPECT_EQ(s.status, 2) << comando << ": " << s.texto;
        // An answer line begins with the word and a colon, so its absence shows that the word was
        // refused and not looked up in part.
        EXPECT_EQ(s.texto.find("mundo😀:"), std::string::npos) << s.texto;
    }
}

TEST(ComandoSugerir, ParecidasPrimeiro) {
    Saida s = Executa({"sugerir", "--lexico", kFrases, "munda", "excessão"});
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^munda: mundo$")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^excessão: exceção$")) << s.texto;
    // A word without suggestions still gets its line, so the output keeps one line for each word
    // asked.
    EXPECT_TRUE(TemLinha(Executa({"sugerir", "--lexico", kFrases, "zzzz"}).texto, "^zzzz: \\(nenhuma\\)$"));
}

TEST(ComandoOpcoes, ComoEmQualquerFerramenta) {
    // A value after -t is taken as it stands even when it begins with a dash, so "--help" there is
    // text to review. After "--" the same word is a file name, and without either "-5 graus" is
    // read as an option.
    const struct {
        std::vector<std::string> argumentos;
        int status;
        const char* padrao;  // on standard output, or, for a refusal, on standard error
    } casos[] = {
        {{"-h"}, 0, "^uso:$"},
        {{"--help"}, 0, "^  cotejo revisar "},
        {{"--version"}, 0, "^cotejo [0-9]+\\.[0-9]+$"},
        {{"-V"}, 0, "^cotejo [0-9]+\\.[0-9]+$"},
        {{"revisar", "-h"}, 0, "^uso: cotejo revisar "},
        {{"sugerir", "--version"}, 0, "^cotejo [0-9]+\\.[0-9]+$"},
        {{"sugerir", "--modo=1", "--lexico=" + kFrases, "munda"}, 0, "^munda: mundo"},
        {{"sugerir", "--modo", "1", "--lexico", kFrases, "munda"}, 0, "^munda: mundo"},
        {{"revisar", "--lexico", kFrases, "-t", "- Oi, tudo bem?"}, 0, "^frase 1 \\(1:1\\): "},
        {{"revisar", "--lexico", kFrases, "--texto=- Oi, tudo bem?"}, 0, "^frase 1 \\(1:1\\): "},
        {{"revisar", "--lexico", kFrases, "-t", "-5 graus"}, 0, "^frase 1 \\(1:1\\): "},
        {{"revisar", "--lexico", kFrases, "-t", "--help"}, 0, "^frase 1 "},
        {{"revisar", "--lexico", kFrases, "--", "--help"}, 2, "--help: o arquivo ou a pasta não existe"},
        {{"revisar", "--lexico", kFrases, "-j", "0", "-t", "Mundo."}, 2, "-j pede um número"},
        {{"revisar", "--lexico", kFrases, "--formato", "xml", "-t", "Mundo."}, 2, "--formato pede curto, json ou linhas"},
        {{"revisar", "--lexico", kFrases, "--formato=json", "--completo", "-t", "Mundo."}, 2, "--completo não vale"},
        {{"sugerir", "-t", "x", "--lexico", kFrases, "casa"}, 2, "opção desconhecida para sugerir: -t"},
        {{"revisar", "--lexico", kFrases, "-5 graus"}, 2, "opção desconhecida para revisar: -5"},
        {{"versao", "--lexico", "x"}, 2, "opção desconhecida para versao: --lexico"},
        {{"versao", "x"}, 2, "versao não leva argumentos"},
        {{"sugerir", "--modo", "7", "--lexico", kFrases, "casa"}, 2, "--modo pede 0, 1 ou 2"},
        {{"sugerir", "--modo=-1", "--lexico", kFrases, "casa"}, 2, "--modo pede 0, 1 ou 2"},
        {{"sugerir", "--completo", "--lexico", kFrases, "casa"}, 2, "opção desconhecida para sugerir: --completo"},
        {{"categorias", "--modo", "0", "--lexico", kFrases, "casa"}, 2, "opção desconhecida para categorias"},
        {{"revisar", "--lexico"}, 2, "a opção --lexico pede um valor"},
        {{"categorias", "--lexico", kFrases, ""}, 2, "palavra vazia"},
        {{"sugerir", "--lexico", kFrases, ""}, 2, "palavra vazia"},
        {{"fazer"}, 2, "comando desconhecido: fazer"},
        {{"--zzz"}, 2, "opção desconhecida: --zzz"},
        {{}, 2, "^uso:$"},
    };
    for (const auto& c : casos) {
        std::string linha;
        for (const auto& a : c.argumentos) linha += a + " ";
        SCOPED_TRACE(linha);
        // Two runs, because the stream matters: an answer must be on standard output alone, while
        // a refusal is looked for in both streams together.
        Saida saida = Executa(c.argumentos, false);
        Saida tudo = Executa(c.argumentos, true);
        EXPECT_EQ(saida.status, c.status) << tudo.texto;
        EXPECT_TRUE(TemLinha(c.status == 0 ? saida.texto : tudo.texto, c.padrao)) << tudo.texto;
        // A refusal must come before any review: options are checked first, even when the text
        // itself is good.
        if (c.status != 0) {
            EXPECT_EQ(saida.texto.find("frase 1"), std::string::npos) << saida.texto;
        }
    }
    for (const char* sub : {"versao", "revisar", "categorias", "sugerir", "adicionar"}) {
        Saida s = Executa({sub, "--help"}, false);
        EXPECT_EQ(s.status, 0) << sub;
        // rfind with position 0 can match only at the start, so this asks whether the help begins
        // with the usage line.
        EXPECT_EQ(s.texto.rfind(std::string("uso: cotejo ") + sub, 0), 0u) << s.texto;
        EXPECT_NE(s.texto.find("-- termina as opções"), std::string::npos) << s.texto;
        EXPECT_EQ(Executa({sub, "-V"}, false).status, 0) << sub;
    }
    // Given too few words, a subcommand refuses with its help's usage line.
    for (const char* sub : {"categorias", "sugerir", "adicionar"}) {
        const std::string ajuda = Executa({sub, "--help"}, false).texto;
        Saida s = Executa({sub, "--lexico", kFrases}, true);
        EXPECT_EQ(s.status, 2) << sub;
        // The whole output is compared: the first line of the help, its line feed included, after
        // the program's name. Nothing else may be printed on either stream.
        EXPECT_EQ(s.texto, "cotejo: " + ajuda.substr(0, ajuda.find('\n') + 1));
    }
    // Each option revisar takes has its line in its help.
    Saida ajuda = Executa({"revisar", "--help"}, false);
    // The pattern allows a short form such as "-t, " before the long one. The blank after the name
    // keeps an option from matching a longer one that begins the same way.
    for (const char* opcao : {"--texto", "--processos", "--formato", "--completo", "--traco", "--lexico", "--fatia",
                              "--dicionario", "--numero", "--rejeitadas"})
        EXPECT_TRUE(TemLinha(ajuda.texto, std::string("^  (-[a-z], )?") + opcao + " ")) << opcao << "\n" << ajuda.texto;
}

TEST(ComandoOpcoes, CompiladorComoEmQualquerFerramenta) {
    Pasta pasta;
    const std::string listagem = COTEJO_FIXTURES_SRC "/comando.lst", saida = pasta.Caminho() + "/x.lex";
    // An empty pattern matches any output, so for the two runs that compile the listing the status
    // is what is tested. The label below takes the first argument, so no case here may have an
    // empty list.
    const struct {
        std::vector<std::string> argumentos;
        int status;
        const char* padrao;
    } casos[] = {
        {{"--help"}, 0, "^uso: cotejo-lexc "},
        {{"-h"}, 0, "^uso: cotejo-lexc "},
        {{"--version"}, 0, "^cotejo-lexc [0-9]+\\.[0-9]+$"},
        {{"--saida=" + saida, listagem}, 0, ""},
        {{"-o", saida, "--paginas=3", "--", listagem}, 0, ""},
        {{"--paginas", "x", "-o", saida, listagem}, 2, "--paginas pede"},
        {{"--zzz", "-o", saida, listagem}, 2, "opção desconhecida: --zzz"},
        {{listagem}, 2, "falta -o"},
        {{"-o", saida}, 2, "falta a LISTAGEM"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos.front());
        Saida so = RodaPrograma(COTEJO_LEXC, c.argumentos, false);
        Saida tudo = RodaPrograma(COTEJO_LEXC, c.argumentos, true);
        EXPECT_EQ(so.status, c.status) << tudo.texto;
        EXPECT_TRUE(TemLinha(c.status == 0 ? so.texto : tudo.texto, c.padrao)) << tudo.texto;
    }
}

TEST(ComandoTraco, CaminhoQueNaoSeEscreveEhErroAntesDaRevisao) {
    Pasta pasta;
    // A path in a folder that does not exist, and a path that is itself a folder.
    std::vector<std::string> caminhos = {"/nao/existe/traco.txt", pasta.Caminho()};
    // Root writes a read-only file: that case only holds for another user.
    std::string somenteLeitura = pasta.Arquivo("ro.txt", "");
    ::chmod(somenteLeitura.c_str(), 0444);
    if (::geteuid() != 0) caminhos.push_back(somenteLeitura);
    for (const std::string& c : caminhos) {
        Saida s = Executa({"revisar", "--lexico", kFrases, "--traco", c, "-t", "Mundo."});
        EXPECT_EQ(s.status, 2) << c << ": " << s.texto;
        EXPECT_EQ(s.texto.find("frase 1"), std::string::npos) << s.texto;
    }
    // A writable one gets the whole trace of each sentence's review.
    std::string traco = pasta.Caminho() + "/traco.txt";
    // Both sentences go to the same trace file, and the second review must add to the first and
    // not replace it.
    Saida s = Executa({"revisar", "--lexico", kFrases, "--traco=" + traco, "-t", "Mundo. Casa."});
    EXPECT_EQ(s.status, 0) << s.texto;
    std::ifstream f(traco, std::ios::binary);
    std::string conteudo((std::istreambuf_iterator<char>(f)), {});
    // The trace ends its lines with CR LF, and each review numbers its items from 0 again, so both
    // words appear as item 0.
    EXPECT_NE(conteudo.find("0) Mundo --> SUBST\r\n"), std::string::npos) << conteudo;
    EXPECT_NE(conteudo.find("0) Casa --> SUBST\r\n"), std::string::npos) << conteudo;
    size_t listas = 0;
    // Stepping p by one past the start of a match lets find go on to the next. The ú is the single
    // byte FA: the trace is not UTF-8.
    for (size_t p = 0; (p = conteudo.find("N\xFAmero de itens: ", p)) != std::string::npos; ++p) ++listas;
    EXPECT_EQ(listas, 2u) << conteudo;  // one review per sentence
}

TEST(ComandoTraco, FifoNaoEspera) {
    FifoTemporario fifo;
    // Without a reader, opening a FIFO for writing would block; with one it would succeed at once.
    // The refusal must be the same in both, so it has to rest on the kind of file and not on a
    // failed open.
    for (bool leitor : {false, true}) {
        // The value -1 stands for no other end opened, and the close after the loop depends on it.
        int ponta = leitor ? fifo.AbreOutraPonta(true) : -1;
        for (const char* opcao : {"--traco", "--dicionario", "--rejeitadas"}) {
            SCOPED_TRACE(std::string(opcao) + (leitor ? " with a reader" : ""));
            // Waiting on the FIFO would never end: the timeout only ends
            // the test, its status (124) is not the refusal's.
            Saida s = RodaPrograma(COTEJO_CLI, {"revisar", "--lexico", kFrases, opcao, fifo.Caminho(), "-t", "Mundo."}, true,
                                   "timeout 120 ");
            EXPECT_EQ(s.status, 2) << s.texto;
            EXPECT_NE(s.texto.find("não é um arquivo comum"), std::string::npos) << s.texto;
        }
        if (ponta >= 0) ::close(ponta);
    }
}

// Nothing in $TMPDIR after the command ends on SIGPIPE or on kill -9.
TEST(ComandoTraco, NenhumArquivoFicaParaTras) {
    // The text lives in a folder of its own, so that tmp holds only what the command itself leaves
    // there.
    Pasta tmp, entrada;
    const std::string texto = entrada.Arquivo("texto.txt", TextoLongo(20000));
    // The last two arguments go before and after the command in a shell line. head leaves after
    // one byte, and the answers for 20000 sentences are more than a pipe holds, so the command is
    // still writing when its reader is gone.
    Saida s = RodaPrograma(COTEJO_CLI, {"revisar", "--lexico", kFrases, "-"}, false, "TMPDIR=" + tmp.Caminho() + " ",
                           " < " + Aspas(texto) + " | head -c 1");
    // The byte is the first of "frase 1": it shows that the command had begun to answer before the
    // pipe closed.
    EXPECT_EQ(s.texto, "f");
    EXPECT_EQ(tmp.Quantos(), 0);

    // env keeps a pointer into this string, so it must live, unchanged, until the child is
    // started.
    const std::string ambiente = "TMPDIR=" + tmp.Caminho();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(const_cast<char*>(ambiente.c_str()));
    env.push_back(nullptr);
    // The text comes through a pipe the test keeps open, so the review is
    // still waiting for the rest when it is killed, however fast it runs.
    int tubo[2];
    // The test keeps both ends for now: the read end to ask how much is still unread, the write
    // end so that the child meets no end of file.
    ASSERT_EQ(::pipe(tubo), 0);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // The actions run in the order added: the read end must become standard input before its old
    // descriptor is closed. The child also drops its copy of the write end, which would otherwise
    // hold the pipe open by itself.
    posix_spawn_file_actions_adddup2(&acoes, tubo[0], 0);
    posix_spawn_file_actions_addclose(&acoes, tubo[0]);
    posix_spawn_file_actions_addclose(&acoes, tubo[1]);
    // Nobody reads the answers of this run, so they are thrown away and cannot block the child.
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    const std::string cli = COTEJO_CLI, lexico = kFrases;
    char* argv[] = {const_cast<char*>(cli.c_str()), const_cast<char*>("revisar"), const_cast<char*>("--lexico"),
                    const_cast<char*>(lexico.c_str()), const_cast<char*>("-"), nullptr};
    pid_t filho = 0;
    // posix_spawn returns the error number itself, not -1, and takes the path as given without
    // searching PATH.
    ASSERT_EQ(posix_spawn(&filho, cli.c_str(), &acoes, nullptr, argv, env.data()), 0);
    posix_spawn_file_actions_destroy(&acoes);
    std::ifstream f(texto);
    // The extra parentheses around the first argument keep the line from being read as the
    // declaration of a function.
    const std::string inicio((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Less than a pipe holds: the write never waits for the review.
    ASSERT_GT(::write(tubo[1], inicio.data(), std::min<size_t>(inicio.size(), 16384)), 0);
    // The text is one paragraph, so the command reads it all before it
    // reviews: once the pipe is empty, everything it makes before reading
    // is made, and it waits for the rest.
    for (int fila = 1; ::ioctl(tubo[0], FIONREAD, &fila) == 0 && fila > 0;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::close(tubo[0]);
    ::kill(filho, SIGKILL);
    int estado = 0;
    // The write end is closed only after this wait; closing it sooner could let the child see the
    // end of the text and finish by itself.
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ::close(tubo[1]);
    // A child that ended by itself may have cleaned up in the normal way, and the empty folder
    // would then prove nothing about kill -9.
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the review ended before the kill";
    EXPECT_EQ(tmp.Quantos(), 0);
}

TEST(ComandoManual, RenderizaComManSemAvisos) {
    if (std::system("command -v man >/dev/null 2>&1") != 0) GTEST_SKIP() << "man is not installed";
    const std::string pagina = COTEJO_FIXTURES_SRC "/../../cli/cotejo.1";
    // Both streams are captured so that formatter warnings are seen too, and the fixed width keeps
    // the layout apart from the terminal running the test.
    Saida s = RodaPrograma("man", {"--warnings", "-l", pagina}, true, "MANWIDTH=80 ");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^COTEJO\\(1\\) ")) << s.texto;
    EXPECT_EQ(s.texto.find("warning"), std::string::npos) << s.texto;
    // Commands, options and names of output fields that the page must mention; a find is enough,
    // so their place in the page is free.
    for (const char* palavra : {"revisar", "sugerir", "categorias", "adicionar", "versao", "--completo", "--traco",
                                "--lexico", "--fatia", "--modo", "--dicionario", "--numero", "--rejeitadas", "--help",
                                "--version", "COTEJO_LEXICO", "--texto", "--processos", "--formato",
                                "FORMATO JSON", "palavra_sem_leitura", "busca_interrompida", "cortada", "FORMATO LINHAS",
                                "coluna_fim", "byte_inicio", "byte_fim", "versao"})
        EXPECT_NE(s.texto.find(palavra), std::string::npos) << palavra;
}

TEST(ComandoLexico, LexicoIndicadoQueFaltaEhErro) {
    // A lexicon named on the command line is never replaced by another one: the run is refused,
    // and the message repeats the path as given.
    Saida s = Executa({"revisar", "--lexico", "/nao/existe.lex", "-t", "mundo"});
    EXPECT_EQ(s.status, 2);
    EXPECT_NE(s.texto.find("léxico não encontrado: /nao/existe.lex"), std::string::npos) << s.texto;
}

}  // namespace
}  // namespace cotejo::teste
