// Nouns: words with rules of their own, and a noun that is also a verb, a proper
// name or an adjective, told by the words around it.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "base/Caracteres.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

// Decides whether a word read as a noun is one here, or a verb, proper name, adjective or
// something else. Rules for single words come first, then the test for a second verb reading, by
// the words after and then those before, then proper names and adjectives. Each step returns true
// to stop, and what survives them all is a plain noun. A noun result goes into MascaraClasses and
// a verb result into MarcasVerbo, so both must be looked at to know the outcome.
void AnalisePalavra::DesambiguaSubstantivo(const char* palavra) {
    Decisao v(*this, palavra);
    if (!v.item) return;
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (SubstantivoPelaPalavra(v, palavra)) return;
    // A word rule may settle the word and still return false, so its mask or verb mark is what
    // stops the general rules here.
    if (mascara || v.item->MarcasVerbo) return;
    if (EhVer(i) == 2 && (SubstantivoOuVerboPeloSeguinte(v, palavra) || SubstantivoOuVerboPeloAnterior(v))) return;
    if (EhNom(i) == 2 && NomeProprioEscrito(v)) return;
    // SubstantivoComoAdjetivo can set ADJ and return false. The steps below then go on and may add
    // SUBST to it.
    if (i > 0 && (EhAdj(i) || TemVerTempo(i, TempoParticipio)) && SubstantivoComoAdjetivo(v)) return;
    // A number or a letter after it is part of the name: "artigo 5", "anexo B".
    const uint8_t seguinte = v.Tipo(i + 1);
    if (seguinte == ITEM_NUMERO || seguinte == ITEM_REAL || seguinte == ITEM_CONSOANTE || seguinte == ITEM_LETRANUMERO) {
        // FimItem is the index after the group, so adding one takes in the number or letter:
        // "artigo 5" becomes a group of two items.
        FimItem += 1;
        mascara |= SUBST;
        return;
    }
    // "João toca a flauta" fits if "toca" has its verb reading second: no preposition or marked
    // verb before, an article after. An "a" followed by a linking verb is left out.
    if (i > 0 && !v.Tem(i - 1, PREPOSICAO) && !(v.Marcas(i - 1) & VERBO_USO) && EhVer(i) == 2 && EhArt(i + 1) == 1 &&
        !(v.TextoE(i + 1, "a") && TemVerTipo(i + 2, VerboLig))) {
        SubstantivoComoVerbo(v);
        // Clears an ADJ that the adjective step may have left, so the verb mark alone tells the
        // result.
        mascara = 0;
        return;
    }
    AgrupaNomeProprio(i, 0);
    mascara |= SUBST;
}

// Keeps the verb readings and replaces earlier verb marks with VERBO_USO, but leaves
// MascaraClasses alone; callers that need it empty clear it themselves. It returns true in every
// case, so a rule can end by returning this call.
bool AnalisePalavra::SubstantivoComoVerbo(Decisao& v) {
    MantemDesde(v.i, Ver);
    v.item->MarcasVerbo = VERBO_USO;
    return true;
}

// A preposition that the word's first verb lemma governs.
bool AnalisePalavra::VerboRege(const char* preposicao) {
    const Descritor* d = Primeira(ItemEm(PrimeiroItem), Ver);
    // False when there is no verb reading, no lemma or an empty preposition. The pointer itself
    // must not be null, because its first character is read.
    return d && d->Lema && preposicao[0] && TemVerRegencia(PrimeiroItem, preposicao, d->Lema) != 0;
}

