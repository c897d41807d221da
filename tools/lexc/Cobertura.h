// Chooses the bitmap records when a lexicon has more distinct letter sets
// than a branching cell can name: each set is covered by a record that holds
// it, and every letter a record adds costs the state one cell.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace cotejo {

struct UsoMapa {
    uint64_t Mapa;     // bit 0 final, bit c letter code c
    uint64_t Estados;  // how many of the states that may be covered have exactly this set
    bool Fixo;         // some state that must stay exact has it: the record stays as it is
};

// The bits a cover never adds: the final flag, '#' and ':'. The engine's
// walks act on those letters without descending to a final state.
constexpr uint64_t BitsExatos = 0x7;

// Maps every set of `usos` (distinct sets) to its record: a superset with the
// same `BitsExatos`, at most `limite` distinct records where the sets allow,
// chosen to keep the added letters, weighted by their states, low.
std::unordered_map<uint64_t, uint64_t> EscolheCoberturas(const std::vector<UsoMapa>& usos, unsigned limite);

}  // namespace cotejo
