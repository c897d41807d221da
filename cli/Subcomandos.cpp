// The subcommands: each one's name, function, usage line and help, the one
// place the program keeps its usage text.
#include "Subcomandos.h"

#include <cstring>
#include <iostream>

#include "Comandos.h"

namespace {

// Holds the table of subcommands and prints the help made from it. AchaComando looks a name up and
// gives a pointer into the table; MostraUso prints the usage lines of all entries, Ajuda the full
// help of one, and FalhaDeUso a usage line as an error. An entry's opcoes bits decide which shared
// texts its help shows, as Ajuda matches them against kOpcoesComuns, kListas and kLexico. An
// option outside those texts, such as --formato, is described in the entry's own descricao.
const Comando kComandos[] = {
    {"versao", ComandoVersao, "versao", "Mostra a versão da biblioteca.", 0},
    {"revisar", ComandoRevisar,
     "revisar [--completo] [--traco ARQUIVO] [--formato curto|json|linhas] [-j N] [--lexico ARQUIVO] [--fatia N]\n"
     "                 [LISTAS] [-t TEXTO]... [--] [ARQUIVO...]",
     "Revisa cada frase de cada ARQUIVO (- ou nenhum: a entrada padrão) e de cada TEXTO dado com\n"
     "-t, na ordem: os textos primeiro, depois os arquivos. Lê cada entrada à medida que chega,\n"
     "parágrafo por parágrafo. Mostra por frase o número e o lugar (linha:coluna) e o que a revisão\n"
     "achou: \"confirmada pela gramática\" (1 a 4 análises completas: a boa resposta), ou \"não\n"
     "confirmada pela gramática\" (talvez um erro de concordância, talvez uma construção que a\n"
     "gramática não cobre: pede releitura, não quer dizer erro), ou \"não revisada\" (resultado 100),\n"
     "e se a revisão foi cortada no limite da busca; as palavras sem leitura que nenhuma lista aberta\n"
     "tem, com o lugar e até cinco sugestões; e a grafia que a revisão propõe, quando propõe, com a\n"
     "palavra que ela troca e o seu lugar.\n"
     "Com mais de uma entrada, ou com um ARQUIVO, cada frase vem com o nome da entrada (-t 1, -t 2...\n"
     "para os textos). A última linha dá os totais. As frases terminam onde a biblioteca as termina\n"
     "(. : ; ! ? ou reticências, não o ponto de uma abreviatura); uma quebra de linha conta como\n"
     "espaço, uma linha em branco termina o parágrafo; um trecho sem fim de frase maior do que uma\n"
     "revisão comporta é cortado num espaço e segue na frase seguinte.\n"
     "  -t, --texto TEXTO     revisa o TEXTO dado (pode vir mais de uma vez)\n"
     "  -j, --processos N     N processos de trabalho (padrão: um por processador; 1 num terminal);\n"
     "                        a saída é a mesma, byte por byte, com qualquer N\n"
     "  --formato json        uma linha JSON por frase e por achado (veja man cotejo)\n"
     "  --formato linhas      uma linha ARQUIVO:LINHA:COLUNA: por achado, para grep e editores, a\n"
     "                        coluna como um terminal a mostra (tabulação a cada 8, emoji 2)\n"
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
     "às mais distantes (um acento, uma cedilha ou duas grafias de um som contam 1, letras de som\n"
     "parecido, ou um h, um espaço ou uma letra dobrada a mais ou a menos, 2, duas letras vizinhas\n"
     "trocadas 3, outra letra 4); a distâncias iguais, a mais frequente no texto corrido, depois as\n"
     "de som parecido, depois a ordem da biblioteca. Entram as dos modos 0 a N: 0 as de som parecido,\n"
     "1 também as palavras a uma letra de distância como escrita e as que o comando acha (numa\n"
     "palavra de até quatro letras, as edições de uma letra; duas palavras escritas juntas; e, sem\n"
     "sugestão comum por perto, uma letra fora do lugar e as palavras do texto corrido a até duas\n"
     "edições), 2, o padrão, também as que soam como uma palavra a uma letra de distância.",
     kOpcaoModo | kOpcaoFatia | kOpcaoLexico | kOpcaoListas},
    {"adicionar", ComandoAdicionar, "adicionar [--fatia N] [--numero N] [--lexico ARQUIVO] [--] ARQUIVO PALAVRA...",
     "Acrescenta as palavras ao dicionário de usuário N (padrão 1) do arquivo, criado se faltar.",
     kOpcaoFatia | kOpcaoNumero | kOpcaoLexico},
};

// Spells out the word LISTAS that the usage lines of revisar and sugerir use, so the two have to
// keep the same name for it.
const char kListas[] = "LISTAS: [--dicionario ARQUIVO]... [--numero N] [--rejeitadas ARQUIVO]...\n";

// The options that several subcommands share, as each one's help lists them.
struct OpcaoComum {
    // One bit in common with the subcommand's opcoes is enough to show the line.
    unsigned grupos;  // the OpcaoComando bits of the subcommands that take it
    // Printed as it stands, so it brings its own indent and line end.
    const char* linha;
};
// Ajuda prints these in the order they have here. The --numero line names two groups because
// adicionar has kOpcaoNumero without kOpcaoListas: its help shows --numero but not --dicionario or
// --rejeitadas. The groups have to agree with those of kOpcoes in Sessao.cpp, which decide what is
// accepted, and the ranges in the text with the limits that LeOpcoes checks.
const OpcaoComum kOpcoesComuns[] = {
    {kOpcaoLexico, "  --lexico ARQUIVO      o léxico básico (veja abaixo)\n"},
    {kOpcaoFatia, "  --fatia N             a fatia (0 a 10) das listas de palavras e da revisão; padrão 0\n"},
    {kOpcaoListas, "  --dicionario ARQUIVO  abre um dicionário de usuário (pode vir mais de uma vez)\n"},
    {kOpcaoListas | kOpcaoNumero, "  --numero N            o número (0 a 10) do dicionário de usuário; padrão 1\n"},
    {kOpcaoListas, "  --rejeitadas ARQUIVO  abre uma lista de palavras rejeitadas (pode vir mais de uma vez)\n"},
};
// The order told here is the one LexicosProcurados builds in Sessao.cpp; the two change together.
const char kLexico[] =
    "Sem --lexico: o léxico da árvore de build, senão $COTEJO_LEXICO, senão o instalado\n"
    "no prefixo do comando (share/cotejo/pt_BR.lex).\n";
// Shown for each subcommand, even versao with its 0 bits, because --help and --version have group
// 0 in kOpcoes and LeOpcoes takes them whatever the bits. In the example, -xis without the --
// would be read as short options and refused at the x.
const char kGerais[] =
    "Toda opção aceita --opção=valor e --opção valor; -h, --help e -V, --version valem para o\n"
    "comando e para cada subcomando; -- termina as opções, de modo que um arquivo ou palavra que\n"
    "começa com - vai depois dele: cotejo sugerir -- -xis; um texto que começa com - vai como\n"
    "valor de -t: cotejo revisar -t \"- Oi, tudo bem?\"\n";

}  // namespace

