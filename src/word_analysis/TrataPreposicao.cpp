// Prepositions: five that are also other words get rules of their own;
// every other preposition is a preposition.
#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

// Tells when a preposition is really an adverb, adjective, numeral or verb, by the words beside
// it. The first letter picks a case, and each case checks one or two whole words against their
// neighbours. The class of the previous item is read once at the top, so that item must be classed
// beforehand. A mask still zero at the end becomes PREPOSICAO.
void AnalisePalavra::DesambiguaPreposicao(const char* palavra) {
    const int f = PrimeiroItem;
    Item* item = ItemEm(f);
    const Item* antes = ItemEm(f - 1);
    const uint32_t classesAntes = antes ? antes->MascaraClasses : 0;

    switch (palavra[0]) {
        case 'a':
            if (Igual(palavra, "afora")) item->MascaraClasses |= (EhVer(f + 1) || EhDelimitador(f + 1)) ? ADV : PREPOSICAO;
            break;
        case 'd':
            // "em diante" has a preposition before it and gives ADV.
            if (Igual(palavra, "diante")) item->MascaraClasses |= (antes && (classesAntes & PREPOSICAO)) ? ADV : PREPOSICAO;
            break;
        case 'e':
            if (Igual(palavra, "entre")) {
                const Item* depois = ItemEm(f + 1);
                // "ele entre" and "entre em" point to the verb, "entre a casa" to the preposition.
                // EhPre(f + 1) is tested before depois is read, so the text is taken from a word
                // that exists.
                if ((antes && (classesAntes & (PPR | PREPOSICAO))) ||
                    (EhPre(f + 1) && !Igual(depois->Texto, "a"))) {
                    item->MarcasVerbo = VERBO_USO;
                    MantemDesde(f, Ver);
                } else {
                    item->MascaraClasses |= PREPOSICAO;
                    MantemPrimeira(f);
                }
            }
            break;
        case 's':
            if (Igual(palavra, "salvo")) {
                if (antes && (classesAntes & PPR)) {
                    DescartaPrimeira(f);
                    DesambiguaVerbo(palavra);
                } else if (antes && (antes->MarcasVerbo & VERBO_USO) && TemVerTipo(f - 1, VerboLig)) {
                    // A marked linking verb before it, as in "está salvo", makes the word an
                    // adjective.
                    DescartaPrimeira(f);
                    item->MascaraClasses |= ADJ;
                    return;
                }
            } else if (Igual(palavra, "segundo")) {
                // "primeiro e segundo" is told by the two items before, hence f > 1. Otherwise a
                // feminine or plural word after it cannot agree with the numeral, so "segundo a
                // lei" is a preposition, while "segundo lugar" gives NUMCOL.
                if (f > 1 && Igual(antes->Texto, "e") && Igual(ItemEm(f - 2)->Texto, "primeiro"))
                    item->MascaraClasses |= NUMORD;
                else if (EhArt(f + 1) || EhPro(f + 1) || EhNom(f + 1) || EhDesconhecida(f + 1) || TemFeminino(f + 1) ||
                         TemPlural(f + 1))
                    item->MascaraClasses |= PREPOSICAO;
                else
                    item->MascaraClasses |= NUMCOL;
            }
            break;
        default:
            break;
    }
    if (!item->MascaraClasses) item->MascaraClasses = PREPOSICAO;
}

}  // namespace cotejo
