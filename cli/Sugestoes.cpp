// Suggestions: the words that sound alike, nearest spelling first, then the
// library's other finds.
#include "Sugestoes.h"

#include <algorithm>
#include <cstring>

namespace {

std::vector<std::string> PedeSugestoes(const std::string& palavra, int modo, int fatia, ListaSugestoes& buffer) {
    VorSetarSemelhantes(modo);
    uint32_t n = 0;
    VorSemelhantes(palavra.c_str(), &buffer, &n, fatia);
    std::vector<std::string> lista;
    for (uint32_t i = 0; i < n && i < 100; ++i) {
        const Palavra& p = buffer.palavras[i];
        lista.emplace_back(p.letters, std::min<size_t>(p.length, sizeof p.letters));
    }
    return lista;
}

unsigned char Minuscula(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 0x20);
    return c;
}

// The letter without its accent, in lower case.
unsigned char SemAcento(unsigned char c) {
    static const char kBase[] = "aaaaaaeceeeeiiiidnooooo/ouuuuyty";  // 0xE0 to 0xFF
    c = Minuscula(c);
    return c >= 0xE0 ? static_cast<unsigned char>(kBase[c - 0xE0]) : c;
}

// Letters a Brazilian writer swaps because they sound alike.
bool SoamIgual(unsigned char a, unsigned char b) {
    static const char* const kPares[] = {"sz", "sc", "gj", "xs", "xz", "ei", "ou", "lu"};
    for (const char* par : kPares) {
        unsigned char x = static_cast<unsigned char>(par[0]), y = static_cast<unsigned char>(par[1]);
        if ((a == x && b == y) || (a == y && b == x)) return true;
    }
    return false;
}

// The cost of adding or dropping the letter at i: a silent h, or a letter
// that doubles the one before it, costs half.
int CustoLetra(const std::string& w, size_t i) {
    unsigned char c = Minuscula(static_cast<unsigned char>(w[i]));
    bool dobra = i > 0 && Minuscula(static_cast<unsigned char>(w[i - 1])) == c;
    return c == 'h' || dobra ? 2 : 4;
}

// Edit distance in quarters of an edit: an accent costs 1, letters that
// sound alike 2, any other change 4.
int Distancia(const std::string& de, const std::string& para) {
    std::vector<int> anterior(para.size() + 1), atual(para.size() + 1);
    anterior[0] = 0;
    for (size_t j = 1; j <= para.size(); ++j) anterior[j] = anterior[j - 1] + CustoLetra(para, j - 1);
    for (size_t i = 1; i <= de.size(); ++i) {
        atual[0] = anterior[0] + CustoLetra(de, i - 1);
        for (size_t j = 1; j <= para.size(); ++j) {
            unsigned char a = Minuscula(static_cast<unsigned char>(de[i - 1]));
            unsigned char b = Minuscula(static_cast<unsigned char>(para[j - 1]));
            int troca = a == b ? 0 : SemAcento(a) == SemAcento(b) ? 1 : SoamIgual(SemAcento(a), SemAcento(b)) ? 2 : 4;
            atual[j] = std::min({anterior[j] + CustoLetra(de, i - 1), atual[j - 1] + CustoLetra(para, j - 1),
                                 anterior[j - 1] + troca});
        }
        std::swap(anterior, atual);
    }
    return anterior[para.size()];
}

}  // namespace

std::vector<std::string> Sugestoes(const std::string& palavra, int modo, int fatia, ListaSugestoes& buffer) {
    std::vector<std::string> parecidas = PedeSugestoes(palavra, 0, fatia, buffer);
    std::stable_sort(parecidas.begin(), parecidas.end(), [&](const std::string& a, const std::string& b) {
        return Distancia(palavra, a) < Distancia(palavra, b);
    });
    std::vector<std::string> resto = modo == 0 ? std::vector<std::string>{} : PedeSugestoes(palavra, modo, fatia, buffer);
    VorSetarSemelhantes(modo);
    std::vector<std::string> lista;
    for (std::vector<std::string>* parte : {&parecidas, &resto})
        for (std::string& s : *parte)
            if (std::find(lista.begin(), lista.end(), s) == lista.end()) lista.push_back(std::move(s));
    return lista;
}

bool ListaContem(const std::vector<std::string>& sugestoes, const std::string& palavra) {
    auto igual = [&](const std::string& s) {
        return s.size() == palavra.size() &&
               std::equal(s.begin(), s.end(), palavra.begin(), [](char a, char b) {
                   return Minuscula(static_cast<unsigned char>(a)) == Minuscula(static_cast<unsigned char>(b));
               });
    };
    return std::any_of(sugestoes.begin(), sugestoes.end(), igual);
}
