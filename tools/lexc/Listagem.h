// Reading a listing of entry strings and checking each against the entry
// grammar that the engine decodes.
#pragma once
#include <string>
#include <vector>

#include "Compilador.h"

namespace cotejo {

struct EntradaListagem {
    unsigned Linha;
    std::string Cadeia;  // Windows-1252, lower case, ending with '#'
};

// Reads the listing (UTF-8): blank lines and lines starting with '#' are
// skipped, trailing blanks and line ends cut, a missing final '#' added.
// Each error is a message naming its line.
bool LeListagem(const std::string& caminho, std::vector<EntradaListagem>* entradas, std::vector<std::string>* erros);

// The checks of one string that need no other string; the engine's category
// tables must be built. Empty when it is well formed.
std::string VerificaSintaxe(const std::string& cadeia);

// With the compiled lexicon open in the engine: the checks that need the
// other strings (compound components, structure data). Empty when fine.
std::string VerificaNoLexico(const std::string& cadeia);

// With the compiled lexicon open: every string below the initial state, in
// lexicon order, must be exactly the sorted input. Empty when they agree.
std::string VerificaIdaEVolta(const std::vector<std::string>& ordenadas);

// The whole compiler: reads, checks, compiles, writes beside the output,
// loads that file back through the engine, checks again and only then gives
// it the output's name. False with the messages when anything failed; no
// output is written then.
bool CompilaListagem(const std::string& listagem, const std::string& saida, const OpcoesCompilacao& opcoes,
                     std::vector<std::string>* erros, EstatisticasCompilacao* numeros);

}  // namespace cotejo
