// Heap accounting for a benchmark program: replaces the allocation
// functions so that g_atual holds the bytes in use and g_pico their peak
// since it was last set. Include it in one source file of the program.
#pragma once
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> g_atual{0}, g_pico{0};

void* Aloca(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (p) {
        size_t a = g_atual += malloc_usable_size(p);
        size_t pico = g_pico.load();
        while (a > pico && !g_pico.compare_exchange_weak(pico, a)) {
        }
    }
    return p;
}

void Libera(void* p) {
    if (!p) return;
    g_atual -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(size_t n) {
    if (void* p = Aloca(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Aloca(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Aloca(n); }
void operator delete(void* p) noexcept { Libera(p); }
void operator delete[](void* p) noexcept { Libera(p); }
void operator delete(void* p, size_t) noexcept { Libera(p); }
void operator delete[](void* p, size_t) noexcept { Libera(p); }

