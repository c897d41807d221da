// Reached by no export: kept as a designed part of the system; the tests call it.
#include "checker/PalavrasMarcadas.h"

#include <cstring>
#include <utility>

#include "checker/Locucoes.h"
#include "checker/Verificador.h"

namespace cotejo {

// Selects the marked words that the current masks allow, sorts them and answers lookups on the
// result. MontaTabelaPalavras fills PalavrasMarcadas and its counter, OrdenaTabelaPalavras puts
// those rows in strcmp order, and BuscaPalavraMarcada then runs a binary search over them, so the
// calls must come in that order. A search before sorting can miss words that are present. Both
// building and searching read MascarasAtuais, so after those masks change the table has to be
// built and sorted again for newly allowed words to appear.
int CopiaPalavrasMarcadas(const RegistroPalavraMarcada* fonte, uint32_t mascara1, uint32_t mascara2,
                          RegistroPalavraMarcada (&copia)[kCapacidadePalavrasMarcadas], uint32_t& contador) {
    uint32_t n = 0;
    // The source carries no length: a row with an empty Texto ends it, so no real row may have an
    // empty text and that closing row must exist.
    for (const RegistroPalavraMarcada* r = fonte; r->Texto[0] != '\0'; ++r) {
        // A row stays when either mask shares a bit with its filter. With mascara1 = 6 and
        // mascara2 = 0, a row with MascaraA = 4 is kept because 4 & 6 = 4, whatever its MascaraB
        // holds. If both filters are 0, no row passes and the count becomes 0.
        if ((r->MascaraA & mascara1) == 0 && (r->MascaraB & mascara2) == 0) continue;
        // The row is copied with its masks unfiltered; BuscaPalavraMarcada narrows them at lookup
        // time.
        copia[n++] = *r;
        // The test follows the store, so no write goes past the end. Filling the last slot already
        // counts as the error 2, even if no further row would match, and a successful copy
        // therefore holds at most kCapacidadePalavrasMarcadas - 1 rows.
        if (n == kCapacidadePalavrasMarcadas) return 2;
    }
    contador = n;
    return 0;
}

// Sorts v[lo..hi], both ends included, in place by a two-way partition around the middle row. It
// uses the same strcmp order as BuscaRegistroLocucao, and the two must stay the same or lookups
// fail. Rows with equal Texto may change places. For c, a, b the pivot is a: the first swap gives
// a, c, b, leaving i = 1 and j = 0, and the next round sorts rows 1 and 2 into b, c.
void OrdenaPalavrasMarcadas(RegistroPalavraMarcada* v, int lo, int hi) {
    while (lo < hi) {
        // The pivot is a copy because the swaps below may move the row it came from; a reference
        // would change its value in the middle of the partition. The midpoint is written as an
        // offset from lo so that the sum cannot overflow.
        const RegistroPalavraMarcada pivo = v[lo + (hi - lo) / 2];
        int i = lo, j = hi;
        while (i <= j) {
            while (std::strcmp(v[i].Texto, pivo.Texto) < 0) ++i;
            while (std::strcmp(pivo.Texto, v[j].Texto) < 0) --j;
            // Both scans stop on rows equal to the pivot, so neither runs off the range. Stepping
            // both indexes after the swap is what guarantees progress when equal texts meet;
            // without it the loop would swap the same pair forever. When i equals j the row is
            // swapped with itself and the indexes still cross.
            if (i <= j) {
                std::swap(v[i], v[j]);
                ++i;
                --j;
            }
        }
        // Recurse into the smaller part only, so the depth stays logarithmic.
        if (j - lo < hi - i) {
            OrdenaPalavrasMarcadas(v, lo, j);
            // The larger part is handled by the next round of the outer loop instead of a call.
            // Each nested call gets at most half of its range, so a thousand rows need about ten
            // levels. Any row left between j and i equals the pivot and is already in place.
            lo = i;
        } else {
            OrdenaPalavrasMarcadas(v, i, hi);
            hi = j;
        }
    }
}

// Filters the fixed source table with the two current masks into the object's own array. The
// result is 0 on success or 2 when the array fills up, and callers need to check it before
// sorting.
int Verificador::MontaTabelaPalavras() {
    return CopiaPalavrasMarcadas(TabelaPalavrasMarcadas, MascarasAtuais[0], MascarasAtuais[1], PalavrasMarcadas,
                                 ContadorPalavrasMarcadas);
}

void Verificador::OrdenaTabelaPalavras() {
    // With no rows there is no valid last index, so the sort is skipped. A single row gives the
    // range 0..0, which the sort leaves at once.
    if (ContadorPalavrasMarcadas > 0) QuickSortPalavras(0, static_cast<int>(ContadorPalavrasMarcadas) - 1);
}

void Verificador::QuickSortPalavras(int lo, int hi) {
    // The bounds are checked against the array's capacity and not against the number of filled
    // rows, so the caller must pass a hi below the counter. A range with hi at or below lo passes
    // here and sorts nothing.
    if (lo < 0 || hi >= kCapacidadePalavrasMarcadas) return;
    OrdenaPalavrasMarcadas(PalavrasMarcadas, lo, hi);
}

// Returns 0 when the word is found and -1 when it is not, unlike the 1 and 0 of the search it
// calls. A null palavra also gives -1, because that search treats it as a miss.
int Verificador::BuscaPalavraMarcada(const char* palavra, uint32_t* mascaraA, uint32_t* mascaraB) const {
    // The row's masks go to locals first, so they can be narrowed before the caller sees them and
    // the caller's variables keep their values on a miss.
    uint32_t a = 0, b = 0;
    if (!BuscaRegistroLocucao(PalavrasMarcadas, ContadorPalavrasMarcadas, palavra, &a, &b)) return -1;
    // Only the bits allowed now are reported: a row with mask 6 under a current mask of 2 gives 2.
    // One of the two results may be 0 for a found word, since a match on the other mask was enough
    // for the row to be kept.
    if (mascaraA) *mascaraA = a & MascarasAtuais[0];
    if (mascaraB) *mascaraB = b & MascarasAtuais[1];
    return 0;
}

}  // namespace cotejo
