#!/usr/bin/python3
"""Function sizes of src/: count, median and the functions over a limit.

Reads the objects of the scratch build that scripts/codigo_inalcancado.py
makes (build it first), so that every function of src/ is counted once,
from its first line to its closing brace; a lambda counts in its function.
A function the compiler must inline has no symbol even in that build: its
debug information names it wherever a body of it was inlined.

    scripts/tamanho_funcoes.py [--build DIR] [--limite N]"""
import argparse
import collections
import glob
import os
import re
import statistics
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in scripts/
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codigo_inalcancado as ci  # noqa: E402


DIE = re.compile(r"^\s*<(\d+)><([0-9a-f]+)>: Abbrev Number: \d+ \((\w+)\)")
ATRIBUTO = re.compile(r"^\s*<[0-9a-f]+>\s+(DW_AT_\w+)\s*: (.*)$")
REFERENCIA = re.compile(r"<0x([0-9a-f]+)>")


def arquivos_da_linha(objeto):
    """decl_file number -> path, from the line table of the object's one unit."""
    r = subprocess.run(["readelf", "--debug-dump=line", objeto], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                       text=True, check=True)
    pastas, arquivos, tabela = {}, {}, None
    for linha in r.stdout.splitlines():
        if "The Directory Table" in linha:
            if pastas:
                break  # a second unit: the first is the object's own
            tabela = pastas
        elif "The File Name Table" in linha:
            tabela = arquivos
        elif not linha.strip() or "Line Number Statements" in linha:
            tabela = None if arquivos else tabela
        elif tabela is not None:
            campos = linha.split()
            if campos and campos[0].isdigit():
                nome = linha.rsplit(": ", 1)[-1].strip() if "(" in linha else campos[-1]
                tabela[int(campos[0])] = (campos[1], nome) if tabela is arquivos else nome
    raiz = pastas.get(0, "")
    caminhos = {}
    for n, (pasta, nome) in arquivos.items():
        base = pastas.get(int(pasta), "") if pasta.isdigit() else ""
        caminhos[n] = os.path.normpath(os.path.join(raiz, base, nome))
    return caminhos


def le_dies(objeto):
    """Offset -> {"tag", "pai" (the parent's offset), DW_AT_...: text} of
    every entry of the object's debug information."""
    r = subprocess.run(["readelf", "--debug-dump=info", objeto], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                       text=True, check=True)
    dies, pilha, atual = {}, [], None
    for linha in r.stdout.splitlines():
        m = DIE.match(linha)
        if m:
            nivel, deslocamento = int(m.group(1)), int(m.group(2), 16)
            del pilha[nivel:]
            atual = {"tag": m.group(3), "pai": pilha[-1] if pilha else None}
            dies[deslocamento] = atual
            pilha.append(deslocamento)
            continue
        m = ATRIBUTO.match(linha)
        if m and atual is not None:
            atual[m.group(1)] = m.group(2).strip()
    return dies


def referido(dies, die, atributo):
    m = REFERENCIA.search(die.get(atributo, ""))
    return dies.get(int(m.group(1), 16)) if m else None


def valor(dies, die, atributo):
    """An attribute's value; a definition outside its class, or an inlined
    body, keeps the rest on the entry it refers to."""
    while die is not None and atributo not in die:
        die = referido(dies, die, "DW_AT_specification") or referido(dies, die, "DW_AT_abstract_origin")
    return None if die is None else die[atributo].rsplit(": ", 1)[-1].split("\t")[0].strip()


def qualificado(dies, die):
    """The name with its namespaces and classes, as nm demangles it."""
    declaracao = die
    while referido(dies, declaracao, "DW_AT_specification"):
        declaracao = referido(dies, declaracao, "DW_AT_specification")
    nomes, pai = [valor(dies, die, "DW_AT_name") or "?"], declaracao["pai"]
    while pai is not None and dies[pai]["tag"] != "DW_TAG_compile_unit":
        nome = dies[pai].get("DW_AT_name")
        if nome:
            nomes.insert(0, nome.rsplit(": ", 1)[-1].strip())
        elif dies[pai]["tag"] == "DW_TAG_namespace":
            nomes.insert(0, "(anonymous namespace)")
        pai = dies[pai]["pai"]
    return "::".join(nomes)


