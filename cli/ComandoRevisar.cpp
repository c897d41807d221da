// cotejo revisar [--traco PATH] [--lexico PATH] [--fatia N] TEXT|-
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Comandos.h"
#include "Conversao.h"
#include "Sessao.h"

namespace {

bool LeArquivo(const std::string& caminho, std::string* conteudo, std::streamoff desde) {
    std::ifstream f(caminho, std::ios::binary);
    if (!f) return false;
    f.seekg(0, std::ios::end);
    std::streamoff fim = f.tellg();
    if (desde > fim) desde = 0;
    f.seekg(desde);
    conteudo->assign(std::istreambuf_iterator<char>(f), {});
    return true;
}

std::streamoff TamanhoArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary | std::ios::ate);
    return f ? static_cast<std::streamoff>(f.tellg()) : 0;
}

}  // namespace

int ComandoRevisar(int argc, char** argv) {
    Opcoes op;
    if (!LeOpcoes(argc, argv, &op)) return 2;
    if (op.argumentos.size() != 1) return Falha("uso: cotejo revisar [--traco ARQUIVO] [--lexico ARQUIVO] TEXTO|-");
    std::string texto = op.argumentos[0];
    if (texto == "-") {
        std::ostringstream s;
        s << std::cin.rdbuf();
        texto = s.str();
    }
    std::string textoCp;
    char substituto = 0;
    int substituicoes = 0;
    if (!ParaWindows1252Substituindo(texto, &textoCp, &substituto, &substituicoes))
        return Falha("o texto não é UTF-8 válido");
    if (textoCp.find('\0') != std::string::npos) return Falha("o texto tem um byte nulo");

    Sessao sessao;
    if (!sessao.Inicia(op)) return 2;
    std::streamoff antes = TamanhoArquivo(sessao.CaminhoTraco());
    int r = VorRevisar(textoCp.c_str(), 0, op.fatia, 0xFFFFFFFF);
    std::string traco;
    LeArquivo(sessao.CaminhoTraco(), &traco, antes);
    std::cout << "Resultado: " << r << "\n";
    std::string mostrado = ParaUtf8(traco, substituicoes ? static_cast<unsigned char>(substituto) : -1);
    std::string semCR;
    semCR.reserve(mostrado.size());
    for (char c : mostrado)
        if (c != '\r') semCR.push_back(c);
    std::cout << semCR;
    return 0;
}
