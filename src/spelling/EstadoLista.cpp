// What a word store knows of its list's file.
#include "spelling/EstadoLista.h"

#include <sys/stat.h>

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace cotejo {

// Keeps a save from losing words in a list's file. A load runs between AntesDeCarregar, which
// marks the file and drops the up-to-date record, and DepoisDeCarregar, which lifts the mark and
// records the paths only when err is 0. Both guards keep pointers into the one block that Reserva
// allocates, so that block has to outlive the mark and the record.
void ArquivoIncompleto::Marca(const char* caminho, char* real) {
    struct stat st;
    marcado_ = caminho && ::stat(caminho, &st) == 0;
    if (!marcado_) return;
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    real_ = real;
    semMemoria_ = !real;
    // A failure other than ENOMEM leaves an empty real path, and Eh then matches by device and
    // inode alone.
    if (real && !::realpath(caminho, real)) {
        real[0] = '\0';
        semMemoria_ = errno == ENOMEM;
    }
}

bool ArquivoIncompleto::Eh(const char* caminho) const {
    struct stat st;
    if (!marcado_ || !caminho || ::stat(caminho, &st) != 0) return false;
    if (st.st_dev == dev_ && st.st_ino == ino_) return true;
    if (semMemoria_) return true;
    char real[PATH_MAX];
    return real_[0] != '\0' && ::realpath(caminho, real) && std::strcmp(real, real_) == 0;
}

void ArquivoEmDia::Registra(const char* caminho, CaminhosLista* caminhos) {
    assert(caminhos && "reserved before the load or the write");
    mudou_ = false;
    caminhos_ = nullptr;
    // emDia holds 160 bytes with its NUL, so 159 characters fit and 160 are refused. caminhos_ is
    // already null by then, which leaves no file recorded.
    if (!caminhos || !caminho || std::strlen(caminho) >= sizeof caminhos->emDia) return;
    if (!::realpath(caminho, caminhos->emDiaReal)) return;
    std::strcpy(caminhos->emDia, caminho);
    caminhos_ = caminhos;
}

const char* ArquivoEmDia::DestinoEsperado(const char* caminho) const {
    return caminhos_ && caminho && std::strcmp(caminho, caminhos_->emDia) == 0 ? caminhos_->emDiaReal : nullptr;
}

bool ArquivoEmDia::NadaMudou(const char* caminho) const {
    char real[PATH_MAX];
    return caminhos_ && !mudou_ && caminho && ::realpath(caminho, real) && std::strcmp(real, caminhos_->emDiaReal) == 0;
}

bool EstadoLista::Reserva() {
    if (!caminhos) caminhos = static_cast<CaminhosLista*>(std::malloc(sizeof(CaminhosLista)));
    return caminhos != nullptr;
}

bool EstadoLista::AntesDeCarregar(const char* caminho) {
    const bool reservou = Reserva();
    incompleto.Marca(caminho, reservou ? caminhos->incompleto : nullptr);
    emDia.Esquece();
    carregada = true;
    liberada = false;
    acrescida = false;
    return reservou;
}

void EstadoLista::DepoisDeCarregar(const char* caminho, uint32_t err) {
    if (err) return;
    incompleto.Desmarca();
    emDia.Registra(caminho, caminhos);
}

void EstadoLista::Acrescenta() {
    acrescida = true;
    emDia.Muda();
}

void EstadoLista::Libera() {
    carregada = acrescida = false;
    liberada = true;
    emDia.Esquece();
    // A standing mark may point into caminhos->incompleto, so freeing the block here would leave
    // Eh comparing against released memory.
    if (incompleto.Marcado()) return;
    std::free(caminhos);
    caminhos = nullptr;
}

}  // namespace cotejo
