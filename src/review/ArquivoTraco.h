// The trace file: every line is appended by opening the file, writing and
// closing it. Each line feed reaches the file as CR LF, so the file is byte
// for byte what a text-mode writer would leave; a line that cannot be
// written is dropped.
#pragma once
#include <cstddef>
#include <string>

namespace cotejo {

void EscreveLinhaTraco(const char* texto, std::size_t tamanho);
inline void EscreveLinhaTraco(const std::string& texto) { EscreveLinhaTraco(texto.data(), texto.size()); }
// printf-style; the line is formatted into a buffer as long as it needs.
void EscreveTraco(const char* formato, ...) __attribute__((format(printf, 1, 2)));

}  // namespace cotejo
