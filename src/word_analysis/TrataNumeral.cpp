// Numerals: the noun "quarto", chains of cardinals joined by "e" and the
// words for million and above, cardinals used as nouns, and the class
// bits of the numeral types.
#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

// Classes a numeral and extends it over the chain it begins, so that "vinte e dois" becomes one
// unit. "quarto" and "quartos" are tried first as nouns, and a mask already set ends the work. A
// cardinal then moves FimItem past its chain and is judged as a noun or as NUMCARD; the noun
// verdict returns early. The other numeral types add their bits last, so a word can carry several.
void AnalisePalavra::DesambiguaNumeral(const char* palavra) {
    const int f = PrimeiroItem;
    Item* item = ItemEm(f);
    const Item* antes = ItemEm(f - 1);
    auto textoDe = [&](int m) {
        const Item* x = ItemEm(m);
        return x ? x->Texto : nullptr;
    };

    if (antes && Igual(palavra, "quarto")) {
        if ((antes->MascaraClasses & ART) && EhSub(f + 1) != 1 &&
            (Igual(antes->Texto, "o") || Igual(antes->Texto, "um")))
            item->MascaraClasses = SUBST;
        if ((antes->MascaraClasses & ADJ) && EhCtr(f + 1)) item->MascaraClasses = SUBST;
    } else if (antes && Igual(palavra, "quartos")) {
        if ((antes->MascaraClasses & ART) && EhSub(f + 1) != 1 && Igual(antes->Texto, "os"))
            item->MascaraClasses = SUBST;
    }
    if (item->MascaraClasses) return;

    if (TemNumTipo(f, NumeralCardinal)) {
        // FimItem is the index after the last item. For "vinte e dois" at f = 0, e starts at 1,
        // finds "e" there and a cardinal at 2, and ends at 3.
        int e = FimItem;
        for (bool juntou = true; juntou && e < Dono->NumItens;) {
            juntou = false;
            const Item* seguinte = ItemEm(e + 1);
            if (Igual(textoDe(e), "e") && seguinte && seguinte->TipoItem == ITEM_PALAVRA &&
                TemNumTipo(e + 1, NumeralCardinal)) {
                e += 2;
                juntou = true;
            } else if (Dentro(textoDe(e), "milh\xE3o-milh\xF5" "es-bilh\xE3o-bilh\xF5" "es-trilh\xE3o-trilh\xF5" "es") &&
                       Dentro(textoDe(e + 1), "e-,")) {
                e += 1;  // the connector is looked at in the next pass
                juntou = true;
            }
        }
        // "dois milhões e quinhentos" takes e from 1 to 2 and then to 4. With a comma after
        // "milhões" e stops at 2, leaving the comma outside.
        FimItem = e;

        bool substantivo = false;
        if (EhSub(f)) {
            substantivo = (antes && (antes->MascaraClasses & ART) && !EhSub(e) && !EhSub(e + 1)) ||
                          (antes && antes->TipoItem == ITEM_VIRGULA && EhVer(f + 1) == 1) ||
                          TemVerTipo(f + 1, VerboLig);
        }
        // These tests look at f + 1, not at the end of the chain: "dois de abril" has its
        // preposition there and makes "dois" a noun.
        if (substantivo || EhCtr(f + 1) || EhPre(f + 1)) {
            UsoSubstantivo = 1;
            item->MascaraClasses = SUBST;
            return;
        }
        item->MascaraClasses |= NUMCARD;
        // For "vinte e dois" at f = 0 the arguments are 1, 2 and 3, and the loop below marks both
        // "e" and "dois". When e is f + 1 the range is empty and the loop does not run.
        DaUnidade(f + 1, e - 1, e);
        for (int m = f + 1; m < e; ++m) ItemEm(m)->MascaraClasses = NUMCARD;
    }

    if (TemNumTipo(f, NumeralFracionarioOrdinal)) item->MascaraClasses |= NUMCOL;
    if (TemNumTipo(f, NumeralFracionario)) item->MascaraClasses |= NUMFRA;
    if (TemNumTipo(f, NumeralMultiplicativo)) item->MascaraClasses |= NUMMULT;
    if (TemNumTipo(f, NumeralOrdinal)) item->MascaraClasses |= NUMORD;
}

}  // namespace cotejo
