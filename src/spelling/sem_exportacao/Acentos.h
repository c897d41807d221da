// Reached by no export: kept as a designed part of the system; the tests call it.
// Accent-insensitive and wildcard searches over the lexicon, and the entry
// points of the verb-form operations.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "base/ArvoreAVL.h"

namespace cotejo {

// found := 1 and out := the single word of the lexicon or of the slot's
// accepted words that equals the word apart from accents and capitals.
void RestauraAcentos(const Palavra* palavra, Palavra* saida, uint8_t* achou, uint32_t* err, uint32_t fatia);
// Every such word, in tree order, into an array whose leading u16 is its capacity.
void ListaSemAcentos(const Palavra* palavra, void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia);
void BuscaSemAcentos(const Palavra* chave, ArvorePalavras* arvore, uint16_t capacidade, const Palavra* consulta,
                     uint32_t* err, uint32_t fatia);
void DobraAcentos(Palavra* palavra);

// '*' any run of letters, '?' one letter; the first `pula` matches are left out.
void BuscaCuringa(const Palavra* padrao, void* vetor, uint16_t* quantidade, uint32_t pula, uint32_t* err,
                  uint32_t fatia);
void BuscaCuringaPadrao(Palavra* chave, ArvorePalavras* arvore, uint16_t capacidade, const Palavra* consulta,
                        uint32_t pula, uint32_t* err, uint32_t fatia);

// The verb-form operations on a word as written: results in its capitals.
void LemasVerbais(const Palavra* forma, void* vetor, uint16_t* quantidade, uint32_t* err);
// The array has room for 75 records; fewer forms give code 11.
void FormasVerbais(const Palavra* lema, void* vetor, uint32_t* err);
void FormaVerbalLema(const Palavra* lema, const Palavra* etiqueta, Palavra* saida, uint32_t* err);

}  // namespace cotejo
