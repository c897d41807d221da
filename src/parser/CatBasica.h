// Parse-tree node: span, category, rule counter, matched flag, parent,
// name, description and the four agreement features. Every node of a parse
// tree derives from it; the leaves are plain CatTerminal objects.
#pragma once
#include <cstdint>
#include <string>

#include "parser/BuscaCasamento.h"
#include "parser/DescricaoFolha.h"
#include "items/TextoItens.h"
#include "word_analysis/ElementoPalavra.h"

namespace cotejo {

// A verb-form constraint beside the tense-form codes: an infinitive, a
// gerund or a participle (codes 12 to 15), whichever the word has.
constexpr uint32_t kFormaNaoFinita = 16;

class CatBasica : public ElementoPalavra {
public:
    // Inline, as are the other node constructors: every node of a parse runs them.
    CatBasica(CatBasica* pai, TextoItens* dono) : ElementoPalavra(dono), Pai(pai) {}
    ~CatBasica() override {
        // Every node belongs to a review, whose run outlives its trees.
        CatBasica*& ultimo = Dono->Busca->UltimoNoCasado;
        if (ultimo == this) ultimo = nullptr;
    }

    virtual void Imprime(int profundidade);
    virtual const char* PegaDescricao();
    virtual CatBasica* PegaFilho(int i);
    virtual int PegaNumFilhos();
    virtual CatBasica* AtribuiGenero(uint32_t v);
    virtual uint32_t PegaGenero();
    virtual CatBasica* AtribuiNumero(uint32_t v);
    virtual uint32_t PegaNumero();
    virtual CatBasica* AtribuiPessoa(uint32_t v);
    virtual uint32_t PegaPessoa();
    virtual CatBasica* AtribuiFormaVerbal(uint32_t v);
    virtual uint32_t PegaFormaVerbal();
    virtual bool ConcordaFormaVerbal(uint32_t v);
    virtual bool ConcordaPessoa(uint32_t v);
    virtual bool ConcordaNumero(uint32_t v);
    virtual bool ConcordaGenero(uint32_t v);

    // Guards every nonterminal applies before it tries a rule; inline, as
    // every Casa asks them.
    bool FimDeFrase(int i) { return !ItemDaFrase(i); }
    // The item at i when the sentence goes on there, else null.
    Item* ItemDaFrase(int i) {
        if (i < 0 || i >= Dono->NumItens) return nullptr;
        Item* item = Dono->Itens[i];
        if (!item) return nullptr;
        return EhFimDeFrase(item->TipoItem) ? nullptr : item;
    }
    void DecrementaRegra() { RegraAtual--; }
    void ReiniciaRegra() { RegraAtual = 1; }
    void MarcaImpressao(int) {}
    CatBasica* ProcuraDescendente(uint32_t categoria);
    // Clears the matched flag and gives the indentation; false for a node
    // that is not part of the match being printed.
    bool ComecaImpressao(int profundidade, std::string* recuo);

    // The fields are ordered so that no padding falls between them: a parse
    // makes hundreds of thousands of nodes, and their memory is its cap.
    int32_t InicioCasamento = -1;
    int32_t FimCasamento = -1;
    uint32_t Categoria = 0;
    uint8_t RegraAtual = 1;
    uint8_t Casado = 0;
    // Flags, one byte for the three: they are written once, when the node
    // or its children are made.
    uint8_t FilhosCriados : 1 = 0;
    // Set by the nodes whose PegaGenero, PegaNumero and PegaPessoa work the
    // features out rather than give the fields (the compounds), so that the
    // matchers read the others' fields without a virtual call.
    uint8_t TracosCalculados : 1 = 0;
    // The categories whose guard counts their ancestors of the same category
    // rather than measures the nearest: set with the category.
    uint8_t ContaAncestrais : 1 = 0;
    // Flat child positions over all rules (0 in a leaf; at most a few
    // dozen); bounds the search of ProcuraDescendente.
    uint8_t NumPosicoes = 0;
    CatBasica* Pai;
    const char* Nome = "basica";
    DescricaoFolha Descricao;
    uint32_t Genero = 0;
    uint32_t Numero = 0;
    uint32_t Pessoa = 0;
    uint32_t FormaVerbal = 0;

    uint32_t LeGenero() { return TracosCalculados ? PegaGenero() : Genero; }
    uint32_t LeNumero() { return TracosCalculados ? PegaNumero() : Numero; }
    uint32_t LePessoa() { return TracosCalculados ? PegaPessoa() : Pessoa; }
};

}  // namespace cotejo