// Words of their own; a class or verb mark they give ends the handler.
bool AnalisePalavra::SubstantivoPelaPalavra(Decisao& v, const char* palavra) {
    const int i = v.i;
    Item* item = v.item;
    uint32_t& mascara = item->MascaraClasses;
    if (v.E("avenida") || v.E("alameda") || v.E("rua")) {
        // Grouping starts at the word after the street type, so the type stays outside the name.
        // "rio" starts at itself instead and can be part of it.
        AgrupaNomeProprio(i + 1, 0);
        mascara |= SUBST;
    } else if (v.E("rio")) {
        AgrupaNomeProprio(i, 0);
        mascara |= SUBST;
    } else if (v.E("caso")) {
        if (i > 0 && v.Tem(i - 1, PREPOSICAO | PROPOS | ART)) {
            mascara |= SUBST;
        } else {
            // In "caso João não venha" the scan passes "João" and "não" and stops at "venha",
            // whose subjunctive makes "caso" a conjunction. Without one the mask stays as it was
            // and the general rules can follow.
            int k = i + 1;
            while (k < v.NumItens() && (PodeSerNucleoNominal(k) || EhAdv(k))) ++k;
            if (TemVerSubjuntivo(k)) mascara |= CONJUNCAO;
        }
    } else if (v.E("conta")) {
        if (i > 0 && v.Tem(i - 1, SUBST)) {
            // "Pedro conta" has a noun before the verb. Otherwise nothing is set and "conta" goes
            // on to the general rules.
            SubstantivoComoVerbo(v);
            TrataVerboEnclitico(i);
            return true;
        }
    } else if (palavra[0] == 'e' && PalavraNaLista(palavra, "entradas")) {
        mascara |= SUBST;
        return true;
    } else if (v.E("gasto")) {
        if (i > 0 && v.Tem(i - 1, SUBST)) {
            mascara = ADJ;
            item->MarcasVerbo = 0;
        }
    } else if (v.E("gosto")) {
        // "Gosto da" after a delimiter has no determiner before it, so it is the verb. The mask is
        // cleared so that only the verb mark speaks.
        if (EhDelimitador(i - 1) && v.TextoE(i + 1, "da")) {
            mascara = 0;
            item->MarcasVerbo = VERBO_USO;
            TrataVerboEnclitico(i);
        }
    } else if (v.E("horas")) {
        if (EhDelimitador(i - 1)) mascara |= ADV;
    } else if (v.E("poucas")) {
        mascara |= ADJ;
    } else if (v.E("presente")) {
        if (i > 0 && v.Tem(i - 1, ART) && EhSub(i + 1) == 1) mascara |= ADJ;
    } else if (v.E("quarta")) {
        mascara |= NUMCOL;
    } else if (palavra[0] == 's' && palavra[1] == 'a' && PalavraNaLista(palavra, "santo-santa")) {
        // palavra is compared in lower case, so the spelling as written has to be fetched to see
        // the capitals. The extra byte leaves room for the terminator.
        char escrito[TextoItens::kMaxTextoItem + 1], seguinte[TextoItens::kMaxTextoItem + 1];
        Dono->TextoOriginalItem(escrito, i);
        Dono->TextoOriginalItem(seguinte, i + 1);
        if (escrito[0] == 'S' && escrito[1] == 'a' && seguinte[0] >= 'A' && seguinte[0] <= 'Z' && EhNom(i + 1)) {
            MantemDesde(i + 1, Nom);
            mascara = NOMPRO;
            v.Em(i + 1)->MascaraClasses = NOMPRO;
            // The end is set to i + 2 so that both words, each marked NOMPRO, form one group.
            FimItem = i + 2;
        }
    } else if (v.E("termos")) {
        if (EhArt(i + 1)) return SubstantivoComoVerbo(v);
    }
    return false;
}

