"""The two sides of the comparison: each build's measurer, compiled from one
source against that build's own library, its lookups, and the review of
both sides in processes of their own, taking turns on the same sentences."""
import dataclasses
import os
import re
import select
import subprocess
import sys
import time
from typing import NamedTuple

import medidas

AQUI = os.path.dirname(os.path.abspath(__file__))
MEDIDOR = os.path.join(AQUI, "medidor.cpp")
# Sentences a review process takes in one turn before the other side's takes its own.
VEZ = 50


@dataclasses.dataclass
class Lado:
    """A column of the comparison: a build, the lexicon it reviews with, and
    the output folder of its measurer; what it measured is filled in as the
    run goes."""
    coluna: str
    build: str
    lexico: str
    saida: str
    base: bool = False  # a build of its own, not this one
    anterior: bool = False  # the lexicon of main before its second edition
    nota: str = ""  # how the column was made, for the report
    medidor: str = ""
    leituras: medidas.Leituras = None
    revisao: medidas.Revisao = None


class Entradas(NamedTuple):
    """The measurers' input files: hunspell's affix files and dictionary, and
    the word and sentence lists, each written by grava_duas."""
    aff: str
    dic: str
    aff_sem_break: str
    lista: str
    texto: str
    hifen: str
    frases: str


def grava_duas(base, linhas):
    """The lines in the library's encoding (base.cp1252) and in UTF-8 (base.txt);
    each line must fit Windows-1252."""
    with open(base + ".txt", "w", encoding="utf-8") as f:
        f.writelines(l + "\n" for l in linhas)
    with open(base + ".cp1252", "wb") as f:
        f.writelines(l.encode("cp1252") + b"\n" for l in linhas)


def cache_cmake(build):
    d = {}
    caminho = os.path.join(build, "CMakeCache.txt")
    if os.path.exists(caminho):
        with open(caminho) as f:
            for l in f:
                m = re.match(r"^([A-Za-z_]+):[A-Z]+=(.*)$", l)
                if m:
                    d[m.group(1)] = m.group(2)
    return d


def revisao_git(fonte):
    """The short revision of a source tree, marked when it has changes of its own."""
    rev = subprocess.run(["git", "-C", fonte, "rev-parse", "--short=7", "HEAD"], capture_output=True, text=True)
    if rev.returncode:
        return None
    sujo = subprocess.run(["git", "-C", fonte, "status", "--porcelain", "--untracked-files=no"],
                          capture_output=True, text=True).stdout.strip()
    return rev.stdout.strip() + (" with uncommitted changes" if sujo else "")


def compila_medidor(build, destino):
    """This source compiled against the build's static library and its own
    headers (the budget's limits and counters are that build's), with the
    flags of the default build type."""
    cache = cache_cmake(build)
    fonte = cache.get("CMAKE_HOME_DIRECTORY")
    nucleo = os.path.join(build, "libcotejo_core.a")
    if not fonte or not os.path.exists(nucleo):
        sys.exit(f"compara: {build} is not a built tree of cotejo (no CMakeCache.txt or libcotejo_core.a)")
    hunspell = subprocess.run(["pkg-config", "--cflags", "--libs", "hunspell"], capture_output=True, text=True,
                              check=True).stdout.split()
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    cxx = cache.get("CMAKE_CXX_COMPILER") or "c++"
    subprocess.run([cxx, "-std=c++20", "-O2", "-g", "-DNDEBUG", "-I", os.path.join(fonte, "include"), "-I",
                    os.path.join(fonte, "src"), MEDIDOR, nucleo, *hunspell, "-pthread", "-o", destino], check=True)
    return destino


