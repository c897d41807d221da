// The subcommands' options, read with getopt_long, and the library's start.
#include "Sessao.h"

#include <fcntl.h>
#include <getopt.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "Conversao.h"
#include "Frequencias.h"
#include "Razoes.h"

// Turns a subcommand's command line into an Opcoes and brings the library up with it. LeOpcoes
// fills the options; Sessao::Inicia takes them, makes the nameless trace file, starts the library
// on it through /proc/self/fd, then opens the word lists and after them the lexicon. Later,
// TomaTraco drains that file with lido_ as its read position, and the destructor shuts the library
// before closing the descriptor. Failures are told on standard error through Falha, whose 2 is an
// exit status, or through Recusa and Erro, which give the same message with a return value that
// suits their callers.
int Falha(const std::string& mensagem) {
    std::cerr << "cotejo: " << mensagem << "\n";
    return 2;
}

bool EscreveTudo(int fd, const std::string& dados) {
    // write may take fewer bytes than asked, so feito moves by what it took: of 10 bytes with a
    // first write of 4, the second call offers the last 6. Empty data makes no call and succeeds.
    for (size_t feito = 0; feito < dados.size();) {
        ssize_t n = write(fd, dados.data() + feito, dados.size() - feito);
        // A signal that came before any byte was written is no failure, so the same bytes are
        // offered again; a return of 0 counts as one, or the loop could turn without progress.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        feito += static_cast<size_t>(n);
    }
    return true;
}

bool Recusa(const std::string& mensagem) {
    Falha(mensagem);
    return false;
}

