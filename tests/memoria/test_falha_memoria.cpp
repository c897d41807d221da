// Reviews whose memory runs out at every point in turn. This program
// replaces the allocation functions, so it is a suite of its own: past the
// armed count every allocation fails, the nothrow forms with null and the
// others with std::bad_alloc.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <new>
#include <string>

#include "cotejo.h"
#include "parser/ReconhecedorNucleo.h"
#include "support/Traco.h"

namespace {

// Allocations still allowed; negative: no limit.
long g_restantes = -1;
bool g_falhou = false;

void* Aloca(size_t n) {
    if (g_restantes == 0) {
        g_falhou = true;
        return nullptr;
    }
    if (g_restantes > 0) --g_restantes;
    return std::malloc(n ? n : 1);
}

void* AlocaOuLanca(size_t n) {
    if (void* p = Aloca(n)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t n) { return AlocaOuLanca(n); }
void* operator new[](size_t n) { return AlocaOuLanca(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Aloca(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Aloca(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace cotejo {
namespace {

TEST(FalhaMemoria, EveryFailingReviewGives100OrItsCountAndTheNextReviewWorks) {
    ReconhecedorAtual = ReconhecedorPadrao();
    teste::TracoTemporario traco;
    ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/orcamento.lex").c_str(), 0), 0);
    const char texto[] = "Emera au.";
    traco.Esvazia();
    const int normal = VorRevisar(texto, 0, 0, 0xFFFFFFFF);
    const std::string tracoNormal = traco.Conteudo();
    ASSERT_GT(normal, 0);

    // Every allocation of the set-up, then a sample of the parse run's.
    int falhas = 0, cortes = 0;
    for (long n = 0;; n += n < 2000 ? 1 : n / 50) {
        traco.Esvazia();
        g_falhou = false;
        g_restantes = n;
        const int r = VorRevisar(texto, 0, 0, 0xFFFFFFFF);
        g_restantes = -1;
        if (!g_falhou) {
            EXPECT_EQ(r, normal);
            break;
        }
        // Out of memory in the set-up, or during the parse run with the
        // parses counted so far.
        if (r == 100)
            ++falhas;
        else
            ++cortes;
        ASSERT_TRUE(r == 100 || (r >= 0 && r <= normal)) << "allocation " << n << ": " << r;

        traco.Esvazia();
        ASSERT_EQ(VorRevisar(texto, 0, 0, 0xFFFFFFFF), normal) << "after allocation " << n;
        ASSERT_EQ(traco.Conteudo(), tracoNormal) << "after allocation " << n;
    }
    EXPECT_GT(falhas, 0);
    EXPECT_GT(cortes, 0);
}

}  // namespace
}  // namespace cotejo
