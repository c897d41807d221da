// The command's conversion of a text from UTF-8 for the library, on 1 MB of
// characters Windows-1252 cannot write (each becomes a stand-in) and on
// 1 MB of plain Portuguese.
#include <benchmark/benchmark.h>

#include <string>

#include "Conversao.h"

namespace {

std::string Repete(const char* pedaco, size_t bytes) {
    std::string texto;
    while (texto.size() < bytes) texto += pedaco;
    return texto;
}

void Converte(benchmark::State& estado, const std::string& texto) {
    std::string saida;
    char substituto = 0;
    int substituicoes = 0;
    for (auto _ : estado) {
        bool ok = ParaWindows1252Substituindo(texto, &saida, &substituto, &substituicoes);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(saida.data());
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * texto.size()));
    estado.counters["stand-ins"] = substituicoes;
}

constexpr size_t kMega = 1 << 20;

void BM_ConverteEmoji(benchmark::State& estado) { Converte(estado, Repete("\xF0\x9F\x98\x80", kMega)); }
void BM_ConverteCirilico(benchmark::State& estado) { Converte(estado, Repete("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 ", kMega)); }
void BM_ConvertePortugues(benchmark::State& estado) { Converte(estado, Repete("A ação é bela, disse o pão. ", kMega)); }

// And back, for what the command prints: 1 MB of Windows-1252 with stand-ins.
void BM_ParaUtf8(benchmark::State& estado) {
    const std::string texto = Repete("a\x8B\xE7\xE3o \x93x\x94 ", kMega);
    for (auto _ : estado) benchmark::DoNotOptimize(ParaUtf8(texto, 0x8B));
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * texto.size()));
}

BENCHMARK(BM_ConverteEmoji)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConverteCirilico)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertePortugues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParaUtf8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
