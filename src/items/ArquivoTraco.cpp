// Writes trace lines to the trace file, each on its own or gathered while a LoteTraco lives.
#include "items/ArquivoTraco.h"

#include <cassert>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <thread>
#include <type_traits>

#include "platform/ArquivoRegular.h"

namespace cotejo {

namespace {

// Past this many bytes the gathered lines go out at once, so that a long
// review holds no more than this of its trace.
constexpr std::size_t kMaxLote = 256 * 1024;

// The trace lines of one review run, gathered until its outermost LoteTraco
// ends. Only the thread in Dono touches the rest; the exports make a lot
// under the review lock, so one review gathers at a time.
struct LinhasReunidas {
    std::atomic<std::thread::id> Dono{};
    char* Dados = nullptr;
    std::size_t Tamanho = 0;
    std::size_t Capacidade = 0;
    int Profundidade = 0;
    bool PerdeuMemoria = false;  // a line of this lot lost for want of memory
};

// Process-wide, since the writer is reached from every layer with no handle.
struct EstadoTraco {
    char Caminho[kTamCaminhoTraco] = {};  // empty: no trace
    LinhasReunidas Reunidas;
};
// Nothing of it runs at exit or at a thread's end.
static_assert(std::is_trivially_destructible_v<EstadoTraco>);
EstadoTraco Estado;

LinhasReunidas& Reunidas() { return Estado.Reunidas; }
const char* Caminho() { return Estado.Caminho; }

bool EhDono() { return Reunidas().Dono.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

// Appends bytes (already with CR LF) to the file; false when memory ran out.
bool Acrescenta(const char* bytes, std::size_t n) {
    if (n == 0 || Caminho()[0] == '\0') return true;
    // Never waits on a FIFO or a device: only a regular file takes lines.
    std::FILE* f = AbreArquivoRegular(Caminho(), ModoArquivo::AcrescimoOuCria);
    if (!f) return errno != ENOMEM;
    std::fwrite(bytes, 1, n, f);
    std::fclose(f);
    return true;
}

// The line with each LF as CR LF, through a small buffer: no allocation.
bool AcrescentaComCrLf(const char* texto, std::size_t tamanho) {
    if (Caminho()[0] == '\0') return true;
    std::FILE* f = AbreArquivoRegular(Caminho(), ModoArquivo::AcrescimoOuCria);
    if (!f) return errno != ENOMEM;
    char buf[1024];
    std::size_t n = 0;
    for (std::size_t i = 0; i < tamanho; ++i) {
        if (n + 2 > sizeof buf) {
            std::fwrite(buf, 1, n, f);
            n = 0;
        }
        if (texto[i] == '\n') buf[n++] = '\r';
        buf[n++] = texto[i];
    }
    std::fwrite(buf, 1, n, f);
    std::fclose(f);
    return true;
}

bool Cabe(std::size_t mais) {
    LinhasReunidas& l = Reunidas();
    if (l.Tamanho + mais <= l.Capacidade) return true;
    std::size_t nova = l.Capacidade ? l.Capacidade : 4096;
    while (nova < l.Tamanho + mais) nova *= 2;
    char* d = static_cast<char*>(std::realloc(l.Dados, nova));
    if (!d) return false;
    l.Dados = d;
    l.Capacidade = nova;
    return true;
}

void Esvazia() {
    assert(EhDono());  // the lot's buffer is its owner's alone
    LinhasReunidas& l = Reunidas();
    if (!Acrescenta(l.Dados, l.Tamanho)) l.PerdeuMemoria = true;
    l.Tamanho = 0;
}

void Reune(const char* texto, std::size_t tamanho) {
    assert(EhDono());
    LinhasReunidas& l = Reunidas();
    if (!Cabe(2 * tamanho)) {
        // No room to gather: what was gathered goes first, then the line.
        Esvazia();
        if (!AcrescentaComCrLf(texto, tamanho)) l.PerdeuMemoria = true;
        return;
    }
    for (std::size_t i = 0; i < tamanho; ++i) {
        if (texto[i] == '\n') l.Dados[l.Tamanho++] = '\r';
        l.Dados[l.Tamanho++] = texto[i];
    }
    if (l.Tamanho >= kMaxLote) Esvazia();
}

}  // namespace

void DefineCaminhoTraco(const char* caminho) {
    std::size_t n = caminho ? strnlen(caminho, kTamCaminhoTraco) : 0;
    if (n >= kTamCaminhoTraco) n = 0;
    if (n) std::memcpy(Estado.Caminho, caminho, n);
    Estado.Caminho[n] = '\0';
}

// Reached by no export: for the tests.
const char* CaminhoTraco() { return Estado.Caminho; }

LoteTraco::LoteTraco() : reune_(false) {
    LinhasReunidas& l = Reunidas();
    const std::thread::id eu = std::this_thread::get_id();
    if (l.Dono.load() == eu) {
        ++l.Profundidade;
        reune_ = true;
        return;
    }
    std::thread::id ninguem;
    if (!l.Dono.compare_exchange_strong(ninguem, eu)) return;
    assert(l.Profundidade == 0 && l.Tamanho == 0 && !l.Dados);
    l.Profundidade = 1;
    l.PerdeuMemoria = false;
    reune_ = true;
}

LoteTraco::~LoteTraco() {
    LinhasReunidas& l = Reunidas();
    if (!reune_) return;
    assert(EhDono() && l.Profundidade > 0);
    if (--l.Profundidade > 0) return;
    Esvazia();
    // The buffer is not kept between reviews.
    std::free(l.Dados);
    l.Dados = nullptr;
    l.Capacidade = 0;
    l.Dono.store(std::thread::id());
}

bool LoteTraco::Descarrega() {
    if (!reune_) return true;
    Esvazia();
    return !Reunidas().PerdeuMemoria;
}

void EscreveLinhaTraco(const char* texto, std::size_t tamanho) noexcept {
    if (Caminho()[0] == '\0') return;
    if (EhDono()) Reune(texto, tamanho);
    else AcrescentaComCrLf(texto, tamanho);
}

void EscreveTraco(const char* formato, ...) noexcept {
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
    char* grande = static_cast<char*>(std::malloc(static_cast<std::size_t>(n) + 1));
    if (!grande) {
        va_end(copia);
        if (EhDono()) Reunidas().PerdeuMemoria = true;
        return;
    }
    std::vsnprintf(grande, static_cast<std::size_t>(n) + 1, formato, copia);
    va_end(copia);
    EscreveLinhaTraco(grande, n);
    std::free(grande);
}

}  // namespace cotejo
