// The rule texts compiled into tables: for every category its rules, for
// every rule its elements (each with its own child position) and its
// expansions, the element lists of every choice of its optional groups in
// the order they are tried.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "grammar/TextosRegras.h"

namespace cotejo {

// Bounds the matchers' fixed state relies on; the compiler refuses a
// grammar beyond them.
constexpr size_t kMaxElementosExpansao = 8;
constexpr int kMaxRegrasClasse = 15;
// A rule's expansion counter holds the expansion + 2 in a byte.
constexpr int kMaxExpansoesRegra = 253;

enum TipoElemento : uint8_t {
    E_CATEGORIA,  // upper-case name: a nonterminal child
    E_TERMINAL,   // terminal element with a matcher of its own
    E_DIRETO,     // recogniser called directly
    E_LISTA,      // word set
    E_LEMA,       // lemma
};

// How an element agrees with the rule's other elements or its parent.
enum MarcaElemento : uint8_t {
    M_NENHUMA,
    M_PAI,    // (i): constraints from the parent, features copied up
    M_IRMAO,  // (x): agreement among the rule's (x) elements
};

enum Direto : uint8_t { D_VIRGULA, D_HIFEN, D_PREPOSICAO, D_PRONOME_RELATIVO, D_PAP };

struct Elemento {
    TipoElemento tipo = E_CATEGORIA;
    MarcaElemento marca = M_NENHUMA;
    uint8_t categoria = 0;  // E_CATEGORIA: category id
    uint8_t terminal = 0;   // E_TERMINAL: matcher number; E_DIRETO: Direto
    uint8_t forma = 0;      // verb form set on a PERIODO child before each call
    bool primeiroIrmao = false;  // the rule's first (x) element
    bool verbo = false;     // a verb of a verb chain: a verbo element or a verb group
    uint8_t teste = 0;      // TesteSolucao: what a match of the element must pass
    std::string lista;      // E_LISTA: '+'-joined entries; E_LEMA: the lemma
    int filho = 0;          // flat child position in the class
    int grupo = -1;         // optional group, -1 when mandatory
    int nivel = 0;          // nesting depth inside the group
};

// One element of one expansion as its sequence matcher takes it, worked
// out when the rule is compiled rather than at every attempt.
struct PassoExpansao {
    uint8_t elemento = 0;         // index into the rule's elements
    MarcaElemento marca = M_NENHUMA;  // how it agrees in this expansion
    bool irmao = false;           // an (x) element: agrees with the others
    bool recebeIrmao = false;     // an (x) element after the first: held to their features
    bool aposFinito = false;      // a verb after the chain's finite verb
    bool auxiliar = false;        // verbo(aux)
    bool folhaVerbo = false;      // a verb leaf: hands up number and person only
    uint8_t teste = 0;            // the element's, read here with the rest of the step
    // The element's own, copied so that a step reads one record.
    TipoElemento tipo = E_CATEGORIA;
    uint8_t terminal = 0;
    uint8_t forma = 0;
    bool recebeForma = false;     // the verb form is handed to it: not to a word set or a lemma
    // A leaf whose matcher reads only the item, the constraints and the
    // leaf's own state: every leaf but a verb's, whose form is its input too.
    bool repetivel = false;
    uint16_t filho = 0;
};

// An expansion as the matcher reads it: its steps, in the grammar's array.
struct ExpansaoCompilada {
    const PassoExpansao* passos = nullptr;
    uint8_t numPassos = 0;
    // A step of it is a comma: it cannot match from past the sentence's
    // last comma.
    bool precisaVirgula = false;
};

struct RegraCompilada {
    const char* texto = nullptr;
    std::vector<Elemento> elementos;
    std::vector<std::vector<uint8_t>> expansoes;  // element indices, by expansion index
    // By expansion: the place in it of the chain's finite verb, its first
    // verb, when the rule agrees with its verb; -1 otherwise. The subject's
    // number and person are tested on that verb alone: the verbs after it
    // are infinitives, gerunds or participles, which carry none.
    std::vector<int8_t> finito;
    // Compounds: child positions of the two members and of the coordinator
    // that the coordination reads; -1 elsewhere.
    int membro1 = -1, membro2 = -1, coordenador = -1;
};

// What the matcher reads of a rule at every attempt. The records of all
// rules, their expansions' and their steps lie each in one array of the
// grammar's, so that a search reads the grammar from few cache lines.
struct RegraQuente {
    const ExpansaoCompilada* expansoes = nullptr;
    const RegraCompilada* regra = nullptr;
    const uint16_t* folhas = nullptr;  // child positions of its leaves
    int numExpansoes = 0;
    // Its elements' child positions: one run, numbered as they are read.
    uint16_t primeiroFilho = 0, numFilhos = 0;
    uint16_t numFolhas = 0;
};

// A class's fields that every match reads come first, in one cache line.
struct alignas(64) ClasseGramatica {
    const RegraQuente* quentes = nullptr;  // by rule
    uint32_t parteMemo = 0;              // the class's part of its memo keys
    int numRegras = 0;                   // regras.size()
    int numFilhos = 0;                   // element occurrences over all rules
    int numCategorias = 0;               // of which nonterminal
    const char* nome = nullptr;
    std::vector<uint8_t> categoriaFilho; // by child position: category id, 0 for a leaf
    std::vector<RegraCompilada> regras;
};

// Category id 1 to 60. The tables are compiled on first use.
const ClasseGramatica& Classe(int categoria);
// Empty when every rule text compiled; otherwise what went wrong.
const std::string& ErroGramatica();
int CategoriaPorNome(const std::string& nome);

}  // namespace cotejo
