// Multi-word units: proper names of several capitalised words, and words
// joined by hyphens or slashes into one compound.
#include <cstring>

#include "items/TextoItens.h"
#include "base/Caracteres.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// Joins neighbouring items into one unit, either a proper name or a compound held together by
// touching hyphens or symbols. AgrupaNomeProprio walks ahead over capitalised words and uses
// AgrupaPalavraComposta when a known name is followed by a hyphen. AgrupaPalavraComposta finds how
// far the joined words reach, has the whole recognised and then assigns classes by its category.
// Both leave the end of the unit in FimItem and use DaUnidade so that the members' own analyses
// carry the same limits, gender and number.
bool Toca(TextoItens* t, int a, int b) {
    const Item* x = t->PegaItem(a);
    const Item* y = t->PegaItem(b);
    return x && y && x->Inicio + x->Comprimento == y->Inicio;
}

// A missing item is of no type, so the walks below stop at the end of the text without a bounds
// test of their own.
bool DeTipo(TextoItens* t, int i, uint8_t tipo) {
    const Item* item = t->PegaItem(i);
    return item && item->TipoItem == tipo;
}

bool TextoE(TextoItens* t, int i, const char* texto) {
    const Item* item = t->PegaItem(i);
    return item && Igual(item->Texto, texto);
}

struct TextoEscrito {
    char t[TextoItens::kMaxTextoItem + 1];
    TextoEscrito(TextoItens* r, int i) { r->TextoOriginalItem(t, i); }
    // Only A to Z count, so a word written with an initial "Á" is not taken as capitalised.
    bool Maiuscula() const { return t[0] >= 'A' && t[0] <= 'Z'; }
};

// A word whose text as written begins with an ASCII capital.
bool Capitalizado(TextoItens* t, int i) { return DeTipo(t, i, ITEM_PALAVRA) && TextoEscrito(t, i).Maiuscula(); }

}  // namespace

int AnalisePalavra::AgrupaNomeProprio(int i, int flag) {
    // The unit begins at PrimeiroItem, which can lie before i: ClassificaDesconhecida passes the
    // item after its own word.
    const int f = PrimeiroItem;
    Item* primeiro = ItemEm(i);
    if (!primeiro || (primeiro->TipoItem != ITEM_PALAVRA && primeiro->TipoItem != ITEM_ABREV)) return 0;
    const TextoEscrito nome(Dono, i);
    if (!nome.Maiuscula()) return 0;

    int k;
    if (!EhNom(i)) {
        const unsigned char segunda = static_cast<unsigned char>(nome.t[1]);
        // The second character must lie above the ASCII capitals, which turns away words in full
        // capitals such as "IBM" and words of one letter, whose second character is the
        // terminator.
        if (segunda < 0x5B || segunda > 0x7F) return 0;
        k = i + 1;
        if (!TextoE(Dono, k, "de") && !DeTipo(Dono, k, ITEM_HIFEN)) return 0;
        ++k;
        if (!Capitalizado(Dono, k)) return 0;
        ++k;
        // One more capitalised word may follow, but a word in small letters at this place gives up
        // the whole name.
        if (DeTipo(Dono, k, ITEM_PALAVRA)) {
            if (!Capitalizado(Dono, k)) return 0;
            ++k;
        }
        // With flag 0 a list may continue the name. In "Rio de Janeiro, Recife, Natal e Belém", if
        // "Rio" has no name reading, c is 3, the commas carry k to 7, "e" and "Belém" make it 9,
        // and items 0 to 8 form the unit.
        if (flag == 0 && DeTipo(Dono, k, ITEM_VIRGULA)) {
            const int c = k;
            int virgulas = 0;
            while (DeTipo(Dono, k, ITEM_VIRGULA)) {
                // A fourth comma rejects the name altogether instead of shortening it.
                if (++virgulas > 3) return 0;
                ++k;
                if (DeTipo(Dono, k, ITEM_PALAVRA)) {
                    if (!Capitalizado(Dono, k)) return 0;
                    ++k;
                    if (Capitalizado(Dono, k)) ++k;
                }
            }
            if (TextoE(Dono, k, "e")) {
                if (Capitalizado(Dono, k + 1)) {
                    k += 2;
                    if (Capitalizado(Dono, k)) ++k;
                }
            } else {
                // Without a closing "e" the commas belong to the sentence, so the unit ends before
                // the first one.
                k = c;
            }
        } else if (flag == 0 && TextoE(Dono, k, "e") && Capitalizado(Dono, k + 1)) {
            k += 2;
            if (Capitalizado(Dono, k)) ++k;
        }
    } else {
        k = i + 1;
        if (DeTipo(Dono, k, ITEM_PALAVRA)) {
            const TextoEscrito seguinte(Dono, k);
            const unsigned char segunda = static_cast<unsigned char>(seguinte.t[1]);
            // The next word must be capitalised and either be a known name or have a second letter
            // that is not a capital.
            if (!seguinte.Maiuscula() || !(EhNom(k) || ConverteMinuscula(segunda) == segunda)) return 0;
        } else if (DeTipo(Dono, k, ITEM_HIFEN)) {
            // On success this has moved FimItem past the compound, so the next word of the name is
            // looked for there.
            if (AgrupaPalavraComposta() != Nom) return 0;
            k = FimItem;
            if (!Capitalizado(Dono, k) || !(EhNom(k) || EhDesconhecida(k))) return 0;
        } else {
            return 0;
        }
        ++k;
    }

    FimItem = k;
    // Must come before the loop, which writes through the analyses that this call creates. One can
    // still be null if memory ran out.
    DaUnidade(f, k - 1, k);
    for (int m = f; m < k; ++m) {
        Item* membro = ItemEm(m);
        membro->MascaraClasses = NOMPRO;
        if (membro->Analise) {
            membro->Analise->GeneroUnidade = GeneroUnidade;
            membro->Analise->NumeroUnidade = NumeroUnidade;
        }
    }
    return k;
}

