// cotejo: a command-line host over the library.
#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "Comandos.h"

namespace {

struct Comando {
    const char* nome;
    int (*executa)(const Opcoes&);
    const char* uso;
    const char* descricao;
    unsigned opcoes;  // OpcaoComando bits
};

const Comando kComandos[] = {
    {"versao", ComandoVersao, "versao", "Mostra a versão da biblioteca.", 0},
    {"revisar", ComandoRevisar,
     "revisar [--completo] [--traco ARQUIVO] [--formato curto|json] [-j N] [--lexico ARQUIVO] [--fatia N]\n"
     "                 [LISTAS] [-t TEXTO]... [--] [ARQUIVO...]",
     "Revisa cada frase de cada ARQUIVO (- ou nenhum: a entrada padrão) e de cada TEXTO dado com\n"
     "-t, na ordem: os textos primeiro, depois os arquivos. Lê cada entrada à medida que chega,\n"
     "parágrafo por parágrafo. Mostra por frase o número e o lugar (linha:coluna), o resultado (0 a 4\n"
     "análises completas, ou 100) e se a busca foi interrompida; as palavras sem leitura que nenhuma\n"
     "lista aberta tem, com o lugar e até cinco sugestões; e a sugestão que a revisão deu, quando deu.\n"
     "Com mais de uma entrada, ou com um ARQUIVO, cada frase vem com o nome da entrada. A última\n"
     "linha dá os totais. As frases terminam onde a biblioteca as termina (. : ; ! ? ou reticências,\n"
     "não o ponto de uma abreviatura); uma quebra de linha conta como espaço, uma linha em branco\n"
     "termina o parágrafo; um trecho sem fim de frase maior do que uma revisão comporta é cortado num\n"
     "espaço e segue na frase seguinte.\n"
     "  -t, --texto TEXTO     revisa o TEXTO dado (pode vir mais de uma vez)\n"
     "  -j, --processos N     N processos de trabalho (padrão: um por processador; 1 num terminal);\n"
     "                        a saída é a mesma, byte por byte, com qualquer N\n"
     "  --formato json        uma linha JSON por frase e por achado (veja man cotejo)\n"
     "  --completo            mostra também o traço de cada revisão\n"
     "  --traco ARQUIVO       acrescenta o traço das revisões ao arquivo comum ARQUIVO\n"
     "Um caractere que o Windows-1252 não escreve, ou um byte nulo, chega à biblioteca como um\n"
     "caractere à parte e aparece como U+FFFD. Sai com 0 quando tudo foi revisado, achasse o que\n"
     "achasse, e com 2 num erro de uso, de leitura, de escrita, de arquivo ou de léxico.",
     kOpcaoTraco | kOpcaoCompleto | kOpcaoLexico | kOpcaoFatia | kOpcaoListas | kOpcaoEntradas},
    {"categorias", ComandoCategorias, "categorias [--lexico ARQUIVO] [--] PALAVRA...",
     "Mostra as leituras de cada palavra na ordem do léxico.", kOpcaoLexico},
    {"sugerir", ComandoSugerir, "sugerir [--modo N] [--fatia N] [--lexico ARQUIVO] [LISTAS] [--] PALAVRA...",
     "Mostra as sugestões de grafia de cada palavra, cada uma uma vez, das de grafia mais próxima\n"
     "às mais distantes (um acento ou uma cedilha conta 1, letras que soam igual, ou um h ou uma\n"
     "letra dobrada a mais ou a menos, 2, outra letra 4); a distâncias iguais, as de som parecido\n"
     "primeiro, depois a ordem da biblioteca. Entram as dos modos 0 a N: 0 as de som parecido, 1\n"
     "também as palavras a uma letra de distância como escrita (numa palavra de até quatro letras,\n"
     "também as que o comando acha), 2, o padrão, também as que soam como uma palavra a uma letra\n"
     "de distância.",
     kOpcaoModo | kOpcaoFatia | kOpcaoLexico | kOpcaoListas},
    {"adicionar", ComandoAdicionar, "adicionar [--fatia N] [--numero N] [--lexico ARQUIVO] [--] ARQUIVO PALAVRA...",
     "Acrescenta as palavras ao dicionário de usuário N (padrão 1) do arquivo, criado se faltar.",
     kOpcaoFatia | kOpcaoNumero | kOpcaoLexico},
};

const char kListas[] = "LISTAS: [--dicionario ARQUIVO]... [--numero N] [--rejeitadas ARQUIVO]...\n";
const char kLexico[] =
    "Sem --lexico: o léxico da árvore de build, senão $COTEJO_LEXICO, senão o instalado\n"
    "no prefixo do comando (share/cotejo/pt_BR.lex).\n";
const char kGerais[] =
    "Toda opção aceita --opção=valor e --opção valor; -h, --help e -V, --version valem para o\n"
    "comando e para cada subcomando; -- termina as opções, de modo que um arquivo ou palavra que\n"
    "começa com - vai depois dele: cotejo sugerir -- -xis; um texto que começa com - vai como\n"
    "valor de -t: cotejo revisar -t \"- Oi, tudo bem?\"\n";

void MostraUso(std::ostream& saida) {
    saida << "uso:\n";
    for (const auto& c : kComandos) saida << "  cotejo " << c.uso << "\n";
    saida << "  cotejo [SUBCOMANDO] --help | --version\n" << kListas << kLexico << kGerais;
}

int Ajuda(const Comando& c) {
    std::cout << "uso: cotejo " << c.uso << "\n" << c.descricao << "\n";
    if (c.opcoes & kOpcaoListas) std::cout << kListas;
    if (c.opcoes & kOpcaoLexico) std::cout << kLexico;
    std::cout << kGerais;
    return 0;
}

int Versao() { return ComandoVersao(Opcoes{}); }

// A write that failed, here or in the buffers still to go, is an error.
int ComSaidaEscrita(int status) {
    std::cout.flush();
    const bool falhou = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!falhou) return status;
    std::cerr << "cotejo: erro de escrita: " << std::strerror(errno ? errno : EIO) << "\n";
    return 2;
}

int Executa(const Comando& c, int argc, char** argv) {
    Opcoes op;
    switch (LeOpcoes(argc, argv, c.opcoes, &op)) {
    case Leitura::Ajuda: return Ajuda(c);
    case Leitura::Versao: return Versao();
    case Leitura::Erro: return 2;
    case Leitura::Segue: break;
    }
    return c.executa(op);
}

}  // namespace

static int Principal(int argc, char** argv) {
    static const option kGeral[] = {{"help", no_argument, nullptr, 'h'},
                                    {"version", no_argument, nullptr, 'V'},
                                    {nullptr, 0, nullptr, 0}};
    opterr = 0;
    // "+": the options before the subcommand only; its own are read by it.
    for (int c; (c = getopt_long(argc, argv, "+hV", kGeral, nullptr)) != -1;) {
        if (c == 'h') {
            MostraUso(std::cout);
            return 0;
        }
        if (c == 'V') return Versao();
        std::cerr << "cotejo: opção desconhecida: " << argv[optind - 1] << "\n";
        MostraUso(std::cerr);
        return 2;
    }
    if (optind >= argc) {
        MostraUso(std::cerr);
        return 2;
    }
    for (const auto& c : kComandos)
        if (std::strcmp(argv[optind], c.nome) == 0) return Executa(c, argc - optind, argv + optind);
    std::cerr << "cotejo: comando desconhecido: " << argv[optind] << "\n";
    MostraUso(std::cerr);
    return 2;
}

int main(int argc, char** argv) { return ComSaidaEscrita(Principal(argc, argv)); }
