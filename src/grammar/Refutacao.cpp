// The chart that refutes a sentence before the search: an Earley
// recogniser over the compiled rules, its leaves matched by the real
// recognisers with no constraint.
//
// Why what it refutes the search cannot parse. A parse the search counts
// is a tree: the root category at the first item, each nonterminal node
// matched by one expansion of one of its rules, the expansion's elements
// over consecutive items, each leaf matched by its recogniser under the
// constraints and the verb form the search handed it, the whole ending at
// an item that ends the sentence. The chart keeps every rule, expansion and
// element as compiled, and asks every leaf matcher for all its solutions
// (its alternatives, by the next-solution protocol). What the search adds
// to that only takes trees away:
// - agreement, (i) and (x): a class or word-set recogniser held to a
//   gender, number or person matches only what it matches with none (an
//   undetermined value agrees with anything; a word set only stores the
//   features), so the chart calls them with none;
// - the solution guards of the elements, the recursion guards, the parse
//   memo (its 0 is a failure the search saw) and the budget refuse a match
//   and never make one;
// - the end-of-sentence guard of a nonterminal reads the item alone: the
//   chart keeps it.
// One feature does not only remove matches: a verb held to a form, a
// person or a number can match a reading that the same verb held to none
// does not try. The chart keeps the verb recognisers' tests that read
// none of the three (FimDeVerbo, FinsDeAuxiliar, with the type each verb
// element's matcher tests, TipoDoVerbo) and leaves the rest out.
// So a tree of the search is a path of the chart, and a sentence with no
// complete root in the chart has no parse, whatever the budget.
//
// That rests on three facts of the search, each checked where it is
// kept: FRASE is no rule's element (the grammar refuses one, RaizSemPai),
// so the root is the search's one FRASE node and the chart takes a
// complete FRASE for the root alone; a leaf's matcher reads its item, its
// constraints, its verb form and its own state, never its parent, so a
// leaf matches at an item wherever it stands; and a state's key keeps
// apart every two states the chart makes (the widths asserted at Chave).
//
// The chart with forms, when the first refutes nothing, keeps one more
// thing: the verb form each node is held to. The search hands a node its
// form as it calls it, from its parent's form and the element alone
// (FormaDoPasso, which the search and the chart both call), never from
// what a match found; so the chart carries it in each state, and a
// complete category answers only a wait for the same category held to the
// same form. A verb leaf held to a form is asked what its recogniser tests
// of the form alone (AceitaForma): a clitic with a form it never takes, a
// finite form the word lacks. Person and number stay out. An auxiliary's
// leaf is held to a form as well, but the chart asks it nothing of it:
// every end its alternatives reach, its own verb's and its periphrases'
// (which read the form through a lemma), is one FinsDeAuxiliar gives with
// no form, and the form only refuses some. So each tree of the search is
// still a path.
//
// With the forms the chart keeps two recursion guards as well, which the
// search applies at a node's first step, whatever it would match, and
// which read only the node's ancestors:
// - a period is refused under a period held to the same form
//   (CatNaoTerminal::RecursaoContada). The forms of the periods above a
//   node follow from its ancestors' forms alone, so each state carries
//   their set: a child's is its parent's, with the parent's form added
//   when the parent is a period;
// - a node of any other category but the clauses that count their
//   ancestors is refused at the item where its nearest ancestor of its
//   category started (RecursaoPendente). Ancestors start where the node
//   does exactly along a chain of first elements, so each state carries
//   the categories of that chain: a child's is its parent's with the
//   parent added when the child is its first element, and empty when it
//   is not (every element matches at least one item). Only categories
//   that can start a match of their own at their first item can be
//   refused, and only those that can start below the child can refuse
//   anything below it: the chain keeps those alone.
// A period or node so refused is never predicted. The count of nested
// clauses stays out: it only refuses.
//
// What the chart with forms skips beside that. Each of its paths is a
// path of the chart without them once the forms and periods are taken
// off, and that chart, run to its end, knows every category it completes
// from each item: a category it never completes from an item is not
// predicted there, as no match of it could complete.
#include "grammar/Refutacao.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "grammar/Categorias.h"
#include "grammar/ChamaReconhecedor.h"
#include "grammar/Gramatica.h"
#include "parser/BuscaCasamento.h"
#include "parser/ReconhecedorNucleo.h"
#include "items/TextoItens.h"

