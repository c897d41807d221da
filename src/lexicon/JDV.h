// JDV is the lexicon engine: the basic lexicon and its lookups (the analysis
// side), the slots' word lists, the spelling check and the suggestions (the
// spelling side). Here: its shared state, the diagnostic text, and start-up
// and release of both sides.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "base/CodigosErro.h"

namespace cotejo {

constexpr unsigned TamanhoTextoErroJDV = 100;

// Module state of the one engine of the process, guarded by TravaLexico.
// The analysis side's diagnostic text; null until LimpaErroJDV first runs.
extern char* TextoErroJDV;

extern uint8_t AnaliseIniciada;

// Allocates TextoErroJDV when missing (ErroMemoria on failure), then empties it; err := 0.
void LimpaErroJDV(uint32_t* err);
// Sets err and leaves the text in TextoErroJDV (cut to fit).
void DefineErroJDV(uint32_t* err, uint32_t codigo, const char* texto);
// Empties the text without touching any code.
void EsvaziaErroJDV();

void MarcaAnaliseIniciada();

void InicializaCorretor(uint32_t* err);
void InicializaJDV(uint32_t* err);
void FechaJDV(uint32_t* err, uint32_t ignorado);

// The spelling side's parts of release (word stores of the slots and their
// node pool).
void LiberaSlot(uint32_t fatia);
void LiberaReservaAVL();

}  // namespace cotejo
