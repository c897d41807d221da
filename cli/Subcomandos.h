// The subcommands: each one's name, function, usage line and help.
#pragma once
#include <iosfwd>

#include "Sessao.h"

struct Comando {
    const char* nome;
    int (*executa)(const Opcoes&);
    const char* uso;
    const char* descricao;
    unsigned opcoes;  // OpcaoComando bits
};

// The subcommand of that name; nullptr when there is none.
const Comando* AchaComando(const char* nome);
// Every subcommand's usage line, as the command's --help and its usage
// errors give them.
void MostraUso(std::ostream& saida);
// A subcommand's --help, on standard output.
int Ajuda(const Comando& c);
// A subcommand given too few arguments: its usage line as the error.
int FalhaDeUso(const char* nome);