namespace cotejo {

namespace {

// A symbol below kFolha is a category id; from kFolha on, a leaf kind.
constexpr uint16_t kFolha = 64;
static_assert(kNumCategorias < kFolha, "a category id is below the leaf kinds");

// A leaf as the search calls it: the step's kind and its word set's or
// lemma's text.
struct Folha {
    PassoExpansao passo;
    const char* lista;
};

// One expansion of one rule: its category, its elements' symbols, and its
// steps as the search takes them, which give each element's verb form.
struct Producao {
    uint8_t categoria = 0;
    uint8_t n = 0;
    uint16_t simbolo[kMaxElementosExpansao] = {};
    const PassoExpansao* passos = nullptr;
};

// The forms a node can be held to, the non-finite one last.
constexpr int kFormas = kFormaNaoFinita + 1;

struct GramaticaDoQuadro {
    std::vector<Producao> producoes;
    std::vector<Folha> folhas;
    std::vector<uint16_t> porCategoria[kNumCategorias + 1];
    // By category: the leaf kinds its matches can start with.
    std::vector<uint16_t> primeiras[kNumCategorias + 1];
    // A form the chart cannot keep apart: the chart with forms is off.
    bool semFormas = false;
    // The categories that can start a match of their own at their first
    // item, and whose guard is the nearest ancestor's start.
    uint64_t esquerdas = 0;
    // By category: those of esquerdas that can start where it starts, in
    // a match of it, itself among them.
    uint64_t abaixo[kNumCategorias + 1] = {};
};

// From the compiled rules, so that it follows any change of their texts.
GramaticaDoQuadro Monta() {
    GramaticaDoQuadro g;
    std::map<std::tuple<int, int, std::string>, uint16_t> tipos;
    for (int cat = 1; cat <= kNumCategorias; ++cat) {
        const ClasseGramatica& c = Classe(cat);
        for (int r = 0; r < c.numRegras; ++r) {
            const RegraQuente& q = c.quentes[r];
            for (int k = 0; k < q.numExpansoes; ++k) {
                const ExpansaoCompilada& x = q.expansoes[k];
                Producao p;
                p.categoria = static_cast<uint8_t>(cat);
                p.n = x.numPassos;
                p.passos = x.passos;
                for (int i = 0; i < x.numPassos; ++i) {
                    const PassoExpansao& e = x.passos[i];
                    if (e.forma >= kFormas) g.semFormas = true;
                    if (e.tipo == E_CATEGORIA) {
                        p.simbolo[i] = c.categoriaFilho[e.filho];
                        continue;
                    }
                    const std::string& lista = q.regra->elementos[e.elemento].lista;
                    auto [it, novo] = tipos.try_emplace({e.tipo, e.terminal, lista},
                                                        static_cast<uint16_t>(kFolha + g.folhas.size()));
                    if (novo) g.folhas.push_back({e, lista.c_str()});
                    p.simbolo[i] = it->second;
                }
                g.porCategoria[cat].push_back(static_cast<uint16_t>(g.producoes.size()));
                g.producoes.push_back(p);
            }
        }
    }
    // What a category can start with: the leaves that begin its
    // expansions, through the categories that begin them.
    std::vector<std::vector<bool>> comeca(kNumCategorias + 1, std::vector<bool>(g.folhas.size()));
    for (bool mudou = true; mudou;) {
        mudou = false;
        for (const Producao& p : g.producoes) {
            std::vector<bool>& c = comeca[p.categoria];
            const uint16_t s0 = p.simbolo[0];
            for (size_t k = 0; k < g.folhas.size(); ++k) {
                const bool v = s0 >= kFolha ? s0 - kFolha == static_cast<int>(k) : comeca[s0][k];
                if (v && !c[k]) c[k] = mudou = true;
            }
        }
    }
    for (int cat = 1; cat <= kNumCategorias; ++cat)
        for (size_t k = 0; k < g.folhas.size(); ++k)
            if (comeca[cat][k]) g.primeiras[cat].push_back(static_cast<uint16_t>(k));
    // The categories that can begin a category's match, through those
    // that begin them.
    uint64_t abre[kNumCategorias + 1] = {};
    for (bool mudou = true; mudou;) {
        mudou = false;
        for (const Producao& p : g.producoes) {
            const uint16_t s0 = p.simbolo[0];
            if (s0 >= kFolha) continue;
            const uint64_t v = abre[p.categoria] | uint64_t{1} << s0 | abre[s0];
            if (v != abre[p.categoria]) abre[p.categoria] = v, mudou = true;
        }
    }
    for (int cat = 1; cat <= kNumCategorias; ++cat)
        if ((abre[cat] >> cat & 1u) && !ContaSeusAncestrais(static_cast<uint32_t>(cat)))
            g.esquerdas |= uint64_t{1} << cat;
    for (int cat = 1; cat <= kNumCategorias; ++cat) g.abaixo[cat] = (abre[cat] | uint64_t{1} << cat) & g.esquerdas;
    return g;
}

const GramaticaDoQuadro& Gramatica() {
    static const GramaticaDoQuadro g = Monta();
    return g;
}

// The chart with forms costs about one and a half of the one without; it
// runs where that one refuted nothing on a sentence this long. Below it,
// a search that fails costs less than the chart.
constexpr int kItensParaFormas = 6;

// A chart larger than this is not worth its cost: the search runs.
constexpr size_t kMaxEstados = 1u << 21;

struct Estado {
    uint16_t producao;
    uint8_t ponto;
    uint8_t forma;  // the node's verb form; 0 in the chart without forms
    // The forms of the periods above the node, as a set's number; 0,
    // none, in the chart without forms.
    uint8_t periodos;
    // The left-recursive categories of the ancestors that start where the
    // node starts, as a set's number.
    uint8_t cadeia;
    int32_t origem;
    // The list of the states at origem that wait for the node: a
    // function of the rest, so no part of the key.
    int32_t lista;
};

// The root's list: of the states that wait for the root, if any.
constexpr int32_t kListaDaRaiz = 0;

// The items a chart numbers: past this it does not run.
constexpr int kMaxItens = 1 << 24;

// The sets of forms and of categories a chart numbers (Conjuntos): past
// this many it gives up.
constexpr int kMaxConjuntos = 128;

// A state's key packs its fields in these widths. Two states are one only
// when their keys are, so every value of a field must fit its width.
constexpr int kBitsPonto = 4, kBitsForma = 5, kBitsPeriodos = 7, kBitsCadeia = 8, kBitsOrigem = 24;
static_assert(16 + kBitsPonto + kBitsForma + kBitsPeriodos + kBitsCadeia + kBitsOrigem <= 64,
              "a state's key fits 64 bits");
static_assert(kNumRegras * kMaxExpansoesRegra <= 1 << 16, "every expansion's number fits the state's 16 bits");
static_assert(kMaxElementosExpansao < 1 << kBitsPonto, "every place in an expansion fits its bits");
static_assert(kFormas <= 1 << kBitsForma, "every form fits its bits");
static_assert(kMaxConjuntos <= 1 << kBitsPeriodos && kMaxConjuntos <= 1 << kBitsCadeia,
              "every set's number fits its bits");
static_assert(kMaxItens <= 1 << kBitsOrigem, "every origin fits its bits");
static_assert(uint64_t{kMaxConjuntos} * kMaxConjuntos * kFormas * kFolha <= uint64_t{1} << 32,
              "every wait's number fits 32 bits");

uint64_t Chave(const Estado& e) {
    uint64_t k = e.producao;
    k = k << kBitsPonto | e.ponto;
    k = k << kBitsForma | e.forma;
    k = k << kBitsPeriodos | e.periodos;
    k = k << kBitsCadeia | e.cadeia;
    return k << kBitsOrigem | static_cast<uint32_t>(e.origem);
}

// A category held to a form under a set of period forms and a chain, as
// the chart waits for it.
uint32_t Espera(uint16_t categoria, uint32_t forma, uint32_t periodos, uint32_t cadeia) {
    return ((cadeia * kMaxConjuntos + periodos) * kFormas + forma) * kFolha + categoria;
}

// Sets of small numbers (forms, categories), each numbered as it first
// occurs; 0 is the empty set. Past kMaxConjuntos sets the chart gives up.
template <int N>
class Conjuntos {
public:
    static_assert(N <= 64, "a set is a 64-bit mask");

