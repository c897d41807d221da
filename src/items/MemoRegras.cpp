// The parser's memo of rule outcomes at one item: writing entries and growing the table.
#include "items/MemoRegras.h"

namespace cotejo {

namespace {

constexpr uint32_t kCapacidadeInicial = 64;

}  // namespace

void MemoRegras::Cresce() {
    const bool vazia = tabela_ == Vazia();
    const uint32_t capacidade = vazia ? kCapacidadeInicial : 2 * (mascara_ + 1);
    Posicao* nova = new Posicao[capacidade]();
    std::unique_ptr<Posicao[]> velha(vazia ? nullptr : tabela_);
    tabela_ = nova;
    const uint32_t antiga = vazia ? 0 : mascara_ + 1;
    mascara_ = capacidade - 1;
    for (uint32_t i = 0; i < antiga; ++i)
        if (velha[i].chave) *Procura(velha[i].chave) = velha[i];
}

void MemoRegras::Escreve(uint32_t chave, int regra, uint8_t valor) {
    if (chave == kSemChave || regra < 0 || regra >= kRegras) return;
    EscreveIndice(chave + static_cast<uint32_t>(regra) * kPorRegra, valor);
}

// Reached by no export: for the tests. The all-fail mark is rule 1's 0.
uint8_t MemoRegras::Le(int cat, int regra, int gen, int num, int pes, int forma) const {
    const uint8_t v = Le(Chave(cat, gen, num, pes, forma), regra);
    return v == kTodasFalham ? 0 : v;
}

void MemoRegras::EscreveIndice(uint32_t i, uint8_t valor) {
    // At most half full, so that every probe ends soon.
    if (tabela_ == Vazia() || 2 * (ocupadas_ + 1) > mascara_ + 1) Cresce();
    Posicao* p = Procura(i + 1);
    if (!p->chave) {
        if (valor == 2) return;
        p->chave = i + 1;
        ++ocupadas_;
    } else if (p->valor != 2) {
        --entradas_;
    }
    p->valor = valor;
    if (valor != 2) ++entradas_;
}

}  // namespace cotejo
