// Worker processes: each is forked from the command once the lexicon is
// open, and answers the sentences it is sent one after another over a
// socket; the command keeps every worker busy and prints in order.
#include "Trabalhadores.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

#include "Mensagens.h"
#include "Razoes.h"

namespace {

// A worker holds at most this many sentences.
constexpr size_t kPorTrabalhador = 2;
// The answers that wait for a slow one before them to be printed: so many
// that the other workers go on meanwhile (a sentence whose search runs to
// its budget takes a hundred times the usual), and no more memory than this.
constexpr size_t kMaxProntas = 4096;
constexpr size_t kMaxBytesProntas = size_t(32) << 20;

bool LeExato(int fd, char* p, size_t n) {
    while (n > 0) {
        ssize_t k = read(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

// A worker's life: a sentence in, its answer out, until the command closes.
[[noreturn]] void Trabalha(int fd, const Processa1& processa, Sessao& sessao) {
    if (!sessao.NovoTraco()) _exit(3);
    for (;;) {
        uint64_t n = 0;
        if (!LeExato(fd, reinterpret_cast<char*>(&n), sizeof n)) _exit(0);
        std::string d(n, '\0');
        if (!LeExato(fd, d.data(), n)) _exit(3);
        if (!EscreveTudo(fd, EmpacotaAnalises(processa(DesempacotaTrabalho(d))))) _exit(0);
    }
}

class FilaLocal : public Fila {
public:
    FilaLocal(Processa1 processa, Escreve escreve) : processa_(std::move(processa)), escreve_(std::move(escreve)) {}
    bool Envia(const Trabalho& f) override { return escreve_(processa_(f)); }
    bool Anota(const Analises& a) override { return escreve_(a); }
    bool Termina() override { return true; }

private:
    Processa1 processa_;
    Escreve escreve_;
};

class FilaProcessos : public Fila {
public:
    FilaProcessos(int n, Processa1 processa, Escreve escreve, Sessao& sessao)
        : n_(n), processa_(std::move(processa)), escreve_(std::move(escreve)), sessao_(sessao) {}
    ~FilaProcessos() override { Encerra(); }

    bool Envia(const Trabalho& f) override {
        if (falhou_) return false;
        if (enviadas_ == 0) {
            // The first work is done here, at once: a text of one paragraph
            // starts no worker, and the first answer waits for none.
            ++enviadas_;
            ++proxima_;
            if (!escreve_(processa_(f))) falhou_ = true;
            return !falhou_;
        }
        espera_.push_back({enviadas_++, EmpacotaTrabalho(f)});
        if (trabalhadores_.empty() && !Inicia()) return false;
        // Bounded: no more sentences wait to be sent than the workers hold,
        // nor more answers to be printed than the limits above.
        while (!falhou_ && (espera_.size() > kPorTrabalhador * trabalhadores_.size() ||
                            prontas_.size() > kMaxProntas || bytesProntas_ > kMaxBytesProntas))
            Bombeia(true);
        if (!falhou_) Bombeia(false);
        return !falhou_;
    }

    bool Anota(const Analises& a) override {
        if (falhou_) return false;
        if (enviadas_ == proxima_ && prontas_.empty()) {
            ++enviadas_;
            ++proxima_;
            if (!escreve_(a)) falhou_ = true;
            return !falhou_;
        }
        prontas_[enviadas_++] = {a, 0};
        Bombeia(false);
        return !falhou_;
    }

    bool Termina() override {
        while (!falhou_ && (!espera_.empty() || emVoo_ > 0 || !prontas_.empty())) Bombeia(true);
        Encerra();
        return !falhou_;
    }

private:
    struct Pendente {
        uint64_t numero;
        std::string mensagem;
    };
    struct Trabalhador {
        pid_t pid = -1;
        int fd = -1;
        std::string envio, recebido;
        std::deque<uint64_t> numeros;  // of the sentences it holds, in order
    };

    bool Falha(const std::string& m) {
        if (!falhou_) ::Falha(m);
        falhou_ = true;
        return false;
    }

    bool Inicia() {
        for (int i = 0; i < n_; ++i) {
            int par[2];
            if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0)
                return Falha("sem processos de trabalho: " + RazaoSistema(errno));
            pid_t pid = fork();
            if (pid < 0) {
                close(par[0]);
                close(par[1]);
                return Falha("sem processos de trabalho: " + RazaoSistema(errno));
            }
            if (pid == 0) {
                close(par[0]);
                for (const Trabalhador& t : trabalhadores_) close(t.fd);
                Trabalha(par[1], processa_, sessao_);
            }
            close(par[1]);
            Trabalhador t;
            t.pid = pid;
            t.fd = par[0];
            trabalhadores_.push_back(std::move(t));
        }
        return true;
    }

    void Distribui() {
        for (Trabalhador& t : trabalhadores_) {
            while (!espera_.empty() && t.numeros.size() < kPorTrabalhador) {
                t.envio += espera_.front().mensagem;
                t.numeros.push_back(espera_.front().numero);
                espera_.pop_front();
                ++emVoo_;
            }
        }
    }

    bool Recebe(Trabalhador& t) {
        char bloco[65536];
        ssize_t k = recv(t.fd, bloco, sizeof bloco, MSG_DONTWAIT);
        if (k < 0) return errno == EAGAIN || errno == EINTR || Falha("um processo de trabalho falhou: " + RazaoSistema(errno));
        if (k == 0) return Falha("um processo de trabalho terminou antes da hora");
        t.recebido.append(bloco, static_cast<size_t>(k));
        for (;;) {
            uint64_t n = 0;
            if (t.recebido.size() < sizeof n) break;
            std::memcpy(&n, t.recebido.data(), sizeof n);
            if (t.recebido.size() - sizeof n < n) break;
            bytesProntas_ += n;
            prontas_[t.numeros.front()] = {DesempacotaAnalises(t.recebido.substr(sizeof n, n)), n};
            t.recebido.erase(0, sizeof n + n);
            t.numeros.pop_front();
            --emVoo_;
        }
        return true;
    }

    bool EnviaParte(Trabalhador& t) {
        ssize_t k = send(t.fd, t.envio.data(), t.envio.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (k < 0) return errno == EAGAIN || errno == EINTR || Falha("um processo de trabalho falhou: " + RazaoSistema(errno));
        t.envio.erase(0, static_cast<size_t>(k));
        return true;
    }

    void Bombeia(bool espera) {
        Distribui();
        std::vector<pollfd> fds;
        for (const Trabalhador& t : trabalhadores_)
            fds.push_back({t.fd, static_cast<short>(POLLIN | (t.envio.empty() ? 0 : POLLOUT)), 0});
        const bool nadaAEsperar = emVoo_ == 0;
        int r = nadaAEsperar ? 0 : poll(fds.data(), fds.size(), espera ? -1 : 0);
        if (r < 0 && errno != EINTR) Falha("poll: " + RazaoSistema(errno));
        for (size_t i = 0; r > 0 && i < fds.size() && !falhou_; ++i) {
            if (fds[i].revents & POLLOUT) EnviaParte(trabalhadores_[i]);
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) Recebe(trabalhadores_[i]);
        }
        for (auto p = prontas_.find(proxima_); !falhou_ && p != prontas_.end(); p = prontas_.find(proxima_)) {
            if (!escreve_(p->second.first)) falhou_ = true;
            bytesProntas_ -= p->second.second;
            prontas_.erase(p);
            ++proxima_;
        }
    }

    void Encerra() {
        for (Trabalhador& t : trabalhadores_) {
            if (t.fd >= 0) close(t.fd);
            t.fd = -1;
        }
        for (Trabalhador& t : trabalhadores_) {
            if (t.pid <= 0) continue;
            if (falhou_) kill(t.pid, SIGTERM);
            int estado = 0;
            while (waitpid(t.pid, &estado, 0) < 0 && errno == EINTR) {
            }
            t.pid = -1;
        }
    }

    int n_;
    Processa1 processa_;
    Escreve escreve_;
    Sessao& sessao_;
    std::vector<Trabalhador> trabalhadores_;
    std::deque<Pendente> espera_;
    std::map<uint64_t, std::pair<Analises, size_t>> prontas_;  // with the size of their message
    size_t emVoo_ = 0, bytesProntas_ = 0;
    uint64_t proxima_ = 0, enviadas_ = 0;
    bool falhou_ = false;
};

}  // namespace

std::unique_ptr<Fila> CriaFila(int n, Processa1 processa, Escreve escreve, Sessao& sessao) {
    if (n <= 1) return std::make_unique<FilaLocal>(std::move(processa), std::move(escreve));
    return std::make_unique<FilaProcessos>(n, std::move(processa), std::move(escreve), sessao);
}

int ProcessadoresDisponiveis() {
    cpu_set_t conjunto;
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) return std::max(1, CPU_COUNT(&conjunto));
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}
