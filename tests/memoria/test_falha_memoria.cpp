// Exports whose memory runs out at every point in turn. This program
// replaces malloc, calloc and realloc as well as the allocation operators,
// so it is a suite of its own: the chosen allocation fails (or it and every
// later one), the nothrow operators and the C functions with null, the
// others with std::bad_alloc. Every other allocation goes to the allocator
// the program would have used without this file.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "cotejo.h"
#include "checker/Verificador.h"
#include "parser/ReconhecedorNucleo.h"
#include "review/AnaliseTexto.h"
#include "items/ArquivoTraco.h"
#include "base/Caracteres.h"
#include "spelling/Fatias.h"
#include "support/Traco.h"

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

SEM_SANITIZADOR bool DeveFalhar() {
    if (g_falha < 0) return false;
    const long n = g_contadas++;
    if (n == g_falha || (g_seguintes && n > g_falha)) return g_falhou = true;
    return false;
}

void Arma(long falha, bool seguintes) {
    g_contadas = 0;
    g_falhou = false;
    g_seguintes = seguintes;
    g_falha = falha;
}

void Desarma() { g_falha = -1; }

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

namespace cotejo {
namespace {

struct Caso {
    const char* nome;
    const char* lexico;
    const char* texto;
};

// A parse-heavy text, and one with known, unknown, contracted, hyphenated
// and capitalised words, abbreviations, commas and a second sentence; both
// parse, so that a failure that passes for an answer shows.
const Caso kCasos[] = {
    {"parses", "orcamento.lex", "Emera au."},
    {"words", "exemplos.lex", "Eu gosto da casa bonita. Xyz, Maria, am\xE1-lo-ei e o sr. Dr. muito bonitos."},
};

class FalhaMemoria : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        ReconhecedorAtual = ReconhecedorPadrao();
        ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);
        ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/" + GetParam().lexico).c_str(), 0), 0);
        traco.Esvazia();
        normal = Revisa();
        tracoNormal = traco.Conteudo();
        ASSERT_TRUE(normal > 0 && normal <= 4);
        montagem = AlocacoesDaMontagem();
        ASSERT_GT(montagem, 0);
        RecordProperty("set_up_allocations", std::to_string(montagem));
    }
    void TearDown() override { VorFechaJDV(); }

    int Revisa() { return VorRevisar(GetParam().texto, 0, 0, 0xFFFFFFFF); }

    // How many allocations a review's set-up makes: VorRevisar's first ones.
    long AlocacoesDaMontagem() {
        const char* texto = GetParam().texto;
        SeguraTrava rev(TravaRevisao);
        // As in VorRevisar: the trace lines are gathered, not each appended
        // through a file opened for it.
        LoteTraco lote;
        Arma(LONG_MAX, false);
        AnaliseTexto* t = new AnaliseTexto(texto, static_cast<uint32_t>(std::strlen(texto)), 0, 0xFFFFFFFF);
        const long n = g_contadas;
        Desarma();
        delete t;
        return n;
    }

    // After a failure the next review is the normal one, trace and all.
    void ConfereSeguinte(long n) {
        traco.Esvazia();
        ASSERT_EQ(Revisa(), normal) << "after allocation " << n;
        ASSERT_EQ(traco.Conteudo(), tracoNormal) << "after allocation " << n;
    }

    teste::TracoTemporario traco;
    int normal = 0;
    std::string tracoNormal;
    long montagem = 0;
};

// One allocation of the set-up fails: the review fails with 100, or the
// failure cost nothing and the answer is the normal one.
TEST_P(FalhaMemoria, OneFailedAllocationOfTheSetUpGives100OrTheNormalAnswer) {
    for (long n = 0; n < montagem; ++n) {
        traco.Esvazia();
        Arma(n, false);
        const int r = Revisa();
        Desarma();
        ASSERT_TRUE(g_falhou) << "allocation " << n;
        ASSERT_TRUE(r == 100 || r == normal) << "allocation " << n << " of " << montagem << ": " << r;
        ConfereSeguinte(n);
    }
}

// Every allocation from one point on fails: 100, or the parses counted
// before the parse run ran out (a set-up that only lost trace lines goes on
// into a parse run without memory).
TEST_P(FalhaMemoria, MemoryThatRunsOutGives100OrTheParsesCountedSoFar) {
    int falhas = 0;
    for (long n = 0;; n += n < 2000 ? 1 : n / 50) {
        traco.Esvazia();
        Arma(n, true);
        const int r = Revisa();
        Desarma();
        if (!g_falhou) {
            EXPECT_EQ(r, normal);
            break;
        }
        ASSERT_TRUE(r == 100 || (r >= 0 && r <= normal)) << "allocation " << n << ": " << r;
        falhas += r == 100;
        ConfereSeguinte(n);
    }
    EXPECT_GT(falhas, 0);
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

INSTANTIATE_TEST_SUITE_P(Textos, FalhaMemoria, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Adding a word whose memory runs out: 0 and the word is in the user
// dictionary and accepted, or 6 and it is in neither.
TEST(FalhaMemoriaListas, AddingAWordTellsWhetherItWasAdded) {
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex").c_str(), 0), 0);
    for (long n = 0;; ++n) {
        const std::string palavra = "zyxw" + std::to_string(n);
        Arma(n, false);
        const int r = VorAdicionarDicUsu(palavra.c_str(), 2, 3);
        Desarma();
        Palavra p{};
        Cadeia2Palavra(&p, palavra.c_str());
        uint32_t err = 0;
        const bool noDicionario = EstaNoDicUsu(&p, &err, 2, 3);
        const bool aceita = VerificadorGlobal.PalavraErrada(palavra.c_str(), 2, 0xFFFFFFFF) == 0;
        if (r == 0) {
            EXPECT_TRUE(noDicionario && aceita) << "allocation " << n;
        } else {
            EXPECT_EQ(r, 6) << "allocation " << n;
            EXPECT_FALSE(noDicionario || aceita) << "allocation " << n;
        }
        if (!g_falhou) break;
    }
    VorFechaJDV();
}

TEST(FalhaMemoriaListas, IgnoringAWordTellsWhetherItWasAdded) {
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex").c_str(), 0), 0);
    for (long n = 0;; ++n) {
        const std::string palavra = "zyxv" + std::to_string(n);
        Arma(n, false);
        const int r = VorAdicionarIgnorar(palavra.c_str(), 2);
        Desarma();
        const bool aceita = VerificadorGlobal.PalavraErrada(palavra.c_str(), 2, 0xFFFFFFFF) == 0;
        if (r == 0) {
            EXPECT_TRUE(aceita) << "allocation " << n;
        } else {
            EXPECT_EQ(r, 6) << "allocation " << n;
            EXPECT_FALSE(aceita) << "allocation " << n;
        }
        if (!g_falhou) break;
    }
    VorFechaJDV();
}

}  // namespace
}  // namespace cotejo
