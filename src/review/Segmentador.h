// The tokenizer: cuts the host's text into items, one per ProximoItem call.
#pragma once
#include <cstdint>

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
};

}  // namespace cotejo
