#include "TravaLista.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

TravaLista::~TravaLista() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

bool TravaLista::Trava(const std::string& caminho) {
    for (;;) {
        const int fd = ::open(caminho.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
        if (fd < 0) return false;
        int r;
        while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat aberto, agora;
        if (r != 0 || ::fstat(fd, &aberto) != 0) {
            const int erro = errno;
            ::close(fd);
            errno = erro;
            return false;
        }
        // Still the file at the path: no save replaced it while we waited.
        if (::stat(caminho.c_str(), &agora) == 0 && agora.st_dev == aberto.st_dev && agora.st_ino == aberto.st_ino) {
            fd_ = fd;
            return true;
        }
        ::close(fd);
    }
}
