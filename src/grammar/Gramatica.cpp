// Compiles the rule texts, once, into the grammar's tables of rules, elements and
// expansions.
#include "grammar/Gramatica.h"

#include <algorithm>
#include <cstring>

#include "grammar/Categorias.h"
#include "grammar/TestesSolucao.h"
#include "items/MemoRegras.h"
#include "parser/CatTerminal.h"

namespace cotejo {

namespace {

// Turns the rule texts into tables on the first call of Classe or ErroGramatica and hands out the
// same tables from then on. Compila walks the categories and their texts in step; CompilaRegra
// splits one text into elements with LeElemento, then lists each choice of its optional parts as
// an expansion. Only after that does Agrupa copy the results into flat arrays, with Passos working
// out agreement for each expansion, because the records hold pointers that growing arrays would
// break. The first error stops the compiling of rules and stays in erro, where ErroGramatica finds
// it.
struct Gramatica {
    ClasseGramatica classes[kNumCategorias];
    std::string erro;
    // What the classes' hot records point into; filled once, never resized.
    std::vector<RegraQuente> quentes;
    std::vector<ExpansaoCompilada> expansoes;
    std::vector<PassoExpansao> passos;
    // Child numbers of the elements that are no category, rule after rule; a rule's run ends where
    // the next one's begins.
    std::vector<uint16_t> folhas;
};

// The two tables below draw on separate numberings, T_ and D_, so a number means something only
// together with the element's tipo, E_TERMINAL or E_DIRETO.
struct NomeTerminal {
    const char* nome;
    uint8_t numero;
};

// Lower-case elements as the rule texts write them, their argument included.
const NomeTerminal kTerminais[] = {
    {"coordenador", T_COORDENADOR}, {"coordenador(i)", T_COORDENADOR}, {"delimitador", T_DELIMITADOR},
    {"integrante", T_INTEGRANTE},   {"nucleo(art(i))", T_NUCLEO_ART},  {"nucleo(adj(i))", T_NUCLEO_ADJ},
    {"nucleo(adv)", T_NUCLEO_ADV},  {"nucleo(subst(i))", T_NUCLEO_SUBST}, {"paadv", T_PAADV},
    {"pcn", T_PCN},                 {"poi", T_POI},                    {"pron(subst(i))", T_PRON_SUBST},
    {"subordinante", T_SUBORDINANTE}, {"verbo(vi(i))", T_VERBO_VI},    {"verbo(vl(i))", T_VERBO_VL},
    {"verbo(vtd(i))", T_VERBO_VTD}, {"verbo(vtdi(i))", T_VERBO_VTDI},  {"verbo(vti(i))", T_VERBO_VTI},
    {"verbo(aux)", T_VERBO_AUX},
};

const NomeTerminal kDiretos[] = {
    {"virgula", D_VIRGULA}, {"hifen", D_HIFEN}, {"preposicao", D_PREPOSICAO},
    {"pronome_relativo", D_PRONOME_RELATIVO}, {"pap", D_PAP},
};

struct FormaCondicao {
    const char* condicao;
    uint8_t forma;
};

// Compared with the whole argument, spaces and parentheses included; any other condition leaves
// forma as it was and is no error. A form set here takes precedence over the node's own in
// FormaDoPasso.
const FormaCondicao kFormas[] = {
    {"(verbo = infPess)", 12}, {"(verbo = gerundio)", 13}, {"(verbo = participio)", 14},
};

// The verb groups: a chain of auxiliaries and a main verb.
const char* const kGruposVerbais[] = {"SVL", "SVTD", "SVTDI", "SVTI", "SVI"};

bool EhGrupoVerbal(const std::string& nome) {
    for (const char* g : kGruposVerbais)
        if (nome == g) return true;
    return false;
}

bool EhMaiuscula(char c) { return c >= 'A' && c <= 'Z'; }
bool EhNome(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// Reads one element from s at i; false with a message on malformed text.
bool LeElemento(const std::string& s, size_t& i, Elemento& e, std::string& erro) {
    // Expects i on the first character of an element, with blanks, '+' and brackets already
    // consumed by CompilaRegra. On success i stands just past the element and its argument, which
    // is what moves the caller's loop forward.
    if (s[i] == '{') {
        size_t fim = s.find('}', i);
        // The comma operator stores the message first and then yields false; the other error
        // returns here use the same idiom.
        if (fim == std::string::npos) return erro = "word set not closed", false;
        // Each word ends up with a '+' on both sides and its spaces turned into '_': {'a', 'de o'}
        // becomes "+a+de_o+". What stands between the quoted words is skipped.
        std::string lista = "+";
        size_t j = i + 1;
        while (j < fim) {
            size_t a = s.find('\'', j);
            if (a == std::string::npos || a > fim) break;
            size_t b = s.find('\'', a + 1);
            if (b == std::string::npos || b > fim) return erro = "word not closed", false;
            for (size_t k = a + 1; k < b; ++k) lista.push_back(s[k] == ' ' ? '_' : s[k]);
            lista.push_back('+');
            j = b + 1;
        }
        e.tipo = E_LISTA;
        e.lista = lista;
        i = fim + 1;
        if (s.compare(i, 3, "(i)") == 0) {
            e.marca = M_PAI;
            i += 3;
        }
        return true;
    }
    if (s[i] == '<') {
        size_t fim = s.find('>', i);
        if (fim == std::string::npos) return erro = "lemma not closed", false;
        // A lemma is kept as written, without the '+' borders of a word set, and takes no
        // agreement mark.
        e.tipo = E_LEMA;
        e.lista = s.substr(i + 1, fim - i - 1);
        i = fim + 1;
        return true;
    }
    size_t j = i;
    while (j < s.size() && EhNome(s[j])) ++j;
    if (j == i) return erro = "element expected", false;
    std::string nome = s.substr(i, j - i);
    std::string arg;
    if (j < s.size() && s[j] == '(') {
        // Counts depth because arguments nest: in "nucleo(art(i))" the depth goes 1, 2, 1, 0, and
        // only the last ')' ends the argument, giving "(art(i))". Stopping at the first ')' would
        // cut it short.
        int prof = 0;
        size_t k = j;
        for (; k < s.size(); ++k) {
            if (s[k] == '(') ++prof;
            if (s[k] == ')' && --prof == 0) break;
        }
        if (k == s.size()) return erro = "parenthesis not closed", false;
        arg = s.substr(j, k - j + 1);
        j = k + 1;
    }
    i = j;
    // The first letter alone tells the two kinds apart: a capital means a category, anything else
    // is looked up in the terminal tables.
    if (EhMaiuscula(nome[0])) {
        int cat = CategoriaPorNome(nome);
        if (cat == 0) return erro = "unknown category " + nome, false;
        e.tipo = E_CATEGORIA;
        e.categoria = static_cast<uint8_t>(cat);
        e.verbo = EhGrupoVerbal(nome);
        if (arg == "(i)") {
            e.marca = M_PAI;
        } else if (arg == "(x)") {
            e.marca = M_IRMAO;
        } else if (!arg.empty()) {
            // A condition on the clause: only the verb conditions act.
            for (const FormaCondicao& f : kFormas)
                if (arg == f.condicao) e.forma = f.forma;
        }
        return true;
    }
    std::string todo = nome + arg;
    for (const NomeTerminal& t : kTerminais) {
        if (todo == t.nome) {
            e.tipo = E_TERMINAL;
            e.terminal = t.numero;
            // Relies on the verb terminals being numbered without a break from T_VERBO_VI to
            // T_VERBO_AUX. The auxiliary counts as a verb too, though its text "verbo(aux)" does
            // not end in "(i))" and so gets no agreement mark here.
            e.verbo = t.numero >= T_VERBO_VI && t.numero <= T_VERBO_AUX;
            // coordenador(i) only marks the coordinator; it agrees with nothing.
            if (t.numero != T_COORDENADOR && arg.size() > 3 && arg.compare(arg.size() - 4, 4, "(i))") == 0)
                e.marca = M_PAI;
            return true;
        }
    }
    for (const NomeTerminal& t : kDiretos) {
        if (todo == t.nome) {
            e.tipo = E_DIRETO;
            e.terminal = t.numero;
            return true;
        }
    }
    return erro = "unknown element " + todo, false;
}

// The chain's finite verb agrees with the parent, the verbs after it with
// nothing.
std::vector<PassoExpansao> Passos(const std::vector<Elemento>& elementos, const std::vector<uint8_t>& exp,
                                  int finito) {
    std::vector<PassoExpansao> passos;
    for (size_t i = 0; i < exp.size(); ++i) {
        const Elemento& e = elementos[exp[i]];
        PassoExpansao p;
        p.elemento = exp[i];
        // finito is a position in exp, or -1 when no verb agrees. With an auxiliary at 0 and
        // "verbo(vi(i))" at 1, finito is 0: the auxiliary receives M_PAI although its text has no
        // mark, and the main verb loses the one it had. When the auxiliary is left out, the main
        // verb is first and keeps its mark.
        p.marca = finito < 0 || !e.verbo ? e.marca : static_cast<int>(i) == finito ? M_PAI : M_NENHUMA;
        p.irmao = p.marca != M_PAI && e.marca == M_IRMAO;
        // The first (x) element of the rule gives the features and the later ones receive them.
        p.recebeIrmao = p.irmao && !e.primeiroIrmao;
        p.aposFinito = e.verbo && finito >= 0 && static_cast<int>(i) > finito;
        p.auxiliar = e.tipo == E_TERMINAL && e.terminal == T_VERBO_AUX;
        p.folhaVerbo = e.verbo && e.tipo == E_TERMINAL;
        p.teste = e.teste;
        p.tipo = e.tipo;
        p.terminal = e.terminal;
        p.forma = e.forma;
        p.recebeForma = e.tipo != E_LISTA && e.tipo != E_LEMA;
        // The terminal number is tested only under E_TERMINAL, since a direct element's number
        // belongs to the other numbering. Categories and verb leaves come out false, the remaining
        // kinds true.
        p.repetivel = e.tipo != E_CATEGORIA && !(e.tipo == E_TERMINAL && e.terminal >= T_VERBO_VI);
        p.filho = static_cast<uint16_t>(e.filho);
        passos.push_back(p);
    }
    return passos;
}

bool CompilaRegra(const char* texto, int categoria, int numero, ClasseGramatica& c, std::string& erro) {
    std::string s = texto;
    size_t h1 = s.find('#');
    size_t h2 = h1 == std::string::npos ? h1 : s.find('#', h1 + 1);
    if (h2 == std::string::npos) return erro = "no '#'", false;
    std::string lado = s.substr(0, h1);
    if (lado.size() > 3 && lado.compare(lado.size() - 3, 3, "(i)") == 0) lado.resize(lado.size() - 3);
    // The name and number in the text must match the slot being filled, because a rule's number is
    // later used as its position in regras plus one.
    if (CategoriaPorNome(lado) != categoria || std::stoi(s.substr(h1 + 1, h2 - h1 - 1)) != numero)
        return erro = "rule out of place", false;

    RegraCompilada r;
    r.texto = texto;
    std::vector<int> niveis;  // deepest level of each optional group
    int prof = 0, grupo = -1;
    bool temIrmao = false;
    for (size_t i = h2 + 1; i < s.size();) {
        char ch = s[i];
        if (ch == ' ' || ch == '+') {
            ++i;
        } else if (ch == '[') {
            // Only a '[' at depth 0 opens a group; a nested one merely deepens it. "A [B [C]]" is
            // one group with 2 levels, which gives A, A B and A B C. Two inner brackets side by
            // side share a level, so they come and go together.
            if (prof == 0) {
                grupo = static_cast<int>(niveis.size());
                niveis.push_back(1);
            } else if (niveis[grupo] < prof + 1) {
                niveis[grupo] = prof + 1;
            }
            ++prof;
            ++i;
        } else if (ch == ']') {
            if (prof == 0) return erro = "']' without '['", false;
            --prof;
            ++i;
        } else {
            Elemento e;
            if (!LeElemento(s, i, e, erro)) return false;
            // The element is not yet in the vector, so the vector's size is this element's own
            // index in the rule.
            if (e.tipo == E_CATEGORIA)
                e.teste = TesteDoElemento(texto, static_cast<int>(r.elementos.size()), e.categoria);
            // grupo still names the last group after its bracket has closed, hence the test on
            // prof.
            e.grupo = prof > 0 ? grupo : -1;
            e.nivel = prof;
            // Children are numbered through the whole class and not per rule: after a rule of
            // three elements, the next rule's first child is three further on. The limit therefore
            // applies to the elements of all the class's rules together.
            if (c.numFilhos >= UINT8_MAX) return erro = "too many elements", false;
            e.filho = c.numFilhos++;
            if (e.marca == M_IRMAO && !temIrmao) e.primeiroIrmao = temIrmao = true;
            c.categoriaFilho.push_back(e.tipo == E_CATEGORIA ? e.categoria : 0);
            if (e.tipo == E_CATEGORIA) ++c.numCategorias;
            r.elementos.push_back(e);
        }
    }
    if (prof != 0) return erro = "'[' without ']'", false;
    if (r.elementos.empty()) return erro = "empty rule", false;

    // Each group is one digit, the first group least significant; a digit d
    // keeps the group's elements down to nesting level d.
    bool concordaVerbo = false;
    // If no verb in the rule is marked (i), finito stays -1 in each expansion and Passos leaves
    // the written marks alone.
    for (const Elemento& e : r.elementos) concordaVerbo |= e.verbo && e.marca == M_PAI;
    int total = 1;
    for (int n : niveis) {
        // Groups of 1 and 2 levels give 2 * 3 = 6 expansions. Testing inside the loop stops the
        // product as soon as it passes the limit.
        total *= n + 1;
        if (total > kMaxExpansoesRegra) return erro = "too many expansions", false;
    }
    for (int k = 0; k < total; ++k) {
        std::vector<uint8_t> exp;
        int resto = k;
        std::vector<int> digito(niveis.size());
        for (size_t g = 0; g < niveis.size(); ++g) {
            // For levels 1 and 2, k = 4 gives the digits 4 % 2 = 0 and then 2 % 3 = 2: the first
            // group is left out and the second kept down to level 2. k = 0 leaves out every group.
            digito[g] = resto % (niveis[g] + 1);
            resto /= niveis[g] + 1;
        }
        for (size_t i = 0; i < r.elementos.size(); ++i) {
            const Elemento& e = r.elementos[i];
            if (e.grupo < 0 || e.nivel <= digito[e.grupo]) exp.push_back(static_cast<uint8_t>(i));
        }
        if (exp.size() > kMaxElementosExpansao) return erro = "expansion too long", false;
        // The matchers read an expansion's first element before any other.
        if (exp.empty()) return erro = "empty expansion", false;
        int8_t finito = -1;
        for (size_t i = 0; concordaVerbo && finito < 0 && i < exp.size(); ++i)
            if (r.elementos[exp[i]].verbo) finito = static_cast<int8_t>(i);
        // Kept parallel to expansoes: Agrupa reads both with the same index.
        r.finito.push_back(finito);
        r.expansoes.push_back(exp);
    }

    // The members of a compound are its first and last nonterminal; its
    // coordinator the last mandatory one.
    for (const Elemento& e : r.elementos) {
        // Optional nonterminals count as members too, and a rule with a single nonterminal has it
        // as both. A coordinator inside brackets is passed over, so such a rule does not count as
        // coordinated.
        if (e.tipo == E_CATEGORIA) {
            if (r.membro1 < 0) r.membro1 = e.filho;
            r.membro2 = e.filho;
        } else if (e.tipo == E_TERMINAL && e.terminal == T_COORDENADOR && e.grupo < 0) {
            r.coordenador = e.filho;
        }
    }
    // Adding a rule may move the earlier ones in memory, so no pointer to a rule is taken until
    // Agrupa runs.
    c.regras.push_back(std::move(r));
    c.numRegras = static_cast<int>(c.regras.size());
    return true;
}

// The hot records of every rule, its expansions, their steps and its
// leaves, each kind in one array, in class and rule order.
void Agrupa(Gramatica& g) {
    // Where each expansion's steps and each rule's leaves start: pointers
    // are taken only once the arrays are whole.
    std::vector<size_t> passos, folhas;
    for (const ClasseGramatica& c : g.classes)
        for (const RegraCompilada& r : c.regras) {
            folhas.push_back(g.folhas.size());
            for (const Elemento& e : r.elementos)
                if (e.tipo != E_CATEGORIA) g.folhas.push_back(static_cast<uint16_t>(e.filho));
            for (size_t k = 0; k < r.expansoes.size(); ++k) {
                passos.push_back(g.passos.size());
                const std::vector<PassoExpansao> p = Passos(r.elementos, r.expansoes[k], r.finito[k]);
                g.passos.insert(g.passos.end(), p.begin(), p.end());
            }
        }
    // Closing offset, so that the last rule's leaf count can also be read as folhas[n + 1] -
    // folhas[n].
    folhas.push_back(g.folhas.size());
    // One offset was recorded per expansion and one per rule, so these are the exact final sizes.
    // The push_backs below then never reallocate, which keeps the pointers already handed out
    // valid.
    g.expansoes.reserve(passos.size());
    g.quentes.reserve(folhas.size() - 1);
    // x counts expansions and n counts rules across all classes; the second pass must visit them
    // in the same order as the first, or the offsets would go to the wrong rule.
    size_t x = 0, n = 0;
    for (ClasseGramatica& c : g.classes) {
        c.quentes = g.quentes.data() + g.quentes.size();
        for (const RegraCompilada& r : c.regras) {
            const uint16_t primeiro = r.elementos.empty() ? 0 : static_cast<uint16_t>(r.elementos[0].filho);
            // The expansion pointer is taken before this rule's expansions are added, so it marks
            // where they are about to start.
            g.quentes.push_back({g.expansoes.data() + g.expansoes.size(), &r, g.folhas.data() + folhas[n],
                                 static_cast<int>(r.expansoes.size()), primeiro,
                                 static_cast<uint16_t>(r.elementos.size()),
                                 static_cast<uint16_t>(folhas[n + 1] - folhas[n])});
            ++n;
            for (size_t k = 0; k < r.expansoes.size(); ++k, ++x) {
                bool virgula = false;
                for (uint8_t e : r.expansoes[k])
                    virgula |= r.elementos[e].tipo == E_DIRETO && r.elementos[e].terminal == D_VIRGULA;
                g.expansoes.push_back(
                    {g.passos.data() + passos[x], static_cast<uint8_t>(r.expansoes[k].size()), virgula});
            }
        }
    }
}

// The root's category is no rule's element: the search makes one FRASE
// node, the root, and the refutation's chart takes every complete FRASE for
// the root alone.
std::string RaizSemPai(const ClasseGramatica* classes) {
    for (int c = 0; c < kNumCategorias; ++c)
        for (const RegraCompilada& r : classes[c].regras)
            for (const Elemento& e : r.elementos)
                if (e.tipo == E_CATEGORIA && e.categoria == ID_FRASE)
                    return std::string(r.texto) + ": FRASE is the root, no rule's element";
    return "";
}

Gramatica* Compila() {
    Gramatica* g = new Gramatica;
    // Runs on across the categories while n starts again at 1, so the texts must lie in category
    // order and, within one, in rule order.
    int t = 0;
    for (int cat = 1; cat <= kNumCategorias && g->erro.empty(); ++cat) {
        ClasseGramatica& c = g->classes[cat - 1];
        c.nome = kNomesCategorias[cat - 1];
        c.parteMemo = MemoRegras::ParteCategoria(cat - 1);
        if (kNumRegrasCategoria[cat - 1] > kMaxRegrasClasse) g->erro = "too many rules";
        for (int n = 1; n <= kNumRegrasCategoria[cat - 1] && g->erro.empty(); ++n, ++t) {
            if (t >= kNumRegras) {
                g->erro = "too few rule texts";
                break;
            }
            std::string erro;
            if (!CompilaRegra(kTextosRegras[t], cat, n, c, erro)) {
                g->erro = std::string(kTextosRegras[t]) + ": " + erro;
                break;
            }
        }
    }
    if (g->erro.empty() && t != kNumRegras) g->erro = "rule texts left over";
    // Each check runs only if nothing failed before it, so the first message is kept and the
    // checks see a complete grammar.
    if (g->erro.empty()) g->erro = TestesForaDaGramatica(g->classes);
    if (g->erro.empty()) g->erro = RaizSemPai(g->classes);
    // Runs even after an error, so the classes still get records for the rules that did compile.
    Agrupa(*g);
    return g;
}

const Gramatica& A() {
    // The language runs this initialiser once, even if several threads arrive together. The tables
    // are never freed, so references to them stay valid until the process ends.
    static const Gramatica* g = Compila();
    return *g;
}

}  // namespace

// Returns the number counted from 1, or 0 for an unknown name; the comparison is exact, case
// included.
int CategoriaPorNome(const std::string& nome) {
    for (int i = 0; i < kNumCategorias; ++i)
        if (nome == kNomesCategorias[i]) return i + 1;
    return 0;
}

// categoria must be from 1 to kNumCategorias and is not checked, so a 0 from CategoriaPorNome has
// to be caught before it gets here.
const ClasseGramatica& Classe(int categoria) { return A().classes[categoria - 1]; }
// Reached by no export: for the tests.
const std::string& ErroGramatica() { return A().erro; }

}  // namespace cotejo
