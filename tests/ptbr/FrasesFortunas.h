// Sentences of the fortunes, the running text the real-lexicon tests
// review whole, and the fixture that reviews them.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "parser/BuscaCasamento.h"
#include "ptbr/LexicoPtBr.h"
#include "support/Traco.h"

namespace cotejo::ptbr {

inline constexpr char kFortunas[] = "/usr/share/games/fortunes/brasil";

// The first n sentences of at least three words of the fortunes, in
// Windows-1252: each fortune's lines joined, its author's line left out,
// cut after . ! ? and a blank.
inline std::vector<std::string> Frases(size_t n) {
    std::ifstream f(kFortunas);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string todo = ss.str();
    std::vector<std::string> saida;
    size_t i = 0;
    while (i < todo.size() && saida.size() < n) {
        size_t fim = todo.find("\n%\n", i);
        if (fim == std::string::npos) fim = todo.size();
        std::string bloco, linha;
        std::istringstream linhas(todo.substr(i, fim - i));
        while (std::getline(linhas, linha))
            if (linha.rfind("--", 0) != 0 && linha.find("\t--") == std::string::npos) bloco += linha + " ";
        i = fim + 3;
        size_t a = 0;
        for (size_t k = 0; k < bloco.size() && saida.size() < n; ++k) {
            const char c = bloco[k];
            if ((c != '.' && c != '!' && c != '?') || (k + 1 < bloco.size() && bloco[k + 1] != ' ')) continue;
            std::string frase = bloco.substr(a, k + 1 - a), cp;
            a = k + 1;
            frase.erase(0, frase.find_first_not_of(' '));
            size_t palavras = 1;
            for (char x : frase) palavras += x == ' ';
            if (palavras >= 3 && ParaCp1252(frase, &cp)) saida.push_back(cp);
        }
    }
    return saida;
}

// The fixture of the checks that review the fortunes twice, with a run
// limit set two ways: what each review spent, its result and its trace.
class FortunasPtBr : public TracoPtBr {
protected:
    void SetUp() override {
        if (!Existe(kFortunas)) GTEST_SKIP() << kFortunas << " is missing (make deps installs fortunes-br)";
        TracoPtBr::SetUp();
        LimitesPadrao.relatorio = &contas_;
        // Enough for the search alone to end most failed searches; the
        // benchmark checks every sentence of the running text at ten times
        // the run's own budget.
        LimitesPadrao.passos = 2000000;
    }
    void TearDown() override {
        LimitesPadrao = salvos_;
        LexicoPtBr::TearDown();
    }

    struct Resultado {
        int casamentos;
        ContasBusca contas;
        std::string traco;
    };
    // A review under LimitesPadrao as the test has set it.
    Resultado Revisa(const std::string& frase) {
        arquivo_.Esvazia();
        const int n = VorRevisar(frase.c_str(), 0, 0, 0);
        return {n, contas_, arquivo_.Conteudo()};
    }

    const LimitesBusca salvos_ = LimitesPadrao;
    ContasBusca contas_;
};

}  // namespace cotejo::ptbr
