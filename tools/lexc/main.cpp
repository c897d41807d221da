// cotejo-lexc: compiles a listing of entry strings into a basic lexicon.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "Compilador.h"
#include "Listagem.h"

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

    EstatisticasCompilacao numeros;
    std::vector<std::string> erros;
    if (!CompilaListagem(listagem, saida, opcoes, &erros, &numeros)) return Falha(erros);
    if (estatisticas)
        std::cerr << numeros.Cadeias << " cadeias, " << numeros.Estados << " estados, " << numeros.Arcos
                  << " arcos, " << numeros.Paginas << " p\xC3\xA1ginas, " << numeros.Mapas << " registros de letras para "
                  << numeros.Conjuntos << " conjuntos (" << numeros.MapasFixos << " fixos), " << numeros.LetrasAcrescentadas << " letras acrescentadas\n";
    return 0;
}
