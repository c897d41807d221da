// Reached by no export: kept as a designed part of the system; the tests call it.
// The entries that the verb-form tables rebuild from a base form, and the
// lemmas, forms and form lists of a verb.
#include "lexicon/FormasVerbais.h"

#include <cstring>

#include "lexicon/Automato.h"
#include "lexicon/CadeiaJDV.h"
#include "lexicon/Chaves.h"
#include "lexicon/JDV.h"
#include "base/ArvoreAVL.h"
#include "base/Caracteres.h"
#include "base/MensagemErro.h"

namespace cotejo {

// Turns an entry into a word: what follows the last ':' is a cut count and an ending, and the
// ending replaces that many last letters of b. With b "falar" and e "x:2o", the count 2 leaves
// "fal" and e becomes "falo".
void ReconstroiPalavra(Palavra* e, const Palavra* b, uint32_t* err) {
    unsigned ultimo = e->length;
    for (unsigned i = 0; i < e->length; ++i)
        if (e->letters[i] == ':') ultimo = i;
    // Without a ':' the whole of e is read as count and ending. An empty e, or one ending in ':',
    // fails the next test, so letters[0] exists below.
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
        // Counts past 9 go on in letters, 'a' for 10 up to 'z' for 35.
        corte = unsigned(c - 'a') + 10;
    } else {
        *err = ErroInterno;
        MensagemErro = "ConsCate: ReconstroiPalavra (1)";
        return;
    }
    // A count equal to the length is allowed and drops the whole base.
    if (corte > b->length) {
        *err = ErroInterno;
        MensagemErro = "ConsCate: ReconstroiPalavra (2)";
        return;
    }
    RemoveLetra(e, 0, err);
    // The kept letters go in front one by one, at position i, pushing the ending right. If the
    // word grows too long, e is left half built.
    for (unsigned i = 0; i + corte < b->length; ++i) {
        InsereLetra(e, uint8_t(i), b->letters[i], err);
        if (*err == ErroPalavraLonga) return;
    }
}

// Works on a copy, so entrada is unchanged. An entry that AjustaCaixaCodigo turns down is left out
// without an error.
void AcrescentaReconstruida(ArvorePalavras* arvore, const Palavra* base, const Palavra* entrada, uint32_t caixa,
                            uint32_t* err) {
    Palavra copia = *entrada;
    ReconstroiPalavra(&copia, base, err);
    if (*err != ErroNenhum) return;
    if (AjustaCaixaCodigo(&copia, caixa)) InsereAVL(arvore, &copia, err);
}

namespace {

struct ContextoReconstrucao {
    ArvorePalavras* Arvore;
    const Palavra* Prefixo;  // the letters in front of every string found
    const Palavra* Base;
    uint32_t Caixa;
};

void ReconstroiCadeia(void* contexto, CadeiaJDV* s, uint32_t* err) {
    auto* c = static_cast<ContextoReconstrucao*>(contexto);
    // Starts again from the prefix for each string, so nothing of the string before it remains.
    Palavra entrada = *c->Prefixo;
    for (unsigned i = 0; i < s->Tamanho && *err == ErroNenhum; ++i) AcrescentaLetraPalavra(&entrada, s->Letras[i], err);
    if (*err == ErroNenhum) AcrescentaReconstruida(c->Arvore, c->Base, &entrada, c->Caixa, err);
}

// Every whole string below the state, after the prefix, through AcrescentaReconstruida.
void ReconstroiAbaixo(EstadoAutomato estado, ArvorePalavras* arvore, const Palavra* prefixo, const Palavra* base,
                      uint32_t caixa, uint32_t* err) {
    ContextoReconstrucao contexto{arvore, prefixo, base, caixa};
    CadeiaJDV s;
    s.Tamanho = 0;
    EnumeraCadeias(estado, ReconstroiCadeia, &contexto, FimCadeia, &s, err);
}

bool Percorre(const Palavra* p, const char* mais, std::size_t n, EstadoAutomato* estado) {
    Palavra chave = *p;
    // A local error code: a key too long for a Palavra counts as having no path, and the caller's
    // err is not touched.
    uint32_t err = ErroNenhum;
    for (std::size_t i = 0; i < n && err == ErroNenhum; ++i) AcrescentaLetraPalavra(&chave, mais[i], &err);
    return err == ErroNenhum && PercorrePalavra(&chave, EstadoInicial(), estado);
}

}  // namespace

