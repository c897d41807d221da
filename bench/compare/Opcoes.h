// The options of the comparison's programs: "--name value" pairs after the command.
#pragma once
#include <errno.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

namespace opcoes {

using Opcoes = std::map<std::string, std::string>;

inline Opcoes Le(int argc, char** argv) {
    Opcoes op;
    for (int i = 2; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) op[argv[i] + 2] = argv[i + 1];
    return op;
}

// The value of an option the command cannot do without; exits when missing.
inline std::string Exige(const Opcoes& op, const char* nome) {
    auto it = op.find(nome);
    if (it == op.end()) {
        std::cerr << program_invocation_short_name << ": falta --" << nome << "\n";
        std::exit(2);
    }
    return it->second;
}

inline long Numero(const Opcoes& op, const char* nome, long padrao) {
    auto it = op.find(nome);
    return it == op.end() ? padrao : std::strtol(it->second.c_str(), nullptr, 10);
}

}  // namespace opcoes
