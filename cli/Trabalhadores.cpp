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

namespace {

// Every sentence has its number; the answers wait here until those before
// them have been printed. A worker holds at most this many sentences.
constexpr size_t kPorTrabalhador = 2;

class Pacote {
public:
    void U64(uint64_t v) { dados_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void Texto(const std::string& s) {
        U64(s.size());
        dados_ += s;
    }
    std::string Mensagem() const {
        uint64_t n = dados_.size();
        return std::string(reinterpret_cast<const char*>(&n), sizeof n) + dados_;
    }

private:
    std::string dados_;
};

class Desempacota {
public:
    explicit Desempacota(const std::string& d) : d_(d) {}
    uint64_t U64() {
        uint64_t v = 0;
        if (p_ + sizeof v <= d_.size()) std::memcpy(&v, d_.data() + p_, sizeof v);
        p_ += sizeof v;
        return v;
    }
    std::string Texto() {
        uint64_t n = U64();
        if (p_ > d_.size() || n > d_.size() - p_) return "";
        std::string s = d_.substr(p_, n);
        p_ += n;
        return s;
    }

private:
    const std::string& d_;
    size_t p_ = 0;
};

std::string EmpacotaFrase(const Frase& f) {
    Pacote p;
    p.Texto(f.arquivo);
    p.U64(f.temArquivo);
    p.U64(f.mostraArquivo);
    p.U64(f.numero);
    p.Texto(f.texto);
    p.U64(f.inicio.linha);
    p.U64(f.inicio.coluna);
    p.U64(f.quebras.size());
    for (uint32_t q : f.quebras) p.U64(q);
    p.U64(f.cortada);
    return p.Mensagem();
}

Frase DesempacotaFrase(const std::string& d) {
    Desempacota u(d);
    Frase f;
    f.arquivo = u.Texto();
    f.temArquivo = u.U64();
    f.mostraArquivo = u.U64();
    f.numero = u.U64();
    f.texto = u.Texto();
    f.inicio.linha = u.U64();
    f.inicio.coluna = u.U64();
    for (uint64_t n = u.U64(); n > 0 && n < d.size(); --n) f.quebras.push_back(static_cast<uint32_t>(u.U64()));
    f.cortada = u.U64();
    return f;
}

std::string EmpacotaResposta(const Resposta& r) {
    Pacote p;
    p.Texto(r.saida);
    p.Texto(r.traco);
    for (uint64_t v : {r.contas.frases, r.contas.semAnalise, r.contas.desconhecidas, r.contas.sugestoesRevisao,
                       r.contas.interrompidas})
        p.U64(v);
    return p.Mensagem();
}

Resposta DesempacotaResposta(const std::string& d) {
    Desempacota u(d);
    Resposta r;
    r.saida = u.Texto();
    r.traco = u.Texto();
    for (uint64_t* v : {&r.contas.frases, &r.contas.semAnalise, &r.contas.desconhecidas, &r.contas.sugestoesRevisao,
                        &r.contas.interrompidas})
        *v = u.U64();
    return r;
}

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
[[noreturn]] void Trabalha(int fd, const Responde1& responde, Sessao& sessao) {
    if (!sessao.NovoTraco()) _exit(3);
    for (;;) {
        uint64_t n = 0;
        if (!LeExato(fd, reinterpret_cast<char*>(&n), sizeof n)) _exit(0);
        std::string d(n, '\0');
        if (!LeExato(fd, d.data(), n)) _exit(3);
        if (!EscreveTudo(fd, EmpacotaResposta(responde(DesempacotaFrase(d))))) _exit(0);
    }
}

class FilaLocal : public Fila {
public:
    FilaLocal(Responde1 responde, Escreve escreve) : responde_(std::move(responde)), escreve_(std::move(escreve)) {}
    bool Envia(const Frase& f) override { return escreve_(responde_(f)); }
    bool Termina() override { return true; }

private:
    Responde1 responde_;
    Escreve escreve_;
};

class FilaProcessos : public Fila {
public:
    FilaProcessos(int n, Responde1 responde, Escreve escreve, Sessao& sessao)
        : n_(n), responde_(std::move(responde)), escreve_(std::move(escreve)), sessao_(sessao) {}
    ~FilaProcessos() override { Encerra(); }

