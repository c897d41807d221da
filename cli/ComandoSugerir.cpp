// cotejo sugerir [--modo N] [--fatia N] [--dicionario ARQUIVO] [--rejeitadas ARQUIVO] PALAVRA...
#include <iostream>

#include "Comandos.h"
#include "Conversao.h"
#include "Sessao.h"

int ComandoSugerir(int argc, char** argv) {
    Opcoes op;
    if (!LeOpcoes(argc, argv, &op)) return 2;
    if (op.argumentos.empty()) return Falha("uso: cotejo sugerir [--modo N] [--fatia N] PALAVRA...");
    std::vector<std::string> palavras;
    for (const std::string& a : op.argumentos) {
        std::string cp;
        if (!ParaWindows1252(a, &cp) || cp.empty() || cp.find('\0') != std::string::npos)
            return Falha("palavra inválida: " + a);
        palavras.push_back(cp);
    }
    Sessao sessao;
    if (!sessao.Inicia(op)) return 2;
    for (const std::string& p : palavras) {
        uint32_t n = 0;
        VorSemelhantes(p.c_str(), nullptr, &n, op.fatia);
        std::cout << ParaUtf8(p) << ":";
        const ListaSugestoes& lista = sessao.Sugestoes();
        for (uint32_t i = 0; i < n && i < 100; ++i)
            std::cout << (i ? ", " : " ") << ParaUtf8(std::string(lista.palavras[i].letters, lista.palavras[i].length));
        if (n == 0) std::cout << " (nenhuma)";
        std::cout << "\n";
    }
    return 0;
}
