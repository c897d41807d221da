// Reached by no export: kept as a designed part of the system; the tests call it.
#include "spelling/sem_exportacao/Hifenizacao.h"

#include <algorithm>

#include "lexicon/Chaves.h"
#include "base/CodigosErro.h"

namespace cotejo {

// Marks where a word may be divided by running its letters, framed by boundary codes, through the
// pattern automaton. Hifeniza lower-cases the word, SeparaSilabas walks the states, and each state
// spreads its values backwards from the position reached, keeping the larger. The lower of the
// position and the row's last index bounds that spread, so neither array is left.
void AplicaPadraoHifen(uint16_t estado, uint8_t posicao, uint8_t valores[]) {
    const int ultimo = std::min<int>(posicao, AutomatoHifenizacao.MaxValores - 1);
    for (int k = 0; k <= ultimo; ++k) {
        uint8_t& v = valores[posicao - k];
        v = std::max(v, AutomatoHifenizacao.Valores[estado][k]);
    }
}

void SeparaSilabas(const Palavra* palavra, Palavra* marcas, uint32_t* err) {
    *err = ErroLetraInvalida;
    const int l = std::min<int>(palavra->length, sizeof palavra->letters);
    const int n = l + 2;
    const AutomatoHifenizacaoTabela& a = AutomatoHifenizacao;
    uint8_t codigos[sizeof palavra->letters + 3] = {};
    const uint8_t fronteira = a.Mapa[static_cast<uint8_t>(a.Fronteira)];
    // Codes run from 1 to n: boundary, letters from 2, boundary. A three-letter word fills 1 to 5.
    codigos[1] = codigos[n] = fronteira;
    for (int j = 0; j < l; ++j) {
        if (palavra->letters[j] == a.Fronteira) return;
        codigos[2 + j] = a.Mapa[static_cast<uint8_t>(palavra->letters[j])];
    }
    uint8_t valores[sizeof palavra->letters + 3] = {};
    uint16_t estado = 1;
    for (int i = 1; i <= n; ++i) {
        AplicaPadraoHifen(estado, static_cast<uint8_t>(i - 1), valores);
        estado = a.Transicoes[estado][codigos[i]];
    }
    AplicaPadraoHifen(estado, static_cast<uint8_t>(n), valores);
    if (estado == 0) return;
    // Letter j is code j + 2, so valores[j + 2] belongs to the gap after it.
    for (int j = 0; j < l; ++j) marcas->letters[j] = (valores[j + 2] % 2 == a.Paridade % 2) ? ' ' : '-';
    marcas->length = static_cast<uint8_t>(l);
    *err = 0;
}

void Hifeniza(const Palavra* palavra, Palavra* marcas, uint32_t* err) {
    Palavra minuscula{};
    uint32_t caixa = 0;
    if (!CodigoCaixa(palavra, &minuscula, &caixa, false)) {
        *err = ErroLetraInvalida;
        return;
    }
    SeparaSilabas(&minuscula, marcas, err);
}

}  // namespace cotejo