    Conjuntos() { Reinicia(); }
    // Only the empty set, as when made.
    void Reinicia() {
        mascaras_.assign(1, 0);
        com_.resize(1);
        com_[0].fill(kDesconhecido);
        sob_.resize(1);
        sob_[0].fill(kDesconhecido);
    }
    bool Contem(uint32_t conjunto, uint32_t x) const { return (mascaras_[conjunto] >> x & 1u) != 0; }
    // The set with x added; -1 past kMaxConjuntos.
    int Com(uint32_t conjunto, uint32_t x) {
        if (com_[conjunto][x] == kDesconhecido) {
            const int v = Numero(mascaras_[conjunto] | uint64_t{1} << x);
            if (v < 0) return -1;
            com_[conjunto][x] = static_cast<uint8_t>(v);
        }
        return com_[conjunto][x];
    }
    // The set cut to mascara, which depends on x alone; -1 past kMaxConjuntos.
    int Sob(uint32_t conjunto, uint32_t x, uint64_t mascara) {
        if (sob_[conjunto][x] == kDesconhecido) {
            const int v = Numero(mascaras_[conjunto] & mascara);
            if (v < 0) return -1;
            sob_[conjunto][x] = static_cast<uint8_t>(v);
        }
        return sob_[conjunto][x];
    }

private:
    static constexpr uint8_t kDesconhecido = 0xFF;
    int Numero(uint64_t m) {
        const auto it = std::find(mascaras_.begin(), mascaras_.end(), m);
        if (it != mascaras_.end()) return static_cast<int>(it - mascaras_.begin());
        if (mascaras_.size() >= kMaxConjuntos) return -1;
        mascaras_.push_back(m);
        com_.emplace_back();
        com_.back().fill(kDesconhecido);
        sob_.emplace_back();
        sob_.back().fill(kDesconhecido);
        return static_cast<int>(mascaras_.size() - 1);
    }

