// What the 60 category classes share: children made from the class's
// rules, Casa under the parse memo, one driver per rule over its
// expansions, one sequence matcher per expansion, printing and navigation.
// Each class is this scheme over its own compiled rule table.
#pragma once
#include <cstdint>

#include "grammar/Gramatica.h"
#include "parser/ArenaNos.h"
#include "parser/CatTerminal.h"

namespace cotejo {

class BuscaCasamento;
class Reconhecedor;

class CatNaoTerminal : public CatTerminal {
public:
    CatNaoTerminal(uint32_t categoria, CatBasica* pai, TextoItens* dono);
    ~CatNaoTerminal() override;

    void CriaFilhos();
    // fresca: the node and all below it are at rest, as on a tree's first
    // call; false when not known.
    int Casa(int* pos, int genero, int numero, int pessoa, bool fresca = false);
    int CasaExpansao(int regra, int expansao, int* pos);

    void Imprime(int profundidade) override;
    const char* PegaDescricao() override;
    CatBasica* PegaFilho(int i) override;
    int PegaNumFilhos() override;

    int NumRegras() const { return classe_.numRegras; }
    // The rule and the expansion of the node's last match. They hold right
    // after it and while the search stays at it; printing leaves them.
    const RegraCompilada* RegraCasada() const;
    const std::vector<uint8_t>* ExpansaoCasada() const;
    // The child at flat position i, leaves included; null outside, and
    // until the child is first needed.
    CatBasica* Filho(int i) const { return (filhos_ && i >= 0 && i < classe_.numFilhos) ? filhos_[i] : nullptr; }
    // The same, made now if it is not yet: null only outside, before
    // CriaFilhos, or when the run could not make it.
    CatBasica* FilhoFeito(int i) {
        CatBasica* f = Filho(i);
        return f || !filhos_ || i < 0 || i >= classe_.numFilhos ? f : CriaFilho(i);
    }

    // The recursion guard of a Casa at pos: the distance to the ancestor
    // that refuses it, 0 when none does.
    int RecursaoPendente(int pos) {
        if (ContaAncestrais) return RecursaoContada();
        return Ancestral && Ancestral->InicioCasamento == pos ? DistanciaAncestral : 0;
    }
    // The guard of the categories that count their ancestors.
    int RecursaoContada();

    // The nearest ancestor of the node's own category and its distance
    // (the parent is at 1): fixed once the category is set, since a node
    // never changes parent, so the recursion guard needs no walk. Only a
    // nonterminal has a guard, so a leaf has neither.
    CatNaoTerminal* Ancestral = nullptr;
    int32_t DistanciaAncestral = 0;
    uint8_t ContadorExpansao[kMaxRegrasClasse];

private:
    void LigaSemCriador(BuscaCasamento& b);
    void PreparaFilhos();
    // Null when the run could not make it.
    CatBasica* CriaFilho(int i);
    void LigaAncestral();

    bool donoArena_ = false;  // a tree's top node holds the arena of its nodes
    int profundidade_ = 0;    // the top node is at 0

protected:
    const ClasseGramatica& classe_;

private:
    // forma: the step's verb form (FormaDoPasso), a category child's own or
    // the one a verb leaf is held to.
    int ChamaElemento(BuscaCasamento& b, const RegraCompilada& r, const PassoExpansao& e, CatBasica* filho, int* pos,
                      const uint32_t* restricao, uint32_t forma, bool fresca);
    // b is the run of the node's review: a caller in the search has it at
    // hand, and the node's own way to it is two loads that wait for the
    // node's first cache line.
    // fresca: what is called is at rest (the call is no replay).
    int CasaEntrada(BuscaCasamento& b, int* pos, int genero, int numero, int pessoa, bool fresca);
    [[gnu::noinline]] int CasaRegras(BuscaCasamento& b, int* pos, MemoRegras& memo, uint32_t chave, int primeira,
                                     bool fresca);
    // A leaf's recogniser or matcher, as the element names it.
    int ChamaFolha(Reconhecedor& rec, const RegraCompilada& r, const PassoExpansao& e, CatTerminal* f, int* pos,
                   const uint32_t* c);
    // The driver of one rule over its expansions and the matcher of one
    // expansion's steps, built into Casa: a search step then makes one call
    // per level of the tree, not four. b is the run, read once where the
    // search enters the tree and handed down. CatNaoTerminal.cpp opens with
    // how the search proceeds.
    int TentaRegra(BuscaCasamento& b, int regra, int* pos, bool fresca);
    int CasaExpansao(BuscaCasamento& b, const RegraQuente& q, int expansao, int* pos, bool fresca);
    // An expansion tried from rest: its failure kept or reused where no
    // ancestor plays a part (CatNaoTerminal.cpp).
    bool ExpansaoEmRepouso(const ExpansaoCompilada& x);
    [[gnu::noinline]] int CasaExpansaoGuardada(BuscaCasamento& b, const RegraQuente& q, int regra, int expansao,
                                               int* pos);

    CatBasica** filhos_ = nullptr;  // in the arena, like the children
    ArenaNos* arena_ = nullptr;
};

// A node of the class of category id categoria, in the arena; null when
// memory ran out.
CatNaoTerminal* CriaCategoria(uint32_t categoria, CatBasica* pai, TextoItens* dono, ArenaNos* arena);

}  // namespace cotejo
