// A letter trie from a short case-sensitive key to a text. Every accepted
// character has a branch of its own.
#pragma once
#include <cstdint>

namespace cotejo {

class ArvoreLetras;

class RamoLetra {
public:
    static constexpr unsigned char kVazio = '#';

    RamoLetra() = default;
    ~RamoLetra();
    RamoLetra(const RamoLetra&) = delete;
    RamoLetra& operator=(const RamoLetra&) = delete;

    bool TemLetra(char c) const { return Letra == static_cast<unsigned char>(c); }

    unsigned char Letra = kVazio;  // NUL on the end-of-key branch once set
    ArvoreLetras* Filho = nullptr;
};

class ArvoreLetras {
public:
    // Capitals A-Z, then the accented capitals by their offset from the
    // first one, then the end of a key and '.'; small letters likewise,
    // then the ordinal indicator.
    static constexpr int kRamoFimChave = 56;
    static constexpr int kRamoPonto = 57;
    static constexpr int kRamosMaiusculas = 58;
    static constexpr int kRamoOrdinal = 58;
    static constexpr int kRamosMinusculas = 59;

    ArvoreLetras() = default;
    ~ArvoreLetras();
    ArvoreLetras(const ArvoreLetras&) = delete;
    ArvoreLetras& operator=(const ArvoreLetras&) = delete;

    // An entry is a key, optionally followed by '@' and its text. 1 when the
    // entry is in the trie afterwards (a key already there keeps its text),
    // 0 for a character outside the alphabet or when memory ran out.
    int InsereArvoreLetras(const char* entrada);
    // 1 and *texto := the key's text (null when stored without one), else 0.
    int BuscaArvoreLetras(const char* chave, char** texto) const;
    // Takes one pointer, changes nothing and answers 0; nothing calls it.
    int NaoFazNada(const void*) const { return 0; }

    RamoLetra Maiusculas[kRamosMaiusculas];
    RamoLetra Minusculas[kRamosMinusculas];
    char* Conteudo = nullptr;

private:
    // The branch of a key character, or null when no key may hold it.
    const RamoLetra* RamoDe(unsigned char c) const;
    RamoLetra* RamoDe(unsigned char c);
    int MarcaFimChave(const char* texto);
};

}  // namespace cotejo
