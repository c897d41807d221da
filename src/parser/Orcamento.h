// The work budget of one parse run. Every Casa entry and every leaf
// element call spends one step; once a run has spent more than its budget
// every further match fails at once, the search unwinds and the run ends
// through its normal path. Counted in work, never in time, so that a run
// ends in the same place on any machine and under any load.
#pragma once
#include <cstdint>

namespace cotejo {

// Steps one parse run may spend.
constexpr uint64_t kOrcamentoBusca = 5000000;

// Steps spent since the run (or the last root node) started.
extern uint64_t PassosCasamento;
extern uint64_t OrcamentoAtual;

// Spends one step; false once the run is past its budget.
inline bool GastaPasso() { return ++PassosCasamento <= OrcamentoAtual; }
inline bool OrcamentoEsgotado() { return PassosCasamento > OrcamentoAtual; }
inline void IniciaOrcamento() { PassosCasamento = 0; }

// For tests only: a smaller budget; 0 puts kOrcamentoBusca back.
void DefineOrcamentoBusca(uint64_t passos);

}  // namespace cotejo
