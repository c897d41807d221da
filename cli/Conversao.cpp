#include "Conversao.h"

#include <iconv.h>

#include <cerrno>

namespace {

// Stand-ins for the characters Windows-1252 cannot write: bytes that the
// tokenizer cuts as an item of their own, "any other character", and that
// never join a word, a number or an address (‹ › ¬). The one used is one
// the text does not hold, so that the trace shows just the stand-ins as U+FFFD.
const struct {
    char byte;
    const char* utf8;
} kSubstitutos[] = {{'\x8B', "\xE2\x80\xB9"}, {'\x9B', "\xE2\x80\xBA"}, {'\xAC', "\xC2\xAC"}};

const char kSubstituicaoUtf8[] = "\xEF\xBF\xBD";

// Bytes of the well-formed UTF-8 sequence at s (n bytes left), or 0: no
// overlong form, no surrogate, nothing past U+10FFFF.
size_t ComprimentoUtf8(const unsigned char* s, size_t n) {
    unsigned char c = s[0];
    if (c < 0x80) return 1;
    size_t comprimento;
    unsigned char min = 0x80, max = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        comprimento = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        comprimento = 3;
        if (c == 0xE0) min = 0xA0;
        if (c == 0xED) max = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        comprimento = 4;
        if (c == 0xF0) min = 0x90;
        if (c == 0xF4) max = 0x8F;
    } else {
        return 0;
    }
    if (n < comprimento || s[1] < min || s[1] > max) return 0;
    for (size_t i = 2; i < comprimento; ++i)
        if (s[i] < 0x80 || s[i] > 0xBF) return 0;
    return comprimento;
}

bool EhUtf8(const std::string& texto) {
    const auto* s = reinterpret_cast<const unsigned char*>(texto.data());
    for (size_t i = 0, n; i < texto.size(); i += n)
        if ((n = ComprimentoUtf8(s + i, texto.size() - i)) == 0) return false;
    return true;
}

char EscolheSubstituto(const std::string& utf8) {
    for (const auto& s : kSubstitutos)
        if (utf8.find(s.utf8) == std::string::npos) return s.byte;
    return kSubstitutos[0].byte;
}

// With a substitute, each character the target cannot write becomes that
// byte; the input must then be valid UTF-8.
bool Converte(const char* de, const char* para, const std::string& entrada, std::string* saida,
              const char* substituto = nullptr, int* substituicoes = nullptr) {
    iconv_t cd = iconv_open(para, de);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    saida->clear();
    std::string buf(entrada.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(entrada.data());
    size_t inLeft = entrada.size();
    bool ok = true;
    while (inLeft > 0) {
        char* out = buf.data();
        size_t outLeft = buf.size();
        size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
        saida->append(buf.data(), buf.size() - outLeft);
        if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
        size_t pula = substituto && errno == EILSEQ
                          ? ComprimentoUtf8(reinterpret_cast<const unsigned char*>(in), inLeft)
                          : 0;
        if (pula == 0) {
            ok = false;
            break;
        }
        saida->push_back(*substituto);
        ++*substituicoes;
        in += pula;
        inLeft -= pula;
    }
    iconv_close(cd);
    return ok;
}

}  // namespace

bool ParaWindows1252(const std::string& utf8, std::string* saida) {
    return Converte("UTF-8", "WINDOWS-1252", utf8, saida);
}

bool ParaWindows1252Substituindo(const std::string& utf8, std::string* saida, char* substituto,
                                 int* substituicoes) {
    *substituicoes = 0;
    if (!EhUtf8(utf8)) return false;
    *substituto = EscolheSubstituto(utf8);
    return Converte("UTF-8", "WINDOWS-1252", utf8, saida, substituto, substituicoes);
}

std::string ParaUtf8(const std::string& cp1252, int substituto) {
    std::string saida;
    if (substituto >= 0) {
        size_t inicio = 0;
        for (size_t fim; (fim = cp1252.find(static_cast<char>(substituto), inicio)) != std::string::npos;
             inicio = fim + 1)
            saida += ParaUtf8(cp1252.substr(inicio, fim - inicio)) + kSubstituicaoUtf8;
        return saida + ParaUtf8(cp1252.substr(inicio));
    }
    if (!Converte("WINDOWS-1252", "UTF-8", cp1252, &saida)) {
        // Bytes Windows-1252 leaves undefined (0x81, 0x8D, ...) show as '?'.
        saida.clear();
        for (unsigned char c : cp1252) {
            std::string um(1, static_cast<char>(c)), convertido;
            saida += Converte("WINDOWS-1252", "UTF-8", um, &convertido) ? convertido : "?";
        }
    }
    return saida;
}
