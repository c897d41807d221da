// The parse run's work budget on the pt-BR lexicon: inputs that grow
// (comma lists of unknown words, repeated prepositional phrases, chained
// noun phrases) and every sentence of the running text that `make compare`
// reviews. For each input: the steps spent, the nodes made and their
// memory, the CPU time and the peak of heap bytes the run took (blocks
// that the node reserve already held not counted); "ORCAMENTO" marks an input
// that reached the budget of steps, "NOS" one that reached the cap on
// nodes. BM_OrcamentoInteiro is the time of one full budget. Over the
// running text it then prints the review times (median, p90, p99, slowest,
// each review its set-up, parse run and deletion), the sentences per
// second, the kernel share of the CPU time, the steps per second, the cut
// searches by limit and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Comum.h"
#include "PicoMemoria.h"
#include "grammar/CatNaoTerminal.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"

namespace {

using namespace cotejo;

// One review of the running text.
struct Revisao {
    double segundos = 0, cpu = 0, nucleo = 0;  // wall, user + system, system
    uint64_t passos = 0;
    bool porPassos = false, porNos = false;
    std::string texto;
};
std::vector<Revisao> g_texto;

double Segundos(const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); }

// One parse run of texto (Windows-1252), set-up outside the benchmark's
// timing; when revisoes is given, the whole review is timed into it too.
void Mede(benchmark::State& state, const std::string& texto, std::vector<Revisao>* revisoes = nullptr) {
    if (!cotejo_bench::Inicia(state)) return;
    uint64_t passos = 0;
    size_t pico = 0, nos = 0, memo = 0;
    int casamentos = 0, itens = 0;
    bool porNos = false;
    uint64_t memoriaNos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rusage u0;
        getrusage(RUSAGE_THREAD, &u0);
        const auto t0 = std::chrono::steady_clock::now();
        AnaliseTexto* t =
            new AnaliseTexto(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0xFFFFFFFF);
        const int objetos = t->ContadorElementos;
        const size_t base = g_atual.load();
        g_pico = base;
        state.ResumeTiming();
        casamentos = t->Analisa(0);
        state.PauseTiming();
        passos = t->Busca->Passos;
        porNos = t->Busca->NosEsgotados;
        memoriaNos = t->Busca->MemoriaNos;
        pico = g_pico.load() - base;
        itens = t->NumItens;
        nos = static_cast<size_t>(t->ContadorElementos - objetos);
        memo = 0;
        for (int i = 0; i <= t->NumItens; ++i) memo += t->Itens[i]->Memo.Entradas();
        delete t;
        const auto t1 = std::chrono::steady_clock::now();
        rusage u1;
        getrusage(RUSAGE_THREAD, &u1);
        if (revisoes) {
            Revisao r;
            r.segundos = std::chrono::duration<double>(t1 - t0).count();
            r.nucleo = Segundos(u1.ru_stime) - Segundos(u0.ru_stime);
            r.cpu = Segundos(u1.ru_utime) - Segundos(u0.ru_utime) + r.nucleo;
            r.passos = passos;
            r.porNos = porNos;
            r.porPassos = !porNos && passos > LimitesPadrao.passos;
            if (porNos) r.texto = texto;
            revisoes->push_back(r);
        }
        state.ResumeTiming();
    }
    state.counters["itens"] = itens;
    state.counters["casamentos"] = casamentos;
    state.counters["passos"] = static_cast<double>(passos);
    state.counters["nos"] = static_cast<double>(nos);
    state.counters["memo"] = static_cast<double>(memo);
    state.counters["pico_MB"] = static_cast<double>(pico) / (1 << 20);
    state.counters["nos_MB"] = static_cast<double>(memoriaNos) / (1 << 20);
    if (porNos)
        state.SetLabel("NOS");
    else if (passos > LimitesPadrao.passos)
        state.SetLabel("ORCAMENTO");
}

std::string Palavra(int i) {
    // Made-up words the lexicon does not hold: "zibato", "zibeto", ...
    static const char* const silabas[] = {"ba", "be", "bi", "bo", "bu", "ta", "te", "ti", "to", "tu"};
    return std::string("zi") + silabas[i % 10] + silabas[(i / 10) % 10] + "to";
}

