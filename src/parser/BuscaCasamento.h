// The state of one parse run: what it spent against its limits, the leaf
// that matched last, the memo of word features, and what the node
// constructors hand each other. The review owns one, and every node reaches
// it through the review it belongs to (Dono->Busca): two reviews share no
// parse state, and no node grows by a pointer.
#pragma once
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "parser/MemoTracos.h"
#include "parser/Orcamento.h"

namespace cotejo {

class CatBasica;
class CatNaoTerminal;
class Reconhecedor;

// What a run spent, as it ended.
struct ContasBusca {
    uint64_t passos = 0;
    uint64_t nos = 0;
    uint64_t memoriaNos = 0;
    bool nosEsgotados = false;  // cut by its nodes rather than its steps
    bool cortada = false;       // past its budget, by either
    bool refutada = false;      // ended before any step: no parse can exist
};

// What a run may spend and whom it asks about words.
struct LimitesBusca {
    uint64_t passos = kOrcamentoBusca;
    uint64_t nos = kMaxNosBusca;
    uint64_t memoriaNos = kMaxMemoriaNos;
    // The real one unless a test installs its own; null matches nothing.
    Reconhecedor* reconhecedor = nullptr;
    // Where the run leaves what it spent when it ends; null: nowhere.
    ContasBusca* relatorio = nullptr;
    // Whether the run first tests that a parse can exist at all; off only
    // for a check of that test against the search alone.
    bool testaAntes = true;
    // Whether the search skips the comma expansions that cannot match and
    // keeps their failures that no ancestor caused; off only for a check of
    // both against the search without them.
    bool poupaVirgulas = true;
};

// Process-wide: the C interface hands no review to its caller, so the tests
// and benchmarks that review through it set the limits here; each review
// copies them when it is made. Never written by a review.
extern LimitesBusca LimitesPadrao;

class BuscaCasamento {
public:
    BuscaCasamento();
    BuscaCasamento(const BuscaCasamento&) = delete;
    BuscaCasamento& operator=(const BuscaCasamento&) = delete;

    // Nothing spent and memory not short: a new run, or a new root node.
    void IniciaContas() {
        Passos = NosCriados = MemoriaNos = 0;
        NosEsgotados = FaltouMemoria = Refutada = false;
    }
    // What the run spent, and into Limites.relatorio when there is one.
    ContasBusca Contas() const;
    void Relata() const;

    // Spends one step; false once the run is past its budget.
    bool GastaPasso() { return ++Passos <= Limites.passos; }
    // Past its budget or short of memory: nothing may match, nothing is
    // written to the memo, every level returns at once. A run short of
    // memory has spent its budget too, so that one test asks both.
    bool Encerrada() const { return Passos > Limites.passos; }
    bool Esgotada() const { return !FaltouMemoria && Encerrada(); }
    // A node or a memo entry could not be allocated.
    void FaltaMemoria() {
        FaltouMemoria = true;
        GastaOrcamento();
    }
    // Counts n nodes about to be made; false, with the budget spent, when
    // they would pass the cap.
    bool ReservaNos(uint64_t n) {
        if (NosCriados + n > Limites.nos) return EsgotaPorNos();
        NosCriados += n;
        return true;
    }
    // False, with the budget spent, when the nodes take more than the cap
    // on their memory.
    bool CabeMemoriaNos(uint64_t bytes) {
        MemoriaNos = bytes;
        return bytes <= Limites.memoriaNos || EsgotaPorNos();
    }

    // Steps first and beside their budget: every step reads both.
    uint64_t Passos = 0;
    LimitesBusca Limites;
    uint64_t NosCriados = 0;
    uint64_t MemoriaNos = 0;  // when last counted
    bool NosEsgotados = false;
    // The test before the search found that no parse can exist: no step taken.
    bool Refutada = false;
    // Set by FaltaMemoria: every Casa then fails at once, so the run ends
    // with the parses counted so far.
    bool FaltouMemoria = false;
    // The leaf that matched last. The run raises its RegraAtual to move the
    // search on; a node clears it when it is deleted, so it never points
    // into a freed tree.
    CatBasica* UltimoNoCasado = nullptr;
    // The depth of the highest clause whose start item made the recursion
    // guard refuse a clause below it, since the rule attempt under way
    // began (CatNaoTerminal::Casa says why).
    int ProfundidadeRecusa = INT_MAX;
    // The sentence's last comma item, INT_MAX when not known: an expansion
    // with a comma is not tried from past it, where it cannot match.
    int UltimaVirgula = INT_MAX;
    // An expansion's failure that no ancestor caused (CatNaoTerminal.cpp
    // says when one is kept and reused), under the key of ChaveFalha.
    struct FalhaExpansao {
        uint64_t categoriasNoInicio;  // called at its start item below it
        uint32_t contexto;            // the counting guards' ancestors, when it called their categories
        bool contados;
        uint8_t tracos[3];            // the node's features it left
    };
    std::unordered_map<uint64_t, FalhaExpansao> Falhas;
    // Per item, the categories called there since the expansion that
    // started there and notes them began.
    std::vector<uint64_t> CategoriasNoItem;
    uint64_t Recusas = 0;   // calls a recursion guard refused
    uint64_t Contados = 0;  // calls of the categories whose guard counts ancestors
    // The node of the last call that failed before its rules, its state as
    // it was.
    CatBasica* SemRegras = nullptr;
    // The node whose CriaFilho is running: the child takes its arena
    // without asking what its parent is.
    CatNaoTerminal* Criador = nullptr;
    MemoTracos Tracos;

private:
    void GastaOrcamento() {
        if (!Encerrada()) Passos = Limites.passos + 1;
    }
    bool EsgotaPorNos() {
        if (!Encerrada()) NosEsgotados = true;
        Passos = Limites.passos + 1;
        return false;
    }
};

}  // namespace cotejo
