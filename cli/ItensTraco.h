// The items of one review, read back from its trace, and where each stands
// in the reviewed text: how the command learns the sentence ends that the
// library draws and the words it has no reading for.
#pragma once
#include <string>
#include <vector>

struct ItemTraco {
    std::string texto;      // as the trace shows it: the source text of its span
    std::string rotulo;     // what follows " -->": type label or class names
    std::string leituras;   // a word's readings line; empty for other items
    bool palavra = false;   // a word: its trace has a readings line
    bool delimitador = false;
    bool alheia = false;    // a word with a letter the library could not be given, its fragments joined
    long inicio = -1;       // offset in the reviewed text; -1 when not found
};

// The kind of a trace line, without its line end: the name that the
// library's list of its line kinds gives it (src/items/LinhasTraco.h), or
// null for a line of no kind the command knows.
const char* TipoLinhaTraco(const std::string& linha);

// The items of the last review in the trace, the end item left out. Empty
// when the trace holds no item list (a review that could not be set up).
std::vector<ItemTraco> LeItens(const std::string& traco);

// Whether the parse run's work budget cut its search.
bool BuscaInterrompida(const std::string& traco);

// Finds each item's offset in the text that was reviewed.
void Alinha(const std::string& texto, std::vector<ItemTraco>* itens);

// An item that ends a sentence: colon, semicolon, full stop, exclamation or
// question mark, or an ellipsis, which also ends a complete parse.
bool EhFimDeFrase(const ItemTraco& item);

// A word that the lexicon gave no reading: its one reading is the Ind the
// tokenizer makes.
bool SemLeitura(const ItemTraco& item);
