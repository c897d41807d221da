// Adverbs: words with rules of their own ("como", "mais", "meio"...), and an
// adverb that is also an adjective, told by the words around it.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "items/CriaDescritor.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

// "tanto" two to six items before item i, not before item 0; -1 when none.
int TantoAntes(const Vizinhanca& v, int i) {
    // Scanning backwards lets the nearest "tanto" win: from item 10 the loop tries 8 down to 4,
    // from item 3 it tries 1 and 0. Below item 2 it does not run at all, so callers need no bound
    // check of their own.
    for (int t = i - 2; t >= 0 && t >= i - 6; --t)
        if (v.TextoE(t, "tanto")) return t;
    return -1;
}

// The word keeps at least one reading.
bool TemDuas(const Item* item) { return item->Leituras && item->Leituras->Proximo; }

// "como" read as a preposition gets a reading of its own in front.
void AntepoePreposicao(Item* item, const char* palavra) {
    Descritor* d = CriaDescritor(palavra, Pre);
    if (!d) return;
    // The old list has to be linked behind the new descriptor before the head changes, or those
    // readings would be lost. If no descriptor was made, the list stays as it was, yet the callers
    // still set PREPOSICAO in the mask.
    d->Proximo = item->Leituras;
    item->Leituras = d;
}

bool EhPontuacaoFinal(uint8_t t) { return EhFimDeFrase(t) || t == ITEM_VIRGULA; }

}  // namespace

// The word rules run first, and the general choice between adverb and adjective only follows when
// they return false and leave the mask at zero. A rule can therefore settle a word in two ways: by
// returning true or by putting a class in the mask.
void AnalisePalavra::DesambiguaAdverbio(const char* palavra) {
    Decisao v(*this, palavra);
    if (!v.item) return;
    if (AdverbioPelaPalavra(v, palavra) || v.item->MascaraClasses) return;
    AdverbioOuAdjetivo(v);
}

// Hands the item over to the verb handling. The mask is not set here, so callers must return true;
// otherwise the general rule would run next and add ADV or ADJ to a word already taken as a verb.
// The marks are assigned, not added, so earlier ones are lost.
void AnalisePalavra::AdverbioComoVerbo(Decisao& v) {
    MantemDesde(v.i, Ver);
    v.item->MarcasVerbo = VERBO_USO;
    TrataVerboEnclitico(v.i);
}

