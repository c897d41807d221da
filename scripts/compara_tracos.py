#!/usr/bin/python3
"""Reviews every sentence of `make compare`'s running text with two builds of
the library and compares, sentence by sentence, the return value and the
whole trace. Every sentence that neither build's parse search cut must give
the same bytes; a sentence uncut by the base build must stay uncut. Both
builds run at the same time, so the times it prints beside each other
(review time, sentences per second, kernel share of the CPU time, peak
memory of a review process) are measured under the same load.

    scripts/compara_tracos.py --base OLD/libcotejo.so --novo NEW/libcotejo.so [--lexico LEX]

Exits non-zero on any difference and names the sentences."""
import argparse
import ctypes
import hashlib
import json
import math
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
    return [f for f, _ in texto.texto_corrido()[2]]


def revisa(lib, lexico, frases, saida):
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
                out.write(json.dumps({"i": i, "r": r, "cortada": b"Busca interrompida" in dados,
                                      "sha": hashlib.sha1(dados).hexdigest(), "bytes": len(dados),
                                      "us": 1e6 * (t1 - t0), "user_us": 1e6 * (u1.ru_utime - u0.ru_utime),
                                      "sys_us": 1e6 * (u1.ru_stime - u0.ru_stime)}) + "\n")
                out.flush()
            out.write(json.dumps({"pico_kib": resource.getrusage(resource.RUSAGE_SELF).ru_maxrss}) + "\n")


def roda(lib, lexico, frases, partes, pasta, nome):
    procs, arquivos = [], []
    for k in range(partes):
        lote = [(i, f) for i, f in enumerate(frases) if i % partes == k]
        entrada = os.path.join(pasta, f"{nome}-{k}.in.json")
        arq = os.path.join(pasta, f"{nome}-{k}.jsonl")
        with open(entrada, "w") as e:
            json.dump(lote, e)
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
    return [("median (ms)", statistics.median(us) / 1e3), ("p90 (ms)", percentil(us, 0.9) / 1e3),
            ("p99 (ms)", percentil(us, 0.99) / 1e3), ("slowest (ms)", max(us) / 1e3),
            ("slowest CPU (ms)", max(cpu) / 1e3), ("sentences/s", len(us) / (sum(us) / 1e6)),
            ("kernel share of CPU (%)", 100 * sys_ / max(1, sum(cpu))),
            ("cut searches", sum(x["cortada"] for x in d.values())),
            ("cut searches (%)", 100 * sum(x["cortada"] for x in d.values()) / len(us)),
            ("peak memory of a review process (MB)", pico / 1024)]


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--filho":
        lib, lexico, entrada, saida = sys.argv[2:6]
        with open(entrada) as e:
            revisa(lib, lexico, [tuple(x) for x in json.load(e)], saida)
        return 0
    ap = argparse.ArgumentParser()
    ap.add_argument("--base", required=True)
    ap.add_argument("--novo", required=True)
    ap.add_argument("--lexico", default=os.path.join(RAIZ, "build", "data", "pt_BR.lex"))
    ap.add_argument("--partes", type=int, default=3, help="processes per build")
    ap.add_argument("--fonte", choices=["todas", "fortunas"], default="todas")
    a = ap.parse_args()
    frases = sentencas(a.fonte)
    with tempfile.TemporaryDirectory() as pasta:
        pb, ab = roda(a.base, a.lexico, frases, a.partes, pasta, "base")
        pn, an = roda(a.novo, a.lexico, frases, a.partes, pasta, "novo")
        if any(p.wait() for p in pb + pn):
            sys.exit("a review process failed")
        (base, pico_b), (novo, pico_n) = le(ab), le(an)
    comparadas, diferentes, novas_cortadas = 0, [], []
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
    print(f"{'':40} {'base':>10} {'new':>10} {'new/base':>9}")
    for (nome, b), (_, n) in zip(figuras(base, pico_b), figuras(novo, pico_n)):
        print(f"{nome:40} {b:10.2f} {n:10.2f} {n / b if b else 0:9.2f}")
    print(f"compared byte for byte (uncut by both): {comparadas}; different: {len(diferentes)}; "
          f"uncut by the base but cut by the new build: {len(novas_cortadas)}")
    for i in diferentes[:20] + novas_cortadas[:20]:
        print(f"  {i}: {frases[i][:150]}")
    return 1 if diferentes or novas_cortadas else 0


if __name__ == "__main__":
    sys.exit(main())
