// Reading an input by paragraphs: a paragraph ends at a line of blanks.
#include "LeitorTexto.h"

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

Lugar Avanca(Lugar l, const char* de, const char* ate) {
    for (const char* p = de; p < ate; ++p) {
        if (*p == '\n') {
            ++l.linha;
            l.coluna = 1;
        } else {
            ++l.coluna;
        }
    }
    return l;
}

}  // namespace

LeitorTexto::LeitorTexto(const std::string& utf8) : fimEntrada_(true) {
    if (!utf8_.Acrescenta(utf8.data(), utf8.size(), &texto_) || !utf8_.Termina()) erro_ = "o texto não é UTF-8 válido";
}

// A fault ends the input where it stands: what came before it is reviewed.
void LeitorTexto::Le() {
    char bloco[65536];
    ssize_t n;
    do n = read(fd_, bloco, sizeof bloco);
    while (n < 0 && errno == EINTR);
    if (n <= 0 || !utf8_.Acrescenta(bloco, static_cast<size_t>(n), &texto_)) fimEntrada_ = true;
    if (n < 0) {
        erro_ = std::string("erro de leitura: ") + std::strerror(errno);
    } else if (n > 0 && fimEntrada_) {
        Lugar l = Avanca(inicio_, texto_.data(), texto_.data() + texto_.size());
        erro_ = "o texto não é UTF-8 válido (linha " + std::to_string(l.linha) + ", coluna " + std::to_string(l.coluna) + ")";
    } else if (n == 0 && !utf8_.Termina()) {
        erro_ = "o texto não é UTF-8 válido (no fim)";
    }
}

void LeitorTexto::AchaFim() {
    size_t f = FimParagrafo(texto_, fimEntrada_);
    completo_ = f != std::string::npos || fimEntrada_;
    fim_ = f != std::string::npos ? f : texto_.size();
}

LeitorTexto LeitorTexto::DeParagrafo(const std::string& cp1252, Lugar inicio) {
    LeitorTexto l(-1);
    l.fimEntrada_ = true;
    l.texto_ = cp1252;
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
    inicio_ = Avanca(inicio_, texto_.data(), texto_.data() + n);
    texto_.erase(0, n);
    fim_ = fim_ > n ? fim_ - n : 0;
    cursor_ = 0;
    lugarCursor_ = inicio_;
}

Lugar LeitorTexto::LugarDe(size_t o) {
    if (o < cursor_) {
        cursor_ = 0;
        lugarCursor_ = inicio_;
    }
    lugarCursor_ = Avanca(lugarCursor_, texto_.data() + cursor_, texto_.data() + o);
    cursor_ = o;
    return lugarCursor_;
}