int AnalisePalavra::AgrupaPalavraComposta() {
    const int f = PrimeiroItem;
    GeneroUnidade = NumeroUnidade = 0;
    int k = FimItem;
    // Each turn takes a joiner and the word after it, with no gap on either side. "guarda-chuva"
    // moves k from 1 to 3, while "guarda - chuva" stays at 1.
    while (k < Dono->NumItens && (DeTipo(Dono, k, ITEM_HIFEN) || DeTipo(Dono, k, ITEM_SIMBOLO)) &&
           Toca(Dono, k - 1, k) && Toca(Dono, k, k + 1) && DeTipo(Dono, k + 1, ITEM_PALAVRA)) {
        k += 2;
        FlexaoFixa = 1;
    }
    if (!FlexaoFixa) return 0;

    Item* primeiro = ItemEm(f);
    // Starts at f + 1 because the callers set the first item themselves. It copies the gender and
    // number as they stand, so those must be settled before it runs.
    auto membros = [&](uint32_t mascara, uint32_t marcas) {
        FimItem = k;
        DaUnidade(f + 1, k - 1, k);
        for (int m = f + 1; m < k; ++m) {
            Item* membro = ItemEm(m);
            membro->MascaraClasses = mascara;
            membro->MarcasVerbo = marcas;
            if (membro->Analise) {
                membro->Analise->GeneroUnidade = GeneroUnidade;
                membro->Analise->NumeroUnidade = NumeroUnidade;
            }
        }
    };

    const Item* barra = ItemEm(f + 1);
    if (k - f == 3 && barra && barra->Texto && barra->Texto[0] == '/') {
        primeiro->MarcasVerbo = 0;
        membros(0, 0);
        // Set after membros, which has just cleared it. In "pai/mãe" both words end with the class
        // of the first and the slash has none.
        ItemEm(k - 1)->MascaraClasses = primeiro->MascaraClasses;
        return primeiro->Leituras ? static_cast<int>(primeiro->Leituras->Categoria) : 0;
    }

    if (!ReconheceVerboPronome(f) && !ReconhecePalavraComposta(f)) return 0;
    const uint32_t c = ObtemCategoriaComposta();
    switch (c) {
        case Enc: case Mes:
            primeiro->MascaraClasses = 0;
            primeiro->MarcasVerbo = (c == Enc ? ENCLISE : MESOCLISE) | CLITICO_ABERTO;
            TrataVerboEnclitico(f);
            // Clears all members first; the pronoun then gets its class back on the next
            // statement.
            membros(0, 0);
            // The pronoun: the last item of an enclisis, the middle one of a mesoclisis.
            ItemEm(c == Enc ? k - 1 : f + 2)->MascaraClasses = PPOA | PPODA;
            return static_cast<int>(c);
        case Sub:
            primeiro->MascaraClasses = SUBST;
            primeiro->MarcasVerbo = 0;
            break;
        case Adj:
            if (VerificaAdjSubstantivado() == 1) {
                UsoSubstantivo = 1;
                primeiro->MascaraClasses = SUBST;
            } else {
                primeiro->MascaraClasses = ADJ;
            }
            break;
        default:
            break;
    }
    const int fem = CompostaTemGenero(2), masc = CompostaTemGenero(1);
    // Gender, and number below, are set only when the readings agree on one value. If both or
    // neither are possible, 0 remains.
    if (fem && !masc) GeneroUnidade = 2;
    if (masc && !fem) GeneroUnidade = 1;
    const int plu = CompostaTemNumero(2), sing = CompostaTemNumero(1);
    if (plu && !sing) NumeroUnidade = 2;
    if (sing && !plu) NumeroUnidade = 1;
    membros(primeiro->MascaraClasses, primeiro->MarcasVerbo);
    return static_cast<int>(c);
}

}  // namespace cotejo
