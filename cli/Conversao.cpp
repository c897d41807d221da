#include "Conversao.h"

#include <iconv.h>

#include <cerrno>

namespace {

bool Converte(const char* de, const char* para, const std::string& entrada, std::string* saida) {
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
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    return ok;
}

}  // namespace

bool ParaWindows1252(const std::string& utf8, std::string* saida) {
    return Converte("UTF-8", "WINDOWS-1252", utf8, saida);
}

std::string ParaUtf8(const std::string& cp1252) {
    std::string saida;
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
