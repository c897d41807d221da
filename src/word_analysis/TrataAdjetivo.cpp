// Adjectives: words with rules of their own, and an adjective that may be a noun,
// a verb or an adverb, told by the words around it.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "base/Caracteres.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

// The length test comes first because p + n - m would point before the word when the ending is
// longer. For "jogador" and "dor", n = 7 and m = 3, so the comparison starts at offset 4.
bool Termina(const char* p, const char* fim) {
    const size_t n = std::strlen(p), m = std::strlen(fim);
    return n >= m && std::strcmp(p + n - m, fim) == 0;
}

// Words before "distante de" that make it an adverb of time.
bool UnidadeAntes(const Vizinhanca& v, int k) {
    // Prefixes cover singular and plural at once ("ano", "anos") and accept any longer word that
    // begins the same way. "mês" changes its stem in the plural, so its two forms are compared
    // whole below.
    static const char* const prefixos[] = {"ano", ("d\xE9" "cada"), "dia", "hora", "minuto", "noite", "segundo", "semana"};
    for (const char* p : prefixos)
        if (v.ComecaCom(k, p)) return true;
    return v.TextoE(k, "m\xEAs") || v.TextoE(k, "meses");
}

}  // namespace

// Runs the rules from the most specific to the most general; a stage that returns true ends the
// work. Some stages leave a mark and still return false, so later ones may add to it. The order is
// part of the result: moving a stage changes which rule wins.
void AnalisePalavra::DesambiguaAdjetivo(const char* palavra) {
    Decisao v(*this, palavra);
    if (!v.item) return;
    const int i = v.i;
    if (AdjetivoPelaPalavra(v, palavra)) return;
    // Word rules that only set a mask return false and are stopped here. Without this test,
    // "claro" marked ADV after "ser" would go on through the general rules and could gain ADJ as
    // well.
    if (v.item->MascaraClasses || v.item->MarcasVerbo) return;
    if (SoAdj(i) && AdjetivoSemOutraLeitura(v, palavra)) return;
    if (EhVer(i) == 2 && AdjetivoOuVerbo(v)) return;
    if (EhAdv(i) == 2 && AdjetivoOuAdverbio(v)) return;
    if (EhNom(i) == 2 && NomeProprioMaiusculo(v)) return;
    if (AdjetivoAntesDeAdjetivo(v)) return;
    if (VerificaAdjSubstantivado() == 1) {
        v.Substantivo();
        // FimItem is one past the last item of the unit, so adding 1 draws the consonant or
        // letter-number item that follows into the noun.
        if (v.Tipo(i + 1) == ITEM_CONSOANTE || v.Tipo(i + 1) == ITEM_LETRANUMERO) FimItem += 1;
        return;
    }
    if (i > 0 && AdjetivoPelasAnteriores(v)) return;
    if (AdjetivoComoAdverbio(v)) return;
    // Reached when no stage settled the word. The OR keeps whatever an undecided stage has already
    // marked and adds the adjective to it.
    v.item->MascaraClasses |= ADJ;
}

// The result is recorded in MarcasVerbo, not in MascaraClasses. It returns true in every case so
// that a rule can decide and end its stage in one statement; TomaComoAdverbio returns nothing, and
// its callers must return true themselves.
bool AnalisePalavra::TomaComoVerbo(Decisao& v) {
    MantemDesde(v.i, Ver);
    v.item->MarcasVerbo |= VERBO_USO;
    TrataVerboEnclitico(v.i);
    return true;
}

void AnalisePalavra::TomaComoAdverbio(Decisao& v) {
    MantemDesde(v.i, Adv);
    v.item->MascaraClasses |= ADV;
}

