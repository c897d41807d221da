// Where each character that the library is given stands in the input as it
// came: a character of the input is one to four bytes, a letter may come as
// a base and a combining mark, and some characters are left out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A place in an input: line and column from 1, in code points of the input
// (a leading byte-order mark takes no column), the column as a terminal
// shows it (a tab to the next multiple of 8, a wide character 2, a combining
// mark 0), and its offset in bytes.
struct Lugar {
    uint64_t linha = 1, coluna = 1, tela = 1;
    uint64_t byte = 0;
};

// A character of the library's text that is not one code point in the
// input whose UTF-8 is as long as its own, or that comes after characters
// left out; the others need none.
struct Desvio {
    uint64_t offset = 0;                  // in the library's text
    uint32_t bytes = 0, pontos = 0;       // its own bytes and code points in the input
    uint32_t codigo = 0;                  // one the library cannot be given: its code point
    uint64_t bytesAntes = 0, pontosAntes = 0, telaAntes = 0;  // what was left out just before it
};
using Desvios = std::vector<Desvio>;  // in the order of their offsets

// The place after t[de, ate), from l, the place before t[de] and what was
// left out before it. A line feed ends a line, as does each offset of
// `quebras` (sorted), where a sentence's line feeds became blanks.
Lugar Avanca(Lugar l, const std::string& t, size_t de, size_t ate, const Desvios& d,
             const std::vector<uint32_t>& quebras = {});
// Where t[o] itself begins, from l, the place before it: past what was left out.
Lugar Entra(Lugar l, size_t o, const Desvios& d);

// The desvios of t[de, ate), with their offsets from de.
Desvios DesviosEntre(const Desvios& d, size_t de, size_t ate);
// The desvios left once the first n characters are gone.
void ConsomeDesvios(Desvios* d, size_t n);

// t[de, ate) in UTF-8, each character the library could not be given as
// the code point it was.
std::string Utf8Original(const std::string& t, size_t de, size_t ate, const Desvios& d);
