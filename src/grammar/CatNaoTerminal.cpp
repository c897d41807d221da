// The parse search: a depth-first matcher of the compiled rules that
// backtracks, one node per category occurrence of the tree being built.
//
// One step. Casa of a nonterminal at an item runs its guards (CasaEntrada),
// then tries its rules in order (CasaRegras), each rule its expansions in
// order (TentaRegra), each expansion its steps left to right
// (CasaExpansao), calling each step's child: a nonterminal's
// CasaEntrada again, or a leaf's recogniser (ChamaElemento, ChamaFolha).
// When a step fails, the step before it is asked for its next solution;
// when the first one fails, so does the expansion.
//
// A node keeps where it stands, so that calling it again gives its next
// match, not the first one again:
// - a nonterminal's RegraAtual is 1 at rest, and r + 1 while its rule r
//   is tried (the rule loop raises it, then tries the rule below it); a
//   match of rule r leaves it at r, so that the next call, raising it
//   again, resumes rule r for its next solution;
// - ContadorExpansao[r] of its rule r is 1 at rest, expansion + 2 while the
//   expansion is tried, expansion + 1 once it matched, so that a call
//   raises it back to the same expansion;
// - a leaf's RegraAtual is 1 at rest; raised, it means "your next
//   solution": the leaf gives its next alternative, or fails once and goes
//   back to rest.
// A nonterminal's match ends at a leaf, which the run keeps in
// UltimoNoCasado. Asking a child for its next solution is raising that
// leaf's RegraAtual and calling the child again: every node above it
// resumes at the rule and expansion it matched with, its other children
// match as before, and the raised leaf answers differently. The root's next
// parse is asked for the same way.
//
// The memo (items/MemoRegras.h), per item, category, rule and the
// constraints and verb form of the call, keeps whether the rule matched
// there before or fails there, and a failing rule is never tried twice at
// the same key. A failure is kept when it is one of a first attempt (the
// entry untried) and the budget did not cut it; once every rule of a key
// has failed there, a call from rule 1 fails at the first read.
//
// The key holds no ancestry, though the recursion guards read the
// ancestors: a failure a guard caused, some node below refused for what
// stands above it, is kept all the same, and the rule
// is skipped at that key from then on, wherever the call comes from, also
// where no ancestor would refuse it. Only a period's failure that a
// refused PERIODO_INDEPENDENTE caused, the ancestor that refused it above
// the period, is not kept (CasaRegras). So what the search finds depends
// on the order it meets contexts in, and the verdicts on errors with it:
// "A casa é bonito." has no parse here, and 4 with a memo that keeps no
// failure (and the budget for it).
//
// Beside the memo, the run keeps the failures of the expansions with a
// comma that no ancestor caused (CasaExpansaoGuardada): an expansion tried
// with its subtree at rest, whose search no recursion guard refused and
// the budget did not cut, and that left its subtree at rest, under its
// item, category, rule and expansion and the node's features and verb form
// as it began. That failure is the search's own at that key: the memo only
// gains failures, and a failure only takes solutions away, so a later
// search of it from rest fails as well and leaves the same features and a
// subtree at rest. It is reused only where no guard could refuse below it
// what it did not refuse then: no ancestor that starts at its item is of a
// category called there below it, and the guards that count ancestors see
// the same ones. So no result and no trace changes, only the steps spent:
// a clause after the comma that the search comes back to is not searched
// again. A subtree not at rest (a replay that took another way leaves a
// match behind) would resume rather than search afresh: neither kept nor
// skipped then.
//
// What bounds it: the step budget (every Casa and every leaf call spends a
// step; once spent, every call fails and nothing more is kept), the cap on
// the nodes made and their memory, the recursion guards (a node refuses
// the item where an ancestor of its own category started), and, before any
// step, the refutation of grammar/Refutacao.h: a sentence whose chart has
// no parse is not searched.
#include "grammar/CatNaoTerminal.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstring>
#include <new>
#include <string>

#include "grammar/Categorias.h"
#include "grammar/ChamaReconhecedor.h"
#include "grammar/TestesSolucao.h"
#include "parser/BuscaCasamento.h"
#include "parser/Reconhecedor.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "items/LinhasTraco.h"

