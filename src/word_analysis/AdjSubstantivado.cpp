// Whether an adjective or participle is used as a noun, judged by the words
// around it.
#include <string>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

// Nouns of colour that follow an adjective as its noun ("amarelo limão").
const char* ListaCores(char inicial) {
    switch (inicial) {
        // The literal is split because the hexadecimal escape would otherwise take the following
        // "b" and "a" as further digits.
        case 'a': return "-ab\xF3" "bora-abacate-";
        case 'b': return "-beb\xEA-";
        case 'c': return "-cinza-cinzas-creme-";
        case 'g': return "-gelo-";
        case 'l': return "-lim\xE3o-laranja-";
        case 'm': return "-marfim-";
        case 'p': return "-pastel-piscina-";
        case 'r': return "-rosa-";
        case 't': return "-turquesa-";
        case 'v': return "-vinho-";
        default: return nullptr;
    }
}

constexpr uint32_t kDeterminanteAntes = ART | PROPOS | PROINDVAR | NUMCARD | NUMORD | NUMARAB | PREPOSICAO;

// The word is taken as a noun, by the rule the trace line names.
int Substantivo(const Vizinhanca& v, int i, const char* formato) {
    // The format must hold exactly one %s, which receives the text of the word's first item.
    EscreveTraco(formato, v.Texto(i));
    return 1;
}

// A step that has not decided: the next one goes on.
constexpr int kSegue = -1;

}  // namespace

// Gives 1 for a noun and 0 for an adjective or participle. The steps run from the colour rule
// through the words before to the sentence start, and the first that does not return kSegue
// decides, so their order is part of the rule.
int AnalisePalavra::VerificaAdjSubstantivado() {
    const int i = PrimeiroItem, e = FimItem;
    const Vizinhanca v(Dono);
    if (v.Tipo(e) == ITEM_PALAVRA && EhSub(i) && EhSub(e)) {
        const Descritor* d = v.Em(e)->Leituras;
        // The hyphens on both sides make strstr match whole entries only: "-cinza-" is not found
        // inside "-cinzas-". Without a lemma the key is "--", whose second character has no list,
        // so the rule is passed over.
        const std::string chave = std::string("-") + (d && d->Lema ? d->Lema : "") + "-";
        const char* lista = ListaCores(chave[1]);
        if (lista && std::strstr(lista, chave.c_str()))
            return Substantivo(v, i, "*ADJ/PART*&SUBST + NOME_DE_CORES --> SUBST (%s)\n");
    }
    int j = i;
    if (i != 0) {
        if (v.Tem(i - 1, kDeterminanteAntes) || (v.Marcas(i - 1) & PARTICIPIO_AUXILIAR)) {
            if (const int r = SubstantivadoAposDeterminante(v); r != kSegue) return r;
        }
        if (const int r = SubstantivadoPelaAnterior(v); r != kSegue) return r;
        // An adverb before the word is stepped over, so that the next rules look at what stands
        // before the adverb. In "o mais belo" j is the place of "mais".
        j = v.Tem(i - 1, ADV) ? i - 1 : i;
    }
    // The step reads item j - 2, so j must be at least 2.
    if (i != 0 && j > 1) {
        if (const int r = SubstantivadoAposConjuncaoOuVerbo(v, j); r != kSegue) return r;
    }
    if (!EhDelimitador(i - 1)) return 0;
    return SubstantivadoNoInicio(v);
}

int AnalisePalavra::SubstantivadoAposDeterminante(const Vizinhanca& v) {
    const int i = PrimeiroItem, e = FimItem;
    if (TemLema(e, "cujo")) return 0;
    if (e >= v.NumItens()) return kSegue;
    // A conjunction settles it at once, without a trace line: with an adjective after it, as in "o
    // bonito e barato", the word stays an adjective, otherwise it is a noun.
    if (EhCon(e) == 1) return EhAdj(e + 1) == 1 ? 0 : 1;
    // The range test depends on the order of the item type codes: whatever lies between
    // ITEM_ABREPAR and ITEM_HIFEN counts as closing the phrase.
    if ((v.Tipo(e) >= ITEM_ABREPAR && v.Tipo(e) <= ITEM_HIFEN) || EhDelimitador(e))
        return Substantivo(v, i, "ART/PROINDVAR/PROPOS/PREP/CONTR/NUM + *ADJ/PART* + ~SUBST --> SUBST (%s)\n");
    if (EhVer(e) && !EhSub(e))
        return Substantivo(v, i, "ART/PROINDVAR/PROPOS/PREP/CONTR/NUM + *ADJ/PART* + VERBO/~SUBST --> SUBST (%s)\n");
    // A noun one place further on is what the word qualifies. This comes before the participle
    // test below, so a participle followed by a noun gives 0 here instead of making the word a
    // noun.
    if (EhSub(e) != 1 && EhNom(e) != 1 && !EhPre(e) && !EhCtr(e) && (EhSub(e + 1) == 1 || EhNom(e + 1) == 1))
        return 0;
    if (EhPre(e) || EhCtr(e) || TemVerTempo(e, TempoParticipio))
        return Substantivo(v, i,
                           "ART/PROINDVAR/PROPOS/PREP/CONTR/NUM + *ADJ/PART* + PREP/CONTR/PART --> SUBST (%s)\n");
    return kSegue;
}

