// The phonetic transducer over lower-case words.
#include "Comum.h"
#include "base/Caracteres.h"
#include "spelling/Fonetica.h"

namespace {

// The inputs are made ready before the timed loop, so that the figure covers Fonetiza alone.
void BM_Fonetiza(benchmark::State& estado) {
    if (!cotejo_bench::Inicia(estado)) return;  // VorInic builds the transducer
    std::vector<Palavra> entradas;
    for (const auto* lista : {&cotejo_bench::Corretas(), &cotejo_bench::Erradas()}) {
        for (const auto& p : *lista) {
            Palavra w{};
            uint32_t err = 0;
            cotejo::Cadeia2Palavra(&w, p.c_str());
            // Letters go through unsigned char because accented ones have codes above 127, which a
            // signed char would pass on as negative numbers.
            for (int i = 0; i < w.length; ++i)
                w.letters[i] = static_cast<char>(cotejo::ConverteMinuscula(static_cast<unsigned char>(w.letters[i])));
            // The end mark goes in after the lower-casing, once per word.
            cotejo::AcrescentaLetraPalavra(&w, '#', &err);
            entradas.push_back(w);
        }
    }
    for (auto _ : estado) {
        for (const auto& w : entradas) {
            // A zeroed output for each word, so that nothing of the former word's result is left
            // in it.
            Palavra padrao{};
            uint32_t err = 0;
            cotejo::Fonetiza(&w, &padrao, &err);
            benchmark::DoNotOptimize(padrao);
        }
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(entradas.size()));
}
BENCHMARK(BM_Fonetiza);

}  // namespace

BENCHMARK_MAIN();
