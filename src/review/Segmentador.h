// The tokenizer: cuts the host's text into items, one per ProximoItem call.
#pragma once
#include <cstdint>
#include <string>

#include "platform/MemoriaGlobal.h"

namespace cotejo {

class AnaliseTexto;
struct Item;

class Segmentador {
public:
    Segmentador(const char* fonte, AnaliseTexto* dono);
    ~Segmentador();
    Segmentador(const Segmentador&) = delete;
    Segmentador& operator=(const Segmentador&) = delete;

    uint32_t ErroAlocacao() const { return FalhaAlocacao; }
    // Scans the next item into the review's current item (index NumItens)
    // and leaves its text in TextoAtual.
    void ProximoItem();
    void Posiciona(uint32_t posicao) { Posicao = posicao; }
    const char* TextoItem() const { return TextoAtual ? TextoAtual : ""; }

    char* TextoAtual = nullptr;
    uint32_t FalhaAlocacao = 0;
    BlocoGlobal MemoriaTexto = nullptr;
    const char* Fonte;
    uint32_t Posicao = 0;
    AnaliseTexto* Dono;
    int32_t UltimaEnumeracao = -1;

private:
    // The source byte at p; 0 at and past the terminating NUL, so that a
    // look-ahead never reads beyond the text.
    unsigned char Car(uint64_t p) const { return p < tamFonte_ ? static_cast<unsigned char>(Fonte[p]) : 0; }
    unsigned char CarAntes(uint32_t p) const { return p > 0 ? Car(p - 1) : 0; }
    Item* Atual() const;
    Item* Anterior() const;  // null while there is none
    Item* ItemEm(int i) const;
    int IndiceAtual() const;
    bool TocaAnterior() const;
    // Index of the nearest earlier item whose type is in the set, or -1.
    int BuscaAtras(const char* tipos, int ate = 0) const;
    void PublicaTexto();

    void LeSimbolo();
    void LeAspas();
    void LeHifen();
    void LeApostrofo();
    void LePalavra();
    void LeNumero();

    std::string texto_;  // the item's text while it is made; published into TextoAtual
    uint32_t capacidade_ = 0;  // bytes of the TextoAtual block
    uint32_t tamFonte_ = 0;
};

}  // namespace cotejo
