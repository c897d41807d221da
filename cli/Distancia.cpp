// The weighted edit distance of the suggestions: letters and the spellings
// that Brazilian pronunciation makes one.
#include "Distancia.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "Conversao.h"

namespace {

using Letras = PalavraMedida;

unsigned char Em(const Letras& w, size_t i) { return i < w.size() ? static_cast<unsigned char>(w.base[i]) : 0; }
unsigned char SemCedilha(unsigned char c) { return c == 0xE7 ? 'c' : c; }

bool Vogal(unsigned char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
bool AntesDeEouI(const Letras& w, size_t i) { return Em(w, i) == 'e' || Em(w, i) == 'i'; }
bool Consoante(unsigned char c) { return c >= 'a' && c <= 'z' && !Vogal(c); }

// Letters swapped for one another because they sound alike: s, z and x;
// e and i; o and u; l and u. A letter's bit is each group it is in.
constexpr std::array<uint8_t, 256> kGruposSom = [] {
    std::array<uint8_t, 256> g{};
    g['s'] = g['z'] = g['x'] = 1;
    g['e'] = g['i'] = 2;
    g['o'] = 4;
    g['l'] = 8;
    g['u'] = 4 | 8;
    return g;
}();

bool SoamIgual(unsigned char a, unsigned char b) { return a != b && (kGruposSom[a] & kGruposSom[b]); }

enum Som : uint8_t { kS = 1, kZ, kX, kJ };

using Grafia = PalavraMedida::Grafia;
using Grafias = PalavraMedida::Grafias;

void Acrescenta(Grafias& g, size_t letras, Som som) { g.g[g.n++] = {static_cast<uint8_t>(letras), som}; }

Grafias GrafiasEm(const Letras& w, size_t i) {
    Grafias g;
    const unsigned char c = Em(w, i), d = Em(w, i + 1);
    if (c == 's' && (d == 's' || d == 0xE7)) Acrescenta(g, 2, kS);
    if ((c == 's' || c == 'x') && d == 'c' && AntesDeEouI(w, i + 2)) Acrescenta(g, 2, kS);
    if (c == 'c' && d == 'h') Acrescenta(g, 2, kX);
    if (c == 0xE7 || (c == 'c' && AntesDeEouI(w, i + 1))) Acrescenta(g, 1, kS);
    if (c == 's') Acrescenta(g, 1, i > 0 && Vogal(Em(w, i - 1)) && Vogal(d) ? kZ : kS);
    if (c == 'z') Acrescenta(g, 1, kZ);
    if (c == 'x') Acrescenta(g, 1, kX);
    if (c == 'j' || (c == 'g' && AntesDeEouI(w, i + 1))) Acrescenta(g, 1, kJ);
    return g;
}

int CustoSom(uint8_t a, uint8_t b) {
    if (a == b) return 1;
    return (a == kS && b == kZ) || (a == kZ && b == kS) ? 2 : INT_MAX;
}

// The cost of adding or dropping the letter at i: a silent h, a blank, a
// hyphen, a letter that doubles the one before it, an r or l after a
// consonant, or the e or i that Brazilian speech puts between a stop (or f
// or v) and a consonant ("peneu" for pneu, "ritimo" for ritmo; not after a
// c or g, which the vowel would soften), costs half.
int CustoLetra(const Letras& w, size_t i) {
    unsigned char c = Em(w, i);
    bool dobra = i > 0 && Em(w, i - 1) == c;
    bool encontro = (c == 'r' || c == 'l') && i > 0 && Consoante(Em(w, i - 1));
    auto oclusiva = [](unsigned char x) { return x != 0 && std::strchr("bdfkptv", x) != nullptr; };
    const unsigned char d = Em(w, i + 1);
    bool epentese = (c == 'e' || c == 'i') && i > 0 && oclusiva(Em(w, i - 1)) && Consoante(d) && d != 'r' &&
                    d != 'l' && d != 'h';
    return c == 'h' || c == ' ' || c == '-' || dobra || encontro || epentese ? 2 : 4;
}

int Troca(const Letras& de, size_t i, const Letras& para, size_t j) {
    if (de.minusculas[i] == para.minusculas[j]) return 0;
    const unsigned char a = SemCedilha(Em(de, i)), b = SemCedilha(Em(para, j));
    if (a == b) return 1;
    if (SoamIgual(a, b)) return 2;
    const bool rl = (a == 'r' && b == 'l') || (a == 'l' && b == 'r');
    if (rl && i > 0 && j > 0 && Consoante(Em(de, i - 1)) && Consoante(Em(para, j - 1))) return 2;
    // Before a consonant, a blank or the word's end, m and n are one nasal
    // sound: "tanbém", "con certeza"; not before an h (nh).
    auto nasal = [](const Letras& w, size_t k) {
        const unsigned char d = Em(w, k + 1);
        return !Vogal(d) && d != 'h' && d != 'y';
    };
    const bool mn = (a == 'm' && b == 'n') || (a == 'n' && b == 'm');
    return mn && nasal(de, i) && nasal(para, j) ? 2 : 4;
}

}  // namespace

// A floor of the distance from how many of each letter two words have. An
// edit changes those counts little for what it costs: a letter added or
// dropped costs at least 2, one for another 4 and changes two counts, an
// accent or a swap of neighbours changes none. Weighed so that no edit
// changes the weighed sum by more than four times its cost: 8 for each of
// the letters that no cheap rule reads, 4 for those of the pairs that
// sound alike (e for i, o for u, l for u, r for l, m for n), and 1 for
// those of the spellings of one sound, whose cheapest rule, "xc" for "ss" at
// 1, changes four counts.
// Where each counted letter's count is kept: the three groups start at 0,
// 16 and 24, so that each sum runs over a whole block.
constexpr std::array<uint8_t, 256> kCasaDaLetra = [] {
    std::array<uint8_t, 256> casa{};
    casa.fill(0xFF);
    auto poe = [&](const char* letras, uint8_t inicio) {
        for (uint8_t k = 0; letras[k]; ++k) casa[static_cast<unsigned char>(letras[k])] = static_cast<uint8_t>(inicio + k);
    };
    poe("abdfkpqtvwy", 0);
    poe("eioulrmn", 16);
    poe("szx\xE7" "cjgh", 24);
    return casa;
}();
static_assert(std::tuple_size_v<decltype(PalavraMedida::contagem)> == 32);

int Diferenca(const uint8_t* a, const uint8_t* b, size_t n) {
    int soma = 0;
    for (size_t k = 0; k < n; ++k) soma += std::abs(a[k] - b[k]);
    return soma;
}

bool AlemDoLimite(const PalavraMedida& a, const PalavraMedida& b, int limite) {
    const uint8_t *x = a.contagem.data(), *y = b.contagem.data();
    return 8 * Diferenca(x, y, 16) + 4 * Diferenca(x + 16, y + 16, 8) + Diferenca(x + 24, y + 24, 8) > 4 * limite;
}

PalavraMedida::PalavraMedida(const std::string& palavra) {
    for (char c : palavra) {
        minusculas.push_back(static_cast<char>(Minuscula(static_cast<unsigned char>(c))));
        base.push_back(static_cast<char>(LetraBase(static_cast<unsigned char>(c))));
    }
    grafias.reserve(base.size());
    custoLetra.reserve(base.size());
    for (size_t i = 0; i < base.size(); ++i) {
        if (const uint8_t k = kCasaDaLetra[static_cast<unsigned char>(base[i])]; k != 0xFF && contagem[k] < 0xFF) ++contagem[k];
        grafias.push_back(GrafiasEm(*this, i));
        custoLetra.push_back(static_cast<uint8_t>(CustoLetra(*this, i)));
    }
}

int Distancia(const std::string& palavra, const std::string& outra, int limite) {
    return Distancia(PalavraMedida(palavra), PalavraMedida(outra), limite);
}

constexpr size_t kLonga = 6;
constexpr int kParOmitido = 6;

int Distancia(const PalavraMedida& de, const PalavraMedida& para, int limite) {
    if (limite < INT_MAX / 8 && AlemDoLimite(de, para, limite)) return INT_MAX;
    const size_t n = de.size(), m = para.size();
    thread_local std::vector<int> d;
    d.assign((n + 1) * (m + 1), INT_MAX);
    auto at = [&](size_t i, size_t j) -> int& { return d[i * (m + 1) + j]; };
    auto reduz = [&](size_t i, size_t j, int v) { at(i, j) = std::min(at(i, j), v); };
    at(0, 0) = 0;
    // A long word's writer who skips a syllable drops two letters in a row
    // ("difente"): one slip, costed as one and a half.
    const bool longa = n >= kLonga;
    // Every step moves forward, so each cell is final when it is reached.
    for (size_t i = 0; i <= n; ++i) {
        // Every way to the end passes through this row, which is final, or
        // leaps over it from the row before, as a swap or a spelling of two
        // letters does: the next row holds just those leaps yet.
        const int aqui = *std::min_element(&at(i, 0), &at(i, 0) + m + 1);
        const int salto = i < n ? *std::min_element(&at(i + 1, 0), &at(i + 1, 0) + m + 1) : INT_MAX;
        if (std::min(aqui, salto) > limite) return INT_MAX;
        for (size_t j = 0; j <= m; ++j) {
            const int v = at(i, j);
            // Costs only add up: no way on from here ends within the bound.
            if (v > limite) continue;
            if (i < n) reduz(i + 1, j, v + de.custoLetra[i]);
            if (j < m) reduz(i, j + 1, v + para.custoLetra[j]);
            if (longa && j + 1 < m) reduz(i, j + 2, v + kParOmitido);
            if (i == n || j == m) continue;
            reduz(i + 1, j + 1, v + Troca(de, i, para, j));
            if (i + 1 < n && j + 1 < m && Em(de, i) == Em(para, j + 1) && Em(de, i + 1) == Em(para, j) &&
                Em(de, i) != Em(de, i + 1))
                reduz(i + 2, j + 2, v + 3);
            const Grafias& da = de.grafias[i];
            const Grafias& db = para.grafias[j];
            for (const Grafia& a : std::span(da.g, da.n))
                for (const Grafia& b : std::span(db.g, db.n))
                    if (CustoSom(a.som, b.som) != INT_MAX) reduz(i + a.letras, j + b.letras, v + CustoSom(a.som, b.som));
        }
    }
    return at(n, m) > limite ? INT_MAX : at(n, m);
}
