// cotejo-lexc: compiles a listing of entry strings into a basic lexicon.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "Compilador.h"
#include "Listagem.h"
#include "lexicon/Automato.h"
#include "lexicon/JDV.h"

using namespace cotejo;

namespace {

constexpr std::size_t MaximoErrosMostrados = 50;

int Uso() {
    std::cerr << "uso: cotejo-lexc -o SAIDA.lex [--encadear] [--paginas N] [--pagina-inicial N]\n"
                 "                  [--estatisticas] LISTAGEM\n";
    return 2;
}

bool Numero(const char* texto, unsigned* valor) {
    char* fim = nullptr;
    unsigned long v = std::strtoul(texto, &fim, 10);
    if (!*texto || *fim || v > 0xFFFF) return false;
    *valor = unsigned(v);
    return true;
}

int Falha(const std::vector<std::string>& erros) {
    for (std::size_t i = 0; i < erros.size() && i < MaximoErrosMostrados; ++i) std::cerr << erros[i] << "\n";
    if (erros.size() > MaximoErrosMostrados)
        std::cerr << "... e mais " << erros.size() - MaximoErrosMostrados << " erros\n";
    std::cerr << "cotejo-lexc: nenhum l\xC3\xA9xico escrito\n";
    return 1;
}

bool GravaArquivo(const std::string& caminho, const std::vector<uint8_t>& imagem) {
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(imagem.data(), 1, imagem.size(), f) == imagem.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    OpcoesCompilacao opcoes;
    std::string saida, listagem;
    bool estatisticas = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) {
            saida = argv[++i];
        } else if (a == "--encadear") {
            opcoes.Encadear = true;
        } else if (a == "--paginas" && i + 1 < argc) {
            if (!Numero(argv[++i], &opcoes.PaginasMinimas)) return Uso();
        } else if (a == "--pagina-inicial" && i + 1 < argc) {
            if (!Numero(argv[++i], &opcoes.PaginaInicial)) return Uso();
        } else if (a == "--estatisticas") {
            estatisticas = true;
        } else if (!a.empty() && a[0] != '-' && listagem.empty()) {
            listagem = a;
        } else {
            return Uso();
        }
    }
    if (saida.empty() || listagem.empty()) return Uso();

    uint32_t err = 0;
    InicializaJDV(&err);
    MontaTabelasCaracteres();
    if (err) return Falha({"cotejo-lexc: o motor do l\xC3\xA9xico n\xC3\xA3o iniciou"});

    std::vector<EntradaListagem> entradas;
    std::vector<std::string> erros;
    if (!LeListagem(listagem, &entradas, &erros)) return Falha(erros);

    std::vector<std::string> cadeias;
    cadeias.reserve(entradas.size());
    for (const auto& e : entradas) cadeias.push_back(e.Cadeia);
    std::vector<uint8_t> imagem;
    EstatisticasCompilacao numeros;
    std::string erro;
    if (!CompilaCadeias(cadeias, opcoes, &imagem, &numeros, &erro)) return Falha({listagem + ": " + erro});

    // The file is written aside and checked through the engine before it
    // takes the output's name.
    std::string provisorio = saida + ".tmp" + std::to_string(getpid());
    if (!GravaArquivo(provisorio, imagem)) {
        std::remove(provisorio.c_str());
        return Falha({saida + ": n\xC3\xA3o foi poss\xC3\xADvel escrever"});
    }
    AbreDicBasico(provisorio.c_str(), &err);
    if (err) {
        std::remove(provisorio.c_str());
        return Falha({saida + ": o l\xC3\xA9xico escrito n\xC3\xA3o carrega (c\xC3\xB3" "digo " + std::to_string(err) + ")"});
    }
    auto porCodigos = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return MapaCodigos[static_cast<uint8_t>(x)] < MapaCodigos[static_cast<uint8_t>(y)];
        });
    };
    std::sort(cadeias.begin(), cadeias.end(), porCodigos);
    cadeias.erase(std::unique(cadeias.begin(), cadeias.end()), cadeias.end());
    erro = VerificaIdaEVolta(cadeias);
    if (!erro.empty()) erros.push_back(listagem + ": " + erro);
    for (const auto& e : entradas) {
        std::string m = VerificaNoLexico(e.Cadeia);
        if (!m.empty()) erros.push_back(listagem + ":" + std::to_string(e.Linha) + ": " + m);
    }
    FechaDicBasico();
    if (!erros.empty()) {
        std::remove(provisorio.c_str());
        return Falha(erros);
    }
    if (std::rename(provisorio.c_str(), saida.c_str()) != 0) {
        std::remove(provisorio.c_str());
        return Falha({saida + ": n\xC3\xA3o foi poss\xC3\xADvel escrever"});
    }
    if (estatisticas)
        std::cerr << numeros.Cadeias << " cadeias, " << numeros.Estados << " estados, " << numeros.Arcos
                  << " arcos, " << numeros.Paginas << " p\xC3\xA1ginas, " << numeros.Mapas << " registros de letras\n";
    return 0;
}