namespace cotejo {

namespace {

static_assert(kFormaNaoFinita < MemoRegras::kFormas, "the memo keeps the non-finite verb form apart");
static_assert(kMaxRegrasClasse <= MemoRegras::kRegras, "every rule of a class has its memo entry");
static_assert(kMaxExpansoesRegra + 2 <= UINT8_MAX, "an expansion counter holds expansion + 2");

const char kErroMensagem[] = "ERRO DE MENSAGEM";

// Never destroyed, and made before any review: no guard at each call.
Reconhecedor* const nenhum = new Reconhecedor;

Reconhecedor& Rec(const BuscaCasamento& b) { return b.Limites.reconhecedor ? *b.Limites.reconhecedor : *nenhum; }
Reconhecedor* const real = ReconhecedorPadrao();

// Every node's making reads its class: kept apart from the grammar's own
// lookup, which is guarded and out of line.
struct TabelaClasses {
    const ClasseGramatica* classe[kNumCategorias + 1] = {};
    TabelaClasses() {
        for (int k = 1; k <= kNumCategorias; ++k) classe[k] = &Classe(k);
    }
};

// Inline: every node's making reads it, and the guard is then two instructions.
[[gnu::always_inline]] inline const TabelaClasses& Tabela() {
    static const TabelaClasses t;
    return t;
}

[[gnu::always_inline]] inline const ClasseGramatica& ClasseDe(uint32_t categoria) {
    if (categoria == 0 || categoria > static_cast<uint32_t>(kNumCategorias)) return Classe(static_cast<int>(categoria));
    return *Tabela().classe[categoria];
}

}  // namespace

CatNaoTerminal::CatNaoTerminal(uint32_t categoria, CatBasica* pai, TextoItens* dono)
    : CatTerminal(pai, dono), classe_(ClasseDe(categoria)) {
    Categoria = categoria;
    ContaAncestrais = ContaSeusAncestrais(categoria);
    Nome = classe_.nome;
    NumPosicoes = static_cast<uint8_t>(classe_.numFilhos);
    std::memset(ContadorExpansao, 1, sizeof ContadorExpansao);
    BuscaCasamento& b = *dono->Busca;
    CatNaoTerminal* const criador = b.Criador;
    if (!pai || pai != criador) {
        LigaSemCriador(b);
        return;
    }
    // Made by the creator's CriaFilho: the tree's arena is the creator's,
    // which it has made sure of.
    LigaAncestral();
    arena_ = criador->arena_;
    profundidade_ = criador->profundidade_ + 1;
}

// A tree's top node, or a node made outside a CriaFilho.
void CatNaoTerminal::LigaSemCriador(BuscaCasamento& b) {
    if (!Pai) b.IniciaContas();
    LigaAncestral();
    if (auto* p = dynamic_cast<CatNaoTerminal*>(Pai)) {
        arena_ = p->arena_;
        profundidade_ = p->profundidade_ + 1;
    }
    if (!arena_) {
        arena_ = new (std::nothrow) ArenaNos;
        donoArena_ = arena_ != nullptr;
    }
    if (!arena_) b.FaltaMemoria();
}

void CatNaoTerminal::LigaAncestral() {
    Ancestral = nullptr;
    DistanciaAncestral = 0;
    int distancia = 1;
    // A node of a category is a nonterminal: a leaf's category is 0.
    for (CatBasica* a = Pai; a; a = a->Pai, ++distancia) {
        if (a->Categoria == Categoria) {
            Ancestral = static_cast<CatNaoTerminal*>(a);
            DistanciaAncestral = distancia;
            return;
        }
    }
}

// The ancestors of the node's own category are the chain of Ancestral links.
int CatNaoTerminal::RecursaoContada() {
    if (Categoria == ID_PERIODO) {
        for (CatNaoTerminal* a = Ancestral; a; a = a->Ancestral)
            if (a->PegaFormaVerbal() == PegaFormaVerbal()) return 1;
        return 0;
    }
    int n = 0;
    for (CatNaoTerminal* a = Ancestral; a; a = a->Ancestral)
        if (++n == 4) return a->Pai ? 1 : 0;
    return 0;
}

// The children live in the arena: their destructors run, their memory goes
// with the arena. A node whose children were never made has none to walk,
// and a leaf is a plain CatTerminal, so its destructor needs no virtual call.
CatNaoTerminal::~CatNaoTerminal() {
    if (FilhosCriados) {
        const uint8_t* categoria = classe_.categoriaFilho.data();
        for (int i = 0; i < classe_.numFilhos; ++i) {
            CatBasica* f = filhos_[i];
            if (!f) continue;
            if (categoria[i])
                f->~CatBasica();
            else
                static_cast<CatTerminal*>(f)->CatTerminal::~CatTerminal();
        }
    }
    if (donoArena_) delete arena_;
}

// Every child at once, for a caller that walks the children before any
// match. The search itself makes them one by one (PreparaFilhos).
void CatNaoTerminal::CriaFilhos() {
    PreparaFilhos();
    if (!filhos_) return;
    for (int i = 0; i < classe_.numFilhos; ++i)
        if (!filhos_[i]) CriaFilho(i);
}

// Made when the node's own match first starts: the child-pointer array,
// every pointer null; each child is made when its element is first called.
// Most children are never reached (the memo skips their rule, or an element
// before them fails). A child is read only from its element's first call on
// (the compounds' features make their members as they read them), so the
// search runs as with every child made at once, and an unmade child prints
// nothing, as a fresh one would.
void CatNaoTerminal::PreparaFilhos() {
    if (FilhosCriados) return;
    BuscaCasamento& b = *Dono->Busca;
    if (!arena_) return;
    void* m = arena_->Aloca(sizeof(CatBasica*) * classe_.numFilhos);
    if (!m) {
        b.FaltaMemoria();
        return;
    }
    filhos_ = static_cast<CatBasica**>(m);
    std::memset(filhos_, 0, sizeof(CatBasica*) * classe_.numFilhos);
    FilhosCriados = 1;
    b.CabeMemoriaNos(arena_->Bytes());
}

CatBasica* CatNaoTerminal::CriaFilho(int i) {
    BuscaCasamento& b = *Dono->Busca;
    if (!b.ReservaNos(1)) return nullptr;
    const uint8_t cat = classe_.categoriaFilho[i];
    CatBasica* f;
    if (cat) {
        struct Criando {
            BuscaCasamento& b;
            CatNaoTerminal* anterior;
            ~Criando() { b.Criador = anterior; }
        } criando{b, b.Criador};
        b.Criador = this;
        f = CriaCategoria(cat, this, Dono, arena_);
    } else {
        f = ConstroiNaArena<CatTerminal>(arena_, this, Dono);
    }
    if (!f) {
        b.FaltaMemoria();
        return nullptr;
    }
    filhos_[i] = f;
    b.CabeMemoriaNos(arena_->Bytes());
    return f;
}

int CatNaoTerminal::Casa(int* pos, int genero, int numero, int pessoa, bool fresca) {
    return CasaEntrada(*Dono->Busca, pos, genero, numero, pessoa, fresca);
}

// The guards and the all-fail mark, inline where the search calls a child:
// a third of the calls end here, and need none of the rule loop's set-up.
[[gnu::always_inline]] inline int CatNaoTerminal::CasaEntrada(BuscaCasamento& b, int* pos, int genero, int numero,
                                                                 int pessoa, bool fresca) {
    if (!b.GastaPasso()) [[unlikely]] return 0;
    InicioCasamento = *pos;
    Casado = 0;
    // Past a step spent, only a failed allocation ends the run.
    if (!FilhosCriados) [[unlikely]] {
        PreparaFilhos();
        if (b.Encerrada() || !filhos_) return 0;
    }
    Item* const item = ItemDaFrase(*pos);
    if (!item) [[unlikely]] {
        b.SemRegras = this;
        return 0;
    }
    if (const int d = RecursaoPendente(*pos)) [[unlikely]] {
        if (Categoria == ID_PERIODO_INDEPENDENTE) b.ProfundidadeRecusa = std::min(b.ProfundidadeRecusa, profundidade_ - d);
        ++b.Recusas;
        b.SemRegras = this;
        return 0;
    }
    if (static_cast<size_t>(*pos) < b.CategoriasNoItem.size())
        b.CategoriasNoItem[static_cast<size_t>(*pos)] |= uint64_t(1) << (Categoria - 1);
    if (ContaAncestrais) ++b.Contados;
    // Every rule attempt starts with an empty description. Only the
    // recognisers write one, and only in leaves: emptied once here, it stays
    // empty through every rule and expansion of this call.
    Descricao.clear();
    // The node's features start at the constraints received, as every rule
    // attempt does again; CasaRegras reads them back from here.
    Genero = static_cast<uint32_t>(genero);
    Numero = static_cast<uint32_t>(numero);
    Pessoa = static_cast<uint32_t>(pessoa);
    const uint32_t chave =
        MemoRegras::ChaveDaParte(classe_.parteMemo, genero, numero, pessoa, static_cast<int>(FormaVerbal));
    // A call from rule 1 on a key whose every rule fails here. The rule
    // loop is handed what it read.
    int primeira = -1;
    if (RegraAtual == 1 && chave != MemoRegras::kSemChave) {
        primeira = item->Memo.LeValida(chave, 0);
        if (primeira == MemoRegras::kTodasFalham) {
            b.SemRegras = this;
            return 0;
        }
    }
    return CasaRegras(b, pos, item->Memo, chave, primeira, fresca);
}

// The rule loop of Casa, past its guards; primeira is rule 1's memo entry
// when Casa read it, else -1.
int CatNaoTerminal::CasaRegras(BuscaCasamento& b, int* pos, MemoRegras& memo, uint32_t chave, int primeira,
                               bool fresca) {
    const uint32_t genero = Genero, numero = Numero, pessoa = Pessoa;
    const bool semMemo = chave == MemoRegras::kSemChave;
    const int n = NumRegras();
    assert(RegraAtual >= 1 && RegraAtual <= n);
    const bool periodo = Categoria == ID_PERIODO;
    // Each rule attempt starts with the node's features at the constraints
    // received; written when a rule is tried, since nothing reads them while
    // the memo skips one.
    auto tracosRecebidos = [&] {
        Genero = genero;
        Numero = numero;
        Pessoa = pessoa;
    };
    // A call from rule 1 whose every rule ends failing in the memo marks
    // the key, and the next such call fails at its first read.
    bool todasFalham = RegraAtual == 1;
    // Only the rule the loop starts at can be one resumed; every later one
    // starts at rest.
    bool frescaRegra = fresca;
    do {
        ++RegraAtual;
        const int r = RegraAtual - 1;
        const bool regraFresca = frescaRegra;
        frescaRegra = true;
        if (r > n) {
            tracosRecebidos();
            RegraAtual = 1;
            if (todasFalham) memo.MarcaTodasFalham(chave);
            return 0;
        }
        const uint8_t m = semMemo ? 2 : primeira >= 0 ? primeira : memo.LeValida(chave, r - 1);
        primeira = -1;
        assert(m <= MemoRegras::kTodasFalham);
        if (m == 0) continue;
        if (m == MemoRegras::kTodasFalham) {
            tracosRecebidos();
            RegraAtual = 1;
            return 0;
        }
        tracosRecebidos();
        try {
            // A failure the recursion guard caused holds only below the
            // clause whose start item it refused. The memo keeps contexts
            // apart by the verb form every node inherits, but the period of
            // a reduced clause has the clause's own form wherever it lies: a
            // failure of it that a clause above caused is not kept.
            // The run keeps the shallowest refusal so far; only a period
            // asks for those of its own attempt, so only a period sets it
            // aside and takes it back.
            const int recusaAntes = b.ProfundidadeRecusa;
            if (periodo) b.ProfundidadeRecusa = INT_MAX;
            const bool casou = TentaRegra(b, r, pos, regraFresca);
            bool doContexto = false;
            if (periodo) {
                doContexto = b.ProfundidadeRecusa < profundidade_;
                b.ProfundidadeRecusa = std::min(recusaAntes, b.ProfundidadeRecusa);
            }
            if (casou) {
                Casado = 1;
                DecrementaRegra();
                if (m != 1) memo.Escreve(chave, r - 1, 1);
            } else if (b.Encerrada()) {
                return 0;
            } else if (m == 2 && !doContexto) {
                memo.Escreve(chave, r - 1, 0);
            } else {
                todasFalham = false;
            }
        } catch (const std::bad_alloc&) {
            b.FaltaMemoria();
            return 0;
        }
    } while (!Casado);
    FimCasamento = *pos;
    return 1;
}

// Reached by no export: for the tests.
int CatNaoTerminal::CasaExpansao(int regra, int expansao, int* pos) {
    return CasaExpansao(*Dono->Busca, classe_.quentes[regra - 1], expansao, pos, false);
}

[[gnu::always_inline]] inline int CatNaoTerminal::TentaRegra(BuscaCasamento& b, int regra, int* pos, bool fresca) {
    const RegraQuente& r = classe_.quentes[regra - 1];
    uint8_t& contador = ContadorExpansao[regra - 1];
    const int x = r.numExpansoes;
    assert(x >= 1 && x <= kMaxExpansoesRegra);
    assert(contador >= 1 && contador <= x + 1);
    // A rule at rest starts at its first expansion; one resumed replays its
    // last, and every expansion after it starts at rest.
    bool frescaExpansao = fresca && contador == 1;
    for (;;) {
        ++contador;
        const int k = contador - 2;
        if (k >= x) {
            contador = 1;
            return 0;
        }
        const bool fresco = frescaExpansao;
        frescaExpansao = true;
        // Skipped, it fails as it would have: it called no child, so none
        // needs putting back at rest.
        if (r.expansoes[k].precisaVirgula && *pos > b.UltimaVirgula) continue;
        const bool guardada = fresco && r.expansoes[k].precisaVirgula && !TracosCalculados && b.Limites.poupaVirgulas;
        if (guardada ? CasaExpansaoGuardada(b, r, regra, k, pos) : CasaExpansao(b, r, k, pos, fresco)) {
            --contador;
            return 1;
        }
        if (b.Encerrada()) return 0;
        // Every child of the rule back at rest, not only those the failed
        // expansion called: a node a guard refused keeps its rule, and so
        // does one an earlier solution matched that this attempt left out;
        // either would be resumed at its old rule, or printed.
        CatBasica* const* f = filhos_ + r.primeiroFilho;
        for (CatBasica* const* fim = f + r.numFilhos; f != fim; ++f)
            if (CatBasica* filho = *f) filho->ReiniciaRegra();
    }
}

[[gnu::always_inline]] inline int CatNaoTerminal::ChamaElemento(BuscaCasamento& b, const RegraCompilada& r,
                                                                   const PassoExpansao& e, CatBasica* filho, int* pos,
                                                                   const uint32_t* c, uint32_t forma, bool fresca) {
    // The verb form (FormaDoPasso) is handed to a child as it is called, not
    // to every child at each Casa: only a child's own match reads it, and
    // this node's form does not change while its Casa runs.
    if (e.tipo == E_CATEGORIA) {
        CatNaoTerminal* nt = static_cast<CatNaoTerminal*>(filho);
        nt->FormaVerbal = forma;
        return nt->CasaEntrada(b, pos, static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]), fresca);
    }
    if (!b.GastaPasso()) return 0;
    CatTerminal* f = static_cast<CatTerminal*>(filho);
    // A verb leaf keeps the form it found; each attempt is held to the
    // form again, so that a match depends on the call alone.
    if (e.recebeForma) f->FormaVerbal = forma;
    Reconhecedor& rec = Rec(b);
    // A test's recogniser may count its calls: only the real one's are kept.
    if (!e.repetivel || &rec != real) return ChamaFolha(rec, r, e, f, pos, c);
    const int inicio = *pos;
    if (f->RegraAtual != 1) {
        f->RepeteInicio = -1;
        return ChamaFolha(rec, r, e, f, pos, c);
    }
    // Each constraint is at most 3 when the three are.
    const bool cabem = (c[0] | c[1] | c[2]) <= 3;
    const uint32_t restricoes = c[0] | c[1] << 2 | c[2] << 4;
    if (f->RepeteInicio == inicio && f->RepeteRestricoes == restricoes && cabem) {
        if (f->RepeteItens == CatTerminal::kFalhou) return 0;
        *pos = inicio + f->RepeteItens;
        f->Casado = 1;
        if (e.tipo == E_TERMINAL) b.UltimoNoCasado = f;
        return 1;
    }
    const int casou = ChamaFolha(rec, r, e, f, pos, c);
    const int itens = *pos - inicio;
    if (cabem && inicio <= INT16_MAX && (!casou || itens < CatTerminal::kFalhou)) {
        f->RepeteInicio = static_cast<int16_t>(inicio);
        f->RepeteRestricoes = static_cast<uint8_t>(restricoes);
        f->RepeteItens = casou ? static_cast<uint8_t>(itens) : CatTerminal::kFalhou;
    } else {
        f->RepeteInicio = -1;
    }
    return casou;
}

