// Allocations that fail on demand. This suite's program replaces malloc,
// calloc and realloc as well as the allocation operators: the chosen
// allocation fails (or it and every later one), the nothrow operators and
// the C functions with null, the others with std::bad_alloc. Every other
// allocation goes to the allocator the program would have used.
#pragma once

namespace cotejo::teste {

// Allocations are counted from 0 once armed; number `falha` fails, and
// with `seguintes` every one after it too.
void Arma(long falha, bool seguintes);
void Desarma();
// Allocations counted since the last Arma.
long Contadas();
// Whether an allocation failed since the last Arma.
bool Falhou();

// The test's own work between two calls under test: its allocations are
// neither counted nor failed.
void Suspende(bool suspenso);
struct SemFalhas {
    SemFalhas() { Suspende(true); }
    ~SemFalhas() { Suspende(false); }
};

}  // namespace cotejo::teste