void MostraUso(std::ostream& saida) {
    saida << "uso:\n";
    // The indent goes before the first line of uso only, so a usage of two lines, as revisar's,
    // carries the spaces of its second line in its own text.
    for (const auto& c : kComandos) saida << "  cotejo " << c.uso << "\n";
    saida << "  cotejo [SUBCOMANDO] --help | --version\n" << kListas << kLexico << kGerais;
}

int Ajuda(const Comando& c) {
    std::cout << "uso: cotejo " << c.uso << "\n" << c.descricao << "\n";
    // Worked for categorias, which has kOpcaoLexico alone: the loop prints the --lexico line and
    // skips the others, then kListas is left out and kLexico printed. For revisar, kOpcaoListas
    // brings in the --dicionario, --numero and --rejeitadas lines and kListas too.
    for (const OpcaoComum& o : kOpcoesComuns)
        if (c.opcoes & o.grupos) std::cout << o.linha;
    if (c.opcoes & kOpcaoListas) std::cout << kListas;
    if (c.opcoes & kOpcaoLexico) std::cout << kLexico;
    std::cout << kGerais;
    // The exit status of a help that was asked for, where FalhaDeUso gives 2.
    return 0;
}

const Comando* AchaComando(const char* nome) {
    // The name has to match whole and in the same case: "rev" does not find revisar. The pointer
    // given back leads into the constant table, so it stays good for the whole run and is not to
    // be freed. nome must not be null, since strcmp reads it.
    for (const Comando& c : kComandos)
        if (std::strcmp(nome, c.nome) == 0) return &c;
    return nullptr;
}

// The name has to be one of kComandos, because the result of AchaComando is used without a test
// for nullptr. Falha puts its own "cotejo: " before the text and gives 2, which a subcommand can
// return as its exit status.
int FalhaDeUso(const char* nome) { return Falha(std::string("uso: cotejo ") + AchaComando(nome)->uso); }