// Words of their own; a class or verb mark they give ends the handler.
bool AnalisePalavra::AdjetivoPelaPalavra(Decisao& v, const char* palavra) {
    const int i = v.i;
    // A reference into the item: each assignment to mascara below changes the item at once.
    uint32_t& mascara = v.item->MascaraClasses;
    const char c0 = palavra[0], c1 = c0 ? palavra[1] : '\0';
    // One chain of alternatives: a word that matches its branch but fails the inner condition
    // tries no other branch, and falls through to the final false for the general rules to decide.
    if (v.E("caras")) {
        if (i > 0 && v.Tem(i - 1, ART)) v.Substantivo();
    } else if (v.E("claro")) {
        if (i > 0 && TemLema(i - 1, "ser")) mascara |= ADV;
    } else if (v.E("circular")) {
        if (i > 0 && EhVer(i - 1) == 1) return TomaComoVerbo(v);
    } else if (v.E("direitos")) {
        if (v.TextoE(i + 1, "constitucionais") || (v.Comeca(i + 1, 'h') && v.NaLista(i + 1, "humanos"))) v.Substantivo();
    } else if (v.E("distante")) {
        // All three parts are needed: a time unit before, the word itself, and "de", "dos" or
        // "das" after, as in "anos distante de".
        if (i > 0 && v.Comeca(i + 1, 'd') && v.NaLista(i + 1, "de-dos-das") && UnidadeAntes(v, i - 1)) mascara |= ADV;
    } else if (v.E("leve")) {
        if (TemProClasse(i + 1, ProIndefinido)) return TomaComoVerbo(v);
    } else if (v.E("objetiva")) {
        // Covers "objetiva-se": the hyphen is an item of its own, so the clitic is looked for at i
        // + 2.
        if (i < v.NumItens() - 1 && v.Tipo(i + 1) == ITEM_HIFEN && v.TextoE(i + 2, "se")) return TomaComoVerbo(v);
    } else if (v.E("parasita")) {
        if (i > 0 && v.TextoE(i - 1, "que") && EhSub(i + 1)) return TomaComoVerbo(v);
    } else if (c0 == 'p' && c1 == 'e' && PalavraNaLista(palavra, "perspectivas")) {
        mascara |= SUBST;
    } else if (c0 == 'p' && c1 == 'o' &&
               (PalavraNaLista(palavra, "pol\xEAmicas") || PalavraNaLista(palavra, "pol\xEDticos"))) {
        mascara |= SUBST;
    } else if (v.E("primeiro")) {
        mascara |= NUMORD;
    } else if (c0 == 'p' && c1 == 'r' && PalavraNaLista(palavra, "pr\xF3prios-pr\xF3prias")) {
        if (EhCtr(i - 1)) mascara |= PRODEMVAR;
    } else if (c0 == 'p' && c1 == '\xFA' && PalavraNaLista(palavra, "p\xFA" "blicos")) {
        mascara |= SUBST;
    } else if (v.E("regulamentar")) {
        return RegulamentarComAuxiliar(v);
    } else if (c0 == 's' && c1 == 'e' && std::strlen(palavra) > 6 && PalavraNaLista(palavra, "segundas")) {
        // An ordinal in a list, where a comma or coordinating conjunction separates it from
        // another numeral at i + 2. The two checks are independent, so a numeral with both types
        // gives both marks.
        if (v.Tipo(i + 1) == ITEM_VIRGULA || TipoConCoordenativa(i + 1)) {
            if (TemNumTipo(i + 2, NumeralFracionarioOrdinal)) mascara |= NUMCOL;
            if (TemNumTipo(i + 2, NumeralOrdinal)) mascara |= NUMORD;
        }
    } else if (c0 == 'v' && (c1 == 'a' || c1 == '\xE1') && PalavraNaLista(palavra, "v\xE1rios-v\xE1rias")) {
        // The list's own words have an accented second letter.
        if (EhVer(i + 1) == 1 || EhPre(i + 1) || TemCtrComponente(i + 1, Pre)) {
            UsoSubstantivo = 1;
            mascara = SUBST;
        }
        // Applied in both cases. Before a verb, a preposition or a contraction with one, the mask
        // ends as SUBST, ADJ and PROINDVAR together; elsewhere it gains only the last two.
        mascara |= ADJ | PROINDVAR;
    }
    return false;
}

// After poder or dever, "regulamentar" is the verb they are auxiliary to.
bool AnalisePalavra::RegulamentarComAuxiliar(Decisao& v) {
    const int i = v.i;
    if (i <= 0 || (!TemLema(i - 1, "poder") && !TemLema(i - 1, "dever"))) return false;
    MantemDesde(i, Ver);
    v.item->MarcasVerbo |= VERBO_USO;
    if (Item* antes = v.Em(i - 1)) {
        // Every verb reading of the previous item that has a record is rewritten in place: the
        // first type becomes VerboAux and the second is cleared. This changes an item other than
        // the one being decided, and its earlier types in those slots are lost.
        for (Descritor* d = antes->Leituras; d; d = d->Proximo) {
            if (d->Categoria != Ver || !d->Atributos) continue;
            auto* a = static_cast<AtributosVer*>(d->Atributos);
            a->TiposVerbo[0] = VerboAux;
            a->TiposVerbo[1] = 0;
        }
    }
    return true;
}

