// Reached by no export: kept as a designed part of the system; the tests call it.
#include "word_analysis/LocucaoConjuntiva.h"

#include <cstring>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

// Recognises a conjunction of one or more words at an item and keeps its span and two masks for
// later questions. Casa settles "&", "até que" and "isto é" by hand, then looks up up to six words
// in the conjunction table, longest first. TextoLocucao and ClasseConjuncao answer from the state
// Casa leaves, and ClasseConjuncao runs Casa itself while PrimeiroItem is negative.
constexpr int kMaxPalavras = 6;

}  // namespace

int LocucaoConjuntiva::Casa(int primeiro, uint32_t filtroTipo, uint32_t filtroClasse) {
    const Vizinhanca v(Dono);
    int k = primeiro;
    if (PulaIntercalacao(&k)) return 0;
    PrimeiroItem = FimItem = k;
    if (k >= Dono->NumItens) return 0;
    if (v.Tipo(k) == ITEM_ECOMERCIAL) {
        Reconhecido = 1;
        MascaraA = 0xC00;
        return 1;
    }
    if (v.Tipo(k) != ITEM_PALAVRA) {
        Reconhecido = 0;
        return 0;
    }
    FimItem = k + 1;

    if (v.TextoE(k, "at\xE9") && v.TextoE(k + 1, "que")) {
        MascaraB = 0x81;
        MascaraA = 0x100;
        // "até que ponto" asks a question and is not a conjunction.
        if (v.TextoE(k + 2, "ponto")) return 0;
        Reconhecido = 1;
        FimItem = k + 2;
        EscreveTraco("at\xE9 que ----> CONJUNCAO\n");
        return 1;
    }
    if (v.TextoE(k, "isto") && v.TextoE(k + 1, "\xE9")) {
        MascaraB = 0x81;
        MascaraA = 0x4000;
        // The comma is required but stays outside the span, which ends at k + 2.
        if (v.Tipo(k + 2) != ITEM_VIRGULA) return 0;
        if (!(MascaraB & filtroTipo) || !(MascaraA & filtroClasse)) return 0;
        Reconhecido = 1;
        FimItem = k + 2;
        EscreveTraco("isto \xE9 ----> CONJUNCAO\n");
        return 1;
    }

    // Where each word starts in the text, to cut it word by word.
    std::size_t inicio[kMaxPalavras] = {0};
    char texto[kMaxPalavras * (TextoItens::kMaxTextoItem + 1) + 1];
    std::size_t n = std::strlen(v.Texto(k));
    std::memcpy(texto, v.Texto(k), n);
    texto[n] = '\0';
    while (FimItem < k + kMaxPalavras && FimItem < Dono->NumItens && v.Tipo(FimItem) == ITEM_PALAVRA) {
        inicio[FimItem - k] = n + 1;
        texto[n++] = ' ';
        const std::size_t m = std::strlen(v.Texto(FimItem));
        std::memcpy(texto + n, v.Texto(FimItem), m);
        n += m;
        texto[n] = '\0';
        ++FimItem;
    }
    for (;;) {
        uint32_t a = 0, b = 0;
        if (VerificadorGlobal.BuscaLocucaoConj(texto, &a, &b)) {
            MascaraA = a;
            MascaraB = b;
            // An entry must share a bit with each filter; one that does not is passed over for a
            // shorter key.
            if ((b & filtroTipo) && (a & filtroClasse)) break;
        }
        if (FimItem - 1 <= k) {
            Reconhecido = 0;
            return 0;
        }
        --FimItem;
        // Cuts at the space before the dropped word: in "visto que ele", "ele" starts at 10, so
        // the terminator goes to 9 and leaves "visto que".
        texto[inicio[FimItem - k] - 1] = '\0';
    }
    Reconhecido = 1;
    EscreveTraco("%s----> CONJUNCAO\n", texto);
    return 1;
}

int LocucaoConjuntiva::TextoLocucao(char* saida, std::size_t tamanho) {
    if (tamanho == 0) return PrimeiroItem;
    saida[0] = '\0';
    std::size_t n = 0;
    char palavra[TextoItens::kMaxTextoItem + 1];
    for (int k = PrimeiroItem; k >= 0 && k < FimItem; ++k) {
        Dono->TextoOriginalItem(palavra, k);
        const std::size_t m = std::strlen(palavra);
        const std::size_t sep = k > PrimeiroItem ? 1 : 0;
        // Only whole words are copied, with room for separator and terminator; the first that does
        // not fit ends the text.
        if (n + sep + m + 1 > tamanho) break;
        if (sep) saida[n++] = ' ';
        std::memcpy(saida + n, palavra, m);
        n += m;
        saida[n] = '\0';
    }
    return PrimeiroItem;
}

uint32_t LocucaoConjuntiva::ClasseConjuncao(int item, uint32_t mascara) {
    if (PrimeiroItem >= 0) {
        const Item* primeiro = Dono->PegaItem(PrimeiroItem);
        if (primeiro && primeiro->Delimitador > 0) return 0;
        return MascaraA & mascara;
    }
    // 32767 is 0x7FFF, so it accepts an entry with any of the fifteen low class bits, including
    // the 0x4000 of "isto é".
    Casa(item, 1, 32767);
    return MascaraA & mascara;
}

}  // namespace cotejo