// Words of their own; a class they give ends the handler.
bool AnalisePalavra::AdverbioPelaPalavra(Decisao& v, const char* palavra) {
    const int i = v.i;
    Item* item = v.item;
    uint32_t& mascara = item->MascaraClasses;
    // Each letter is read only when the one before it is not the terminator, so a word of one or
    // two letters is never read past its end. An empty word reaches the default case.
    const char c0 = palavra[0], c1 = c0 ? palavra[1] : '\0', c2 = c1 ? palavra[2] : '\0';
    switch (c0) {
        case 'a':
            if (v.E("acaso") && i > 0) {
                if (v.TextoE(i - 1, "do") || v.TextoE(i - 1, "da") || v.TextoE(i - 1, "dos") || v.TextoE(i - 1, "das"))
                    mascara = SUBST;
                // The first reading is dropped only when a second one follows it, so the item is
                // not left without readings.
                if (mascara == SUBST && TemDuas(item)) DescartaPrimeira(i);
            } else if (c1 == 'm' && v.E("amanh\xE3") && i == 0 && TemVerTipo(i + 1, VerboLig)) {
                mascara |= SUBST;
            }
            return false;
        case 'b':
            if (c2 == 'r' && v.E("barato") && i > 0 && v.Tem(i - 1, SUBST)) {
                mascara |= ADJ;
            } else if (c2 == 's' && v.E("bastante")) {
                // Unless it stands after a noun with no verb or adjective next, the following word
                // decides: "bastante dinheiro" gives ADJ if "dinheiro" reads only as a noun, while
                // "bastante alto" gives ADV. After a noun, as in "provas bastante", it is ADJ.
                if (i < 1 || !v.Tem(i - 1, SUBST) || EhVer(i + 1) == 1 || EhAdj(i + 1) == 1)
                    mascara |= (EhSub(i + 1) == 1 && !EhAdj(i + 1) && !TemVerTempo(i + 1, TempoParticipio)) ? ADJ : ADV;
                else
                    mascara |= ADJ;
            }
            return false;
        case 'c':
            if (c1 == 'a' && v.E("caro") && TemVerTipo(i - 1, VerboLig)) {
                mascara |= ADJ;
            } else if (c1 == 'e' && v.E("cedo")) {
                return CedoComoVerbo(v);
            } else if (c1 == 'o' && v.E("como") && i > 0) {
                DecideComo(v, palavra);
            }
            return false;
        case 'd':
            DecideDemaisOuDireito(v, c1);
            return false;
        case 'f':
            // In "o que fora dito" the word is a form of a verb: article, relative pronoun,
            // "fora", participle. The test i > 1 keeps i - 2 inside the items.
            if (c1 == 'o' && v.E("fora") && i > 1 && v.Tem(i - 1, PROREL) && v.Tem(i - 2, ART) &&
                TemVerTempo(i + 1, TempoParticipio)) {
                AdverbioComoVerbo(v);
                return true;
            }
            return false;
        case 'l':
            return c1 == 'o' && v.E("longe") && DecideLonge(v);
        case 'm':
            if (c1 == 'a' && v.E("mais")) {
                DecideMais(v);
            } else if (c1 == 'e' && v.E("mesmo")) {
                // "ele mesmo" and "por mesmo" get ADJ | PRODEMVAR, other positions ADV. As item 0
                // the word gets no class here and goes on to the general rule.
                if (i > 0) mascara |= v.Tem(i - 1, PPR | PREPOSICAO) ? ADJ | PRODEMVAR : ADV;
            } else if (c1 == 'e' && v.E("meio")) {
                DecideMeio(v);
            }
            return false;
        case 'p':
            if (v.E("pouco")) DecidePouco(v);
            return false;
        case 'q':
            if (v.E("quanto")) {
                // This test comes before the search for "tanto", so "quanto" before an adjective,
                // article or participle is ADV even when a "tanto" stands earlier.
                if (EhAdj(i + 1) == 1 || EhArt(i + 1) || TemVerTempo(i + 1, TempoParticipio)) {
                    mascara = ADV;
                } else if (const int t = TantoAntes(v, i); t >= 0) {
                    // The pair is marked together: in "tanto Ana quanto Rui", item 2 finds item 0
                    // and replaces whatever mask that earlier item had been given.
                    v.Em(t)->MascaraClasses = CONJUNCAO;
                    mascara = CONJUNCAO;
                } else {
                    mascara = QUANTO | PROINDVAR | PROREL | PROINT;
                }
            }
            return false;
        case 'r':
            // The assignment covers each word that reaches this case, not just "rápido", so the
            // general rule is not consulted for them. The accented letters are single Latin-1
            // bytes, and the word text must use the same encoding to match.
            mascara = (i >= 2 && v.E("r\xE1pido") && v.Marcas(i - 1) == 0) ? ADJ : ADV;
            return false;
        case 's':
            if (v.E("s\xF3")) {
                // "está muito só" is the pattern: a verb at i - 2, an adverb at i - 1, then the
                // adjective. When neither branch applies the mask is left alone for the general
                // rule.
                if (i >= 2 && v.Tem(i - 1, ADV) && v.Marcas(i - 2) != 0)
                    mascara = ADJ;
                else if (EhUnidadeTempo(FimItem) || (i > 0 && TemVerTempo(i - 1, TempoInfinitivoPessoal)))
                    mascara = ADV;
            }
            return false;
        default:
            return false;
    }
}

// "cedo" is also a form of "ceder".
bool AnalisePalavra::CedoComoVerbo(Decisao& v) {
    const int i = v.i;
    bool comoVerbo = false;
    if (i > 0 && (v.TextoE(i - 1, "n\xE3o") || v.TextoE(i - 1, "eu"))) {
        bool verboDepois = false;
        // After "não" or "eu" the word is a verb only if no later item can be one: "eu cedo o
        // lugar" has none, but in "eu cedo aprendi" the later verb leaves "cedo" an adverb.
        for (int k = i + 1; k < v.NumItens() && !verboDepois; ++k) verboDepois = EhVer(k) != 0;
        comoVerbo = !verboDepois;
    }
    // These cues work without the word before: a hyphen and an oblique pronoun ("cedo-lhe"), or a
    // following "aos", "às", "de", "dos" or "das". The first-letter tests only spare a list
    // lookup.
    comoVerbo = comoVerbo || (v.Tipo(i + 1) == ITEM_HIFEN && EhPronomeObliquo(i + 2)) ||
                ((v.Comeca(i + 1, '\xE0') || v.Comeca(i + 1, 'a')) && v.NaLista(i + 1, "aos-\xE0s")) ||
                (v.Comeca(i + 1, 'd') && v.NaLista(i + 1, "de-dos-das"));
    if (comoVerbo) AdverbioComoVerbo(v);
    return comoVerbo;
}