    std::vector<uint64_t> mascaras_;
    std::vector<std::array<uint8_t, N>> com_, sob_;
};

// A set of keys for the position under way, each with a number:
// open addressing, each slot stamped with the position it was written at,
// so that starting the next one clears nothing.
class Conjunto {
public:
    void Nova() {
        n_ = 0;
        if (++geracao_ != 0) return;
        // Kept from review to review, the stamps could wrap: every slot is
        // then emptied, so that no old one passes for one of now.
        for (Slot& s : slots_) s.geracao = 0;
        geracao_ = 1;
    }
    // False when the key was there already.
    bool Insere(uint64_t chave) {
        bool nova;
        Entrada(chave, &nova);
        return nova;
    }
    // The key's number, until the next insertion; *nova when the key was
    // not there (its number then to be written).
    int32_t& Entrada(uint64_t chave, bool* nova) {
        if (2 * (n_ + 1) > slots_.size()) Cresce();
        for (size_t i = Espalha(chave);; i = (i + 1) & mascara_) {
            Slot& s = slots_[i];
            if (s.geracao != geracao_) {
                s = {chave, geracao_, -1};
                ++n_;
                *nova = true;
                return s.valor;
            }
            if (s.chave == chave) {
                *nova = false;
                return s.valor;
            }
        }
    }

private:
    struct Slot {
        uint64_t chave;
        uint32_t geracao;
        int32_t valor;
    };
    // The product's top bits: every bit of the key reaches them.
    size_t Espalha(uint64_t chave) const { return static_cast<size_t>((chave * 0x9E3779B97F4A7C15ull) >> deslocamento_); }
    void Cresce() {
        std::vector<Slot> antigos;
        antigos.swap(slots_);
        slots_.assign(antigos.empty() ? 1024 : 2 * antigos.size(), Slot{0, 0, -1});
        mascara_ = slots_.size() - 1;
        deslocamento_ = 64 - __builtin_ctzll(slots_.size());
        n_ = 0;
        bool nova;
        for (const Slot& s : antigos)
            if (s.geracao == geracao_) Entrada(s.chave, &nova) = s.valor;
    }

