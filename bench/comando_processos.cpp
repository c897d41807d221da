// The command on a long document: 2,000 sentences of real text reviewed by
// `cotejo revisar` with one worker and with eight, and hunspell -l on the
// same text for scale. Wall-clock times: the workers are other processes.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char kFortunas[] = "/usr/share/games/fortunes/brasil";

// The fortunes' first 2,000 sentences as the command cuts them, written to a
// file of their own: the text up to where the machine format places the
// 2,001st.
std::string Documento() {
    static const std::string caminho = [] {
        std::ifstream f(kFortunas);
        std::vector<std::string> linhas;
        for (std::string l; linhas.size() < 20000 && std::getline(f, l);) linhas.push_back(l == "%" ? "" : l);
        const std::string todo = "/tmp/cotejo-bench-fortunas.txt";
        {
            std::ofstream saida(todo);
            for (const std::string& l : linhas) saida << l << "\n";
        }
        const std::string comando = std::string(COTEJO_CLI) + " revisar --formato json --lexico " COTEJO_DATA_DIR
                                    "/pt_BR.lex " + todo + " | grep '^{\"tipo\":\"frase\".*\"frase\":2001,'";
        FILE* p = popen(comando.c_str(), "r");
        char linha[512] = {0};
        const bool achou = p && std::fgets(linha, sizeof linha, p);
        if (p) pclose(p);
        const char* l = std::strstr(linha, "\"linha\":");
        const char* c = std::strstr(linha, "\"coluna\":");
        if (!achou || !l || !c) return std::string();
        const size_t ultima = std::strtoul(l + 8, nullptr, 10), coluna = std::strtoul(c + 9, nullptr, 10);
        const std::string documento = "/tmp/cotejo-bench-documento.txt";
        std::ofstream saida(documento);
        for (size_t i = 0; i + 1 < ultima; ++i) saida << linhas[i] << "\n";
        saida << linhas[ultima - 1].substr(0, coluna - 1) << "\n";
        return documento;
    }();
    return caminho;
}

// Runs the program with its output thrown away; seconds of wall clock.
double Roda(const std::vector<std::string>& argumentos, const std::string& entrada) {
    std::vector<char*> argv;
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, entrada.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int estado = -1;
    if (posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ) == 0) waitpid(pid, &estado, 0);
    posix_spawn_file_actions_destroy(&acoes);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? s : -1;
}

double Revisa(int processos, const std::string& documento) {
    return Roda({COTEJO_CLI, "revisar", "-j", std::to_string(processos), "--lexico", COTEJO_DATA_DIR "/pt_BR.lex", "-"},
                documento);
}

// Both runs in each iteration, so that the ratio compares like with like
// on a machine whose load changes.
void BM_RevisarDocumento(benchmark::State& estado) {
    const std::string documento = Documento();
    if (documento.empty()) return estado.SkipWithError("no fortunes-br text (make deps-compare installs it)");
    double um = 0, oito = 0;
    for (auto _ : estado) {
        um = Revisa(1, documento);
        oito = Revisa(8, documento);
        if (um < 0 || oito < 0) return estado.SkipWithError("cotejo revisar failed");
        estado.SetIterationTime(um + oito);
    }
    estado.counters["j1_s"] = um;
    estado.counters["j8_s"] = oito;
    estado.counters["j1_sobre_j8"] = um / oito;
}
BENCHMARK(BM_RevisarDocumento)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_HunspellL(benchmark::State& estado) {
    const std::string documento = Documento();
    if (documento.empty()) return estado.SkipWithError("no fortunes-br text (make deps-compare installs it)");
    for (auto _ : estado) {
        double s = Roda({"hunspell", "-d", "pt_BR", "-l"}, documento);
        if (s < 0) return estado.SkipWithError("hunspell -l failed");
        estado.SetIterationTime(s);
    }
}
BENCHMARK(BM_HunspellL)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
