// What a letter trie and its branches free when they go.
#include "word_analysis/ArvoreLetras.h"

namespace cotejo {

RamoLetra::~RamoLetra() { delete Filho; }

ArvoreLetras::~ArvoreLetras() { delete[] Conteudo; }

}  // namespace cotejo
