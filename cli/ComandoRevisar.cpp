// cotejo revisar [OPÇÕES] [ARQUIVO...]: every sentence of each input gets a
// review of its own, since a review parses only up to the first sentence
// end. Each input is read paragraph by paragraph as it arrives; the command
// cuts it into sentences, the workers answer them, and the answers are
// printed in the text's order.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iostream>

#include "Comandos.h"
#include "Conversao.h"
#include "CortaFrases.h"
#include "Razoes.h"
#include "Resposta.h"
#include "Trabalhadores.h"

namespace {

// The user's trace file, opened before any review: never waiting on a FIFO
// or a device, and only a regular file.
int AbreTraco(const std::string& caminho) {
    if (!RecusaSeNaoComum(caminho, "o traço")) return -1;
    int fd = open(caminho.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        Falha("não é possível escrever o traço em " + caminho + ": " + RazaoSistema(errno));
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        Falha("o traço " + caminho + " não é um arquivo comum");
        return -1;
    }
    return fd;
}

struct Entrada {
    std::string nome;  // a text's own words, for --texto
    bool ehTexto;
    std::string rotulo;  // a file's name; "-t 1", "-t 2"... for the texts
};

// An input file: refused when it is a folder, with *erro the reason. A FIFO
// or a device is read as any text tool reads it.
int AbreEntrada(const std::string& nome, std::string* erro) {
    if (nome == "-") return STDIN_FILENO;
    int fd = open(nome.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::string dica = errno == ENOENT ? " (um texto vai depois de -t: cotejo revisar -t \"TEXTO\")" : "";
        *erro = RazaoSistema(errno) + dica;
        Falha(nome + ": " + *erro);
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        *erro = "é uma pasta";
        Falha(nome + ": " + *erro);
        return -1;
    }
    return fd;
}

// A paragraph up to this long goes to a worker whole, which cuts it into
// sentences itself: cutting it here would cost this process about as much
// as answering it. The sentences of a longer one go one by one, as this
// process cuts them with one review for many sentences.
constexpr size_t kParagrafoInteiro = 2048;

// Cuts each input into work.
class Revisa {
public:
    Revisa(Revisor& revisor, Fila& fila, std::deque<size_t>& entradas) : revisor_(revisor), fila_(fila), entradas_(entradas) {}

    // False when the work stopped: an answer could not be written.
    bool Entrada(LeitorTexto& leitor, const ::Entrada& e, size_t indice) {
        while (leitor.Prepara()) {
            if (leitor.Completo() && leitor.Fim() <= kParagrafoInteiro) {
                Trabalho t;
                t.paragrafo = true;
                t.texto = leitor.Texto().substr(0, leitor.Fim());
                t.desvios = DesviosEntre(leitor.DesviosDoTexto(), 0, leitor.Fim());
                t.inicio = leitor.LugarDe(0);
                if (!Envia(t, indice)) return false;
                leitor.Consome(leitor.Fim());
                continue;
            }
            size_t consumido = 0;
            for (const Trecho& t : CortaFrases(revisor_, leitor, &consumido))
                if (!Envia(FraseDe(leitor, t), indice)) return false;
            leitor.Consome(consumido);
        }
        if (!leitor.Erro().empty()) {
            Falha(e.rotulo + ": " + leitor.Erro());
            erro_ = true;
            return Anota(ErroDeEntrada(leitor.EspecieDoErro(), leitor.Erro(), &leitor.LugarDoErro()), indice);
        }
        return true;
    }
    bool Erro() const { return erro_; }

    // An input's failure, in its turn among the answers.
    bool Anota(const Analise& erro, size_t indice) {
        entradas_.push_back(indice);
        return fila_.Anota({erro});
    }

private:
    bool Envia(const Trabalho& t, size_t indice) {
        entradas_.push_back(indice);
        return fila_.Envia(t);
    }

    Revisor& revisor_;
    Fila& fila_;
    std::deque<size_t>& entradas_;  // of each work sent and not yet printed
    bool erro_ = false;
};

}  // namespace

