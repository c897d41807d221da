// One token of a text under review, addressed everywhere by its index.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "items/MemoRegras.h"

namespace cotejo {

class CatFRASE;
class AnalisePalavra;
class LocucaoAdverbial;
class LocucaoConjuntiva;

// Item types. Letters are the type bytes themselves.
enum : uint8_t {
    ITEM_FIM = 'e', ITEM_ECOMERCIAL = 'f', ITEM_PALAVRA = 'g', ITEM_NUMERO = 'h', ITEM_DOISPONTOS = 'i',
    ITEM_PONTOVIRGULA = 'j', ITEM_PONTO = 'k', ITEM_VIRGULA = 'l', ITEM_EXCLAMACAO = 'm', ITEM_INTERROGACAO = 'n',
    ITEM_RETICENCIAS = 'o', ITEM_SIMBOLO = 'q', ITEM_ABREPAR = 'r', ITEM_FECHAPAR = 's', ITEM_ABRECOL = 't',
    ITEM_FECHACOL = 'u', ITEM_ABRECHAVE = 'v', ITEM_FECHACHAVE = 'w', ITEM_ABREASPAS = 'x', ITEM_FECHAASPAS = 'y',
    ITEM_ASPAS = 'z',
    ITEM_ABREDELESP = 123, ITEM_FECHADELESP = 124, ITEM_APOSTROFO = 125, ITEM_HIFEN = 126, ITEM_ENUMERACAO = 127,
    ITEM_ABREV = 128, ITEM_REFERENCIA = 129, ITEM_REAL = 130, ITEM_DIACRITICO = 131, ITEM_CONSOANTE = 132,
    ITEM_LETRANUMERO = 133, ITEM_ROMANO = 134, ITEM_FRACAO = 135, ITEM_DATA = 136, ITEM_ARQUIVO = 137,
    ITEM_ENDERECO = 138, ITEM_OUTRO = 139,
};

// Types that end a sentence for the parse and the run: the end item, the
// colon, semicolon, full stop, exclamation and question marks, and the
// ellipsis; a bit each from ITEM_FIM on.
inline constexpr uint32_t kFinsDeFrase = 1u << (ITEM_FIM - ITEM_FIM) | 1u << (ITEM_DOISPONTOS - ITEM_FIM) |
                                         1u << (ITEM_PONTOVIRGULA - ITEM_FIM) | 1u << (ITEM_PONTO - ITEM_FIM) |
                                         1u << (ITEM_EXCLAMACAO - ITEM_FIM) | 1u << (ITEM_INTERROGACAO - ITEM_FIM) |
                                         1u << (ITEM_RETICENCIAS - ITEM_FIM);
constexpr bool EhFimDeFrase(uint8_t tipo) {
    const uint32_t d = static_cast<uint32_t>(tipo) - ITEM_FIM;
    return d < 32 && (kFinsDeFrase >> d & 1);
}
// The same without the ellipsis, for the word analysis' delimiter test and
// the cut at the item limit: an ellipsis may pause inside a sentence, and
// those two have always let it run on; their answers depend on it.
constexpr bool EhFimDeFraseFirme(uint8_t tipo) { return tipo != ITEM_RETICENCIAS && EhFimDeFrase(tipo); }

struct Item {
    uint8_t TipoItem = ITEM_FIM;
    uint32_t Inicio = 0;
    uint32_t Comprimento = 0;
    char* Texto = nullptr;            // lower case for words, at most 35 characters; owned (new[])
    ListaDescr* Leituras = nullptr;   // owned; freed through the checker
    uint8_t MarcaLocucao = 0;
    int32_t Delimitador = 0;          // 1+ delimiter, -1 marked as none
    uint32_t MascaraClasses = 0;
    uint32_t MarcasVerbo = 0;
    MemoRegras Memo;
    CatFRASE* Raiz = nullptr;
    AnalisePalavra* Analise = nullptr;
    LocucaoAdverbial* LocAdverbial = nullptr;
    LocucaoConjuntiva* LocConjuntiva = nullptr;
};

// Word-class bits of MascaraClasses.
enum : uint32_t {
    ART = 1u << 0, PPR = 1u << 1, PROTRA = 1u << 2, PROINT = 1u << 3, PROREL = 1u << 4, PROPOS = 1u << 5,
    PROINDINV = 1u << 6, PROINDVAR = 1u << 7, PRODEMINV = 1u << 8, PRODEMVAR = 1u << 9, PPOA = 1u << 10,
    PPODT = 1u << 11, PPODA = 1u << 12, NUMCARD = 1u << 13, NUMORD = 1u << 14, NUMMULT = 1u << 15,
    NUMFRA = 1u << 16, NUMCOL = 1u << 17, NUMARAB = 1u << 18, ADJ = 1u << 19, ADV = 1u << 20, SUBST = 1u << 21,
    PREPOSICAO = 1u << 22, NOMPRO = 1u << 23, SIGLA = 1u << 24, ABREV = 1u << 25, OUTRO = 1u << 26,
    CONJUNCAO = 1u << 27, QUANTO = 1u << 28, LOCPREP = 1u << 29, CONTRACAO = 1u << 31,
};

// Verb marks of MarcasVerbo.
enum : uint32_t {
    VERBO_USO = 0x1, ENCLISE = 0x2, MESOCLISE = 0x4, PARTICIPIO_AUXILIAR = 0x8, CLITICO_ABERTO = 0x10,
};

}  // namespace cotejo