// A second, verb reading, judged first by the words after it.
bool AnalisePalavra::SubstantivoOuVerboPeloSeguinte(Decisao& v, const char* palavra) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    // Goes further than SubstantivoComoVerbo alone: once the verb readings are kept, the verb
    // handler judges the word as it would any verb.
    auto verboHandler = [&] {
        SubstantivoComoVerbo(v);
        DesambiguaVerbo(palavra);
        return true;
    };
    // Must come before the rule for a following adjective, which would call the same word a noun.
    if (i > 0 && v.TextoE(i - 1, "j\xE1") && EhAdj(i + 1)) {
        v.Traco("\"j\xE1\" + *SUBST/VERB* + ADJ --> VERB (%s)\n");
        return verboHandler();
    }
    // Must come before the last rule of this method, where a verb after the word makes it a noun.
    if (i > 1 && v.TextoE(i - 1, "que") && v.TextoE(i - 2, "o") && EhVer(i + 1)) {
        v.Traco("\"o que\" + *SUBST/VERB* + VERB --> VERB (%s)\n");
        return verboHandler();
    }
    if (EhAdj(i + 1) == 1) {
        v.Traco("*SUBST/VERB* + ADJ --> SUBST (%s)\n");
        mascara |= SUBST;
        return true;
    }
    // With "de" governed by the verb, "não gosto de" gives a verb, while in "o gosto de" the
    // article blocks the rule.
    if (EhPre(i + 1) && i > 0 && !(v.Marcas(i - 1) & VERBO_USO) &&
        !v.Tem(i - 1, ART | PRODEMVAR | NUMCARD | PREPOSICAO | LOCPREP) && v.Tipo(i - 1) != ITEM_NUMERO &&
        VerboRege(v.Texto(i + 1))) {
        v.Traco("~VERB|~ART|~PREP|~LOCPREP|~PRODEMVAR|~NUM + *SUBST/VERB* + PREP(quando o verbo rege a "
              "preposicao) --> VERB (%s)\n");
        return verboHandler();
    }
    if (!EhPre(i + 1) && TemCtrComponente(i + 1, Pre)) {
        const Descritor* ctr = Primeira(v.Em(i + 1), Ctr);
        const auto* comp = ctr ? static_cast<const AtributosComposto*>(ctr->Atributos) : nullptr;
        const Descritor* c1 = comp ? comp->Componentes : nullptr;
        // Asks for exactly two components, as in "do" from "de" and "o", and tests the form of the
        // first against the verb.
        if (c1 && c1->Proximo && !c1->Proximo->Proximo && c1->Forma && VerboRege(c1->Forma)) {
            v.Traco("*SUBST/VERB* + PREP(quando o verbo rege a preposicao) --> VERB (%s)\n");
            return verboHandler();
        }
    }
    // In "o canto se perde" the pronoun is stepped over and the verb is found at i + 2, so "canto"
    // is the subject noun.
    if (EhVer(i + 1) || (TemProClasse(i + 1, ProObliquoAtono) && EhVer(i + 2) == 1)) {
        v.Traco("*SUBST/VERB* + [PRON] + VERB --> SUBST (%s)\n");
        mascara |= SUBST;
        return true;
    }
    return false;
}

// A second, verb reading, judged by the words before it.
bool AnalisePalavra::SubstantivoOuVerboPeloAnterior(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (i > 2 && v.Tipo(i - 2) == ITEM_HIFEN && EhVer(i - 3) && v.Tem(i - 1, PPOA | PPODA)) {
        v.Traco("VERB + HIFEN + PPOA|PPODA + *SUBST/VERB* --> VERB (%s)\n");
        mascara |= SUBST;
        return true;
    }
    // "ele canto" gives the verb. The ADJ test spares a word such as "cada", which carries both
    // PROINDINV and ADJ.
    if (i > 0 && v.Tem(i - 1, PPR | PROTRA | PROINDINV | PRODEMINV | PPOA | PPODT | PPODA) && !v.Tem(i - 1, ADJ)) {
        v.Traco("~ADJ&PPR|PPOA|PPODT|PPODA|PRODEMNV|PROINDINV|PROTRA|QUEM + *SUBST/VERB* --> VERB (%s)\n");
        return SubstantivoComoVerbo(v);
    }
    // One adverb may stand between the conjunction and the word, which is why item i - 2 is also
    // tried.
    if ((i > 0 && v.Tem(i - 1, CONJUNCAO) && EhConSubordinativa(i - 1)) ||
        (i > 1 && v.Tem(i - 1, ADV) && v.Tem(i - 2, CONJUNCAO) && EhConSubordinativa(i - 2))) {
        v.Traco("CONJ + [ADV] + *SUBST/VERB* --> VERB (%s)\n");
        return SubstantivoComoVerbo(v);
    }
    // "não" before a finite verb, where no determiner makes it a noun's ("O sapo não pula por
    // boniteza"; "o não cumprimento" keeps its noun)
    if (i > 0 && v.TextoE(i - 1, "n\xE3o") && !(i > 1 && (v.Tem(i - 2, ART | PROPOS | PRODEMVAR) ||
                                                         TemCtrComponente(i - 2, Art))) &&
        (TemVerIndicativo(i) || TemVerTempo(i, TempoPresenteSubj))) {
        v.Traco("~ART + \"NAO\" + *SUBST/VERB* --> VERB (%s)\n");
        return SubstantivoComoVerbo(v);
    }
    // Tested after the pronoun and conjunction rules, so a previous word whose mask holds bits for
    // both is settled by those first.
    if (i > 0 && v.Tem(i - 1, ART)) {
        v.Traco("ART + *SUBST/VERB* --> SUBST (%s)\n");
        mascara |= SUBST;
        return true;
    }
    if (i > 0 && v.Tem(i - 1, PROPOS | PRODEMVAR | PROINDVAR)) {
        v.Traco("PROPOS|PRODEMVAR|PROINDVAR + *SUBST/VERB* --> SUBST (%s)\n");
        mascara |= SUBST;
        return true;
    }
    // A mask can hold several classes at once, so SUBST has to be present and the listed ones
    // absent. "Pedro conta que" fits this pattern; the last test leaves out a clitic after a
    // hyphen.
    if (i > 0 && v.Tipo(i - 1) == ITEM_PALAVRA && v.Tem(i - 1, SUBST) &&
        !v.Tem(i - 1, ART | PROINDVAR | PRODEMVAR | NUMCARD | ADJ | PREPOSICAO) && v.TextoE(i + 1, "que") &&
        !(i > 1 && v.Tipo(i - 2) == ITEM_HIFEN && v.Tem(i - 1, PPOA))) {
        v.Traco("SUBST & ~ART|~PRODEMVAR|~PROINDVAR|~PREP|~ADJ|~NUMCARD + *SUBST/VERB* + \"QUE\" --> VERB (%s)\n");
        return SubstantivoComoVerbo(v);
    }
    if (v.HifenJunto(i) && v.TextoE(i + 2, "se")) {
        v.Traco("*SUBST/VERB* + HIFEN + \"SE\" --> VERB (%s)\n");
        // In "canta-se" the hyphen is at i + 1 and "se" at i + 2. The mask is cleared after the
        // verb mark is set, leaving no noun class behind.
        SubstantivoComoVerbo(v);
        mascara = 0;
        return true;
    }
    // after a preposition only an infinitive is a verb ("contra noivados muito longos")
    if (!EhArt(i - 1) && !TemCtrComponente(i - 1, Art) && EhAdv(i + 1) == 1 && EhAdj(i + 2) &&
        !(i > 0 && v.Tem(i - 1, PREPOSICAO) && !TemVerTempo(i, TempoInfinitivoPessoal))) {
        v.Traco("~ART/~CONTRACAO + *SUBST/VERB* + ADV + ADJ --> VERB (%s)\n");
        mascara = 0;
        // Sets the mark without narrowing the readings, unlike SubstantivoComoVerbo.
        v.item->MarcasVerbo = VERBO_USO;
        return true;
    }
    return false;
}