// "como" after "tanto" or a nominal is a conjunction; before a noun or a
// personal pronoun, a preposition.
void AnalisePalavra::DecideComo(Decisao& v, const char* palavra) {
    // The first matching branch wins, so their order matters. The caller has checked i > 0, which
    // makes i - 1 valid here. If nothing matches, the mask is left as it was.
    const int i = v.i;
    Item* item = v.item;
    uint32_t& mascara = item->MascaraClasses;
    const int t = TantoAntes(v, i);
    if (t >= 0) {
        v.Em(t)->MascaraClasses = CONJUNCAO;
        mascara = CONJUNCAO;
        // Delimitador is set in both branches that make a conjunction and in none that make a
        // preposition; keep the two in step.
        item->Delimitador = -1;
    } else if (EhSub(i + 1) && EhVer(i - 1)) {
        v.Traco("VERB + *\"como\"* + SUBT--> PREP (%s)\n");
        AntepoePreposicao(item, palavra);
        mascara = PREPOSICAO;
    } else if (EhArt(i + 1) && TemVerTempo(i - 1, TempoParticipio)) {
        AntepoePreposicao(item, palavra);
        mascara = PREPOSICAO;
    } else if (v.Tem(i - 1, ART | SUBST | ADJ | PROINDVAR)) {
        // Since this is tested before the pronoun branch, "homem como ele" gives a conjunction
        // once "homem" carries SUBST, and not a preposition.
        v.Traco("ART|SUBST|ADJ|PROINDVAR + *\"como\"* --> CONJ (%s)\n");
        mascara = CONJUNCAO;
        item->Delimitador = -1;
    } else if (TemProClasse(i + 1, ProPessoalReto)) {
        v.Traco("*\"como\"* + PPR --> PREP (%s)\n");
        AntepoePreposicao(item, palavra);
        mascara = PREPOSICAO;
    }
}

void AnalisePalavra::DecideDemaisOuDireito(Decisao& v, char c1) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (c1 == 'e' && v.E("demais")) {
        const uint8_t t1 = v.Tipo(i + 1);
        // An opening quote is stepped over, so the word inside the quotes is the one tested.
        const int k = (t1 == ITEM_ABREASPAS || t1 == ITEM_ASPAS) ? i + 2 : i + 1;
        if (EhSub(k) || v.Tipo(k) == ITEM_NUMERO)
            mascara = ADV;
        else if (i > 0 && v.Tem(i - 1, ART | PREPOSICAO))
            mascara = PROINDINV;
    } else if (c1 == 'i' && v.E("direito") && i > 0) {
        // Two patterns make it a noun: an article before it ("o direito"), or a used form of "ser"
        // before and "de", "da" or "dos" after ("é direito de").
        if (v.Tem(i - 1, ART) || ((v.Marcas(i - 1) & VERBO_USO) && v.Comeca(i + 1, 'd') && TemLema(i - 1, "ser") &&
                                  v.NaLista(i + 1, "de-das-dos"))) {
            v.Substantivo();
            if (TemDuas(v.item)) DescartaPrimeira(i);
        }
    }
}

bool AnalisePalavra::DecideLonge(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (i < 1 || !v.Tem(i - 1, SUBST) || (EhVer(i + 1) == 1 && EhAdj(i + 1) == 1)) {
        if (EhSub(i + 1) == 1) mascara = ADJ;
    } else {
        mascara = ADJ;
    }
    // Tested last, so it replaces an ADJ set above: "mora longe" before a full stop ends as ADV.
    // If no branch assigns a class, the general rule decides.
    if (i > 0 && (v.Marcas(i - 1) & VERBO_USO) && EhSub(i + 1) != 1 && EhAdj(i + 1) != 1) {
        mascara = ADV;
        return true;
    }
    return false;
}

void AnalisePalavra::DecideMais(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (i < 1) {
        mascara = (EhAdv(i + 1) == 1 || EhAdj(i + 1) == 1) ? ADV : SUBST;
    } else if (v.TextoE(i - 1, "a")) {
        // Here it is the neighbour that changes: the "a" before "mais" becomes an article, while
        // the mask of "mais" itself is not touched by this branch.
        v.Em(i - 1)->MascaraClasses = ART;
    } else if (v.TextoE(i - 1, "o") && (EhPre(i + 1) || TemCtrComponente(i + 1, Pre) || EhVer(i + 1) == 1)) {
        mascara |= SUBST;
    }
    // This second step overrides the first. "Mais os livros" at the start may first get SUBST, and
    // the article after it then turns that into CONJUNCAO.
    if (i < 1 || !v.TextoE(i - 1, "nem")) {
        if (EhArt(i + 1)) mascara = CONJUNCAO;
    } else {
        mascara = PROINDINV;
    }
}

