// revisar on real inputs: files and standard input of any size, worker
// processes, the machine format, and a write that fails.
#include <fcntl.h>
#include <poll.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "cli/Comando.h"
#include "cli/Json.h"

namespace cotejo::teste {
namespace {

// Runs the built cotejo program as a separate process and judges its exit status and printed
// lines, largely by patterns. Revisa puts the revisar subcommand and the test lexicon before a
// case's own arguments; tests that need another subcommand, another lexicon or the error messages
// call RodaPrograma themselves. The memory test forks by hand instead, since it must feed a pipe
// and watch the processes while they run. The JSON test parses each line back into an object and
// checks its fields by kind.
const std::string kFrases = COTEJO_FIXTURES_BIN "/frases.lex";

// depois is shell text put after the command, such as a redirection, so a path in it goes through
// Aspas. The false keeps error messages out of texto; a test that wants them leaves it out or
// redirects stream 2 itself.
Saida Revisa(const std::vector<std::string>& args, const std::string& depois = "") {
    std::vector<std::string> a = {"revisar", "--lexico", kFrases};
    a.insert(a.end(), args.begin(), args.end());
    return RodaPrograma(COTEJO_CLI, a, false, "", depois);
}

TEST(RevisarEntradas, ArquivosEEntradaPadraoComSeusNomes) {
    Pasta pasta;
    // The first sentence and its space fill columns 1 to 12, so the second starts at 1:13. The
    // third is folded over a line end and is placed where it starts.
    const std::string tres = pasta.Arquivo("tres.txt", "Mundo casa. Casa mundo!\nMundo\ncasa?\n");
    Saida s = Revisa({tres});
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_EQ(Linhas(s.texto).size(), 4u) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^" + tres + ": frase 1 \\(1:1\\): ")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^" + tres + ": frase 2 \\(1:13\\): ")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^" + tres + ": frase 3 \\(2:1\\): ")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^total: 3 frases, ")) << s.texto;

    // In the order given, each numbered from 1; "-" is standard input.
    const std::string um = pasta.Arquivo("um.txt", "Mundo.\n\nCasa.");
    const std::string entrada = pasta.Arquivo("entrada.txt", "Casa do mundo, excessao.");
    Saida varios = Revisa({um, "-", tres}, " < " + Aspas(entrada));
    EXPECT_EQ(varios.status, 0) << varios.texto;
    // [^]* also crosses line ends, so one pattern proves the order of the lines as well as their
    // presence. In entrada.txt fifteen characters stand before excessao, hence 1:16.
    EXPECT_TRUE(TemLinha(varios.texto, "^" + um + ": frase 1 \\(1:1\\): [^]*^" + um + ": frase 2 \\(3:1\\): [^]*" +
                                           "^-: frase 1 \\(1:1\\): [^]*  desconhecida: excessao \\(1:16\\)[^]*^" + tres +
                                           ": frase 3 "))
        << varios.texto;
    // 2 sentences from um.txt, 1 from standard input and 3 from tres.txt.
    EXPECT_TRUE(TemLinha(varios.texto, "^total: 6 frases, ")) << varios.texto;
    // Texts given with -t are named by their order, as files by their names.
    EXPECT_TRUE(TemLinha(Revisa({"-t", "Mundo.", um}).texto, "^-t 1: frase 1 \\(1:1\\): [^]*^" + um + ": frase 1 "));
    EXPECT_TRUE(TemLinha(Revisa({"-t", "Mundo.", "-t", "Casa. Mundo."}).texto,
                         "^-t 1: frase 1 \\(1:1\\): [^]*^-t 2: frase 1 \\(1:1\\): [^]*^-t 2: frase 2 \\(1:7\\): "));
    // One text alone, as standard input alone, has no name.
    EXPECT_TRUE(TemLinha(Revisa({"-t", "Mundo."}).texto, "^frase 1 \\(1:1\\): "));
    // In JSON a text has no file; its number tells it from the others.
    const std::string json = Revisa({"--formato", "json", "-t", "Mundo.", "-t", "Casa."}).texto;
    EXPECT_TRUE(TemLinha(json, "^\\{\"tipo\":\"frase\",\"arquivo\":null,\"texto\":1,\"frase\":1,[^]*"
                               "^\\{\"tipo\":\"frase\",\"arquivo\":null,\"texto\":2,\"frase\":1,"))
        << json;
}

