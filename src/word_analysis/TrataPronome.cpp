// Pronouns: indefinite, demonstrative, personal and relative words with rules of
// their own; every other pronoun by the classes of its readings.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

// Classes a pronoun first by its own spelling and, failing that, by the pronoun classes its
// readings carry. A single Decisao, holding the item and its index, is handed to three word groups
// in turn, which write straight into the item's mask. A mask that is nonzero afterwards ends the
// work; otherwise PronomePelasClasses adds a bit for each class found. Several rules read the mask
// of the previous item, so the items before must be done already.
void AnalisePalavra::DesambiguaPronome(const char* palavra) {
    Decisao v(*this, palavra);
    if (!v.item) return;
    // The word groups test disjoint first letters: one of them at most applies.
    PronomeIndefinidoPorPalavra(v, palavra);
    PronomeDemonstrativoOuPessoalPorPalavra(v, palavra);
    PronomeRelativoPorPalavra(v, palavra);
    if (v.item->MascaraClasses) return;
    PronomePelasClasses(v);
}

// Indefinite pronouns of their own: a noun before a verb, an adjective, or the class.
void AnalisePalavra::PronomeIndefinidoPorPalavra(Decisao& v, const char* palavra) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    // c1 is read only when c0 is not the terminator, so an empty word matches no branch and
    // nothing is read past its end.
    const char c0 = palavra[0], c1 = c0 ? palavra[1] : '\0';
    if (c0 == 'a' && c1 == 'l') {
        if (PalavraNaLista(palavra, "algumas-alguns")) {
            // "alguns foram" and "alguns dos" have no noun for the pronoun to go with, so it
            // stands as one itself. PROINDVAR is added in either case.
            if (EhVer(i + 1) == 1 || (v.Comeca(i + 1, 'd') && v.NaLista(i + 1, "dentre-das-dos"))) v.Substantivo();
            mascara |= PROINDVAR;
        } else if (PalavraNaLista(palavra, "algu\xE9m-algo")) {
            mascara = PROINDINV;
        }
    } else if (c0 == 'b') {
        if (v.E("bastantes") && !EhSub(i + 1) && EhAdj(i + 1)) mascara |= ADV;
    } else if (c0 == 'c') {
        if (v.E("cada")) {
            // The ADJ bit has an effect later: the rule that makes a noun or verb into a verb
            // after PROINDINV is barred by ADJ, so "cada canto" is not caught by it.
            mascara |= ADJ | PROINDINV;
            // A noun after "cada" is no verb.
            if (EhVer(i + 1) == 1 && EhSub(i + 1)) MantemDesde(i + 1, Sub);
        }
    } else if (c0 == 'm' && c1 == 'u') {
        if (PalavraNaLista(palavra, "muitos-muitas")) {
            if (EhVer(i + 1) == 1 || v.NaLista(i + 1, "dentre")) {
                v.Traco("*\"muito\"* + VERBO|\"dentre\" --> SUBST (%s)\n");
                v.SoSubstantivo();
            } else {
                // "muitos livros" ends with ADJ and PROINDVAR together, as the line after the
                // branches adds the second bit.
                mascara = ADJ;
            }
            mascara |= PROINDVAR;
        }
    } else if (c0 == 'n' && c1 == 'e') {
        if (PalavraNaLista(palavra, "nenhumas-nenhuns")) {
            if (EhVer(i + 1) == 1 || EhPre(i + 1) == 1) v.SoSubstantivo();
            mascara |= PROINDVAR;
        }
    } else if (c0 == 'n' && c1 == 'i') {
        if (v.E("ningu\xE9m")) mascara = PROINDINV;
    } else if (c0 == 'n' && c1 == 'a') {
        if (v.E("nada")) mascara = PROINDINV | ADV;
    } else if (c0 == 'o' && c1 == 'u') {
        if (PalavraNaLista(palavra, "outros-outras"))
            mascara = PROINDVAR | OUTRO;
        else if (v.E("outrem"))
            mascara = PROINDINV;
    } else if (c0 == 'p') {
        if (v.E("poucos") || v.E("pouca")) {
            if (EhVer(i + 1) == 1 || EhPre(i + 1) || EhCtr(i + 1)) v.SoSubstantivo();
            // "são poucos" gets ADJ besides PROINDVAR; this test is independent of the noun test
            // above, so both can apply.
            if (TemVerTipo(i - 1, VerboLig)) mascara |= ADJ;
            mascara |= PROINDVAR;
        }
    } else if (c0 == 't' && c1 == 'a') {
        if (PalavraNaLista(palavra, "tantos-tantas")) {
            if (EhVer(i + 1) == 1) v.Substantivo();
            mascara |= PROINDVAR;
        } else if (PalavraNaLista(palavra, "tal-tais")) {
            // "tal homem" has a noun after it and gives PRODEMVAR; without one the word is taken
            // as the noun.
            mascara |= EhSub(i + 1) ? PRODEMVAR : SUBST;
        }
    } else if (c0 == 't' && c1 == 'o') {
        if (PalavraNaLista(palavra, "todos-todas")) {
            if (EhVer(i + 1) == 1 || (EhVer(i - 1) == 1 && !EhSub(i + 1) && !EhAdj(i + 1)))
                v.SoSubstantivo();
            else if (i > 1 && v.Tem(i - 1, SUBST) && v.Tipo(i + 1) != ITEM_PALAVRA)
                mascara = ADJ;
            else
                mascara = PROINDVAR;
        }
    } else if (c0 == 't' && c1 == 'u') {
        if (v.E("tudo")) mascara |= PROINDINV;
    }
}