[[gnu::always_inline]] inline int CatNaoTerminal::ChamaFolha(Reconhecedor& rec, const RegraCompilada& r,
                                                                const PassoExpansao& e, CatTerminal* f, int* pos,
                                                                const uint32_t* c) {
    return ChamaReconhecedor(rec, r.elementos[e.elemento].lista.c_str(), e, f, pos, c);
}

[[gnu::always_inline]] inline int CatNaoTerminal::CasaExpansao(BuscaCasamento& b, const RegraQuente& q,
                                                                       int expansao, int* pos, bool fresca) {
    const RegraCompilada& r = *q.regra;  // read only for a word set's or a lemma's text
    const ExpansaoCompilada& x = q.expansoes[expansao];
    const PassoExpansao* passos = x.passos;
    const int m = x.numPassos;
    assert(m >= 1 && m <= static_cast<int>(kMaxElementosExpansao));
    // A child not yet made is null; the array is made before the first match.
    assert(filhos_);
    CatBasica* const* filhos = filhos_;

    // A leaf matched by an earlier attempt is not part of this one.
    for (int k = 0; k < q.numFolhas; ++k)
        if (CatBasica* folha = filhos[q.folhas[k]]) folha->Casado = 0;

    int inicio[kMaxElementosExpansao];
    CatBasica* ultimo[kMaxElementosExpansao];
    uint32_t restricao[kMaxElementosExpansao][3];
    uint32_t alvo[kMaxElementosExpansao][3];  // what a tested element's match agrees with
    uint32_t irmao[3] = {0, 0, 0};
    bool irmaoNotado = false;
    // Whether element i is at rest: all are when the expansion starts at
    // rest; a match leaves one in its solution, exhaustion puts it back. A
    // call that fails before its rules leaves the node as it was.
    bool repouso[kMaxElementosExpansao];
    std::fill(repouso, repouso + m, fresca);
    bool avanca = true;  // element i called forward, not asked for its next solution

    // What element i is held to, read when the matcher reaches it.
    auto restricoes = [&](int i) __attribute__((always_inline)) {
        uint32_t* c = restricao[i];
        if (passos[i].marca == M_PAI) {
            c[0] = LeGenero();
            c[1] = LeNumero();
            c[2] = LePessoa();
        } else if (passos[i].recebeIrmao) {
            std::memcpy(c, irmao, sizeof irmao);
        } else {
            c[0] = c[1] = c[2] = 0;
        }
        const uint8_t teste = passos[i].teste;
        if (!teste) return;
        // An agreeing element agrees with its constraints, another with the
        // features its (x) sibling noted, else with the parent's so far.
        if (passos[i].marca == M_PAI)
            std::memcpy(alvo[i], c, sizeof alvo[i]);
        else if (irmaoNotado)
            std::memcpy(alvo[i], irmao, sizeof irmao);
        else
            alvo[i][0] = LeGenero(), alvo[i][1] = LeNumero(), alvo[i][2] = LePessoa();
        if (teste == TS_PREDICATIVO_NOMINAL) c[0] = 0;
    };

    const int p0 = *pos;
    int i = 0;
    inicio[0] = p0;
    restricoes(0);
    for (;;) {
        const PassoExpansao& p = passos[i];
        CatBasica* filho = filhos[p.filho];
        if (!filho) [[unlikely]] filho = CriaFilho(p.filho);
        b.SemRegras = nullptr;
        if (filho &&
            ChamaElemento(b, r, p, filho, pos, restricao[i], FormaDoPasso(p, FormaVerbal), avanca && repouso[i])) {
            repouso[i] = false;
            const ResultadoTeste teste =
                p.teste ? TestaSolucao(static_cast<TesteSolucao>(p.teste), this, filho, alvo[i]) : RT_ACEITA;
            if (teste == RT_RECUSA) {
                // Not a solution: the element's next one, from the same start
                // (a nonterminal's match ends at a leaf, left in UltimoNoCasado).
                assert(b.UltimoNoCasado);
                // Without a leaf to move the element has no next solution.
                if (!b.UltimoNoCasado) [[unlikely]]
                    goto falha;
                ++b.UltimoNoCasado->RegraAtual;
                b.UltimoNoCasado = nullptr;
                *pos = inicio[i];
                avanca = false;
                continue;
            }
            // No node class overrides the setters: the fields are written.
            if (p.marca == M_PAI) {
                if (p.folhaVerbo) {
                    Numero = filho->LeNumero();
                    Pessoa = filho->LePessoa();
                } else {
                    Genero = teste == RT_ACEITA_GENERO_DO_PAI ? alvo[i][0] : filho->LeGenero();
                    Numero = filho->LeNumero();
                    Pessoa = filho->LePessoa();
                }
            } else if (p.irmao && i + 1 < m) {
                irmao[0] = filho->LeGenero();
                irmao[1] = filho->LeNumero();
                irmao[2] = filho->LePessoa();
                irmaoNotado = true;
            }
            const bool folha = p.tipo != E_CATEGORIA;
            if (i + 1 == m) {
                if (folha) b.UltimoNoCasado = filho;
                return 1;
            }
            ultimo[i] = folha ? filho : b.UltimoNoCasado;
            ++i;
            inicio[i] = *pos;
            restricoes(i);
            avanca = true;
            continue;
        }
        if (b.SemRegras != filho) repouso[i] = true;
    falha:
        if (i == 0 || b.Encerrada()) {
            *pos = p0;
            return 0;
        }
        --i;
        b.UltimoNoCasado = ultimo[i];
        if (b.UltimoNoCasado) {
            ++b.UltimoNoCasado->RegraAtual;
            b.UltimoNoCasado = nullptr;
        }
        *pos = inicio[i];
        avanca = false;
        // A lemma has one solution only: asking it again would find none.
        if (passos[i].tipo == E_LEMA && i == 0) {
            *pos = p0;
            return 0;
        }
    }
}