    std::vector<Slot> slots_;
    size_t mascara_ = 0, n_ = 0;
    int deslocamento_ = 64;
    uint32_t geracao_ = 1;
};

// A link of a list of waiting states: a state's index at its position,
// and the next link or -1.
struct Elo {
    uint32_t estado;
    int32_t proximo;
};

// What a chart allocates, kept from one review to the next, so that the
// chart of a short sentence allocates nothing. Reviews run one at a time,
// under the review lock, and each runs two charts at most, the one with
// forms while the one without still lives: one of these for each. A chart
// that grew large gives its room back as it ends.
struct MemoriaQuadro {
    std::vector<std::vector<Estado>> estados;  // by item
    // The lists of waiting states and their links.
    std::vector<int32_t> cabecas;
    std::vector<Elo> elos;
    std::vector<uint64_t> completas;  // by item
    // The ends of each leaf kind from each item.
    std::vector<int32_t> inicioFins;
    std::vector<uint8_t> numFins;
    std::vector<int> fins;
    std::vector<int8_t> comeca;  // by item and category
    Conjunto previstas, vistos, feitos;
    Conjuntos<kFormas> periodos;
    Conjuntos<kFolha> cadeias;
};

MemoriaQuadro& Memoria(bool formas) {
    static MemoriaQuadro m[2];
    return m[formas ? 1 : 0];
}

// The states past which a chart's room is not kept for the next.
constexpr size_t kEstadosGuardados = 1u << 14;

class Quadro {
public:
    // filtro: by item, the categories a complete match of which starts
    // there in a chart with less kept; null when there is none.
    Quadro(TextoItens* t, CatTerminal& folha, bool formas, const std::vector<uint64_t>* filtro = nullptr)
        : formas_(formas),
          filtro_(filtro),
          t_(t),
          folha_(folha),
          rec_(*static_cast<ReconhecedorNucleo*>(ReconhecedorPadrao())),
          g_(Gramatica()),
          n_(t->NumItens),
          memoria_(Memoria(formas)),
          estados_(memoria_.estados),
          cabecas_(memoria_.cabecas),
          elos_(memoria_.elos),
          completas_(memoria_.completas),
          previstas_(memoria_.previstas),
          periodos_(memoria_.periodos),
          cadeias_(memoria_.cadeias),
          inicioFins_(memoria_.inicioFins),
          numFins_(memoria_.numFins),
          fins_(memoria_.fins),
          vistos_(memoria_.vistos),
          feitos_(memoria_.feitos),
          comeca_(memoria_.comeca) {
        // Each as a new chart's would be; the states of the items past
        // this sentence's are never read.
        const size_t itens = static_cast<size_t>(n_) + 1;
        if (estados_.size() < itens) estados_.resize(itens);
        for (size_t j = 0; j < itens; ++j) estados_[j].clear();
        cabecas_.clear();
        elos_.clear();
        completas_.assign(itens, 0);
        inicioFins_.assign(g_.folhas.size() * itens, -1);
        numFins_.assign(g_.folhas.size() * itens, 0);
        fins_.clear();
        comeca_.assign(itens * (kNumCategorias + 1), -1);
        periodos_.Reinicia();
        cadeias_.Reinicia();
    }
    ~Quadro() {
        if (total_ > kEstadosGuardados) memoria_ = MemoriaQuadro();
    }
    Quadro(const Quadro&) = delete;
    Quadro& operator=(const Quadro&) = delete;

