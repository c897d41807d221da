// The spelling verdict of a review's words, right and wrong.
#include "Comum.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"

namespace {

void BM_PalavraErrada(benchmark::State& estado) {
    if (!cotejo_bench::Inicia(estado)) return;
    // Argument 0 takes the right words and 1 the misspelled ones, so that the two are timed apart.
    // The list is fetched before the loop, and each iteration judges it whole.
    const auto& palavras = estado.range(0) ? cotejo_bench::Erradas() : cotejo_bench::Corretas();
    for (auto _ : estado)
        for (const auto& p : palavras)
            benchmark::DoNotOptimize(cotejo::VerificadorGlobal.PalavraErrada(p.c_str(), 0, 0xFFFFFFFF));
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(palavras.size()));
}
BENCHMARK(BM_PalavraErrada)->ArgName("misspelled")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
