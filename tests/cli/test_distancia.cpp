// The suggestions' weighed distance: its costs, and that the bound it is
// given cuts no distance that lies within the bound.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "Distancia.h"

namespace {

TEST(Distancia, CostsAsWritersSlip) {
    struct Caso {
        const char* de;
        const char* para;
        int custo;
    } const casos[] = {
        {"como", "como", 0},
        {"cmoo", "como", 3},               // neighbours swapped
        {"acao", "a\xE7\xE3o", 2},         // a cedilla and an accent
        {"pessa", "pe\xE7" "a", 1},        // ss and ç, one sound
        {"caza", "casa", 1},               // s between vowels sounds as z
        {"enxer", "encher", 1},            // ch and x
        {"jente", "gente", 1},             // j and g before e
        {"omem", "homem", 2},              // a silent h
        {"carro", "caro", 2},              // a doubled letter
        {"pobrema", "problema", 4},        // an r after a consonant, an l for an r
        {"bola", "mola", 4},
        {"tanbem", "tamb\xE9m", 3},         // n for m before a consonant, and an accent
        {"concerteza", "com certeza", 4},  // n for m before a blank, and the blank
        {"cana", "cama", 4},               // between vowels m and n differ
        {"minha", "mimha", 4},             // nor is nh an m
        {"peneu", "pneu", 2},              // the vowel that speech puts between p and n
        {"ritimo", "ritmo", 2},
        {"acesso", "acsso", 4},            // after a c the e is no such vowel
        {"difente", "diferente", 6},       // a long word's syllable skipped
        {"dite", "direte", 8},             // a short word's is two letters
        {"Casa", "CASA", 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(Distancia(c.de, c.para), c.custo) << c.de << " " << c.para;
}

// Words near one another, and far: a seed list and random slips of it,
// heavy in the letters the cheap rules read.
std::vector<std::string> Palavras() {
    std::vector<std::string> v = {"casa", "ca\xE7" "a", "cassa", "caixa", "chave", "xave", "exce\xE7\xE3o", "esse\xE7\xE3o",
                                  "gente", "jeito", "seis", "sexo", "cresce", "crece", "ch\xE3o", "m\xE3" "e", "homem",
                                  "problema", "pobrema", "pneu", "ab", "abdfkm", "pequeno", "piqueno", "ouro", "oiro",
                                  "alto", "auto", "flor", "fror", "nascer", "naser", "exceto", "esseto", "tamb\xE9m",
                                  "tanbem", "com certeza", "diferente", "difente", "ritimo", "x", ""};
    std::mt19937 rng(7);
    const std::string letras = "abcdeghijlmnopqrstuvxz\xE7\xE3\xE9 -";
    const size_t semente = v.size();
    for (int k = 0; k < 400; ++k) {
        std::string w = v[rng() % semente];
        for (int e = rng() % 4; e > 0; --e) {
            const size_t i = w.empty() ? 0 : rng() % (w.size() + 1);
            const char c = letras[rng() % letras.size()];
            switch (rng() % 3) {
                case 0: w.insert(i, 1, c); break;
                case 1: if (i < w.size()) w.erase(i, 1); break;
                default: if (i < w.size()) w[i] = c;
            }
        }
        v.push_back(w);
    }
    return v;
}

TEST(Distancia, ABoundCutsOnlyWhatLiesBeyondIt) {
    const std::vector<std::string> palavras = Palavras();
    int dentro = 0;
    for (const std::string& a : palavras)
        for (const std::string& b : palavras) {
            const int inteira = Distancia(a, b);
            for (int limite : {0, 3, 8}) {
                const int cortada = Distancia(a, b, limite);
                ASSERT_EQ(cortada, inteira <= limite ? inteira : INT_MAX) << a << " " << b << " " << limite;
                dentro += inteira <= limite;
            }
            ASSERT_EQ(Distancia(PalavraMedida(a), PalavraMedida(b), 8), Distancia(a, b, 8));
        }
    EXPECT_GT(dentro, static_cast<int>(palavras.size()) * 3);  // the bound was reached, not only passed
}

}  // namespace