    // 1: no complete root; 0: there is one, or the chart gave up. With
    // ateOFim it goes on past a complete root, so that Completas holds
    // every complete match.
    bool Refuta(int primeiro, bool ateOFim = false) {
        cabecas_.assign(1, -1);
        for (uint16_t p : g_.porCategoria[ID_FRASE])
            estados_[primeiro].push_back({p, 0, 0, 0, 0, primeiro, kListaDaRaiz});
        bool raiz = false;
        for (int j = primeiro; j <= n_; ++j) {
            raiz = Posicao(j, primeiro) || raiz;
            if (incerto_) return false;
            if (raiz && !ateOFim) return false;
        }
        return !raiz;
    }
    // Whether the chart went through every position without giving up.
    bool Certo() const { return !incerto_; }
    // By item: the categories a complete match of which starts there.
    const std::vector<uint64_t>& Completas() const { return completas_; }

private:
    // True when a complete root counts at j.
    bool Posicao(int j, int primeiro) {
        bool raiz = false;
        std::vector<Estado>& s = estados_[j];
        // What earlier positions scanned in, once each.
        std::sort(s.begin(), s.end(), [](const Estado& a, const Estado& b) { return Chave(a) < Chave(b); });
        s.erase(std::unique(s.begin(), s.end(), [](const Estado& a, const Estado& b) { return Chave(a) == Chave(b); }),
                s.end());
        // A state comes from a scan, a completion or a prediction, one of
        // the three for its expansion and element: a scanned one is after
        // a leaf, a completed one after a category, a predicted one at
        // the start. Scans are made once each above, predictions once
        // each by previstas_ (the root's already made); only completions
        // need a set.
        vistos_.Nova();
        feitos_.Nova();
        previstas_.Nova();
        if (j == primeiro) {
            bool nova;
            previstas_.Entrada(Espera(ID_FRASE, 0, 0, 0), &nova) = kListaDaRaiz;
        }
        const bool fim = folha_.FimDeFrase(j);
        for (size_t k = 0; k < s.size(); ++k) {
            const Estado e = s[k];
            const Producao& p = g_.producoes[e.producao];
            if (e.ponto == p.n) {
                if (!feitos_.Insere(static_cast<uint32_t>(e.lista))) continue;
                completas_[static_cast<size_t>(e.origem)] |= uint64_t{1} << p.categoria;
                if (p.categoria == ID_FRASE && e.origem == primeiro && fim) {
                    raiz = true;
                    continue;
                }
                Completa(j, e.lista, e.origem);
                continue;
            }
            const uint16_t simbolo = p.simbolo[e.ponto];
            const uint32_t forma = formas_ ? FormaDoPasso(p.passos[e.ponto], e.forma) : 0;
            if (simbolo < kFolha) {
                // The periods above the child: the node's, and the node
                // itself when it is one.
                int periodos = e.periodos;
                if (formas_ && p.categoria == ID_PERIODO) periodos = periodos_.Com(e.periodos, e.forma);
                // The ancestors that start where the child does: the node
                // and its own, when the child is its first element.
                // Only those that can start below the child tell its
                // matches apart: the chain is cut to them.
                int cadeia = 0;
                if (formas_ && e.ponto == 0) {
                    cadeia = e.cadeia;
                    if (g_.esquerdas >> p.categoria & 1u) cadeia = cadeias_.Com(e.cadeia, p.categoria);
                    if (cadeia > 0) cadeia = cadeias_.Sob(static_cast<uint32_t>(cadeia), simbolo, g_.abaixo[simbolo]);
                }
                if (periodos < 0 || cadeia < 0) {
                    incerto_ = true;
                    return false;
                }
                // A period under one of the same form is refused, whatever
                // it would match (CatNaoTerminal::RecursaoContada); so is
                // a node at the item where an ancestor of its category
                // started (RecursaoPendente).
                if (formas_ && simbolo == ID_PERIODO && periodos_.Contem(static_cast<uint32_t>(periodos), forma))
                    continue;
                if (cadeias_.Contem(static_cast<uint32_t>(cadeia), simbolo)) continue;
                const uint32_t espera =
                    Espera(simbolo, forma, static_cast<uint32_t>(periodos), static_cast<uint32_t>(cadeia));
                bool nova;
                int32_t& numero = previstas_.Entrada(espera, &nova);
                if (nova) {
                    numero = static_cast<int32_t>(cabecas_.size());
                    cabecas_.push_back(-1);
                }
                const int32_t lista = numero;
                elos_.push_back({static_cast<uint32_t>(k), cabecas_[static_cast<size_t>(lista)]});
                cabecas_[static_cast<size_t>(lista)] = static_cast<int32_t>(elos_.size() - 1);
                // A nonterminal is refused at an item that ends the sentence.
                if (fim || !nova) continue;
                // An expansion whose first element cannot start here gives
                // nothing: every element matches at least one item. Nor
                // does a category the chart with less kept never completes
                // from here: each path of this chart is one of that chart's
                // with the forms and periods taken off.
                if (!PodeComecar(simbolo, j) || !NoFiltro(simbolo, j)) continue;
                for (uint16_t q : g_.porCategoria[simbolo])
                    if (PodeComecar(g_.producoes[q].simbolo[0], j) &&
                        (g_.producoes[q].simbolo[0] >= kFolha || NoFiltro(g_.producoes[q].simbolo[0], j)))
                        Empilha(j, {q, 0, static_cast<uint8_t>(forma), static_cast<uint8_t>(periodos),
                                    static_cast<uint8_t>(cadeia), j, lista});
                continue;
            }
            if (formas_ && p.passos[e.ponto].recebeForma && !VerboAceita(simbolo - kFolha, j, forma))
                continue;
            const int de = Fins(simbolo - kFolha, j);
            for (int f = 0; f < numFins_[static_cast<size_t>(simbolo - kFolha) * (n_ + 1) + j]; ++f) {
                const int fimFolha = fins_[static_cast<size_t>(de + f)];
                if (fimFolha <= j || fimFolha > n_) {
                    // No recogniser matches nothing or past the end item:
                    // the chart does not know such a leaf.
                    incerto_ = true;
                    return false;
                }
                estados_[fimFolha].push_back(
                    {e.producao, static_cast<uint8_t>(e.ponto + 1), e.forma, e.periodos, e.cadeia, e.origem, e.lista});
            }
            total_ += numFins_[static_cast<size_t>(simbolo - kFolha) * (n_ + 1) + j];
            if (total_ > kMaxEstados) {
                incerto_ = true;
                return false;
            }
        }
        return raiz;
    }

