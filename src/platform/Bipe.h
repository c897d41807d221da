// The system beep, silent here: it only counts its calls so that tests
// can tell it was sounded.
#pragma once

namespace cotejo {

void Bipe(unsigned frequencia, unsigned duracaoMs);
unsigned ContagemBipes();
unsigned UltimaFrequenciaBipe();
unsigned UltimaDuracaoBipe();

}  // namespace cotejo
