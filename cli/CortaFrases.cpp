#include "CortaFrases.h"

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

}  // namespace

std::vector<Trecho> CortaFrases(Revisor& revisor, const LeitorTexto& leitor, size_t* consumido) {
    const std::string& t = leitor.Texto();
    const bool parcial = !leitor.Completo();
    size_t limite = leitor.Fim();
    if (parcial && limite > LeitorTexto::kJanela) limite = CortaEmBranco(t, LeitorTexto::kJanela);
    std::string janela = t.substr(0, limite);
    for (char& c : janela)
        if (c == '\n') c = ' ';
    while (!janela.empty() && EhBrancoTexto(janela.back())) janela.pop_back();

    const Revisao& r = revisor.Revisa(janela);
    std::vector<ItemTraco> itens = LeItens(r.traco);
    Alinha(r.texto, &itens);
    std::vector<Fim> fins;
    size_t itensPostos = 0;
    const ItemTraco* ultimo = nullptr;
    for (const ItemTraco& item : itens) {
        if (item.texto.empty()) continue;
        ultimo = &item;
        ++itensPostos;
        for (Fim& f : fins) ++f.itensDepois;
        if (!EhFimDeFrase(item) || item.inicio < 0) continue;
        size_t fim = static_cast<size_t>(item.inicio) + item.texto.size();
        if (fim <= (fins.empty() ? 0 : fins.back().offset)) continue;
        fins.push_back({fim, 0});
    }
    // The library cuts a text at its item limit right after a sentence end,
    // or, with no end among them, before its first item.
    const bool cortadaNoLimite =
        ultimo ? EhFimDeFrase(*ultimo) && !fins.empty() && !SoBrancos(janela, fins.back().offset, janela.size())
               : !janela.empty();
    std::vector<Trecho> trechos;
    size_t inicio = 0;
    auto acrescenta = [&](size_t fim, bool cortado) {
        if (!SoBrancos(janela, inicio, fim)) trechos.push_back({inicio, fim, cortado});
        inicio = fim;
    };
    if (!parcial && !cortadaNoLimite) {
        for (const Fim& f : fins) acrescenta(f.offset, false);
        acrescenta(janela.size(), false);
        *consumido = leitor.Fim();
        return trechos;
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