// After a preposition, a verb, a delimiter or a comma.
int AnalisePalavra::SubstantivadoPelaAnterior(const Vizinhanca& v) {
    const int i = PrimeiroItem, e = FimItem;
    if (EhDelimitador(e)) {
        if (v.Tem(i - 1, PREPOSICAO)) return Substantivo(v, i, "PREP/VERB + *ADJ/PART* + DELIMITADOR --> SUBST (%s)\n");
        // The remaining verbs can take the word as their direct object. After a linking verb, as
        // in "é belo", it is a predicate and this rule does not apply.
        if (!v.Tem(i - 1, SUBST) && EhVer(i - 1) == 1 && !TemVerTempo(i - 1, TempoParticipio) &&
            !TemVerTipo(i - 1, VerboLig) && !TemVerTipo(i - 1, VerboIntrans) && !TemVerTipo(i - 1, VerboTransInd))
            return Substantivo(v, i, "PREP/VERB + *ADJ/PART* + DELIMITADOR --> SUBST (%s)\n");
    }
    if (EhPre(i - 1)) {
        // A noun or name at e + 1 would be the head of the whole phrase, so the rule requires that
        // there is none.
        if ((TemVerTempo(e, TempoParticipio) || EhAdj(e) == 1) && EhSub(e + 1) != 1 && EhNom(e + 1) != 1)
            return Substantivo(v, i, "PREP + *ADJ/PART* + ADJ/PART + ~SUBST|~NOM --> SUBST (%s)\n");
        if (EhPre(e) || EhCtr(e)) return Substantivo(v, i, "PREP + *ADJ/PART* + PREP/CONT --> SUBST (%s)\n");
        if (v.Tipo(e) == ITEM_VIRGULA && !EhSub(e + 1))
            return Substantivo(v, i, "PREP + *ADJ/PART* + VIRG + ~SUBST --> SUBST (%s)\n");
    }
    if (v.Delimitador(i - 1) > 0) {
        if (EhPre(e) || EhCtr(e))
            return Substantivo(v, i, "DELIMITADOR + *ADJ/PART* + PREP/CONTR --> SUBST (%s)\n");
        if (EhAdv(e) && EhVer(e + 1))
            return Substantivo(v, i, "DELIMITADOR + *ADJ/PART* + ADV + VERB --> SUBST (%s)\n");
        if (EhVer(e)) return Substantivo(v, i, "DELIMITADOR + *ADJ/PART* + VERB --> SUBST (%s)\n");
    }
    // Everything below needs a comma before the word and reads item i - 2, hence the lower limit
    // on i.
    if (i <= 1 || v.Tipo(i - 1) != ITEM_VIRGULA) return kSegue;
    if (v.Tem(i - 2, SUBST | NOMPRO)) {
        if (v.Tipo(e) == ITEM_VIRGULA)
            return Substantivo(v, i, "SUB/NOM + VIRG + *ADJ/PART* + VIRG --> SUBST (%s)\n");
        if (EhCtr(e) || EhPre(e)) return Substantivo(v, i, "VIRG + *ADJ/PART* + PREP/CONTR --> SUBST (%s)\n");
        if (TemVerTempo(e, TempoParticipio))
            return Substantivo(v, i, "SUB/NOM + VIRG + *ADJ/PART* + ADJ/PART --> SUBST (%s)\n");
    }
    // Reached also when no noun stands before the first comma; a noun or name after the second one
    // is then enough.
    if (v.Tipo(e) == ITEM_VIRGULA && (EhSub(e + 1) || EhNom(e + 1)))
        return Substantivo(v, i, "SUB/NOM + VIRG + *ADJ/PART* + VIRG --> SUBST (%s)\n");
    return kSegue;
}

