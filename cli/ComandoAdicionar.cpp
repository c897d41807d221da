// cotejo adicionar [--fatia N] [--numero N] [--lexico PATH] ARQUIVO PALAVRA...: adds the
// words to a user-dictionary file (created when missing) and saves it.
#include <cerrno>
#include <cstring>
#include <iostream>

#include "Comandos.h"
#include "Conversao.h"
#include "Sessao.h"
#include "TravaLista.h"

int ComandoAdicionar(const Opcoes& op) {
    if (op.argumentos.size() < 2) return Falha("uso: cotejo adicionar [--fatia N] [--numero N] ARQUIVO PALAVRA...");
    const std::string arquivo = op.argumentos[0];
    std::string arquivoCp;
    if (!ParaWindows1252(arquivo, &arquivoCp)) return Falha("caminho inválido: " + arquivo);
    std::vector<std::string> palavras;
    for (size_t i = 1; i < op.argumentos.size(); ++i) {
        std::string cp;
        if (op.argumentos[i].empty()) return Falha("palavra vazia");
        if (!ParaWindows1252(op.argumentos[i], &cp) || cp.find('\0') != std::string::npos)
            return Falha("palavra inválida: " + op.argumentos[i]);
        palavras.push_back(cp);
    }
    if (!RecusaSeNaoComum(arquivo, "o dicionário")) return 2;
    // Held until the list is saved: another command adding to it waits.
    TravaLista trava;
    if (!trava.Trava(arquivo)) return Falha("não foi possível abrir " + arquivo + ": " + std::strerror(errno));
    Sessao sessao;
    if (!sessao.Inicia(op)) return 2;
    int r = VorAbrirDicUsu(arquivoCp.c_str(), op.fatia, op.numero);
    if (r != VOR_OK) return Falha("o dicionário " + arquivo + " não abriu (código " + std::to_string(r) + ")");
    for (const std::string& p : palavras) {
        r = VorAdicionarDicUsu(p.c_str(), op.fatia, op.numero);
        if (r != VOR_OK) return Falha("a palavra " + ParaUtf8(p) + " não foi aceita (código " + std::to_string(r) + ")");
    }
    r = VorSalvarDicUsu(arquivoCp.c_str(), op.fatia, op.numero);
    if (r != VOR_OK) return Falha("o dicionário " + arquivo + " não foi gravado (código " + std::to_string(r) + ")");
    std::cout << palavras.size() << (palavras.size() == 1 ? " palavra acrescentada a " : " palavras acrescentadas a ")
              << arquivo << "\n";
    return 0;
}