    // Whether the chart with less kept completes the category from item i.
    bool NoFiltro(uint16_t categoria, int i) const {
        return !filtro_ || ((*filtro_)[static_cast<size_t>(i)] >> categoria & 1u) != 0;
    }

    // The states at origem waiting for the category held to its form move
    // on to j.
    void Completa(int j, int32_t lista, int origem) {
        for (int32_t w = cabecas_[static_cast<size_t>(lista)]; w >= 0; w = elos_[static_cast<size_t>(w)].proximo) {
            const Estado& e = estados_[origem][elos_[static_cast<size_t>(w)].estado];
            Acrescenta(j, {e.producao, static_cast<uint8_t>(e.ponto + 1), e.forma, e.periodos, e.cadeia, e.origem,
                           e.lista});
        }
    }

    // Whether leaf kind k, a verb held to that form, can match at item i;
    // true for every other leaf, and for an auxiliary, whose ends
    // FinsDeAuxiliar gives whatever its form.
    bool VerboAceita(int k, int i, uint32_t forma) {
        const PassoExpansao& e = g_.folhas[k].passo;
        if (e.tipo != E_TERMINAL || e.terminal < T_VERBO_VI || e.terminal == T_VERBO_AUX) return true;
        return i < n_ && rec_.AceitaForma(&folha_, i, forma);
    }

    void Acrescenta(int j, const Estado& e) {
        if (vistos_.Insere(Chave(e))) Empilha(j, e);
    }
    // Without the set: a state made once only.
    void Empilha(int j, const Estado& e) {
        estados_[j].push_back(e);
        if (++total_ > kMaxEstados) incerto_ = true;
    }

    // Whether a match of the symbol can start at item i.
    bool PodeComecar(uint16_t simbolo, int i) {
        if (simbolo >= kFolha) {
            const int k = simbolo - kFolha;
            Fins(k, i);
            return numFins_[static_cast<size_t>(k) * (n_ + 1) + i] != 0;
        }
        int8_t& v = comeca_[static_cast<size_t>(i) * (kNumCategorias + 1) + simbolo];
        if (v < 0) {
            v = 0;
            for (uint16_t k : g_.primeiras[simbolo])
                if (PodeComecar(static_cast<uint16_t>(kFolha + k), i)) {
                    v = 1;
                    break;
                }
        }
        return v != 0;
    }

