#include "lexicon/FormasVerbais.h"

#include <cstdlib>
#include <cstring>

#include "lexicon/JDV.h"
#include "lexicon/TabelaCategorias.h"
#include "spelling/Caracteres.h"
#include "spelling/MensagemErro.h"

namespace cotejo {

FormasVerbaisTabela* TabelaFormasVerbais;

namespace {

void DefinePalavra(Palavra& p, const char* letras, std::size_t n) {
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.letters, letras, n);
    p.length = uint8_t(n);
}

}  // namespace

void InicializaFormasVerbais(uint32_t* err) {
    LiberaFormasVerbais(TabelaFormasVerbais);
    TabelaFormasVerbais = static_cast<FormasVerbaisTabela*>(std::malloc(sizeof(FormasVerbaisTabela)));
    if (!TabelaFormasVerbais) {
        *err = ErroMemoria;
        return;
    }
    FormasVerbaisTabela& t = *TabelaFormasVerbais;
    t.NumEtiquetas = NumEtiquetasVerbais;
    t.LetraCategoria = 'e';
    DefinePalavra(t.Etiquetas[0], "::edi1:", 7);
    for (unsigned i = 0; i < NumEtiquetasVerbais; ++i) {
        char etiqueta[4] = {'e'};
        std::size_t n = CodigoLinhaVerbo(i, etiqueta + 1);
        DefinePalavra(t.Etiquetas[1 + i], etiqueta, n + 1);
    }
}

void LiberaFormasVerbais(FormasVerbaisTabela* tabela) {
    std::free(tabela);
    if (tabela == TabelaFormasVerbais) TabelaFormasVerbais = nullptr;
}

uint32_t NumeroCategoria(char letra, uint8_t* achou) {
    static const char letras[] = "nabcdefghijklmpqrs";
    for (uint32_t i = 0; letras[i]; ++i) {
        if (letras[i] == letra) {
            *achou = 1;
            return i;
        }
    }
    *achou = 0;
    return 0;
}

void ReconstroiPalavra(Palavra* e, const Palavra* b, uint32_t* err) {
    unsigned ultimo = e->length;
    for (unsigned i = 0; i < e->length; ++i)
        if (e->letters[i] == ':') ultimo = i;
    unsigned remover = ultimo == e->length ? 0 : ultimo + 1;
    if (remover >= e->length) {
        *err = ErroNaoEncontrado;
        return;
    }
    std::memmove(e->letters, e->letters + remover, e->length - remover);
    e->length = uint8_t(e->length - remover);
    char c = e->letters[0];
    unsigned corte;
    if (c >= '0' && c <= '9') {
        corte = unsigned(c - '0');
    } else if (c >= 'a' && c <= 'z') {
        corte = unsigned(c - 'a') + 10;
    } else {
        *err = ErroInterno;
        MensagemErro = "ConsCate: ReconstroiPalavra (1)";
        return;
    }
    if (corte > b->length) {
        *err = ErroInterno;
        MensagemErro = "ConsCate: ReconstroiPalavra (2)";
        return;
    }
    RemoveLetra(e, 0, err);
    for (unsigned i = 0; i + corte < b->length; ++i) {
        InsereLetra(e, uint8_t(i), b->letters[i], err);
        if (*err == ErroPalavraLonga) return;
    }
}

}  // namespace cotejo