TEST(RevisarEntradas, EntradaQueFalhaNaoParaAsOutras) {
    Pasta pasta;
    const std::string bom = pasta.Arquivo("bom.txt", "Mundo casa.");
    const std::string ruim = pasta.Arquivo("ruim.txt", "Casa mundo.\n\nMundo ol\xE1.\n");
    const struct {
        std::string operando, mensagem;
    } casos[] = {
        {pasta.Caminho() + "/falta.txt", "falta.txt: o arquivo ou a pasta não existe \\(um texto vai depois de -t"},
        {pasta.Caminho(), ": é uma pasta$"},
        // What came before the fault is answered.
        {ruim, "ruim.txt: o texto não é UTF-8 válido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.operando);
        // Each case runs twice, for the answers alone and with the messages too. The bad operand
        // comes first, so an answer for bom.txt shows that the run went on past it.
        Saida so = Revisa({c.operando, bom});
        Saida tudo = RodaPrograma(COTEJO_CLI, {"revisar", "--lexico", kFrases, c.operando, bom});
        EXPECT_EQ(so.status, 2) << tudo.texto;
        EXPECT_TRUE(TemLinha(tudo.texto, "^cotejo: .*" + c.mensagem)) << tudo.texto;
        EXPECT_TRUE(TemLinha(so.texto, "^" + bom + ": frase 1 ")) << so.texto;
    }
    EXPECT_TRUE(TemLinha(Revisa({ruim}).texto, "^" + ruim + ": frase 1 \\(1:1\\): "));
}

// Items of one review: 3,000 words with no sentence end are more than one
// review holds; every word after them is still reviewed.
TEST(RevisarEntradas, TrechoSemFimDeFraseSegueAteOFim) {
    std::string texto;
    // Word 1500, counted from 0, is the unknown one: 1500 times "casa " is 7,500 columns, so it
    // starts at 7501. With its space it takes 9, and the other 1,499 words take 7,495, which makes
    // 15,004; after "A " the last unknown word is at 15007.
    for (int i = 0; i < 3000; ++i) texto += i == 1500 ? "excessao " : "casa ";
    texto += "A excessão é bela.";
    Pasta pasta;
    Saida s = Revisa({pasta.Arquivo("longo.txt", texto)});
    EXPECT_EQ(s.status, 0);
    EXPECT_TRUE(TemLinha(s.texto, "^  desconhecida: excessao \\(1:7501\\)")) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^  desconhecida: excessão \\(1:15007\\); sugestões: exceção$")) << s.texto;
    const std::vector<std::string> linhas = Linhas(s.texto);
    int cortadas = 0, frases = 0;
    for (const std::string& l : linhas) {
        if (l.find(": frase ") == std::string::npos) continue;
        ++frases;
        cortadas += l.find(", continua na frase seguinte") != std::string::npos;
    }
    // Asked first, because a single uncut sentence would meet the next check too, as 0 == 1 - 1.
    EXPECT_GE(cortadas, 1) << s.texto;
    EXPECT_EQ(cortadas, frases - 1) << s.texto;  // all but the one that ends
}

// /proc/PID/status's peak of resident memory, in kB; -1 when unknown.
long PicoMemoria(pid_t pid) {
    // Once a process has ended, its file is missing or lacks this line, and the -1 is lost in the
    // caller's maximum. stol skips the blanks before the number and stops at the unit.
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string l; std::getline(f, l);)
        if (l.rfind("VmHWM:", 0) == 0) return std::stol(l.substr(6));
    return -1;
}