// A word whose every reading is an adjective, by the words around it.
bool AnalisePalavra::AdjetivoSemOutraLeitura(Decisao& v, const char* palavra) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (v.HifenJunto(i) && EhSub(i + 2)) {
        // Adjective, hyphen and noun: one noun of three items.
        FimItem = i + 3;
        // For i = 4 the unit covers items 4, 5 and 6, and its end is 7. The loop below replaces
        // the marks of the hyphen and the noun, so that no earlier class or verb mark survives
        // inside the compound.
        DaUnidade(i + 1, i + 2, i + 3);
        for (int k = i + 1; k <= i + 2; ++k) {
            v.Em(k)->MascaraClasses = SUBST;
            v.Em(k)->MarcasVerbo = 0;
        }
        UsoSubstantivo = 1;
        mascara = SUBST;
        return true;
    }
    // The length floor leaves out short words such as "dor" itself. After an adverb or a noun the
    // rule is skipped, so "trabalhador" following a noun can still come out as an adjective.
    if ((i == 0 || !v.Tem(i - 1, ADV | SUBST)) && std::strlen(palavra) > 5 &&
        (Termina(palavra, "dor") || Termina(palavra, "ores"))) {
        v.Substantivo();
        return true;
    }
    if (i <= 0) return false;
    if (v.Tem(i - 1, PREPOSICAO)) {
        // The noun test comes before the adjective test below and wins when both would hold. The
        // preposition "a" is kept out of it, but can still lead to the adjective when a noun
        // follows.
        if (!v.TextoE(i - 1, "a") &&
            (EhPronomeReto(i + 1) || EhAdj(i + 1) == 1 || TemVerTempo(i + 1, TempoParticipio) == 1 ||
             (v.Tipo(i + 1) == ITEM_VIRGULA && EhArt(i + 2)))) {
            v.Substantivo();
            return true;
        }
        if (EhSub(i + 1) == 1) {
            mascara |= ADJ;
            return true;
        }
    }
    // An article and a possessive have separate conditions. After an article, a boundary to the
    // right is not enough: a participle must also stand before the article. After a possessive the
    // boundary suffices, as does a preposition or article before it.
    if ((v.Tem(i - 1, ART) &&
         ((EhFronteira(i + 1) && TemVerTempo(i - 2, TempoParticipio)) || EhArt(i + 1) || EhAdv(i + 1))) ||
        (v.Tem(i - 1, PROPOS) &&
         (EhFronteira(i + 1) || EhVer(i + 1) == 1 || (i > 1 && v.Tem(i - 2, PREPOSICAO | ART))))) {
        v.Substantivo();
        return true;
    }
    // Coordinated adjectives: the item before "e" or "ou" is already marked ADJ and another
    // adjective reading follows, so the word keeps that class.
    if (i > 1 && v.Tem(i - 2, ADJ) && v.NaLista(i - 1, "e-ou") && EhAdj(i + 1)) {
        mascara |= ADJ;
        return true;
    }
    return false;
}

// The adjective agrees with the head of item k; a head of unknown gender
// or number agrees unless comZeros.
bool AnalisePalavra::AdjetivoConcordaCom(int k, bool comZeros) {
    const Item* x = ItemEm(k);
    AnalisePalavra* a = x ? x->Analise : nullptr;
    const int g = a ? a->GeneroNucleo(SUBST) : 0;
    const int n = a ? a->NumeroNucleo() : 0;
    // One unknown value is enough to agree: a known gender with number 0 returns true without the
    // gender being compared. With comZeros, the zeros go to the two tests below as they stand.
    if (!comZeros && (!g || !n)) return true;
    return TemAdjGenero(PrimeiroItem, g) && TemAdjNumero(PrimeiroItem, n);
}

