// A word's spelling suggestions in the order a writer wants them.
#pragma once
#include <string>
#include <vector>

#include "cotejo.h"

// The suggestions for a Windows-1252 word, each once: those of modes 0 to
// `modo`, and for a word of two to four letters the one-letter edits the
// library skips; ordered by the weighted spelling distance, the words that
// sound alike first at equal distance, then the order they were found in.
// The library's mode is left at `modo`.
std::vector<std::string> Sugestoes(const std::string& palavra, int modo, int fatia, ListaSugestoes& buffer);

// Whether the suggestions hold the word itself, as written or in another
// case: a word list of the slot holds it.
bool ListaContem(const std::vector<std::string>& sugestoes, const std::string& palavra);
