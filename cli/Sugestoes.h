// A word's spelling suggestions in the order a writer wants them.
#pragma once
#include <string>
#include <vector>

#include "cotejo.h"

// The suggestions for a Windows-1252 word: first the words that sound like
// it (mode 0), those nearest its spelling first; then the rest of mode
// `modo`, in the library's order; each word once. The library's mode is
// left at `modo`.
std::vector<std::string> Sugestoes(const std::string& palavra, int modo, int fatia, ListaSugestoes& buffer);

// Whether the suggestions hold the word itself, as written or in another
// case: a word list of the slot holds it.
bool ListaContem(const std::vector<std::string>& sugestoes, const std::string& palavra);
