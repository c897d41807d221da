// Reached by no export: kept as a designed part of the system; the tests call it.
#include "word_analysis/LocucaoMeio.h"

#include <cstring>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "items/TextoItens.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

// Looks for an expression of up to three words in table 2, adding one word after each miss, so the
// shortest entry that matches wins. On success FimItem is one past the last word.
constexpr int kMaxPalavras = 3;

}  // namespace

int LocucaoMeio::ReconheceLocMeio(int primeiro) {
    const Vizinhanca v(Dono);
    PrimeiroItem = primeiro;
    Reconhecido = 0;
    // There is room for a fourth word because the loop appends the next one before it checks the
    // limit.
    char texto[(kMaxPalavras + 1) * (TextoItens::kMaxTextoItem + 1) + 1];
    texto[0] = '\0';
    int k = primeiro;
    if (PulaIntercalacao(&k)) return 0;
    PrimeiroItem = FimItem = k;
    std::strcpy(texto, v.Texto(k));
    for (;;) {
        if (FimItem - PrimeiroItem >= kMaxPalavras || FimItem >= Dono->NumItens || v.Tipo(FimItem) != ITEM_PALAVRA)
            return 0;
        uint32_t a = 0, b = 0;
        if (VerificadorGlobal.BuscaLocucao(2, texto, &a, &b)) {
            Reconhecido = 1;
            ++FimItem;
            return 1;
        }
        std::strcat(texto, " ");
        std::strcat(texto, v.Texto(FimItem + 1));
        ++FimItem;
    }
}

}  // namespace cotejo
