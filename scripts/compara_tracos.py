#!/usr/bin/python3
"""Reviews every sentence of `make compare`'s running text with two builds of
the library and compares, sentence by sentence, the return value and the
whole trace. Every sentence that neither build's parse search cut must give
the same bytes; a sentence uncut by the base build must stay uncut.

    scripts/compara_tracos.py --base OLD/libcotejo.so --novo NEW/libcotejo.so [--lexico LEX]

Exits non-zero on any difference and names the sentences."""
import argparse
import ctypes
import hashlib
import json
import os
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(AQUI)
sys.path.insert(0, os.path.join(RAIZ, "bench", "compare"))


def sentencas(fonte):
    import compara
    if fonte == "fortunas":
        return compara.frases(compara.fortunas())
    return [f for f, _ in compara.texto_corrido()[2]]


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
                r = c.VorRevisar(f.encode("cp1252"), 0, 0, 0xFFFFFFFF)
                with open(traco, "rb") as t:
                    dados = t.read()
                open(traco, "wb").close()
                out.write(json.dumps({"i": i, "r": r, "cortada": b"Busca interrompida" in dados,
                                      "sha": hashlib.sha1(dados).hexdigest(), "bytes": len(dados)}) + "\n")
                out.flush()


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
    d = {}
    for a in arquivos:
        with open(a) as f:
            for l in f:
                x = json.loads(l)
                d[x["i"]] = x
    return d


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
        base, novo = le(ab), le(an)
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
    print(f"compared byte for byte (uncut by both): {comparadas}; different: {len(diferentes)}; "
          f"uncut by the base but cut by the new build: {len(novas_cortadas)}")
    for i in diferentes[:20] + novas_cortadas[:20]:
        print(f"  {i}: {frases[i][:150]}")
    return 1 if diferentes or novas_cortadas else 0


if __name__ == "__main__":
    sys.exit(main())
