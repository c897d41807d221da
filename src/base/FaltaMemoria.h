// The note of memory that ran out in a step that carried on without it: a
// lookup that found nothing, a reading that was not made. A review counts
// the notes of its set-up, so that such a step fails the review instead of
// leaving a word unknown. Per thread: the review's lookups run on its thread.
#pragma once

namespace cotejo {

inline thread_local unsigned FaltasMemoriaDoFio = 0;

inline void AnotaFaltaMemoria() { ++FaltasMemoriaDoFio; }
inline unsigned FaltasMemoria() { return FaltasMemoriaDoFio; }

}  // namespace cotejo
