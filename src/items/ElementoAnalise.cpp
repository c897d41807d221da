// What every analysis object reads of its items: their bounds and text, the delimiters
// among them, and the bracketed or quoted stretches to skip.
#include "items/ElementoAnalise.h"

#include <cstring>

#include "items/TextoItens.h"

namespace cotejo {

// Gives an analysis object's span as source offsets and text, and finds what to step over inside
// it. PulaIntercalacao does the main work: from an item index it moves past a comma, a dash or a
// bracketed or quoted stretch, and PegaInicio calls it so that a span does not start at an aside.
// The span runs from PrimeiroItem up to, but not including, FimItem, both indices into the items
// of Dono.
uint32_t ElementoAnalise::PegaInicio() {
    int k = PrimeiroItem < 0 ? 0 : PrimeiroItem;
    PulaIntercalacao(&k);
    Item* item = Dono->PegaItem(k);
    return item ? item->Inicio : 0;
}

// A FimItem of 5 ends the span at item 4; one that is unset or beyond NumItens falls back to item
// 0.
uint32_t ElementoAnalise::PegaFim() {
    int e = (FimItem > 0 && FimItem <= Dono->NumItens) ? FimItem - 1 : 0;
    Item* item = Dono->PegaItem(e);
    return item ? item->Inicio + item->Comprimento : 0;
}

char* ElementoAnalise::PegaTexto() {
    uint32_t e = PegaFim();
    uint32_t s = PegaInicio();
    return Dono->Trecho(static_cast<int>(s), static_cast<int>(e));
}

int ElementoAnalise::EhDelimitador(int i) {
    Item* item = (i >= 0 && i < Dono->NumItens) ? Dono->PegaItem(i) : nullptr;
    return !item || EhFimDeFraseFirme(item->TipoItem);
}

namespace {

bool Toca(TextoItens* t, int a, int b) {
    Item* x = t->PegaItem(a);
    Item* y = t->PegaItem(b);
    return x && y && x->Inicio + x->Comprimento == y->Inicio;
}

}  // namespace

// A result of 0 does not mean that *i moved: an ordinary item such as a word gives 0 with *i
// unchanged, and a marked delimiter or a stray closing mark gives 1, also unchanged.
int ElementoAnalise::PulaIntercalacao(int* i) {
    const int fim = Dono->NumItens;
    int k = *i;
    if (k < 0 || k >= fim) return 1;
    Item* item = Dono->PegaItem(k);
    if (!item || item->Delimitador > 0) return 1;

    auto ate = [&](uint8_t fecho) {
        // An unclosed bracket runs to the first firm sentence end, or to fim if there is none.
        int j = k + 1;
        while (j < fim && Dono->Itens[j]->TipoItem != fecho && !EhDelimitador(j)) ++j;
        return j;
    };
    int alvo;
    switch (item->TipoItem) {
        case 'l': case 'q': case 126: case 127: case 129: case 131: case 132: case 133: case 139:
            alvo = k;
            break;
        case 'r': alvo = ate('s'); break;
        case 't': alvo = ate('u'); break;
        case 'v': alvo = ate('w'); break;
        case 123: alvo = ate(124); break;
        case 'x':
            alvo = ate('y');
            // A short quotation stays part of the sentence: with k at 10 and the closing quote at
            // 15, only the opening quote is skipped and *i becomes 11; with the close at 16, *i
            // becomes 17.
            if (alvo <= k + 5) alvo = k;
            break;
        case 'z': {
            if (k > 0 && (Toca(Dono, k - 1, k) || !Toca(Dono, k, k + 1))) {
                alvo = k;
                break;
            }
            int j = k + 1;
            for (;;) {
                while (j < fim && Dono->Itens[j]->TipoItem != 'z' && !EhDelimitador(j)) ++j;
                if (j < 2 || j >= fim) break;
                // A closing quote must touch the item before it, and must not also touch a word
                // after it; otherwise the search goes on.
                if (!Toca(Dono, j - 1, j)) {
                    ++j;
                    continue;
                }
                if (Toca(Dono, j, j + 1) && j + 1 < fim && Dono->Itens[j + 1]->TipoItem == 'g') {
                    ++j;
                    continue;
                }
                break;
            }
            alvo = (j <= k + 5) ? k : j;
            break;
        }
        case 125:
            if (k == 0 || Toca(Dono, k - 1, k) || !Toca(Dono, k, k + 1)) {
                alvo = k;
            } else {
                alvo = ate(125);
            }
            break;
        case 's': case 'u': case 'w': case 'y': case 124:
            return 1;
        default:
            return 0;
    }
    // Keeps alvo + 1 a valid index for the read of Itens[*i] below.
    if (alvo >= fim - 1) return 0;
    *i = alvo + 1;
    return (Dono->Itens[alvo]->Delimitador > 0 || Dono->Itens[*i]->Delimitador > 0) ? 1 : 0;
}

int ElementoAnalise::TextoSpan(char* buffer, uint32_t size) {
    if (size == 0) return PrimeiroItem;
    buffer[0] = '\0';
    Item* primeiro = Dono->PegaItem(PrimeiroItem);
    Item* ultimo = Dono->PegaItem(FimItem - 1);
    if (!primeiro || !ultimo || !Dono->Texto) return PrimeiroItem;
    uint32_t de = primeiro->Inicio;
    uint32_t ate = ultimo->Inicio + ultimo->Comprimento;
    // The end item counts the NUL as one character, so its end lies one past the text.
    if (ate > Dono->Tamanho) ate = Dono->Tamanho;
    if (de >= ate) return PrimeiroItem;
    uint32_t n = ate - de;
    if (n > size - 1) n = size - 1;
    std::memcpy(buffer, Dono->Texto + de, n);
    buffer[n] = '\0';
    return PrimeiroItem;
}

}  // namespace cotejo
