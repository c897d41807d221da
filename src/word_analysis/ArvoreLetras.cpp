#include "word_analysis/ArvoreLetras.h"

namespace cotejo {

RamoLetra::~RamoLetra() { delete Filho; }

ArvoreLetras::~ArvoreLetras() { delete[] Conteudo; }

}  // namespace cotejo
