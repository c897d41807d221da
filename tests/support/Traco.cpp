/*
 * Gives tests files and folders of their own under /tmp, with plain helpers to read, write and
 * list them. A TracoTemporario reserves an empty file whose path a test hands to the library as
 * its trace; Conteudo then reads the bytes back and Esvazia cuts the file to nothing. Both classes
 * remove in their destructors what they made.
 */
#include "support/Traco.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "items/ArquivoTraco.h"

namespace cotejo::teste {

PastaTemporaria::PastaTemporaria() {
    char modelo[] = "/tmp/cotejo-teste-XXXXXX";
    char* p = mkdtemp(modelo);
    // When mkdtemp fails the shared /tmp stands in. The destructor compares with this same string,
    // so the two must change together or a failed start would wipe all of /tmp.
    pasta_ = p ? p : "/tmp";
}

PastaTemporaria::~PastaTemporaria() {
    std::error_code ec;
    // With ec given, file system errors are stored there instead of thrown out of a destructor.
    if (pasta_ != "/tmp") std::filesystem::remove_all(pasta_, ec);
}

TracoTemporario::TracoTemporario() {
    char modelo[] = "/tmp/cotejo-traco-XXXXXX";
    int fd = mkstemp(modelo);
    // mkstemp has already made the file and written its final name into modelo. The name is what
    // the object keeps, so the descriptor is closed at once.
    if (fd >= 0) close(fd);
    caminho_ = modelo;
}

// The library forgets the path too: a later review of the same program
// would otherwise make the file again and leave it behind.
TracoTemporario::~TracoTemporario() {
    if (caminho_ == CaminhoTraco()) DefineCaminhoTraco(nullptr);
    std::remove(caminho_.c_str());
}

std::string TracoTemporario::Conteudo() const { return LeArquivo(caminho_); }

void TracoTemporario::Esvazia() const { EscreveArquivo(caminho_, ""); }

std::string LeArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::set<std::string> NomesNaPasta(const std::string& pasta) {
    std::set<std::string> nomes;
    // A folder that cannot be opened gives an empty set, the same as an empty folder.
    if (DIR* d = ::opendir(pasta.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) nomes.insert(e->d_name);
        ::closedir(d);
    }
    return nomes;
}

void EscreveArquivo(const std::string& caminho, const std::string& bytes) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace cotejo::teste
