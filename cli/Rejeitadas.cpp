// The rejected-word list read back from the library's own save of it.
#include "Rejeitadas.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "Conversao.h"
#include "Razoes.h"
#include "Sessao.h"
#include "cotejo.h"

namespace {

// The longest path the library takes for a list.
constexpr size_t kMaxCaminhoLista = 139;

// The signals that end the command while its folder exists; the handler
// removes the folder, with the copy of the list, before the signal ends it.
constexpr int kSinais[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kNumSinais = sizeof kSinais / sizeof kSinais[0];
struct sigaction g_antigas[kNumSinais];
volatile sig_atomic_t g_ativa = 0;
int g_fdPasta = -1;
char g_pasta[PATH_MAX];

// Removes what the folder holds (the copy, a save's temporary) and the
// folder itself, with calls a signal handler may make.
void EsvaziaERemove() {
    alignas(8) char buf[4096];
    for (ssize_t n; (n = getdents64(g_fdPasta, buf, sizeof buf)) > 0;) {
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buf + i);
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) unlinkat(g_fdPasta, e->d_name, 0);
            i += e->d_reclen;
        }
    }
    rmdir(g_pasta);
}

extern "C" void RemovePastaNoSinal(int sinal) {
    const int erro = errno;
    if (g_ativa) EsvaziaERemove();
    g_ativa = 0;
    // The signal, blocked while its handler runs, then does what it would
    // have done.
    for (int i = 0; i < kNumSinais; ++i)
        if (kSinais[i] == sinal) sigaction(sinal, &g_antigas[i], nullptr);
    raise(sinal);
    errno = erro;
}

sigset_t SinaisDaPasta() {
    sigset_t s;
    sigemptyset(&s);
    for (int sinal : kSinais) sigaddset(&s, sinal);
    return s;
}

// The three signals held back while the folder and its handler come and go.
class Bloqueio {
public:
    Bloqueio() {
        const sigset_t s = SinaisDaPasta();
        pthread_sigmask(SIG_BLOCK, &s, &antes_);
    }
    ~Bloqueio() { pthread_sigmask(SIG_SETMASK, &antes_, nullptr); }

private:
    sigset_t antes_;
};

// A folder of its own for the copy of the list, removed with what it holds
// when the reading ends or a signal ends the command.
class Pasta {
public:
    // The folder in `base`; false, with the reason, when it cannot serve.
    bool Cria(const std::string& base, std::string* razao) {
        std::string caminho = base + "/cotejo-rejeitadas-XXXXXX";
        if (!ParaWindows1252(caminho + "/lista", &arquivoCp)) {
            *razao = "o caminho tem um caractere que o Windows-1252 não escreve";
            return false;
        }
        if (arquivoCp.size() > kMaxCaminhoLista || caminho.size() >= sizeof g_pasta) {
            *razao = "o caminho da cópia passaria de " + std::to_string(kMaxCaminhoLista) + " caracteres";
            return false;
        }
        {
            Bloqueio bloqueio;
            if (!mkdtemp(caminho.data())) {
                *razao = RazaoSistema(errno);
                return false;
            }
            std::strcpy(g_pasta, caminho.c_str());
            g_fdPasta = open(g_pasta, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (g_fdPasta < 0) {
                *razao = RazaoSistema(errno);
                rmdir(g_pasta);
                return false;
            }
            g_ativa = 1;
            struct sigaction acao {};
            acao.sa_handler = RemovePastaNoSinal;
            acao.sa_mask = SinaisDaPasta();
            for (int i = 0; i < kNumSinais; ++i) {
                sigaction(kSinais[i], nullptr, &g_antigas[i]);
                // An ignored signal ends nothing: it stays ignored.
                if (g_antigas[i].sa_handler != SIG_IGN) sigaction(kSinais[i], &acao, nullptr);
            }
        }
        existe_ = true;
        arquivo = caminho + "/lista";
        ParaWindows1252(arquivo, &arquivoCp);
        // The byte-order mark makes the save write UTF-8.
        const int fd = open(arquivo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const bool escrito = fd >= 0 && write(fd, "\xEF\xBB\xBF", 3) == 3;
        const int erro = errno;
        if ((fd >= 0 && close(fd) != 0) || !escrito) {
            *razao = RazaoSistema(fd >= 0 && escrito ? errno : erro);
            return false;
        }
        return true;
    }

    ~Pasta() {
        if (!existe_) return;
        Bloqueio bloqueio;
        if (g_ativa) EsvaziaERemove();
        g_ativa = 0;
        close(g_fdPasta);
        g_fdPasta = -1;
        for (int i = 0; i < kNumSinais; ++i) sigaction(kSinais[i], &g_antigas[i], nullptr);
    }

    std::string arquivo;    // the copy of the list
    std::string arquivoCp;  // its path in Windows-1252

private:
    bool existe_ = false;
};

enum class DeVolta { Lida, PastaNaoServe, Falhou };

// The list saved into a folder in `base` and read from there.
DeVolta LeDeVolta(int fatia, const std::string& base, std::set<std::string>* palavras, std::string* razao) {
    Pasta pasta;
    if (!pasta.Cria(base, razao)) return DeVolta::PastaNaoServe;
    const int r = VorSalvarDicRej(pasta.arquivoCp.c_str(), fatia);
    // The copy could not be written there: a full disk, say.
    if (r == VOR_ERRO_ABERTURA || r == VOR_ERRO_ESCRITA || r == VOR_ERRO_CAMINHO) {
        *razao = RazaoLista(r);
        return DeVolta::PastaNaoServe;
    }
    if (r != VOR_OK) {
        *razao = RazaoLista(r);
        return DeVolta::Falhou;
    }
    std::ifstream entrada(pasta.arquivo, std::ios::binary);
    std::stringstream lido;
    lido << entrada.rdbuf();
    std::string texto = lido.str();
    if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto.erase(0, 3);
    std::istringstream linhas(texto);
    for (std::string linha; std::getline(linhas, linha);) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        std::string palavra;
        if (!linha.empty() && ParaWindows1252(linha, &palavra)) palavras->insert(Minusculas(palavra));
    }
    return DeVolta::Lida;
}

}  // namespace

bool ListaRejeitadas::Carrega(int fatia, const std::string& ultima) {
    // TMPDIR when it can serve, else /tmp.
    std::vector<std::pair<std::string, std::string>> pastas;
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir && *tmpdir && std::strcmp(tmpdir, "/tmp") != 0) pastas.push_back({tmpdir, "de TMPDIR"});
    pastas.push_back({"/tmp", ""});
    const std::string falhou = "a lista de rejeitadas não pôde ser lida de volta: ";
    std::string porque;
    bool lida = false;
    for (const auto& [base, origem] : pastas) {
        std::string razao;
        const DeVolta l = LeDeVolta(fatia, base, &palavras_, &razao);
        if (l == DeVolta::Falhou) return Recusa(falhou + razao);
        if ((lida = l == DeVolta::Lida)) break;
        porque += (porque.empty() ? "" : "; ") + ("em " + base + (origem.empty() ? "" : ", " + origem) + ": " + razao);
    }
    if (!lida) return Recusa(falhou + "sem pasta temporária (" + porque + ")");
    if (VorAbrirDicRej(ultima.c_str(), fatia) != VOR_OK)
        return Recusa("a lista de rejeitadas não abriu de novo depois de lida");
    return true;
}

bool ListaRejeitadas::Rejeita(const std::string& palavra, const std::string& leituras) const {
    return leituras.rfind("//  Adv(", 0) != 0 && palavras_.count(Minusculas(palavra)) > 0;
}
