// Articles: "a" as article, preposition or pronoun; "o", "os" and "as" as
// article or clitic; "um" and its forms as noun or cardinal.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

// Lets the handler for "a" look through a quote to the word inside it.
bool EhAspa(uint8_t tipo) { return tipo == ITEM_ABREASPAS || tipo == ITEM_ASPAS; }

// The nearest item before i, and after limite, that carries verb marks; or
// the item where the search stopped.
int VerboAntes(const Vizinhanca& v, int i, int limite) {
    // With i = 8 and limite = 2 this tries items 7 to 3 and returns 2 if none has verb marks. The
    // result may thus be -1 or an item without marks, and a caller that needs a verb must check
    // it.
    int k = i - 1;
    while (k >= 0 && k > limite && !v.Marcas(k)) --k;
    return k;
}

}  // namespace

// Each branch proposes a class in the mask, and the checks after them may still replace it with a
// noun. Only DecideA can end the handler early, by returning true.
void AnalisePalavra::DesambiguaArtigo(const char* palavra) {
    Decisao v(*this, palavra);
    if (!v.item) return;
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (v.E("a")) {
        if (DecideA(v)) return;
    } else if (v.E("as") || v.E("os")) {
        DecideAsOuOs(v);
    } else if (v.E("o")) {
        DecideO(v);
    } else {
        DecideUm(v, palavra);
    }
    // Before "de" or a contraction the word stands alone, as in "os de ontem", so the article
    // becomes a noun. A clitic pronoun is exempt.
    if (!(mascara & PPOA)) {
        if ((v.Comeca(i + 1, 'd') && v.TextoE(i + 1, "de")) || EhCtr(i + 1)) return v.SoSubstantivo();
    }
    if (v.TextoE(i + 1, "que") && !v.E("a") && !EhArt(i + 2) && !EhPronomeReto(i + 1)) return v.SoSubstantivo();
    // DecideUm often assigns nothing, so this is where an ordinary "um" or "uma" gets its article
    // class.
    if (!mascara) mascara = ART;
}

// "a" as article, preposition or pronoun, by the word n it stands before
// (over a quote) and the words before it.
bool AnalisePalavra::DecideA(Decisao& v) {
    const int i = v.i;
    const int n = EhAspa(v.Tipo(i + 1)) ? i + 2 : i + 1;
    // The order is significant: the word before "a" is asked first, then infinitives and numbers
    // ("a fazer", "a 10") give a preposition, then pronouns, and agreement with the noun comes
    // last.
    if (i > 0 && APelaPalavraAnterior(v, n)) return true;
    if (TemVerTempo(n, TempoInfinitivoPessoal) || TemNumTipo(n, NumeralCardinal) || v.Tipo(n) == ITEM_NUMERO ||
        v.Tipo(n) == ITEM_REAL) {
        v.item->MascaraClasses = PREPOSICAO;
        return true;
    }
    if (EhPro(n) == 1) {
        AAntesDePronome(v, n);
        return true;
    }
    APelaConcordancia(v, n);
    // Agreement is the weakest evidence, so false sends the word on to the checks for "de",
    // contractions and "que" in DesambiguaArtigo.
    return false;
}

// Needs i > 0, which the caller checks. True means settled; false may still leave a provisional
// mask that later steps overwrite.
bool AnalisePalavra::APelaPalavraAnterior(Decisao& v, int n) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (v.Tipo(i - 1) == ITEM_ABREV && v.Tipo(n) == ITEM_ABREV) {
        mascara = PREPOSICAO;
        return true;
    }
    if (v.TextoE(i - 1, "o")) {
        // In "o a" the second word is the name of the letter, a noun, if a verb, preposition,
        // contraction or "como" follows.
        if (EhVer(n) == 1 || EhPre(n) || EhCtr(n) || v.TextoE(n, "como")) {
            v.SoSubstantivo();
            return true;
        }
    } else if (v.TextoE(i - 1, "que")) {
        if (EhVer(n) == 1) {
            mascara = PPOA;
            return true;
        }
        if (EhPre(n) == 1) {
            mascara = PRODEMVAR;
            return true;
        }
        // Provisional: unless "cada" or "seu" follows, control goes on to the tests below and then
        // back to DecideA, which may replace this class.
        mascara = ART;
        if (v.TextoE(n, "cada") || v.TextoE(n, "seu")) {
            mascara = PREPOSICAO;
            return true;
        }
    } else if (v.TextoE(i - 1, "daqui")) {
        mascara = PREPOSICAO;
        return true;
    } else if (v.Comeca(i - 1, 't') && v.NaLista(i - 1, "todas")) {
        mascara = ART;
        return true;
    }
    // A preposition already stands before, so "para a" leaves "a" to be the article.
    if (v.Tem(i - 1, PREPOSICAO)) {
        mascara = ART;
        return true;
    }
    if (!(v.Marcas(i - 1) & VERBO_USO)) return false;
    // After a verb: the preposition it governs, or the one an intransitive verb takes.
    if (TemVerTipo(i - 1, VerboTransInd) && TemVerRegencia(i - 1, "a", "")) {
        // "como está a casa" keeps the article: "a" is item 2, "está" a form of "estar", and
        // "como" comes before it. The test i > 1 protects the access to i - 2.
        mascara = (i > 1 && TemLema(i - 1, "estar") && EhAdv(i - 2) && v.NaLista(i - 2, "onde-como")) ? ART
                                                                                                       : PREPOSICAO;
        return true;
    }
    // A singular feminine article cannot agree with a masculine or plural word, so after an
    // intransitive verb "a tempo" gives the preposition.
    if (TemVerTipo(i - 1, VerboIntrans) && (!TemFeminino(n) || !TemSingular(n))) {
        mascara = PREPOSICAO;
        return true;
    }
    return false;
}