// Demonstrative and personal words of their own.
void AnalisePalavra::PronomeDemonstrativoOuPessoalPorPalavra(Decisao& v, const char* palavra) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    const char c0 = palavra[0], c1 = c0 ? palavra[1] : '\0';
    if (c0 == 'a' && c1 == 'q') {
        if (v.E("aquilo")) {
            mascara = PRODEMINV;
        } else if (PalavraNaLista(palavra, "aqueles-aquelas")) {
            if (EhVer(i + 1) == 1) v.Substantivo();
            mascara |= PRODEMVAR;
        }
    } else if (c0 == 'e') {
        if (PalavraNaLista(palavra, "estes-estas-esses-essas")) {
            // The noun test keeps "este canto" out, since "canto" can be verb or noun. The rule
            // for "aqueles" above has no such test.
            if (EhVer(i + 1) == 1 && !EhSub(i + 1)) {
                v.Traco("*\"este/esse\"* + VERBO & ~SUBST --> SUBST (%s)\n");
                v.Substantivo();
            }
            mascara |= PRODEMVAR;
        }
    } else if (c0 == 'i') {
        if (PalavraNaLista(palavra, "isto-isso")) mascara = PRODEMINV;
    } else if (c0 == 'l') {
        // "lhes" is let in by its length and last letter. The length comes first, so palavra[3] is
        // read only in a word of four letters.
        if (v.E("lhe") || (std::strlen(palavra) == 4 && palavra[3] == 's')) mascara |= PPODA;
    } else if (c0 == 'm' && c1 == 'e') {
        // This must come before the prefix test, which "mesmo" would also pass. After an adjective
        // it is an adverb; the prefix test then takes "mesma", "mesmos" and "mesmas" too.
        if (v.E("mesmo") && i > 0 && v.Tem(i - 1, ADJ)) {
            mascara |= ADV;
        } else if (std::strncmp(palavra, "mesm", 4) == 0) {
            // "o mesmo" with no noun after it stands for the noun, while "o mesmo livro" keeps
            // ADJ.
            if (i > 0 && v.Tem(i - 1, ART) && !EhSub(i + 1)) {
                v.Traco("ART + *\"mesmo\"* + ~SUBST --> SUBST (%s)\n");
                v.Substantivo();
            } else {
                mascara |= ADJ;
            }
        } else if (v.E("me")) {
            mascara |= PPOA | PPODA;
        }
    } else if (c0 == 'n' && c1 == '\xF3') {
        if (v.E("n\xF3s")) {
            // "nós" can also be the plural noun "knots". As the first item it is PPR whatever
            // follows, because that later assignment replaces this one.
            if (v.Comeca(i + 1, 'd') && v.NaLista(i + 1, "deste")) mascara = SUBST;
            if (i == 0) {
                mascara = PPR;
            } else {
                if (v.TextoE(i - 1, "os")) mascara = SUBST;
                // If neither this nor the "os" test applies, the mask is still zero and
                // PronomePelasClasses decides.
                if (v.Tem(i - 1, PREPOSICAO) && (EhAdj(i + 1) || EhPre(i + 1) || EhCtr(i + 1))) mascara = SUBST;
            }
        }
    } else if (c0 == 't' && c1 == 'e') {
        if (v.E("te")) mascara |= PPOA | PPODA;
    } else if (c0 == 'v' && c1 == 'o') {
        // The plural stands wherever the singular does.
        if (v.E("voc\xEA") || v.E("voc\xEAs"))
            mascara |= PROTRA | PROINDINV;
        else if (v.E("vos"))
            mascara |= PPOA | PPODA;
    }
}

