// The parser's memo of one item: for each category, rule slot, gender,
// number, person and verb form (the form a node is held to: 0 free, a
// tense-form code, or 16 for any non-finite form), 2 not yet tried, 1
// matched here before, 0 fails here. Rule 1's entry reads kTodasFalham
// once every rule of the key has failed here: a call then needs no read
// per rule. An entry at 0 never changes, so neither does that mark. Stored sparsely: only entries written are held, in an
// open-addressed table that grows with them, so an item costs nothing until
// the parser works on it and a lookup is a hash and a probe or two.
#pragma once
#include <cstdint>
#include <memory>

namespace cotejo {

class MemoRegras {
public:
    static constexpr int kCategorias = 60, kRegras = 33, kGeneros = 3, kNumeros = 3, kPessoas = 4, kFormas = 17;

    // Indices are 0-based: category id - 1, rule number - 1. An index out of
    // range reads as 2 and is never stored.
    uint8_t Le(int cat, int regra, int gen, int num, int pes, int forma) const;

    // The same through a key made once for all the rules of one call: the
    // entry of rule regra is at chave + regra * kPorRegra. kSemChave for
    // indices out of range.
    static constexpr uint32_t kPorRegra = kGeneros * kNumeros * kPessoas * kFormas;
    static constexpr uint32_t kSemChave = 0xFFFFFFFF;
    static constexpr uint8_t kTodasFalham = 3;
    // Inline: the parser makes one at every Casa.
    static uint32_t Chave(int cat, int gen, int num, int pes, int forma) {
        return ChaveDaParte(ParteCategoria(cat), gen, num, pes, forma);
    }
    // The same in two halves: the category's part, once per class, and the
    // key from it at every Casa.
    static uint32_t ParteCategoria(int cat) {
        if (cat < 0 || cat >= kCategorias) return kSemChave;
        return uint32_t(cat) * kRegras * kPorRegra;
    }
    static uint32_t ChaveDaParte(uint32_t parteCategoria, int gen, int num, int pes, int forma);
    // Inline: the parser reads it for every rule it tries.
    uint8_t Le(uint32_t chave, int regra) const {
        if (chave == kSemChave || regra < 0 || regra >= kRegras) return 2;
        return LeIndice(chave + static_cast<uint32_t>(regra) * kPorRegra);
    }
    // The same without the checks, for a key that is not kSemChave and a
    // rule index below kRegras.
    uint8_t LeValida(uint32_t chave, int regra) const {
        return LeIndice(chave + static_cast<uint32_t>(regra) * kPorRegra);
    }
    // Throws std::bad_alloc when the table cannot grow.
    void Escreve(uint32_t chave, int regra, uint8_t valor);
    // Marks the key all-fail when rule 1's entry is 0; never allocates.
    void MarcaTodasFalham(uint32_t chave) {
        if (chave == kSemChave || tabela_ == Vazia()) return;
        Posicao* p = Procura(chave + 1);
        if (p->chave && p->valor == 0) p->valor = kTodasFalham;
    }
    // Entries that differ from 2.
    std::size_t Entradas() const { return entradas_; }

    MemoRegras() = default;
    ~MemoRegras() {
        if (tabela_ != Vazia()) delete[] tabela_;
    }
    MemoRegras(const MemoRegras&) = delete;
    MemoRegras& operator=(const MemoRegras&) = delete;

private:
    // A slot's key is the entry's index plus one; 0 marks a free slot.
    struct Posicao {
        uint32_t chave;
        uint8_t valor;
    };
    static uint32_t Espalha(uint32_t chave) { return chave * 0x9E3779B1u; }
    // The slot that holds chave, or the free slot where it would go.
    Posicao* Procura(uint32_t chave) const {
        for (uint32_t i = Espalha(chave) & mascara_;; i = (i + 1) & mascara_) {
            Posicao* p = &tabela_[i];
            if (p->chave == chave || p->chave == 0) return p;
        }
    }
    // A memo not yet written reads one free slot: a read needs no test.
    uint8_t LeIndice(uint32_t i) const {
        const Posicao* p = Procura(i + 1);
        return p->chave ? p->valor : 2;
    }
    static Posicao* Vazia() {
        static Posicao vazia{0, 0};
        return &vazia;
    }
    void EscreveIndice(uint32_t indice, uint8_t valor);
    void Cresce();

    Posicao* tabela_ = Vazia();  // owned unless it is Vazia()
    uint32_t mascara_ = 0;  // capacity - 1; the capacity is a power of two
    uint32_t ocupadas_ = 0;
    std::size_t entradas_ = 0;
};

namespace memo_regras {

// The key's part of gender, number and person, by g | n << 2 | p << 4 with
// each at most 3; MemoRegras::kSemChave where a gender or a number is 3.
struct TabelaTracos {
    uint32_t v[64];
    constexpr TabelaTracos() : v() {
        for (uint32_t i = 0; i < 64; ++i) {
            const uint32_t g = i & 3, n = i >> 2 & 3, p = i >> 4;
            v[i] = g < MemoRegras::kGeneros && n < MemoRegras::kNumeros
                       ? ((g * MemoRegras::kNumeros + n) * MemoRegras::kPessoas + p) * MemoRegras::kFormas
                       : MemoRegras::kSemChave;
        }
    }
};
inline constexpr TabelaTracos kParteTracos{};

}  // namespace memo_regras

inline uint32_t MemoRegras::ChaveDaParte(uint32_t parteCategoria, int gen, int num, int pes, int forma) {
    const uint32_t g = static_cast<uint32_t>(gen), n = static_cast<uint32_t>(num), p = static_cast<uint32_t>(pes);
    // A negative value is a large unsigned one: one test bounds all three.
    if ((g | n | p) > 3 || static_cast<uint32_t>(forma) >= kFormas || parteCategoria == kSemChave) return kSemChave;
    const uint32_t tracos = memo_regras::kParteTracos.v[g | n << 2 | p << 4];
    if (tracos == kSemChave) return kSemChave;
    return parteCategoria + tracos + static_cast<uint32_t>(forma);
}

}  // namespace cotejo
