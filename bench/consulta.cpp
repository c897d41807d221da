// Lookup of a word into its readings, and their release.
#include "Comum.h"

namespace {

void BM_MostraCategoria(benchmark::State& estado) {
    if (!cotejo_bench::Inicia(estado)) return;
    const auto& palavras = cotejo_bench::Corretas();
    for (auto _ : estado) {
        for (const auto& p : palavras) {
            ListaDescr* l = VorMostraCategoria(p.c_str());
            benchmark::DoNotOptimize(l);
            VorLiberaCategoria(l);
        }
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(palavras.size()));
}
BENCHMARK(BM_MostraCategoria);

}  // namespace

BENCHMARK_MAIN();
