// One refusal, one message: an empty word, a word that is not UTF-8, a
// word with a character the library cannot be given.
#include "PalavraDada.h"

#include "Conversao.h"

std::string RecusaPalavra(const std::string& utf8, std::string* cp) {
    if (utf8.empty()) return "palavra vazia";
    char substituto = 0;
    int substituicoes = 0;
    if (!ParaWindows1252Substituindo(utf8, cp, &substituto, &substituicoes)) return "a palavra " + utf8 + " não é UTF-8 válido";
    if (substituicoes > 0 || cp->find('\0') != std::string::npos)
        return "a palavra " + utf8 + " tem um caractere fora do Windows-1252, que o léxico não pode ter";
    return "";
}