int ComandoRevisar(const Opcoes& op) {
    std::vector<Entrada> entradas;
    for (const std::string& t : op.textos) {
        const std::string rotulo = "-t " + std::to_string(entradas.size() + 1);
        LeitorTexto valida(t);
        if (!valida.Erro().empty()) {
            // Refused before any review: the JSON answer holds just the error.
            OpcoesResposta json;
            json.formato = Formato::Json;
            if (op.json)
                std::cout << FormataInicio(json.formato)
                          << Formata(ErroDeEntrada(valida.EspecieDoErro(), valida.Erro(), &valida.LugarDoErro()),
                                     Rotulo{rotulo, false, false, 0, entradas.size() + 1}, json);
            return Falha(rotulo + ": " + valida.Erro());
        }
        entradas.push_back({t, true, rotulo});
    }
    for (const std::string& a : op.argumentos) entradas.push_back({a, false, a});
    if (entradas.empty()) entradas.push_back({"-", false, "-"});
    bool nomeados = entradas.size() > 1;
    for (const Entrada& e : entradas) nomeados = nomeados || (!e.ehTexto && e.nome != "-");
    if ((op.json || op.linhas) && op.completo)
        return Falha(std::string("--completo não vale com --formato ") + (op.json ? "json" : "linhas") +
                     " (o traço vai com --traco)");

    int tracoUsuario = -1;
    if (!op.traco.empty() && (tracoUsuario = AbreTraco(op.traco)) < 0) return 2;
    Sessao sessao;
    if (!sessao.Inicia(op)) return 2;
    Revisor revisor(sessao, op.fatia);

    OpcoesResposta opResposta;
    opResposta.formato = op.json ? Formato::Json : op.linhas ? Formato::Linhas : Formato::Curto;
    opResposta.completo = op.completo;
    OpcoesAnalise opAnalise;
    opAnalise.guardaTraco = tracoUsuario >= 0 || op.completo;
    opAnalise.fatia = op.fatia;
    ListaRejeitadas rejeitadas;
    if (!op.rejeitadas.empty()) {
        std::string ultima;
        if (!ParaWindows1252(op.rejeitadas.back(), &ultima) || !rejeitadas.Carrega(op.fatia, ultima)) return 2;
        opAnalise.rejeitadas = &rejeitadas;
    }
    Contas contas;
    bool falhaEscrita = false;
    std::deque<size_t> deQuem;  // the input of each work still to print
    size_t entradaAtual = SIZE_MAX;
    uint64_t numero = 0;
    auto escreve = [&](const Analises& analises) {
        const size_t e = deQuem.front();
        deQuem.pop_front();
        if (e != entradaAtual) {
            entradaAtual = e;
            numero = 0;
        }
        for (const Analise& a : analises) {
            if (!a.erro.empty()) {
                std::cout << Formata(a, {entradas[e].rotulo, !entradas[e].ehTexto, false, 0, entradas[e].ehTexto ? e + 1 : 0}, opResposta);
                continue;
            }
            if (tracoUsuario >= 0 && !EscreveTudo(tracoUsuario, a.traco)) {
                Falha("o traço não pôde ser escrito: " + RazaoSistema(errno));
                return !(falhaEscrita = true);
            }
            Rotulo r{entradas[e].rotulo, !entradas[e].ehTexto, nomeados, ++numero, entradas[e].ehTexto ? e + 1 : 0};
            std::cout << Formata(a, r, opResposta);
            contas.Soma(ContasDe(a));
        }
        // The failure is told on the way out, as for every subcommand.
        if (!std::cout.flush()) return !(falhaEscrita = true);
        return true;
    };
    // At a terminal each paragraph is answered as soon as it is typed, which
    // the workers, answering while the next is read, would not do.
    bool terminal = false;
    for (const Entrada& e : entradas) terminal = terminal || (!e.ehTexto && e.nome == "-" && isatty(STDIN_FILENO));
    const int n = op.processos > 0 ? op.processos : terminal ? 1 : ProcessadoresDisponiveis();
    auto processa = [&](const Trabalho& t) { return Processa(revisor, sessao, opAnalise, t); };
    std::unique_ptr<Fila> fila = CriaFila(n, processa, escreve, sessao);

    std::cout << FormataInicio(opResposta.formato);
    Revisa revisa(revisor, *fila, deQuem);
    bool segue = true, erroEntrada = false;
    for (size_t i = 0; i < entradas.size(); ++i) {
        const Entrada& e = entradas[i];
        if (e.ehTexto) {
            LeitorTexto leitor(e.nome);
            segue = revisa.Entrada(leitor, e, i);
        } else {
            std::string erro;
            int fd = AbreEntrada(e.nome, &erro);
            if (fd < 0) {
                erroEntrada = true;
                segue = revisa.Anota(ErroDeEntrada("nao_abre", erro, nullptr), i);
                if (!segue) break;
                continue;
            }
            LeitorTexto leitor(fd);
            segue = revisa.Entrada(leitor, e, i);
            if (fd != STDIN_FILENO) close(fd);
        }
        if (!segue) break;
    }
    if (segue) segue = fila->Termina();
    fila.reset();
    if (tracoUsuario >= 0) close(tracoUsuario);
    if (!segue || falhaEscrita) return 2;
    std::cout << FormataTotal(contas, opResposta.formato);
    return revisa.Erro() || erroEntrada ? 2 : 0;
}
