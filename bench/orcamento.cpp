// The parse run's work budget on the pt-BR lexicon: inputs that grow
// (comma lists of unknown words, repeated prepositional phrases, chained
// noun phrases) and every sentence of the running text that `make compare`
// reviews. For each input: the steps spent, the CPU time and the peak of
// heap bytes of the parse run; "ORCAMENTO" marks an input that reached the
// budget. BM_OrcamentoInteiro is the time of one full budget.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Comum.h"
#include "PicoMemoria.h"
#include "grammar/CatNaoTerminal.h"
#include "interface/Verificador.h"
#include "review/AnaliseTexto.h"

namespace {

using namespace cotejo;

struct Resumo {
    size_t frases = 0, esgotaram = 0;
    double maiorPico = 0;
};
Resumo g_texto;

// One parse run of texto (Windows-1252), set-up outside the timing.
void Mede(benchmark::State& state, const std::string& texto, Resumo* resumo = nullptr) {
    if (!cotejo_bench::Inicia(state)) return;
    uint64_t passos = 0;
    size_t pico = 0, nos = 0, memo = 0;
    int casamentos = 0, itens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AnaliseTexto* t = new AnaliseTexto(texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0xFFFFFFFF);
        const int objetos = t->ContadorElementos;
        const size_t base = g_atual.load();
        g_pico = base;
        state.ResumeTiming();
        casamentos = t->Analisa(0);
        state.PauseTiming();
        passos = PassosCasamento;
        pico = g_pico.load() - base;
        itens = t->NumItens;
        nos = static_cast<size_t>(t->ContadorElementos - objetos);
        memo = 0;
        for (int i = 0; i <= t->NumItens; ++i) memo += t->Itens[i]->Memo.Entradas();
        delete t;
        state.ResumeTiming();
    }
    const bool esgotou = passos > kOrcamentoBusca;
    state.counters["itens"] = itens;
    state.counters["casamentos"] = casamentos;
    state.counters["passos"] = static_cast<double>(passos);
    state.counters["nos"] = static_cast<double>(nos);
    state.counters["memo"] = static_cast<double>(memo);
    state.counters["pico_MB"] = static_cast<double>(pico) / (1 << 20);
    if (esgotou) state.SetLabel("ORCAMENTO");
    if (resumo) {
        ++resumo->frases;
        resumo->esgotaram += esgotou;
        resumo->maiorPico = std::max(resumo->maiorPico, static_cast<double>(pico) / (1 << 20));
    }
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
// 39 items, the input that spends them slowest.
void BM_OrcamentoInteiro(benchmark::State& state) {
    std::string texto = "o gato come o peixe";
    for (int i = 0; i < 11; ++i) texto += " de o peixe";
    Mede(state, texto + ".");
}
BENCHMARK(BM_OrcamentoInteiro)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string ParaWindows1252(const std::string& utf8, bool* ok) {
    iconv_t cd = iconv_open("CP1252", "UTF-8");
    std::string saida(utf8.size() + 1, '\0');
    char* in = const_cast<char*>(utf8.data());
    char* out = saida.data();
    size_t nin = utf8.size(), nout = saida.size();
    *ok = cd != reinterpret_cast<iconv_t>(-1) && iconv(cd, &in, &nin, &out, &nout) != static_cast<size_t>(-1);
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    saida.resize(saida.size() - nout);
    return saida;
}

// The sentences exactly as `make compare` cuts them: its own functions.
std::vector<std::string> FrasesDoTexto() {
    const std::string comando = std::string("/usr/bin/python3 -c 'import sys; sys.path.insert(0, \"") +
                                COTEJO_FONTE "/bench/compare\"); import compara\n"
                                "for f in compara.frases(compara.fortunas()): print(f)' 2>/dev/null";
    std::vector<std::string> frases;
    FILE* p = popen(comando.c_str(), "r");
    if (!p) return frases;
    std::string linha;
    for (int c; (c = std::fgetc(p)) != EOF;) {
        if (c != '\n') {
            linha.push_back(static_cast<char>(c));
            continue;
        }
        bool ok;
        std::string cp = ParaWindows1252(linha, &ok);
        if (ok) frases.push_back(cp);
        linha.clear();
    }
    pclose(p);
    return frases;
}

void BM_TextoCorrido(benchmark::State& state, const std::string& frase) { Mede(state, frase, &g_texto); }

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<std::string> frases = FrasesDoTexto();
    if (frases.empty()) std::fprintf(stderr, "no running text: fortunes-br is missing (`make deps-compare`)\n");
    for (size_t i = 0; i < frases.size(); ++i)
        benchmark::RegisterBenchmark(("BM_TextoCorrido/" + std::to_string(i + 1)).c_str(), BM_TextoCorrido,
                                     frases[i])
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    if (g_texto.frases)
        std::printf("Running text: %zu sentences, %zu reached the budget of %llu steps (%.2f%%); largest peak %.1f MB\n",
                    g_texto.frases, g_texto.esgotaram, static_cast<unsigned long long>(kOrcamentoBusca),
                    100.0 * g_texto.esgotaram / g_texto.frases, g_texto.maiorPico);
    benchmark::Shutdown();
    return 0;
}
