// The lock a command holds on a word list while it reads, adds to and saves it.
#include "TravaLista.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Razoes.h"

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

// Why the lock file could not be opened, naming it, and its folder when it
// was to be made there.
std::string ErroDaTrava(const std::string& trava, int erro) {
    if (erro == ELOOP) return "o arquivo de trava " + trava + " é uma ligação simbólica: recusado";
    struct stat st;
    if (::lstat(trava.c_str(), &st) != 0) {
        const std::string pasta = trava.substr(0, trava.rfind('/') + 1);
        return "não foi possível criar o arquivo de trava " + trava + " na pasta " + pasta + ": " + RazaoSistema(erro);
    }
    return "não foi possível abrir o arquivo de trava " + trava + ": " + RazaoSistema(erro);
}

}  // namespace

TravaLista::~TravaLista() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

bool TravaLista::Falha(const std::string& mensagem, int fd) {
    erro_ = mensagem;
    if (fd >= 0) ::close(fd);
    return false;
}

bool TravaLista::Trava(const std::string& caminho) {
    char real[PATH_MAX];
    bool criada = false;
    const auto daLista = [&] { return "não foi possível abrir " + caminho + ": " + RazaoSistema(errno); };
    if (!Cria(caminho, &criada) || !::realpath(caminho.c_str(), real)) return Falha(daLista());
    const std::string trava = std::string(real) + ".trava";
    for (;;) {
        const int fd = ::open(trava.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | kAbertura, 0666);
        if (fd < 0) return Falha(ErroDaTrava(trava, errno));
        int r;
        while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat aberto, agora;
        if (r != 0 || ::fstat(fd, &aberto) != 0)
            return Falha("o arquivo de trava " + trava + " não pôde ser travado: " + RazaoSistema(errno), fd);
        // Still the lock file at its path: nobody removed it while we waited.
        if (::stat(trava.c_str(), &agora) == 0 && agora.st_dev == aberto.st_dev && agora.st_ino == aberto.st_ino) {
            // The command that held the lock may have taken away a list it had made.
            bool depois = false;
            if (!Cria(caminho, &depois)) return Falha(daLista(), fd);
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
