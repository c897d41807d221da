// Form entries (lemma and attribute code to inflected form): the components
// of compound readings and the form tables of readings.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "lexicon/Atributos.h"
#include "lexicon/CadeiaJDV.h"

namespace cotejo {

struct ContextoSintetico {
    char* Forma;
    ListaDescr* Lista;
    char Categoria;
    const char* Codigo;  // 3 characters, padded with NUL
};

void ProcuraFormaSintetica(const CadeiaJDV* lema, char letra, const char codigo[3], NoCadeia** achadas,
                           uint32_t* err);
void ReconstroiSintetica(const CadeiaJDV* entrada, CadeiaJDV* forma, char codigo[3], char* letra, uint32_t* err);
ListaDescr* DeterminaListaDescrSintetica(const CadeiaJDV* entrada, uint32_t* err);
void DetermListaDescrSintAux(void* contexto, CadeiaJDV* entrada, uint32_t* err);
void TrataFormasCompostas(Descritor* leitura, const CadeiaJDV* entrada, const EstrAnalitica* partes, uint32_t* err);
void GeraFormas(const CadeiaJDV* lema, uint32_t categoria, uint8_t primeira, uint8_t ultima, char* saida[],
                uint8_t* varias, uint32_t* err);
void GeraFormasDescritor(Descritor* leitura, const CadeiaJDV* lema, uint32_t categoria, uint8_t* varias, uint32_t* err);
void PreparaDescritor(Descritor* leitura, uint32_t* err);

}  // namespace cotejo
