#include "lexicon/TabelaCategorias.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lexicon/JDV.h"

namespace cotejo {

CategoriaTabela TabelaCategorias[NumCategorias];

namespace {

const char LetrasCategorias[NumCategorias + 1] = "?abcdefghijklmpqrs";

struct Linha {
    std::string codigo;
    uint8_t a, b, c;
};

std::vector<Linha> LinhasDe(unsigned categoria) {
    static const char graus[] = "nopr";
    std::vector<Linha> linhas;
    auto generoNumero = [](unsigned d, uint8_t& g, uint8_t& n) {
        g = d < 3 ? 1 : 2;
        n = d % 2 ? 1 : 2;
    };
    switch (categoria) {
    case Abrev: case Art: case Num: case Pro: case Sig:
        for (unsigned d = 1; d <= 4; ++d) {
            Linha l{std::string(1, char('0' + d)), 0, 0, 0};
            generoNumero(d, l.a, l.b);
            linhas.push_back(l);
        }
        break;
    case Adj: case Sub: case Nom: {
        unsigned numGraus = categoria == Adj ? 4 : 3;
        for (unsigned d = 1; d <= 4; ++d) {
            for (unsigned g = 0; g < numGraus; ++g) {
                Linha l{std::string{char('0' + d), graus[g]}, 0, 0, uint8_t(g + 1)};
                generoNumero(d, l.a, l.b);
                linhas.push_back(l);
            }
        }
        break;
    }
    case Adv:
        for (unsigned g = 0; g < 4; ++g) linhas.push_back({std::string(1, graus[g]), uint8_t(g + 1), 0, 0});
        break;
    case Ver:
        for (unsigned r = 0; r < NumLinhasVerbo; ++r) {
            char codigo[3];
            Linha l{std::string(codigo, CodigoLinhaVerbo(r, codigo)), 0, 0, 0};
            if (r < LinhaGerundio) {
                static const uint8_t formas[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
                unsigned d = r % 6 + 1;
                l.a = formas[r / 6];
                l.b = uint8_t((d - 1) % 3 + 1);
                l.c = uint8_t(d <= 3 ? 1 : 2);
            } else if (r == LinhaGerundio) {
                l.a = 13;
            } else {
                unsigned k = r - PrimeiraLinhaParticipio;
                l.a = k < 4 ? 14 : 15;
                generoNumero(k % 4 + 1, l.b, l.c);
            }
            linhas.push_back(l);
        }
        break;
    default:
        break;
    }
    return linhas;
}

}  // namespace

std::size_t CodigoLinhaVerbo(unsigned linha, char* codigo) {
    static const char* const tempos[] = {"aa", "ab", "ac", "ad", "ae", "af", "ba", "bb", "bg", "ch", "di"};
    if (linha < LinhaGerundio) {
        std::memcpy(codigo, tempos[linha / 6], 2);
        codigo[2] = char('1' + linha % 6);
        return 3;
    }
    if (linha == LinhaGerundio) {
        codigo[0] = 'e';
        return 1;
    }
    unsigned k = linha - PrimeiraLinhaParticipio;
    codigo[0] = k < 4 ? 'f' : 'g';
    codigo[1] = char('1' + k % 4);
    return 2;
}

void InicializaTabelaCategorias(uint32_t* err) {
    *err = ErroNenhum;
    for (unsigned i = 0; i < NumCategorias; ++i) {
        CategoriaTabela& t = TabelaCategorias[i];
        LiberaCategoriaTabela(i);
        t.Letra = LetrasCategorias[i];
        t.NumLinhas = 0;
        std::vector<Linha> linhas = LinhasDe(i);
        if (linhas.empty()) continue;
        t.Codigos = static_cast<char*>(std::calloc(linhas.size(), 3));
        t.Triplas = static_cast<uint8_t*>(std::calloc(linhas.size(), 3));
        if (!t.Codigos || !t.Triplas) {
            LiberaCategoriaTabela(i);
            *err = ErroMemoria;
            return;
        }
        for (std::size_t r = 0; r < linhas.size(); ++r) {
            std::memcpy(t.Codigos + 3 * r, linhas[r].codigo.data(), linhas[r].codigo.size());
            t.Triplas[3 * r] = linhas[r].a;
            t.Triplas[3 * r + 1] = linhas[r].b;
            t.Triplas[3 * r + 2] = linhas[r].c;
        }
        t.NumLinhas = uint8_t(linhas.size());
    }
}

void LiberaCategoriaTabela(unsigned categoria) {
    CategoriaTabela& t = TabelaCategorias[categoria];
    std::free(t.Codigos);
    std::free(t.Triplas);
    t.Codigos = nullptr;
    t.Triplas = nullptr;
}

void LiberaTabelaCategorias() {
    for (unsigned i = 0; i < Mes; ++i) LiberaCategoriaTabela(i);
}

uint8_t DeterminaCategoria(char letra, uint32_t* err) {
    for (unsigned i = 0; i < NumCategorias; ++i) {
        if (TabelaCategorias[i].Letra == letra && letra != '\0') return uint8_t(i);
    }
    DefineErroJDV(err, ErroInterno, "jdvgtcat (DeterminaCategoria)");
    return 0;
}

const char* CodigoLinha(unsigned categoria, unsigned linha) {
    const CategoriaTabela& t = TabelaCategorias[categoria];
    if (!t.Codigos || linha >= t.NumLinhas) return nullptr;
    return t.Codigos + 3 * linha;
}

}  // namespace cotejo
