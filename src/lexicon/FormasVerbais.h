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

extern FormasVerbaisTabela* TabelaFormasVerbais;

void InicializaFormasVerbais(uint32_t* err);
void LiberaFormasVerbais(FormasVerbaisTabela* tabela);

// The category of a spelling-side letter ('n' stands for 0); found := 0 when none.
uint32_t NumeroCategoria(char letra, uint8_t* achou);

// The entry, whose last ':' is followed by a cut count and an ending, becomes
// the base without its last cut letters followed by that ending.
void ReconstroiPalavra(Palavra* entrada, const Palavra* base, uint32_t* err);

}  // namespace cotejo
