// The rule texts of the grammar and the names of its categories.
#pragma once
#include <cstdint>

namespace cotejo {

constexpr int kNumCategorias = 60;
constexpr int kNumRegras = 141;

// Indexed by category id - 1.
extern const char* const kNomesCategorias[kNumCategorias];
extern const uint8_t kNumRegrasCategoria[kNumCategorias];
// All 141 texts, category after category, each category's in rule order.
extern const char* const kTextosRegras[kNumRegras];

}  // namespace cotejo
