// Gender, number and person of a head word, from its class bits, the
// unit's fixed features and its readings. 0 leaves agreement free.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// An undecided answer inside this unit: the callers turn it into 0 or go on to the next class.
constexpr int kAmbos = -1;

// 1 or 2 when the predicate allows only that value, else kAmbos.
template <typename P>
int Escolhe(P pode) {
    // When neither value is allowed, this first test already answers 1.
    if (!pode(2)) return 1;
    if (!pode(1)) return 2;
    return kAmbos;
}

}  // namespace

// A quote before a single quoted word answers for that word's object.
AnalisePalavra* AnalisePalavra::PalavraCitada() {
    // Exactly three items must match: an opening or plain quote, one word, and a closing or plain
    // quote. The callers test for null, which also covers a word that has no analysis object.
    const Item* aspa = ItemEm(PrimeiroItem);
    const Item* palavra = ItemEm(PrimeiroItem + 1);
    const Item* fecho = ItemEm(PrimeiroItem + 2);
    if (!aspa || (aspa->TipoItem != ITEM_ABREASPAS && aspa->TipoItem != ITEM_ASPAS)) return nullptr;
    if (!palavra || palavra->TipoItem != ITEM_PALAVRA || !fecho) return nullptr;
    if (fecho->TipoItem != ITEM_ASPAS && fecho->TipoItem != ITEM_FECHAASPAS) return nullptr;
    return palavra->Analise;
}

// Classes are tried in a fixed order. One that allows a single gender answers, and one that allows
// both passes on to the next, except NOMPRO, which ends the search. Changing the order changes the
// answer for words with several classes. The mask narrows the classes tried, but not the adverb
// and preposition test.
int AnalisePalavra::GeneroNucleo(uint32_t mascara) {
    const int f = PrimeiroItem;
    const Item* item = ItemEm(f);
    if (!item) return 0;
    switch (item->TipoItem) {
        case ITEM_PALAVRA: break;
        case ITEM_NUMERO: case ITEM_REAL: case ITEM_ABREV: case ITEM_LETRANUMERO:
            return FlexaoFixa ? static_cast<int>(GeneroUnidade) : 0;
        case ITEM_ABREASPAS: case ITEM_ASPAS: {
            AnalisePalavra* citada = PalavraCitada();
            return citada ? citada->GeneroNucleo(mascara) : 0;
        }
        default: return 0;
    }
    // Features fixed for the whole unit win over the readings of its first word.
    if (FlexaoFixa) return static_cast<int>(GeneroUnidade);
    const uint32_t c = item->MascaraClasses, m = c & mascara;
    if (c & (ADV | PREPOSICAO)) return 0;
    if (EhDesconhecida(f)) return 0;
    int g;
    if (m & ADJ) {
        // A participle used as an adjective is judged by its verb readings, not by adjective ones.
        if (ParticipioAdjetivo == 1 && TemVerTempo(f, TempoParticipio))
            g = Escolhe([&](uint32_t v) { return TemVerGenero(f, v); });
        else
            g = Escolhe([&](uint32_t v) { return TemAdjGenero(f, v); });
        if (g != kAmbos) return g;
    }
    if (m & SUBST) {
        if (UsoSubstantivo == 1) {
            if (!TemFeminino(f)) return 1;
            if (!TemMasculino(f)) return 2;
        } else {
            // After the first item of the text, a word that reads as a verb and not as a noun
            // leaves agreement free.
            if (f > 0 && EhVer(f) == 1 && EhSub(f) == 0) return 0;
            g = Escolhe([&](uint32_t v) { return TemSubGenero(f, v); });
            if (g != kAmbos) return g;
        }
    }
    if (m & NOMPRO) {
        if (EhNom(f))
            g = Escolhe([&](uint32_t v) { return TemNomGenero(f, v); });
        else
            g = Escolhe([&](uint32_t v) { return TemSubGenero(f, v); });
        return g == kAmbos ? 0 : g;
    }
    if (m & NUMCARD) {
        // The last item of the span decides the gender: in "vinte e duas" it is "duas" that rules
        // out the masculine.
        const int ultimo = FimItem - 1;
        if (!TemFeminino(ultimo)) return 1;
        if (!TemMasculino(ultimo)) return 2;
    }
    if (m & ART) {
        g = Escolhe([&](uint32_t v) { return TemArtGenero(f, v); });
        if (g != kAmbos) return g;
    }
    if (m & 0x1203debeu) {
        if (!TemFeminino(f)) return 1;
        if (!TemMasculino(f)) return 2;
    }
    if (!(m & OUTRO)) return 0;
    g = Escolhe([&](uint32_t v) { return TemProGenero(f, v); });
    return g == kAmbos ? 0 : g;
}

