// Reached by no export: kept as a designed part of the system; the tests call it.
#include "spelling/sem_exportacao/Acentos.h"

#include <cstdlib>
#include <cstring>

#include "lexicon/Automato.h"
#include "lexicon/Chaves.h"
#include "lexicon/FormasVerbais.h"
#include "base/Caracteres.h"
#include "spelling/Fonetica.h"
#include "spelling/Sugestoes.h"
#include "base/CodigosErro.h"

namespace cotejo {

namespace {

// Turns the caller's word into the form that the shared search or the verb table takes, then hands
// back what they find. The searches build a key with its end mark, make a lower-case pattern from
// it and collect finds in a tree, which is then copied into an array. RestauraAcentos adds a
// second pass that gives the finds the query's capitals and accepts only a lone survivor. The verb
// operations lower-case the word and pass it on with its case code. Results travel with a code in
// *err, and both inner searches run only if it is 0 on entry.
constexpr uint16_t kCapacidadeRestauracao = 100;

// The key of a word with its end mark; false with the code set. A key
// that cannot be built, for a bad letter or for its length, is code 12;
// only the end mark's own failure keeps its code.
bool ChaveComFim(const Palavra* palavra, Palavra* chave, bool curinga, uint32_t* err) {
    if (!Palavra2Chave(palavra, chave, curinga)) {
        *err = ErroLetraInvalida;
        return false;
    }
    *err = 0;
    AcrescentaFim(chave, err);
    return *err == 0;
}

// A heap array laid out like ListaSugestoes, of the given capacity.
void* NovoVetor(uint16_t capacidade) {
    // Zeroed memory for the two-byte capacity and the records after it, so capacity 0 still asks
    // for two bytes. The caller releases it with std::free.
    void* v = std::calloc(1, sizeof(uint16_t) + static_cast<std::size_t>(capacidade) * sizeof(Palavra));
    if (v) std::memcpy(v, &capacidade, sizeof capacidade);
    return v;
}

// Lower-cases the word into *minuscula and takes its case code; code 12
// for a letter outside the valid ones.
bool EntradaVerbal(const Palavra* palavra, Palavra* minuscula, uint32_t* caixa, uint32_t* err) {
    // The letters are checked before the table, so a bad letter gives code 12 even when the table
    // is not loaded.
    if (!CodigoCaixa(palavra, minuscula, caixa, false)) {
        *err = ErroLetraInvalida;
        return false;
    }
    if (!TabelaFormasVerbais) {
        *err = ErroNaoIniciado;
        return false;
    }
    *err = 0;
    return true;
}

}  // namespace

void DobraAcentos(Palavra* palavra) {
    // The second bound keeps the walk inside the array if length claims more than it holds.
    for (int i = 0; i < palavra->length && i < static_cast<int>(sizeof palavra->letters); ++i) {
        // The cast stops accented bytes from becoming negative indexes where char is signed. A map
        // value of 0 leaves the letter as it is.
        const uint8_t m = MapaAcentos[static_cast<uint8_t>(palavra->letters[i])];
        if (m) palavra->letters[i] = static_cast<char>(m);
    }
}

void BuscaSemAcentos(const Palavra* chave, ArvorePalavras* arvore, uint16_t capacidade, const Palavra* consulta,
                     uint32_t* err, uint32_t fatia) {
    if (*err != 0) return;
    Palavra w{};
    Chave2PalavraMinuscula(chave, &w);
    DobraAcentos(&w);
    // With pula 0 no find is set aside, so puladas stays empty and needs no release here, unlike
    // in BuscaCuringaPadrao.
    BuscaSugestoes busca{arvore, capacidade, consulta, true, 0, err, fatia};
    TentaCandidato(&w, busca);
}

void ListaSemAcentos(const Palavra* palavra, void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia) {
    Palavra chave{};
    if (!ChaveComFim(palavra, &chave, false, err)) return;
    ArvorePalavras arvore{};
    BuscaSemAcentos(&chave, &arvore, CapacidadeVetor(vetor), &chave, err, fatia);
    // The tree is copied out whatever code the search left, so finds gathered before an error
    // still reach the caller.
    ArvoreParaVetor(&arvore, vetor, quantidade, true);
}

void RestauraAcentos(const Palavra* palavra, Palavra* saida, uint8_t* achou, uint32_t* err, uint32_t fatia) {
    Palavra chave{};
    if (!ChaveComFim(palavra, &chave, false, err)) {
        // With code 12 *achou keeps the caller's value, so *err has to be read first.
        if (*err != ErroLetraInvalida) *achou = 0;
        return;
    }
    const uint32_t q = CodigoChave(&chave);
    ArvorePalavras arvore{};
    BuscaSemAcentos(&chave, &arvore, kCapacidadeRestauracao, &chave, err, fatia);
    // A full list is tolerated: the finds already in the tree are still judged, and the code stays
    // in *err.
    if (*err != 0 && *err != ErroListaCheia) {
        LimpaArvore(&arvore);
        *achou = 0;
        return;
    }
    const uint16_t n = arvore.quantidade;
    void* vetor = NovoVetor(n);
    if (!vetor) {
        LimpaArvore(&arvore);
        *err = ErroMemoria;
        *achou = 0;
        return;
    }
    uint16_t copiados = 0;
    ArvoreParaVetor(&arvore, vetor, &copiados, true);

    ArvorePalavras mantidas{};
    uint32_t e = 0;
    for (uint16_t i = 0; i < copiados && e == 0; ++i) {
        Palavra r = *RegistroVetor(vetor, i);
        r.info = 0;
        bool mantem = true;
        if (q == CaixaMista) {
            // Mixed capitals follow no single rule, so each find must already have the query's
            // letter classes, place by place. A find shorter than the query fails before its
            // letters are read past their end.
            for (int k = 0; k < palavra->length && mantem; ++k)
                mantem = k < r.length && ClasseCaixa[static_cast<uint8_t>(palavra->letters[k])] ==
                                             ClasseCaixa[static_cast<uint8_t>(r.letters[k])];
        } else {
            mantem = AjustaCaixaCodigo(&r, q);
        }
        if (mantem) InsereAVL(&mantidas, &r, &e);
    }
    // Only a single survivor counts as an answer. If "avo" brings both "avó" and "avô", two remain
    // and *achou is 0 with no error of its own.
    if (e == 0 && mantidas.quantidade == 1 && mantidas.raiz) {
        *saida = mantidas.raiz->palavra;
        *achou = 1;
    } else {
        *achou = 0;
        if (e) *err = e;
    }
    // Released only after *saida has taken its copy of the root's word.
    LimpaArvore(&mantidas);
    std::free(vetor);
}

void BuscaCuringaPadrao(Palavra* chave, ArvorePalavras* arvore, uint16_t capacidade, const Palavra* consulta,
                        uint32_t pula, uint32_t* err, uint32_t fatia) {
    // A run of '*' matches what one does.
    int n = chave->length;
    // The index stays put after a removal so that longer runs collapse too. With "a***b" and two
    // closing places, n goes from 7 to 6 to 5 while i is 1. The last two places are never
    // compared.
    for (int i = 0; i + 1 < n - 2;) {
        if (chave->letters[i] == '*' && chave->letters[i + 1] == '*') {
            std::memmove(chave->letters + i + 1, chave->letters + i + 2, static_cast<std::size_t>(n - i - 2));
            --n;
        } else {
            ++i;
        }
    }
    // The key is shortened even when *err already holds a code and no search follows.
    chave->length = static_cast<uint8_t>(n);
    if (*err != 0) return;
    Palavra w{};
    Chave2PalavraMinuscula(chave, &w);
    if (LexicoBasico.Aberto) {
        Palavra construida{};
        // Finds that cannot take the query's capitals are dropped here, since mantem is false.
        BuscaSugestoes busca{arvore, capacidade, consulta, false, pula, err, fatia};
        TentaAutomato(&w, 0, EstadoInicial(), &construida, busca);
        LimpaArvore(&busca.puladas);
    }
}

void BuscaCuringa(const Palavra* padrao, void* vetor, uint16_t* quantidade, uint32_t pula, uint32_t* err,
                  uint32_t fatia) {
    const uint16_t capacidade = CapacidadeVetor(vetor);
    Palavra chave{};
    if (!ChaveComFim(padrao, &chave, true, err)) return;
    ArvorePalavras arvore{};
    // Copied before the call because BuscaCuringaPadrao shortens the key in place, while the query
    // must stay as built.
    Palavra consulta = chave;
    BuscaCuringaPadrao(&chave, &arvore, capacidade, &consulta, pula, err, fatia);
    ArvoreParaVetor(&arvore, vetor, quantidade, true);
}

void LemasVerbais(const Palavra* forma, void* vetor, uint16_t* quantidade, uint32_t* err) {
    Palavra minuscula{};
    uint32_t caixa = 0;
    if (!EntradaVerbal(forma, &minuscula, &caixa, err)) return;
    LemasDaForma(TabelaFormasVerbais, &minuscula, vetor, quantidade, caixa, err);
}

void FormasVerbais(const Palavra* lema, void* vetor, uint32_t* err) {
    Palavra minuscula{};
    uint32_t caixa = 0;
    if (!EntradaVerbal(lema, &minuscula, &caixa, err)) return;
    // The capacity is written here, over whatever the caller had there, so the array must really
    // have that much room.
    const uint16_t capacidade = NumEtiquetasVerbais;
    std::memcpy(vetor, &capacidade, sizeof capacidade);
    uint16_t n = 0;
    FormasDoLema(TabelaFormasVerbais, &minuscula, vetor, &n, caixa, err);
    // A short count replaces any code that FormasDoLema has set.
    if (n < NumEtiquetasVerbais) *err = ErroNaoEncontrado;
}

void FormaVerbalLema(const Palavra* lema, const Palavra* etiqueta, Palavra* saida, uint32_t* err) {
    Palavra minuscula{};
    uint32_t caixa = 0;
    if (!EntradaVerbal(lema, &minuscula, &caixa, err)) return;
    FormaDoLema(TabelaFormasVerbais, &minuscula, etiqueta, saida, caixa, err);
}

}  // namespace cotejo
