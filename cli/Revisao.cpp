// A review: the stand-ins put in, the library asked, its trace taken.
#include "Revisao.h"

#include <algorithm>

#include "Conversao.h"

const Revisao& Revisor::Revisa(const std::string& texto) {
    if (!pedido_.empty() && pedido_ == texto) return ultima_;
    pedido_ = texto;
    ultima_.texto = texto;
    ultima_.substituto = -1;
    if (texto.find(kMarcaForaDoWindows1252) != std::string::npos) {
        const char s = EscolheSubstitutoCp1252(texto);
        std::replace(ultima_.texto.begin(), ultima_.texto.end(), kMarcaForaDoWindows1252, s);
        ultima_.substituto = static_cast<unsigned char>(s);
    }
    ListaSugestoes& buffer = sessao_.Sugestoes();
    buffer.quantidade = 0;  // the review sets it to 1 when it gives its suggestion
    sessao_.TomaTraco();
    ultima_.resultado = VorRevisar(ultima_.texto.c_str(), 0, fatia_, 0xFFFFFFFF);
    ultima_.sugestao.clear();
    if (buffer.quantidade == 1) {
        const Palavra& p = buffer.palavras[0];
        ultima_.sugestao.assign(p.letters, std::min<size_t>(p.length, sizeof p.letters));
    }
    ultima_.traco = sessao_.TomaTraco();
    return ultima_;
}
