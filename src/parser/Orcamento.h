// The work budget of one parse run. Every Casa entry and every leaf
// element call spends one step; once a run has spent more than its budget
// every further match fails at once, the search unwinds and the run ends
// through its normal path. Counted in work, never in time, so that a run
// ends in the same place on any machine and under any load.
#pragma once
#include <cstdint>

namespace cotejo {

// Steps one parse run may spend: a run that spends them all takes under
// half a second of CPU on today's machines.
constexpr uint64_t kOrcamentoBusca = 9000000;
// Nodes one parse run may make. They are its memory (about 180 bytes
// each), which this keeps under 64 MB whatever the text; the sentence of
// the running text that makes the most nodes and ends within the steps
// makes 336,000.
constexpr uint64_t kMaxNosBusca = 340000;

// Steps spent and nodes made since the run (or the last root node) started.
extern uint64_t PassosCasamento;
extern uint64_t NosCriados;
extern uint64_t OrcamentoAtual, MaxNosAtual;

// Spends one step; false once the run is past its budget.
inline bool GastaPasso() { return ++PassosCasamento <= OrcamentoAtual; }
inline bool OrcamentoEsgotado() { return PassosCasamento > OrcamentoAtual; }
inline void IniciaOrcamento() { PassosCasamento = NosCriados = 0; }
// Counts n nodes about to be made; false, with the budget spent, when they
// would pass the run's cap.
bool ReservaNos(uint64_t n);

// For tests only: a smaller budget; 0 puts the constant back.
void DefineOrcamentoBusca(uint64_t passos, uint64_t nos = 0);

}  // namespace cotejo
