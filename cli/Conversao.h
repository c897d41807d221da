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
