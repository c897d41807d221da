// The spelling side's view of verb forms: the 75 verb-form tags and the
// rebuilding of words from the lexicon's cut count and ending.
#pragma once
#include <cstdint>

#include "cotejo.h"

namespace cotejo {

constexpr unsigned NumEtiquetasVerbais = 75;

#pragma pack(push, 1)
struct FormasVerbaisTabela {
    uint8_t NumEtiquetas;
    char LetraCategoria;
    Palavra Etiquetas[NumEtiquetasVerbais + 1];  // 0 is the probe of a verb lemma
};
#pragma pack(pop)

// Built at the engine's start-up, freed by its close; one per process,
// guarded by TravaLexico.
extern FormasVerbaisTabela* TabelaFormasVerbais;

void InicializaFormasVerbais(uint32_t* err);
void LiberaFormasVerbais(FormasVerbaisTabela* tabela);

// The category of a spelling-side letter ('n' stands for 0); found := 0 when none.
uint32_t NumeroCategoria(char letra, uint8_t* achou);

// Reached by no export from here on (sem_exportacao/FormasVerbaisConsultas.cpp).
// The entry, whose last ':' is followed by a cut count and an ending, becomes
// the base without its last cut letters followed by that ending.
void ReconstroiPalavra(Palavra* entrada, const Palavra* base, uint32_t* err);

struct ArvorePalavras;

// The enumeration callback of the three operations below: the entry, rebuilt
// on the base and given the case code's capitals, goes into the tree.
void AcrescentaReconstruida(ArvorePalavras* arvore, const Palavra* base, const Palavra* entrada, uint32_t caixa,
                            uint32_t* err);
// The lists are arrays laid out like ListaSugestoes: a u16 capacity, then
// the words (their length without the end mark '#' that follows them).
void LemasDaForma(const FormasVerbaisTabela* tabela, const Palavra* forma, void* lista, uint16_t* quantidade,
                  uint32_t caixa, uint32_t* err);
void FormaDoLema(const FormasVerbaisTabela* tabela, const Palavra* lema, const Palavra* etiqueta, Palavra* saida,
                 uint32_t caixa, uint32_t* err);
void FormasDoLema(const FormasVerbaisTabela* tabela, const Palavra* lema, void* lista, uint16_t* quantidade,
                  uint32_t caixa, uint32_t* err);

}  // namespace cotejo