namespace {

// The codes start at 256, above the character values, so that none can meet 'h', 'V', 't' or 'j'
// in LeOpcoes's switch.
enum CodigoOpcao { kLexico = 256, kFatia, kDicionario, kNumero, kRejeitadas, kTraco, kCompleto, kModo, kFormato };

struct OpcaoLonga {
    option definicao;
    // With several bits set, one in common with the subcommand's is enough: --numero is taken with
    // kOpcaoListas or with kOpcaoNumero.
    unsigned grupo;  // 0: every subcommand
};

const OpcaoLonga kOpcoes[] = {
    {{"help", no_argument, nullptr, 'h'}, 0},
    {{"version", no_argument, nullptr, 'V'}, 0},
    {{"lexico", required_argument, nullptr, kLexico}, kOpcaoLexico},
    {{"fatia", required_argument, nullptr, kFatia}, kOpcaoFatia},
    {{"dicionario", required_argument, nullptr, kDicionario}, kOpcaoListas},
    {{"numero", required_argument, nullptr, kNumero}, kOpcaoListas | kOpcaoNumero},
    {{"rejeitadas", required_argument, nullptr, kRejeitadas}, kOpcaoListas},
    {{"traco", required_argument, nullptr, kTraco}, kOpcaoTraco},
    {{"completo", no_argument, nullptr, kCompleto}, kOpcaoCompleto},
    {{"modo", required_argument, nullptr, kModo}, kOpcaoModo},
    {{"texto", required_argument, nullptr, 't'}, kOpcaoEntradas},
    {{"processos", required_argument, nullptr, 'j'}, kOpcaoEntradas},
    {{"formato", required_argument, nullptr, kFormato}, kOpcaoEntradas},
};

bool LeInteiro(const char* texto, int minimo, int maximo, int* valor) {
    char* fim = nullptr;
    errno = 0;
    long v = std::strtol(texto, &fim, 10);
    // An empty text leaves nothing unread, so it needs its own test; "5x" leaves fim on the x; a
    // number too large for a long sets errno, which is why it is cleared before the call. *valor
    // is written only past this line, so a refused text leaves the old value.
    if (!*texto || *fim || errno || v < minimo || v > maximo) return false;
    *valor = static_cast<int>(v);
    return true;
}

// The folder of the running command, empty when it cannot be known.
std::string PastaDoComando() {
    char exe[4096];
    // readlink adds no terminator, so one byte of the buffer is kept for it.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    exe[n] = '\0';
    std::string caminho(exe);
    return caminho.substr(0, caminho.rfind('/'));
}

bool EhArquivo(const std::string& caminho) {
    struct stat st;
    return stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Where the lexicon is looked for without --lexico, in order: the build
// tree's, $COTEJO_LEXICO, the one installed in the command's own prefix.
std::vector<std::string> LexicosProcurados() {
    std::vector<std::string> lugares;
    const std::string pasta = PastaDoComando();
    // For a command in /b/cli, the substr drops the last folder and the place is
    // /b/data/pt_BR.lex.
    if (!pasta.empty()) lugares.push_back(pasta.substr(0, pasta.rfind('/')) + "/data/pt_BR.lex");  // <build>/cli
    const char* ambiente = std::getenv("COTEJO_LEXICO");
    // A variable set to nothing counts as unset.
    if (ambiente && *ambiente) lugares.push_back(ambiente);
    if (!pasta.empty()) lugares.push_back(pasta + "/" COTEJO_LEXICO_INSTALADO);  // <prefix>/bin
    return lugares;
}

bool AbreListas(const Opcoes& op) {
    struct Lista {
        const std::vector<std::string>& caminhos;
        const char* nome;
        bool usuario;
    };
    // User dictionaries come first, then the rejected lists, each in the order given, and the
    // first that fails ends the start. There is one op.numero for all the dictionaries, so the
    // last --numero holds for them wherever it stood on the command line.
    for (const Lista& l : {Lista{op.dicionarios, "dicionário", true}, Lista{op.rejeitadas, "lista de rejeitadas", false}}) {
        for (const std::string& c : l.caminhos) {
            std::string cp;
            // The library gets the path in Windows-1252; the file check and the messages keep it
            // as it was given.
            if (!ParaWindows1252(c, &cp)) return Recusa(std::string("caminho inválido: ") + c);
            if (!RecusaSeNaoComum(c, l.nome)) return false;
            int r = l.usuario ? VorAbrirDicUsu(cp.c_str(), op.fatia, op.numero) : VorAbrirDicRej(cp.c_str(), op.fatia);
            if (r != VOR_OK) return Recusa(std::string(l.nome) + " " + c + " não abriu: " + RazaoLista(r));
        }
    }
    return true;
}

// A file of the process with no name in any folder: it goes when the process
// goes, even on kill -9. The library reaches it through /proc.
int ArquivoSemNome() {
    int fd = memfd_create("cotejo-traco", MFD_CLOEXEC);
    if (fd >= 0) return fd;
    const char* pasta = std::getenv("TMPDIR");
    // The fallback when memfd_create fails. O_TMPFILE needs a file system that supports it; a
    // failure gives -1, which Inicia and NovoTraco test for.
    return open(pasta && *pasta ? pasta : "/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

Leitura Erro(const std::string& mensagem) {
    Falha(mensagem);
    return Leitura::Erro;
}

}  // namespace

Leitura LeOpcoes(int argc, char** argv, unsigned aceitas, Opcoes* op) {
    std::vector<option> longas;
    // Only what this subcommand takes goes into getopt's table, so an option of another subcommand
    // comes back as unknown and ends in the default case. The zero entry added after the loop
    // marks the table's end.
    for (const OpcaoLonga& o : kOpcoes)
        if (o.grupo == 0 || (o.grupo & aceitas)) longas.push_back(o.definicao);
    longas.push_back({nullptr, 0, nullptr, 0});
    opterr = 0;  // the messages below are the command's own
    optind = 1;
    const std::string nome = argv[0];
    // The leading ':' makes getopt return ':' for a missing value instead of '?', which lets that
    // case have its own message.
    const char* curtas = aceitas & kOpcaoEntradas ? ":hVt:j:" : ":hV";
    for (int c; (c = getopt_long(argc, argv, curtas, longas.data(), nullptr)) != -1;) {
        switch (c) {
        case 'h': return Leitura::Ajuda;
        case 'V': return Leitura::Versao;
        case kLexico:
            op->lexico = optarg;
            op->lexicoExplicito = true;
            break;
        case kTraco:
            if (!*optarg) return Erro("--traco pede um caminho");
            op->traco = optarg;
            break;
        case kCompleto: op->completo = true; break;
        case kDicionario: op->dicionarios.push_back(optarg); break;
        case kRejeitadas: op->rejeitadas.push_back(optarg); break;
        case kFatia:
            if (!LeInteiro(optarg, 0, 10, &op->fatia)) return Erro("--fatia pede um número de 0 a 10");
            break;
        case kNumero:
            if (!LeInteiro(optarg, 0, 10, &op->numero)) return Erro("--numero pede um número de 0 a 10");
            break;
        case kModo:
            if (!LeInteiro(optarg, 0, 2, &op->modo)) return Erro("--modo pede 0, 1 ou 2");
            break;
        case 't': op->textos.push_back(optarg); break;
        case 'j':
            if (!LeInteiro(optarg, 1, 256, &op->processos)) return Erro("-j pede um número de 1 a 256");
            break;
        case kFormato:
            // Both flags are set anew each time, so the last --formato wins: json followed by
            // linhas leaves json false. The short format is the state with both false.
            op->json = std::strcmp(optarg, "json") == 0;
            op->linhas = std::strcmp(optarg, "linhas") == 0;
            if (!op->json && !op->linhas && std::strcmp(optarg, "curto") != 0)
                return Erro("--formato pede curto, json ou linhas");
            break;
        case ':': return Erro(std::string("a opção ") + argv[optind - 1] + " pede um valor");
        default: {
            std::string opcao = optopt ? std::string("-") + static_cast<char>(optopt) : argv[optind - 1];
            return Erro("opção desconhecida para " + nome + ": " + opcao + " (veja cotejo " + nome +
                        " --help; um argumento que começa com - vai depois de --)");
        }
        }
    }
    // By default GNU getopt_long moves the operands behind the options as it reads, so what is
    // left from optind on is taken as operands, with whatever followed --.
    for (int i = optind; i < argc; ++i) op->argumentos.push_back(argv[i]);
    return Leitura::Segue;
}

bool RecusaSeNaoComum(const std::string& caminho, const char* oque) {
    struct stat st;
    // A path that stat cannot reach passes: a missing file is left to the caller, as Inicia does
    // with EhArquivo. stat follows links, so a link is judged by its target.
    if (stat(caminho.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    return Recusa(std::string(oque) + " " + caminho + " não é um arquivo comum");
}

bool Sessao::Inicia(const Opcoes& op) {
    traco_ = ArquivoSemNome();
    if (traco_ < 0) return Recusa("não foi possível criar o arquivo de traço: " + RazaoSistema(errno));
    const std::string caminho = "/proc/self/fd/" + std::to_string(traco_);
    // Opened once by its path, before the library is given the same path, so that an unusable
    // /proc gets a message of its own.
    int teste = open(caminho.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (teste < 0) return Recusa("o arquivo de traço não se abre por " + caminho + " (/proc montado?)");
    close(teste);
    if (VorInic(0, caminho.c_str(), &sugestoes_) != VOR_OK) return Recusa("o motor léxico não pôde iniciar");
    // Set only after VorInic succeeds: from here on, a return of false still has the destructor
    // close the library.
    iniciada_ = true;
    VorMensagens();
    VorSetarSemelhantes(op.modo);
    if (!AbreListas(op)) return false;

    std::string lexico = op.lexico;
    if (!op.lexicoExplicito) {
        const std::vector<std::string> lugares = LexicosProcurados();
        // The first place holding a regular file is the one used; if it then fails to open, the
        // later ones are not tried.
        auto achado = std::find_if(lugares.begin(), lugares.end(), EhArquivo);
        if (achado == lugares.end()) {
            std::string lista;
            for (const std::string& l : lugares) lista += "\n  " + l;
            return Recusa("sem léxico (faça 'make lexicon', defina COTEJO_LEXICO ou use --lexico); procurado em:" + lista);
        }
        lexico = *achado;
    } else if (!RecusaSeNaoComum(lexico, "o léxico")) {
        return false;
    } else if (!EhArquivo(lexico)) {
        return Recusa("léxico não encontrado: " + lexico);
    }
    std::string lexicoCp;
    if (!ParaWindows1252(lexico, &lexicoCp)) return Recusa("caminho do léxico inválido: " + lexico);
    int r = VorAbrirDicBas(lexicoCp.c_str(), op.fatia);
    if (r != VOR_OK) return Recusa("o léxico " + lexico + " não abriu: " + RazaoLexico(r));
    AbreFrequencias(lexico);
    return true;
}

std::string Sessao::TomaTraco() {
    std::string conteudo;
    if (traco_ < 0) return conteudo;
    char buf[65536];
    // pread takes its position from lido_ and leaves the descriptor's own offset alone. A longer
    // trace comes in pieces of at most 65536 bytes, until a read gives 0 or fails.
    for (ssize_t n; (n = pread(traco_, buf, sizeof buf, lido_)) > 0; lido_ += n) conteudo.append(buf, static_cast<size_t>(n));
    // Emptied, the file keeps a review's lines only; failing that, the next
    // read starts where this one stopped.
    if (ftruncate(traco_, 0) == 0) lido_ = 0;
    return conteudo;
}

bool Sessao::NovoTraco() {
    int novo = ArquivoSemNome();
    if (novo < 0) return false;
    // The new file takes over the old descriptor's number, so the /proc/self/fd path given to
    // VorInic now leads to it in this process, while the other process keeps its own. dup3 does
    // not carry the close-on-exec flag over, so it is asked for again.
    const bool ok = dup3(novo, traco_, O_CLOEXEC) == traco_;
    close(novo);
    lido_ = 0;
    return ok;
}

Sessao::~Sessao() {
    // The library goes first, while the path it was given for its trace still exists; closing the
    // descriptor removes that path.
    if (iniciada_) VorFechaJDV();
    if (traco_ >= 0) close(traco_);
}
