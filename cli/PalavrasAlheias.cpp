// Finding the words that hold a letter the library cannot be given.
#include "PalavrasAlheias.h"

#include <cctype>

#include "Conversao.h"

namespace {

// Replaces the fragments of a word that holds a letter outside Windows-1252 with one item for the
// whole word. Alheias scans the text and the desvios side by side and returns the letter runs with
// at least one such letter. JuntaPalavrasAlheias then edits the trace items for each run, matching
// them by their starting offset.
bool EhLetraCp1252(unsigned char b) {
    if (b < 0x80) return std::isalpha(b);
    if (b >= 0xC0) return b != 0xD7 && b != 0xF7;
    for (unsigned char l : {0x83, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xAA, 0xB5, 0xBA})
        if (b == l) return true;
    return false;
}

// Latin, IPA, combining marks, Greek and Cyrillic letters.
bool EhLetraAlheia(uint32_t c) {
    if (c == 0x37E || c == 0x387) return false;  // Greek question mark and ano teleia
    return (c >= 0x100 && c <= 0x3FF) || (c >= 0x400 && c <= 0x52F) || (c >= 0x1E00 && c <= 0x1EFF);
}

struct Trecho {
    size_t de, ate;
};

// Runs of letters that hold at least one letter outside Windows-1252.
std::vector<Trecho> Alheias(const std::string& t, const Desvios& d) {
    std::vector<Trecho> trechos;
    auto p = d.begin();
    size_t de = 0;
    bool alheia = false;
    // The extra step at i == t.size() counts as a non-letter, so a word that ends the text is
    // closed too.
    for (size_t i = 0; i <= t.size(); ++i) {
        while (p != d.end() && p->offset < i) ++p;
        // The mark byte alone is not enough: the desvio at the same offset must give a code point
        // that is a letter.
        const bool letraAlheia = i < t.size() && t[i] == kMarcaForaDoWindows1252 && p != d.end() && p->offset == i &&
                                 EhLetraAlheia(p->codigo);
        if (letraAlheia || (i < t.size() && EhLetraCp1252(static_cast<unsigned char>(t[i])))) {
            alheia = alheia || letraAlheia;
            continue;
        }
        if (alheia) trechos.push_back({de, i});
        de = i + 1;
        alheia = false;
    }
    return trechos;
}

}  // namespace

void JuntaPalavrasAlheias(const std::string& t, const Desvios& d, std::vector<ItemTraco>* itens) {
    for (const Trecho& x : Alheias(t, d)) {
        ItemTraco palavra;
        palavra.texto = t.substr(x.de, x.ate - x.de);
        palavra.leituras = "//  Ind()";
        palavra.palavra = palavra.alheia = true;
        palavra.inicio = static_cast<long>(x.de);
        size_t onde = itens->size();
        // Going backwards, an erasure does not move the items still to be visited. With items at
        // 0, 5, 7 and 12 and a word in [5, 9), onde goes 3, 2, 1, and the whole word lands between
        // 0 and 12. Items with a negative inicio have no place in the text and stay.
        for (size_t i = itens->size(); i-- > 0;) {
            const long o = (*itens)[i].inicio;
            if (o < 0) continue;
            if (static_cast<size_t>(o) >= x.de && static_cast<size_t>(o) < x.ate) {
                itens->erase(itens->begin() + static_cast<long>(i));
                onde = i;
            } else if (static_cast<size_t>(o) >= x.ate) {
                onde = i;
            }
        }
        itens->insert(itens->begin() + static_cast<long>(onde), palavra);
    }
}
