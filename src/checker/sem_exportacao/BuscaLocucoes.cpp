// Reached by no export: kept as a designed part of the system; the tests call it.
// The searches of the locution tables by kind and key.
#include "checker/Locucoes.h"

#include <cstring>

#include "checker/Verificador.h"

namespace cotejo {

// Looks a text up in sorted tables of locution records by binary search and hands back the two
// masks of the matching row. The calls come in three layers: the Verificador methods build a guard
// on TravaLexico, pick the table and its row count from the object's Locucoes, and pass everything
// to this one search. The search relies on the first contador rows being in ascending strcmp order
// of Texto. It returns 1 on a match and 0 otherwise, and it leaves the caller's masks untouched on
// a miss.
int BuscaRegistroLocucao(const RegistroLocucao* tabela, uint32_t contador, const char* chave,
                         uint32_t* mascaraA, uint32_t* mascaraB) {
    // A null table or key counts as a plain miss, so the caller cannot tell it from a text that is
    // absent.
    if (!tabela || !chave) return 0;
    // The bounds are signed and wider than contador because hi has to reach -1. An empty table
    // starts with hi = -1 and skips the loop, and a key below every row also ends there. With
    // unsigned bounds, 0 - 1 would wrap to a huge index.
    int64_t lo = 0, hi = static_cast<int64_t>(contador) - 1;
    while (lo <= hi) {
        // The midpoint rounds down, so with five rows the first probe is row (0 + 4) / 2 = 2. The
        // sum cannot overflow, since both bounds come from a 32-bit count held in 64 bits.
        int64_t meio = (lo + hi) / 2;
        // strcmp compares as unsigned bytes, so accented letters follow 'z'.
        int c = std::strcmp(chave, tabela[meio].Texto);
        // If several rows share the same Texto, the one a midpoint happens to hit first supplies
        // the masks, which need not be the first of them in the table.
        if (c == 0) {
            // Each mask pointer is optional, so a caller that only wants to know whether the text
            // exists can pass null for both.
            if (mascaraA) *mascaraA = tabela[meio].MascaraA;
            if (mascaraB) *mascaraB = tabela[meio].MascaraB;
            return 1;
        }
        // The probed row is excluded on either side, so the range shrinks on every pass and the
        // loop must end. For a key below row 2 of five, the range goes from 0..4 to 0..1.
        if (c < 0)
            hi = meio - 1;
        else
            lo = meio + 1;
    }
    return 0;
}

// Maps a kind number to one table and its own counter. The tables are named directly while the
// counters come from t, so each pair has to stay matched: a counter from another table would let
// the search run past the filled rows or miss the last ones.
int BuscaLocucaoTabela(const TabelasLocucoes& t, uint32_t tipo, const char* chave,
                       uint32_t* mascaraA, uint32_t* mascaraB) {
    switch (tipo) {
    case 0: return BuscaRegistroLocucao(TabelaExpressoes, t.ContadorExpressoes, chave, mascaraA, mascaraB);
    case 1: return BuscaRegistroLocucao(TabelaLocucoesPrep, t.ContadorPrep, chave, mascaraA, mascaraB);
    case 2: return BuscaRegistroLocucao(TabelaLocucoesMeio, t.ContadorMeio, chave, mascaraA, mascaraB);
    // An unknown kind gives the same 0 as a text that was not found.
    default: return 0;
    }
}

// Searches the table chosen by tipo, 0 to 2, in the object's own Locucoes. The conjunctive and
// explanatory tables have no kind number here and are reached through the two methods below.
int Verificador::BuscaLocucao(uint32_t tipo, const char* chave, uint32_t* mascaraA, uint32_t* mascaraB) const {
    // The guard is built before the table counters are read and lives until the function returns,
    // so it spans the whole search and the writing of the masks.
    SeguraTrava lex(TravaLexico);
    return BuscaLocucaoTabela(Locucoes, tipo, chave, mascaraA, mascaraB);
}

// Goes straight to the shared search with the Conj rows held inside Locucoes, so the sort order,
// null and miss rules of BuscaRegistroLocucao apply unchanged.
int Verificador::BuscaLocucaoConj(const char* chave, uint32_t* mascaraA, uint32_t* mascaraB) const {
    SeguraTrava lex(TravaLexico);
    return BuscaRegistroLocucao(Locucoes.Conj, Locucoes.ContadorConj, chave, mascaraA, mascaraB);
}

// Same path as BuscaLocucaoConj, over the Explic rows and their own counter.
int Verificador::BuscaLocucaoExplic(const char* chave, uint32_t* mascaraA, uint32_t* mascaraB) const {
    SeguraTrava lex(TravaLexico);
    return BuscaRegistroLocucao(Locucoes.Explic, Locucoes.ContadorExplic, chave, mascaraA,
                                mascaraB);
}
}  // namespace cotejo
