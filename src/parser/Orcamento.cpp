/*
 * Holds a search's counters and limits; when nodes or their memory run out, it also pushes the
 * step counter one past the step budget.
 */
#include "parser/Orcamento.h"

namespace cotejo {

uint64_t PassosCasamento = 0;
uint64_t NosCriados = 0;
uint64_t OrcamentoAtual = kOrcamentoBusca;
uint64_t MaxNosAtual = kMaxNosBusca;
bool NosEsgotados = false;
uint64_t MemoriaNos = 0;

namespace {

uint64_t maxMemoriaNos = kMaxMemoriaNos;

bool EsgotaPorNos() {
    // Tested before the next line overwrites the step count, so the flag is not set when the
    // budget had already run out.
    if (!OrcamentoEsgotado()) NosEsgotados = true;
    PassosCasamento = OrcamentoAtual + 1;
    return false;
}

}  // namespace

bool ReservaNos(uint64_t n) {
    // A refused request adds nothing to NosCriados.
    if (NosCriados + n > MaxNosAtual) return EsgotaPorNos();
    NosCriados += n;
    return true;
}

bool CabeMemoriaNos(uint64_t bytes) {
    // Takes the total in bytes, not an increment.
    MemoriaNos = bytes;
    return bytes <= maxMemoriaNos || EsgotaPorNos();
}

// Reached by no export: for the tests and benchmarks.
void DefineOrcamentoBusca(uint64_t passos, uint64_t nos, uint64_t memoriaNos) {
    OrcamentoAtual = passos ? passos : kOrcamentoBusca;
    MaxNosAtual = nos ? nos : kMaxNosBusca;
    maxMemoriaNos = memoriaNos ? memoriaNos : kMaxMemoriaNos;
}

}  // namespace cotejo
