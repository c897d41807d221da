// The text under review: its own copy of the host's text, the items the
// tokenizer cuts it into, and the count of live analysis objects. The
// constructor does the whole set-up of a review; Analisa is the parse run.
#pragma once
#include <cstdint>

#include "review/Item.h"

namespace cotejo {

class Segmentador;

class AnaliseTexto {
public:
    static constexpr int kMaxItens = 2048;
    static constexpr int kMaxTextoItem = 35;
    static constexpr int kTamTrecho = 2048;

    AnaliseTexto(const char* texto, uint32_t tamanho, uint32_t fatia, uint32_t mascara);
    ~AnaliseTexto();
    AnaliseTexto(const AnaliseTexto&) = delete;
    AnaliseTexto& operator=(const AnaliseTexto&) = delete;

    uint32_t TemErro() const { return ErroConstrucao; }
    char* ObtemTexto() { return Texto; }
    char* Trecho(int de, int ate);
    uint32_t TextoOriginalItem(char* saida, int item);
    uint32_t TextoItem(char* saida, int item);
    // The number of complete parses, 0 to 4, or kSemMemoria when memory ran
    // out during the run (the trace says so).
    static constexpr int kSemMemoria = 100;
    int Analisa(int primeiro);
    void ImprimeItem(int i);
    // No export reaches it: rescans the text after the end item into the
    // records already made.
    void Resegmenta();

    // Clause-delimiter marking (MarcaDelimitadores.cpp): each returns the
    // index after the delimiter that begins at item i, or 0 for none.
    int MarcaLocucoesExplicativas(int i);
    int EhDelimitador(int i);
    int MarcaOracoes(int i);
    int MarcaConjuncao(int i);
    void LiberaObjetosItens(int de, int ate);

    Item* PegaItem(int i) { return (i >= 0 && i <= NumItens && Itens) ? Itens[i] : nullptr; }

    char* Texto = nullptr;
    uint32_t Tamanho = 0;
    uint32_t Campo8 = 0;
    uint32_t ErroConstrucao = 0;
    int32_t DelimitadorPendente = -1;
    int32_t UltimoDelimitador = -1;
    uint32_t Fatia = 0;
    uint32_t MascaraDicionarios = 0;
    Item** Itens = nullptr;
    int32_t NumItens = 0;  // while items are made, the count; then the end item's index
    int32_t ContadorElementos = 0;

private:
    // The search of Analisa: counts and prints the parses into *contagem.
    void Busca(int primeiro, int* contagem);
    bool FazItens(const char* texto);
    bool EscaneiaItens(Segmentador& seg, int reusaAte, bool fimComMarca);
    bool CortaNoLimite(bool fimComMarca);
    bool CriaObjetosItens();
    void ImprimeItens();
    void LiberaItem(int i);

    char trecho_[kTamTrecho] = {};
};

}  // namespace cotejo