    bool Envia(const Frase& f) override {
        if (falhou_) return false;
        if (enviadas_ == 0) {
            // The first sentence is answered here, at once: a text of one
            // sentence starts no worker, and the first answer waits for none.
            ++enviadas_;
            ++proxima_;
            if (!escreve_(responde_(f))) falhou_ = true;
            return !falhou_;
        }
        espera_.push_back({enviadas_++, EmpacotaFrase(f)});
        if (trabalhadores_.empty() && !Inicia()) return false;
        // Bounded: no more sentences wait than the workers hold twice over.
        while (!falhou_ && espera_.size() + prontas_.size() > 2 * kPorTrabalhador * trabalhadores_.size())
            Bombeia(true);
        if (!falhou_) Bombeia(false);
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
                return Falha(std::string("sem processos de trabalho: ") + std::strerror(errno));
            pid_t pid = fork();
            if (pid < 0) {
                close(par[0]);
                close(par[1]);
                return Falha(std::string("sem processos de trabalho: ") + std::strerror(errno));
            }
            if (pid == 0) {
                close(par[0]);
                for (const Trabalhador& t : trabalhadores_) close(t.fd);
                Trabalha(par[1], responde_, sessao_);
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
        if (k < 0) return errno == EAGAIN || errno == EINTR || Falha(std::string("um processo de trabalho falhou: ") + std::strerror(errno));
        if (k == 0) return Falha("um processo de trabalho terminou antes da hora");
        t.recebido.append(bloco, static_cast<size_t>(k));
        for (;;) {
            uint64_t n = 0;
            if (t.recebido.size() < sizeof n) break;
            std::memcpy(&n, t.recebido.data(), sizeof n);
            if (t.recebido.size() - sizeof n < n) break;
            prontas_[t.numeros.front()] = DesempacotaResposta(t.recebido.substr(sizeof n, n));
            t.recebido.erase(0, sizeof n + n);
            t.numeros.pop_front();
            --emVoo_;
        }
        return true;
    }

    bool EnviaParte(Trabalhador& t) {
        ssize_t k = send(t.fd, t.envio.data(), t.envio.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (k < 0) return errno == EAGAIN || errno == EINTR || Falha(std::string("um processo de trabalho falhou: ") + std::strerror(errno));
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
        if (r < 0 && errno != EINTR) Falha(std::string("poll: ") + std::strerror(errno));
        for (size_t i = 0; r > 0 && i < fds.size() && !falhou_; ++i) {
            if (fds[i].revents & POLLOUT) EnviaParte(trabalhadores_[i]);
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) Recebe(trabalhadores_[i]);
        }
        for (auto p = prontas_.find(proxima_); !falhou_ && p != prontas_.end(); p = prontas_.find(proxima_)) {
            if (!escreve_(p->second)) falhou_ = true;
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
    Responde1 responde_;
    Escreve escreve_;
    Sessao& sessao_;
    std::vector<Trabalhador> trabalhadores_;
    std::deque<Pendente> espera_;
    std::map<uint64_t, Resposta> prontas_;
    size_t emVoo_ = 0;
    uint64_t proxima_ = 0, enviadas_ = 0;
    bool falhou_ = false;
};

}  // namespace

std::unique_ptr<Fila> CriaFila(int n, Responde1 responde, Escreve escreve, Sessao& sessao) {
    if (n <= 1) return std::make_unique<FilaLocal>(std::move(responde), std::move(escreve));
    return std::make_unique<FilaProcessos>(n, std::move(responde), std::move(escreve), sessao);
}

int ProcessadoresDisponiveis() {
    cpu_set_t conjunto;
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) return std::max(1, CPU_COUNT(&conjunto));
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}