// A second, verb reading: a verb after a clitic, a pronoun, a conjunction
// or an auxiliary, unless it agrees as an adjective.
bool AnalisePalavra::AdjetivoOuVerbo(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (i > 0) {
        // A compound tense with a clitic between auxiliary and participle.
        if (i > 1 && v.Tem(i - 1, PPOA | PPODA) && TemVerTempo(i, TempoParticipio) &&
            (TemLema(i - 2, "ter") || TemLema(i - 2, "haver")))
            return TomaComoVerbo(v);
        // An adverb may stand between the pronoun and the verb, as in "ele não", so the pronoun is
        // also looked for one item further back.
        if (v.Tem(i - 1, PPR) || (i > 1 && v.Tem(i - 1, ADV) && v.Tem(i - 2, PPR))) return TomaComoVerbo(v);
        // The CONJUNCAO mark alone does not tell coordinating from subordinating, hence the second
        // test on the conjunction's codes.
        if ((v.Tem(i - 1, CONJUNCAO) && EhConSubordinativa(i - 1)) ||
            (i > 1 && v.Tem(i - 1, ADV) && v.Tem(i - 2, CONJUNCAO) && EhConSubordinativa(i - 2)))
            return TomaComoVerbo(v);
        if (v.Tem(i - 1, SUBST)) {
            // This plural case must come before the agreement test, which could otherwise turn the
            // word into a verb. Agreement with the noun does not decide for the adjective; it only
            // leaves the question to the rules below.
            if (i > 2 && v.Tem(i - 2, ART) && v.Tem(i - 3, CONJUNCAO) && TemAdjNumero(i, NumeroPlural)) {
                mascara |= ADJ;
                return true;
            }
            if (!AdjetivoConcordaCom(i - 1, false)) return TomaComoVerbo(v);
        }
        // With an adverb in between the test is stricter: comZeros is true, so a noun of unknown
        // gender or number no longer counts as agreeing by default.
        if (i > 1 && v.Tem(i - 1, ADV) && v.Tem(i - 2, SUBST) && !AdjetivoConcordaCom(i - 2, true)) return TomaComoVerbo(v);
        if (EhVer(i - 1)) {
            // Settled before the compound-tense rules, so those see only a previous verb that is
            // not linking and a word with no indicative form.
            if (TemVerTipo(i - 1, VerboLig) || TemVerIndicativo(i)) {
                mascara |= ADJ;
                return true;
            }
            // In a compound tense the participle stays masculine singular; a participle without
            // those forms after "ter" or "haver" is left undecided here.
            if (TemVerTempo(i, TempoParticipio) && TemVerGenero(i, GeneroMasculino) &&
                TemVerboComNumero(i, NumeroSingular) && (TemLema(i - 1, "ter") || TemLema(i - 1, "haver")))
                return TomaComoVerbo(v);
            if (TemVerTipo(i - 1, VerboAux) && TemVerTempo(i, TempoInfinitivoPessoal)) return TomaComoVerbo(v);
        }
        if (TemConTipo(i - 1, ConAditiva) && TemVerTempo(i, TempoInfinitivoPessoal) &&
            TemVerTempo(i - 2, TempoInfinitivoPessoal))
            return TomaComoVerbo(v);
    }
    // Stands outside the i > 0 block so that it also serves the first word, where i - 1 is a
    // boundary: a verb opening the clause, then an article and its noun.
    if (EhFronteira(i - 1) && EhArt(i + 1) && (EhSub(i + 2) || EhAdj(i + 2) || EhNom(i + 2))) return TomaComoVerbo(v);
    return false;
}

// A second, adverb reading.
bool AnalisePalavra::AdjetivoOuAdverbio(Decisao& v) {
    const int i = v.i;
    // The noun is tested first, so a following word with both noun and adjective readings makes
    // this one an adjective, not an adverb.
    if (EhSub(i + 1)) {
        v.item->MascaraClasses |= ADJ;
        return true;
    }
    if (EhAdv(i + 1) || EhAdj(i + 1)) {
        TomaComoAdverbio(v);
        return true;
    }
    if (!EhVer(i - 1)) return false;
    // After a linking verb the adjective is expected, except before a contraction, where the
    // adverb is marked. After any other verb the word is an adverb.
    if (TemVerTipo(i - 1, VerboLig))
        v.item->MascaraClasses |= EhCtr(i + 1) ? ADV : ADJ;
    else
        TomaComoAdverbio(v);
    return true;
}

// A second, proper-noun reading, written with a capital.
bool AnalisePalavra::NomeProprioMaiusculo(Decisao& v) {
    char escrito[TextoItens::kMaxTextoItem + 1];
    // The capital is looked for in the text as originally written. The cast in the next test keeps
    // accented capitals, whose bytes lie above 127, from being passed as negative values.
    Dono->TextoOriginalItem(escrito, v.i);
    if (!EhMaiuscula(static_cast<unsigned char>(escrito[0]))) return false;
    // The mask is replaced, not extended, so the proper noun excludes any other class.
    v.item->MascaraClasses = NOMPRO;
    return true;
}

