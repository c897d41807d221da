// The lock a command holds on a word list while it reads, adds to and saves it.
#include "TravaLista.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr int kAbertura = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// Makes the list when it is missing; *criada tells whether this call made it.
bool Cria(const std::string& caminho, bool* criada) {
    int fd = ::open(caminho.c_str(), O_RDONLY | O_CREAT | O_EXCL | kAbertura, 0666);
    *criada = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(caminho.c_str(), O_RDONLY | O_CREAT | kAbertura, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool Falha(int fd) {
    const int erro = errno;
    ::close(fd);
    errno = erro;
    return false;
}

}  // namespace

TravaLista::~TravaLista() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

bool TravaLista::Trava(const std::string& caminho) {
    char real[PATH_MAX];
    bool criada = false;
    if (!Cria(caminho, &criada) || !::realpath(caminho.c_str(), real)) return false;
    const std::string trava = std::string(real) + ".trava";
    for (;;) {
        const int fd = ::open(trava.c_str(), O_RDONLY | O_CREAT | kAbertura, 0666);
        if (fd < 0) return false;
        int r;
        while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat aberto, agora;
        if (r != 0 || ::fstat(fd, &aberto) != 0) return Falha(fd);
        // Still the lock file at its path: nobody removed it while we waited.
        if (::stat(trava.c_str(), &agora) == 0 && agora.st_dev == aberto.st_dev && agora.st_ino == aberto.st_ino) {
            // The command that held the lock may have taken away a list it had made.
            bool depois = false;
            if (!Cria(caminho, &depois)) return Falha(fd);
            fd_ = fd;
            caminho_ = caminho;
            criada_ = criada || depois;
            return true;
        }
        ::close(fd);
    }
}

void TravaLista::DesfazCriacao() {
    struct stat st;
    if (fd_ < 0 || !criada_ || ::stat(caminho_.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) return;
    ::unlink(caminho_.c_str());
    criada_ = false;
}
