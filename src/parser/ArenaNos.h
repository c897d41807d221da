// Memory for the nodes of one parse tree, taken in large blocks and given
// back all at once with the tree: no node dies before its tree, so a node
// costs no allocation of its own and no block header.
#pragma once
#include <cstddef>
#include <new>

namespace cotejo {

class ArenaNos {
public:
    static constexpr std::size_t kAlinhamento = alignof(void*);

    ArenaNos() = default;
    ~ArenaNos();
    ArenaNos(const ArenaNos&) = delete;
    ArenaNos& operator=(const ArenaNos&) = delete;

    // Room for bytes, aligned for a node; null when memory runs out.
    void* Aloca(std::size_t bytes);

private:
    struct Bloco {
        Bloco* anterior;
    };
    Bloco* atual_ = nullptr;
    unsigned char* proximo_ = nullptr;
    std::size_t livre_ = 0;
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
