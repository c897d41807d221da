// The test before the search, on make compare's running text, with
// `longas` on the long sentences of the pt-BR manuals (both need the
// packages of make deps-compare), or on the sentences of a UTF-8 file, one
// a line: how many sentences it refutes, what it costs per sentence, and
// that the search alone, with ten times the run's budget, finds no parse
// for any sentence it refutes. It exits with 1 when it does find one, so
// that CI runs it as a check.
//
//     build/bench/bench_refutacao [longas | FILE]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Comum.h"
#include "cotejo.h"
#include "parser/BuscaCasamento.h"

namespace {

using namespace cotejo;

struct Revisao {
    int casamentos;
    ContasBusca contas;
    double segundos;
};

Revisao Revisa(const std::string& frase, bool testaAntes, uint64_t passos) {
    static ContasBusca contas;
    LimitesPadrao.relatorio = &contas;
    LimitesPadrao.testaAntes = testaAntes;
    LimitesPadrao.passos = passos;
    const auto t0 = std::chrono::steady_clock::now();
    const int n = VorRevisar(frase.c_str(), 0, 0, 0);
    const auto t1 = std::chrono::steady_clock::now();
    return {n, contas, std::chrono::duration<double>(t1 - t0).count()};
}

// The file's lines in Windows-1252, blank ones and those it cannot write
// left out (counted in *fora).
std::vector<std::string> FrasesDoArquivo(const char* caminho, int* fora) {
    std::vector<std::string> frases;
    std::ifstream f(caminho);
    for (std::string linha; std::getline(f, linha);) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.find_first_not_of(" \t") == std::string::npos) continue;
        bool ok;
        std::string cp = cotejo_bench::ParaWindows1252(linha, &ok);
        if (ok)
            frases.push_back(cp);
        else
            ++*fora;
    }
    return frases;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string fonte = argc > 1 ? argv[1] : "";
    static ListaSugestoes buffer{};
    if (VorInic(0, "/dev/null", &buffer) != 0 || (VorMensagens(), VorAbrirDicBas(COTEJO_DATA_DIR "/pt_BR.lex", 0)))
        return std::fprintf(stderr, "no lexicon at %s\n", COTEJO_DATA_DIR "/pt_BR.lex"), 1;
    std::vector<std::string> frases;
    if (fonte.empty() || fonte == "longas") {
        frases = cotejo_bench::FrasesDoScript(COTEJO_FONTE,
                                              fonte.empty() ? "texto.texto_corrido()[2]" : "texto.frases_longas()");
        if (frases.empty()) return std::fprintf(stderr, "no sentences (make deps-compare installs their packages)\n"), 0;
    } else {
        if (!std::ifstream(fonte)) return std::fprintf(stderr, "cannot read %s\n", fonte.c_str()), 2;
        int fora = 0;
        frases = FrasesDoArquivo(fonte.c_str(), &fora);
        if (fora) std::printf("%d lines left out: not valid UTF-8, or not Windows-1252\n", fora);
    }
    const uint64_t orcamento = kOrcamentoBusca;
    int falhas = 0, refutadas = 0, comAnalise = 0, cortadasDez = 0;
    double comTeste = 0, semTeste = 0;
    for (const std::string& f : frases) {
        const Revisao r = Revisa(f, true, orcamento);
        falhas += r.casamentos == 0;
        if (r.contas.refutada) {
            ++refutadas;
            const Revisao s = Revisa(f, false, 10 * orcamento);
            if (s.casamentos != 0) {
                ++comAnalise;
                std::printf("REFUTED WITH A PARSE: %s\n", f.c_str());
            }
            cortadasDez += s.contas.cortada;
        }
        // The review with no step to spend, with the test and without:
        // the difference is the test's own cost.
        comTeste += Revisa(f, true, 0).segundos;
        semTeste += Revisa(f, false, 0).segundos;
    }
    std::printf("%zu sentences; %d with no parse, %d of them refuted by the test (%.1f%%)\n", frases.size(), falhas,
                refutadas, 100.0 * refutadas / (falhas ? falhas : 1));
    std::printf("the search alone at %llu steps: %d refuted sentences with a parse, %d cut\n",
                static_cast<unsigned long long>(10 * orcamento), comAnalise, cortadasDez);
    std::printf("the test's cost: %.1f us per sentence (review with no step: %.1f us with it, %.1f us without)\n",
                1e6 * (comTeste - semTeste) / static_cast<double>(frases.size()),
                1e6 * comTeste / static_cast<double>(frases.size()), 1e6 * semTeste / static_cast<double>(frases.size()));
    return comAnalise ? 1 : 0;
}
