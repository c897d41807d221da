// cotejo sugerir [--modo N] [--fatia N] [--dicionario ARQUIVO] [--rejeitadas ARQUIVO] PALAVRA...
#include <iostream>

#include "Comandos.h"
#include "Subcomandos.h"
#include "Conversao.h"
#include "PalavraDada.h"
#include "Sugestoes.h"

// Checks every word and takes its Windows-1252 form before the session starts, so one refused word
// ends the command before any suggestion is printed; the accepted words then share one session, a
// line of output each.
int ComandoSugerir(const Opcoes& op) {
    if (op.argumentos.empty()) return FalhaDeUso("sugerir");
    std::vector<std::string> palavras;
    for (const std::string& a : op.argumentos) {
        std::string cp;
        const std::string recusa = RecusaPalavra(a, &cp);
        if (!recusa.empty()) return Falha(recusa);
        palavras.push_back(cp);
    }
    Sessao sessao;
    if (!sessao.Inicia(op)) return 2;
    for (const std::string& p : palavras) {
        const std::vector<std::string> lista = Sugestoes(p, op.modo, op.fatia, sessao.Sugestoes());
        std::cout << ParaUtf8(p) << ":";
        // Only i == 0 gets a bare blank, so two suggestions print as "p: a, b".
        for (size_t i = 0; i < lista.size(); ++i) std::cout << (i ? ", " : " ") << ParaUtf8(lista[i]);
        if (lista.empty()) std::cout << " (nenhuma)";
        std::cout << "\n";
    }
    return 0;
}