namespace {

// What an expansion's failure must have spent to be kept: a shorter one
// costs less to search again than its entry.
constexpr uint64_t kPassosFalhaGuardada = 32;

// What the guards that count ancestors read above no: how many of each
// counted clause category, up to the four that refuse, and the verb forms
// of the periods. UINT32_MAX for a form the memo does not know.
uint32_t ContextoContado(const CatNaoTerminal* no) {
    uint32_t formas = 0, contagem[5] = {0, 0, 0, 0, 0};
    for (CatBasica* a = no->Pai; a; a = a->Pai) {
        int k;
        switch (a->Categoria) {
            case ID_PERIODO: {
                const uint32_t f = a->PegaFormaVerbal();
                if (f >= MemoRegras::kFormas) return UINT32_MAX;
                formas |= uint32_t(1) << f;
                continue;
            }
            case ID_OSS: k = 0; break;
            case ID_OSSAPO: k = 1; break;
            case ID_ORI: k = 2; break;
            case ID_ORP: k = 3; break;
            case ID_ORG: k = 4; break;
            default: continue;
        }
        if (contagem[k] < 4) ++contagem[k];
    }
    static_assert(MemoRegras::kFormas + 5 * 3 <= 32, "the context fits its word");
    uint32_t c = formas;
    for (int k = 0; k < 5; ++k) c |= contagem[k] << (MemoRegras::kFormas + 3 * k);
    return c;
}

// Whether no guard below no could refuse here what it did not refuse
// where the failure was kept: no ancestor that starts at the expansion's
// item has a category called there below it, and the counting guards see
// the same ancestors.
bool FalhaValeAqui(const CatNaoTerminal* no, const BuscaCasamento::FalhaExpansao& f, int inicio) {
    for (const CatBasica* a = no->Pai; a && a->InicioCasamento == inicio; a = a->Pai)
        if (a->Categoria && (f.categoriasNoInicio >> (a->Categoria - 1) & 1)) return false;
    return !f.contados || ContextoContado(no) == f.contexto;
}

// Whether the subtree made below no would search as a fresh one: every
// node and leaf at its first rule, expansion and alternative, no node left
// matched. A match left behind (a replay that took another way) would make
// a call resume it, and search less. False past the nodes budgeted, as if
// one were not.
bool SubarvoreEmRepouso(CatBasica* no, int& orcamento) {
    if (--orcamento < 0 || no->RegraAtual != 1) return false;
    if (!no->Categoria) {
        auto* f = static_cast<CatTerminal*>(no);
        for (uint8_t a : f->ContadorAlternativa)
            if (a != 1) return false;
        return true;
    }
    auto* nt = static_cast<CatNaoTerminal*>(no);
    if (nt->Casado) return false;
    for (int r = 0; r < nt->NumRegras(); ++r)
        if (nt->ContadorExpansao[r] != 1) return false;
    for (int i = 0;; ++i) {
        CatBasica* f = nt->Filho(i);
        if (!f) {
            if (i >= nt->NumPosicoes) return true;
            continue;
        }
        if (!SubarvoreEmRepouso(f, orcamento)) return false;
    }
}

constexpr int kNosVistosRepouso = 256;

}  // namespace

