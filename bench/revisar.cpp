// One review: a sentence cut into items, looked up, analysed and parsed.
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

}  // namespace

BENCHMARK_MAIN();
