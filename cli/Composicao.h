// Text typed with combining accents, as the library cannot take it.
#pragma once
#include <cstdint>

// The one character that an ASCII letter followed by a combining mark
// (U+0300 to U+036F) is in NFC, among U+00C0 to U+017F; 0 when none.
uint32_t Compoe(uint32_t base, uint32_t marca);
