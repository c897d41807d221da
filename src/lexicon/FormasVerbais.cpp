// The verb-form tag table the spelling side builds at start-up, and the category of a
// spelling-side letter.
#include "lexicon/FormasVerbais.h"

#include <cstdlib>
#include <cstring>

#include "lexicon/JDV.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

FormasVerbaisTabela* TabelaFormasVerbais;

namespace {

// Clears the whole record first, so the letters after the length are zero. n must fit both the
// letters array and the one-byte length.
void DefinePalavra(Palavra& p, const char* letras, std::size_t n) {
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.letters, letras, n);
    p.length = uint8_t(n);
}

}  // namespace

void InicializaFormasVerbais(uint32_t* err) {
    // Frees the table of an earlier start, so initialising twice keeps a single one.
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
        // Row i goes to index i + 1 because 0 is taken by the probe. The tag is 'e' plus a code of
        // at most three characters, passed with its length because no NUL need follow.
        DefinePalavra(t.Etiquetas[1 + i], etiqueta, n + 1);
    }
}

void LiberaFormasVerbais(FormasVerbaisTabela* tabela) {
    std::free(tabela);
    if (tabela == TabelaFormasVerbais) TabelaFormasVerbais = nullptr;
}

// The result is the index in letras: 'n' gives 0, 'a' 1, 'e' 5. Since 0 is also returned for an
// unknown letter such as 'o', achou must be checked.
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

}  // namespace cotejo
