// Contractions of a preposition with an article, pronoun or adverb, told
// by hand lists; "na", "nas", "no" and "nos" may also be clitic pronouns.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// Gives a contraction its class by its spelling and, for "na", "nas", "no" and "nos", by the items
// around it. DesambiguaContracao switches on the first letter and asks ClasseD, ClasseNa or
// ClasseNo for the harder groups. Each of these returns a class and leaves the item alone; the
// caller stores it, and a result of zero leaves the mask as it was. The context rules read the
// verb marks and masks of earlier items, so the sentence has to be worked through from left to
// right.
bool Hifen(const Item* item) { return item && item->TipoItem == ITEM_HIFEN; }
bool Aspa(const Item* item) { return item && (item->TipoItem == ITEM_ABREASPAS || item->TipoItem == ITEM_ASPAS); }

// The class of a "d..." contraction, 0 when no list holds it.
uint32_t ClasseD(const char* p) {
    if (p[1] == 'a') {
        if (Dentro(p, "das")) return PREPOSICAO;
        if (Igual(p, "daqui")) return ADV;
        if (Dentro(p, "da\xED-dali-daquilo")) return PRODEMINV;
        if (Dentro(p, "daqueles-daquelas")) return PREPOSICAO;
        return 0;
    }
    if (p[1] == 'e') {
        if (Dentro(p, "destes-desses-destas-dessas")) return PREPOSICAO;
        // Both bits stay set, so a later test for either one succeeds: "salvo" after "deles" meets
        // the PPR test in DesambiguaPreposicao.
        if (Dentro(p, "deles-delas")) return PPR | PREPOSICAO;
        if (Dentro(p, "dentres")) return PREPOSICAO;
        return 0;
    }
    // Words whose second letter is neither "a" nor "e" come here, such as "dos", "duns" and
    // "disso".
    if (Dentro(p, "dos-dumas-duns")) return PREPOSICAO;
    if (Dentro(p, "disso-disto")) return ADV | PREPOSICAO;
    return 0;
}

}  // namespace

// "na" and "nas" after a verb are the clitic unless the next word can be
// the feminine noun that the article would introduce.
uint32_t AnalisePalavra::ClasseNa(bool plural) {
    const int f = PrimeiroItem;
    // "põe-na" has the hyphen at f - 1 and the verb at f - 2; f > 1 keeps both indexes inside the
    // text.
    if (f > 1 && Hifen(ItemEm(f - 1)) && EhVer(f - 2)) return PPOA;
    if (!EhVer(f - 1)) return PREPOSICAO;
    // A quotation mark is stepped over, so that in "viram na "casa"" the gender and number are
    // read from "casa" at f + 2.
    const int depois = Aspa(ItemEm(f + 1)) ? f + 2 : f + 1;
    if (plural) return (TemPlural(depois) && TemFeminino(depois)) ? PREPOSICAO : PPOA;
    // A word with no known gender cannot be checked for agreement, so the singular form stays a
    // preposition before it. The plural form has no such exception and becomes PPOA there.
    if (EhDesconhecida(depois)) return PREPOSICAO;
    return (TemSingular(depois) && TemFeminino(depois)) ? PREPOSICAO : PPOA;
}

uint32_t AnalisePalavra::ClasseNo(const char* palavra) {
    const int f = PrimeiroItem;
    uint32_t classe = PREPOSICAO;
    // Dentro alone does not settle which form this is, hence the separate tests for "nos" below.
    // From here on f is at least 1, so item f - 1 can be read.
    if (!Dentro(palavra, "nos") || f <= 0) return classe;
    const Item* antes = ItemEm(f - 1);
    if ((antes->MarcasVerbo & VERBO_USO) && Igual(palavra, "nos")) {
        // "vamos nos lembrar" fits: a first person plural before, a pronominal verb after. Setting
        // classe without returning is enough, because each later exit gives either PPOA or classe.
        if (TemVerTipo(f + 1, VerboPron) && TemVerPessoa(f - 1, PrimeiraPessoa) && TemVerboComNumero(f - 1, NumeroPlural))
            classe = PPOA;
        if (EhArt(f + 1)) classe = PPOA;
    }
    // Between ter or haver and a participle "nos" is the clitic of a compound tense.
    if (Igual(palavra, "nos") && (TemLema(f - 1, "ter") || TemLema(f - 1, "haver")) &&
        TemVerTempo(f + 1, TempoParticipio))
        return PPOA;
    // The compound tense test above needs one item before the word, while the hyphen test below
    // needs two. A word at index 1 therefore stops here.
    if (f <= 1) return classe;
    if (Hifen(antes) && EhVer(f - 2)) return PPOA;
    const char* t = antes->Texto ? antes->Texto : "";
    // The length is checked before t[n - 1] is read, since an empty or null text gives n = 0.
    // "quem nos" passes by its final "m", "não nos" by the whole word.
    const size_t n = std::strlen(t);
    if (TemVerTipo(f + 1, VerboPron) &&
        ((antes->MascaraClasses & NOMPRO) || (n && t[n - 1] == 'm') || Igual(t, "n\xE3o")))
        return PPOA;
    if (TemVerTempoPessoaNumero(f + 1, static_cast<uint32_t>(TempoVer(f + 1)), 1, 2)) classe = PPOA;
    return classe;
}

void AnalisePalavra::DesambiguaContracao(const char* palavra) {
    Item* item = ItemEm(PrimeiroItem);
    // The cast matters for 0xE0, "à" in Latin-1: where char is signed it would be negative and
    // never match the case label.
    const unsigned char p0 = static_cast<unsigned char>(palavra[0]);
    uint32_t classe = 0;
    switch (p0) {
        case 'a': case 0xE0:
            classe = PREPOSICAO;
            break;
        case 'c':
            if (palavra[1] == 'o' && Dentro(palavra, "comigo-contigo-consigo-conosco-convosco")) {
                // This group adds its bit to the mask and leaves at once, while the other groups
                // replace the mask at the end.
                item->MascaraClasses |= PPODT;
                return;
            }
            break;
        case 'p':
            if (Dentro(palavra, "por-pelos-pelas-pras-praquelas-praqueles-pros-prelas-preles")) classe = PREPOSICAO;
            break;
        case 'd':
            classe = ClasseD(palavra);
            break;
        case 'n':
            if (palavra[1] == 'a') {
                if (palavra[2] == 'q') {
                    if (Dentro(palavra, "naqueles-naquelas-naquilo")) classe = PREPOSICAO;
                } else if (palavra[2] == '\0') {
                    classe = ClasseNa(false);
                } else if (palavra[2] == 's') {
                    classe = ClasseNa(true);
                } else {
                    classe = PREPOSICAO;
                }
            } else if (palavra[1] == 'e') {
                if (Dentro(palavra, "nestes-nesses-nestas-nessas")) classe = PREPOSICAO;
                else if (Dentro(palavra, "neles-nelas")) classe = ADV | PREPOSICAO;
            } else if (palavra[1] == 'o') {
                classe = ClasseNo(palavra);
            } else if (Dentro(palavra, "numas-nuns-nisso-nisto")) {
                classe = PREPOSICAO;
            }
            break;
        default:
            break;
    }
    if (classe) item->MascaraClasses = classe;
}

}  // namespace cotejo
