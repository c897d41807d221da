#include "parser/Orcamento.h"

namespace cotejo {

uint64_t PassosCasamento = 0;
uint64_t NosCriados = 0;
uint64_t OrcamentoAtual = kOrcamentoBusca;
uint64_t MaxNosAtual = kMaxNosBusca;

bool ReservaNos(uint64_t n) {
    if (NosCriados + n > MaxNosAtual) {
        PassosCasamento = OrcamentoAtual + 1;
        return false;
    }
    NosCriados += n;
    return true;
}

void DefineOrcamentoBusca(uint64_t passos, uint64_t nos) {
    OrcamentoAtual = passos ? passos : kOrcamentoBusca;
    MaxNosAtual = nos ? nos : kMaxNosBusca;
}

}  // namespace cotejo
