// Reading a review's item list back from its trace, and placing the items.
#include "ItensTraco.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kMarcaNumeroItens[] = "N\xFAmero de itens: ";
const char kMarcaDelimitador[] = ">>>>>>>>>> DELIMITADOR";

bool ComecaCom(const std::string& s, const std::string& prefixo) { return s.compare(0, prefixo.size(), prefixo) == 0; }

// Lines without their CR LF (a format holding "\r\n" ends in CR CR LF).
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    for (size_t inicio = 0; inicio < texto.size();) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        size_t corte = fim;
        while (corte > inicio && texto[corte - 1] == '\r') --corte;
        linhas.push_back(texto.substr(inicio, corte - inicio));
        inicio = fim + 1;
    }
    return linhas;
}

// "i) TEXT>>>>>>>>>> DELIMITADOR" or "i) SPAN -->LABELS", without the "i) ".
ItemTraco LeLinhaItem(const std::string& resto, const std::string& leituras) {
    ItemTraco item;
    const std::string marca = kMarcaDelimitador;
    if (resto.size() >= marca.size() && resto.compare(resto.size() - marca.size(), marca.size(), marca) == 0) {
        item.texto = resto.substr(0, resto.size() - marca.size());
        item.delimitador = true;
        return item;
    }
    // The labels never hold " -->"; the span text may.
    size_t seta = resto.rfind(" -->");
    item.texto = resto.substr(0, seta);
    if (seta != std::string::npos) item.rotulo = resto.substr(seta + 4);
    item.leituras = leituras;
    item.palavra = !leituras.empty();
    return item;
}

// The tokenizer's blanks between items, and the one no-break space it skips.
size_t PulaBrancos(const std::string& t, size_t p) {
    while (p < t.size()) {
        unsigned char c = static_cast<unsigned char>(t[p]);
        if (c < 1 || c > 32 || c == 7 || c == 10 || c == 11 || c == 17) break;
        ++p;
    }
    if (p < t.size() && static_cast<unsigned char>(t[p]) == 0xA0) ++p;
    return p;
}

bool CasaEm(const std::string& t, size_t p, const std::string& s) {
    return p <= t.size() && t.compare(p, s.size(), s) == 0;
}

// The trace cuts a span at 79 characters: the item goes on to the next blank.
size_t FimDoSpan(const std::string& t, size_t inicio, const std::string& s) {
    size_t fim = inicio + s.size();
    if (s.size() < 79) return fim;
    while (fim < t.size() && static_cast<unsigned char>(t[fim]) > 32) ++fim;
    return fim;
}

bool TerminaCom(const std::string& s, const std::string& sufixo) {
    return s.size() >= sufixo.size() && s.compare(s.size() - sufixo.size(), sufixo.size(), sufixo) == 0;
}

}  // namespace

const char* TipoLinhaTraco(const std::string& linha) {
    if (linha.empty()) return "vazia";
    // A tree's lines stand after their depth's tabs; the root's at none.
    const size_t recuo = linha.find_first_not_of('\t');
    if (recuo == std::string::npos) return nullptr;
    const std::string s = linha.substr(recuo);
    if (s == ")") return "fecha_no";
    if (s[0] == '(') return s.back() == '#' ? "no" : s.back() == ')' ? "folha" : nullptr;
    // A word's readings begin with a blank, a rule's text never does.
    if (ComecaCom(s, "//")) return s.size() > 2 && s[2] != ' ' ? "regra" : recuo == 0 ? "leituras" : nullptr;
    if (recuo > 0) return nullptr;
    const size_t numero = s.find_first_not_of("0123456789");
    if (numero > 0 && numero != std::string::npos && s.compare(numero, 2, ") ") == 0) {
        const std::string resto = s.substr(numero + 2);
        if (resto == ">>>>>>>>>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<<<<<<<<<<<<") return "cabecalho";
        if (TerminaCom(resto, kMarcaDelimitador)) return "delimitador";
        if (resto.find(" -->") != std::string::npos) return "item";
    }
    if (ComecaCom(s, kMarcaNumeroItens)) return "numero_itens";
    if (s == "Busca interrompida") return "interrompida";
    if (s == "Busca interrompida: mem\xF3ria esgotada") return "sem_memoria";
    if (ComecaCom(s, "Busca dispensada: ")) return "dispensada";
    if (ComecaCom(s, "Total de casamentos: ")) return "total";
    if (ComecaCom(s, "objetos: ")) return "objetos";
    if (s.find("--> ") != std::string::npos || ComecaCom(s, "[nucleo] = <")) return "desambiguacao";
    return nullptr;
}

