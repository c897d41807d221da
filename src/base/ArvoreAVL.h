// Balanced word trees: every word list and every suggestion result.
// Nodes come from one process-wide free list; callers hold the lexicon lock.
#pragma once
#include <cstdint>

#include "cotejo.h"

namespace cotejo {

struct NoAVL {
    uint32_t balanco;  // 0 left higher, 1 level, 2 right higher
    NoAVL* esquerda;
    NoAVL* direita;
    Palavra palavra;
};

struct ArvorePalavras {
    NoAVL* raiz;
    uint16_t quantidade;
};

// A position of a pattern walk: the node's first `profundidade` letters
// are the prefix matched so far; every key with that prefix is below it.
struct CursorAVL {
    NoAVL* no;
    uint8_t profundidade;
};

// 0 when a < b, 1 when equal, 2 when a > b. ':' ranks below everything,
// so keys compare by their letters alone; the flag breaks ties on info.
int ComparaPalavras(const Palavra* a, const Palavra* b, bool usaInfo);
// Compares two keys up to ':'; on equal letters gives both case codes.
int ComparaChaves(const Palavra* chave1, const Palavra* chave2, uint32_t* caixa1, uint32_t* caixa2);

void InsereAVL(ArvorePalavras* arvore, const Palavra* palavra, uint32_t* err);
void RemoveAVL(ArvorePalavras* arvore, const Palavra* palavra, uint32_t* err);
bool BuscaAVL(const NoAVL* raiz, const Palavra* chave, bool usaInfo);
bool BuscaAVLCaixa(const NoAVL* raiz, const Palavra* chave, bool usaInfo, uint32_t mascara);

void LimpaArvore(ArvorePalavras* arvore);
void LiberaSubarvore(NoAVL* no);
void LiberaReservaAVL();

using VisitaPalavra = void (*)(const Palavra* palavra, void* arg1, void* arg2, uint32_t* err);
void PercorreAVL(const NoAVL* raiz, VisitaPalavra visita, void* arg1, void* arg2, uint32_t* err);
void JuntaArvores(const ArvorePalavras* arvore1, const ArvorePalavras* arvore2, ArvorePalavras* destino,
                  uint32_t* err);

// An array laid out like ListaSugestoes: a u16 capacity, then the records.
inline uint16_t CapacidadeVetor(const void* vetor) {
    uint16_t c;
    __builtin_memcpy(&c, vetor, sizeof c);
    return c;
}
inline Palavra* RegistroVetor(void* vetor, unsigned i) {
    return reinterpret_cast<Palavra*>(static_cast<unsigned char*>(vetor) + sizeof(uint16_t) + i * sizeof(Palavra));
}
void ArvoreParaVetor(ArvorePalavras* arvore, void* vetor, uint16_t* quantidade, bool esvazia);

CursorAVL AvancaCursorAVL(CursorAVL cursor, char c, bool* achou);

}  // namespace cotejo
