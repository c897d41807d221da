// Words with a letter that Windows-1252 cannot write (Erdoğan, Łódź): the
// library gets each such letter as a character of its own, which cuts the
// word into fragments; the command takes the word whole.
#pragma once
#include <string>
#include <vector>

#include "ItensTraco.h"
#include "Origens.h"

// In the items of a review of t (the library's text, with its desvios),
// each such word's fragments become one item with `alheia` set, where the
// first fragment was.
void JuntaPalavrasAlheias(const std::string& t, const Desvios& d, std::vector<ItemTraco>* itens);