void AnalisePalavra::DecideMeio(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (i < 1 || !v.Tem(i - 1, ART | PREPOSICAO)) {
        if (i < 1 || !v.Tem(i - 1, ADJ)) {
            // At i = 0 these helpers receive index -1, so they must go on accepting it.
            if (!EhSub(i - 1) && !EhVer(i - 1) && !EhAdv(i - 1) && !EhVer(i + 1) &&
                (EhCtr(i + 1) ||
                 (EhAdj(i + 1) && TemAdjGenero(i + 1, GeneroMasculino) && TemAdjNumero(i + 1, NumeroSingular))))
                v.Substantivo();
            else
                mascara |= ADV;
        } else if (!EhAdj(i + 1) && !EhPre(i + 1)) {
            mascara |= ADV;
        } else {
            v.Substantivo();
        }
    } else if (!EhSub(i + 1) || EhAdj(i + 1) || TemVerTempo(i + 1, TempoParticipio)) {
        // After an article or preposition, a following plain word such as an adjective gives the
        // adverb, while "o meio de" or "o meio" before punctuation gives the noun.
        if (v.Tipo(i + 1) == ITEM_PALAVRA && !EhPre(i + 1) && !EhCtr(i + 1))
            mascara |= ADV;
        else
            v.Substantivo();
    } else {
        mascara |= ADJ | NUMORD;
    }
}

void AnalisePalavra::DecidePouco(Decisao& v) {
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    const uint8_t t = v.Tipo(i + 1);
    // With nothing after the word there is no evidence to choose by, so both classes stay open.
    // The type of item i + 1 has already been read, so that accessor must accept an index past the
    // end.
    if (i >= v.NumItens() - 1) {
        mascara |= ADJ | PROINDVAR;
    } else if (EhPontuacaoFinal(t)) {
        // "é pouco." gives ADJ because a linking verb in use comes right before; "come pouco,"
        // gives ADV.
        mascara = (i > 0 && (v.Marcas(i - 1) & (VERBO_USO | ENCLISE | MESOCLISE)) && TemVerTipo(i - 1, VerboLig))
                      ? ADJ
                      : ADV;
    } else if (t == ITEM_PALAVRA) {
        const Descritor* d = v.Em(i + 1)->Leituras;
        // Only the first reading of the next word counts. A word without readings yields
        // NumCategorias, which falls into the default case instead of dereferencing null.
        switch (d ? d->Categoria : NumCategorias) {
            case Adj: case Adv: case Con: case Pre: case Ctr: mascara |= ADV; break;
            case Ver: mascara |= TemVerTempo(i + 1, TempoParticipio) ? ADV : PROINDVAR; break;
            case Art:
                mascara |= (v.TextoE(i + 1, "a") && EhVer(i + 2) == 1) ? ADV : ADJ | PROINDVAR;
                break;
            default: mascara |= ADJ | PROINDVAR; break;
        }
    } else {
        mascara = ADJ | PROINDVAR;
    }
}

// An adverb that is also an adjective.
void AnalisePalavra::AdverbioOuAdjetivo(Decisao& v) {
    // Each path through this method adds ADJ or ADV, so the mask is never zero afterwards. The
    // adjective needs positive evidence: a plain noun next, or a linking verb before.
    const int i = v.i;
    uint32_t& mascara = v.item->MascaraClasses;
    if (EhAdj(i) == 2) {
        // The next word must be a noun with no competing reading. One that is also an adjective or
        // adverb falls to the test below and gives ADV.
        if (EhSub(i + 1) && !EhArt(i + 1) && !EhCon(i + 1) && !EhAdv(i + 1) && !EhAdj(i + 1) &&
            !TemVerTempo(i + 1, TempoParticipio)) {
            MantemDesde(i, Adj);
            mascara |= ADJ;
            return;
        }
        if (EhAdv(i + 1) || EhAdj(i + 1)) {
            mascara |= ADV;
            return;
        }
        if (EhVer(i - 1)) {
            if (TemVerTipo(i - 1, VerboLig) && !EhAdj(i + 1) && !EhAdv(i + 1) && !EhVer(i + 1) && !v.E("alerta")) {
                MantemDesde(i, Adj);
                mascara |= ADJ;
            } else {
                mascara |= ADV;
            }
            return;
        }
    }
    mascara |= ADV;
}

}  // namespace cotejo
