// cotejo-lexc: compiles a listing of entry strings into a basic lexicon.
#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "Compilador.h"
#include "Listagem.h"

using namespace cotejo;

namespace {

// Caps the error lines that Falha prints, so a listing that is wrong throughout doesn't flood the
// terminal.
constexpr std::size_t MaximoErrosMostrados = 50;

const char Uso[] =
    "uso: cotejo-lexc -o SAIDA.lex [--encadear] [--paginas N] [--pagina-inicial N]\n"
    "                  [--estatisticas] [--] LISTAGEM\n";

const char Ajuda[] =
    "Compila a listagem de cadeias de entrada LISTAGEM (UTF-8, uma por linha) num léxico básico.\n"
    "  -o, --saida SAIDA.lex    o arquivo do léxico\n"
    "  --encadear               cada estado alcançado por uma cadeia (o sinal de cadeia)\n"
    "  --paginas N              completa o arquivo com páginas vazias até N páginas\n"
    "  --pagina-inicial N       deixa vazias as páginas 0 a N-1\n"
    "  --estatisticas           números da compilação na saída de erros\n"
    "  -h, --help               esta ajuda;  -V, --version  a versão\n"
    "Toda opção aceita --opção=valor e --opção valor; -- termina as opções.\n"
    "Sai com 0 quando o léxico foi escrito, 1 quando a listagem tem erros ou o arquivo não\n"
    "pôde ser escrito, 2 num erro de uso.\n";

// Returns the exit status 2 so that main can end with a plain return of this call; the status 1 is
// left to Falha.
int ErroDeUso(const std::string& mensagem) {
    std::cerr << "cotejo-lexc: " << mensagem << "\n" << Uso;
    return 2;
}

// Accepts a whole decimal number from 0 to 65535 and writes *valor only on success, so a refused
// text leaves the option as it was.
bool Numero(const char* texto, unsigned* valor) {
    char* fim = nullptr;
    // strtoul reports overflow through errno but never clears it; a value left by an earlier call
    // would make a good number fail.
    errno = 0;
    unsigned long v = std::strtoul(texto, &fim, 10);
    // An empty text, a tail ("12x" stops at the x), an overflow and 65536 are all refused. The
    // sign needs its own test because strtoul accepts '-' and wraps the result around.
    if (!*texto || *fim || errno || *texto == '-' || v > 0xFFFF) return false;
    *valor = unsigned(v);
    return true;
}

int Falha(const std::vector<std::string>& erros) {
    for (std::size_t i = 0; i < erros.size() && i < MaximoErrosMostrados; ++i) std::cerr << erros[i] << "\n";
    // With 120 errors, 50 are printed and this line counts the other 70; with exactly 50 it stays
    // silent.
    if (erros.size() > MaximoErrosMostrados)
        std::cerr << "... e mais " << erros.size() - MaximoErrosMostrados << " erros\n";
    std::cerr << "cotejo-lexc: nenhum l\xC3\xA9xico escrito\n";
    return 1;
}

// Long options without a letter start at 256, above any character code, so they can't collide with
// 'o', 'h' or 'V' in the switch.
enum { OpcaoEncadear = 256, OpcaoPaginas, OpcaoPaginaInicial, OpcaoEstatisticas };

}  // namespace

int main(int argc, char** argv) {
    static const option Opcoes[] = {
        {"saida", required_argument, nullptr, 'o'},
        {"encadear", no_argument, nullptr, OpcaoEncadear},
        {"paginas", required_argument, nullptr, OpcaoPaginas},
        {"pagina-inicial", required_argument, nullptr, OpcaoPaginaInicial},
        {"estatisticas", no_argument, nullptr, OpcaoEstatisticas},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    OpcoesCompilacao opcoes;
    std::string saida;
    bool estatisticas = false;
    opterr = 0;  // the messages are the command's own
    // The leading ':' in the short option string makes a missing value come back as ':' instead of
    // '?', which gives it a message of its own.
    for (int c; (c = getopt_long(argc, argv, ":o:hV", Opcoes, nullptr)) != -1;) {
        switch (c) {
        case 'o': saida = optarg; break;
        case OpcaoEncadear: opcoes.Encadear = true; break;
        case OpcaoPaginas:
            if (!Numero(optarg, &opcoes.PaginasMinimas)) return ErroDeUso("--paginas pede um número de 0 a 65535");
            break;
        case OpcaoPaginaInicial:
            if (!Numero(optarg, &opcoes.PaginaInicial))
                return ErroDeUso("--pagina-inicial pede um número de 0 a 65535");
            break;
        case OpcaoEstatisticas: estatisticas = true; break;
        // Help and version end the run as soon as they are met, so later arguments go unchecked.
        case 'h': std::cout << Uso << Ajuda; return 0;
        case 'V': std::cout << "cotejo-lexc " COTEJO_VERSAO "\n"; return 0;
        // The option lacking its value is the last word read: for "cotejo-lexc -o", optind is 2
        // and argv[1] is "-o".
        case ':': return ErroDeUso(std::string("a opção ") + argv[optind - 1] + " pede um valor");
        default:
            // An unknown letter is left in optopt, since it may sit inside a group such as -xh; an
            // unknown long option leaves 0 there, and the whole word is shown.
            return ErroDeUso("opção desconhecida: " +
                             (optopt ? std::string("-") + static_cast<char>(optopt) : std::string(argv[optind - 1])));
        }
    }
    // An empty value given to -o counts as missing too.
    if (saida.empty()) return ErroDeUso("falta -o SAIDA.lex");
    if (argc - optind != 1) return ErroDeUso(argc == optind ? "falta a LISTAGEM" : "uma LISTAGEM só");
    const std::string listagem = argv[optind];

    EstatisticasCompilacao numeros;
    std::vector<std::string> erros;
    if (!CompilaListagem(listagem, saida, opcoes, &erros, &numeros)) return Falha(erros);
    // Reached only after a successful compilation; the figures go to the error stream and don't
    // change the exit status.
    if (estatisticas)
        std::cerr << numeros.Cadeias << " cadeias, " << numeros.Estados << " estados, " << numeros.Arcos
                  << " arcos, " << numeros.Paginas << " páginas, " << numeros.Mapas << " registros de letras para "
                  << numeros.Conjuntos << " conjuntos (" << numeros.MapasFixos << " fixos), " << numeros.LetrasAcrescentadas << " letras acrescentadas\n";
    return 0;
}
