// Spelling suggestions of misspelled words, in each mode.
#include "Comum.h"

namespace {

void BM_Semelhantes(benchmark::State& estado) {
    if (!cotejo_bench::Inicia(estado)) return;
    // The benchmark's argument picks the mode, set once before the timed loop, so each of the runs
    // 0, 1 and 2 measures one mode.
    VorSetarSemelhantes(static_cast<int>(estado.range(0)));
    const auto& palavras = cotejo_bench::Erradas();
    uint64_t total = 0;
    for (auto _ : estado) {
        for (const auto& p : palavras) {
            uint32_t n = 0;
            VorSemelhantes(p.c_str(), &cotejo_bench::Buffer(), &n, 0);
            total += n;
        }
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(palavras.size()));
    // An average over all iterations: 3 iterations over 100 words that add up to 600 suggestions
    // give 2.
    estado.counters["suggestions/word"] =
        static_cast<double>(total) / static_cast<double>(estado.iterations() * palavras.size());
}
BENCHMARK(BM_Semelhantes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
