// Classifies an item in context: a non-word by its type, a word by the handler of
// its first reading's category.
#include "word_analysis/AnalisePalavra.h"

#include <cstring>
#include <new>
#include <string>

#include "checker/Verificador.h"
#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "items/CriaDescritor.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// Gives each item its class in context and the limits of the unit it belongs to. DesambiguaPalavra
// is the entry: it starts with a unit of one item, sends non-words to a choice by item type and
// words to the handler of their first reading, then tries to build a compound. PrimeiroItem is the
// first item and FimItem the one after the last. Results are left in the items' masks and in the
// unit's gender and number. Helpers also trim an item's linked readings, always unlinking before
// they release.
bool Toca(TextoItens* t, int a, int b) {
    const Item* x = t->PegaItem(a);
    const Item* y = t->PegaItem(b);
    return x && y && x->Inicio + x->Comprimento == y->Inicio;
}

bool EhNumero(const Item* item) { return item && (item->TipoItem == ITEM_NUMERO || item->TipoItem == ITEM_REAL); }

// Digits with an optional point; anything else ends the number.
double LeDecimal(const char* t) {
    // A scale of 0 means that no point has been seen. "12.5" builds 12, sets the scale to 0.1 and
    // adds 5 times 0.1. A second point ends the number, and null text gives 0.
    double v = 0, escala = 0;
    for (; t && *t; ++t) {
        if (*t >= '0' && *t <= '9') {
            if (escala) {
                v += (*t - '0') * escala;
                escala /= 10;
            } else {
                v = v * 10 + (*t - '0');
            }
        } else if (*t == '.' && !escala) {
            escala = 0.1;
        } else {
            break;
        }
    }
    return v;
}

}  // namespace

// Readings are packed records: their link is reached by value only.
static void LiberaSeguintes(Verificador& motor, Descritor* leitura) {
    ListaDescr* resto = leitura->Proximo;
    // Cut before the release, so the reading that is kept does not point at freed ones.
    leitura->Proximo = nullptr;
    motor.LiberaCategoria(&resto);
}

Item* AnalisePalavra::ItemEm(int i) { return Dono->PegaItem(i); }

void AnalisePalavra::DaUnidade(int a, int b, int fim) {
    // b is included, while fim is the item after the unit. Members that have not been analysed yet
    // get their analysis here, so that they know the unit in advance.
    for (int m = a; m <= b; ++m) {
        Item* item = ItemEm(m);
        if (!item) continue;
        if (!item->Analise) item->Analise = new (std::nothrow) AnalisePalavra(Dono);
        if (!item->Analise) continue;  // the review makes it when it gets there
        item->Analise->PrimeiroItem = m;
        item->Analise->FimItem = fim;
    }
}

// Drops the readings before the first one of the category and keeps those after it: from Sub, Adj,
// Ver, asking for Adj leaves Adj, Ver. The search ends before anything is dropped, so a category
// that is absent leaves the list whole and gives false.
bool AnalisePalavra::MantemDesde(int i, uint32_t categoria) {
    Item* item = ItemEm(i);
    if (!item) return false;
    Descritor* d = item->Leituras;
    while (d && d->Categoria != categoria) d = d->Proximo;
    if (!d) return false;
    while (item->Leituras != d) DescartaPrimeira(i);
    return true;
}

void AnalisePalavra::MantemPrimeira(int i) {
    Item* item = ItemEm(i);
    if (!item || !item->Leituras) return;
    LiberaSeguintes(Dono->Motor, item->Leituras);
}

void AnalisePalavra::DescartaPrimeira(int i) {
    Item* item = ItemEm(i);
    if (!item || !item->Leituras) return;
    Descritor* primeira = item->Leituras;
    item->Leituras = primeira->Proximo;
    // The link is cut so that LiberaCategoria gets this one reading and not the rest of the list,
    // which the item still uses.
    primeira->Proximo = nullptr;
    Dono->Motor.LiberaCategoria(&primeira);
}

// Items joined to a number over touching hyphens or symbols: "10-20", "3/4".
static int JuntaNumeros(TextoItens* t, int e, uint8_t tipoSeguinte, uint32_t* flexaoFixa) {
    for (;;) {
        if (e >= t->NumItens) break;
        const Item* meio = t->PegaItem(e);
        const Item* prox = t->PegaItem(e + 1);
        if (!meio || (meio->TipoItem != ITEM_HIFEN && meio->TipoItem != ITEM_SIMBOLO)) break;
        if (!Toca(t, e - 1, e) || !Toca(t, e, e + 1) || !prox) break;
        // Type 0 accepts a number of either kind; any other value asks for exactly that item type.
        bool aceita = tipoSeguinte ? prox->TipoItem == tipoSeguinte : EhNumero(prox);
        if (!aceita) break;
        // Moves past the joiner and its partner. In "10-20-30" e goes from 1 to 3 to 5, the first
        // item outside the unit.
        e += 2;
        *flexaoFixa = 1;
    }
    return e;
}

