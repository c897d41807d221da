/*
 * Formats trace lines and appends them to the file named by CaminhoTraco; an empty path turns the
 * trace off. EscreveTraco formats its arguments and hands the text to EscreveLinhaTraco, which
 * opens and closes the file within the call, so no handle is held between lines.
 */
#include "review/ArquivoTraco.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "interface/Verificador.h"
#include "platform/ArquivoRegular.h"

namespace cotejo {

void EscreveLinhaTraco(const char* texto, std::size_t tamanho) {
    if (CaminhoTraco[0] == '\0') return;
    // Never waits on a FIFO or a device: only a regular file takes lines.
    std::FILE* f = AbreArquivoRegular(CaminhoTraco, ModoArquivo::AcrescimoOuCria);
    if (!f) return;
    std::string saida;
    saida.reserve(tamanho + 8);
    for (std::size_t i = 0; i < tamanho; ++i) {
        // The three bytes "ab\n" go out as four, with CR put before the line feed.
        if (texto[i] == '\n') saida.push_back('\r');
        saida.push_back(texto[i]);
    }
    std::fwrite(saida.data(), 1, saida.size(), f);
    std::fclose(f);
}

void EscreveTraco(const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    va_list copia;
    va_copy(copia, args);
    char pequeno[512];
    int n = std::vsnprintf(pequeno, sizeof pequeno, formato, args);
    va_end(args);
    if (n < 0) {
        va_end(copia);
        return;
    }
    // n leaves out the terminating NUL, so 511 characters still fit here and 512 take the second
    // pass, which reads copia because the first pass used up args.
    if (static_cast<std::size_t>(n) < sizeof pequeno) {
        va_end(copia);
        EscreveLinhaTraco(pequeno, n);
        return;
    }
    std::string grande(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(grande.data(), grande.size(), formato, copia);
    va_end(copia);
    EscreveLinhaTraco(grande.data(), n);
}

}  // namespace cotejo
