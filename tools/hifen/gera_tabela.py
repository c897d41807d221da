#!/usr/bin/env python3
"""Compiles the syllable-division patterns of padroes.txt into the hyphenation
automaton of src/spelling/sem_exportacao/TabelaHifenizacao.cpp.

    python3 tools/hifen/gera_tabela.py > src/spelling/sem_exportacao/TabelaHifenizacao.cpp

The table stores every pattern value one higher than padroes.txt writes it and
gives each letter a 1 after it, so that there an odd final value forbids a
division and an even one allows it.

The automaton is the trie of the patterns with the failure links folded into
complete transitions. The table's size and its start row are fixed: 521
states, the start's transitions to the states of INICIO, and the values of
the apostrophe, hyphen and boundary states. So letters that share a start
state must begin the same patterns (the compiler checks that they do), and
equivalent states of the trie are merged, deepest first, until 521 remain.
"""
import itertools
import os
import sys

# Letter codes 1 to 30 (capitals share their letter's code).
CODIGOS = [
    "'", "-", ".", "a", "b", "c", "d", "e", "f", "gq", "h", "i", "jkvwxy", "l", "m", "n", "o", "p", "r", "s",
    "t", "u", "z", "\u00e0", "\u00e1\u00e2\u00e9\u00ea\u00f3\u00f4", "\u00e3\u00f5", "\u00e7", "\u00ed",
    "\u00fa", "\u00fc",
]
NUM_CODIGOS = 31
MAX_VALORES = 8
ESTADOS = 521
# The start state's target for codes 1 to 30.
INICIO = [2, 3, 4, 5, 6, 13, 6, 12, 19, 24, 6, 77, 6, 60, 53, 60, 78, 80, 87, 97, 99, 101, 6, 100, 102, 111, 6,
          102, 102, 100]
# The patterns of one character: stored gap values before and after it.
UM_CARACTERE = {"'": [1, 1], "-": [1, 4], ".": [1, 0]}
POR_LETRA = [0, 1]


def codigo(c):
    for i, grupo in enumerate(CODIGOS):
        if c in grupo:
            return i + 1
    raise ValueError("no letter code for %r" % c)


def le_padroes(caminho):
    """Classes (name to sorted codes) and patterns, in file order."""
    classes, padroes = {}, []
    with open(caminho, encoding="utf-8") as f:
        for linha in f:
            linha = linha.split("#", 1)[0].strip()
            if not linha:
                continue
            if "=" in linha:
                nome, letras = (x.strip() for x in linha.split("=", 1))
                classes[nome] = sorted({codigo(c) for c in letras.split()})
            else:
                padroes.append(linha)
    return classes, padroes


def expande(padrao, classes):
    """Every (codes, stored gaps) that the pattern stands for."""
    opcoes, gaps = [], [0]
    for c in padrao:
        if c.isdigit():
            gaps[-1] = int(c) + 1
        else:
            opcoes.append(classes[c] if c in classes else [codigo(c)])
            gaps.append(0)
    if len(opcoes) > MAX_VALORES - 1 + (gaps[0] == 0):
        raise ValueError("pattern too long: " + padrao)
    return [(list(codigos), gaps) for codigos in itertools.product(*opcoes)]


class Trie:
    def __init__(self):
        self.filhos = [{}, {}]  # node 0 is the dead state, 1 the root
        self.valores = [[0] * MAX_VALORES, [0] * MAX_VALORES]
        self.profundidade = [0, 0]

    def insere(self, codigos, gaps):
        no = 1
        for c in codigos:
            if c not in self.filhos[no]:
                self.filhos.append({})
                self.valores.append([0] * MAX_VALORES)
                self.profundidade.append(self.profundidade[no] + 1)
                self.filhos[no][c] = len(self.filhos) - 1
            no = self.filhos[no][c]
        m = len(codigos)
        for k in range(min(m, MAX_VALORES - 1) + 1):
            self.valores[no][k] = max(self.valores[no][k], gaps[m - k])


def automato(trie):
    """Complete transitions and values with the failure links folded in."""
    n = len(trie.filhos)
    trans = [[0] * NUM_CODIGOS for _ in range(n)]
    vals = [list(v) for v in trie.valores]
    falha = [1] * n
    fila = [1]
    while fila:
        s = fila.pop(0)
        if s != 1:
            vals[s] = [max(a, b) for a, b in zip(vals[s], vals[falha[s]])]
        for c in range(1, NUM_CODIGOS):
            f = trie.filhos[s].get(c)
            if f is None:
                trans[s][c] = 1 if s == 1 else trans[falha[s]][c]
            else:
                falha[f] = 1 if s == 1 else trans[falha[s]][c]
                trans[s][c] = f
                fila.append(f)
    return trans, vals


def classes_equivalentes(estados, trans, vals):
    """Moore refinement: state to class, equal classes for equivalent states."""
    classe = {s: (0 if s == 0 else 1 + sorted({tuple(vals[t]) for t in estados if t}).index(tuple(vals[s])))
              for s in estados}
    while True:
        assinaturas = {s: (classe[s],) + tuple(classe[t] for t in trans[s]) for s in estados}
        ordem = sorted(set(assinaturas.values()))
        nova = {s: ordem.index(assinaturas[s]) for s in estados}
        if len(set(nova.values())) == len(set(classe.values())):
            return nova
        classe = nova


def alcancaveis(estados, trans):
    vistos, pilha = {0, 1}, [1]
    while pilha:
        for t in trans[pilha.pop()]:
            if t in estados and t not in vistos:
                vistos.add(t)
                pilha.append(t)
    return vistos