def inlinadas(objeto):
    """(qualified name, file, line) of every function whose body was
    inlined into the object: the entries that an inlined call refers to.
    Lambdas are left out, as they count in their function."""
    dies = le_dies(objeto)
    origens = {id(o): o for d in dies.values() if d["tag"] == "DW_TAG_inlined_subroutine"
               for o in [referido(dies, d, "DW_AT_abstract_origin")] if o is not None}
    arquivos = arquivos_da_linha(objeto) if origens else {}
    achadas = []
    for die in origens.values():
        nome = qualificado(dies, die)
        arquivo, linha = valor(dies, die, "DW_AT_decl_file"), valor(dies, die, "DW_AT_decl_line")
        if "<lambda" in nome or not (arquivo and linha and arquivo.isdigit() and linha.isdigit()):
            continue
        if int(arquivo) in arquivos:
            achadas.append((nome, arquivos[int(arquivo)], int(linha)))
    return achadas


def mede(arquivo, linha, nome, vistos, medidas):
    """Adds the function `nome` defined at `arquivo`:`linha`, once."""
    if (nome, arquivo, linha) in vistos:
        return
    vistos.update({(nome, arquivo, linha), (arquivo, linha)})
    with open(arquivo, encoding="utf-8", errors="replace") as f:
        texto = f.read().split("\n")
    # What the compiler writes (an implicit destructor) points at its class.
    if texto[linha - 1].lstrip().startswith(("class ", "struct ")):
        return
    medidas.append((ci.extensao(texto, linha), os.path.relpath(arquivo, ci.RAIZ), nome))


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--build", default=os.path.join(ci.RAIZ, "build-inalcancado"))
    p.add_argument("--limite", type=int, default=100)
    a = p.parse_args()
    objetos = sorted(glob.glob(os.path.join(a.build, "CMakeFiles", "cotejo.dir", "src", "**", "*.o"), recursive=True))
    if not objetos:
        sys.exit("no objects under %s: run scripts/codigo_inalcancado.py first" % a.build)
    fonte = os.path.join(ci.RAIZ, "src") + os.sep
    vistos, medidas = set(), []
    for objeto in objetos:
        lugares, tipos = ci.definicoes(objeto), ci.tamanhos(objeto)
        funcoes = [s for s, (t, _) in tipos.items() if t in "tTW" and lugares.get(s, ("",))[0].startswith(fonte)]
        nomes = ci.demangle(funcoes)
        for s in funcoes:
            if "{lambda" not in nomes[s]:
                mede(*lugares[s], nomes[s], vistos, medidas)
    # After every object's symbols: a function inlined in one object and
    # emitted in another is measured once, under its symbol's name.
    for objeto in objetos:
        for nome, arquivo, linha in inlinadas(objeto):
            if arquivo.startswith(fonte) and (arquivo, linha) not in vistos:
                mede(arquivo, linha, nome + " (inlined)", vistos, medidas)
    tamanhos = [m[0] for m in medidas]
    longas = sorted((m for m in medidas if m[0] > a.limite), reverse=True)
    print("%d functions; median %g lines, mean %.1f; %d over %d lines" %
          (len(tamanhos), statistics.median(tamanhos), statistics.mean(tamanhos), len(longas), a.limite))
    for n, arquivo, nome in longas:
        print("  %4d  %s  %s" % (n, arquivo, nome))
    por_pasta = collections.Counter(m[1].split("/")[1] for m in longas)
    print("over the limit by folder: " + ", ".join("%s %d" % kv for kv in sorted(por_pasta.items())))


if __name__ == "__main__":
    main()
