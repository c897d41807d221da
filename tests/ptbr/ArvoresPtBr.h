// The fixture of the pt-BR tests that read the parse trees a review writes
// to its trace.
#pragma once
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ptbr/LexicoPtBr.h"

namespace cotejo::ptbr {

// The review's trace, one parse tree after another.
class ArvoresPtBr : public TracoPtBr {
protected:
    // The lines of the counted parses, tabs taken off; one entry per parse.
    std::vector<std::vector<std::string>> Arvores(const char* frase) {
        std::remove(caminho_.c_str());
        const int n = VorRevisar(frase, 0, 0, 0);
        std::ifstream f(caminho_, std::ios::binary);
        std::vector<std::vector<std::string>> arvores;
        std::string linha;
        while (std::getline(f, linha)) {
            while (!linha.empty() && (linha.back() == '\r' || linha.back() == '\n')) linha.pop_back();
            if (linha.find(">>>>>>>>>><<<<<<<<<<") != std::string::npos) {
                arvores.emplace_back();
            } else if (!arvores.empty() && linha.compare(0, 20, "Total de casamentos:") != 0) {
                arvores.back().push_back(linha.substr(linha.find_first_not_of('\t') == std::string::npos
                                                          ? linha.size()
                                                          : linha.find_first_not_of('\t')));
            }
        }
        EXPECT_EQ(static_cast<int>(arvores.size()), n) << frase;
        return arvores;
    }

    // True when the lines hold these, one right after the other.
    static bool Seguidas(const std::vector<std::string>& arvore, const std::vector<std::string>& seguidas) {
        for (size_t i = 0; i + seguidas.size() <= arvore.size(); ++i) {
            size_t k = 0;
            while (k < seguidas.size() && arvore[i + k] == seguidas[k]) ++k;
            if (k == seguidas.size()) return true;
        }
        return false;
    }
};

}  // namespace cotejo::ptbr
