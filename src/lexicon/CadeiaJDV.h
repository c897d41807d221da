// The engine's counted string and the walks of strings through the automaton.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "lexicon/Automato.h"

namespace cotejo {

constexpr unsigned MaximoCadeiaJDV = 98;

#pragma pack(push, 1)
struct CadeiaJDV {
    uint8_t Tamanho;
    char Letras[100];
};
#pragma pack(pop)

struct NoCadeia {
    CadeiaJDV Cadeia;
    NoCadeia* Proximo;
};

// The action called for every string the enumeration stops at.
using AcaoCadeia = void (*)(void* contexto, CadeiaJDV* cadeia, uint32_t* err);
using TesteParada = bool (*)(const CadeiaJDV* cadeia);

void AcrescentaLetra(CadeiaJDV* s, char c, uint32_t* err);
void Palavra2JDVCadeia(const char* palavra, CadeiaJDV* s, uint32_t* err);
void JDVCadeia2Texto(const CadeiaJDV* s, char** texto, uint32_t* err);
bool ProcuraLetraCadeia(const CadeiaJDV* s, char c, uint8_t* posicao);

bool AvancaCadeiaAutomato(const CadeiaJDV* s, EstadoAutomato de, EstadoAutomato* para);
void EnumeraCadeias(EstadoAutomato estado, AcaoCadeia acao, void* contexto, TesteParada parada,
                    CadeiaJDV* s, uint32_t* err);
bool FimEntradaForma(const CadeiaJDV* s);
bool FimCadeia(const CadeiaJDV* s);

// Action: puts a copy of the string in front of the NoCadeia list at contexto.
void GuardaCadeia(void* lista, CadeiaJDV* s, uint32_t* err);
void LiberaListaCadeias(NoCadeia* lista);
// Reverses a list linked through Proximo; the lists are built in front.
template <class No>
No* InverteLista(No* lista) {
    No* invertida = nullptr;
    while (lista) {
        No* proximo = lista->Proximo;
        lista->Proximo = invertida;
        invertida = lista;
        lista = proximo;
    }
    return invertida;
}

// Every whole string below a prefix, in lexicon order, each ending with '#'.
void ListaEntradas(const char* prefixo, NoTexto** lista, uint32_t* err);
// Frees every text and node of a list of texts.
void LiberaTextos(NoTexto* lista);

}  // namespace cotejo
