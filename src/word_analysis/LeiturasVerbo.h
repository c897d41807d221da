// Edits of an item's reading list and of the verb types inside its verb
// readings, shared by the verb handler and the clitic-transitivity step.
// Every reading taken out is freed through the checker.
#pragma once
#include <cstdint>

#include "items/Item.h"

namespace cotejo {

class Verificador;

void LiberaPrimeiraLeitura(Verificador& motor, Item* item);
// Frees readings from the head while they are verb readings.
void LiberaVerbosIniciais(Verificador& motor, Item* item);
// Frees readings from the head while they are verb readings of another
// tense-form than the second participle.
void MantemParticipios2(Verificador& motor, Item* item);
// Unlinks and frees every reading of the lemma wherever it stands.
void RemoveLema(Verificador& motor, Item* item, const char* lema);

// Aux becomes the only verb type of every verb reading.
void TornaAuxiliar(Item* item);
// The first verb type of every verb reading becomes Lig.
void TornaLigacao(Item* item);

AtributosVer* AtributosVerboEditaveis(Descritor* d);

}  // namespace cotejo
