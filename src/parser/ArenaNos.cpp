#include "parser/ArenaNos.h"

#include <algorithm>

namespace cotejo {

namespace {

constexpr std::size_t kTamBloco = 64 * 1024;

std::size_t Alinha(std::size_t n) { return (n + ArenaNos::kAlinhamento - 1) & ~(ArenaNos::kAlinhamento - 1); }

}  // namespace

ArenaNos::~ArenaNos() {
    while (atual_) {
        Bloco* anterior = atual_->anterior;
        ::operator delete(atual_);
        atual_ = anterior;
    }
}

void* ArenaNos::Aloca(std::size_t bytes) {
    bytes = Alinha(bytes);
    if (bytes > livre_) {
        const std::size_t cabeca = Alinha(sizeof(Bloco));
        const std::size_t tamanho = std::max(kTamBloco, cabeca + bytes);
        void* m = ::operator new(tamanho, std::nothrow);
        if (!m) return nullptr;
        Bloco* b = static_cast<Bloco*>(m);
        b->anterior = atual_;
        atual_ = b;
        proximo_ = static_cast<unsigned char*>(m) + cabeca;
        livre_ = tamanho - cabeca;
    }
    void* p = proximo_;
    proximo_ += bytes;
    livre_ -= bytes;
    return p;
}

}  // namespace cotejo
