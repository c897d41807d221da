// cotejo: a command-line host over the library.
#include <cstring>
#include <iostream>

#include "Comandos.h"

namespace {

struct Comando {
    const char* nome;
    int (*executa)(int, char**);
    const char* uso;
};

const Comando kComandos[] = {
    {"versao", ComandoVersao, "versao"},
    {"revisar", ComandoRevisar, "revisar [--traco ARQUIVO] [--lexico ARQUIVO] [--fatia N] [LISTAS] TEXTO|-"},
    {"categorias", ComandoCategorias, "categorias [--lexico ARQUIVO] PALAVRA..."},
    {"sugerir", ComandoSugerir, "sugerir [--modo N] [--fatia N] [--lexico ARQUIVO] [LISTAS] PALAVRA..."},
    {"adicionar", ComandoAdicionar, "adicionar [--fatia N] [--numero N] ARQUIVO PALAVRA..."},
};

int Uso() {
    std::cerr << "uso:\n";
    for (const auto& c : kComandos) std::cerr << "  cotejo " << c.uso << "\n";
    std::cerr << "LISTAS: [--dicionario ARQUIVO]... [--numero N] [--rejeitadas ARQUIVO]...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Uso();
    for (const auto& c : kComandos)
        if (std::strcmp(argv[1], c.nome) == 0) return c.executa(argc - 2, argv + 2);
    std::cerr << "cotejo: comando desconhecido: " << argv[1] << "\n";
    return Uso();
}
