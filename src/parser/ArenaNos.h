// Memory for the nodes of one parse tree, taken in large blocks and given
// back all at once with the tree: no node dies before its tree, so a node
// costs no allocation of its own and no block header. The blocks of a tree
// that is gone wait in a reserve for the next tree instead of going back to
// the system, so that a review does not fault in again the memory the
// review before it had; the reserve keeps no more than the last tree used,
// and 16 MB at most.
#pragma once
#include <cassert>
#include <cstddef>
#include <new>

namespace cotejo {

class ArenaNos {
public:
    static constexpr std::size_t kAlinhamento = alignof(void*);
    static constexpr std::size_t kTamBloco = 64 * 1024;

    ArenaNos() = default;
    ~ArenaNos();
    ArenaNos(const ArenaNos&) = delete;
    ArenaNos& operator=(const ArenaNos&) = delete;

    // Room for bytes, aligned for a node; null when memory runs out. The
    // usual case, room left in the block, is inline: every node takes it.
    void* Aloca(std::size_t bytes) {
        bytes = Alinha(bytes);
        if (bytes > livre_) return AlocaEmBlocoNovo(bytes);
        void* p = proximo_;
        proximo_ += bytes;
        livre_ -= bytes;
        assert(reinterpret_cast<std::size_t>(p) % kAlinhamento == 0);
        return p;
    }
    static constexpr std::size_t Alinha(std::size_t n) { return (n + kAlinhamento - 1) & ~(kAlinhamento - 1); }

    // Bytes of the blocks the arena holds.
    std::size_t Bytes() const { return bytes_; }

    // Blocks waiting in the reserve, over all threads.
    static std::size_t BlocosReservados();

private:
    void* AlocaEmBlocoNovo(std::size_t bytes);

    struct Bloco {
        Bloco* anterior;
        std::size_t tamanho;
    };
    Bloco* atual_ = nullptr;
    unsigned char* proximo_ = nullptr;
    std::size_t livre_ = 0;
    std::size_t blocos_ = 0;  // of kTamBloco, taken by this arena
    std::size_t bytes_ = 0;
};

// A T built in the arena; its destructor is called, its memory never freed
// on its own. Null when memory runs out.
template <typename T, typename... Args>
T* ConstroiNaArena(ArenaNos* arena, Args... args) {
    static_assert(alignof(T) <= ArenaNos::kAlinhamento);
    void* m = arena ? arena->Aloca(sizeof(T)) : nullptr;
    return m ? new (m) T(args...) : nullptr;
}

}  // namespace cotejo
