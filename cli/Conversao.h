// UTF-8 at the terminal, Windows-1252 inside the library.
#pragma once
#include <cstdint>
#include <string>

#include "Origens.h"

// False when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot write.
bool ParaWindows1252(const std::string& utf8, std::string* saida);

// Texts under review: every character Windows-1252 cannot write becomes the
// one byte *substituto, which EscolheSubstituto picked; *substituicoes counts
// them. False only when the text is not valid UTF-8.
bool ParaWindows1252Substituindo(const std::string& utf8, std::string* saida, char* substituto,
                                 int* substituicoes);

// With substituto at or above 0, that byte shows as U+FFFD.
std::string ParaUtf8(const std::string& cp1252, int substituto = -1);

// Case in Windows-1252: a letter's other case, any other byte as it is.
// Inline: the suggestions' distance reads every letter through them.
inline bool EhMaiuscula(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
inline unsigned char Minuscula(unsigned char c) { return EhMaiuscula(c) ? static_cast<unsigned char>(c + 0x20) : c; }
inline unsigned char Maiuscula(unsigned char c) {
    const bool minuscula = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    return minuscula ? static_cast<unsigned char>(c - 0x20) : c;
}
// The letter in lower case without its accent, the cedilla kept.
inline unsigned char LetraBase(unsigned char c) {
    static constexpr char kBase[] = "aaaaaae\xE7" "eeeeiiiidnooooo/ouuuuyty";  // 0xE0 to 0xFF
    c = Minuscula(c);
    return c >= 0xE0 ? static_cast<unsigned char>(kBase[c - 0xE0]) : c;
}
inline std::string Minusculas(std::string w) {
    for (char& c : w) c = static_cast<char>(Minuscula(static_cast<unsigned char>(c)));
    return w;
}

// A character the library cannot be given (one Windows-1252 cannot write,
// or a NUL, which would end the text) while a text waits for its review:
// a byte that Windows-1252 leaves undefined, so that no text holds it.
constexpr char kMarcaForaDoWindows1252 = '\x81';

// UTF-8 read block by block into Windows-1252, each character it cannot
// write as kMarcaForaDoWindows1252, in the form the library reads as
// written: a letter and a combining mark composed as NFC does; a CR, an LF
// and a CR LF each one line feed; a leading byte-order mark, soft hyphens
// and zero-width spaces and joiners left out. Where each character came
// from goes to the desvios.
class DecodificadorUtf8 {
public:
    // False at the first sequence that is not UTF-8.
    bool Acrescenta(const char* dados, size_t n, std::string* saida, Desvios* desvios);
    // False when the text ended inside a sequence.
    bool Termina() const { return resto_.empty(); }
    // The bytes of the input taken: the offset of a fault.
    uint64_t Lidos() const { return lidos_; }
    // The code points left out since the last character written.
    uint64_t PontosDeixados() const { return pontosAntes_; }

private:
    void Escreve(uint32_t c, size_t bytes, std::string* saida, Desvios* desvios);
    bool Compoe(uint32_t marca, size_t bytes, std::string* saida, Desvios* desvios);

    std::string resto_;  // a sequence the block cut
    uint64_t lidos_ = 0;
    bool cr_ = false;          // the last character was a CR
    uint32_t ultimo_ = 0;      // the last character written, while a mark may compose with it
    uint64_t bytesAntes_ = 0, pontosAntes_ = 0, telaAntes_ = 0;  // left out since then
};

// The UTF-8 bytes of the character that a Windows-1252 byte writes (1 for
// the bytes it leaves undefined).
size_t BytesUtf8De(unsigned char b);
void EscreveUtf8(uint32_t c, std::string* saida);
// A byte string with each byte that is not well-formed UTF-8 as U+FFFD.
std::string Utf8Valido(const std::string& bytes);

// The stand-in for a review's text: one of the bytes that the tokenizer
// cuts as an item of its own, the first that the text does not hold.
char EscolheSubstitutoCp1252(const std::string& cp1252);
