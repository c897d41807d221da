// cotejo sugerir [--modo N] [--fatia N] [--dicionario ARQUIVO] [--rejeitadas ARQUIVO] PALAVRA...
#include <iostream>

#include "Comandos.h"
#include "Conversao.h"
#include "Sugestoes.h"

int ComandoSugerir(const Opcoes& op) {
    if (op.argumentos.empty()) return Falha("uso: cotejo sugerir [--modo N] [--fatia N] PALAVRA...");
    std::vector<std::string> palavras;
    for (const std::string& a : op.argumentos) {
        std::string cp;
        if (a.empty()) return Falha("palavra vazia");
        if (!ParaWindows1252(a, &cp) || cp.find('\0') != std::string::npos) return Falha("palavra inválida: " + a);
        palavras.push_back(cp);
    }
    Sessao sessao;
    if (!sessao.Inicia(op)) return 2;
    for (const std::string& p : palavras) {
        const std::vector<std::string> lista = Sugestoes(p, op.modo, op.fatia, sessao.Sugestoes());
        std::cout << ParaUtf8(p) << ":";
        for (size_t i = 0; i < lista.size(); ++i) std::cout << (i ? ", " : " ") << ParaUtf8(lista[i]);
        if (lista.empty()) std::cout << " (nenhuma)";
        std::cout << "\n";
    }
    return 0;
}