// Relative, interrogative and possessive words of their own.
void AnalisePalavra::PronomeRelativoPorPalavra(Decisao& v, const char* palavra) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    const char c0 = palavra[0], c1 = c0 ? palavra[1] : '\0', c2 = c1 ? palavra[2] : '\0';
    if (c0 == 'o' && c1 == 'n') {
        if (v.E("onde")) mascara = ADV;
    } else if (c0 == 'q') {
        if (v.E("que")) {
            // The three readings stay open unless the agreement test below narrows them to PROREL.
            mascara = PROINT | PROREL | PROINDINV;
            if (i > 0 && v.Tem(i - 1, PRODEMVAR | ADJ | SUBST)) {
                // One adverb is stepped over: in "os livros que não chegam", k is the index of
                // "chegam", whose plural is compared with the number of the group before.
                const int k = EhAdv(i + 1) ? i + 2 : i + 1;
                // The group before must have its own analysis for its number to be known; a null
                // Analise gives 0.
                AnalisePalavra* antes = v.Em(i - 1)->Analise;
                const int numero = antes ? antes->NumeroNucleo() : 0;
                // A relative whose verb agrees with the noun before it.
                if (EhVer(k) == 1 && TemVerPessoa(k, TerceiraPessoa) &&
                    TemVerboComNumero(k, static_cast<uint32_t>(numero)))
                    mascara = PROREL;
            }
        } else if (std::strncmp(palavra, "que", 3) == 0 && palavra[3] == 'm') {
            mascara = PROREL;
        } else if (c2 == 'a') {
            if (PalavraNaLista(palavra, "qual-quais")) {
                mascara |= QUANTO;
            } else if (PalavraNaLista(palavra, "qualquer-quaisquer")) {
                mascara |= PROINDVAR;
            } else if (PalavraNaLista(palavra, "quantos-quantas")) {
                if (EhVer(i + 1) == 1) v.Substantivo();
                mascara |= QUANTO | PROINDVAR;
            }
        }
    } else if (c0 == 's') {
        // Other possessives have no rule here and get PROPOS from PronomePelasClasses.
        if (v.E("seus")) mascara |= PROPOS;
    }
}

// By the pronoun classes of the readings.
void AnalisePalavra::PronomePelasClasses(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    // Bits add up over the readings, so a word with tonic oblique and straight personal readings
    // leaves with both PPODT and PPR.
    if (TemProClasse(i, ProObliquoTonico)) mascara |= PPODT;
    if (TemProClasse(i, ProPessoalReto)) mascara |= PPR;
    if (TemProClasse(i, ProIndefinido)) {
        const bool nominalDepois = EhSub(i + 1) || EhAdj(i + 1);
        // The order goes from the surest context to the loosest: a boundary after the word, then
        // its own adjective reading before a nominal, then a nominal with no noun after that. What
        // remains keeps both indefinite bits.
        if (EhFronteira(i + 1))
            v.Substantivo();
        else if (EhAdj(i) && nominalDepois)
            mascara |= ADJ | PROINDVAR;
        else if (nominalDepois && !EhSub(i + 2))
            v.Substantivo();
        else
            mascara |= PROINDINV | PROINDVAR;
    }
    if (EhPronomeTratamento(i)) mascara |= PROTRA;
    if (TemProClasse(i, ProInterrogativo)) mascara |= PROINT;
    if (TemProClasse(i, ProPossessivo)) mascara |= PROPOS;
    if (TemProClasse(i, ProDemonstrativo)) {
        // The index test leaves out the last item of the text, which keeps the two demonstrative
        // bits instead of becoming a noun.
        if (i < v.NumItens() - 1 && EhFronteira(i + 1))
            v.Substantivo();
        else
            mascara |= PRODEMINV | PRODEMVAR;
    }
    if (TemProClasse(i, ProRelativo)) mascara |= PROREL;
}

}  // namespace cotejo
