// Reached by no export: kept as a designed part of the system; the tests call it.
// The message templates and the two explanation catalogues, with their
// readers. Texts are Windows-1252.
#pragma once
#include <cstddef>
#include <cstdint>

namespace cotejo {

struct EntradaMensagem {
    const char* Texto;  // a format template with %s and %d placeholders
    uint32_t Numero;    // the index plus one
};

struct EntradaExplicacao {
    uint32_t Grupo;     // 0xFFFFFFFF on the closing entry
    const char* Texto;  // a four-digit code and '-', then the explanation
};

constexpr int kNumMensagens = 118;
constexpr int kNumExplicacoesGramaticais = 251;
constexpr int kNumExplicacoesFormatacao = 37;
constexpr uint32_t kFimExplicacoes = 0xFFFFFFFFu;

extern const EntradaMensagem TabelaMensagens[kNumMensagens];
extern const EntradaExplicacao ExplicacoesGramaticais[kNumExplicacoesGramaticais + 1];
extern const EntradaExplicacao ExplicacoesFormatacao[kNumExplicacoesFormatacao + 1];

// Copies template indice into saida when it fits in tamanho bytes with its
// NUL, else "Mensagem errada" (cut to the buffer). Returns the characters
// copied; nothing is written without a buffer.
int ObtemMensagem(int indice, char* saida, int tamanho);

// Writes "%02d%03d%s" of entry indice's group, the index and its text, or
// "00000" for an index outside the catalogue; cut to tamanho bytes with the
// NUL. Returns the characters written.
int FormataEntradaExplicacao(const EntradaExplicacao* catalogo, int numEntradas, int indice, char* saida,
                             size_t tamanho);

}  // namespace cotejo