// "zibabato, zibebato, ... ;": n unknown words.
void BM_ListaDesconhecidas(benchmark::State& state) {
    std::string texto;
    for (int i = 0; i < state.range(0); ++i) texto += (i ? ", " : "") + Palavra(i);
    Mede(state, texto + ";");
}
BENCHMARK(BM_ListaDesconhecidas)->DenseRange(4, 40, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Emera tibui" and k times " do de au", then a full stop.
void BM_Preposicionadas(benchmark::State& state) {
    std::string texto = "Emera tibui";
    for (int i = 0; i < state.range(0); ++i) texto += " do de au";
    Mede(state, texto + ".");
}
BENCHMARK(BM_Preposicionadas)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->Iterations(1);

// "o gato come o peixe" and then " de o peixe" until the sentence has n items.
void BM_Encadeadas(benchmark::State& state) {
    std::string texto = "o gato come o peixe";
    for (int itens = 6; itens + 3 <= state.range(0); itens += 3) texto += " de o peixe";
    Mede(state, texto + ".");
}
BENCHMARK(BM_Encadeadas)->DenseRange(6, 39, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

// One run that spends the whole budget of steps: the chained phrases of
// 39 items.
void BM_OrcamentoInteiro(benchmark::State& state) {
    std::string texto = "o gato come o peixe";
    for (int i = 0; i < 11; ++i) texto += " de o peixe";
    Mede(state, texto + ".");
}
BENCHMARK(BM_OrcamentoInteiro)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sentences exactly as `make compare` cuts them and in its order: its
// own functions, over the three sources of its running text.
std::vector<std::string> FrasesDoTexto() { return cotejo_bench::FrasesDoScript(COTEJO_FONTE, "texto.texto_corrido()[2]"); }

void BM_TextoCorrido(benchmark::State& state, const std::string& frase) { Mede(state, frase, &g_texto); }

double Percentil(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    size_t k = static_cast<size_t>(q * static_cast<double>(v.size()) + 0.999999);
    return v[std::min(v.size(), std::max<size_t>(k, 1)) - 1];
}

long PicoProcessoKiB() {
    std::ifstream f("/proc/self/status");
    for (std::string l; std::getline(f, l);)
        if (l.compare(0, 6, "VmHWM:") == 0) return std::stol(l.substr(6));
    return 0;
}

void ImprimeResumo(const std::vector<Revisao>& rs) {
    std::vector<double> ms, cpu;
    double total = 0, totalCpu = 0, nucleo = 0, passos = 0;
    size_t porPassos = 0, porNos = 0;
    for (const Revisao& r : rs) {
        ms.push_back(1e3 * r.segundos);
        cpu.push_back(1e3 * r.cpu);
        total += r.segundos;
        totalCpu += r.cpu;
        nucleo += r.nucleo;
        passos += static_cast<double>(r.passos);
        porPassos += r.porPassos;
        porNos += r.porNos;
    }
    const double n = static_cast<double>(rs.size());
    std::printf("Running text: %zu sentences, budget %llu steps and %llu MB of nodes\n", rs.size(),
                static_cast<unsigned long long>(LimitesPadrao.passos),
                static_cast<unsigned long long>(kMaxMemoriaNos >> 20));
    std::printf("  review time (ms): median %.2f, p90 %.2f, p99 %.2f, slowest %.1f (slowest CPU %.1f)\n",
                Percentil(ms, 0.5), Percentil(ms, 0.9), Percentil(ms, 0.99), Percentil(ms, 1), Percentil(cpu, 1));
    std::printf("  %.1f sentences/s; kernel share of the CPU time %.1f%%; %.2f M steps/s of CPU\n", n / total,
                100 * nucleo / std::max(totalCpu, 1e-9), passos / std::max(totalCpu, 1e-9) / 1e6);
    std::printf("  cut searches: %zu (%.2f%%), %zu by the steps, %zu by the nodes\n", porPassos + porNos,
                100.0 * static_cast<double>(porPassos + porNos) / n, porPassos, porNos);
    std::printf("  peak memory of the process: %.1f MB\n", static_cast<double>(PicoProcessoKiB()) / 1024);
    // A search cut by its nodes would have to be cut by its steps as well.
    for (const Revisao& r : rs) {
        if (!r.porNos) continue;
        AnaliseTexto t(VerificadorGlobal, r.texto.c_str(), static_cast<uint32_t>(r.texto.size()), 0, 0xFFFFFFFF);
        t.Busca->Limites.nos = t.Busca->Limites.memoriaNos = uint64_t(1) << 40;
        const int objetos = t.ContadorElementos;
        t.Analisa(0);
        std::printf("  cut by the nodes, without the cap: %s within the steps after %llu steps and %d nodes\n",
                    t.Busca->Esgotada() ? "not ended" : "ENDED",
                    static_cast<unsigned long long>(t.Busca->Passos), t.ContadorElementos - objetos);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<std::string> frases = FrasesDoTexto();
    if (frases.empty()) std::fprintf(stderr, "no running text: its packages are missing (`make deps-compare`)\n");
    for (size_t i = 0; i < frases.size(); ++i)
        benchmark::RegisterBenchmark(("BM_TextoCorrido/" + std::to_string(i + 1)).c_str(), BM_TextoCorrido,
                                     frases[i])
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    if (!g_texto.empty()) ImprimeResumo(g_texto);
    benchmark::Shutdown();
    return 0;
}