// Item j is the word, or the adverb before it.
int AnalisePalavra::SubstantivadoAposConjuncaoOuVerbo(const Vizinhanca& v, int j) {
    const int i = PrimeiroItem, e = FimItem;
    const uint8_t te = v.Tipo(e);
    // The word is taken as the second half of a pair such as noun, conjunction, noun, provided
    // that what follows shows the phrase has ended.
    if (v.Tem(j - 1, CONJUNCAO) && v.Tem(j - 2, SUBST | NOMPRO) &&
        (te == ITEM_VIRGULA || te == ITEM_PONTO || EhCtr(e) || EhPre(e) || EhCon(e)))
        return Substantivo(v, i,
                           "SUB/NOM + CONJ + [ADV] + *ADJ/PART* + VIRG|PFINAL|CONTR|PREP|CONJ --> SUBST (%s)\n");
    if (!v.Tem(j - 1, SUBST) && EhVer(j - 1) == 1 && TemVerTipo(j - 1, VerboTransDir) &&
        !TemVerTipo(j - 1, VerboLig) && !TemVerTempo(j - 1, TempoParticipio)) {
        if (te == ITEM_VIRGULA && TemVerTempo(j - 1, TempoInfinitivoPessoal))
            return Substantivo(v, i,
                               "~SUB&VERB(~LIG&~PART&TD&INFPES)+ [ADV] + *ADJ/PART* + VIRGULA --> SUBST (%s)\n");
        if (EhCtr(e) || (EhPre(e) && !v.TextoE(e, "a")))
            return Substantivo(v, i,
                               "~SUB&VERB(~LIG&~PART&TD) + [ADV] + *ADJ/PART* + CONTR|PREP(~\"a\")| --> SUBST (%s)\n");
        // In "novo e bonito carro" both adjectives belong to the noun after them, so the word is
        // no noun itself.
        if (EhCon(e) && EhAdj(e + 1) && EhSub(e + 2)) return 0;
        // An adjective or participle after the word, directly or past an adverb, needs a noun to
        // qualify, and the word is taken as that noun. Readings that can also be an article are
        // left out.
        if ((EhAdj(e) && !EhArt(e)) || TemVerTempo(e, TempoParticipio) ||
            (EhAdv(e) && EhAdj(e + 1) && !EhArt(e + 1)) || TemVerTempo(e + 1, TempoParticipio))
            return Substantivo(v, i,
                               "~SUB&VERB(~LIG&~PART&TD) + [ADV] + *ADJ/PART* + [ADV] + ADJ|PART --> SUBST (%s)\n");
    }
    if (v.Tem(j - 1, ART | PROPOS) && !EhSub(i + 1)) {
        // "o mais rápido possível" is a superlative: j is "mais", the word is "rápido" and i + 1
        // is "possível", so the result is 0.
        if (v.TextoE(j, "mais") && (v.TextoE(i + 1, "poss\xEDvel") || v.TextoE(i + 1, "poss\xEDveis"))) return 0;
        return Substantivo(v, i, "ART|PROPOS + [ADV] + *ADJ/PART* + ~SUBST --> SUBST (%s)\n");
    }
    if (v.Tem(j - 1, PPR) && EhPre(i + 1))
        return Substantivo(v, i, "PPR + [ADV] + *ADJ/PART* + PREP --> SUBST (%s)\n");
    return kSegue;
}

// At the start of a sentence.
int AnalisePalavra::SubstantivadoNoInicio(const Vizinhanca& v) {
    const int i = PrimeiroItem, e = FimItem;
    // A participle with "em" opens a clause, as "Nascido em" does, and stays a participle.
    if (TemVerTempo(i, TempoParticipio) && v.TextoE(e, "em")) return 0;
    // "à" is kept out of this rule and goes on to the tests below.
    if (!v.TextoE(e, "\xE0") && (EhPre(e) || EhCtr(e)))
        return Substantivo(v, i, "DELIMITADOR + *ADJ/PART* + PREP|CONTR(~\"\xE0\") --> SUBST (%s)\n");
    if (v.Tipo(e) == ITEM_VIRGULA && EhAdj(e + 1) != 1) {
        // This changes the item itself, so the comma still counts as a delimiter after the call,
        // whatever result the call gives.
        v.Em(e)->Delimitador = 1;
    } else if (EhCon(e) == 1 && EhAdj(e + 1) == 1 && EhSub(e + 2)) {
        return 0;
    }
    // A noun or name within the next two items, or a demonstrative next, leaves the word an
    // adjective. When none is there, the noun reading wins by default.
    if (EhSub(e) == 1 || EhNom(e) == 1 || EhSub(e + 1) == 1 || EhNom(e + 1) == 1 || TemProClasse(e, ProDemonstrativo))
        return 0;
    return Substantivo(v, i, "DELIMITADOR + *ADJ/PART* + ~SUBST|~NOM|~PRODEM + ~SUBST|~NOM --> SUBST (%s)\n");
}

}  // namespace cotejo
