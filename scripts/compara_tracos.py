#!/usr/bin/python3
"""Reviews every sentence of `make compare`'s running text with two builds of
the library and compares, sentence by sentence, the return value and the
whole trace. Every sentence that neither build's parse search cut must give
the same bytes; a sentence uncut by the base build must stay uncut. Both
builds run at the same time, so the times it prints beside each other
(review time, sentences per second, kernel share of the CPU time, peak
memory of a review process) are measured under the same load.

    scripts/compara_tracos.py --base OLD/libcotejo.so --novo NEW/libcotejo.so [--lexico LEX]
        [--troca BASE NEW]...

--troca reads the new build's traces with each text NEW put back to BASE,
for a change that rewrites a rule text and should change nothing else.
--tambem runs one more build at the same time, an older base say, and
prints its figures in a column before the others; its traces are not
compared.
Exits non-zero on any difference and names the sentences."""
import argparse
import ctypes
import hashlib
import json
import math
import re
import os
import resource
import statistics
import subprocess
import time
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(AQUI)
sys.path.insert(0, os.path.join(RAIZ, "bench", "compare"))


def sentencas(fonte):
    import texto
    if fonte == "fortunas":
        return texto.frases(texto.fortunas())
    if fonte == "longas":
        return texto.frases_longas()
    if fonte == "mensagens":
        return texto.mensagens()
    return [f for f, _ in texto.texto_corrido()[2]]


DISPENSADA = b"Busca dispensada"


def revisa(lib, lexico, frases, saida, trocas):
    """Runs in a process of its own: one line per sentence, JSON."""
    c = ctypes.CDLL(lib)
    buffer = ctypes.create_string_buffer(8192)
    with tempfile.TemporaryDirectory() as d:
        traco = os.path.join(d, "traco.txt")
        open(traco, "wb").close()
        if c.VorInic(0, traco.encode(), buffer) != 0:
            sys.exit("VorInic failed")
        c.VorMensagens()
        if c.VorAbrirDicBas(lexico.encode(), 0) != 0:
            sys.exit("no lexicon at " + lexico)
        with open(saida, "w") as out:
            for i, f in frases:
                texto = f.encode("cp1252")
                u0, t0 = resource.getrusage(resource.RUSAGE_THREAD), time.perf_counter()
                r = c.VorRevisar(texto, 0, 0, 0xFFFFFFFF)
                t1, u1 = time.perf_counter(), resource.getrusage(resource.RUSAGE_THREAD)
                with open(traco, "rb") as t:
                    dados = t.read()
                open(traco, "wb").close()
                for base, novo in trocas:
                    dados = dados.replace(novo.encode("cp1252"), base.encode("cp1252"))
                # A search the test before it refuted reads as a failed
                # search but for the line that says so.
                refutada = DISPENSADA in dados
                if refutada:
                    dados = re.sub(DISPENSADA + rb"[^\n]*\n", b"", dados)
                out.write(json.dumps({"i": i, "r": r, "cortada": b"Busca interrompida" in dados,
                                      "refutada": refutada,
                                      "sha": hashlib.sha1(dados).hexdigest(), "bytes": len(dados),
                                      "us": 1e6 * (t1 - t0), "user_us": 1e6 * (u1.ru_utime - u0.ru_utime),
                                      "sys_us": 1e6 * (u1.ru_stime - u0.ru_stime)}) + "\n")
                out.flush()
            out.write(json.dumps({"pico_kib": resource.getrusage(resource.RUSAGE_SELF).ru_maxrss}) + "\n")


def roda(lib, lexico, frases, partes, pasta, nome, trocas=()):
    procs, arquivos = [], []
    for k in range(partes):
        lote = [(i, f) for i, f in enumerate(frases) if i % partes == k]
        entrada = os.path.join(pasta, f"{nome}-{k}.in.json")
        arq = os.path.join(pasta, f"{nome}-{k}.jsonl")
        with open(entrada, "w") as e:
            json.dump({"frases": lote, "trocas": list(trocas)}, e)
        procs.append(subprocess.Popen([sys.executable, __file__, "--filho", lib, lexico, entrada, arq]))
        arquivos.append(arq)
    return procs, arquivos


def le(arquivos):
    d, pico = {}, 0
    for a in arquivos:
        with open(a) as f:
            for l in f:
                x = json.loads(l)
                if "pico_kib" in x:
                    pico = max(pico, x["pico_kib"])
                else:
                    d[x["i"]] = x
    return d, pico


def percentil(v, q):
    v = sorted(v)
    return v[max(0, math.ceil(q * len(v)) - 1)]


