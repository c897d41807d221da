// Walking the library's text with the input's own measures.
#include "Origens.h"

#include <algorithm>

#include "Conversao.h"
#include "Largura.h"

namespace {

// Translates positions in the library's text, where a character is one byte, into places and text
// of the input as it came. Lookups start with a binary search for the first desvio at or after an
// offset, so the list must stay sorted. Avanca carries a Lugar over a range, Entra steps it past
// what was left out before one character, and DesviosEntre and ConsomeDesvios shift offsets when
// the text is cut.
Desvios::const_iterator Primeiro(const Desvios& d, size_t o) {
    return std::lower_bound(d.begin(), d.end(), o, [](const Desvio& x, size_t y) { return x.offset < y; });
}

}  // namespace

Lugar Avanca(Lugar l, const std::string& t, size_t de, size_t ate, const Desvios& d, const std::vector<uint32_t>& quebras) {
    auto p = Primeiro(d, de);
    auto q = std::lower_bound(quebras.begin(), quebras.end(), de);
    for (size_t i = de; i < ate; ++i) {
        const unsigned char b = static_cast<unsigned char>(t[i]);
        uint64_t bytes = BytesUtf8De(b), pontos = 1, largura = 1;
        if (p != d.end() && p->offset == i) {
            // What was left out stood before this character, so it is added before a line end can
            // reset the columns.
            l.byte += p->bytesAntes;
            l.coluna += p->pontosAntes;
            l.tela += p->telaAntes;
            bytes = p->bytes;
            pontos = p->pontos;
            if (p->codigo) largura = static_cast<uint64_t>(LarguraNaTela(p->codigo));
            ++p;
        }
        l.byte += bytes;
        bool quebra = b == '\n';
        if (q != quebras.end() && *q == i) {
            quebra = true;
            ++q;
        }
        if (quebra) {
            ++l.linha;
            l.coluna = l.tela = 1;
        } else {
            l.coluna += pontos;
            // From tela 4 a tab gives (4 - 1) / 8 * 8 + 9 = 9; from 9 it gives 17.
            l.tela = b == '\t' ? (l.tela - 1) / 8 * 8 + 9 : l.tela + largura;
        }
    }
    return l;
}

Lugar Entra(Lugar l, size_t o, const Desvios& d) {
    auto p = Primeiro(d, o);
    if (p == d.end() || p->offset != o) return l;
    l.byte += p->bytesAntes;
    l.coluna += p->pontosAntes;
    l.tela += p->telaAntes;
    return l;
}

Desvios DesviosEntre(const Desvios& d, size_t de, size_t ate) {
    Desvios r;
    for (auto p = Primeiro(d, de); p != d.end() && p->offset < ate; ++p) {
        r.push_back(*p);
        r.back().offset -= de;
    }
    return r;
}

void ConsomeDesvios(Desvios* d, size_t n) {
    // Erasing first leaves only offsets of at least n, so the unsigned subtraction below cannot
    // wrap.
    d->erase(d->begin(), Primeiro(*d, n));
    for (Desvio& x : *d) x.offset -= n;
}

std::string Utf8Original(const std::string& t, size_t de, size_t ate, const Desvios& d) {
    std::string s;
    auto p = Primeiro(d, de);
    for (size_t i = de; i < ate && i < t.size(); ++i) {
        while (p != d.end() && p->offset < i) ++p;
        if (p != d.end() && p->offset == i && p->codigo) {
            EscreveUtf8(p->codigo, &s);
        } else {
            s += ParaUtf8(t.substr(i, 1));
        }
    }
    return s;
}
