// Word-list files: one word per line, Windows-1252 or UTF-16LE with FF FE.
#pragma once
#include <cstdint>
#include <cstdio>

#include "cotejo.h"
#include "spelling/ArvoreAVL.h"

namespace cotejo {

constexpr int MaxCaracteresLinha = 44;

enum class Codificacao { OitoBits, Utf16 };

// Characters of an open word-list file, as a text-mode read sees them.
struct LeitorPalavras {
    std::FILE* arquivo;
    Codificacao codificacao;
    bool acabou;  // an 8-bit file ends at its first 0x1A
};

// Reads every word of the file into the tree as a key with that number.
void LeArquivoPalavras(ArvorePalavras* arvore, const char* caminho, uint32_t* err, uint32_t numero);
// Rewrites an existing file from a tree of keys. The old file is replaced
// only once the new one is whole on disk.
void GravaArquivoPalavras(const ArvorePalavras* arvore, const char* caminho, uint32_t* err, bool cabecalho);
// Appends one line holding the word as given.
void AcrescentaPalavraArquivo(const char* caminho, uint32_t* err, const char* palavra);

// One line into out: the word with '#' appended, or "#" for a line to skip.
void LePalavraArquivo(LeitorPalavras& leitor, Palavra* saida, uint32_t* err, bool* fim);
void ImprimePalavra(std::FILE* arquivo, Codificacao cod, const Palavra* palavra, uint32_t* err);

}  // namespace cotejo
