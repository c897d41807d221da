// The parser's memo of one item: for each category, rule slot, gender,
// number, person and verb form, 2 not yet tried, 1 matched here before,
// 0 fails here. Stored sparsely: only entries written differ from 2, so an
// item costs nothing until the parser works on it.
#pragma once
#include <cstdint>
#include <unordered_map>

namespace cotejo {

class MemoRegras {
public:
    static constexpr int kCategorias = 60, kRegras = 33, kGeneros = 3, kNumeros = 3, kPessoas = 4, kFormas = 15;

    // Indices are 0-based: category id - 1, rule number - 1. An index out of
    // range reads as 2 and is never stored.
    uint8_t Le(int cat, int regra, int gen, int num, int pes, int forma) const;
    void Escreve(int cat, int regra, int gen, int num, int pes, int forma, uint8_t valor);
    std::size_t Entradas() const { return valores_.size(); }

private:
    static bool Indice(int cat, int regra, int gen, int num, int pes, int forma, uint32_t* indice);
    std::unordered_map<uint32_t, uint8_t> valores_;
};

}  // namespace cotejo