def funde(estados, trans, u, v):
    """Sends every transition into v to u and drops v."""
    for s in estados:
        trans[s] = [u if t == v else t for t in trans[s]]
    estados.discard(v)


def ajusta(trans, vals, profundidade):
    """The trie's automaton reduced to ESTADOS states; returns the kept states."""
    estados = set(range(len(trans)))
    classe = classes_equivalentes(estados, trans, vals)
    alvos = {}
    for cod, numero in enumerate(INICIO, start=1):
        alvos.setdefault(numero, []).append(trans[1][cod])
    for numero, grupo in alvos.items():
        if len({classe[s] for s in grupo}) != 1:
            letras = " ".join(CODIGOS[c - 1] for c, x in enumerate(INICIO, start=1) if x == numero)
            sys.exit("letters %s share start state %d but begin different patterns" % (letras, numero))
        for v in grupo[1:]:
            if v in estados and v != grupo[0]:
                funde(estados, trans, grupo[0], v)
    estados &= alcancaveis(estados, trans)
    protegidos = {0, 1} | {trans[1][c] for c in range(1, NUM_CODIGOS)}
    minimo = len(set(classe[s] for s in estados)) + len(protegidos) - len({classe[s] for s in protegidos})
    if len(estados) < ESTADOS:
        sys.exit("the patterns give %d states, fewer than the table's %d" % (len(estados), ESTADOS))
    if minimo > ESTADOS:
        sys.exit("the patterns need %d states, more than the table's %d" % (minimo, ESTADOS))
    representante = {}
    for s in sorted(estados, key=lambda s: (profundidade[s], s)):
        representante.setdefault(classe[s], s)
    candidatos = sorted((s for s in estados if s not in protegidos and representante[classe[s]] != s),
                        key=lambda s: (-profundidade[s], -s))
    for v in candidatos:
        if len(estados) == ESTADOS:
            break
        copia_trans = [list(t) for t in trans]
        copia_estados = set(estados)
        funde(estados, trans, representante[classe[v]], v)
        estados &= alcancaveis(estados, trans)
        if len(estados) < ESTADOS:
            trans[:] = copia_trans
            estados = copia_estados
    if len(estados) != ESTADOS:
        sys.exit("could not fold the automaton to %d states (%d)" % (ESTADOS, len(estados)))
    sys.stderr.write("%d trie states folded to %d; the patterns need at least %d\n" % (len(trans), ESTADOS, minimo))
    return estados


def numera(estados, trans):
    """New numbers: 0 dead, 1 start, the start's targets as INICIO lists them,
    the other states breadth first."""
    novo = {0: 0, 1: 1}
    for cod, numero in enumerate(INICIO, start=1):
        novo[trans[1][cod]] = numero
    livres = (x for x in range(2, ESTADOS) if x not in set(INICIO))
    fila, vistos = [1], {1}
    while fila:
        s = fila.pop(0)
        for t in trans[s]:
            if t not in vistos:
                vistos.add(t)
                fila.append(t)
                if t not in novo:
                    novo[t] = next(livres)
    assert sorted(novo.values()) == list(range(ESTADOS))
    return novo


def compila(caminho):
    classes, padroes = le_padroes(caminho)
    trie = Trie()
    for cod in range(1, NUM_CODIGOS):
        trie.insere([cod], UM_CARACTERE.get(CODIGOS[cod - 1], POR_LETRA))
    for p in padroes:
        for codigos, gaps in expande(p, classes):
            trie.insere(codigos, gaps)
    trans, vals = automato(trie)
    estados = ajusta(trans, vals, trie.profundidade)
    novo = numera(estados, trans)
    tabela_t = [None] * ESTADOS
    tabela_v = [None] * ESTADOS
    for s in estados:
        tabela_t[novo[s]] = [novo[t] for t in trans[s]] if s else [0] * NUM_CODIGOS
        tabela_v[novo[s]] = vals[s] if s else [0] * MAX_VALORES
    tabela_v[1] = [0] * MAX_VALORES
    for cod, nome in ((1, "'"), (2, "-"), (3, ".")):
        esperado = UM_CARACTERE[nome][::-1] + [0] * (MAX_VALORES - 2)
        assert tabela_v[INICIO[cod - 1]] == esperado, nome
    return tabela_t, tabela_v


def mapa():
    m = [0] * 256
    for i, grupo in enumerate(CODIGOS):
        for c in grupo:
            for x in {c, c.upper()}:
                b = x.encode("cp1252")
                if len(b) == 1:
                    m[b[0]] = i + 1
    return m


def escreve(o, trans, vals):
    o.write("// Reached by no export: kept as a designed part of the system; the tests call it.\n")
    o.write("// Generated by tools/hifen/gera_tabela.py from tools/hifen/padroes.txt; do not edit.\n")
    o.write('#include "spelling/sem_exportacao/Hifenizacao.h"\n\nnamespace cotejo {\n\n')
    o.write("const AutomatoHifenizacaoTabela AutomatoHifenizacao = {\n    {")
    o.write(", ".join(str(x) for x in mapa()))
    o.write("},\n    '.',\n    1,\n    %d,\n    {\n" % MAX_VALORES)
    for linha in trans:
        o.write("        {" + ", ".join(str(x) for x in linha) + "},\n")
    o.write("    },\n    {\n")
    for linha in vals:
        o.write("        {" + ", ".join(str(x) for x in linha) + "},\n")
    o.write("    },\n};\n\n}  // namespace cotejo\n")


def main():
    caminho = os.path.join(os.path.dirname(os.path.abspath(__file__)), "padroes.txt")
    trans, vals = compila(caminho)
    escreve(sys.stdout, trans, vals)


if __name__ == "__main__":
    main()
