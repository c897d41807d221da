#include "parser/Orcamento.h"

namespace cotejo {

uint64_t PassosCasamento = 0;
uint64_t OrcamentoAtual = kOrcamentoBusca;

void DefineOrcamentoBusca(uint64_t passos) { OrcamentoAtual = passos ? passos : kOrcamentoBusca; }

}  // namespace cotejo
