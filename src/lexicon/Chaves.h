// Word keys and case codes: the lower-cased letters, ':', the case code and,
// for mixed case, the positions of the capitals.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "base/ArvoreAVL.h"

namespace cotejo {

enum CodigoDeCaixa : uint32_t {
    CaixaMinuscula = 0,
    CaixaInicial = 1,    // only the first character is a capital
    CaixaMista = 2,
    CaixaMaiuscula = 3,  // the first two are capitals and no lower case follows
};

// out := the word in lower case, code := its case code; false when a
// lower-cased character is not valid ('*' and '?' pass with the wildcard flag).
bool CodigoCaixa(const Palavra* palavra, Palavra* saida, uint32_t* codigo, bool curinga);
bool Palavra2Chave(const Palavra* palavra, Palavra* chave, bool curinga);
void AcrescentaFim(Palavra* palavra, uint32_t* err);
// The surface word of a key, with the key's capitals and a final '#'.
void Chave2Palavra(const Palavra* chave, Palavra* palavra);
// The key's letters and a final '#', no capitals restored.
void Chave2PalavraMinuscula(const Palavra* chave, Palavra* palavra);
uint32_t CodigoCaixaPalavra(const Palavra* palavra);
uint32_t CodigoChave(const Palavra* chave);
// Gives the word the capitals of a higher code; false when it cannot.
bool AjustaCaixaCodigo(Palavra* palavra, uint32_t codigo);
// Whether a stored key may answer the query; the stored key becomes its
// surface word (with '#') in every case.
bool CompatibilizaCaixa(Palavra* guardada, const Palavra* consulta);
// The surface words of a tree of keys, in order, into an array laid out
// like ListaSugestoes. No export reaches it: the word-list listings call it.
void ChavesParaVetor(ArvorePalavras* chaves, void* vetor, uint16_t* quantidade, bool esvazia);

}  // namespace cotejo