int AnalisePalavra::DesambiguaPalavra(int i) {
    // Failure gives 0, which is also the normal result for item 0.
    if (i < 0 || i > Dono->NumItens) return 0;
    Item* item = ItemEm(i);
    if (!item) return 0;
    Reconhecido = 1;
    PrimeiroItem = i;
    FimItem = i + 1;
    // The handlers read the word from this copy for the whole dispatch.
    char palavra[64];
    std::strncpy(palavra, item->Texto ? item->Texto : "", sizeof palavra - 1);
    // strncpy writes no terminator when the text fills the buffer, so longer words are cut to 63
    // characters here.
    palavra[sizeof palavra - 1] = '\0';
    if (item->TipoItem != ITEM_PALAVRA) {
        ClassificaNaoPalavra(item, palavra);
        return i;
    }
    // NumCategorias stands for a word without readings and falls to the default of the dispatch.
    const uint32_t primeira = item->Leituras ? item->Leituras->Categoria : NumCategorias;
    if (ClassificaPelaCategoria(item, palavra, primeira)) return i;
    // A compound is tried only for a word that now has a class, or for Sig2, which gets none
    // before a hyphen. Enc and Mes leave the class at 0 and are therefore not joined here.
    if (item->MascaraClasses || primeira == Sig2) AgrupaPalavraComposta();
    return i;
}

// Numbers, abbreviations, letters, dates, numerals and fractions: their
// class comes from the item's type.
void AnalisePalavra::ClassificaNaoPalavra(Item* item, const char* palavra) {
    switch (item->TipoItem) {
        case ITEM_NUMERO: case ITEM_REAL:
            // A number standing alone may serve in several roles, so it gets all these classes
            // together.
            item->MascaraClasses = NUMCARD | NUMMULT | NUMCOL | NUMARAB;
            FimItem = JuntaNumeros(Dono, FimItem, 0, &FlexaoFixa);
            // A joined group such as "10-20" has no gender or number of its own.
            if (FlexaoFixa) GeneroUnidade = NumeroUnidade = 0;
            return;
        case ITEM_ENUMERACAO:
            item->MascaraClasses = NOMPRO;
            return;
        case ITEM_ABREV:
            // An abbreviation that fits none of the special cases is treated like a letter-number
            // group and may join further abbreviations.
            if (ClassificaAbreviatura(item, palavra)) return;
            [[fallthrough]];
        case ITEM_LETRANUMERO:
            item->MascaraClasses |= NOMPRO | ABREV;
            FimItem = JuntaNumeros(Dono, FimItem, ITEM_ABREV, &FlexaoFixa);
            if (FlexaoFixa) GeneroUnidade = NumeroUnidade = 0;
            return;
        case ITEM_CONSOANTE: case ITEM_DATA:
            item->MascaraClasses |= ABREV;
            return;
        case ITEM_ROMANO:
            item->MascaraClasses = NUMCARD | NUMORD | NUMCOL | NUMARAB;
            return;
        case ITEM_FRACAO:
            item->MascaraClasses = NUMFRA;
            return;
        default:
            return;
    }
}

// An abbreviation before a proper name, an ordinal ("1o"), or a currency
// before an amount; false for any other.
bool AnalisePalavra::ClassificaAbreviatura(Item* item, const char* palavra) {
    const int i = PrimeiroItem;
    Item* prox = ItemEm(i + 1);
    const size_t n = std::strlen(palavra);
    // A name reading at i + 1 also means that the item exists, so prox is used below without a
    // null test.
    if (EhNom(i + 1)) {
        item->MascaraClasses = NOMPRO;
        prox->MascaraClasses = NOMPRO;
        FimItem = i + 2;
        FlexaoFixa = 1;
        GeneroUnidade = NumeroUnidade = 0;
        return true;
    }
    if (palavra[0] >= '0' && palavra[0] <= '9') {
        item->MascaraClasses |= NUMORD;
        return true;
    }
    // The length is tested first, because an empty text would make the index wrap around.
    if (!n || palavra[n - 1] != '$' || i >= Dono->NumItens || !EhNumero(prox)) return false;
    item->MascaraClasses = NUMCARD;
    FimItem = i + 2;
    FlexaoFixa = 1;
    GeneroUnidade = GeneroMasculino;
    const double v = LeDecimal(prox->Texto);
    // Amounts of 0 and 1 are singular, so "R$ 1" gives singular and "R$ 2" plural.
    NumeroUnidade = (v == 0 || v == 1) ? NumeroSingular : NumeroPlural;
    return true;
}