// Works like GeneroNucleo but without a mask and in another class order: pronoun and numeral
// classes come before noun and adjective, and verb readings are the last resort.
int AnalisePalavra::NumeroNucleo() {
    const int f = PrimeiroItem;
    const Item* item = ItemEm(f);
    if (!item) return 0;
    switch (item->TipoItem) {
        case ITEM_PALAVRA: break;
        case ITEM_NUMERO: case ITEM_REAL: {
            // A figure spanning several items is judged only when the span ends in "%".
            if (FimItem - f > 1) {
                const Item* ultimo = ItemEm(FimItem - 1);
                if (!ultimo || !Igual(ultimo->Texto, "%")) return 0;
            }
            const char* t = item->Texto ? item->Texto : "";
            while (*t == '0') ++t;
            // Leading zeros are already skipped, so "0,5" arrives here as ",5" and is plural. "1"
            // alone is singular, "10" and "1,5" are plural, and "0" leaves nothing and gives 0.
            if (*t == ',' || *t == '.' || (*t >= '2' && *t <= '9')) return 2;
            if (*t == '1') return t[1] == '\0' ? 1 : 2;
            return 0;
        }
        case ITEM_ABREV: case ITEM_LETRANUMERO:
            return FlexaoFixa ? static_cast<int>(NumeroUnidade) : 0;
        case ITEM_ABREASPAS: case ITEM_ASPAS: {
            AnalisePalavra* citada = PalavraCitada();
            return citada ? citada->NumeroNucleo() : 0;
        }
        default: return 0;
    }
    if (FlexaoFixa) return static_cast<int>(NumeroUnidade);
    const uint32_t c = item->MascaraClasses;
    if (c & (ADV | PREPOSICAO)) return 0;
    if (EhDesconhecida(f)) return 0;
    int n;
    if (c & NOMPRO) {
        if (EhNom(f))
            n = Escolhe([&](uint32_t v) { return TemNomNumero(f, v); });
        else
            n = Escolhe([&](uint32_t v) { return TemSubNumero(f, v); });
        return n == kAmbos ? 0 : n;
    }
    if (c & NUMCARD) {
        // One item without a singular reading makes the whole numeral plural, so "vinte e um" is
        // plural though it ends in "um".
        for (int m = f; m < FimItem; ++m)
            if (!TemNumNumero(m, NumeroSingular)) return 2;
        return 1;
    }
    if (c & NUMMULT) return TemNumNumero(f, NumeroSingular) ? 1 : 2;
    if (c & SUBST) {
        if (UsoSubstantivo == 1) {
            if (!TemPlural(f)) return 1;
            if (!TemSingular(f)) return 2;
        } else {
            n = Escolhe([&](uint32_t v) { return TemSubNumero(f, v); });
            if (n != kAmbos) return n;
        }
    }
    if (c & ADJ) {
        if (ParticipioAdjetivo == 1 && TemVerTempo(f, TempoParticipio))
            n = Escolhe([&](uint32_t v) { return TemVerboComNumero(f, v); });
        else
            n = Escolhe([&](uint32_t v) { return TemAdjNumero(f, v); });
        if (n != kAmbos) return n;
    }
    if (c & 0x1fffu) {
        if (!TemPlural(f)) return 1;
        if (!TemSingular(f)) return 2;
    }
    if (c & ABREV) {
        // These unit symbols are written alike in both numbers, so they leave agreement free.
        if (Dentro(item->Texto, "km-cm-mm-kg-ml-h-min")) return 0;
        n = Escolhe([&](uint32_t v) { return TemAbrevNumero(f, v); });
        if (n != kAmbos) return n;
    }
    if (c & QUANTO) {
        n = Escolhe([&](uint32_t v) { return TemProNumero(f, v); });
        if (n != kAmbos) return n;
    }
    // Only words with one of the four low verb marks go on to the verb test.
    if (!(item->MarcasVerbo & 0xFu)) return 0;
    // A gerund has no number.
    if (TemVerTempo(f, TempoGerundio)) return 0;
    n = Escolhe([&](uint32_t v) { return TemVerboComNumero(f, v); });
    return n == kAmbos ? 0 : n;
}

int AnalisePalavra::PessoaNucleo() {
    const int f = PrimeiroItem;
    const Item* item = ItemEm(f);
    if (!item) return 0;
    switch (item->TipoItem) {
        case ITEM_PALAVRA: break;
        case ITEM_ABREASPAS: case ITEM_ASPAS: {
            AnalisePalavra* citada = PalavraCitada();
            // A quote that does not hold a single analysed word counts as third person, whereas
            // its gender and number stay free.
            return citada ? citada->PessoaNucleo() : 3;
        }
        default: return 0;
    }
    const uint32_t c = item->MascaraClasses;
    const char* t = item->Texto;
    if (c & (ADV | PREPOSICAO)) return 0;
    // Only the listed pronouns are decided here; any other falls through to the general third
    // person below.
    if (c & (PPR | PROTRA | PPODT | PPODA)) {
        if (Dentro(t, "eu-n\xF3s")) return 1;
        if (Dentro(t, "tu-v\xF3s")) return 2;
        if (Dentro(t, "eles-elas-voc\xEAs")) return 3;
    }
    if (Igual(t, "ambos") || Igual(t, "ambas")) return 0;
    return EhAdv(f) ? 0 : 3;
}

}  // namespace cotejo
