// What every subcommand shares: its options and the library's start.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "cotejo.h"

// The options a subcommand may take; each one refuses the others.
enum OpcaoComando : unsigned {
    kOpcaoLexico = 1u << 0,
    kOpcaoFatia = 1u << 1,
    kOpcaoListas = 1u << 2,  // --dicionario, --numero, --rejeitadas
    kOpcaoNumero = 1u << 3,  // --numero alone
    kOpcaoTraco = 1u << 4,
    kOpcaoCompleto = 1u << 5,
    kOpcaoModo = 1u << 6,
    kOpcaoEntradas = 1u << 7,  // --texto, -j, --formato
};

struct Opcoes {
    std::string lexico;        // empty: looked for in the build tree, $COTEJO_LEXICO, the prefix
    bool lexicoExplicito = false;
    std::string traco;         // empty: the trace is kept in memory only
    bool completo = false;     // revisar prints the whole trace
    int fatia = 0;
    int modo = 2;              // suggestion mode
    int numero = 1;            // user-dictionary number of --dicionario and adicionar
    std::vector<std::string> dicionarios;  // user dictionaries to open in the slot
    std::vector<std::string> rejeitadas;   // rejected-word lists to open in the slot
    std::vector<std::string> textos;       // --texto
    int processos = 0;                     // -j; 0: one per processor
    bool json = false;                     // --formato json
    bool linhas = false;                   // --formato linhas
    std::vector<std::string> argumentos;
};

enum class Leitura { Segue, Ajuda, Versao, Erro };

// Reads a subcommand's options with getopt_long; argv[0] is its name.
// Prints the message of a bad option itself.
Leitura LeOpcoes(int argc, char** argv, unsigned aceitas, Opcoes* op);

// False, with a message, when the path exists and is not a regular file:
// the library would wait on a FIFO or a device.
bool RecusaSeNaoComum(const std::string& caminho, const char* oque);

class Sessao {
public:
    // Starts the library with its trace in a file that has no name, so that
    // nothing is left behind however the command ends; then the lexicon and
    // the word lists. Prints what fails.
    bool Inicia(const Opcoes& op);
    ~Sessao();

    ListaSugestoes& Sugestoes() { return sugestoes_; }
    // The trace written since the last call; the file is emptied.
    std::string TomaTraco();
    // A trace file of its own for a forked process, at the same path.
    bool NovoTraco();

private:
    int traco_ = -1;
    off_t lido_ = 0;
    bool iniciada_ = false;
    ListaSugestoes sugestoes_{};
};

// Writes the whole of the data, past interruptions; false on a failure.
bool EscreveTudo(int fd, const std::string& dados);

// Print the message; Falha gives the exit status 2, Recusa false.
int Falha(const std::string& mensagem);
bool Recusa(const std::string& mensagem);
