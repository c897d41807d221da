// The items a review cuts a text into, for table-driven tokenizer tests.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cotejo.h"

namespace cotejo {

struct Corte {
    int tipo;
    uint32_t inicio, comprimento;
    std::string texto;
    bool operator==(const Corte&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Corte& c);

// Every item of the text, the end item included, cut by a review set up on
// it directly (whatever lexicon the checker has open).
std::vector<Corte> Corta(const std::string& texto);

// The readings of item i of the text, one "category:form" each, with
// gender and number for an abbreviation ("1:r$ g1 n1").
std::vector<std::string> LeiturasItem(const std::string& texto, int i);

struct CasoCorte {
    const char* texto;
    std::vector<Corte> itens;  // without the end item
};

// Checks every case; the end item is expected at the text's end.
void ConfereCortes(const std::vector<CasoCorte>& casos);

}  // namespace cotejo
