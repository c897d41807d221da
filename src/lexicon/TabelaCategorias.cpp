// The category table, rows and letters, built when the library is compiled.
#include "lexicon/TabelaCategorias.h"


#include "lexicon/JDV.h"

namespace cotejo {

namespace {

// The position is the category number, so the order is fixed by CategoriaLexica: Ver is 5 and
// position 5 holds 'e'. The letters n and o are left out, so Sig2, at 14, is 'p'.
constexpr char LetrasCategorias[NumCategorias + 1] = "?abcdefghijklmpqrs";

// The rows of one category; a code shorter than 3 is padded with NUL.
struct LinhasCategoria {
    uint8_t n = 0;
    char codigos[3 * NumLinhasVerbo] = {};
    uint8_t triplas[3 * NumLinhasVerbo] = {};

    // Copies tamanho characters and leaves the rest of the triple at the NUL it was initialised
    // with. The caller keeps n below NumLinhasVerbo, the room of both arrays.
    constexpr void Acrescenta(const char* codigo, std::size_t tamanho, uint8_t a, uint8_t b, uint8_t c) {
        for (std::size_t k = 0; k < tamanho; ++k) codigos[3 * n + k] = codigo[k];
        triplas[3 * n] = a;
        triplas[3 * n + 1] = b;
        triplas[3 * n + 2] = c;
        ++n;
    }
};

// With Numero, splits d from 1 to 4 into the pairs (1,1), (1,2), (2,1) and (2,2).
constexpr uint8_t Genero(unsigned d) { return d < 3 ? 1 : 2; }
constexpr uint8_t Numero(unsigned d) { return d % 2 ? 1 : 2; }

constexpr LinhasCategoria LinhasDe(unsigned categoria) {
    constexpr char graus[] = "nopr";
    LinhasCategoria l;
    switch (categoria) {
    case Abrev: case Art: case Num: case Pro: case Sig:
        for (unsigned d = 1; d <= 4; ++d) {
            const char codigo[] = {char('0' + d)};
            l.Acrescenta(codigo, 1, Genero(d), Numero(d), 0);
        }
        break;
    case Adj: case Sub: case Nom: {
        unsigned numGraus = categoria == Adj ? 4 : 3;
        // The inner loop makes the row number numGraus * (d - 1) + g. For Adj, row 5 comes from d
        // = 2 and g = 1: code "2o", triple (1, 2, 2).
        for (unsigned d = 1; d <= 4; ++d)
            for (unsigned g = 0; g < numGraus; ++g) {
                const char codigo[] = {char('0' + d), graus[g]};
                l.Acrescenta(codigo, 2, Genero(d), Numero(d), uint8_t(g + 1));
            }
        break;
    }
    case Adv:
        for (unsigned g = 0; g < 4; ++g) l.Acrescenta(&graus[g], 1, uint8_t(g + 1), 0, 0);
        break;
    case Ver:
        for (unsigned r = 0; r < NumLinhasVerbo; ++r) {
            char codigo[3] = {};
            const std::size_t tamanho = CodigoLinhaVerbo(r, codigo);
            if (r < LinhaGerundio) {
                // Six rows per form, and the values skip 11. Row 65 has r / 6 = 10 and d = 6, so
                // its triple is (12, 3, 2) beside the code "di6".
                constexpr uint8_t formas[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
                unsigned d = r % 6 + 1;
                l.Acrescenta(codigo, tamanho, formas[r / 6], uint8_t((d - 1) % 3 + 1), uint8_t(d <= 3 ? 1 : 2));
            } else if (r == LinhaGerundio) {
                l.Acrescenta(codigo, tamanho, 13, 0, 0);
            } else {
                // Two groups of four rows: row 72 gives k = 5, code "g2" and triple (15, 1, 2).
                unsigned k = r - PrimeiraLinhaParticipio;
                l.Acrescenta(codigo, tamanho, k < 4 ? 14 : 15, Genero(k % 4 + 1), Numero(k % 4 + 1));
            }
        }
        break;
    default:
        break;
    }
    return l;
}

// TabelaCategorias keeps pointers into these rows, so they must be an object of static storage,
// not a local of its initialiser.
constexpr std::array<LinhasCategoria, NumCategorias> kLinhas = [] {
    std::array<LinhasCategoria, NumCategorias> t{};
    for (unsigned i = 0; i < NumCategorias; ++i) t[i] = LinhasDe(i);
    return t;
}();

}  // namespace

constexpr std::array<CategoriaTabela, NumCategorias> TabelaCategorias = [] {
    std::array<CategoriaTabela, NumCategorias> t{};
    for (unsigned i = 0; i < NumCategorias; ++i) {
        const LinhasCategoria& l = kLinhas[i];
        // A category without rows gets null pointers, which CodigoLinha tests for.
        t[i] = {l.n, LetrasCategorias[i], l.n ? l.codigos : nullptr, l.n ? l.triplas : nullptr};
    }
    return t;
}();

// A result of 0 is also the category of '?', so the caller has to read err to tell a match from a
// failure.
uint8_t DeterminaCategoria(char letra, uint32_t* err) {
    for (unsigned i = 0; i < NumCategorias; ++i) {
        if (TabelaCategorias[i].Letra == letra && letra != '\0') return uint8_t(i);
    }
    DefineErroJDV(err, ErroInterno, "jdvgtcat (DeterminaCategoria)");
    return 0;
}

// categoria is not checked and must be below NumCategorias. A code of three characters has no NUL
// after it: "aa1" of verb row 0 runs straight into "aa2", so read at most 3.
const char* CodigoLinha(unsigned categoria, unsigned linha) {
    const CategoriaTabela& t = TabelaCategorias[categoria];
    if (!t.Codigos || linha >= t.NumLinhas) return nullptr;
    return t.Codigos + 3 * linha;
}

}  // namespace cotejo