// The handler of the word's first reading; true when a proper name was
// joined, which ends the analysis of the item.
bool AnalisePalavra::ClassificaPelaCategoria(Item* item, const char* palavra, uint32_t categoria) {
    const int i = PrimeiroItem;
    switch (categoria) {
        case Ind:
            return ClassificaDesconhecida(item);
        case Abrev:
            // Runs before the noun handler so that the handler already sees the added plural
            // reading.
            PluralUnidades(i);
            item->MascaraClasses |= ABREV;
            UsoSubstantivo = 1;
            DesambiguaSubstantivo(palavra);
            return false;
        case Adj: DesambiguaAdjetivo(palavra); return false;
        case Sub: DesambiguaSubstantivo(palavra); return false;
        case Nom:
            // Setting ADJ makes the mask non-zero, so the next line does not add NOMPRO to this
            // word.
            if (Igual(palavra, "\xEDndico")) item->MascaraClasses |= ADJ;
            if (!item->MascaraClasses) item->MascaraClasses = NOMPRO;
            // The flag 1 keeps comma lists and "e" out of the name.
            return AgrupaNomeProprio(i, 1) != 0;
        case Ver: DesambiguaVerbo(palavra); return false;
        case Adv: DesambiguaAdverbio(palavra); return false;
        case Art: DesambiguaArtigo(palavra); return false;
        case Con: DesambiguaConjuncao(palavra); return false;
        case Num: DesambiguaNumeral(palavra); return false;
        case Pre: DesambiguaPreposicao(palavra); return false;
        case Pro: DesambiguaPronome(palavra); return false;
        case Sig:
            UsoSubstantivo = 1;
            DesambiguaSubstantivo(palavra);
            return false;
        case Sig2: {
            const Item* prox = ItemEm(i + 1);
            // Before a hyphen the class stays unset, and DesambiguaPalavra lets the word try to
            // form a compound.
            if (!prox || prox->TipoItem != ITEM_HIFEN) item->MascaraClasses = SIGLA;
            return false;
        }
        case Ctr: DesambiguaContracao(palavra); return false;
        case Enc:
            item->MascaraClasses = 0;
            item->MarcasVerbo = ENCLISE | CLITICO_ABERTO;
            return false;
        case Mes:
            item->MascaraClasses = 0;
            item->MarcasVerbo = MESOCLISE | CLITICO_ABERTO;
            return false;
        default:  // Int, or a word without readings
            return false;
    }
}

// An unknown word is taken for a proper name, joined to the name after it
// when it is written with a capital.
bool AnalisePalavra::ClassificaDesconhecida(Item* item) {
    const int i = PrimeiroItem;
    // A word that already has a class or verb marks, for instance as a member of an earlier unit,
    // is left alone.
    if (item->MascaraClasses || item->MarcasVerbo) return false;
    item->MascaraClasses |= NOMPRO;
    char escrito[TextoItens::kMaxTextoItem + 1];
    Dono->TextoOriginalItem(escrito, i);
    if (escrito[0] < 'A' || escrito[0] > 'Z') return false;
    // The call starts from the next word, but the unit it builds begins at PrimeiroItem and so
    // includes this one.
    if (EhNom(i + 1) && AgrupaNomeProprio(i + 1, 1)) return true;
    char seguinte[TextoItens::kMaxTextoItem + 1];
    Dono->TextoOriginalItem(seguinte, i + 1);
    // The next word is capitalised but formed no name, so the unit just grows to two items; that
    // word's own class is not touched.
    if (seguinte[0] >= 'A' && seguinte[0] <= 'Z') FimItem += 1;
    return false;
}

// The lexicon holds these symbols in the singular only.
void AnalisePalavra::PluralUnidades(int i) {
    Item* item = ItemEm(i);
    const char* t = item->Texto;
    if (!t || !((t[0] == 'k' && Dentro(t, "km-kg")) || Igual(t, "mm"))) return;
    Descritor* plural = CriaDescritor(t, Abrev);
    // If no reading can be made, the existing ones stay as they were.
    if (!plural) return;
    auto* a = static_cast<AtributosAbrev*>(plural->Atributos);
    // The first reading exists because the dispatch came here through its category.
    const auto* primeira = static_cast<const AtributosAbrev*>(item->Leituras->Atributos);
    a->Genero = primeira ? primeira->Genero : 0;
    a->Numero = 2;
    // The later readings go before the new one is linked, or it would be released with them. The
    // list ends as the original reading followed by its plural, with the same gender.
    LiberaSeguintes(Dono->Motor, item->Leituras);
    item->Leituras->Proximo = plural;
}

void AnalisePalavra::ImprimeNucleo() {
    const int de = PrimeiroItem, ate = FimItem;
    auto texto = [&](int m) {
        const Item* item = ItemEm(m);
        return (item && item->Texto) ? item->Texto : "";
    };
    std::string linha = "[nucleo] = <";
    linha += texto(de);
    int m = de + 1;
    // Long units are shortened to the first two and the last five items. For items 0 to 29 the
    // line shows 0, 1, dots, and 25 to 29.
    if (ate - de > 25) {
        linha += " ";
        linha += texto(de + 1);
        linha += "...";
        m = ate - 5;
    }
    for (; m < ate; ++m) {
        linha += " ";
        linha += texto(m);
    }
    linha += ">\n";
    EscreveLinhaTraco(linha);
}

}  // namespace cotejo
