// How many columns of a terminal each character takes, as the GNU
// convention for line and column counts them.
#pragma once
#include <cstdint>

// 0 for a combining mark or a format character (a zero-width space), 2 for a
// wide or full-width character (an emoji, a CJK ideograph), 1 for any other.
// A tab is the caller's: it moves to the next tab stop.
int LarguraNaTela(uint32_t c);
