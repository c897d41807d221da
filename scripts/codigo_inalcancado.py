#!/usr/bin/python3
"""Lists the functions and tables of src/ that none of the 18 exports reaches.

Builds the shared library in a scratch folder with every function and table
in a section of its own, links it with --gc-sections, and reads what the
linker throws away. The roots are the exported symbols and the load-time
constructors, so what is left out is code only the tests call. The
sem_exportacao/ folders are outside the shared library and so not listed.

    scripts/codigo_inalcancado.py [--build DIR] [--jobs N] [--nomes] [--verifica]

--verifica fails on an unreached function not labelled in its source: a
comment saying "Reached by no export" (or "No export reaches") in the lines
that run without a blank from the comment to the definition.

The scratch build is unoptimised and never inlines, so that a function
inlined into live code is not taken for dead. A virtual function counts as
reached once its class's table of virtual functions is, called or not.
Line counts run from the definition's first line to its closing brace."""
import argparse
import collections
import os
import re
import subprocess
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REMOVIDA = re.compile(r"removing unused section '([^']+)' in file '([^']+)'")
PREFIXOS = (".text.", ".rodata.", ".data.rel.ro.local.", ".data.rel.ro.", ".data.rel.local.", ".data.", ".bss.")


def compila(build, jobs):
    flags = "-ffunction-sections -fdata-sections -fno-inline"
    cmake = ["cmake", "-S", RAIZ, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
             "-DCOTEJO_TESTS=OFF", "-DCOTEJO_BENCH=OFF", "-DCMAKE_CXX_FLAGS=" + flags,
             "-DCMAKE_SHARED_LINKER_FLAGS=-Wl,--gc-sections -Wl,--print-gc-sections"]
    subprocess.run(cmake, check=True, stdout=subprocess.DEVNULL)
    for nome in os.listdir(build):
        if nome.startswith("libcotejo.so"):
            os.remove(os.path.join(build, nome))  # the linker reports only when it links
    r = subprocess.run(["cmake", "--build", build, "--target", "cotejo", "-j", str(jobs)],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if r.returncode:
        sys.exit(r.stdout)
    return r.stdout


def simbolo(secao):
    for p in PREFIXOS:
        if secao.startswith(p):
            return p.split(".")[1], secao[len(p):]
    return None, None


def definicoes(objeto):
    """Mangled symbol -> (source file, line) of an object's definitions."""
    r = subprocess.run(["nm", "-l", "--defined-only", objeto], stdout=subprocess.PIPE, text=True, check=True)
    lugares = {}
    for linha in r.stdout.splitlines():
        partes = linha.split("\t")
        campos = partes[0].split()
        if len(partes) < 2 or len(campos) < 3:
            continue
        arquivo, _, numero = partes[1].rpartition(":")
        if numero.split()[0].isdigit():
            lugares[campos[2]] = (arquivo, int(numero.split()[0]))
    return lugares


def tamanhos(objeto):
    """Mangled symbol -> (nm type letter, size in bytes)."""
    r = subprocess.run(["nm", "-S", "--defined-only", objeto], stdout=subprocess.PIPE, text=True, check=True)
    return {c[3]: (c[2], int(c[1], 16)) for c in (l.split() for l in r.stdout.splitlines()) if len(c) == 4}


def fonte_do_objeto(objeto):
    """src/X.cpp of CMakeFiles/cotejo.dir/src/X.cpp.o."""
    caminho = objeto.replace(os.sep, "/")
    return os.path.join(RAIZ, caminho[caminho.index("/src/") + 1:-len(".o")])


def demangle(nomes):
    if not nomes:
        return {}
    r = subprocess.run(["c++filt"], input="\n".join(nomes), stdout=subprocess.PIPE, text=True, check=True)
    return dict(zip(nomes, r.stdout.splitlines()))


def extensao(linhas, inicio):
    """Lines from `inicio` (1-based) to the brace that closes the first one
    opened there, or 1 for a definition without braces."""
    profundidade, aberto = 0, False
    for n in range(inicio - 1, len(linhas)):
        texto = re.sub(r'"(\\.|[^"\\])*"|\'(\\.|[^\'\\])*\'|//.*', "", linhas[n])
        for c in texto:
            if c == "{":
                profundidade, aberto = profundidade + 1, True
            elif c == "}":
                profundidade -= 1
        if (aberto and profundidade <= 0) or (not aberto and texto.rstrip().endswith(";")):
            return n - inicio + 2
    return 1


ROTULO = re.compile(r"reached by no export|no export reaches", re.I)


def rotulada(linhas, inicio):
    """Whether a label stands in the paragraph that ends at line `inicio` (1-based)."""
    for n in range(inicio - 1, -1, -1):
        if not linhas[n].strip():
            return False
        if ROTULO.search(linhas[n]):
            return True
    return False


def sem_rotulo(por_arquivo):
    faltas = []
    for arquivo in sorted(por_arquivo):
        with open(os.path.join(RAIZ, arquivo), encoding="utf-8", errors="replace") as f:
            linhas = f.read().split("\n")
        for kind, nome, linha, _ in sorted(por_arquivo[arquivo], key=lambda i: i[2]):
            if kind == "function" and not rotulada(linhas, linha):
                faltas.append("%s:%d: %s is reached by no export and not labelled" % (arquivo, linha, nome))
    return faltas


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--build", default=os.path.join(RAIZ, "build-inalcancado"))
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--nomes", action="store_true", help="name every function and table")
    p.add_argument("--verifica", action="store_true", help="fail on an unlabelled unreached function")
    a = p.parse_args()
    saida = compila(os.path.abspath(a.build), a.jobs)
    removidas = collections.defaultdict(list)
    for m in REMOVIDA.finditer(saida):
        secao, objeto = m.groups()
        if "/src/" in objeto.replace(os.sep, "/"):
            removidas[os.path.join(a.build, objeto) if not os.path.isabs(objeto) else objeto].append(secao)

    fonte = os.path.join(RAIZ, "src") + os.sep
    vistos = set()
    por_arquivo = collections.defaultdict(list)  # file -> [(kind, name, lines)]
    inteiros = []
    for objeto, secoes in sorted(removidas.items()):
        lugares, medidas = definicoes(objeto), tamanhos(objeto)
        mortas = set()
        itens = []
        for s in secoes:
            tipo, nome = simbolo(s)
            if not nome or nome not in lugares or not lugares[nome][0].startswith(fonte):
                continue
            if tipo == "text":
                mortas.add(nome)
            # A scalar constant is emitted as data only because nothing is optimised.
            elif medidas.get(nome, ("", 0))[1] <= 8:
                continue
            itens.append((tipo, nome) + lugares[nome])
        nomes = demangle([i[1] for i in itens])
        for tipo, nome, arquivo, linha in itens:
            # A lambda's lines are its function's; a constructor's variants are one.
            if "{lambda" in nomes[nome] or (nomes[nome], arquivo, linha) in vistos:
                continue
            vistos.add((nomes[nome], arquivo, linha))
            with open(arquivo, encoding="utf-8", errors="replace") as f:
                n = extensao(f.read().split("\n"), linha)
            kind = "function" if tipo == "text" else "table"
            por_arquivo[os.path.relpath(arquivo, RAIZ)].append((kind, nomes[nome], linha, n))
        proprio = fonte_do_objeto(objeto)
        funcoes = {s for s, (t, _) in medidas.items() if t in "tT" and lugares.get(s, ("",))[0] == proprio}
        if funcoes and funcoes <= mortas:
            inteiros.append(os.path.relpath(proprio, RAIZ))

    if a.verifica:
        faltas = sem_rotulo(por_arquivo)
        print("\n".join(faltas + ["%d unreached functions are not labelled" % len(faltas)]))
        return 1 if faltas else 0

    total = collections.Counter()
    for arquivo in sorted(por_arquivo):
        itens = por_arquivo[arquivo]
        f = [i for i in itens if i[0] == "function"]
        t = [i for i in itens if i[0] == "table"]
        linhas_f, linhas_t = sum(i[3] for i in f), sum(i[3] for i in t)
        total.update(funcoes=len(f), linhas_f=linhas_f, tabelas=len(t), linhas_t=linhas_t)
        print("%s: %d functions, %d lines; %d tables, %d lines" % (arquivo, len(f), linhas_f, len(t), linhas_t))
        if a.nomes:
            for kind, nome, linha, n in sorted(itens, key=lambda i: i[2]):
                print("    %5d  %4d lines  %s %s" % (linha, n, kind, nome))
    print("files whose every function is unreached: " + (", ".join(sorted(set(inteiros))) or "none"))
    print("total: %(funcoes)d functions, %(linhas_f)d lines; %(tabelas)d tables, %(linhas_t)d lines" % total)
    return 0


if __name__ == "__main__":
    sys.exit(main())
