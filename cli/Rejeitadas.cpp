// The rejected-word list read back from the library's own save of it.
#include "Rejeitadas.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Conversao.h"
#include "Razoes.h"
#include "Sessao.h"
#include "cotejo.h"

namespace {

// A folder of its own, removed with what it holds when the reading ends.
struct Pasta {
    std::string caminho;
    Pasta() {
        const char* base = std::getenv("TMPDIR");
        std::string modelo = std::string(base && *base ? base : "/tmp") + "/cotejo-rejeitadas-XXXXXX";
        if (mkdtemp(modelo.data())) caminho = modelo;
    }
    ~Pasta() {
        if (caminho.empty()) return;
        unlink((caminho + "/lista").c_str());
        rmdir(caminho.c_str());
    }
};

}  // namespace

bool ListaRejeitadas::Carrega(int fatia, const std::string& ultima) {
    Pasta pasta;
    const std::string arquivo = pasta.caminho + "/lista";
    std::string cp;
    // The byte-order mark makes the save write UTF-8.
    if (pasta.caminho.empty() || !(std::ofstream(arquivo, std::ios::binary) << "\xEF\xBB\xBF") ||
        !ParaWindows1252(arquivo, &cp))
        return Recusa("a lista de rejeitadas não pôde ser lida de volta: sem pasta temporária");
    const int r = VorSalvarDicRej(cp.c_str(), fatia);
    if (r != VOR_OK) return Recusa("a lista de rejeitadas não pôde ser lida de volta: " + RazaoLista(r));
    std::ifstream entrada(arquivo, std::ios::binary);
    std::stringstream lido;
    lido << entrada.rdbuf();
    std::string texto = lido.str();
    if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto.erase(0, 3);
    std::istringstream linhas(texto);
    for (std::string linha; std::getline(linhas, linha);) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        std::string palavra;
        if (!linha.empty() && ParaWindows1252(linha, &palavra)) palavras_.insert(Minusculas(palavra));
    }
    if (VorAbrirDicRej(ultima.c_str(), fatia) != VOR_OK)
        return Recusa("a lista de rejeitadas não abriu de novo depois de lida");
    return true;
}

bool ListaRejeitadas::Rejeita(const std::string& palavra, const std::string& leituras) const {
    return leituras.rfind("//  Adv(", 0) != 0 && palavras_.count(Minusculas(palavra)) > 0;
}
