#!/usr/bin/python3
"""Fails when an include of src/ runs up the layers, when a forward
declaration names a class that a higher layer's header defines, when a
live file below the exports includes the header of the one engine object
(the review hands them the engine), when a source file defines members of
a class that another layer's header declares, or when the command in cli/
includes a header of the library other than the public one, or when a
source file of src/ or cli/ does not open with a comment line on its job
or is not UTF-8.

From the bottom the layers are: platform, base (what every layer uses),
lexicon, spelling, checker (the checker object and its tables), items (the
review's items and tokenizer), word analysis, parser, grammar, review run,
interface (the exports alone). A file sits in the layer of the longest path
prefix the folder map gives it; by default each layer is its folder.

    scripts/verifica_camadas.py [--mapa FILE] [--raiz DIR]

A map file has one "prefix layer" pair per line, prefixes relative to src/
('#' starts a comment). Exits 1 on any fault, 2 on a file the map leaves out."""
import argparse
import os
import re
import sys

CAMADAS = ["platform", "base", "lexicon", "spelling", "checker", "items",
           "word_analysis", "parser", "grammar", "review", "interface"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CLASSE = re.compile(r"^\s*(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{")
# A member defined at namespace level: "Type Class::Name(" or "Class::Class(".
MEMBRO = re.compile(r"^(?!\s)(?:[\w:<>,\*&\s]+?\s+[\*&]*)?(\w+)::(~?\w+)\s*\(")


QUALQUER_INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
DECLARACAO = re.compile(r"^(?:class|struct)\s+(\w+)\s*;")

# The forward declarations up the layers still there, each a pointer that
# a lower layer keeps to an object a higher one makes: (file, class).
# Nothing may join them.
DECLARACOES_CONHECIDAS = {
    ("items/Item.h", "CatFRASE"),
    ("items/Item.h", "AnalisePalavra"),
    ("items/Item.h", "LocucaoAdverbial"),
    ("items/Item.h", "LocucaoConjuntiva"),
    ("items/TextoItens.h", "BuscaCasamento"),
    ("parser/BuscaCasamento.h", "CatNaoTerminal"),
}


def le_mapa(nome):
    if nome is None:
        return {c: c for c in CAMADAS}
    if not os.path.isfile(nome):
        sys.exit("no map file %s" % nome)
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


def donos(src, arquivos):
    """The header that defines each class, by the class's name."""
    dono = {}
    for rel in arquivos:
        if rel.endswith(".h"):
            for texto in linhas(src, rel):
                m = CLASSE.match(texto)
                if m:
                    dono.setdefault(m.group(1), rel)
    return dono


def declaracoes_acima(src, mapa, arquivos, dono):
    """Forward declarations at namespace level (unindented) of a class that
    a higher layer defines: the include check cannot see them."""
    faltas = []
    for rel in arquivos:
        de = camada(mapa, rel)
        for n, texto in enumerate(linhas(src, rel), 1):
            m = DECLARACAO.match(texto)
            cabecalho = m and dono.get(m.group(1))
            if not cabecalho or (rel, m.group(1)) in DECLARACOES_CONHECIDAS:
                continue
            para = camada(mapa, cabecalho)
            if para and CAMADAS.index(para) > CAMADAS.index(de):
                faltas.append("src/%s:%d: %s declares %s of %s (%s)" % (rel, n, de, m.group(1), para, cabecalho))
    return faltas


# The process's one engine object: the exports name it, the file that
# defines it, and code no export reaches.
OBJETO_GLOBAL = "checker/VerificadorGlobal.h"
PODEM_NOMEAR_GLOBAL = ("interface/", "checker/Verificador.cpp", OBJETO_GLOBAL)


def global_abaixo(src, arquivos):
    faltas = []
    for rel in arquivos:
        if rel.startswith(PODEM_NOMEAR_GLOBAL) or "/sem_exportacao/" in rel:
            continue
        for n, texto in enumerate(linhas(src, rel), 1):
            m = INCLUDE.match(texto)
            if m and resolve(src, rel, m.group(1)) == OBJETO_GLOBAL:
                faltas.append("src/%s:%d: includes %s: take the engine from the review" % (rel, n, OBJETO_GLOBAL))
    return faltas


def membros_fora(src, mapa, arquivos, dono):
    """Bodies of a class's members written in another layer than its header."""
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


def includes_do_comando(raiz):
    """The command reaches the library through the public header alone; its
    own headers are its own."""
    cli, include, src = (os.path.join(raiz, d) for d in ("cli", "include", "src"))
    publico = os.path.join(include, "cotejo.h")
    faltas = []
    for pasta, _, arquivos in os.walk(cli):
        for a in sorted(arquivos):
            if not a.endswith((".h", ".cpp")):
                continue
            caminho = os.path.join(pasta, a)
            with open(caminho, encoding="utf-8", errors="replace") as f:
                for n, texto in enumerate(f, 1):
                    m = QUALQUER_INCLUDE.match(texto)
                    if not m:
                        continue
                    bases = ([pasta] if m.group(1) == '"' else []) + [include, src]
                    alvos = [os.path.normpath(os.path.join(b, m.group(2))) for b in bases]
                    alvo = next((c for c in alvos if os.path.isfile(c)), None)
                    if not alvo or alvo == publico or alvo.startswith(cli + os.sep):
                        continue
                    if alvo.startswith((include + os.sep, src + os.sep)):
                        faltas.append("%s:%d: the command includes %s, not the public header" %
                                      (os.path.relpath(caminho, raiz), n, os.path.relpath(alvo, raiz)))
    return faltas


def sem_linha_do_oficio(raiz):
    """Each source file opens with a comment on its job, for the reader who
    lands in it from a search, and is UTF-8 throughout: the library's
    Windows-1252 texts are written with \\x escapes."""
    faltas = []
    for d in ("src", "cli"):
        for pasta, _, arquivos in os.walk(os.path.join(raiz, d)):
            for a in sorted(arquivos):
                if not a.endswith((".h", ".cpp")):
                    continue
                caminho = os.path.join(pasta, a)
                with open(caminho, "rb") as f:
                    bytes_ = f.read()
                texto = bytes_.decode("utf-8", errors="replace")
                if not texto.startswith("// "):
                    faltas.append("%s:1: no comment line on the file's job" % os.path.relpath(caminho, raiz))
                try:
                    bytes_.decode("utf-8")
                except UnicodeDecodeError as e:
                    linha = bytes_[:e.start].count(b"\n") + 1
                    faltas.append("%s:%d: not UTF-8" % (os.path.relpath(caminho, raiz), linha))
    return faltas


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--mapa", metavar="FILE", help="a map file instead of one folder per layer")
    p.add_argument("--raiz", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    a = p.parse_args()
    src = os.path.join(a.raiz, "src")
    mapa = le_mapa(a.mapa)
    arquivos = list(fontes(src))
    sem = [f for f in arquivos if camada(mapa, f) is None]
    if sem:
        print("no layer for:\n  " + "\n  ".join("src/" + f for f in sem))
        return 2
    dono = donos(src, arquivos)
    faltas = includes_acima(src, mapa, arquivos)
    declaracoes = declaracoes_acima(src, mapa, arquivos, dono)
    globais = global_abaixo(src, arquivos)
    membros = membros_fora(src, mapa, arquivos, dono)
    comando = includes_do_comando(a.raiz)
    oficio = sem_linha_do_oficio(a.raiz)
    for f in faltas + declaracoes + globais + membros + comando + oficio:
        print(f)
    if faltas or declaracoes or globais or membros or comando or oficio:
        print("%d includes run up the layers; %d forward declarations point up them; "
              "%d includes below the exports reach the one engine object; "
              "%d files define another layer's members; %d includes of the command reach past the public header; "
              "%d files do not open with a line on their job or are not UTF-8" %
              (len(faltas), len(declaracoes), len(globais), len(membros), len(comando), len(oficio)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