def constroi_base(raiz, rev, saida, jobs):
    """Revision rev exported from git and built by its own Makefile: library,
    commands and lexicon. Kept in the output folder, so that a second run
    only checks it. Returns the build folder and the full revision."""
    sha = subprocess.run(["git", "-C", raiz, "rev-parse", "--verify", rev + "^{commit}"], capture_output=True,
                         text=True)
    if sha.returncode:
        sys.exit(f"compara: {rev} is not a revision of this checkout")
    sha = sha.stdout.strip()
    fonte = os.path.join(saida, f"base-{sha[:12]}")
    if not os.path.exists(os.path.join(fonte, "Makefile")):
        os.makedirs(fonte, exist_ok=True)
        arquivo = subprocess.run(["git", "-C", raiz, "archive", sha], capture_output=True, check=True)
        subprocess.run(["tar", "-x", "-C", fonte], input=arquivo.stdout, check=True)
    # The outer make's settings are not the base's.
    ambiente = {k: v for k, v in os.environ.items() if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL", "MAKEOVERRIDES")}
    subprocess.run(["make", "-C", fonte, "BUILD=build", f"JOBS={jobs}",
                    "CMAKE_FLAGS=-DCOTEJO_TESTS=OFF -DCOTEJO_BENCH=OFF", "build", "lexicon"], check=True, env=ambiente)
    return os.path.join(fonte, "build"), sha


def leituras(lado, entradas, saida):
    """The side's lookups: throughput on the word list beside hunspell's check,
    which running-text words have readings, and which hyphenated tokens."""
    pasta = os.path.join(saida, "leituras")
    os.makedirs(pasta, exist_ok=True)
    subprocess.run([lado.medidor, "leituras", "--lexico", lado.lexico, "--aff", entradas.aff,
                    "--aff-sem-break", entradas.aff_sem_break, "--dic", entradas.dic, "--lista",
                    entradas.lista, "--texto", entradas.texto, "--hifen", entradas.hifen, "--saida", pasta],
                   check=True)
    return medidas.le_leituras(pasta)


class Revisor:
    """One side's review process. It reviews the sentences it is handed, turn
    by turn; one that outlasts teto seconds is stopped, named, and a new
    process goes on after it."""

    def __init__(self, lado, frases, saida, teto):
        self.saida = saida
        os.makedirs(saida, exist_ok=True)
        self.cada = os.path.join(saida, "frases_revistas.tsv")
        if os.path.exists(self.cada):
            os.remove(self.cada)
        self.comando = [lado.medidor, "revisao", "--lexico", lado.lexico, "--frases", frases, "--saida", saida]
        self.teto, self.proc, self.pico, self.paradas, self.tempo = teto, None, 0, [], 0.0

    def _fim(self, matar):
        if matar:
            self.proc.kill()
        else:
            self.proc.stdin.close()
        _, estado, uso = os.wait4(self.proc.pid, 0)
        self.pico = max(self.pico, uso.ru_maxrss)
        self.proc = None
        return os.waitstatus_to_exitcode(estado)

    def _ultima(self, antes):
        feitas = medidas.le_frases(self.cada)
        return max([antes] + [x.i for x in feitas])

    def vez(self, de, ate):
        inicio = time.time()
        while de < ate:
            if not self.proc:
                self.proc = subprocess.Popen(self.comando, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            self.proc.stdin.write(f"{de} {ate}\n")
            self.proc.stdin.flush()
            tamanho, quando, motivo = -1, time.time(), None
            while True:
                if select.select([self.proc.stdout], [], [], 0.05)[0]:
                    if self.proc.stdout.readline() == "pronto\n":
                        de = ate
                        break
                    codigo = self._fim(False)
                    if codigo > 0:
                        sys.exit(f"compara: the review failed ({codigo})")
                    motivo = f"crashed (signal {-codigo})"
                    break
                t = os.path.getsize(self.cada) if os.path.exists(self.cada) else 0
                if t != tamanho:
                    tamanho, quando = t, time.time()
                elif time.time() - quando > self.teto:
                    self._fim(True)
                    motivo = "stopped"
                    break
            if motivo:
                i = self._ultima(de - 1) + 1
                self.paradas.append(medidas.Parada(i, time.time() - quando, motivo))
                de = i + 1
        self.tempo += time.time() - inicio

    def encerra(self):
        if self.proc:
            self._fim(False)
        return medidas.Revisao(**medidas.le_chaves(os.path.join(self.saida, "revisao.tsv")),
                               cada=medidas.le_frases(self.cada), pico_kib=self.pico, paradas=self.paradas,
                               teto=self.teto)


def revisa_em_turnos(lados, frases, n, limite, teto=20):
    """Every side reviews the same sentences, a turn each in alternating
    order, each in its own process; no turn starts once a side has spent
    limite seconds. Returns each side's figures."""
    revisores = [Revisor(l, frases, os.path.join(l.saida, "revisao"), teto) for l in lados]
    de, k = 0, 0
    while de < n and all(r.tempo < limite for r in revisores):
        ate = min(n, de + VEZ)
        for r in (revisores if k % 2 == 0 else revisores[::-1]):
            r.vez(de, ate)
        de, k = ate, k + 1
    return [r.encerra() for r in revisores]


def reexamina(lado, r, frases):
    """The side's cut searches reviewed again with the node cap lifted. Each
    gets the limit that cut it: the node cap when the run said so, or when,
    without the cap, the search ends within the steps or makes more nodes
    than the cap allows; the step budget otherwise (the same search, so the
    same cut)."""
    cortadas = [x for x in r.cada if r.cortada(x)]
    r.reexame = {}
    if not cortadas:
        return
    pasta = os.path.join(lado.saida, "reexame")
    os.makedirs(pasta, exist_ok=True)
    indices = os.path.join(pasta, "indices.txt")
    with open(indices, "w") as f:
        f.writelines(f"{x.i}\n" for x in cortadas)
    subprocess.run([lado.medidor, "reexame", "--lexico", lado.lexico, "--frases", frases, "--indices",
                    indices, "--saida", pasta], check=True, timeout=60 + 30 * len(cortadas))
    primeira = {x.i: x for x in cortadas}
    for x in medidas.le_frases(os.path.join(pasta, "frases_reexaminadas.tsv")):
        termina = not r.cortada(x)
        pelos_nos = termina or x.nos > r.teto_nos or bool(primeira[x.i].pelos_nos)
        r.reexame[x.i] = medidas.Reexame(x, termina, pelos_nos)
