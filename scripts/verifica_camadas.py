#!/usr/bin/python3
"""Fails when an include of src/ runs up the layers, or when a source file
defines members of a class that another layer's header declares.

From the bottom the layers are: platform, base (what every layer uses),
lexicon, spelling, checker (the checker object and its tables), items (the
review's items and tokenizer), word analysis, parser, grammar, review run,
interface (the exports alone). A file sits in the layer of the longest path
prefix the folder map gives it.

    scripts/verifica_camadas.py [--mapa futuro|hoje|FILE] [--raiz DIR]

"futuro" (the default) is the layout the folders are meant to have; "hoje"
describes the tree before the move, so that its faults can be listed. A map
file has one "prefix layer" pair per line, prefixes relative to src/ ('#'
starts a comment). Exits 1 on any fault, 2 on a file the map leaves out."""
import argparse
import os
import re
import sys

CAMADAS = ["platform", "base", "lexicon", "spelling", "checker", "items",
           "word_analysis", "parser", "grammar", "review", "interface"]

MAPAS = {
    "futuro": {c: c for c in CAMADAS},
    # Before the move review/ is one folder; its items and tokenizer are
    # what the word analysis builds on, so the folder counts as that layer.
    "hoje": {
        "platform": "platform",
        "lexicon": "lexicon",
        "spelling": "spelling",
        "review": "items",
        "word_analysis": "word_analysis",
        "parser": "parser",
        "grammar": "grammar",
        "interface": "interface",
    },
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CLASSE = re.compile(r"^\s*(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{")
# A member defined at namespace level: "Type Class::Name(" or "Class::Class(".
MEMBRO = re.compile(r"^(?!\s)(?:[\w:<>,\*&\s]+?\s+[\*&]*)?(\w+)::(~?\w+)\s*\(")


def le_mapa(nome):
    if nome in MAPAS:
        return MAPAS[nome]
    if not os.path.isfile(nome):
        sys.exit("no map %s: name %s or a map file" % (nome, " or ".join(MAPAS)))
    mapa = {}
    with open(nome, encoding="utf-8") as f:
        for n, linha in enumerate(f, 1):
            linha = linha.split("#", 1)[0].split()
            if not linha:
                continue
            if len(linha) != 2 or linha[1] not in CAMADAS:
                sys.exit("%s:%d: want 'prefix layer', layer one of %s" % (nome, n, " ".join(CAMADAS)))
            mapa[linha[0].rstrip("/")] = linha[1]
    return mapa


def camada(mapa, relativo):
    """The layer of a path relative to src/, by its longest mapped prefix."""
    partes = relativo.split("/")
    for k in range(len(partes), 0, -1):
        prefixo = "/".join(partes[:k])
        if prefixo in mapa:
            return mapa[prefixo]
    return None


def fontes(src):
    for pasta, _, arquivos in os.walk(src):
        for a in sorted(arquivos):
            if a.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(pasta, a), src).replace(os.sep, "/")


def resolve(src, relativo, alvo):
    """The included file relative to src/, or None for one outside src/."""
    for base in (os.path.dirname(relativo), ""):
        caminho = os.path.normpath(os.path.join(base, alvo)).replace(os.sep, "/")
        if os.path.isfile(os.path.join(src, caminho)):
            return caminho
    return None


def linhas(src, relativo):
    with open(os.path.join(src, relativo), encoding="utf-8", errors="replace") as f:
        return f.read().split("\n")


def includes_acima(src, mapa, arquivos):
    faltas = []
    for rel in arquivos:
        de = camada(mapa, rel)
        for n, texto in enumerate(linhas(src, rel), 1):
            m = INCLUDE.match(texto)
            alvo = m and resolve(src, rel, m.group(1))
            if not alvo:
                continue
            para = camada(mapa, alvo)
            if para and CAMADAS.index(para) > CAMADAS.index(de):
                faltas.append("src/%s:%d: %s includes %s (%s)" % (rel, n, de, para, alvo))
    return faltas


def membros_fora(src, mapa, arquivos):
    """Bodies of a class's members written in another layer than its header."""
    dono = {}
    for rel in arquivos:
        if rel.endswith(".h"):
            for texto in linhas(src, rel):
                m = CLASSE.match(texto)
                if m:
                    dono.setdefault(m.group(1), rel)
    achados = {}
    for rel in arquivos:
        if not rel.endswith(".cpp"):
            continue
        de = camada(mapa, rel)
        for texto in linhas(src, rel):
            m = MEMBRO.match(texto)
            cabecalho = m and dono.get(m.group(1))
            if not cabecalho or camada(mapa, cabecalho) == de:
                continue
            chave = (rel, m.group(1), cabecalho)
            achados[chave] = achados.get(chave, 0) + 1
    return ["src/%s: %d members of %s, declared in %s (%s), defined in %s" %
            (rel, n, classe, cab, camada(mapa, cab), camada(mapa, rel))
            for (rel, classe, cab), n in sorted(achados.items())]


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--mapa", default="futuro")
    p.add_argument("--raiz", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    a = p.parse_args()
    src = os.path.join(a.raiz, "src")
    mapa = le_mapa(a.mapa)
    arquivos = list(fontes(src))
    sem = [f for f in arquivos if camada(mapa, f) is None]
    if sem:
        print("no layer for:\n  " + "\n  ".join("src/" + f for f in sem))
        return 2
    faltas = includes_acima(src, mapa, arquivos)
    membros = membros_fora(src, mapa, arquivos)
    for f in faltas + membros:
        print(f)
    if faltas or membros:
        print("%d includes run up the layers; %d files define another layer's members" %
              (len(faltas), len(membros)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
