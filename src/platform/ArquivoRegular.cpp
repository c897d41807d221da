// Opens a path only when it names a regular file, never blocking on anything else.
#include "platform/ArquivoRegular.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace cotejo {

namespace {

bool EhRegular(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::FILE* AbreArquivoRegular(const char* caminho, ModoArquivo modo) {
    if (!caminho || !*caminho) return nullptr;
    // The type is looked at before the open, so that no device is opened
    // at all, and again on the open file, which is what is read or written.
    struct stat st;
    if (::stat(caminho, &st) == 0) {
        if (!S_ISREG(st.st_mode)) return nullptr;
    } else if (errno != ENOENT || modo != ModoArquivo::AcrescimoOuCria) {
        return nullptr;
    }
    int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (modo == ModoArquivo::Leitura) flags |= O_RDONLY;
    else flags |= O_WRONLY | O_APPEND;
    if (modo == ModoArquivo::AcrescimoOuCria) flags |= O_CREAT;
    const int fd = ::open(caminho, flags, 0666);
    if (fd < 0) return nullptr;
    const int atuais = ::fcntl(fd, F_GETFL);
    if (!EhRegular(fd) || atuais < 0 || ::fcntl(fd, F_SETFL, atuais & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, modo == ModoArquivo::Leitura ? "rb" : "ab");
    if (!f) {
        // The stream's own memory: the caller tells ENOMEM from a bad path.
        const int erro = errno;
        ::close(fd);
        errno = erro;
    }
    return f;
}

}  // namespace cotejo
