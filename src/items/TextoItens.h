// The text under review as items: its own copy of the host's text, the
// items the tokenizer cuts it into, and the count of live analysis objects.
// This is what the layers below the review run read of a review; the
// review (AnaliseTexto) derives from it and makes it.
#pragma once
#include <cstdint>

#include "items/Item.h"

namespace cotejo {

class BuscaCasamento;
class Verificador;
struct SugestoesHospede;

class TextoItens {
public:
    static constexpr int kMaxItens = 2048;
    static constexpr int kMaxTextoItem = 35;
    static constexpr int kTamTrecho = 2048;

    TextoItens(const TextoItens&) = delete;
    TextoItens& operator=(const TextoItens&) = delete;

    uint32_t TemErro() const { return ErroConstrucao; }
    char* Trecho(int de, int ate);
    uint32_t TextoOriginalItem(char* saida, int item);

    Item* PegaItem(int i) { return (i >= 0 && i <= NumItens && Itens) ? Itens[i] : nullptr; }

    char* Texto = nullptr;
    uint32_t Tamanho = 0;
    uint32_t ErroConstrucao = 0;
    int32_t DelimitadorPendente = -1;
    int32_t UltimoDelimitador = -1;
    uint32_t Fatia = 0;
    uint32_t MascaraDicionarios = 0;
    Item** Itens = nullptr;
    int32_t NumItens = 0;  // while items are made, the count; then the end item's index
    int32_t ContadorElementos = 0;
    // The engine of the review's lookups and freed readings: the layers
    // below the exports take it from here, not from a process global.
    Verificador& Motor;
    // The parse run of the review, which owns it; the nodes reach it here.
    BuscaCasamento* Busca = nullptr;
    // Where the review's one suggestion goes: the host's buffer, which the
    // exports own; null for none.
    const SugestoesHospede* Sugestoes = nullptr;

protected:
    // Only a review is made, and only the review frees the items.
    TextoItens(Verificador& motor, uint32_t tamanho, uint32_t fatia, uint32_t mascara,
               const SugestoesHospede* sugestoes)
        : Tamanho(tamanho), Fatia(fatia), MascaraDicionarios(mascara), Motor(motor), Sugestoes(sugestoes) {}
    ~TextoItens() = default;

private:
    char trecho_[kTamTrecho] = {};
};

}  // namespace cotejo
