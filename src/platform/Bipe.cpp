// The silent system beep, which only counts and records its calls.
#include "platform/Bipe.h"

#include <atomic>

namespace cotejo {

namespace {
std::atomic<unsigned> contagem{0};
std::atomic<unsigned> frequenciaFinal{0};
std::atomic<unsigned> duracaoFinal{0};
}  // namespace

void Bipe(unsigned frequencia, unsigned duracaoMs) {
    frequenciaFinal = frequencia;
    duracaoFinal = duracaoMs;
    ++contagem;
}

// Reached by no export, these three: for the tests.
unsigned ContagemBipes() { return contagem; }
unsigned UltimaFrequenciaBipe() { return frequenciaFinal; }
unsigned UltimaDuracaoBipe() { return duracaoFinal; }

}  // namespace cotejo