std::vector<pid_t> Filhos(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    std::vector<pid_t> filhos;
    for (pid_t p; f >> p;) filhos.push_back(p);
    return filhos;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizado = true;
#else
constexpr bool kSanitizado = false;
#endif

// Feeds zeros through a pipe while sampling peak memory, then closes the pipe and expects a normal
// end. A reader that gathered text until a sentence ended would grow with the volume.
TEST(RevisarEntradas, ZerosSemFimCabemEmMemoriaLimitada) {
    int cano[2];
    ASSERT_EQ(::pipe(cano), 0);
    pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    // The child has to close its own copy of the write end: while one is open the reader never
    // sees end of file, and the parent's close would not end the command. _exit skips the test
    // program's exit handlers if execl fails.
    if (filho == 0) {
        ::dup2(cano[0], 0);
        int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, 1);
        ::close(cano[0]);
        ::close(cano[1]);
        ::execl(COTEJO_CLI, COTEJO_CLI, "revisar", "-j", "2", "--lexico", kFrases.c_str(), "-", nullptr);
        ::_exit(127);
    }
    ::close(cano[0]);
    ::signal(SIGPIPE, SIG_IGN);
    // A fixed volume, not a time window: a sanitized build on a loaded
    // machine reads a few hundred kB a second, a plain one megabytes.
    const size_t volume = size_t(kSanitizado ? 1 : 32) << 20;
    const std::string zeros(1 << 16, '\0');
    long pico = 0;
    size_t escritos = 0;
    bool parado = false;
    while (escritos < volume) {
        // A reader that stalls leaves the pipe full: a minute with no byte
        // taken is a stall on any machine.
        pollfd p{cano[1], POLLOUT, 0};
        if (::poll(&p, 1, 60 * 1000) <= 0) {
            parado = true;
            break;
        }
        // A write may take less than it is given, so what went in is counted, and min keeps the
        // last block from passing volume, which is later checked for equality. With SIGPIPE
        // ignored, writing to a dead command returns -1 instead of killing the tests.
        ssize_t n = ::write(cano[1], zeros.data(), std::min(zeros.size(), volume - escritos));
        if (n <= 0) break;
        escritos += static_cast<size_t>(n);
        // Workers are measured while text flows, as their /proc entries vanish when they end. The
        // list is read anew each round, so one started later is seen too.
        for (pid_t p : Filhos(filho)) pico = std::max(pico, PicoMemoria(p));
    }
    // One late reading is enough for the command itself, since the kernel keeps the peak; it is
    // taken before the close, while the command still waits for input.
    pico = std::max(pico, PicoMemoria(filho));
    ::close(cano[1]);
    int estado = 0;
    // Waits up to 1,200 times 50 ms, a minute. Once the loop has collected the child, the next
    // waitpid finds no such child and returns -1, not 0, so the kill is skipped and estado keeps
    // the status already read.
    for (int i = 0; i < 1200 && ::waitpid(filho, &estado, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (::waitpid(filho, &estado, WNOHANG) == 0) {
        ::kill(filho, SIGKILL);
        ::waitpid(filho, &estado, 0);
        FAIL() << "revisar did not end when its input closed";
    }
    EXPECT_FALSE(parado) << "revisar stopped reading after " << escritos << " bytes";
    EXPECT_EQ(escritos, volume);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    // If no reading had succeeded, pico would still be 0 and would meet the upper bound without
    // anything having been measured.
    EXPECT_GT(pico, 0);
    // A sanitizer's shadow memory says nothing of the command's own.
    if (kSanitizado) GTEST_SKIP() << "memory bound not measured under a sanitizer";
    EXPECT_LT(pico, 100 * 1024) << "kB";
}

TEST(ComandoSaida, EscritaQueFalhaEhErroEmTodoSubcomando) {
    Pasta pasta;
    const std::string dic = pasta.Caminho() + "/dic.txt";
    const std::vector<std::vector<std::string>> chamadas = {
        {"versao"},
        {"--version"},
        {"--help"},
        {"revisar", "--help"},
        {"revisar", "--lexico", kFrases, "-t", "Mundo. Casa."},
        {"revisar", "--lexico", kFrases, "--formato", "json", "-t", "Mundo."},
        {"sugerir", "--lexico", kFrases, "munda"},
        {"categorias", "--lexico", kFrases, "casa"},
        {"adicionar", "--lexico", kFrases, dic, "xis"},
    };
    for (const auto& c : chamadas) {
        SCOPED_TRACE(c[0] + (c.size() > 1 ? " " + c[1] : ""));
        // The order of the redirections matters: stream 2 first takes the place standard output
        // has now, where texto is read from, and then standard output goes to /dev/full, where
        // writes fail for lack of space. The other way round the message would be lost too.
        Saida s = RodaPrograma(COTEJO_CLI, c, false, "", " 2>&1 >/dev/full");
        EXPECT_EQ(s.status, 2) << s.texto;
        EXPECT_TRUE(TemLinha(s.texto, "^cotejo: erro de escrita: ")) << s.texto;
    }
}

// 2,000 sentences in paragraphs, some folded, some long, one longer than
// what the command holds of a paragraph, with unknown words, abbreviations
// and a stretch with no sentence end.
std::string TextoVariado() {
    const char* const frases[] = {"Mundo casa. ",          "O art. 5 da casa. ",  "Casa excessao mundo! ",
                                  "Casa etc. Mundo casa. ", "Mundo do mundo? ",     "Casa: mundo; ",
                                  "Excessão da casa... ",   "Mundo\ncasa mundo. "};
    std::string t;
    int n = 0;
    for (int p = 0; n < 2000; ++p) {
        const int tamanho = p == 7 ? 1200 : 1 + p % 9;  // paragraph 7 runs past 32 KB
        // n runs on across paragraphs. As 7 is one less than 8, the pick steps back by one within
        // a paragraph and repeats where a new one starts: n = 0, p = 0 gives 0; n = 1, p = 1 gives
        // 8 % 8 = 0; n = 2, p = 1 gives 15 % 8 = 7.
        for (int i = 0; i < tamanho && n < 2000; ++i, ++n) t += frases[(n * 7 + p) % 8];
        if (p == 3) {
            for (int i = 0; i < 2500; ++i) t += "casa ";
        }
        t += "\n\n";
    }
    return t;
}

TEST(RevisarProcessos, MesmosBytesComQualquerNumeroDeProcessos) {
    Pasta pasta;
    const std::string texto = pasta.Arquivo("variado.txt", TextoVariado());
    // The traces too, which the workers hand back with their answers.
    for (const char* formato : {"--formato=curto", "--formato=json", "--completo"}) {
        SCOPED_TRACE(formato);
        Saida um = Revisa({"-j", "1", formato, texto});
        ASSERT_EQ(um.status, 0);
        // Shows that the reference reaches sentence 2000; two answers cut short in the same way
        // would otherwise pass as equal.
        EXPECT_TRUE(TemLinha(um.texto, std::string(formato) == "--formato=json" ? "\"frase\":2000," : ": frase 2000 "));
        for (const char* j : {"8", "3"}) {
            Saida varios = Revisa({"-j", j, formato, texto});
            EXPECT_EQ(varios.status, 0);
            EXPECT_TRUE(um.texto == varios.texto) << "-j " << j << " differs from -j 1";
        }
    }
    // The same through a pipe, which hands the text over a block at a time.
    Saida cano = RodaPrograma("/bin/sh", {"-c", "cat " + Aspas(texto) + " | " + Aspas(COTEJO_CLI) +
                                                    " revisar -j 8 --lexico " + Aspas(kFrases) + " -"});
    Saida um = Revisa({"-j", "1", "-"}, " < " + Aspas(texto));
    EXPECT_TRUE(cano.texto == um.texto);
}

// Null when the field is missing or of another type. A JSON null passes for a text field only, as
// arquivo is null for a -t text. The pointer leads into o and must not outlive it.
const ValorJson* Campo(const ObjetoJson& o, const std::string& nome, ValorJson::Tipo tipo) {
    auto p = o.find(nome);
    if (p == o.end()) return nullptr;
    if (p->second.tipo != tipo && !(tipo == ValorJson::Texto && p->second.tipo == ValorJson::Nulo)) return nullptr;
    return &p->second;
}

TEST(RevisarJson, TodoCampoPresenteELidoDeVolta) {
    Pasta pasta;
    // The quote and the backslash in the name have to be escaped in JSON and come back unchanged.
    const std::string arquivo = pasta.Arquivo("a\"b\\c.txt", "A casa,\n  mas a excessão.\n\nMundo. Casa\tmundo.");
    // With orcamento.lex this sentence makes the search stop early, so that case has its lines in
    // the answer too.
    std::string dificil = "Emera tibui";
    for (int i = 0; i < 5; ++i) dificil += " do de au";
    const std::string orcamento = COTEJO_FIXTURES_BIN "/orcamento.lex";
    Saida s = RodaPrograma(COTEJO_CLI, {"revisar", "--formato=json", "--lexico", kFrases, arquivo}, false);
    Saida busca = RodaPrograma(COTEJO_CLI, {"revisar", "--formato=json", "--lexico", orcamento, "-t", dificil + "."}, false);
    ASSERT_EQ(s.status, 0) << s.texto;
    std::vector<ObjetoJson> objetos;
    for (const std::string& l : Linhas(s.texto + busca.texto)) {
        ObjetoJson o;
        ASSERT_TRUE(LeJson(l).Objeto(&o)) << l;
        objetos.push_back(o);
    }
    const std::vector<std::pair<std::string, ValorJson::Tipo>> lugar = {
        {"arquivo", ValorJson::Texto},     {"frase", ValorJson::Numero},       {"linha", ValorJson::Numero},
        {"coluna", ValorJson::Numero},     {"linha_fim", ValorJson::Numero},   {"coluna_fim", ValorJson::Numero},
        {"byte_inicio", ValorJson::Numero}, {"byte_fim", ValorJson::Numero}};
    std::map<std::string, int> especies;
    int frases = 0, totais = 0, versoes = 0;
    for (const ObjetoJson& o : objetos) {
        const ValorJson* tipo = Campo(o, "tipo", ValorJson::Texto);
        ASSERT_TRUE(tipo);
        // Catches missing and extra fields alike: each listed one must be there with its type, and
        // the size must be theirs plus one for tipo. A file's sentence has 8 fields of place, 3 of
        // its own and tipo, 12 in all; a -t sentence has texto too, 13.
        auto exige = [&](std::vector<std::pair<std::string, ValorJson::Tipo>> campos) {
            // A -t text has its number beside its null file.
            if (o.count("arquivo") && o.at("arquivo").tipo == ValorJson::Nulo) campos.push_back({"texto", ValorJson::Numero});
            for (const auto& c : campos) EXPECT_TRUE(Campo(o, c.first, c.second)) << tipo->texto << ": " << c.first;
            EXPECT_EQ(o.size(), campos.size() + 1) << tipo->texto;
        };
        if (tipo->texto == "formato") {
            ++versoes;
            exige({{"versao", ValorJson::Numero}});
            EXPECT_EQ(o.at("versao").numero, 2);
        } else if (tipo->texto == "frase") {
            ++frases;
            auto campos = lugar;
            campos.insert(campos.end(), {{"resultado", ValorJson::Numero},
                                         {"busca_interrompida", ValorJson::Logico},
                                         {"cortada", ValorJson::Logico}});
            exige(campos);
        } else if (tipo->texto == "achado") {
            auto campos = lugar;
            campos.insert(campos.end(),
                          {{"especie", ValorJson::Texto}, {"palavra", ValorJson::Texto}, {"sugestoes", ValorJson::Lista}});
            exige(campos);
            ++especies[o.at("especie").texto];
        } else {
            ASSERT_EQ(tipo->texto, "total");
            ++totais;
            exige({{"frases", ValorJson::Numero},
                   {"sem_analise", ValorJson::Numero},
                   {"desconhecidas", ValorJson::Numero},
                   {"sugestoes_da_revisao", ValorJson::Numero},
                   {"buscas_interrompidas", ValorJson::Numero}});
        }
    }
    // Three sentences from the file and one from -t; each of the two runs adds a format line and a
    // total.
    EXPECT_EQ(frases, 4);
    EXPECT_EQ(totais, 2);
    EXPECT_EQ(versoes, 2);
    EXPECT_EQ(objetos[0].at("tipo").texto, "formato");
    EXPECT_EQ(especies["busca_interrompida"], 1);
    EXPECT_GE(especies["frase_sem_analise"], 1);
    EXPECT_GE(especies["palavra_sem_leitura"], 3);

    // The values as the short answer gives them.
    const ObjetoJson& primeira = objetos[1];
    EXPECT_EQ(primeira.at("arquivo").texto, arquivo);
    EXPECT_EQ(primeira.at("frase").numero, 1);
    bool achou = false;
    for (const ObjetoJson& o : objetos) {
        // tipo is tested first, because at throws for a missing name and the other kinds of line
        // have no palavra.
        if (o.at("tipo").texto != "achado" || o.at("palavra").texto != "excessão") continue;
        achou = true;
        EXPECT_EQ(o.at("especie").texto, "palavra_sem_leitura");
        EXPECT_EQ(o.at("linha").numero, 2);
        // Two blanks, "mas " and "a " stand before the word on its line: 2 + 4 + 2 = 8, so column
        // 9.
        EXPECT_EQ(o.at("coluna").numero, 9);
        EXPECT_EQ(o.at("sugestoes").lista, std::vector<std::string>{"exceção"});
    }
    EXPECT_TRUE(achou) << s.texto;
    const ObjetoJson& ultima = objetos[objetos.size() - 1];
    EXPECT_EQ(ultima.at("frases").numero, 1);
    EXPECT_EQ(ultima.at("buscas_interrompidas").numero, 1);
    // A text given on the command line has no file.
    for (const ObjetoJson& o : objetos) {
        if (o.at("tipo").texto == "frase" && o.at("busca_interrompida").logico) {
            EXPECT_EQ(o.at("arquivo").tipo, ValorJson::Nulo);
        }
    }
}

}  // namespace
}  // namespace cotejo::teste
