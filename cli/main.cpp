// cotejo: a command-line host over the library.
#include <cstring>
#include <iostream>
#include <string>

#include "Comandos.h"

namespace {

struct Comando {
    const char* nome;
    int (*executa)(int, char**);
    const char* uso;
    const char* descricao;
    bool listas;  // takes the word-list options
    bool lexico;  // opens the basic lexicon
};

const Comando kComandos[] = {
    {"versao", ComandoVersao, "versao", "Mostra a versão da biblioteca.", false, false},
    {"revisar", ComandoRevisar, "revisar [--traco ARQUIVO] [--lexico ARQUIVO] [--fatia N] [LISTAS] TEXTO|-",
     "Revisa o texto (- o lê da entrada padrão) e mostra o resultado (0 a 4 análises completas,\n"
     "ou 100) e o traço dessa revisão. Um caractere que o Windows-1252 não escreve chega à\n"
     "biblioteca como um caractere à parte e aparece no traço como U+FFFD.",
     true, true},
    {"categorias", ComandoCategorias, "categorias [--lexico ARQUIVO] PALAVRA...",
     "Mostra as leituras de cada palavra na ordem do léxico.", false, true},
    {"sugerir", ComandoSugerir, "sugerir [--modo N] [--fatia N] [--lexico ARQUIVO] [LISTAS] PALAVRA...",
     "Mostra as sugestões de grafia de cada palavra (modo 0, 1 ou 2, o padrão).", true, true},
    {"adicionar", ComandoAdicionar, "adicionar [--fatia N] [--numero N] ARQUIVO PALAVRA...",
     "Acrescenta as palavras ao dicionário de usuário N (padrão 1) do arquivo, criado se faltar.", false, true},
};

const char kListas[] = "LISTAS: [--dicionario ARQUIVO]... [--numero N] [--rejeitadas ARQUIVO]...\n";
const char kLexico[] =
    "Sem --lexico: o léxico da árvore de build, senão $COTEJO_LEXICO, senão o instalado\n"
    "no prefixo do comando (share/cotejo/pt_BR.lex).\n";

void MostraUso(std::ostream& saida) {
    saida << "uso:\n";
    for (const auto& c : kComandos) saida << "  cotejo " << c.uso << "\n";
    saida << "  cotejo [SUBCOMANDO] --help\n" << kListas << kLexico;
}

int Ajuda(const Comando& c) {
    std::cout << "uso: cotejo " << c.uso << "\n" << c.descricao << "\n";
    if (c.listas) std::cout << kListas;
    if (c.lexico) std::cout << kLexico;
    return 0;
}

// --help among the options; every option but "--" takes a value.
bool PedeAjuda(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) return false;
        if (std::strcmp(argv[i], "--help") == 0) return true;
        if (argv[i][0] == '-' && argv[i][1]) ++i;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        MostraUso(std::cerr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        MostraUso(std::cout);
        return 0;
    }
    for (const auto& c : kComandos) {
        if (std::strcmp(argv[1], c.nome) != 0) continue;
        if (PedeAjuda(argc - 2, argv + 2)) return Ajuda(c);
        return c.executa(argc - 2, argv + 2);
    }
    std::cerr << "cotejo: comando desconhecido: " << argv[1] << "\n";
    MostraUso(std::cerr);
    return 2;
}
