// What every subcommand shares: the common options and the library's start.
#pragma once
#include <string>
#include <vector>

#include "cotejo.h"

struct Opcoes {
    std::string lexico;        // empty: looked for in the build tree, $COTEJO_LEXICO, the prefix
    bool lexicoExplicito = false;
    std::string traco;         // empty: a temporary file
    int fatia = 0;
    int modo = -1;             // suggestion mode; -1 keeps the library's default
    int numero = 1;            // user-dictionary number of --dicionario and adicionar
    std::vector<std::string> dicionarios;  // user dictionaries to open in the slot
    std::vector<std::string> rejeitadas;   // rejected-word lists to open in the slot
    std::vector<std::string> argumentos;
};

// Reads the common options; on a bad option prints a message and returns false.
bool LeOpcoes(int argc, char** argv, Opcoes* op);

class Sessao {
public:
    // Starts the library: trace, messages, lexicon. Prints what fails.
    bool Inicia(const Opcoes& op);
    ~Sessao();

    const std::string& CaminhoTraco() const { return traco_; }
    ListaSugestoes& Sugestoes() { return sugestoes_; }

private:
    std::string traco_;
    bool tracoTemporario_ = false;
    bool iniciada_ = false;
    ListaSugestoes sugestoes_{};
};

int Falha(const std::string& mensagem);