bool CatNaoTerminal::ExpansaoEmRepouso(const ExpansaoCompilada& x) {
    int orcamento = kNosVistosRepouso;
    for (int i = 0; i < x.numPassos; ++i)
        if (CatBasica* f = Filho(x.passos[i].filho))
            if (!SubarvoreEmRepouso(f, orcamento)) return false;
    return true;
}

int CatNaoTerminal::CasaExpansaoGuardada(BuscaCasamento& b, const RegraQuente& q, int regra, int expansao,
                                         int* pos) {
    const int s = *pos;
    const uint32_t g = LeGenero(), n = LeNumero(), p = LePessoa(), forma = FormaVerbal;
    if ((g | n | p) > 3 || forma >= 32 || s < 0 || s >= (1 << 20) || expansao >= 256 ||
        static_cast<size_t>(s) >= b.CategoriasNoItem.size())
        return CasaExpansao(b, q, expansao, pos, true);
    const uint64_t chave = uint64_t(s) | uint64_t(Categoria) << 20 | uint64_t(regra - 1) << 26 |
                           uint64_t(expansao) << 32 | uint64_t(g | n << 2 | p << 4) << 40 | uint64_t(forma) << 46;
    if (!b.Falhas.empty()) {
        const auto it = b.Falhas.find(chave);
        if (it != b.Falhas.end() && FalhaValeAqui(this, it->second, s) && ExpansaoEmRepouso(q.expansoes[expansao])) {
            Genero = it->second.tracos[0];
            Numero = it->second.tracos[1];
            Pessoa = it->second.tracos[2];
            return 0;
        }
    }
    // Searched from less than rest, a failure says nothing of a fresh search.
    if (!ExpansaoEmRepouso(q.expansoes[expansao])) return CasaExpansao(b, q, expansao, pos, true);
    uint64_t& noInicio = b.CategoriasNoItem[static_cast<size_t>(s)];
    const uint64_t antes = noInicio;
    noInicio = 0;
    const uint64_t recusas = b.Recusas, contados = b.Contados, passos = b.Passos;
    const int casou = CasaExpansao(b, q, expansao, pos, true);
    const uint64_t chamadas = noInicio;
    noInicio = antes | chamadas;
    // Kept only when it leaves the subtree as its reuse will, at rest.
    if (casou || b.Encerrada() || b.Recusas != recusas || b.Passos - passos < kPassosFalhaGuardada ||
        !ExpansaoEmRepouso(q.expansoes[expansao]))
        return casou;
    const uint32_t gs = LeGenero(), ns = LeNumero(), ps = LePessoa();
    if ((gs | ns | ps) > 3) return 0;
    BuscaCasamento::FalhaExpansao falha{chamadas, 0, b.Contados != contados,
                                        {static_cast<uint8_t>(gs), static_cast<uint8_t>(ns), static_cast<uint8_t>(ps)}};
    if (falha.contados) {
        falha.contexto = ContextoContado(this);
        if (falha.contexto == UINT32_MAX) return 0;
    }
    try {
        b.Falhas.emplace(chave, falha);
    } catch (const std::bad_alloc&) {
        // Not kept: the search goes on without it.
    }
    return 0;
}

