// Lookup of a word into its readings, and their release.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "lexicon/CadeiaJDV.h"

namespace cotejo {

struct ContextoBusca {
    const char* Palavra;
    ListaDescr* Lista;   // built in front, reversed at the end
    uint32_t Categoria;  // 0 keeps every category
};

ListaDescr* DeterminaListaDescr(const char* palavra, uint32_t categoria, uint32_t* err);
void DetermListaDescrAux(void* contexto, CadeiaJDV* entrada, uint32_t* err);

// Builds one reading of the form from an analysis entry and puts it in front
// of *lista; on failure nothing is kept and err says why.
void ConstroiLeitura(const char* forma, uint32_t categoria, CadeiaJDV* entrada, ListaDescr** lista, uint32_t* err);

// A non-empty list whose every reading is a proper name or an acronym.
bool SoNomesOuSiglas(const ListaDescr* lista);

void LiberaDescritor(Descritor* leitura, uint32_t* err);
void LiberaListaDescr(ListaDescr* lista, uint32_t* err);
// Free readings that the engine was building, whatever their category,
// leaving the error code and text of the failure alone.
void DescartaLeitura(Descritor* leitura);
void DescartaLista(ListaDescr* lista);

}  // namespace cotejo