    // Where leaf kind k can end from item i: the index of its first end in
    // fins_; numFins_ holds their count.
    int Fins(int k, int i) {
        const size_t indice = static_cast<size_t>(k) * (n_ + 1) + i;
        if (inicioFins_[indice] >= 0) return inicioFins_[indice];
        const int de = static_cast<int>(fins_.size());
        inicioFins_[indice] = de;
        const Folha& f = g_.folhas[k];
        const PassoExpansao& e = f.passo;
        int achados[2];
        int n = 0;
        if (e.tipo == E_TERMINAL && e.terminal == T_VERBO_AUX) {
            n = rec_.FinsDeAuxiliar(&folha_, i, achados);
        } else if (e.tipo == E_TERMINAL && e.terminal >= T_VERBO_VI) {
            if (const int fim = rec_.FimDeVerbo(&folha_, i, TipoDoVerbo(e.terminal))) achados[n++] = fim;
        } else {
            Todos(e, f.lista, i);
            numFins_[indice] = static_cast<uint8_t>(fins_.size() - static_cast<size_t>(de));
            return de;
        }
        fins_.insert(fins_.end(), achados, achados + n);
        numFins_[indice] = static_cast<uint8_t>(n);
        return de;
    }

    // Every solution of the leaf's matcher at i, free of constraints, as
    // the search asks for the next one: the leaf's rule counter raised.
    void Todos(const PassoExpansao& e, const char* lista, int i) {
        static constexpr uint32_t livres[3] = {0, 0, 0};
        folha_.RegraAtual = 1;
        std::memset(folha_.ContadorAlternativa, 1, sizeof folha_.ContadorAlternativa);
        folha_.FormaVerbal = 0;
        const size_t de = fins_.size();
        for (int vez = 0;; ++vez) {
            // No matcher has more alternatives than this.
            if (vez > 2 * kNumTerminais) {
                incerto_ = true;
                return;
            }
            int pos = i;
            if (!ChamaReconhecedor(rec_, lista, e, &folha_, &pos, livres)) return;
            if (std::find(fins_.begin() + static_cast<long>(de), fins_.end(), pos) == fins_.end()) fins_.push_back(pos);
            ++folha_.RegraAtual;
        }
    }

    // Whether nodes keep the verb form they are held to, and verb leaves
    // are held to it.
    const bool formas_;
    const std::vector<uint64_t>* const filtro_;
    TextoItens* t_;
    CatTerminal& folha_;
    ReconhecedorNucleo& rec_;
    const GramaticaDoQuadro& g_;
    const int n_;
    MemoriaQuadro& memoria_;
    std::vector<std::vector<Estado>>& estados_;
    // The lists of waiting states, by number: each list's first link, and
    // the links.
    std::vector<int32_t>& cabecas_;
    std::vector<Elo>& elos_;
    std::vector<uint64_t>& completas_;
    // At the position under way: the categories held to a form predicted.
    Conjunto& previstas_;
    Conjuntos<kFormas>& periodos_;
    Conjuntos<kFolha>& cadeias_;
    std::vector<int32_t>& inicioFins_;
    std::vector<uint8_t>& numFins_;
    std::vector<int>& fins_;
    Conjunto &vistos_, &feitos_;
    // By item and category: whether a match can start there; -1 not known.
    std::vector<int8_t>& comeca_;
    size_t total_ = 0;
    bool incerto_ = false;
};

}  // namespace

Refutacao RefutaFrase(TextoItens* t, int primeiro) {
    if (!t || !t->Itens || primeiro < 0 || primeiro > t->NumItens || t->NumItens >= kMaxItens) return R_NAO;
    CatTerminal folha(nullptr, t);
    if (folha.FimDeFrase(primeiro)) return R_NAO;
    // A failed allocation throws, as the search's own do: the run then
    // ends short of memory.
    const bool formas = t->NumItens - primeiro >= kItensParaFormas && !Gramatica().semFormas;
    Quadro sem(t, folha, false);
    Refutacao r = R_NAO;
    if (sem.Refuta(primeiro, formas))
        r = R_SEM_FORMAS;
    else if (formas && sem.Certo() && Quadro(t, folha, true, &sem.Completas()).Refuta(primeiro))
        r = R_COM_FORMAS;
    t->Busca->UltimoNoCasado = nullptr;
    return r;
}

}  // namespace cotejo
