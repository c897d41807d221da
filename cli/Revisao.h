// One review of the library on a text that waits in the command's form.
#pragma once
#include <string>

#include "Sessao.h"

// What one review gave: its result, its trace and its suggestion.
struct Revisao {
    std::string texto;      // as the library got it: each character it cannot be given as `substituto`
    int substituto = -1;    // the stand-in byte, -1 when the text needed none
    int resultado = 0;
    std::string traco;
    std::string sugestao;
};

// Reviews a Windows-1252 text whose characters the library cannot be given
// are kMarcaForaDoWindows1252. The last review is kept: the same text
// asked again is not reviewed again.
class Revisor {
public:
    Revisor(Sessao& sessao, int fatia) : sessao_(sessao), fatia_(fatia) {}
    const Revisao& Revisa(const std::string& texto);

private:
    Sessao& sessao_;
    int fatia_;
    std::string pedido_;
    Revisao ultima_;
};