def figuras(d, pico):
    """The review's figures over every sentence: times in ms."""
    us = [x["us"] for x in d.values()]
    cpu = [x["user_us"] + x["sys_us"] for x in d.values()]
    sys_ = sum(x["sys_us"] for x in d.values())
    return [("total review CPU (s)", sum(cpu) / 1e6), ("median CPU (ms)", statistics.median(cpu) / 1e3),
            ("median (ms)", statistics.median(us) / 1e3), ("p90 (ms)", percentil(us, 0.9) / 1e3),
            ("p99 (ms)", percentil(us, 0.99) / 1e3), ("slowest (ms)", max(us) / 1e3),
            ("slowest CPU (ms)", max(cpu) / 1e3), ("sentences/s", len(us) / (sum(us) / 1e6)),
            ("kernel share of CPU (%)", 100 * sys_ / max(1, sum(cpu))),
            ("cut searches", sum(x["cortada"] for x in d.values())),
            ("cut searches (%)", 100 * sum(x["cortada"] for x in d.values()) / len(us)),
            ("failed searches", sum(x["r"] == 0 for x in d.values())),
            ("refuted before the search", sum(x.get("refutada", False) for x in d.values())),
            ("peak memory of a review process (MB)", pico / 1024)]


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--filho":
        lib, lexico, entrada, saida = sys.argv[2:6]
        with open(entrada) as e:
            x = json.load(e)
        revisa(lib, lexico, [tuple(f) for f in x["frases"]], saida, x["trocas"])
        return 0
    ap = argparse.ArgumentParser()
    ap.add_argument("--base", required=True)
    ap.add_argument("--novo", required=True)
    ap.add_argument("--lexico", default=os.path.join(RAIZ, "build", "data", "pt_BR.lex"))
    ap.add_argument("--partes", type=int, default=3, help="processes per build")
    ap.add_argument("--fonte", choices=["todas", "fortunas", "longas", "mensagens"], default="todas")
    ap.add_argument("--troca", nargs=2, action="append", default=[], metavar=("BASE", "NEW"))
    ap.add_argument("--lista", help="write the refuted sentences here, one a line")
    ap.add_argument("--tambem", help="one more build, measured alongside")
    a = ap.parse_args()
    frases = sentencas(a.fonte)
    with tempfile.TemporaryDirectory() as pasta:
        pb, ab = roda(a.base, a.lexico, frases, a.partes, pasta, "base")
        pn, an = roda(a.novo, a.lexico, frases, a.partes, pasta, "novo", a.troca)
        pt, at = roda(a.tambem, a.lexico, frases, a.partes, pasta, "tambem") if a.tambem else ([], [])
        if any(p.wait() for p in pb + pn + pt):
            sys.exit("a review process failed")
        (base, pico_b), (novo, pico_n) = le(ab), le(an)
        tambem = [figuras(*le(at))] if a.tambem else []
    comparadas, diferentes, novas_cortadas = 0, [], []
    # A refuted sentence must be one the base found no parse for.
    refutadas = [i for i in novo if novo[i].get("refutada")]
    refutadas_com_analise = [i for i in refutadas if base[i]["r"] != 0]
    refutadas_cortadas = [i for i in refutadas if base[i]["cortada"]]
    if a.lista:
        with open(a.lista, "w", encoding="utf-8") as f:
            for i in refutadas:
                f.write(frases[i] + "\n")
    cortadas_base = sum(base[i]["cortada"] for i in base)
    cortadas_novo = sum(novo[i]["cortada"] for i in novo)
    for i in range(len(frases)):
        b, n = base[i], novo[i]
        if b["cortada"]:
            continue
        if n["cortada"]:
            novas_cortadas.append(i)
            continue
        comparadas += 1
        if (b["r"], b["sha"]) != (n["r"], n["sha"]):
            diferentes.append(i)
    print(f"{len(frases)} sentences; cut by the base build {cortadas_base}, by the new build {cortadas_novo}")
    print(f"{'':40}" + (f" {'also':>10}" if tambem else "") + f" {'base':>10} {'new':>10} {'new/base':>9}" +
          (f" {'new/also':>9}" if tambem else ""))
    for linha in zip(*tambem, figuras(base, pico_b), figuras(novo, pico_n)):
        (nome, b), (_, n) = linha[-2], linha[-1]
        t = [v for _, v in linha[:-2]]
        print(f"{nome:40}" + "".join(f" {v:10.2f}" for v in t) + f" {b:10.2f} {n:10.2f} {n / b if b else 0:9.2f}" +
              "".join(f" {n / v if v else 0:9.2f}" for v in t))
    print(f"compared byte for byte (uncut by both): {comparadas}; different: {len(diferentes)}; "
          f"uncut by the base but cut by the new build: {len(novas_cortadas)}")
    falhas = [i for i in base if base[i]["r"] == 0]
    print(f"refuted by the new build: {len(refutadas)} of the base's {len(falhas)} failed searches "
          f"({100 * len(refutadas) / max(1, len(falhas)):.1f}%); of them cut by the base: {len(refutadas_cortadas)}; "
          f"refuted with a parse in the base: {len(refutadas_com_analise)}")
    for i in diferentes[:20] + novas_cortadas[:20] + refutadas_com_analise[:20]:
        print(f"  {i}: {frases[i][:150]}")
    return 1 if diferentes or novas_cortadas or refutadas_com_analise else 0


if __name__ == "__main__":
    sys.exit(main())
