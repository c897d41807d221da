// Reading an input by paragraphs: a paragraph ends at a line of blanks.
#include "LeitorTexto.h"

#include "Razoes.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

bool EhBrancoTexto(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

namespace {

// The offset of the line feed that ends the paragraph, npos while the
// blanks after the last line feed may still be followed by more text.
size_t FimParagrafo(const std::string& t, bool fimEntrada) {
    for (size_t i = t.find('\n'); i != std::string::npos; i = t.find('\n', i + 1)) {
        size_t j = i + 1;
        while (j < t.size() && EhBrancoTexto(t[j])) ++j;
        if (j < t.size() ? t[j] == '\n' : fimEntrada) return i;
    }
    return std::string::npos;
}

}  // namespace

LeitorTexto::LeitorTexto(const std::string& utf8) : fimEntrada_(true) {
    if (!utf8_.Acrescenta(utf8.data(), utf8.size(), &texto_, &desvios_) || !utf8_.Termina())
        FalhaEm("utf8_invalido", "o texto não é UTF-8 válido");
}

// The place is where the text read stops: past what was left out.
void LeitorTexto::FalhaEm(const char* especie, const std::string& mensagem) {
    especieErro_ = especie;
    lugarErro_ = Avanca(inicio_, texto_, 0, texto_.size(), desvios_);
    lugarErro_.coluna += utf8_.PontosDeixados();
    lugarErro_.byte = utf8_.Lidos();
    erro_ = mensagem;
}

// A fault ends the input where it stands: what came before it is reviewed.
void LeitorTexto::Le() {
    char bloco[65536];
    ssize_t n;
    do n = read(fd_, bloco, sizeof bloco);
    while (n < 0 && errno == EINTR);
    if (n <= 0 || !utf8_.Acrescenta(bloco, static_cast<size_t>(n), &texto_, &desvios_)) fimEntrada_ = true;
    if (n < 0) {
        FalhaEm("leitura", "erro de leitura: " + RazaoSistema(errno));
    } else if (n > 0 && fimEntrada_) {
        FalhaEm("utf8_invalido", "o texto não é UTF-8 válido");
        erro_ += " (linha " + std::to_string(lugarErro_.linha) + ", coluna " + std::to_string(lugarErro_.coluna) + ")";
    } else if (n == 0 && !utf8_.Termina()) {
        FalhaEm("utf8_invalido", "o texto não é UTF-8 válido (no fim)");
    }
}

void LeitorTexto::AchaFim() {
    size_t f = FimParagrafo(texto_, fimEntrada_);
    completo_ = f != std::string::npos || fimEntrada_;
    fim_ = f != std::string::npos ? f : texto_.size();
}

LeitorTexto LeitorTexto::DeParagrafo(const std::string& cp1252, const Desvios& desvios, Lugar inicio) {
    LeitorTexto l(-1);
    l.fimEntrada_ = true;
    l.texto_ = cp1252;
    l.desvios_ = desvios;
    l.inicio_ = l.lugarCursor_ = inicio;
    return l;
}

bool LeitorTexto::Prepara() {
    for (;;) {
        size_t brancos = 0;
        while (brancos < texto_.size() && (EhBrancoTexto(texto_[brancos]) || texto_[brancos] == '\n')) ++brancos;
        Consome(brancos);
        if (!texto_.empty()) break;
        if (fimEntrada_) return false;
        Le();
    }
    // Until the paragraph's end is known or there is enough of it to review.
    for (AchaFim(); !completo_ && texto_.size() < kJanela; AchaFim()) Le();
    return true;
}

void LeitorTexto::Consome(size_t n) {
    inicio_ = Avanca(inicio_, texto_, 0, n, desvios_);
    texto_.erase(0, n);
    ConsomeDesvios(&desvios_, n);
    fim_ = fim_ > n ? fim_ - n : 0;
    cursor_ = 0;
    lugarCursor_ = inicio_;
}

Lugar LeitorTexto::LugarDe(size_t o) {
    if (o < cursor_) {
        cursor_ = 0;
        lugarCursor_ = inicio_;
    }
    lugarCursor_ = Avanca(lugarCursor_, texto_, cursor_, o, desvios_);
    cursor_ = o;
    return lugarCursor_;
}
