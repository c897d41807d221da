// The running-text counts: one "word count" line each, UTF-8, read once.
#include "Frequencias.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "Conversao.h"

namespace {

// Loads the word counts into one table and answers lookups from it. AbreFrequencias fills a map
// for the counts and two parallel vectors, the words and their measured forms, in file order;
// Frequencia searches the map after the same lower-casing that loading applied. Nothing here
// locks, so loading must be over before other threads look words up.
struct Tabela {
    std::unordered_map<std::string, uint32_t> contagens;
    std::vector<std::string> palavras;
    std::vector<PalavraMedida> medidas;
    uint64_t total = 0;  // the words of the text
};

// Process-wide: read before the workers start, read-only after.
Tabela& A() {
    static Tabela t;
    return t;
}

}  // namespace

void AbreFrequencias(const std::string& lexico) {
    Tabela& t = A();
    t = Tabela{};
    const size_t ponto = lexico.rfind(".lex");
    // A name that does not end in ".lex" leaves the table empty.
    if (ponto == std::string::npos || ponto + 4 != lexico.size()) return;
    std::ifstream f(lexico.substr(0, ponto) + ".frequencias.txt");
    std::string linha, palavra, cp;
    while (std::getline(f, linha)) {
        std::istringstream campos(linha);
        uint32_t n = 0;
        if (!(campos >> palavra >> n) || !ParaWindows1252(palavra, &cp)) continue;
        cp = Minusculas(cp);
        // The first line of a word wins: a later one with the same lower-case form is neither
        // summed nor listed again.
        if (t.contagens.emplace(cp, n).second) {
            t.palavras.push_back(cp);
            t.total += n;
        }
    }
    t.medidas.reserve(t.palavras.size());
    for (const std::string& w : t.palavras) t.medidas.emplace_back(w);
}

uint32_t Frequencia(const std::string& palavra) {
    const Tabela& t = A();
    if (t.contagens.empty()) return 0;
    const size_t branco = palavra.find(' ');
    if (branco != std::string::npos) {
        const uint64_t juntas = uint64_t{Frequencia(palavra.substr(0, branco))} * Frequencia(palavra.substr(branco + 1));
        // Adding total - 1 rounds up: with a total of 1000000, counts 10 and 20 give 200, so 1; a
        // part with count 0 gives 0.
        return static_cast<uint32_t>((juntas + t.total - 1) / t.total);
    }
    auto i = t.contagens.find(Minusculas(palavra));
    return i == t.contagens.end() ? 0 : i->second;
}

const std::vector<std::string>& PalavrasFrequentes() { return A().palavras; }

const std::vector<PalavraMedida>& PalavrasFrequentesMedidas() { return A().medidas; }
