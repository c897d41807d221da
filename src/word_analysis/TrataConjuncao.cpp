// Conjunctions: "entretanto" and "mas" as adverbs, "se" as a clitic
// pronoun; every other conjunction is a conjunction.
#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// Decides whether a conjunction stays one or becomes an adverb or a clitic pronoun, from the items
// around it. DesambiguaConjuncao switches on the first letter, compares the whole word and writes
// the result into the item's MascaraClasses. It reads masks and verb marks of the items before it,
// so those must be settled first. A mask still zero at the end becomes CONJUNCAO.
bool Virgula(const Item* item) { return item && item->TipoItem == ITEM_VIRGULA; }

}  // namespace

void AnalisePalavra::DesambiguaConjuncao(const char* palavra) {
    const int f = PrimeiroItem;
    Item* item = ItemEm(f);
    const Item* antes = ItemEm(f - 1);
    const Item* depois = ItemEm(f + 1);

    switch (palavra[0]) {
        case 'e':
            if (antes && Igual(palavra, "entretanto")) {
                if ((Virgula(antes) && Virgula(depois)) || (EhVer(f - 1) && (EhPre(f + 1) || EhCtr(f + 1))))
                    item->MascaraClasses = ADV;
            }
            break;
        case 'm':
            if (antes && !Virgula(antes) && Igual(palavra, "mas")) item->MascaraClasses = ADV;
            break;
        case 's':
            if (!Igual(palavra, "se")) break;
            if (antes) {
                const Item* antesDoHifen = ItemEm(f - 2);
                // In "lava-se" the hyphen is item f - 1 and the verb f - 2, which must already
                // carry ENCLISE.
                if (antes->TipoItem == ITEM_HIFEN && antesDoHifen && (antesDoHifen->MarcasVerbo & ENCLISE)) {
                    item->MascaraClasses = PPOA | PPODA;
                } else if ((antes->MascaraClasses & ADV) && !EhVer(f + 1)) {
                    // "não se lava" has a verb at f + 1, so it passes this branch by and can reach
                    // the clitic branch below.
                    item->MascaraClasses = CONJUNCAO;
                } else if (Igual(antes->Texto, "como")) {
                    MantemPrimeira(f);
                    item->MascaraClasses = CONJUNCAO;
                } else if (!(antes->MascaraClasses & PPODT) && !EhPro(f + 1)) {
                    item->MascaraClasses = PPOA | PPODA;
                } else if ((antes->MascaraClasses & PPR) && EhVer(f + 1) == 1) {
                    item->MascaraClasses = PPOA | PPODA;
                }
            } else if (EhVer(f + 1) && !TemVerSubjuntivo(f + 1) && !TemVerTempo(f + 1, TempoParticipio) &&
                       !TemVerTempo(f + 1, TempoInfinitivoPessoal)) {
                // With nothing before it, "se" is a clitic if a verb follows in none of the
                // excluded forms: "se chover" has a subjunctive reading and stays a conjunction.
                item->MascaraClasses = PPOA | PPODA;
            }
            break;
        default:
            break;
    }
    if (!item->MascaraClasses) item->MascaraClasses = CONJUNCAO;
}

}  // namespace cotejo
