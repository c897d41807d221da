// How often each word appears in the running text the lexicon was built
// from: the tie-break of the suggestions and the words a wider search tries.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Distancia.h"

// Reads the counts kept beside the lexicon (pt_BR.lex: pt_BR.frequencias.txt).
// Without the file every count is 0 and the word list is empty.
void AbreFrequencias(const std::string& lexico);

// The count of a Windows-1252 word, in any case; of two words written
// apart, how often the text would hold them side by side if each came
// regardless of the other (the product of their counts over the text's
// length, rounded up): a split of counted words comes before a word the
// text lacks at the same distance, and behind a counted one unless both its
// words are very common.
uint32_t Frequencia(const std::string& palavra);

// Every counted word, Windows-1252 in lower case, the most frequent first.
const std::vector<std::string>& PalavrasFrequentes();
// The same words made ready for the distance, in the same order.
const std::vector<PalavraMedida>& PalavrasFrequentesMedidas();
