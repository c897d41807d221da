// Cuts the paragraph waiting in the reader into the sentences the library ends there,
// and a stretch with no end into parts that one review takes whole.
#include "CortaFrases.h"

#include <cstring>

#include "Conversao.h"
#include "ItensTraco.h"

namespace {

// A stretch with no sentence end is cut every this many characters: no
// item covers less than two thirds of a character, so these many are
// under the 2,048 items of a review.
constexpr size_t kMaxSemFim = 1300;

bool SoBrancos(const std::string& t, size_t de, size_t ate) {
    for (size_t i = de; i < ate; ++i)
        if (!EhBrancoTexto(t[i])) return false;
    return true;
}

// The last blank before `ate` (past 0), or `ate` when there is none.
size_t CortaEmBranco(const std::string& t, size_t ate) {
    for (size_t i = ate; i > 1; --i)
        if (EhBrancoTexto(t[i - 1]) || t[i - 1] == '\n') return i - 1;
    return ate;
}

struct Fim {
    size_t offset;
    size_t itensDepois;
};

// What a review of a window tells of its sentences.
struct Fins {
    std::vector<Fim> fins;
    bool cortadaNoLimite = false;
};

// The text of the reader's first `limite` bytes as a review takes it.
std::string Janela(const std::string& t, size_t limite) {
    std::string janela = t.substr(0, limite);
    for (char& c : janela)
        if (c == '\n') c = ' ';
    while (!janela.empty() && EhBrancoTexto(janela.back())) janela.pop_back();
    return janela;
}

// The sentence ends of the window, from the review of `antes` and the
// window: the items of `antes` are left out, and the offsets are the
// window's.
Fins AchaFins(Revisor& revisor, const std::string& antes, const std::string& janela) {
    const Revisao& r = revisor.Revisa(antes + janela);
    std::vector<ItemTraco> itens = LeItens(r.traco);
    Alinha(r.texto, &itens);
    Fins achados;
    std::vector<Fim>& fins = achados.fins;
    const ItemTraco* ultimo = nullptr;
    for (const ItemTraco& item : itens) {
        if (item.texto.empty() || (item.inicio >= 0 && static_cast<size_t>(item.inicio) < antes.size())) continue;
        ultimo = &item;
        for (Fim& f : fins) ++f.itensDepois;
        if (!EhFimDeFrase(item) || item.inicio < 0) continue;
        size_t fim = static_cast<size_t>(item.inicio) - antes.size() + item.texto.size();
        if (fim <= (fins.empty() ? 0 : fins.back().offset)) continue;
        fins.push_back({fim, 0});
    }
    // The library cuts a text at its item limit right after a sentence end,
    // or, with no end among them, before its first item.
    achados.cortadaNoLimite =
        ultimo ? EhFimDeFrase(*ultimo) && !fins.empty() && !SoBrancos(janela, fins.back().offset, janela.size())
               : !janela.empty();
    return achados;
}

// The stretches of a window that its paragraph ends and that its review
// took whole: one up to each end, and the rest.
std::vector<Trecho> TrechosDoParagrafo(const std::string& janela, const std::vector<Fim>& fins) {
    std::vector<Trecho> trechos;
    size_t inicio = 0;
    auto acrescenta = [&](size_t fim) {
        if (!SoBrancos(janela, inicio, fim)) trechos.push_back({inicio, fim, false});
        inicio = fim;
    };
    for (const Fim& f : fins) acrescenta(f.offset);
    acrescenta(janela.size());
    return trechos;
}

// A paragraph this short is cut without a review of its first sentence in
// it: two items to a character at the most, its review and the one with
// the stand-in sentence before it stay under the item limit.
constexpr size_t kParagrafoCurto = 1000;

// A sentence whose parse fails at once. The sentences of a text are found
// the same after it as at the start of the text, but for rules on the
// text's first item: a number, an abbreviation, a letter of a list.
const char kFraseVazia[] = ". ";

bool LetraSimples(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// The text opens with a word of letters that a blank or a comma ends, which
// the tokenizer takes as it would anywhere.
bool AbreComPalavra(const std::string& t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    const size_t inicio = i;
    while (i < t.size() && LetraSimples(static_cast<unsigned char>(t[i]))) ++i;
    return i > inicio && i < t.size() && (t[i] == ' ' || t[i] == ',');
}

// Whether a character before the last may end a sentence.
bool TemFimAntesDoUltimo(const std::string& t) {
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (std::strchr(".:;!?\x85", t[i]) && t[i] != '\0') return true;
    return false;
}

}  // namespace

std::vector<Trecho> CortaFrases(Revisor& revisor, const LeitorTexto& leitor, size_t* consumido) {
    const std::string& t = leitor.Texto();
    const bool parcial = !leitor.Completo();
    size_t limite = leitor.Fim();
    if (parcial && limite > LeitorTexto::kJanela) limite = CortaEmBranco(t, LeitorTexto::kJanela);
    const std::string janela = Janela(t, limite);
    Fins achados = AchaFins(revisor, "", janela);
    std::vector<Fim>& fins = achados.fins;
    const bool cortadaNoLimite = achados.cortadaNoLimite;
    std::vector<Trecho> trechos;
    size_t inicio = 0;
    auto acrescenta = [&](size_t fim, bool cortado) {
        if (!SoBrancos(janela, inicio, fim)) trechos.push_back({inicio, fim, cortado});
        inicio = fim;
    };
    if (!parcial && !cortadaNoLimite) {
        *consumido = leitor.Fim();
        return TrechosDoParagrafo(janela, fins);
    }
    // With more text to come, an end that nothing follows may be the point
    // of an abbreviation that the next word would have kept.
    if (parcial && !cortadaNoLimite)
        while (!fins.empty() && fins.back().itensDepois < 2) fins.pop_back();
    if (!fins.empty()) {
        for (const Fim& f : fins) acrescenta(f.offset, false);
    } else {
        acrescenta(CortaEmBranco(janela, std::min(kMaxSemFim, janela.size())), true);
    }
    *consumido = inicio;
    return trechos;
}

std::vector<Trecho> CortaParagrafo(Revisor& revisor, const LeitorTexto& leitor, size_t* consumido) {
    if (!leitor.Completo() || leitor.Fim() > kParagrafoCurto) return CortaFrases(revisor, leitor, consumido);
    const std::string janela = Janela(leitor.Texto(), leitor.Fim());
    // A stand-in byte is chosen by the text it goes into.
    if (janela.find(kMarcaForaDoWindows1252) != std::string::npos) return CortaFrases(revisor, leitor, consumido);
    if (!TemFimAntesDoUltimo(janela)) {
        *consumido = leitor.Fim();
        return TrechosDoParagrafo(janela, {});
    }
    if (!AbreComPalavra(janela)) return CortaFrases(revisor, leitor, consumido);
    const Fins achados = AchaFins(revisor, kFraseVazia, janela);
    if (achados.cortadaNoLimite) return CortaFrases(revisor, leitor, consumido);
    *consumido = leitor.Fim();
    return TrechosDoParagrafo(janela, achados.fins);
}
