// cotejo revisar [--completo] [--traco PATH] [--lexico PATH] [--fatia N] TEXT|-
// Every sentence gets a review of its own, since a review parses only up to
// the first sentence end. The ends are the library's: a first review of each
// paragraph lists its items in the trace, and the sentence-end items among
// them, placed in the text, are where the sentences end.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>

#include "Comandos.h"
#include "Conversao.h"
#include "ItensTraco.h"
#include "Sugestoes.h"

namespace {

constexpr size_t kSugestoesPorPalavra = 5;

struct Trecho {
    size_t inicio, fim;  // offsets in the whole text
};

bool EhBranco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

bool SoBrancos(const std::string& t, size_t de, size_t ate) {
    for (size_t i = de; i < ate; ++i)
        if (!EhBranco(t[i]) && t[i] != '\n') return false;
    return true;
}

// Paragraphs are separated by lines that hold blanks only; each runs from
// its first to its last character that is not a blank.
std::vector<Trecho> Paragrafos(const std::string& t) {
    std::vector<Trecho> paragrafos;
    auto acrescenta = [&](size_t inicio, size_t fim) {
        while (inicio < fim && (EhBranco(t[inicio]) || t[inicio] == '\n')) ++inicio;
        while (fim > inicio && (EhBranco(t[fim - 1]) || t[fim - 1] == '\n')) --fim;
        if (inicio < fim) paragrafos.push_back({inicio, fim});
    };
    size_t inicio = 0;
    for (size_t linha = 0; linha <= t.size();) {
        size_t fim = t.find('\n', linha);
        if (fim == std::string::npos) fim = t.size();
        if (SoBrancos(t, linha, fim)) {
            acrescenta(inicio, linha);
            inicio = fim;
        }
        linha = fim + 1;
    }
    acrescenta(inicio, t.size());
    return paragrafos;
}

// Line and column (from 1, in characters) of the text's offsets.
class Lugares {
public:
    explicit Lugares(const std::string& t) {
        inicios_.push_back(0);
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i] == '\n') inicios_.push_back(i + 1);
    }
    std::string De(size_t offset) const {
        size_t linha = static_cast<size_t>(std::upper_bound(inicios_.begin(), inicios_.end(), offset) - inicios_.begin());
        return std::to_string(linha) + ":" + std::to_string(offset - inicios_[linha - 1] + 1);
    }

private:
    std::vector<size_t> inicios_;  // offset of each line's first character
};

std::string Plural(size_t n, const char* um, const char* varios) {
    return std::to_string(n) + " " + (n == 1 ? um : varios);
}

std::string Resultado(int r) {
    if (r == 100) return "a revisão não pôde ser feita (100)";
    if (r == 0) return "nenhuma análise completa";
    return Plural(static_cast<size_t>(r), "análise completa", "análises completas");
}

