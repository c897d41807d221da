// Arbitrary bytes as a word-list file: a list that loads is saved, and the
// saved file must load again and save to the same bytes; a list that does
// not load is never saved over its file. The scratch folder goes when the
// run ends.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cotejo.h"

namespace {

std::string Pasta;
ListaSugestoes Lista;

void Escreve(const std::string& caminho, const uint8_t* dados, size_t n) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dados), static_cast<std::streamsize>(n));
}

std::string Le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void RemovePasta() {
    std::error_code ec;
    std::filesystem::remove_all(Pasta, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string modelo = std::string(tmp && *tmp ? tmp : "/tmp") + "/cotejo-fuzz-listas-XXXXXX";
    if (!::mkdtemp(modelo.data())) std::abort();
    Pasta = modelo;
    std::atexit(RemovePasta);
    if (VorInic(0, (Pasta + "/traco.txt").c_str(), &Lista) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    // A fresh engine per input: the accepted words would otherwise only grow.
    VorFechaJDV();
    if (VorInic(0, (Pasta + "/traco.txt").c_str(), &Lista) != 0) std::abort();
    const std::string arquivo = Pasta + "/lista.txt";
    Escreve(arquivo, dados, n);
    if (VorAbrirDicUsu(arquivo.c_str(), 0, 1) != 0) {
        const std::string antes = Le(arquivo);
        if (VorSalvarDicUsu(arquivo.c_str(), 0, 1) == 0 || Le(arquivo) != antes) std::abort();
        return 0;
    }
    if (VorSalvarDicUsu(arquivo.c_str(), 0, 1) != 0) std::abort();
    const std::string primeira = Le(arquivo);
    if (VorAbrirDicUsu(arquivo.c_str(), 0, 2) != 0) std::abort();
    if (VorSalvarDicUsu(arquivo.c_str(), 0, 2) != 0) std::abort();
    if (Le(arquivo) != primeira) std::abort();
    return 0;
}
