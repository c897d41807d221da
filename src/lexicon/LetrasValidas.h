// The bytes the engine accepts inside words and keys.
#pragma once
#include <array>
#include <cstdint>

namespace cotejo {

// The 151 valid bytes in ascending order, NUL-terminated.
inline constexpr char ListaLetrasValidas[] =
    "$%&'()"
    "+,-./0123456789"
    ";<=>"
    "_`abcdefghijklmnopqrstuvwxyz{|}~\x7F\x80\x81\x82\x83"
    "\x86\x87\x88\x89\x8A"
    "\x8C\x8D\x8E\x8F\x90\x91\x92\x93\x94\x95\x96"
    "\x98\x99\x9A"
    "\x9C\x9D\x9E\x9F"
    "\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA"
    "\xAD\xAE\xAF\xB0\xB1\xB2\xB3\xB4\xB5"
    "\xB7\xB8\xB9\xBA"
    "\xBC\xBD\xBE\xBF"
    "\xC5\xC6\xD0\xD7\xD8"
    "\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF";

// A flag for each byte of ListaLetrasValidas, set when the library is compiled.
inline constexpr std::array<uint8_t, 256> LetraValida = [] {
    std::array<uint8_t, 256> v{};
    for (const char* c = ListaLetrasValidas; *c; ++c) v[static_cast<uint8_t>(*c)] = 1;
    return v;
}();

}  // namespace cotejo
