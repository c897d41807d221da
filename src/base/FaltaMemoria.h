// The note of memory that ran out in a step that carried on without it: a
// lookup that found nothing, a reading that was not made. A review counts
// the notes of its set-up and of its parse run, so that such a step fails
// the review instead of leaving a word unknown. Only the notes of the
// thread that counts are taken: the review's lookups run on its thread,
// and a lookup of another thread meanwhile is none of its business. No
// thread-local object: a thread's first review needs no memory to count.
#pragma once
#include <atomic>
#include <thread>

namespace cotejo {

// Process-wide: the lookups that note a failure are reached with no handle
// of the review that counts.
inline std::atomic<std::thread::id> FioContaFaltas{};
inline unsigned FaltasMemoriaContadas = 0;  // touched by that thread only

inline void AnotaFaltaMemoria() {
    if (FioContaFaltas.load(std::memory_order_relaxed) == std::this_thread::get_id()) ++FaltasMemoriaContadas;
}

// Counts this thread's notes while it lives; made under the review lock.
class ContaFaltasMemoria {
public:
    ContaFaltasMemoria() : anterior_(FioContaFaltas.exchange(std::this_thread::get_id())), inicio_(FaltasMemoriaContadas) {}
    ~ContaFaltasMemoria() { FioContaFaltas.store(anterior_); }
    ContaFaltasMemoria(const ContaFaltasMemoria&) = delete;
    ContaFaltasMemoria& operator=(const ContaFaltasMemoria&) = delete;
    bool Houve() const { return FaltasMemoriaContadas != inicio_; }

private:
    std::thread::id anterior_;
    unsigned inicio_;
};

}  // namespace cotejo
