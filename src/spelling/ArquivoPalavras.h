// Word-list files: one word per line, Windows-1252, UTF-8 or UTF-16LE with FF FE.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "cotejo.h"
#include "base/ArvoreAVL.h"

namespace cotejo {

constexpr int MaxCaracteresLinha = 44;

// A file is UTF-8 when it begins with EF BB BF, or when its bytes are valid
// UTF-8 and hold at least one multi-byte sequence. A file without a mark
// that holds such a line and a line that is not valid UTF-8 (a word
// appended from a Latin-1 terminal) has two: each line is read in its own,
// UTF-8 when it is valid UTF-8, else Windows-1252, and a save writes UTF-8.
enum class Codificacao { OitoBits, Utf16, Utf8, Mista };

// What a save keeps of the file it replaces.
struct FormatoArquivo {
    Codificacao codificacao = Codificacao::OitoBits;
    bool marcaUtf8 = false;
    bool crlf = true;  // the first line end's form; CR LF for a file without one
};

// Characters of an open word-list file, as a text-mode read sees them.
struct LeitorPalavras {
    LeitorPalavras(std::FILE* f, Codificacao cod, bool guarda = false)
        : arquivo(f), codificacao(cod), daLinha(cod), guardaBruta(guarda) {}
    std::FILE* arquivo;
    Codificacao codificacao;
    Codificacao daLinha;  // the encoding of the line being read
    bool guardaBruta;  // keep each line's bytes in bruta (a save's reading)
    // The last line's bytes as the file holds them, without its line end.
    std::string bruta;
    // The last line held a word that cannot be used: a blank inside it, a
    // Ctrl-Z, or a character Windows-1252 cannot write. It reads as a line to skip,
    // and a save writes it back as it stood.
    bool pulada = false;
};

// Reads every word of the file into the tree as a key with that number.
// Memory that runs out gives code 6, like any failed insertion; nothing
// escapes and the file is closed on every path.
void LeArquivoPalavras(ArvorePalavras* arvore, const char* caminho, uint32_t* err, uint32_t numero);
// Rewrites an existing file from a tree of keys, in the file's own format
// and with its owner, group and mode. The old file is replaced only once
// the new one is whole on disk. Only comments and empty lines are dropped:
// a line the reading skips or cannot use is written back as it stood,
// after the words. A save of a file this function wrote gives its bytes
// again. With destinoEsperado, the path must still lead to that real path
// (code 1 when it does not).
void GravaArquivoPalavras(const ArvorePalavras* arvore, const char* caminho, uint32_t* err, bool cabecalho,
                          const char* destinoEsperado = nullptr);
// Appends one line holding the word as given.
void AcrescentaPalavraArquivo(const char* caminho, uint32_t* err, const char* palavra);

// One line into out: the word with '#' appended, or "#" for a line to skip.
void LePalavraArquivo(LeitorPalavras& leitor, Palavra* saida, uint32_t* err, bool* fim);

}  // namespace cotejo