// Tries the keys forma, ':', a digit from 0 to 9 and the category letter, and gathers what lies
// below them in one tree. err must come in as ErroNenhum, or no key is tried.
void LemasDaForma(const FormasVerbaisTabela* tabela, const Palavra* forma, void* lista, uint16_t* quantidade,
                  uint32_t caixa, uint32_t* err) {
    *quantidade = 0;
    ArvorePalavras arvore{};
    for (char d = '0'; d <= '9' && *err == ErroNenhum; ++d) {
        const char sufixo[3] = {':', d, tabela->LetraCategoria};
        EstadoAutomato estado;
        if (Percorre(forma, sufixo, 3, &estado)) ReconstroiAbaixo(estado, &arvore, forma, forma, caixa, err);
    }
    // Runs after an error too, so the list can hold the entries found before it.
    if (arvore.raiz) ArvoreParaVetor(&arvore, lista, quantidade, true);
    LimpaArvore(&arvore);
    if (*err == ErroNenhum && *quantidade == 0) *err = ErroNaoEncontrado;
}

// Walks the key lema, "::" and etiqueta, then rebuilds the form from the strings below it, with
// lema as the base.
void FormaDoLema(const FormasVerbaisTabela*, const Palavra* lema, const Palavra* etiqueta, Palavra* saida,
                 uint32_t caixa, uint32_t* err) {
    // Sized for the two colons and a tag that fills its letters, so the copy below fits.
    char chave[2 + sizeof etiqueta->letters] = {':', ':'};
    std::memcpy(chave + 2, etiqueta->letters, etiqueta->length);
    EstadoAutomato estado;
    if (!Percorre(lema, chave, 2u + etiqueta->length, &estado)) {
        *err = ErroNaoEncontrado;
        return;
    }
    // Emptied to serve as the prefix of the rebuilding. saida must not be the same object as lema,
    // whose letters are still needed as the base.
    saida->length = 0;
    ArvorePalavras arvore{};
    ReconstroiAbaixo(estado, &arvore, saida, lema, caixa, err);
    if (*err == ErroNenhum && !arvore.raiz) *err = ErroNaoEncontrado;
    if (*err == ErroNenhum) {
        *saida = arvore.raiz->palavra;
        // The last letter of the entry is not handed back: an entry of 5 letters gives a form of
        // 4.
        if (saida->length) --saida->length;
    }
    LimpaArvore(&arvore);
}

void FormasDoLema(const FormasVerbaisTabela* tabela, const Palavra* lema, void* lista, uint16_t* quantidade,
                  uint32_t caixa, uint32_t* err) {
    *quantidade = 0;
    // Etiquetas[0] is a probe, walked right after the lemma with no "::" added; without a path for
    // it the lemma is not found. The tags of the forms start at index 1.
    const Palavra& sonda = tabela->Etiquetas[0];
    EstadoAutomato estado;
    if (!Percorre(lema, sonda.letters, sonda.length, &estado)) {
        *err = ErroNaoEncontrado;
        return;
    }
    for (unsigned i = 0; i < tabela->NumEtiquetas; ++i) {
        // Tested before the slot is touched; the forms already written stay in the list and in
        // *quantidade.
        if (i >= CapacidadeVetor(lista)) {
            *err = ErroListaCheia;
            return;
        }
        Palavra* lugar = RegistroVetor(lista, i);
        FormaDoLema(tabela, lema, &tabela->Etiquetas[1 + i], lugar, caixa, err);
        // Counted before the result is known, so a missing form keeps its place and slot i matches
        // tag 1 + i. On a real error the count includes the slot that failed.
        ++*quantidade;
        if (*err == ErroNaoEncontrado) {
            // FormaDoLema can return without writing the slot, so it is emptied here.
            lugar->length = 0;
            *err = ErroNenhum;
        } else if (*err != ErroNenhum) {
            return;
        }
    }
}

}  // namespace cotejo
