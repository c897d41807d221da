// Replaces a file whole through a temporary beside it, and clears away the
// temporaries that killed saves left.
#include "platform/ArquivoSubstituto.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace cotejo {

namespace {

constexpr char kMarca[] = ".cotejo-";
constexpr std::size_t kLetrasSufixo = 6;
// Room for the dot, the mark and the suffix within a file name of 255 bytes.
constexpr std::size_t kMaxBase = 200;

std::atomic<bool> SoComNome{false};

struct Partes {
    std::string pasta;
    std::string prefixo;  // of this file's temporaries, in pasta
};

Partes Separa(const std::string& destino) {
    const auto barra = destino.rfind('/');
    Partes p;
    if (barra == std::string::npos) p.pasta = ".";
    else p.pasta = barra == 0 ? "/" : destino.substr(0, barra);
    const std::string base = barra == std::string::npos ? destino : destino.substr(barra + 1);
    p.prefixo = "." + base.substr(0, kMaxBase) + kMarca;
    return p;
}

bool EhLetraSufixo(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool EhTemporario(const Partes& p, const char* nome) {
    const std::string n = nome;
    if (n.size() != p.prefixo.size() + kLetrasSufixo || n.compare(0, p.prefixo.size(), p.prefixo) != 0) return false;
    for (std::size_t i = p.prefixo.size(); i < n.size(); ++i)
        if (!EhLetraSufixo(n[i])) return false;
    return true;
}

std::string SufixoAleatorio() {
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kLetrasSufixo];
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        // A name taken already is tried again, so a weak suffix only costs tries.
        static std::atomic<unsigned long> contador{0};
        unsigned long x = static_cast<unsigned long>(std::time(nullptr)) ^ (static_cast<unsigned long>(::getpid()) << 20) ^
                          (contador++ * 2654435761ul);
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(x);
            x = x * 6364136223846793005ul + 1442695040888963407ul;
        }
    }
    std::string s;
    for (unsigned char b : bytes) s.push_back(letras[b % (sizeof letras - 1)]);
    return s;
}

// The old file's owner and group, then its mode (a change of owner may
// clear the set-id bits); false when the file cannot have them.
bool DaDono(int fd, const DonoArquivo& dono) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    if (st.st_uid != dono.uid || st.st_gid != dono.gid) {
        const uid_t uid = st.st_uid != dono.uid ? dono.uid : static_cast<uid_t>(-1);
        const gid_t gid = st.st_gid != dono.gid ? dono.gid : static_cast<gid_t>(-1);
        if (::fchown(fd, uid, gid) != 0) return false;
    }
    return ::fchmod(fd, dono.modo & 07777) == 0;
}

// The writer's lock, its owner and mode and its stream; null (fd closed)
// on failure.
std::FILE* Prepara(int fd, const DonoArquivo& dono) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !DaDono(fd, dono)) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
}

uint32_t Escreve(std::FILE* f, const EscritorArquivo& escreve) {
    const uint32_t codigo = escreve(f);
    if (codigo) return codigo;
    return std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0 ? 0 : 4;
}

// Gives the unnamed file a temporary name; false when it cannot.
bool DaNome(int fd, const Partes& p, std::string* nome) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        *nome = p.pasta + "/" + p.prefixo + SufixoAleatorio();
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, nome->c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno == EEXIST) continue;
        // Without /proc, only a privileged process may link by descriptor.
        if (::linkat(fd, "", AT_FDCWD, nome->c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

uint32_t Publica(const std::string& nome, const std::string& destino, const Partes& p) {
    if (::rename(nome.c_str(), destino.c_str()) != 0) {
        ::unlink(nome.c_str());
        return 4;
    }
    const int pasta = ::open(p.pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
    return 0;
}

}  // namespace

void RemoveSobras(const std::string& destino) {
    const Partes p = Separa(destino);
    // Closed also when memory runs out on the way.
    struct FechaPasta {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    const std::unique_ptr<DIR, FechaPasta> pasta(::opendir(p.pasta.c_str()));
    DIR* d = pasta.get();
    if (!d) return;
    const int dfd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        if (!EhTemporario(p, e->d_name)) continue;
        struct stat antes;
        if (::fstatat(dfd, e->d_name, &antes, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(antes.st_mode)) continue;
        const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        // Held by nobody and still the file under that name.
        struct stat aberto, agora;
        if (::fstat(fd, &aberto) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dfd, e->d_name, &agora, AT_SYMLINK_NOFOLLOW) == 0 && aberto.st_dev == agora.st_dev &&
            aberto.st_ino == agora.st_ino)
            ::unlinkat(dfd, e->d_name, 0);
        ::close(fd);
    }
}

uint32_t SubstituiArquivoComNome(const std::string& destino, const DonoArquivo& dono, const EscritorArquivo& escreve) {
    const Partes p = Separa(destino);
    RemoveSobras(destino);
    std::string nome = p.pasta + "/" + p.prefixo + std::string(kLetrasSufixo, 'X');
    const int fd = ::mkostemp(nome.data(), O_CLOEXEC);
    if (fd < 0) return 1;
    std::FILE* f = Prepara(fd, dono);
    if (!f) {
        ::unlink(nome.c_str());
        return 1;
    }
    uint32_t codigo = Escreve(f, escreve);
    if (!codigo) codigo = Publica(nome, destino, p);
    else ::unlink(nome.c_str());
    // The lock goes with the close, after the rename; the contents were
    // flushed and synced before, so the close has nothing left to fail on.
    std::fclose(f);
    return codigo;
}

// Reached by no export: for the tests.
void ForcaTemporarioComNome(bool forca) { SoComNome = forca; }

uint32_t SubstituiArquivo(const std::string& destino, const DonoArquivo& dono, const EscritorArquivo& escreve) {
    const Partes p = Separa(destino);
    const int fd = SoComNome ? -1 : ::open(p.pasta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return SubstituiArquivoComNome(destino, dono, escreve);
    // The stream, and its lock with it, is closed on every path, memory
    // running out included; after the rename when there is one.
    std::unique_ptr<std::FILE, decltype(&std::fclose)> f(Prepara(fd, dono), &std::fclose);
    if (!f) return 1;
    RemoveSobras(destino);
    const uint32_t codigo = Escreve(f.get(), escreve);
    if (codigo) return codigo;
    std::string nome;
    if (!DaNome(::fileno(f.get()), p, &nome)) {
        f.reset();
        return SubstituiArquivoComNome(destino, dono, escreve);
    }
    return Publica(nome, destino, p);
}

}  // namespace cotejo
