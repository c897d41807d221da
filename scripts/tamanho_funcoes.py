#!/usr/bin/python3
"""Function sizes of src/: count, median and the functions over a limit.

Reads the objects of the scratch build that scripts/codigo_inalcancado.py
makes (build it first), so that every function of src/ is counted once,
from its first line to its closing brace; a lambda counts in its function.

    scripts/tamanho_funcoes.py [--build DIR] [--limite N]"""
import argparse
import collections
import glob
import os
import statistics
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in scripts/
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codigo_inalcancado as ci  # noqa: E402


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
            arquivo, linha = lugares[s]
            chave = (nomes[s], arquivo, linha)
            if "{lambda" in nomes[s] or chave in vistos:
                continue
            vistos.add(chave)
            with open(arquivo, encoding="utf-8", errors="replace") as f:
                texto = f.read().split("\n")
            # What the compiler writes (an implicit destructor) points at its class.
            if texto[linha - 1].lstrip().startswith(("class ", "struct ")):
                continue
            medidas.append((ci.extensao(texto, linha), os.path.relpath(arquivo, ci.RAIZ), nomes[s]))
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