void CatNaoTerminal::Imprime(int profundidade) {
    std::string recuo;
    if (!ComecaImpressao(profundidade, &recuo)) return;
    EscreveTraco(COTEJO_LINHA_REGRA, recuo.c_str(), PegaDescricao());
    const char* texto = "";
    if (InicioCasamento >= 0 && FimCasamento > InicioCasamento && FimCasamento <= Dono->NumItens) {
        const Item* a = Dono->Itens[InicioCasamento];
        const Item* b = Dono->Itens[FimCasamento - 1];
        texto = Dono->Trecho(static_cast<int>(a->Inicio), static_cast<int>(b->Inicio + b->Comprimento));
    }
    EscreveTraco(COTEJO_LINHA_NO, recuo.c_str(), Nome, texto);
    if (RegraAtual >= 1 && RegraAtual <= NumRegras())
        for (const Elemento& e : classe_.regras[RegraAtual - 1].elementos)
            if (CatBasica* f = Filho(e.filho)) f->Imprime(profundidade + 1);
    EscreveTraco(COTEJO_LINHA_FECHA_NO, recuo.c_str());
}

const char* CatNaoTerminal::PegaDescricao() {
    if (RegraAtual >= 1 && RegraAtual <= NumRegras()) return classe_.regras[RegraAtual - 1].texto;
    return kErroMensagem;
}

const RegraCompilada* CatNaoTerminal::RegraCasada() const {
    if (RegraAtual < 1 || RegraAtual > NumRegras()) return nullptr;
    return &classe_.regras[RegraAtual - 1];
}

// A driver that matched keeps its counter at the expansion plus one.
const std::vector<uint8_t>* CatNaoTerminal::ExpansaoCasada() const {
    const RegraCompilada* r = RegraCasada();
    if (!r) return nullptr;
    const int k = ContadorExpansao[RegraAtual - 1] - 1;
    return k >= 0 && k < static_cast<int>(r->expansoes.size()) ? &r->expansoes[k] : nullptr;
}

CatBasica* CatNaoTerminal::PegaFilho(int i) {
    if (i < 0 || i >= classe_.numFilhos || !classe_.categoriaFilho[i]) return nullptr;
    return Filho(i);
}

int CatNaoTerminal::PegaNumFilhos() { return classe_.numCategorias; }

}  // namespace cotejo
