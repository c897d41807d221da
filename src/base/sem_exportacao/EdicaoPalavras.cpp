// Reached by no export: kept as a designed part of the system; the tests call it.
// Word edits letter by letter, copies between words and strings, and the
// layouts of a suggestion list as lines or strings.
#include "base/Caracteres.h"

#include <cstring>

#include "base/MensagemErro.h"
#include "base/CodigosErro.h"

namespace cotejo {

void Palavra2Cadeia(char* saida, const Palavra* p, int comNulo) {
    size_t n = p->length > kMaxLetras ? kMaxLetras : p->length;
    std::memcpy(saida, p->letters, n);
    if (comNulo) saida[n] = '\0';
}

void RemoveLetra(Palavra* p, uint8_t posicao, uint32_t* err) {
    if (posicao > p->length || p->length == 0 || p->length > kMaxLetras) {
        *err = ErroInterno;
        MensagemErro = "Consel: RemoveLetra";
        return;
    }
    if (posicao == p->length) {  // nothing stands there: drop the last letter
        --p->length;
        return;
    }
    std::memmove(p->letters + posicao, p->letters + posicao + 1, p->length - posicao - 1);
    --p->length;
}

void InsereLetra(Palavra* p, uint8_t posicao, char c, uint32_t* err) {
    if (p->length >= kMaxLetras) {
        *err = ErroPalavraLonga;
        return;
    }
    if (posicao > p->length) posicao = p->length;
    std::memmove(p->letters + posicao + 1, p->letters + posicao, p->length - posicao);
    p->letters[posicao] = c;
    ++p->length;
}

uint16_t FormataListaCadeias(const ListaSugestoes* lista, char* saida, uint16_t capacidade, uint16_t primeiro,
                             uint16_t quantidade) {
    size_t usados = 0;
    unsigned i = primeiro;
    for (; i < unsigned(primeiro) + quantidade && i < 100; ++i) {
        const Palavra& p = lista->palavras[i];
        size_t n = p.length > kMaxLetras ? kMaxLetras : p.length;
        // Every record's NUL and the list's final NUL count against the room.
        if (usados + n + 1 + 1 > capacidade) break;
        char* o = saida + usados;
        std::memcpy(o, p.letters, n);
        o[n] = '\0';
        if (n > 0 && p.info == 4) {
            o[0] = static_cast<char>(ConverteMaiuscula(static_cast<unsigned char>(o[0])));
        } else if (n > 0 && p.info == 13 && EhMaiuscula(static_cast<unsigned char>(o[0])) == 0) {
            for (size_t k = 0; k < n; ++k) o[k] = static_cast<char>(ConverteMaiuscula(static_cast<unsigned char>(o[k])));
        }
        usados += n + 1;
    }
    if (usados < capacidade) saida[usados] = '\0';
    return static_cast<uint16_t>(i);
}
}  // namespace cotejo
