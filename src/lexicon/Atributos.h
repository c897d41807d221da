// Decoding of an analysis entry into a reading's fields and the attribute
// record of its category, completed from the lemma's structure entry.
#pragma once
#include <cstddef>
#include <cstdint>

#include "cotejo.h"
#include "lexicon/CadeiaJDV.h"

namespace cotejo {

constexpr unsigned MaximoComponentes = 3;

#pragma pack(push, 1)
struct ComponenteAnalitico {
    CadeiaJDV Texto;
    char Categoria;
    char Codigo[3];  // places not filled are 0
};

struct EstrAnalitica {
    uint8_t Ordem;
    uint8_t Valor1;
    uint8_t Valor2;
    uint8_t Codigo;
    char Categoria;
    uint8_t Tripla[3];
    uint8_t NumComponentes;
    CadeiaJDV Lema;
    ComponenteAnalitico Componentes[MaximoComponentes];
};
#pragma pack(pop)

// The letter at a position, or NUL past the end: every read of an entry is bounded.
inline char LetraEm(const CadeiaJDV* s, unsigned posicao) {
    return posicao < s->Tamanho ? s->Letras[posicao] : '\0';
}

// A zeroed attribute record of the category filled from the attribute
// triple; null for categories without one (err untouched) or on failure (6).
void* AlocaRegistro(uint32_t categoria, const uint8_t tripla[3], uint32_t* err);

void TrataAtributos(Descritor* leitura, CadeiaJDV* entrada, uint32_t* err);
void ExplodeEstrAnalitica(Descritor* leitura, const CadeiaJDV* entrada, EstrAnalitica* partes, uint32_t* err);
void DecodificaAtributos(uint32_t categoria, const CadeiaJDV* entrada, uint8_t* posicao, uint8_t tripla[3],
                         uint32_t* err);
uint8_t Valor10(char c, uint32_t* err);
uint8_t Valor36(char c, uint32_t* err);
void ExpandePalavra(const CadeiaJDV* entrada, uint8_t base, uint8_t* posicao, CadeiaJDV* saida, uint32_t* err);
void TrataEstrGramatical(Descritor* leitura, const CadeiaJDV* entrada, const EstrAnalitica* partes, uint32_t* err);
// Reads the data of a structure entry (from its first letter after the
// category letter and separator) into the reading's record.
void LeEstrGramatical(Descritor* leitura, bool achou, const CadeiaJDV* dados, uint8_t posicao, uint32_t* err);
void PegaMarcas(bool achou, const CadeiaJDV* dados, uint8_t* posicao, const uint32_t valores[], uint8_t lugares,
                uint8_t maior, uint32_t saida[], uint32_t* err);
void PegaListaPalavras(bool achou, const CadeiaJDV* dados, uint8_t posicao, NoTexto** saida, uint32_t* err);

// The form table of a reading's record: where it lies and how many places
// it has (0 for categories without one).
std::size_t DeslocamentoFormas(uint32_t categoria, unsigned* tamanho);
char** PegaFormas(const Descritor* leitura, unsigned* tamanho);
void DefineFormas(Descritor* leitura, char** formas);

}  // namespace cotejo
