// Reached by no export: kept as a designed part of the system; the tests call it.
// The letter trie's insertion and search.
#include "word_analysis/ArvoreLetras.h"

#include <cstring>
#include <new>



namespace cotejo {

namespace {

// Offset of an accented letter from À or à within the branches, plus 26;
// -1 for the characters of that range that no key may hold.
int OffsetAcentuada(unsigned char c, unsigned char base) {
    int d = c - base;
    bool aceita = (d >= 0 && d <= 5) || (d >= 7 && d <= 15) || (d >= 17 && d <= 22) || (d >= 25 && d <= 29) ||
                  (base == 0xE0 && d == 31);  // ÿ; its capital is not in this code page range
    return aceita ? 26 + d : -1;
}

}  // namespace

const RamoLetra* ArvoreLetras::RamoDe(unsigned char c) const {
    if (c >= 'A' && c <= 'Z') return &Maiusculas[c - 'A'];
    if (c >= 'a' && c <= 'z') return &Minusculas[c - 'a'];
    if (c == '.') return &Maiusculas[kRamoPonto];
    if (c == 0xAA) return &Minusculas[kRamoOrdinal];  // ª
    if (c >= 0xC0 && c <= 0xDF) {
        int k = OffsetAcentuada(c, 0xC0);
        return k < 0 ? nullptr : &Maiusculas[k];
    }
    if (c >= 0xE0) {
        int k = OffsetAcentuada(c, 0xE0);
        return k < 0 ? nullptr : &Minusculas[k];
    }
    return nullptr;
}

RamoLetra* ArvoreLetras::RamoDe(unsigned char c) {
    return const_cast<RamoLetra*>(static_cast<const ArvoreLetras*>(this)->RamoDe(c));
}

int ArvoreLetras::MarcaFimChave(const char* texto) {
    RamoLetra& fim = Maiusculas[kRamoFimChave];
    if (fim.Filho) return 1;
    char* copia = nullptr;
    if (texto) {
        size_t n = std::strlen(texto);
        copia = new (std::nothrow) char[n + 1];
        if (!copia) return 0;
        std::memcpy(copia, texto, n + 1);
    }
    fim.Filho = new (std::nothrow) ArvoreLetras;
    if (!fim.Filho) {
        delete[] copia;
        return 0;
    }
    fim.Letra = '\0';
    Conteudo = copia;
    return 1;
}

int ArvoreLetras::InsereArvoreLetras(const char* entrada) {
    if (!entrada) return 0;
    ArvoreLetras* no = this;
    for (const char* p = entrada;; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\0') return no->MarcaFimChave(nullptr);
        if (c == '@') return no->MarcaFimChave(p + 1);
        RamoLetra* ramo = no->RamoDe(c);
        if (!ramo) return 0;
        if (!ramo->TemLetra(static_cast<char>(c))) {
            ramo->Filho = new (std::nothrow) ArvoreLetras;
            if (!ramo->Filho) return 0;
            ramo->Letra = c;
        }
        no = ramo->Filho;
    }
}

int ArvoreLetras::BuscaArvoreLetras(const char* chave, char** texto) const {
    if (!chave) return 0;
    const ArvoreLetras* no = this;
    for (const char* p = chave;; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\0') {
            if (!no->Maiusculas[kRamoFimChave].Filho) return 0;
            if (texto) *texto = no->Conteudo;
            return 1;
        }
        const RamoLetra* ramo = no->RamoDe(c);
        if (!ramo || !ramo->TemLetra(static_cast<char>(c))) return 0;
        no = ramo->Filho;
    }
}

}  // namespace cotejo
