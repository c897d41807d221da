// The work budget of one parse run. Every Casa entry and every leaf
// element call spends one step; once a run has spent more than its budget
// every further match fails at once, the search unwinds and the run ends
// through its normal path. Counted in work, never in time, so that a run
// ends in the same place on any machine and under any load.
#pragma once
#include <cstdint>

namespace cotejo {

// Steps one parse run may spend: a run that spends them all costs about
// 3,300 million instructions, well under a second of CPU on today's
// machines, loaded or not. Set where one sentence of 200 of running text
// is cut, and no more steps: when it was set, 21 of the 4,218 of `make
// compare`'s (the 22nd ended at 12.05 million, the 21st would have needed
// 13.39); each million steps more cost that text's review about 3% more
// CPU time. The refutation before the search and the grammar's later rules
// have moved those figures since.
constexpr uint64_t kOrcamentoBusca = 12100000;
// The memory one parse run's nodes may take: under 64 MB whatever the
// text, and less than the 340,000 nodes of the first cap took, so that a
// review's peak does not grow. Counted in the memory itself, not in nodes,
// since their sizes differ; the sentence of the running text that takes
// the most and ends within the steps takes 53 MB (339,979 nodes).
constexpr uint64_t kMaxMemoriaNos = uint64_t(60) << 20;
// Nodes one parse run may make: by default as many as their memory allows.
constexpr uint64_t kMaxNosBusca = ~uint64_t(0);

}  // namespace cotejo