// Every path here assigns the mask, which is why the caller can return true without looking at the
// result.
void AnalisePalavra::AAntesDePronome(Decisao& v, int n) {
    uint32_t& mascara = v.item->MascaraClasses;
    if ((v.Comeca(n, 'a') && TemLema(n, "algum")) || v.TextoE(n, "cada") ||
        (v.Comeca(n, 't') && TemLema(n, "todo") && (EhArt(n + 1) || EhDelimitador(n + 1)))) {
        mascara = PREPOSICAO;
        return;
    }
    if (TemProClasse(n, ProPossessivo)) {
        if (TemVerTempo(n + 1, TempoInfinitivoPessoal)) {
            mascara = PREPOSICAO;
            return;
        }
        // The limit of -1 lets the search run back to item 0. A verb of a kind that can govern "a"
        // makes it a preposition, unless the item right after that verb is an adjective; otherwise
        // the last line of the method decides.
        const int k = VerboAntes(v, v.i, -1);
        if (k >= 0 && !v.Tem(k + 1, ADJ) &&
            (TemVerTipo(k, VerboTransInd) || TemVerTipo(k, VerboBitrans) || TemVerTipo(k, VerboIntrans))) {
            mascara = PREPOSICAO;
            return;
        }
    } else if (EhAdj(n)) {
        // The article needs a feminine singular form after it: "a mesma" can keep it, "a mesmos"
        // cannot.
        mascara = (TemAdjGenero(n, GeneroFeminino) && TemAdjNumero(n, NumeroSingular)) ? ART : PREPOSICAO;
        return;
    }
    mascara = EhPronomeTratamento(n) ? PREPOSICAO : ART;
}

// The noun after "a" (over an adjective): an article agrees with it.
void AnalisePalavra::APelaConcordancia(Decisao& v, int n) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    // In "a bela casa" n moves from 1 to 2 and the noun decides. Only one adjective is skipped,
    // and only this method's copy of n changes.
    if (EhAdj(n) == 1) n += 1;
    if (const int fem = TemFeminino(n)) {
        // A feminine reading agrees when it is also the first singular one, or when a finite verb
        // comes first where no pronoun stands: at the start or before "de" ("A recusa dele").
        mascara = fem == TemSingular(n) || (TemSingular(n) == static_cast<int>(Ver) && fem == static_cast<int>(Sub) &&
                                            !TemVerTempo(n, TempoInfinitivoPessoal) &&
                                            (EhDelimitador(i - 1) || v.Tipo(i - 1) == ITEM_VIRGULA ||
                                             v.TextoE(n + 1, "de") || TemCtrComponente(n + 1, Pre)))
                      ? ART
                      : PREPOSICAO;
    } else if (const int plural = TemPlural(n)) {
        mascara = plural == static_cast<int>(Ver) ? ART : PREPOSICAO;
    } else {
        const int k = VerboAntes(v, i, i - 6);
        mascara = (TemLema(k, "ir") || TemLema(k, "chegar")) ? PREPOSICAO : ART;
    }
    // With a feminine reading the class above is final. Other words go through the branches below,
    // which assign the mask again; the earlier value survives only before "segundo".
    if (TemFeminino(n)) return;
    if ((i == 0 || v.Tipo(i - 1) == ITEM_VIRGULA) && !TemMasculino(n)) {
        mascara = ART;
    } else if (EhPre(n)) {
        if (!v.TextoE(n, "segundo")) mascara = ART;
    } else {
        mascara = PREPOSICAO;
        // The two Composta tests take no index and depend on the compound just recognised, so the
        // recogniser must stay first in the chain.
        if (ReconhecePalavraComposta(n) && CompostaTemGenero(GeneroFeminino) && CompostaTemNumero(NumeroSingular))
            mascara = ART;
    }
}