// A second, proper-noun reading, written with a capital.
bool AnalisePalavra::NomeProprioEscrito(Decisao& v) {
    char escrito[TextoItens::kMaxTextoItem + 1];
    Dono->TextoOriginalItem(escrito, v.i);
    const unsigned char c = static_cast<unsigned char>(escrito[0]);
    // A character that lower-casing leaves unchanged is no capital, be it a small letter, a digit
    // or a sign. An empty spelling fails too, and in both cases the readings stay untouched.
    if (!c || ConverteMinuscula(c) == c) return false;
    MantemDesde(v.i, Nom);
    v.item->MascaraClasses |= NOMPRO;
    return true;
}

// An adjective or participle reading after a noun, or in "em seguida" and
// "os mais ... possível".
bool AnalisePalavra::SubstantivoComoAdjetivo(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    auto adjetivo = [&] {
        // The caller lets in adjectives and participles, so a word without an adjective reading
        // came in as a participle and is recorded as one used as an adjective.
        if (!EhAdj(i)) ParticipioAdjetivo = 1;
    };
    if (v.Tem(i - 1, SUBST)) {
        adjetivo();
        mascara |= ADJ;
        // What follows decides whether ADJ is final. Before a comma or a preposition the result is
        // true and the handler stops; before some other word it is false, and the caller may add
        // SUBST beside ADJ.
        const uint8_t t = v.Tipo(i + 1);
        return t == ITEM_FIM || t == ITEM_PONTO || t == ITEM_VIRGULA || t == ITEM_HIFEN ||
               (t == ITEM_PALAVRA && (TemConTipo(i + 1, ConAditiva) || EhPre(i + 1) || EhCtr(i + 1)));
    }
    if ((i > 1 && v.TextoE(i - 2, "em") && v.TextoE(i - 1, "seguida")) ||
        (i > 1 && v.Tem(i - 2, ART) && v.NaLista(i - 2, "os-as") && v.Tem(i - 1, ADV) &&
         v.NaLista(i - 1, "mais-menos") && v.NaLista(i + 1, "poss\xEDvel-poss\xEDveis"))) {
        // Here ADJ replaces the mask, but the method still returns false, so the caller carries on
        // with its later steps.
        adjetivo();
        mascara = ADJ;
    }
    return false;
}

}  // namespace cotejo