std::vector<ItemTraco> LeItens(const std::string& traco) {
    const std::vector<std::string> linhas = Linhas(traco);
    long fimLista = static_cast<long>(linhas.size()) - 1;
    while (fimLista >= 0 && !ComecaCom(linhas[fimLista], kMarcaNumeroItens)) --fimLista;
    if (fimLista < 0) return {};
    const long n = std::atol(linhas[fimLista].c_str() + sizeof kMarcaNumeroItens - 1);
    if (n <= 0 || n > fimLista) return {};
    // Backwards from the count, so that the disambiguation's lines before the
    // list are never taken for items. An item whose line was too long to be
    // written stays empty, unplaced.
    std::vector<ItemTraco> itens(static_cast<size_t>(n));
    long j = fimLista - 1;
    if (ComecaCom(linhas[j], std::to_string(n) + ") ")) --j;  // the end item
    for (long i = n - 1; i >= 0 && j >= 0; --i) {
        std::string leituras;
        if (ComecaCom(linhas[j], "//")) leituras = linhas[j--];
        const std::string numero = std::to_string(i) + ") ";
        if (j < 0 || !ComecaCom(linhas[j], numero)) {
            if (!leituras.empty()) ++j;
            continue;
        }
        itens[static_cast<size_t>(i)] = LeLinhaItem(linhas[j].substr(numero.size()), leituras);
        --j;
    }
    return itens;
}

bool BuscaInterrompida(const std::string& traco) {
    for (const std::string& linha : Linhas(traco)) {
        const char* tipo = TipoLinhaTraco(linha);
        if (tipo && std::strcmp(tipo, "interrompida") == 0) return true;
    }
    return false;
}

// Each item starts where the tokenizer's scan stood after the one before it:
// past the blanks after its span; on its last character, when a point was
// given back to end a sentence after an abbreviation; inside the span, for
// the later members of a multi-word unit, whose spans run to the unit's end;
// or at its very start, for the second half of a split contraction.
void Alinha(const std::string& t, std::vector<ItemTraco>* itens) {
    size_t inicio = 0, fim = 0;
    bool primeiro = true;
    for (ItemTraco& item : *itens) {
        const std::string& s = item.texto;
        if (s.empty()) continue;
        std::vector<size_t> candidatos{PulaBrancos(t, primeiro ? 0 : fim)};
        if (!primeiro) {
            if (fim > inicio + 1) candidatos.push_back(fim - 1);
            if (fim >= s.size() && fim - s.size() > inicio) candidatos.push_back(fim - s.size());
            for (size_t p = inicio + 1; p + 1 < fim; ++p) candidatos.push_back(p);
            candidatos.push_back(inicio);
        }
        size_t achado = std::string::npos;
        for (size_t p : candidatos)
            if (CasaEm(t, p, s)) {
                achado = p;
                break;
            }
        if (achado == std::string::npos) achado = t.find(s, primeiro ? 0 : inicio + 1);
        if (achado == std::string::npos) continue;
        item.inicio = static_cast<long>(achado);
        inicio = achado;
        fim = FimDoSpan(t, achado, s);
        primeiro = false;
    }
}

bool EhFimDeFrase(const ItemTraco& item) {
    if (item.palavra || item.delimitador || !item.rotulo.empty()) return false;
    for (const char* fim : {".", ":", ":-", ";", "!", "?", "...", "\x85"})
        if (item.texto == fim) return true;
    return false;
}

bool SemLeitura(const ItemTraco& item) { return item.palavra && item.leituras == "//  Ind()"; }