bool EscreveTudo(int fd, const std::string& dados) {
    for (size_t feito = 0; feito < dados.size();) {
        ssize_t n = write(fd, dados.data() + feito, dados.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        feito += static_cast<size_t>(n);
    }
    return true;
}

// The user's trace file, opened before any review: never waiting on a FIFO
// or a device, and only a regular file.
int AbreTraco(const std::string& caminho) {
    if (!RecusaSeNaoComum(caminho, "o traço")) return -1;
    int fd = open(caminho.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        Falha("não é possível escrever o traço em " + caminho + ": " + std::strerror(errno));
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

// What one review gave: its result, its trace and its suggestion.
struct Revisao {
    std::string texto;
    int resultado = 0;
    std::string traco;
    std::string sugestao;
};

class Revisor {
public:
    Revisor(const Opcoes& op, Sessao& sessao, const std::string& texto, int tracoUsuario, int substituto)
        : op_(op), sessao_(sessao), texto_(texto), lugares_(texto), tracoUsuario_(tracoUsuario), substituto_(substituto) {}

    bool Revisa();

private:
    const Revisao& RevisaTexto(const std::string& texto);
    bool RevisaParagrafo(const std::string& dobrado, Trecho paragrafo);
    bool RevisaFrase(const std::string& dobrado, Trecho frase);
    void MostraDesconhecidas(const std::vector<ItemTraco>& itens, size_t base);
    std::string Mostra(const std::string& cp) const { return ParaUtf8(cp, substituto_); }

    const Opcoes& op_;
    Sessao& sessao_;
    const std::string& texto_;  // Windows-1252
    const Lugares lugares_;
    int tracoUsuario_;
    int substituto_;
    Revisao ultima_;
    size_t frases_ = 0, semAnalise_ = 0, desconhecidas_ = 0, sugestoesRevisao_ = 0, interrompidas_ = 0;
};

// A paragraph of one sentence is reviewed once: the review that finds its
// end is the sentence's review.
const Revisao& Revisor::RevisaTexto(const std::string& texto) {
    if (ultima_.texto == texto && !ultima_.texto.empty()) return ultima_;
    ListaSugestoes& buffer = sessao_.Sugestoes();
    buffer.quantidade = 0;  // the review sets it to 1 when it gives its suggestion
    sessao_.TomaTraco();
    ultima_.texto = texto;
    ultima_.resultado = VorRevisar(texto.c_str(), 0, op_.fatia, 0xFFFFFFFF);
    ultima_.sugestao.clear();
    if (buffer.quantidade == 1) {
        const Palavra& p = buffer.palavras[0];
        ultima_.sugestao.assign(p.letters, std::min<size_t>(p.length, sizeof p.letters));
    }
    ultima_.traco = sessao_.TomaTraco();
    return ultima_;
}

// The sentences of a paragraph, each reviewed as soon as its end is known.
// A first review of the paragraph's text lists its items, whose sentence
// ends are where the sentences end. That review holds at most 2048 items:
// when it stops on a sentence end with text still after it, the next one
// starts there.
bool Revisor::RevisaParagrafo(const std::string& dobrado, Trecho paragrafo) {
    const std::string p = dobrado.substr(paragrafo.inicio, paragrafo.fim - paragrafo.inicio);
    size_t inicio = 0;  // of the next sentence, in p
    auto revisaAte = [&](size_t fim) {
        bool ok = SoBrancos(p, inicio, fim) || RevisaFrase(dobrado, {paragrafo.inicio + inicio, paragrafo.inicio + fim});
        inicio = fim;
        return ok;
    };
    for (size_t o = 0; !SoBrancos(p, o, p.size());) {
        const std::string resto = p.substr(o);
        std::vector<ItemTraco> itens = LeItens(RevisaTexto(resto).traco);
        Alinha(resto, &itens);
        std::vector<size_t> fins;
        bool maisItens = false;
        for (const ItemTraco& item : itens) {
            if (item.texto.empty()) continue;
            maisItens = true;
            if (!EhFimDeFrase(item) || item.inicio < 0) continue;
            size_t fim = o + static_cast<size_t>(item.inicio) + item.texto.size();
            if (fim <= (fins.empty() ? o : fins.back())) continue;
            fins.push_back(fim);
            maisItens = false;
        }
        for (size_t fim : fins)
            if (!revisaAte(fim)) return false;
        if (fins.empty() || maisItens) break;
        o = fins.back();
    }
    return revisaAte(p.size());
}

void Revisor::MostraDesconhecidas(const std::vector<ItemTraco>& itens, size_t base) {
    for (const ItemTraco& item : itens) {
        if (!SemLeitura(item) || item.texto.find(' ') != std::string::npos) continue;
        if (ListaDescr* leituras = VorMostraCategoria(item.texto.c_str())) {
            VorLiberaCategoria(leituras);
            continue;
        }
        const std::vector<std::string> sugestoes = Sugestoes(item.texto, 2, op_.fatia, sessao_.Sugestoes());
        if (ListaContem(sugestoes, item.texto)) continue;  // a word list of the slot holds it
        ++desconhecidas_;
        std::cout << "  desconhecida: " << Mostra(item.texto);
        if (item.inicio >= 0) std::cout << " (" << lugares_.De(base + static_cast<size_t>(item.inicio)) << ")";
        if (sugestoes.empty()) std::cout << "; sem sugestões";
        for (size_t i = 0; i < sugestoes.size() && i < kSugestoesPorPalavra; ++i)
            std::cout << (i ? ", " : "; sugestões: ") << Mostra(sugestoes[i]);
        std::cout << "\n";
    }
}

bool Revisor::RevisaFrase(const std::string& dobrado, Trecho frase) {
    const std::string texto = dobrado.substr(frase.inicio, frase.fim - frase.inicio);
    const Revisao revisao = RevisaTexto(texto);
    const int r = revisao.resultado;
    const std::string& sugestao = revisao.sugestao;
    const std::string& traco = revisao.traco;
    if (tracoUsuario_ >= 0 && !EscreveTudo(tracoUsuario_, traco))
        return Recusa(std::string("o traço não pôde ser escrito: ") + std::strerror(errno));

    std::vector<ItemTraco> itens = LeItens(traco);
    Alinha(texto, &itens);
    size_t primeiro = frase.inicio;
    while (primeiro < frase.fim && EhBranco(dobrado[primeiro])) ++primeiro;
    const bool interrompida = BuscaInterrompida(traco);
    ++frases_;
    if (r == 0 || r == 100) ++semAnalise_;
    if (interrompida) ++interrompidas_;
    std::cout << "frase " << frases_ << " (" << lugares_.De(primeiro) << "): " << Resultado(r)
              << (interrompida ? ", busca interrompida" : "") << "\n";
    MostraDesconhecidas(itens, frase.inicio);
    if (!sugestao.empty()) {
        ++sugestoesRevisao_;
        std::cout << "  sugestão da revisão: " << Mostra(sugestao) << "\n";
    }
    if (op_.completo) {
        std::string mostrado = Mostra(traco), semCR;
        for (char c : mostrado)
            if (c != '\r') semCR.push_back(c);
        std::cout << semCR;
    }
    return true;
}

bool Revisor::Revisa() {
    // A single line break inside a paragraph is a blank; offsets stay those
    // of the text as given.
    std::string dobrado = texto_;
    for (char& c : dobrado)
        if (c == '\n') c = ' ';
    for (const Trecho& paragrafo : Paragrafos(texto_))
        if (!RevisaParagrafo(dobrado, paragrafo)) return false;
    std::cout << "total: " << Plural(frases_, "frase", "frases") << ", " << semAnalise_
              << " sem análise completa, " << Plural(desconhecidas_, "palavra desconhecida", "palavras desconhecidas")
              << ", " << Plural(sugestoesRevisao_, "sugestão da revisão", "sugestões da revisão") << ", "
              << Plural(interrompidas_, "busca interrompida", "buscas interrompidas") << "\n";
    return true;
}

}  // namespace

int ComandoRevisar(const Opcoes& op) {
    if (op.argumentos.size() != 1)
        return Falha("uso: cotejo revisar [--completo] [--traco ARQUIVO] [--lexico ARQUIVO] [--] TEXTO|-");
    int tracoUsuario = -1;
    if (!op.traco.empty() && (tracoUsuario = AbreTraco(op.traco)) < 0) return 2;
    std::string texto = op.argumentos[0];
    if (texto == "-") {
        std::ostringstream s;
        s << std::cin.rdbuf();
        texto = s.str();
    }
    std::string textoCp;
    char substituto = 0;
    int substituicoes = 0;
    if (!ParaWindows1252Substituindo(texto, &textoCp, &substituto, &substituicoes))
        return Falha("o texto não é UTF-8 válido");
    if (textoCp.find('\0') != std::string::npos) return Falha("o texto tem um byte nulo");

    Sessao sessao;
    if (!sessao.Inicia(op)) return 2;
    Revisor revisor(op, sessao, textoCp, tracoUsuario, substituicoes ? static_cast<unsigned char>(substituto) : -1);
    const bool feito = revisor.Revisa();
    if (tracoUsuario >= 0) close(tracoUsuario);
    return feito ? 0 : 2;
}
