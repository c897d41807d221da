// UTF-8 to Windows-1252 and back, by table, in one pass over the text.
#include "Conversao.h"

#include <cstdint>

#include "Composicao.h"
#include "Largura.h"

namespace {

// Stand-ins for the characters Windows-1252 cannot write: bytes that the
// tokenizer cuts as an item of their own, "any other character", and that
// never join a word, a number or an address (‹ › ¬). The one used is one
// the text does not hold, so that the trace shows just the stand-ins as U+FFFD.
const struct {
    char byte;
    uint32_t codigo;
} kSubstitutos[] = {{'\x8B', 0x2039}, {'\x9B', 0x203A}, {'\xAC', 0x00AC}};

const uint32_t kSubstituicao = 0xFFFD;

// The code points of bytes 0x80 to 0x9F; 0 where Windows-1252 defines none.
const uint16_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte that writes the code point, or -1.
int ByteDe(uint32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] && kFaixa80[i] == c) return 0x80 + i;
    return -1;
}

// Code point of a byte, or 0 for the five bytes Windows-1252 leaves undefined.
uint32_t CodigoDe(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kFaixa80[b - 0x80] : b; }

// Bytes of the well-formed UTF-8 sequence at s (n bytes left), or 0: no
// overlong form, no surrogate, nothing past U+10FFFF. Its code point in *c.
size_t DecodificaUtf8(const unsigned char* s, size_t n, uint32_t* c) {
    unsigned char b = s[0];
    if (b < 0x80) {
        *c = b;
        return 1;
    }
    size_t comprimento;
    unsigned char min = 0x80, max = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        comprimento = 2;
        *c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        comprimento = 3;
        *c = b & 0x0F;
        if (b == 0xE0) min = 0xA0;
        if (b == 0xED) max = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        comprimento = 4;
        *c = b & 0x07;
        if (b == 0xF0) min = 0x90;
        if (b == 0xF4) max = 0x8F;
    } else {
        return 0;
    }
    if (n < comprimento || s[1] < min || s[1] > max) return 0;
    for (size_t i = 1; i < comprimento; ++i) {
        if (i > 1 && (s[i] < 0x80 || s[i] > 0xBF)) return 0;
        *c = (*c << 6) | (s[i] & 0x3F);
    }
    return comprimento;
}

// Whether the n bytes at s can begin a well-formed sequence that more bytes
// would complete.
bool PodeContinuar(const unsigned char* s, size_t n) {
    unsigned char b = s[0];
    size_t comprimento = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (comprimento == 0 || n >= comprimento) return false;
    if (n >= 2) {
        unsigned char min = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
        unsigned char max = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
        if (s[1] < min || s[1] > max) return false;
    }
    for (size_t i = 2; i < n; ++i)
        if (s[i] < 0x80 || s[i] > 0xBF) return false;
    return true;
}

// The stand-in that the text does not hold; the first when it holds all three.
char EscolheSubstituto(const std::string& utf8) {
    bool presente[3] = {false, false, false};
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    uint32_t c = 0;
    for (size_t i = 0, n; i < utf8.size(); i += n) {
        n = DecodificaUtf8(s + i, utf8.size() - i, &c);
        if (n == 0) n = 1;
        for (int k = 0; k < 3; ++k) presente[k] = presente[k] || c == kSubstitutos[k].codigo;
    }
    for (int k = 0; k < 3; ++k)
        if (!presente[k]) return kSubstitutos[k].byte;
    return kSubstitutos[0].byte;
}

// With a substitute, each character the target cannot write becomes that
// byte; without one, such a character fails the conversion.
bool Converte(const std::string& utf8, std::string* saida, const char* substituto, int* substituicoes) {
    saida->clear();
    saida->reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    for (size_t i = 0, n; i < utf8.size(); i += n) {
        uint32_t c = 0;
        n = DecodificaUtf8(s + i, utf8.size() - i, &c);
        if (n == 0) return false;
        int b = ByteDe(c);
        if (b >= 0) {
            saida->push_back(static_cast<char>(b));
        } else if (substituto) {
            saida->push_back(*substituto);
            ++*substituicoes;
        } else {
            return false;
        }
    }
    return true;
}

// Characters that are no part of the word they stand in: a soft hyphen,
// zero-width space, non-joiner and joiner, word joiner.
bool EhInvisivel(uint32_t c) { return c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2060; }

}  // namespace

