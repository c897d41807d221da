#include "items/ArquivoTraco.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "checker/Verificador.h"
#include "platform/ArquivoRegular.h"

namespace cotejo {

namespace {

// Past this many bytes the gathered lines go out at once, so that a long
// review holds no more than this of its trace.
constexpr std::size_t kMaxLote = 256 * 1024;

// Per thread: every line of a review is written by the thread that holds
// the review lock, and a line written elsewhere meanwhile goes straight out.
thread_local int profundidade = 0;
thread_local std::string lote;

void Acrescenta(const char* caminho, const std::string& saida) {
    if (saida.empty() || caminho[0] == '\0') return;
    // Never waits on a FIFO or a device: only a regular file takes lines.
    std::FILE* f = AbreArquivoRegular(caminho, ModoArquivo::AcrescimoOuCria);
    if (!f) return;
    std::fwrite(saida.data(), 1, saida.size(), f);
    std::fclose(f);
}

void ComCrLf(const char* texto, std::size_t tamanho, std::string* saida) {
    saida->reserve(saida->size() + 2 * tamanho);
    for (std::size_t i = 0; i < tamanho; ++i) {
        if (texto[i] == '\n') saida->push_back('\r');
        saida->push_back(texto[i]);
    }
}

}  // namespace

LoteTraco::LoteTraco() { ++profundidade; }

LoteTraco::~LoteTraco() {
    if (--profundidade == 0) DescarregaTraco();
}

void DescarregaTraco() {
    Acrescenta(CaminhoTraco, lote);
    lote.clear();
    // A long text's trace does not keep its buffer after the review.
    if (lote.capacity() > kMaxLote) std::string().swap(lote);
}

void EscreveLinhaTraco(const char* texto, std::size_t tamanho) {
    if (CaminhoTraco[0] == '\0') return;
    if (profundidade == 0) {
        std::string saida;
        ComCrLf(texto, tamanho, &saida);
        Acrescenta(CaminhoTraco, saida);
        return;
    }
    ComCrLf(texto, tamanho, &lote);
    if (lote.size() >= kMaxLote) DescarregaTraco();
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
