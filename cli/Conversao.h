// UTF-8 at the terminal, Windows-1252 inside the library.
#pragma once
#include <string>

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

// A character the library cannot be given (one Windows-1252 cannot write,
// or a NUL, which would end the text) while a text waits for its review:
// a byte that Windows-1252 leaves undefined, so that no text holds it.
constexpr char kMarcaForaDoWindows1252 = '\x81';

// UTF-8 read block by block into Windows-1252, each character it cannot
// write as kMarcaForaDoWindows1252.
class DecodificadorUtf8 {
public:
    // False at the first sequence that is not UTF-8.
    bool Acrescenta(const char* dados, size_t n, std::string* saida);
    // False when the text ended inside a sequence.
    bool Termina() const { return resto_.empty(); }

private:
    std::string resto_;  // a sequence the block cut
};

// The stand-in for a review's text: one of the bytes that the tokenizer
// cuts as an item of its own, the first that the text does not hold.
char EscolheSubstitutoCp1252(const std::string& cp1252);
