// cotejo: a command-line host over the library; this reads the options
// before the subcommand and runs it.
#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>

#include "Comandos.h"
#include "Razoes.h"
#include "Subcomandos.h"

namespace {

int Versao() { return ComandoVersao(Opcoes{}); }

// A write that failed, here or in the buffers still to go, is an error.
int ComSaidaEscrita(int status) {
    std::cout.flush();
    const bool falhou = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!falhou) return status;
    std::cerr << "cotejo: erro de escrita: " << RazaoSistema(errno ? errno : EIO) << "\n";
    return 2;
}

int Executa(const Comando& c, int argc, char** argv) {
    Opcoes op;
    switch (LeOpcoes(argc, argv, c.opcoes, &op)) {
    case Leitura::Ajuda: return Ajuda(c);
    case Leitura::Versao: return Versao();
    case Leitura::Erro: return 2;
    case Leitura::Segue: break;
    }
    return c.executa(op);
}

}  // namespace

static int Principal(int argc, char** argv) {
    static const option kGeral[] = {{"help", no_argument, nullptr, 'h'},
                                    {"version", no_argument, nullptr, 'V'},
                                    {nullptr, 0, nullptr, 0}};
    opterr = 0;
    // "+": the options before the subcommand only; its own are read by it.
    for (int c; (c = getopt_long(argc, argv, "+hV", kGeral, nullptr)) != -1;) {
        if (c == 'h') {
            MostraUso(std::cout);
            return 0;
        }
        if (c == 'V') return Versao();
        std::cerr << "cotejo: opção desconhecida: " << argv[optind - 1] << "\n";
        MostraUso(std::cerr);
        return 2;
    }
    if (optind >= argc) {
        MostraUso(std::cerr);
        return 2;
    }
    if (const Comando* c = AchaComando(argv[optind])) return Executa(*c, argc - optind, argv + optind);
    std::cerr << "cotejo: comando desconhecido: " << argv[optind] << "\n";
    MostraUso(std::cerr);
    return 2;
}

int main(int argc, char** argv) { return ComSaidaEscrita(Principal(argc, argv)); }
