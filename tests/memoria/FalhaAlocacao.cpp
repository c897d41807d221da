// The allocation hooks of the suite.
#include "FalhaAlocacao.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <new>

// A sanitizer's runtime calls malloc before it has set itself up: the
// hooks must not be instrumented.
#define SEM_SANITIZADOR __attribute__((no_sanitize("address", "undefined", "thread")))

namespace {

// Allocations counted since the hook was armed; the one numbered g_falha
// fails, and with g_seguintes every one after it too. Negative: disarmed.
long g_contadas = 0;
long g_falha = -1;
bool g_seguintes = false;
bool g_falhou = false;
bool g_suspenso = false;

// Every thread's allocations count: a review on another thread fails too.
SEM_SANITIZADOR bool DeveFalhar() {
    if (g_falha < 0 || g_suspenso) return false;
    const long n = g_contadas++;
    if (n != g_falha && !(g_seguintes && n > g_falha)) return false;
    errno = ENOMEM;  // as the C library's allocator leaves it
    return g_falhou = true;
}


// The allocator behind this file's: the C library's, or a sanitizer's.
// Looking it up may itself allocate; those few blocks come from a static
// arena that is never given back.
alignas(16) unsigned char g_arena[4096];
std::size_t g_usado = 0;
bool g_procurando = false;

SEM_SANITIZADOR void* DaArena(std::size_t n) {
    n = (n + 15) & ~std::size_t(15);
    if (g_usado + n > sizeof g_arena) return nullptr;
    void* p = g_arena + g_usado;
    g_usado += n;
    return p;
}

using Malloc = void* (*)(std::size_t);
using Calloc = void* (*)(std::size_t, std::size_t);
using Realloc = void* (*)(void*, std::size_t);
using Free = void (*)(void*);
Malloc g_malloc = nullptr;
Calloc g_calloc = nullptr;
Realloc g_realloc = nullptr;
Free g_free = nullptr;

// All four at once: the lookup may itself allocate and free, and those
// calls must find the lookup under way rather than start another.
SEM_SANITIZADOR void ProcuraAlocador() {
    if (g_free || g_procurando) return;
    g_procurando = true;
    g_malloc = reinterpret_cast<Malloc>(dlsym(RTLD_NEXT, "malloc"));
    g_calloc = reinterpret_cast<Calloc>(dlsym(RTLD_NEXT, "calloc"));
    g_realloc = reinterpret_cast<Realloc>(dlsym(RTLD_NEXT, "realloc"));
    g_free = reinterpret_cast<Free>(dlsym(RTLD_NEXT, "free"));
    g_procurando = false;
}

SEM_SANITIZADOR bool EhDaArena(const void* p) { return p >= g_arena && p < g_arena + sizeof g_arena; }

void* AlocaOuLanca(std::size_t n) {
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

extern "C" {
SEM_SANITIZADOR void* malloc(std::size_t n) {
    ProcuraAlocador();
    if (g_procurando) return DaArena(n);
    if (DeveFalhar()) return nullptr;
    return g_malloc(n);
}
SEM_SANITIZADOR void* calloc(std::size_t n, std::size_t tamanho) {
    ProcuraAlocador();
    if (g_procurando) return DaArena(n * tamanho);  // the arena starts zeroed and is never reused
    if (DeveFalhar()) return nullptr;
    return g_calloc(n, tamanho);
}
SEM_SANITIZADOR void* realloc(void* p, std::size_t n) {
    ProcuraAlocador();
    if (g_procurando || DeveFalhar()) return nullptr;
    return g_realloc(p, n);
}
SEM_SANITIZADOR void free(void* p) {
    ProcuraAlocador();
    // What is freed while the lookup runs is left: there is no free yet.
    if (!p || g_procurando || EhDaArena(p)) return;
    g_free(p);
}
}

void* operator new(std::size_t n) { return AlocaOuLanca(n); }
void* operator new[](std::size_t n) { return AlocaOuLanca(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// What a nothrow new calls when the constructor throws.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }


namespace cotejo::teste {

void Arma(long falha, bool seguintes) {
    g_contadas = 0;
    g_falhou = false;
    g_seguintes = seguintes;
    g_falha = falha;
}

void Desarma() { g_falha = -1; }
long Contadas() { return g_contadas; }
void Suspende(bool suspenso) { g_suspenso = suspenso; }
bool Falhou() { return g_falhou; }

}  // namespace cotejo::teste
