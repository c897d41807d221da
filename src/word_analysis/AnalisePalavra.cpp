#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

void AnalisePalavra::DesambiguaPalavra(int item) {
    PrimeiroItem = item;
    FimItem = item + 1;
}

}  // namespace cotejo