void EscreveUtf8(uint32_t c, std::string* saida) {
    if (c < 0x80) {
        saida->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        saida->push_back(static_cast<char>(0xC0 | (c >> 6)));
        saida->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        saida->push_back(static_cast<char>(0xE0 | (c >> 12)));
        saida->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        saida->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        saida->push_back(static_cast<char>(0xF0 | (c >> 18)));
        saida->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        saida->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        saida->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

size_t BytesUtf8De(unsigned char b) {
    const uint32_t c = CodigoDe(b);
    return c == 0 || c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

std::string Utf8Valido(const std::string& bytes) {
    std::string s;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0, n; i < bytes.size(); i += n) {
        uint32_t c = 0;
        n = DecodificaUtf8(p + i, bytes.size() - i, &c);
        if (n == 0) {
            n = 1;
            c = kSubstituicao;
        }
        EscreveUtf8(c, &s);
    }
    return s;
}

bool ParaWindows1252(const std::string& utf8, std::string* saida) { return Converte(utf8, saida, nullptr, nullptr); }

bool DecodificadorUtf8::Acrescenta(const char* dados, size_t n, std::string* saida, Desvios* desvios) {
    resto_.append(dados, n);
    const auto* s = reinterpret_cast<const unsigned char*>(resto_.data());
    size_t i = 0;
    while (i < resto_.size()) {
        uint32_t c = 0;
        size_t k = DecodificaUtf8(s + i, resto_.size() - i, &c);
        if (k == 0) {
            // A sequence cut by the end of the block waits for the next one.
            if (resto_.size() - i < 4 && PodeContinuar(s + i, resto_.size() - i)) break;
            resto_.erase(0, i);
            return false;
        }
        const bool bom = lidos_ == 0 && c == 0xFEFF;
        const bool lfDoCr = cr_ && c == '\n';
        lidos_ += k;
        i += k;
        cr_ = c == '\r';
        if (bom || lfDoCr || EhInvisivel(c)) {
            // Nothing of a mark or an LF that ends no more line takes a column.
            bytesAntes_ += k;
            pontosAntes_ += bom || lfDoCr ? 0 : 1;
            telaAntes_ += bom || lfDoCr ? 0 : static_cast<uint64_t>(LarguraNaTela(c));
            continue;
        }
        if (!Compoe(c, k, saida, desvios)) Escreve(c, k, saida, desvios);
    }
    resto_.erase(0, i);
    return true;
}

void DecodificadorUtf8::Escreve(uint32_t c, size_t bytes, std::string* saida, Desvios* desvios) {
    const int b = c == 0 ? -1 : c == '\r' ? '\n' : ByteDe(c);
    const char byte = b >= 0 ? static_cast<char>(b) : kMarcaForaDoWindows1252;
    if (b < 0 || bytes != BytesUtf8De(static_cast<unsigned char>(byte)) || bytesAntes_ || pontosAntes_) {
        Desvio d;
        d.offset = saida->size();
        d.bytes = static_cast<uint32_t>(bytes);
        d.pontos = 1;
        d.codigo = b < 0 ? c : 0;
        d.bytesAntes = bytesAntes_;
        d.pontosAntes = pontosAntes_;
        d.telaAntes = telaAntes_;
        desvios->push_back(d);
    }
    saida->push_back(byte);
    bytesAntes_ = pontosAntes_ = telaAntes_ = 0;
    ultimo_ = c;
}

// A mark right after the letter it composes with goes into that letter;
// once the letter has been taken from *saida, it cannot.
bool DecodificadorUtf8::Compoe(uint32_t marca, size_t bytes, std::string* saida, Desvios* desvios) {
    if (saida->empty() || bytesAntes_ || pontosAntes_) return false;
    const uint32_t composto = ::Compoe(ultimo_, marca);
    if (composto == 0) return false;
    const size_t o = saida->size() - 1;
    if (desvios->empty() || desvios->back().offset != o) {
        Desvio d;
        d.offset = o;
        d.bytes = static_cast<uint32_t>(BytesUtf8De(static_cast<unsigned char>(saida->back())));
        d.pontos = 1;
        desvios->push_back(d);
    }
    Desvio& d = desvios->back();
    d.bytes += static_cast<uint32_t>(bytes);
    d.pontos += 1;
    const int b = ByteDe(composto);
    d.codigo = b < 0 ? composto : 0;
    saida->back() = b >= 0 ? static_cast<char>(b) : kMarcaForaDoWindows1252;
    ultimo_ = composto;
    return true;
}

char EscolheSubstitutoCp1252(const std::string& cp1252) {
    for (const auto& s : kSubstitutos)
        if (cp1252.find(s.byte) == std::string::npos) return s.byte;
    return kSubstitutos[0].byte;
}

bool ParaWindows1252Substituindo(const std::string& utf8, std::string* saida, char* substituto,
                                 int* substituicoes) {
    *substituicoes = 0;
    *substituto = EscolheSubstituto(utf8);
    return Converte(utf8, saida, substituto, substituicoes);
}

std::string ParaUtf8(const std::string& cp1252, int substituto) {
    std::string saida;
    saida.reserve(cp1252.size() + cp1252.size() / 2);
    for (unsigned char b : cp1252) {
        if (substituto >= 0 && b == substituto) {
            EscreveUtf8(kSubstituicao, &saida);
            continue;
        }
        uint32_t c = CodigoDe(b);
        // Bytes Windows-1252 leaves undefined (0x81, 0x8D, ...) show as '?'.
        if (c == 0 && b != 0) c = '?';
        EscreveUtf8(c, &saida);
    }
    return saida;
}
