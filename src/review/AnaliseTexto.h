// A review: the constructor does the whole set-up (the items, then each
// item's analysis objects); Analisa is the parse run. The layers below
// the review run see it only as its items (TextoItens).
#pragma once
#include <cstdint>

#include "items/TextoItens.h"
#include "parser/BuscaCasamento.h"

namespace cotejo {

class Segmentador;

class AnaliseTexto : public TextoItens {
public:
    // motor: the engine of every lookup; sugestoes: where the review's one
    // suggestion goes, null for nowhere.
    AnaliseTexto(Verificador& motor, const char* texto, uint32_t tamanho, uint32_t fatia, uint32_t mascara,
                 const SugestoesHospede* sugestoes = nullptr);
    ~AnaliseTexto();
    AnaliseTexto(const AnaliseTexto&) = delete;
    AnaliseTexto& operator=(const AnaliseTexto&) = delete;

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

private:
    // The search of Analisa: counts and prints the parses into *contagem;
    // false when its root could not be made.
    bool BuscaCasamentos(int primeiro, int* contagem);
    bool FazItens(const char* texto);
    bool EscaneiaItens(Segmentador& seg, int reusaAte, bool fimComMarca);
    bool CortaNoLimite(bool fimComMarca);
    bool CriaObjetosItens();
    void ImprimeItens();
    void LiberaItem(int i);

    // Lives as long as the review, so that its limits, set before a run,
    // hold for it, and the nodes the review frees still find it.
    BuscaCasamento busca_;
};

}  // namespace cotejo
