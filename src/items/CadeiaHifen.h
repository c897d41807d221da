// A hyphenated chain as the tokenizer reads it: the word and the parts
// after it, as far as a lookup can see them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Caracteres.h"

namespace cotejo {

// A lookup reads at most the first 69 characters of its word, so the scan
// stops kVisto characters past the word and goes on to the chain's true
// end only for an item that takes the whole chain, which consumes what it
// reads. So every character is read by a bounded number of items, whatever
// the text.
class CadeiaHifen {
public:
    static constexpr std::size_t kVisto = 128;

    // fonte holds tamFonte bytes; the word ends at posicao, on a hyphen.
    CadeiaHifen(const std::string& palavra, uint64_t posicao, const char* fonte, uint64_t tamFonte)
        : texto(palavra), fim(posicao), tamanho(static_cast<uint32_t>(palavra.size())),
          limite_(palavra.size() + kVisto), fonte_(fonte), tamFonte_(tamFonte) {}

    // The part that starts at the hyphen at fim, as far as it is seen.
    void AcrescentaParte(bool corta) {
        Acrescenta('-');
        ++fim;
        Letras(corta);
    }
    // The rest of the part being read, seen or not.
    void TerminaParte() { Letras(false); }
    // Every part after, as far as they are seen.
    void AcrescentaResto() {
        while (!Cheia() && Le(fim) == '-') AcrescentaParte(true);
    }
    // Where the whole chain ends.
    uint64_t Fim() {
        TerminaParte();
        while (Le(fim) == '-') AcrescentaParte(false);
        return fim;
    }

    std::string texto;  // lower case, at most kVisto characters past the word
    uint64_t fim;       // the first character not read
    uint32_t tamanho;   // of everything read, seen or not

private:
    bool Cheia() const { return texto.size() >= limite_; }
    void Letras(bool corta) {
        for (unsigned char c; !(corta && Cheia()) && (c = Le(fim)) && EhLetra(c); ++fim)
            Acrescenta(static_cast<char>(ConverteMinuscula(c)));
    }
    // 0 at and past the end, so that a look-ahead never reads beyond the text.
    unsigned char Le(uint64_t p) const { return p < tamFonte_ ? static_cast<unsigned char>(fonte_[p]) : 0; }
    void Acrescenta(char c) {
        if (!Cheia()) texto.push_back(c);
        ++tamanho;
    }

    std::size_t limite_;
    const char* fonte_;
    uint64_t tamFonte_;
};

}  // namespace cotejo
