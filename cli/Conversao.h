// UTF-8 at the terminal, Windows-1252 inside the library.
#pragma once
#include <string>

// False when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot write.
bool ParaWindows1252(const std::string& utf8, std::string* saida);
std::string ParaUtf8(const std::string& cp1252);
