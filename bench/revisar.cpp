// One review: a sentence cut into items, looked up, analysed and parsed;
// and one of a text that is a single long chain of hyphens.
#include <string>

#include "Comum.h"

namespace {

const char* const Frases[] = {
    "As meninas compraram dois livros na feira.",
    "Vicente Matheus estava com uma irrita\xE7\xE3o nos olhos.",
    "O americano n\xE3o perdeu a chance e disse que o trem chegou cedo.",
    "Quando jogamos um gato para cima, ele sempre cai com as patas para baixo.",
};

void BM_Revisar(benchmark::State& estado) {
    if (!cotejo_bench::Inicia(estado)) return;
    const char* frase = Frases[estado.range(0)];
    for (auto _ : estado) benchmark::DoNotOptimize(VorRevisar(frase, 0, 0, 0xFFFFFFFF));
    int palavras = 1;
    for (const char* c = frase; *c; ++c) palavras += *c == ' ';
    estado.SetLabel(std::to_string(palavras) + " words");
}
BENCHMARK(BM_Revisar)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// One review of "a-a-a-..." of n bytes: a chain of hyphens as long as the
// text, which the tokenizer must cut in time linear in its length.
void BM_RevisarHifens(benchmark::State& estado) {
    if (!cotejo_bench::Inicia(estado)) return;
    std::string texto = "a";
    while (texto.size() + 2 <= static_cast<size_t>(estado.range(0))) texto += "-a";
    for (auto _ : estado) benchmark::DoNotOptimize(VorRevisar(texto.c_str(), 0, 0, 0xFFFFFFFF));
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(BM_RevisarHifens)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
