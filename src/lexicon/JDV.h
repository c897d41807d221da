// The lexicon engine's shared state: error codes, the two internal-error
// texts, start-up and release of both halves of the engine.
#pragma once
#include <cstdint>

#include "cotejo.h"

namespace cotejo {

enum CodigoErroJDV : uint32_t {
    ErroNenhum = 0,
    ErroAbertura = 1,       // a file cannot be opened
    ErroLeitura = 2,        // a file is short, or a word-list line is bad
    ErroNaoIniciado = 3,    // no analysis side or no basic lexicon; word not written
    ErroCaminho = 4,        // empty path, or a close failed
    ErroExcesso = 5,        // the basic lexicon is longer than its header says
    ErroMemoria = 6,
    ErroCabecalho = 7,
    ErroListaCheia = 8,
    ErroAusente = 9,        // a word to remove is not in its list
    ErroPalavraLonga = 10,
    ErroNaoEncontrado = 11,
    ErroLetraInvalida = 12,
    ErroInterno = 99,
};

constexpr unsigned TamanhoTextoErroJDV = 100;

// Module state of the one engine of the process, guarded by TravaLexico.
// The analysis side's diagnostic text; null until LimpaErroJDV first runs.
extern char* TextoErroJDV;

extern uint8_t AnaliseIniciada;

// Allocates TextoErroJDV when missing (6 on failure), then empties it; err := 0.
void LimpaErroJDV(uint32_t* err);
// Sets err and leaves the text in TextoErroJDV (cut to fit).
void DefineErroJDV(uint32_t* err, uint32_t codigo, const char* texto);
// Empties the text without touching any code.
void EsvaziaErroJDV();

void MarcaAnaliseIniciada();
uint8_t AnaliseFoiIniciada();

void InicializaCorretor(uint32_t* err);
void InicializaJDV(uint32_t* err);
void FechaJDV(uint32_t* err, uint32_t ignorado);

// Frees every text and node of a list of texts.
void LiberaListaTextos(NoTexto* lista, uint32_t* err);

// The spelling side's parts of start-up and release (phonetic tables, word
// stores of the slots and their node pool).
void InicializaFonetica(uint32_t* err);
void LiberaSlot(uint32_t fatia);
void LiberaReservaAVL();

}  // namespace cotejo
