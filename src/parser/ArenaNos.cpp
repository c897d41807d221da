// The blocks of a parse tree's node memory, and the reserve that keeps them for the
// next tree.
#include "parser/ArenaNos.h"

#include <malloc.h>

#include <algorithm>
#include <mutex>
#include <type_traits>

namespace cotejo {

namespace {

// The reserve never shrinks below this many blocks (4 MB), what an
// ordinary sentence's tree takes, and never keeps more than 16 MB: the
// largest trees are those of searches that run for half a second, for
// which faulting their memory in again costs little, while blocks held
// idle beside the next review's other memory would raise the process's
// peak.
constexpr std::size_t kMinimoReserva = 64, kMaximoReserva = 256;
// Blocks given back at once past which the system is asked to take the
// freed pages back now rather than when the heap's top next shrinks.
constexpr std::size_t kDevolucaoGrande = 256;

// Any thread may make and delete trees, so the reserve has a lock of its
// own; it is taken once per block, never per node.
struct Reserva {
    std::mutex trava;
    void* livres = nullptr;  // a list through each block's first word
    std::size_t quantos = 0;

    void* Toma() {
        {
            std::lock_guard<std::mutex> g(trava);
            if (void* b = livres) {
                livres = *static_cast<void**>(b);
                --quantos;
                return b;
            }
        }
        return ::operator new(ArenaNos::kTamBloco, std::nothrow);
    }

    // Takes the blocks back, then keeps no more than the tree that gave them
    // needed (within the bounds), so that one large review does not leave
    // its memory held for long.
    void Devolve(void* lista, std::size_t n) {
        void* excesso = nullptr;
        std::size_t devolvidos = 0;
        {
            std::lock_guard<std::mutex> g(trava);
            while (lista) {
                void* proximo = *static_cast<void**>(lista);
                *static_cast<void**>(lista) = livres;
                livres = lista;
                ++quantos;
                lista = proximo;
            }
            const std::size_t manter = std::min(std::max(n, kMinimoReserva), kMaximoReserva);
            while (quantos > manter) {
                void* b = livres;
                livres = *static_cast<void**>(b);
                --quantos;
                *static_cast<void**>(b) = excesso;
                excesso = b;
                ++devolvidos;
            }
        }
        while (excesso) {
            void* proximo = *static_cast<void**>(excesso);
            ::operator delete(excesso);
            excesso = proximo;
        }
#ifdef __GLIBC__
        if (devolvidos >= kDevolucaoGrande) malloc_trim(0);
#endif
    }
};

// Made before any code runs, with nothing to allocate, and with nothing to
// run at exit: a tree deleted in a destructor's path, memory running out
// or not, and a tree that outlives the static destructors both find it.
static_assert(std::is_trivially_destructible_v<Reserva>);
constinit Reserva ReservaBlocos;

Reserva& A() { return ReservaBlocos; }

}  // namespace

// Reached by no export: for the tests.
std::size_t ArenaNos::BlocosReservados() {
    std::lock_guard<std::mutex> g(A().trava);
    return A().quantos;
}

ArenaNos::~ArenaNos() {
    void* lista = nullptr;
    while (atual_) {
        Bloco* anterior = atual_->anterior;
        if (atual_->tamanho == kTamBloco) {
            *reinterpret_cast<void**>(atual_) = lista;
            lista = atual_;
        } else {
            ::operator delete(atual_);
        }
        atual_ = anterior;
    }
    A().Devolve(lista, blocos_);
}

// bytes is aligned.
void* ArenaNos::AlocaEmBlocoNovo(std::size_t bytes) {
    const std::size_t cabeca = Alinha(sizeof(Bloco));
    const std::size_t tamanho = std::max(kTamBloco, cabeca + bytes);
    void* m = tamanho == kTamBloco ? A().Toma() : ::operator new(tamanho, std::nothrow);
    if (!m) return nullptr;
    Bloco* b = static_cast<Bloco*>(m);
    b->anterior = atual_;
    b->tamanho = tamanho;
    atual_ = b;
    blocos_ += tamanho == kTamBloco;
    bytes_ += tamanho;
    proximo_ = static_cast<unsigned char*>(m) + cabeca + bytes;
    livre_ = tamanho - cabeca - bytes;
    return static_cast<unsigned char*>(m) + cabeca;
}

}  // namespace cotejo