// An adjective follows, and neither noun nor adjective comes before.
bool AnalisePalavra::AdjetivoAntesDeAdjetivo(Decisao& v) {
    const int i = v.i;
    // The words before block the rule only with their first reading, while for the words after a
    // reading at any rank counts.
    if (EhSub(i - 1) == 1 || EhAdj(i - 1) == 1 || !EhAdj(i + 1) || EhSub(i + 1)) return false;
    if (i > 0 && v.TextoE(i - 1, "mais")) {
        v.item->MascaraClasses |= ADJ;
        return true;
    }
    // With a noun or adjective two items ahead, the following adjective may belong to that word,
    // so nothing is decided here.
    if (EhSub(i + 2) || EhAdj(i + 2)) return false;
    v.SubstantivoCondicional();
    return true;
}

// By the words before it: a comma after a noun, an adverb, an additive
// conjunction, a preposition or a possessive.
bool AnalisePalavra::AdjetivoPelasAnteriores(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (i > 1) {
        if (v.Tipo(i - 1) == ITEM_VIRGULA && EhSub(i - 2) && EhCon(i + 1)) {
            mascara = SUBST;
            // Without a noun reading the word is marked as a noun in use and the method goes on.
            // If no later rule settles it, the final step of DesambiguaAdjetivo adds ADJ to the
            // SUBST set here.
            if (EhSub(i)) return true;
            UsoSubstantivo = 1;
        } else if (EhAdv(i - 1) && EhSub(i - 2)) {
            v.Traco("SUBST + ADV + *ADJ/SUBST* --> ADJ (%s)\n");
            // The mark does not end the method: the rules after this block still run and may also
            // take the word as a conditional noun.
            mascara |= ADJ;
        } else if (TemConTipo(i - 1, ConAditiva)) {
            if (i > 2 && v.Tem(i - 3, PREPOSICAO | PROPOS) && !v.Tem(i - 2, ADJ) && !EhSub(i + 1)) {
                v.Traco("PREP|PROPOS + ~ADJ + CONJ(ADIT) + *ADJ/SUBST* + ~SUBST --> SUBST (%s)\n");
                v.SubstantivoCondicional();
                return true;
            }
            if (EhPre(i + 1)) v.SubstantivoCondicional();
            const Descritor* adj = Primeira(v.item, Adj);
            // Finds the same adjective repeated across a coordination: item i - 3 shares this
            // word's lemma, i - 2 is marked ADJ and i - 1 is the conjunction. The lemma is checked
            // for null before it is compared.
            if (v.Tem(i - 2, ADJ) && adj && adj->Lema && TemLema(i - 3, adj->Lema)) {
                v.SubstantivoCondicional();
                return true;
            }
        } else {
            if (EhPre(i - 1) == 1 && EhCon(i + 1) && !(EhAdj(i + 2) && EhAdv(i + 2)))
                v.SubstantivoCondicional();
            else if (v.Tem(i - 2, PROPOS) && v.Tem(i - 1, ADJ | ADV) && !EhSub(i + 1))
                v.SubstantivoCondicional();
        }
    }
    // These last two rules need only one earlier item, so they stand outside the i > 1 block. The
    // first leaves the adverb stage still to run, while the "onde" rule ends the decision.
    if (EhVer(i - 1) == 1 && !TemVerTipo(i - 1, VerboLig) && v.Comeca(i + 1, 'd') &&
        v.NaLista(i + 1, "de-das-dos")) {
        v.SubstantivoCondicional();
    } else if (v.TextoE(i - 1, "onde") && TemProClasse(i + 1, ProObliquoAtono)) {
        v.SubstantivoCondicional();
        return true;
    }
    return false;
}

// A masculine singular form before a delimiter, after a verb that is not
// a linking verb, is an adverb.
bool AnalisePalavra::AdjetivoComoAdverbio(Decisao& v) {
    const int i = v.i;
    if (i <= 0 || !EhDelimitador(i + 1) || !TemAdjGenero(i, GeneroMasculino) || !TemAdjNumero(i, NumeroSingular))
        return false;
    // Steps over one adverb to reach the verb, provided an item exists before it: with i = 3 and
    // an adverb at 2, k is 1; with i = 1, k stays 0 even if that item is an adverb.
    const int k = (v.Tem(i - 1, ADV) && i - 1 > 0) ? i - 2 : i - 1;
    if (EhVer(k) != 1 || TemVerTipo(k, VerboLig)) return false;
    v.item->MascaraClasses |= ADV;
    return true;
}

}  // namespace cotejo