void AnalisePalavra::DecideAsOuOs(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (v.E("as")) {
        // Agreement is tested before the verb reading, so a feminine plural word that could also
        // be a verb still gives the article.
        if (TemFeminino(i + 1) && TemPlural(i + 1))
            mascara = ART;
        else if (i > 0 && v.Comeca(i - 1, 't') && v.NaLista(i - 1, "todas"))
            mascara = ART;
        else if (!EhDelimitador(i - 1) && EhVer(i + 1))
            mascara = PPOA;
        else if (i > 0 && v.Tipo(i - 1) == ITEM_HIFEN)
            mascara = PPOA;
        else
            mascara = ART;
    } else if (i > 1 && v.Tipo(i - 1) == ITEM_HIFEN && (v.Marcas(i - 2) & ENCLISE)) {
        // In "comprei-os" the items are verb, hyphen and "os", so the verb marked for enclisis is
        // at i - 2.
        mascara = PPOA;
    } else if ((EhSub(i + 1) || EhAdj(i + 1) || TemVerTempo(i + 1, TempoParticipio) || EhNom(i + 1)) &&
               TemPlural(i + 1)) {
        // The plural test belongs to all four alternatives: a following singular noun does not
        // prove the article.
        mascara = ART;
    } else if (i > 0 && EhVer(i + 1) == 1) {
        mascara = PPOA;
    } else {
        mascara = ART;
    }
}

void AnalisePalavra::DecideO(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (i > 0 && EhVer(i + 1) && !TemMasculino(i + 1)) {
        // Adverbs between the pronoun's anchor and "o" are stepped over: in "ele não o viu" k goes
        // from 1 to 0, finds the personal pronoun and gives PPOA. The test k != 0 stops the walk
        // at the first item.
        int k = i - 1;
        while (k != 0 && v.Tem(k, ADV)) --k;
        mascara = v.Tem(k, PPR | PROTRA | PROINDVAR | ADJ | SUBST | CONJUNCAO) ? PPOA : ART;
    } else if (i > 0 && v.Tem(i - 1, PPOA)) {
        mascara = ART;
    } else if (i > 1 && v.Tipo(i - 1) == ITEM_HIFEN && (v.Marcas(i - 2) & (VERBO_USO | ENCLISE))) {
        mascara = PPOA;
    } else if (TemVerTempo(i + 1, TempoParticipio)) {
        mascara = ART;
    } else if (i > 0 && EhVer(i + 1) == 1) {
        mascara = PPOA;
        // Takes the pronoun back for a verb form that is also a masculine singular noun, as
        // "jantar" can be.
        if (TemSubGenero(i + 1, GeneroMasculino) && TemSubNumero(i + 1, NumeroSingular)) mascara = ART;
    } else {
        mascara = ART;
    }
}

// The article before the noun made from a verb ("Ele deu um chute."), which the verb handler
// reads as that noun.
bool AnalisePalavra::AntesDeSubstantivoDoVerbo(const Vizinhanca& v) {
    // Looks at PrimeiroItem and the item after it, not at v.i. DecideUm uses the answer to keep
    // the article where a following verb form would otherwise make "um" or "uma" a noun.
    return FormaDeSubstantivoDoVerbo(PrimeiroItem + 1) && DeterminanteDeSubstantivoDoVerbo(v, PrimeiroItem);
}

// "uma", "um", "uns" as a noun (the number one) or a cardinal.
void AnalisePalavra::DecideUm(Decisao& v, const char* palavra) {
    const int i = v.i;
    // Compares only the first three letters, so "umas" takes this branch too. The && chain stops
    // at the terminator of a shorter word.
    if (palavra[0] == 'u' && palavra[1] == 'm' && palavra[2] == 'a') {
        if (i > 0 && v.TextoE(i - 1, "cada")) {
            v.SoSubstantivo();
        } else if (EhPre(i + 1) || EhCtr(i + 1)) {
            v.SoSubstantivo();
        } else if (EhVer(i + 1) == 1 && !TemVerTempo(i + 1, TempoParticipio) && !AntesDeSubstantivoDoVerbo(v)) {
            // A following word that is also a noun leaves the article possible, except in "ser"
            // plus participle, where "ser" is plainly a verb.
            if ((v.TextoE(i + 1, "ser") && TemVerTempo(i + 2, TempoParticipio)) || !EhSub(i + 1)) v.SoSubstantivo();
        }
    } else if (v.E("um")) {
        // Adds "qualquer" to the words that make it a noun. The cardinal is tested last, so a
        // preposition, contraction or verb next takes precedence.
        if (i > 0 && (v.TextoE(i - 1, "cada") || v.TextoE(i - 1, "qualquer")))
            v.SoSubstantivo();
        else if (EhPre(i + 1) || EhCtr(i + 1))
            v.SoSubstantivo();
        else if (EhVer(i + 1) == 1 && !TemVerTempo(i + 1, TempoParticipio) && !EhSub(i + 1) &&
                 !AntesDeSubstantivoDoVerbo(v))
            v.SoSubstantivo();
        else if (TemNumTipo(i + 1, NumeralCardinal))
            v.item->MascaraClasses = NUMCARD;
    } else if (palavra[0] == 'u' && palavra[1] == 'n' && palavra[2] == 's') {
        if (v.NaLista(i + 1, "dentre")) {
            // Unlike the branches above, this one keeps the indefinite pronoun open beside the
            // noun, so it sets the flag and the mask itself instead of calling SoSubstantivo.
            UsoSubstantivo = 1;
            v.item->MascaraClasses |= SUBST | PROINDVAR;
        }
    }
}

}  // namespace cotejo
