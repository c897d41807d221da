#!/usr/bin/python3
"""cotejo and hunspell side by side: builds the inputs, runs the harness,
writes RESULTS.md and the latency chart. Run through `make compare`."""
import argparse
import collections
import datetime
import gzip
import html.parser
import math
import os
import platform
import random
import re
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
import lados as lados_mod  # noqa: E402

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
LISTA = "/usr/share/dict/brazilian"
FORTUNAS = "/usr/share/games/fortunes/brasil"
REFERENCIA = "/usr/share/debian-reference/debian-reference.pt-br.txt.gz"
EDU = "/usr/share/doc/debian-edu-doc-pt-br/debian-edu-bookworm-manual.html"
FONTES = ["fortunes-br", "debian-reference-pt-br", "debian-edu-doc-pt-br"]
AFF = "/usr/share/hunspell/pt_BR.aff"
DIC = "/usr/share/hunspell/pt_BR.dic"
# main before the lexicon's second edition: the review shows its lexicon beside this build's.
REVISAO_ANTERIOR = "a9ce69063b682784e90f723dd9920426f8e1a898"
MOTORES = ["cotejo_modo0", "cotejo_modo1", "cotejo_modo2", "hunspell"]
TIPOS = ["transposicao", "omissao", "troca", "insercao", "acento"]
NOME_TIPO = {
    "transposicao": "two letters swapped",
    "omissao": "letter dropped",
    "troca": "letter replaced",
    "insercao": "letter inserted",
    "acento": "accents dropped",
}


def fortunas():
    """The fortunes as paragraphs of running text, attributions left out."""
    with open(FORTUNAS, encoding="utf-8") as f:
        blocos = f.read().split("\n%\n")
    paragrafos = []
    for bloco in blocos:
        linhas = [l.strip() for l in bloco.split("\n")]
        # The author's line ("-- Name") ends a fortune, with its continuation.
        for i in range(len(linhas) - 1, 0, -1):
            if linhas[i] == "":
                break
            if linhas[i].startswith("--"):
                del linhas[i:]
                break
        atual = []
        for linha in linhas + [""]:
            if linha in ("", "%"):
                if atual:
                    paragrafos.append(" ".join(atual))
                atual = []
            else:
                atual.append(linha)
    return paragrafos


# Words that tell Portuguese prose from the English paragraphs the
# translations leave untranslated.
PORTUGUES = set("""de a o que e do da em um para é com não uma os no se na por mais as dos como mas ao das à
seu sua ou quando nos já também pelo pela até isso entre depois sem mesmo aos ter seus nas esse essa num nem
suas às numa pelos qual lhe esses essas pelas este esta estes estas isto está estão ser são foi pode podem
deve sobre você vocês""".split())
INGLES = set("the of and to is in for that with this be are it on by you can not from which".split())
# A chunk of prose that is a command, a path, an address or a name of code.
LITERAL = re.compile(r"[/_@=<>{}\[\]|\\$~*`]|\w\.\w|\d|^-|://")


def prosa(texto):
    """(text, whole) of a paragraph: the Portuguese prose left once quoted
    literals, man-page references and code-like chunks are taken out; whole
    when nothing had to be taken out. None for a paragraph that is not
    Portuguese prose."""
    texto = " ".join(texto.split())
    tokens = re.findall(r"[^\W\d_]+", texto.lower())
    if len(tokens) < 4:
        return None
    pt = sum(t in PORTUGUES for t in tokens)
    en = sum(t in INGLES for t in tokens)
    if pt < 0.2 * len(tokens) or en > 1:
        return None
    limpo = re.sub(r'"[^"]*"|\u201c[^\u201d]*\u201d|\S+\(\d\w*\)', " ", texto)
    pedacos = [c for c in limpo.split() if not LITERAL.search(c)]
    limpo = " ".join(pedacos)
    return limpo, limpo == texto


def referencia():
    """The paragraphs of Debian's reference manual in its plain-text form:
    blocks of lines indented by four blanks (some of them no-break spaces)
    that end a sentence; code, tables and lists have other shapes."""
    with gzip.open(REFERENCIA, "rt", encoding="utf-8") as f:
        blocos = re.split(r"\n[ \t]*\n", f.read().replace("\u00a0", " "))
    saida = []
    for b in blocos:
        linhas = [l for l in b.split("\n") if l.strip()]
        if not linhas or not all(re.match(r"    \S", l) and "   " not in l.strip() for l in linhas):
            continue
        texto = " ".join(l.strip() for l in linhas)
        if texto[0] in "$#*+-" or not texto.endswith((".", "!", "?")):
            continue
        saida.append(texto)
    return saida


class _Paragrafos(html.parser.HTMLParser):
    """The <p> elements of a manual, with the content of code, links and
    the like left out; a paragraph that had any is marked as not whole."""
    FORA = {"code", "tt", "pre", "kbd", "a", "samp", "var", "span", "sup"}

    def __init__(self):
        super().__init__()
        self.paragrafos, self.atual, self.dentro, self.inteiro = [], None, 0, True

    def handle_starttag(self, tag, attrs):
        if tag == "p":
            self.atual, self.dentro, self.inteiro = [], 0, True
        elif self.atual is not None and tag in self.FORA:
            self.dentro += 1
            self.inteiro = False

    def handle_endtag(self, tag):
        if tag == "p" and self.atual is not None:
            self.paragrafos.append(("".join(self.atual), self.inteiro))
            self.atual = None
        elif self.atual is not None and tag in self.FORA:
            self.dentro = max(0, self.dentro - 1)

    def handle_data(self, data):
        if self.atual is not None and not self.dentro:
            self.atual.append(data)


def manual_edu():
    p = _Paragrafos()
    with open(EDU, encoding="utf-8") as f:
        p.feed(f.read())
    return p.paragrafos


def textos():
    """The running text by source: (name, paragraphs of prose, the whole
    paragraphs, from which the review takes its sentences)."""
    fontes = [(FONTES[0], [(t, True) for t in fortunas()]),
              (FONTES[1], [(t, True) for t in referencia()]),
              (FONTES[2], manual_edu())]
    saida = []
    for nome, paragrafos in fontes:
        todos, inteiros = [], []
        for texto, inteiro in paragrafos:
            if nome == FONTES[0]:
                todos.append(texto)
                inteiros.append(texto)
                continue
            p = prosa(texto)
            if p is None:
                continue
            todos.append(p[0])
            if p[1] and inteiro:
                inteiros.append(p[0])
        saida.append((nome, todos, inteiros))
    return saida


def cabe_cp1252(texto):
    try:
        texto.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def frases(paragrafos):
    """Sentences: cut after . ! ? (or …) followed by a blank."""
    saida = []
    for p in paragrafos:
        for f in re.split(r"(?<=[.!?\u2026])\s+", p):
            f = f.strip()
            if len(re.findall(r"[^\W\d_]+", f)) >= 2 and cabe_cp1252(f):
                saida.append(f)
    return saida


def palavras(paragrafos):
    """Words of the running text as a host checks them: runs of letters, cut at
    apostrophes, a run joined by hyphens taken whole ("fazê-lo", "guarda-chuva":
    the verb part of a clitic form is no word alone)."""
    return [w for p in paragrafos for w in re.findall(r"[^\W\d_]+(?:-[^\W\d_]+)*", p)]


def grava(caminho, linhas):
    with open(caminho, "w", encoding="utf-8") as f:
        for l in linhas:
            f.write(l + "\n")


def le_erros(caminho):
    with open(caminho, encoding="utf-8") as f:
        next(f)
        return [l.rstrip("\n").split("\t") for l in f]


def le_latencias(caminho):
    por = {m: [] for m in MOTORES}
    with open(caminho, encoding="utf-8") as f:
        next(f)
        for l in f:
            m, tipo, us, n, acerto = l.rstrip("\n").split("\t")
            por[m].append((tipo, float(us), int(n), acerto == "1"))
    return por


def percentil(v, q):
    v = sorted(v)
    return v[max(0, math.ceil(q * len(v)) - 1)]


def comando(args):
    try:
        return subprocess.run(args, capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return ""


def maquina(build):
    cpu = "?"
    with open("/proc/cpuinfo") as f:
        for l in f:
            if l.startswith("model name"):
                cpu = l.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        mem = int(f.readline().split()[1]) / 1024 / 1024
    so = platform.system()
    if os.path.exists("/etc/os-release"):
        with open("/etc/os-release") as f:
            for l in f:
                if l.startswith("PRETTY_NAME="):
                    so = l.split("=", 1)[1].strip().strip('"')
    cache = lados_mod.cache_cmake(build)
    cxx = comando([cache.get("CMAKE_CXX_COMPILER", "c++"), "--version"]).split("\n")[0]
    pacotes = comando(["dpkg-query", "-W", "-f=${Package} ${Version}\\n",
                       "hunspell-pt-br", "libhunspell-1.7-0", "wbrazilian", "fortunes-br", "debian-reference-pt-br",
                       "debian-edu-doc-pt-br"])
    return {
        "cpu": cpu, "nucleos": os.cpu_count(), "memoria": mem, "so": so, "cxx": cxx,
        "tipo": cache.get("CMAKE_BUILD_TYPE") or "RelWithDebInfo (the default)", "pacotes": pacotes.split("\n"),
        "carga": os.getloadavg(),
    }


def us_(x):
    return f"{x:.2f}" if x < 10 else f"{x:,.1f}" if x < 1000 else f"{x:,.0f}"


def razao(a, b):
    return f"{a / b:.2f}x" if b else "n/a"


def grafico(lat, caminho):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    rotulo = {"cotejo_modo0": "cotejo mode 0", "cotejo_modo1": "cotejo mode 1",
              "cotejo_modo2": "cotejo mode 2", "hunspell": "hunspell"}
    fig, (a, b) = plt.subplots(1, 2, figsize=(12, 4.8))
    for m in MOTORES:
        v = sorted(x[1] for x in lat[m])
        if not v:
            continue
        a.plot(v, [(i + 1) / len(v) for i in range(len(v))], label=rotulo[m])
    a.set_xscale("log")
    a.set_xlabel("latency per misspelling (µs, log scale)")
    a.set_ylabel("fraction of misspellings")
    a.set_title("Suggestion latency, cumulative")
    a.grid(True, which="both", alpha=0.3)
    a.legend()
    dados = [[max(x[1], 1e-3) for x in lat[m]] or [1e-3] for m in MOTORES]
    b.boxplot(dados, labels=[rotulo[m] for m in MOTORES], whis=(5, 95), showfliers=False)
    b.set_yscale("log")
    b.set_ylabel("µs (log scale); whiskers 5th-95th percentile")
    b.set_title("Suggestion latency by engine")
    b.grid(True, axis="y", which="both", alpha=0.3)
    fig.tight_layout()
    fig.savefig(caminho, dpi=110)


def marcadas(g, outro):
    """Per source and in all: [words, without cotejo readings, rejected by
    cotejo's check, rejected by hunspell, without readings on the other side]."""
    por = collections.OrderedDict((nome, [0, 0, 0, 0, 0]) for nome, *_ in g["fontes"])
    por["all sources"] = [0, 0, 0, 0, 0]
    segundo = outro["leituras"]["texto"] if outro else [1] * len(g["origem"])
    for origem, (c, l, h), l2 in zip(g["origem"], g["vereditos"], segundo):
        for chave in (origem, "all sources"):
            por[chave][0] += 1
            por[chave][1] += not l
            por[chave][2] += not c
            por[chave][3] += not h
            por[chave][4] += not l2
    return por


def hifen(lado, tokens, inteira=None):
    """(hyphenated tokens that hunspell accepts, those of them with readings,
    the distinct forms of each) on one side; with inteira, only those that
    hunspell accepts without its BREAK rules (True) or only through one (False)."""
    aceitas = [(t, l) for t, (h, s, l) in zip(tokens, lado["leituras"]["hifen"])
               if h and (inteira is None or bool(s) == inteira)]
    return (len(aceitas), sum(l for _, l in aceitas), len(set(t for t, _ in aceitas)),
            len(set(t for t, l in aceitas if l)))


def com_leituras(v):
    """A row's cell for a hifen() tuple."""
    return f"{v[1]:,} of {v[0]:,}, {100 * v[1] / max(1, v[0]):.1f}% ({v[3]:,} of {v[2]:,} forms)"


def com_analise(r, indices):
    """The share of the given sentences whose review found at least one parse."""
    v = [r["por"][i]["ret"] for i in indices]
    return sum(1 for x in v if 1 <= x < 100) / len(v) if v else 0


def limite_do_corte(r, x):
    """Which limit cut a sentence's search: None when it was not cut."""
    if not (x["cortada"] or x["passos"] > r["orcamento_passos"]):
        return None
    y = r["reexame"].get(x["i"])
    return "nodes" if y and y["pelos_nos"] else "steps"


def figuras(r, indices):
    """A side's review figures over the given sentences."""
    v = [r["por"][i] for i in indices] or [collections.defaultdict(float)]
    wall = [x["us"] for x in v]
    cpu = [x["cpu_us"] for x in v]
    limites = [limite_do_corte(r, x) for x in v]
    # Steps per second of CPU: a search cut by its steps counts its budget (the
    # counter runs on while the search unwinds); one cut for its nodes is
    # left out, as the cut sets its counter past the budget.
    passos = [(min(x["passos"], r["orcamento_passos"]), x["cpu_us"]) for x, c in zip(v, limites) if c != "nodes"]
    usuario, sistema = sum(x["usuario_us"] for x in v), sum(x["sistema_us"] for x in v)
    no_teto = [x["i"] for x, c in zip(v, limites) if c == "nodes"]
    return {
        "wall": wall, "cpu": cpu,
        "por_s": len(v) / (sum(wall) / 1e6) if sum(wall) else 0,
        "kernel": sistema / (usuario + sistema) if usuario + sistema else 0,
        "passos_s": sum(p for p, _ in passos) / (sum(c for _, c in passos) / 1e6) if passos else 0,
        "cortadas": sum(1 for c in limites if c),
        "pelos_passos": sum(1 for c in limites if c == "steps"),
        "pelos_nos": no_teto,
        "terminariam": [i for i in no_teto if r["reexame"][i]["termina"]],
    }


def mudancas(a, b, indices, textos):
    """Sentences whose parse count went up and down from side a to side b, both
    reviews having ended with a count (not 100)."""
    subiu, desceu = [], []
    for i in indices:
        x, y = a["por"][i]["ret"], b["por"][i]["ret"]
        if x < 100 and y < 100 and x != y:
            (subiu if y > x else desceu).append((len(textos[i]), i, x, y))
    return sorted(subiu), sorted(desceu)


def secao_revisao(lados, origem_frases):
    """The review's figures, a column for each side."""
    L = []
    outro = lados[0] if len(lados) == 2 else None
    tem_corte = any("Busca interrompida" in open(os.path.join(d, f), encoding="latin-1").read()
                    for d, _, fs in os.walk(os.path.join(RAIZ, "src")) for f in fs)
    L.append("Each sentence is one `VorRevisar` call. " + (outro["nota"] + " " if outro else "")
             + "Another lexicon file can be named with `make compare COMPARE_FLAGS='--lexico-comparado FILE'`, "
             "and another build with `--base REV` or `--base-build DIR`.\n")
    ambas = set(lados[0]["revisao"]["por"])
    for l in lados[1:]:
        ambas &= set(l["revisao"]["por"])
    ambas = sorted(ambas)
    fig = [figuras(l["revisao"], ambas) for l in lados]
    dois = len(lados) == 2
    L.append("| measure | " + " | ".join(l["coluna"] for l in lados) + (" | this build / other |" if dois else " |"))
    L.append("|---|" + "---:|" * (len(lados) + dois))

    def linha(nome, f, q=None):
        cel = [f(l["revisao"], x) for l, x in zip(lados, fig)]
        if dois:
            a, b = ((l["revisao"], x) for l, x in zip(lados, fig))
            cel.append(razao(q(*b), q(*a)) if q else "")
        L.append(f"| {nome} | " + " | ".join(cel) + " |")

    total = len(origem_frases)
    linha("lexicon file (MiB)", lambda r, x: f"{os.path.getsize(r['lexico']) / 2**20:.1f}")
    linha("sentences reviewed", lambda r, x: f"{len(r['cada']):,} of {total:,}"
          + (f", {len(r['paradas'])} stopped (below)" if r["paradas"] else ""))
    linha(f"sentences with at least one parse, of the {len(ambas):,} that every column reviewed",
          lambda r, x: f"{100 * com_analise(r, ambas):.1f}%")
    for fonte in sorted(set(origem_frases), key=FONTES.index):
        sub = [i for i in ambas if origem_frases[i] == fonte]
        linha(f"... of its {len(sub):,} sentences from {fonte}", lambda r, x: f"{100 * com_analise(r, sub):.1f}%")
    for nome, q in (("median", 0.5), ("p90", 0.9), ("p99", 0.99), ("slowest", 1.0)):
        linha(f"time per sentence, {nome} (ms): wall clock / CPU",
              lambda r, x: f"{percentil(x['wall'], q) / 1000:,.2f} / {percentil(x['cpu'], q) / 1000:,.2f}",
              lambda r, x: percentil(x["wall"], q))
    linha("sentences per second over the whole text (wall clock)", lambda r, x: f"{x['por_s']:,.1f}",
          lambda r, x: x["por_s"])
    linha("kernel share of the review's CPU time (system / (user + system))",
          lambda r, x: f"{100 * x['kernel']:.1f}%", lambda r, x: x["kernel"])
    linha("search steps per second of CPU time", lambda r, x: f"{x['passos_s'] / 1e6:,.1f} M",
          lambda r, x: x["passos_s"])
    linha("resident memory with the lexicon open (MiB)", lambda r, x: f"{r['rss_lexico_kib'] / 1024:,.1f}")
    linha("peak resident memory of a review process (MiB)", lambda r, x: f"{r['pico_kib'] / 1024:,.1f}",
          lambda r, x: r["pico_kib"])
    linha("step budget / node cap of a parse run",
          lambda r, x: f"{r['orcamento_passos']:,.0f} / {r['teto_nos']:,.0f}")
    linha("sentences whose parse search was cut (\"Busca interrompida\")", lambda r, x: f"{x['cortadas']:,}")
    linha("... by the step budget", lambda r, x: f"{x['pelos_passos']:,}")
    linha("... by the node cap", lambda r, x: f"{len(x['pelos_nos']):,}")
    linha("... ... of which would end within the step budget with the node cap lifted",
          lambda r, x: f"{len(x['terminariam']):,}")
    L.append("")
    L.append(f"The review runs in processes of its own (no hunspell loaded), one for each column, which take "
             f"turns of {lados_mod.VEZ} sentences on the same sentences, in alternating order; no turn starts once "
             f"a column has spent {lados[0]['revisao']['limite']:.0f} s. Times count the time inside `VorRevisar` "
             "only, on the wall clock and in the process's CPU time; the kernel share is the review calls' system "
             "time over their user and system time (`getrusage`). The ratio column divides this build's figure by "
             "the other's. The trace goes to a file, read and emptied after each sentence: a sentence counts as "
             "cut when its trace holds the line \"Busca interrompida\", which the parser writes when the work "
             "budget of a parse run is spent"
             + ("" if tem_corte else " (this build's parser has no such budget yet, so none can be cut)")
             + ". Each cut sentence is reviewed again by its own column's build in a separate process with the "
             "node cap lifted (the parse run's node limit) and the step budget as it is: the node cap cut it when the "
             "search then ends within the steps or makes more nodes than the cap; the step budget otherwise. "
             "Steps per second count each parse run's steps over its CPU time, a search cut by its "
             "steps at its budget, those cut for their nodes left out. The peak memory is the largest of a "
             "column's review processes' (a new one starts after a sentence that had to be stopped); the "
             "reviews with the node cap lifted do not count in it.\n")
    for l in lados:
        r = l["revisao"]
        ret = collections.Counter(r["por"][i]["ret"] for i in ambas)
        L.append(f"With {l['coluna']}, return values (complete parses, or 100): "
                 + ", ".join(f"{k}: {v}" for k, v in sorted(ret.items())) + ".\n")
        for i, seg, motivo in r["paradas"]:
            if motivo == "stopped":
                o_que = f"had run {seg:.0f} s (the cap is {r['teto']:.0f} s) when the run stopped it"
            else:
                o_que = f"{motivo} after {seg:.0f} s"
            L.append(f"With {l['coluna']}, the review of sentence {i + 1} {o_que}; the run went on after it in a "
                     f"new process, and the sentence counts in no figure above: \"{r['textos'][i][:200]}\"\n")
    textos = lados[-1]["revisao"]["textos"]
    if dois:
        subiu, desceu = mudancas(lados[0]["revisao"], lados[1]["revisao"], ambas, textos)
        L.append(f"From {lados[0]['coluna']} to {lados[1]['coluna']}, the parse count went up for {len(subiu):,} "
                 f"sentences and down for {len(desceu):,} (both reviews ending with a count)"
                 + (". The five shortest of each:\n" if subiu or desceu else ".\n"))
    if dois and (subiu or desceu):
        L.append("| change | parses | sentence |")
        L.append("|---|---:|---|")
        for nome, v in (("up", subiu), ("down", desceu)):
            for _, i, x, y in v[:5]:
                L.append(f"| {nome} | {x} → {y} | {textos[i][:140]} |")
        L.append("")
    for l, x in zip(lados, fig):
        if x["pelos_nos"]:
            r = l["revisao"]
            L.append(f"Searches that the node cap cut with {l['coluna']}, and what the review with the cap lifted "
                     "found:\n")
            L.append("| steps then | nodes then | ended within the steps | parses then | CPU ms then | sentence |")
            L.append("|---:|---:|:---:|---:|---:|---|")
            # Those the cap should not have cut come first.
            for i in sorted(x["pelos_nos"], key=lambda i: not r["reexame"][i]["termina"])[:12]:
                y = r["reexame"][i]
                L.append(f"| {min(y['passos'], int(r['orcamento_passos'])):,} | {y['nos']:,} | "
                         f"{'yes' if y['termina'] else 'no'} | {y['ret']} | {y['cpu_us'] / 1000:,.0f} | "
                         f"{textos[i][:100]} |")
            if len(x["pelos_nos"]) > 12:
                L.append(f"\n... and {len(x['pelos_nos']) - 12} more.")
            L.append("")
    r = lados[-1]["revisao"]
    if r["cada"]:
        L.append(f"The slowest sentences with {lados[-1]['coluna']}:\n")
        L.append("| ms | CPU ms | cut by | sentence |")
        L.append("|---:|---:|:---:|---|")
        for x in sorted(r["cada"], key=lambda x: -x["us"])[:5]:
            L.append(f"| {x['us'] / 1000:,.0f} | {x['cpu_us'] / 1000:,.0f} | {limite_do_corte(r, x) or 'not cut'} | "
                     f"{textos[x['i']][:120]} |")
        L.append("")
    L.append("Hunspell has no counterpart of the review, so there is no ratio.\n")
    return L


def secao_leituras(lados, g):
    """Lookups through `VorMostraCategoria`, a column for each side, each
    measured by its own build beside hunspell's check in the same process."""
    L = ["Lookups side by side, each column measured by its own build's measurer (hunspell's check timed again "
         "in the same process, in turns with the lookups):\n"]
    L.append("| measure | " + " | ".join(l["coluna"] for l in lados) + " |")
    L.append("|---|" + "---:|" * len(lados))

    def linha(nome, f):
        L.append(f"| {nome} | " + " | ".join(f(l, l["leituras"]) for l in lados) + " |")

    n = lados[0]["leituras"]["lista_palavras"]
    linha("wbrazilian words with readings", lambda l, x: f"{100 * x['lista_leituras_achadas'] / n:.2f}%")
    linha("wbrazilian words hunspell accepts", lambda l, x: f"{100 * x['lista_hunspell_aceitas'] / n:.2f}%")
    linha("lookup throughput on the wbrazilian list (words/s)", lambda l, x: f"{n / x['lista_leituras_s']:,.0f}")
    linha("hunspell's check in the same process (words/s)", lambda l, x: f"{n / x['lista_hunspell_s']:,.0f}")
    linha("lookup / hunspell's check", lambda l, x: razao(x["lista_hunspell_s"], x["lista_leituras_s"]))
    vh = [h for _, _, h in g["vereditos"]]
    linha("running-text words without readings, all sources (hunspell rejects "
          f"{100 * sum(1 for h in vh if not h) / len(vh):.2f}%)",
          lambda l, x: f"{100 * sum(1 for t in x['texto'] if not t) / len(x['texto']):.2f}%")
    linha("hyphenated tokens of the running text that hunspell accepts, with readings as whole words",
          lambda l, x: com_leituras(hifen(l, g["hifens"])))
    linha("... of them, those hunspell accepts without its BREAK rules (whole words of its dictionary and affixes)",
          lambda l, x: com_leituras(hifen(l, g["hifens"], True)))
    linha("... of them, those hunspell accepts only through a BREAK rule (in parts, each part a word)",
          lambda l, x: com_leituras(hifen(l, g["hifens"], False)))
    L.append("")
    L.append("A hyphenated token is a run of letters joined by hyphens (\"fazê-lo\", \"guarda-chuva\"), looked up "
             "whole. hunspell's affix file has BREAK rules (`^não-`, `^ex-`, `^vice-`, `-chave$`, ...): hunspell "
             "splits a word there and accepts it when each part is a word (\"não-livre\"), so that no list of "
             "whole words holds all it accepts. The two rows below split the tokens by a second hunspell handle, "
             "loaded with the same dictionary and a copy of the affix file whose BREAK rules are replaced by "
             "`BREAK 0` (`pt_BR-sem-break.aff` of the run), which accepts a hyphenated word only whole. The tokens "
             "hunspell accepts without readings are in `hifen_sem_leituras.txt` of each column's folder, each "
             "marked `inteira` (accepted without the BREAK rules) or `break` (only through one).\n")
    for l in lados:
        faltam = sorted(set(f"{t}\t{'inteira' if s else 'break'}"
                            for t, (h, s, r) in zip(g["hifens"], l["leituras"]["hifen"]) if h and not r))
        grava(os.path.join(l["saida"], "hifen_sem_leituras.txt"), faltam)
    return L


def metas_revisao(lados, g):
    """The review's rows of the targets table; those against the base only
    when the other column is a build of its own."""
    L = []
    outro, este = (lados[0] if len(lados) == 2 else None), lados[-1]
    r = este["revisao"]
    ambas = sorted(set(r["por"]).intersection(*(l["revisao"]["por"] for l in lados)))
    if not ambas:
        return L
    f = figuras(r, ambas)
    q = f["cortadas"] / len(ambas)
    L.append(f"| sentences whose parse search was cut at most 1 in 100 | {100 * q:.2f}% | {'yes' if q <= 0.01 else 'no'} |")
    lento = max(f["cpu"]) / 1e6
    L.append(f"| slowest review under 1 s of CPU time | {lento:.2f} s | {'yes' if lento < 1 else 'no'} |")
    n = len(f["terminariam"])
    L.append(f"| no search cut by the node cap that would end within the step budget | {n} | {'yes' if not n else 'no'} |")
    if outro and (outro["anterior"] or outro["base"]):
        a, b = com_analise(r, ambas), com_analise(outro["revisao"], ambas)
        L.append(f"| share of sentences with at least one parse higher than with {outro['coluna']} | "
                 f"{100 * a:.1f}% vs {100 * b:.1f}% | {'yes' if a > b else 'no'} |")
    if outro and outro["base"]:
        o = figuras(outro["revisao"], ambas)
        m, mo = percentil(f["wall"], 0.5), percentil(o["wall"], 0.5)
        L.append(f"| median review time at most half of {outro['coluna']}'s | {m / 1000:.2f} vs {mo / 1000:.2f} ms | "
                 f"{'yes' if m <= mo / 2 else 'no'} |")
        q = f["por_s"] / o["por_s"] if o["por_s"] else 0
        L.append(f"| sentences per second at least 1.8 times {outro['coluna']}'s | {q:.2f}x | {'yes' if q >= 1.8 else 'no'} |")
        p, po = r["pico_kib"], outro["revisao"]["pico_kib"]
        L.append(f"| peak memory of a review process no higher than {outro['coluna']}'s | {p / 1024:.1f} vs "
                 f"{po / 1024:.1f} MiB | {'yes' if p <= po else 'no'} |")
    return L


def relatorio(g, lados, origem_frases, lat, erros, maq, args, duracao, total):
    L = []
    outro = lados[0] if len(lados) == 2 else None
    agora = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    L.append("# cotejo and hunspell side by side\n")
    tempo = (f"{total:.0f} s for the whole of it, package check, build and lexicon included, "
             f"{duracao:.0f} s of them measuring" if total else f"{duracao:.0f} s measuring")
    ajustes = [f"--{k.replace('_', '-')} {v}" for k, v in sorted(vars(args).items())
               if k in PADROES and v != PADROES[k]]
    feito = f"`make compare COMPARE_FLAGS='{' '.join(ajustes)}'`" if ajustes else "`make compare`"
    L.append(f"Run of {agora} by {feito} ({tempo}), with one clock: the harness "
             "`cotejo-compara` links cotejo's library and hunspell's into one program and times both on the "
             "same words. The review and the lookups shown side by side are measured by `cotejo-medidor` "
             "(`bench/compare/medidor.cpp`), which the script compiles against each build's own static library "
             "and headers, so that every column runs the same measuring code with its own build.\n")
    L.append(f"- Machine: {maq['cpu']}, {maq['nucleos']} cores, {maq['memoria']:.0f} GiB; {maq['so']}; "
             f"load average at the start {maq['carga'][0]:.1f} (a shared machine: other work was running)")
    L.append(f"- Build: {maq['cxx']}, CMake build type {maq['tipo']}")
    L.append("- Data: " + ", ".join(maq["pacotes"]))
    L.append(f"- Word list: `{LISTA}` (Debian's wbrazilian), {g['lista_palavras']:.0f} words")
    partes = ", ".join(f"{nome} {w:,} words and {f:,} sentences" for nome, _, w, f in g["fontes"])
    L.append(f"- Running text: {g['texto_palavras']:,.0f} words (runs of letters, cut at apostrophes; a run joined by hyphens is one word) "
             f"and {len(origem_frases):,} sentences of Brazilian prose from three Debian packages: {partes}. "
             f"fortunes-br is `{FORTUNAS}`, attributions left out. debian-reference-pt-br is `{REFERENCIA}`: its "
             "paragraphs of prose (blocks of lines indented by four blanks that end a sentence; code, tables "
             f"and lists have other shapes). debian-edu-doc-pt-br is `{EDU}`: its `<p>` elements, with the "
             "content of `code`, `tt`, `a` and the like left out. From both manuals only Portuguese paragraphs "
             "count (a fifth of the words or more are common Portuguese words, at most one a common English "
             "word: the translations leave some paragraphs in English), and quoted literals, man-page "
             "references such as `mount(8)` and chunks that hold a digit, a path, an address or other code "
             "characters are taken out of them. The review takes its sentences only from paragraphs that had "
             "nothing taken out; the sentences of all three are reviewed in one order drawn with a fixed seed.")
    L.append(f"- Misspellings: {g['erros']:.0f}, seed {g['semente']:.0f}, made from lower-case words of the list "
             "of at least 4 letters that both checkers accept, the same number by each kind: two neighbouring "
             "letters swapped, a letter dropped, a letter replaced (a-z), a letter inserted (a-z), at any "
             "position, and every accent dropped (the cedilla kept); an edit that gives a word of the list or "
             "one that either checker accepts is drawn again. The list is in `erros.tsv` of the run.")
    L.append("- cotejo's verdict is the checker's `PalavraErrada` (slot 0, every dictionary); its suggestions "
             "are `VorSemelhantes` after `VorSetarSemelhantes`(mode); hunspell's are `Hunspell::spell` and "
             "`Hunspell::suggest` with the pt_BR dictionary. Throughput is the median of three passes, the "
             "engines taking turns pass by pass. "
             f"Hunspell's suggestion calls, which take most of the run, were shared among "
             f"{g['processos_hunspell']:.0f} processes forked from the harness, each call timed alone (processes, "
             "not threads: hunspell bounds its search by the process's CPU time, which threads would share); "
             "cotejo's ran in the harness alone.\n")

    L.append("## Targets\n")
    L.append("| target | figure | met |")
    L.append("|---|---:|:---:|")
    for pre, nome in (("lista", "wbrazilian list"), ("texto", "running text")):
        q = g[f"{pre}_hunspell_s"] / g[f"{pre}_cotejo_s"]
        L.append(f"| check throughput on the {nome} at least hunspell's | {q:.2f}x | {'yes' if q >= 1 else 'no'} |")
    q = g["lista_hunspell_s"] / g["lista_leituras_s"]
    L.append(f"| lookup throughput through `VorMostraCategoria` on the wbrazilian list at least 7 times hunspell's "
             f"check | {q:.2f}x | {'yes' if q >= 7 else 'no'} |")
    todas = marcadas(g, outro)["all sources"]
    c, h = todas[1] / todas[0], todas[3] / todas[0]
    L.append(f"| share of running-text words flagged (no readings) lower than hunspell's | {100 * c:.2f}% vs "
             f"{100 * h:.2f}% | {'yes' if c < h else 'no'} |")
    a, b, *_ = hifen(lados[-1], g["hifens"])
    L.append(f"| hyphenated tokens of the running text that hunspell accepts with readings as whole words, at least "
             f"99% | {100 * b / max(1, a):.1f}% | {'yes' if b >= 0.99 * a else 'no'} |")
    L.extend(metas_revisao(lados, g))
    h = lat["hunspell"]
    hmed = statistics.median(x[1] for x in h) if h else 0
    for m in MOTORES[:3]:
        if lat[m]:
            med = statistics.median(x[1] for x in lat[m])
            q = hmed / med if med else float("inf")
            L.append(f"| median suggestion latency of {m.replace('cotejo_modo', 'mode ')} at least 50 times "
                     f"lower than hunspell's | {q:,.1f}x | {'yes' if q >= 50 else 'no'} |")
    L.append("")

    L.append("## Spelling check\n")
    L.append("| measure | cotejo | hunspell | cotejo / hunspell |")
    L.append("|---|---:|---:|---:|")
    for pre, nome in (("lista", "wbrazilian list"), ("texto", "running text")):
        n = g[f"{pre}_palavras"]
        c, h = n / g[f"{pre}_cotejo_s"], n / g[f"{pre}_hunspell_s"]
        L.append(f"| throughput, {nome} (words/s) | {c:,.0f} | {h:,.0f} | {razao(c, h)} |")
    n = g["lista_palavras"]
    c, h = g["lista_cotejo_aceitas"] / n, g["lista_hunspell_aceitas"] / n
    L.append(f"| wbrazilian words accepted | {100 * c:.2f}% | {100 * h:.2f}% | {razao(c, h)} |")
    n = g["lista_palavras"]
    c = n / g["lista_leituras_s"]
    L.append(f"| lookup throughput, wbrazilian list: readings through `VorMostraCategoria` and "
             f"`VorLiberaCategoria` (words/s) | {c:,.0f} | {n / g['lista_hunspell_s']:,.0f} (check) | "
             f"{razao(c, n / g['lista_hunspell_s'])} |")
    L.append(f"| wbrazilian words with readings | {100 * g['lista_leituras_achadas'] / n:.2f}% | | |")
    L.append("")
    L.append("The check is the checker's own (`PalavraErrada`); a host that wants a word's readings calls "
             "`VorMostraCategoria` and frees the list with `VorLiberaCategoria`, which the lookup row times as "
             "one call each per word, against hunspell's check of the same word.\n")
    L.append("Words flagged in the running text, on the same tokens: by cotejo, those without readings "
             "(`VorMostraCategoria` gives none) and those its check rejects; by hunspell, those it rejects:\n")
    segunda = f" cotejo, {outro['coluna']}: no readings |" if outro else ""
    L.append("| source | words | cotejo: no readings | cotejo: check rejects | hunspell rejects | "
             "no readings / hunspell |" + segunda)
    L.append("|---|---:|---:|---:|---:|---:|" + ("---:|" if outro else ""))
    for nome, (n, l, c, h, l2) in marcadas(g, outro).items():
        if n:
            L.append(f"| {nome} | {n:,} | {100 * l / n:.2f}% | {100 * c / n:.2f}% | {100 * h / n:.2f}% | "
                     f"{razao(l, h)} |" + (f" {100 * l2 / n:.2f}% |" if outro else ""))
    L.append("")
    L.append("The running text is taken as published: besides names and foreign words it holds misspellings "
             "of its own (words written without their accents, for one; the manuals also keep some European "
             "Portuguese spellings), so every word a checker flags counts here as a false alarm, and the rate "
             "is an upper bound. The words that either flags are in `alarmes.tsv` of the run.\n")
    L.extend(secao_leituras(lados, g))

    L.append("## Suggestions\n")
    L.append("| engine | median latency (µs) | p95 latency (µs) | median: hunspell / this | recall | "
             "mean suggestions |")
    L.append("|---|---:|---:|---:|---:|---:|")
    for m in MOTORES:
        v = lat[m]
        if not v:
            continue
        tempos = [x[1] for x in v]
        med = statistics.median(tempos)
        rec = sum(x[3] for x in v) / len(v)
        nome = m.replace("cotejo_modo", "cotejo mode ")
        L.append(f"| {nome} | {us_(med)} | {us_(percentil(tempos, 0.95))} | "
                 f"{(hmed / med) if med else float('inf'):,.1f}x | {100 * rec:.1f}% | "
                 f"{statistics.mean(x[2] for x in v):.1f} |")
    L.append("")
    L.append("Recall: the word the misspelling was made from is among the suggestions. By kind of misspelling:\n")
    L.append("| kind | " + " | ".join(m.replace("cotejo_modo", "cotejo mode ") for m in MOTORES) + " |")
    L.append("|---|" + "---:|" * len(MOTORES))
    for t in TIPOS:
        cel = []
        for m in MOTORES:
            v = [x for x in lat[m] if x[0] == t]
            cel.append(f"{100 * sum(x[3] for x in v) / len(v):.1f}% ({len(v)})" if v else "-")
        L.append(f"| {NOME_TIPO[t]} | " + " | ".join(cel) + " |")
    L.append("")
    # cotejo never edits a word's first letter when it looks for suggestions.
    primeira = [e[1][:1] != e[2][:1] for e in erros]
    if all(len(lat[m]) == len(erros) for m in MOTORES) and any(primeira):
        cel = []
        for m in MOTORES:
            resto = [x for x, p in zip(lat[m], primeira) if not p]
            cel.append(f"{m.replace('cotejo_modo', 'mode ')} {100 * sum(x[3] for x in resto) / len(resto):.1f}%")
        L.append(f"{sum(primeira)} of the misspellings change the first letter, which cotejo's candidates never "
                 f"edit; on the other {len(erros) - sum(primeira)} the recall is " + ", ".join(cel) + ".\n")
    L.append("![latency distributions](latencias.png)\n")

    L.append("## Review\n")
    L.extend(secao_revisao(lados, origem_frases))
    return "\n".join(L)


def texto_corrido():
    """The running text of every source: its words, each with its source, and
    its sentences, each with its source, in an order drawn once with a fixed
    seed, so that a review stopped by its time limit has reviewed a fair
    sample of each source; and its hyphenated tokens."""
    fontes, tokens, sentencas, hifens = [], [], [], []
    for nome, todos, inteiros in textos():
        w = [x for x in palavras(todos) if cabe_cp1252(x)]
        hifens += hifenizadas(todos)
        f = frases(inteiros)
        tokens += [(x, nome) for x in w]
        sentencas += [(x, nome) for x in f]
        fontes.append((nome, len(todos), len(w), len(f)))
    random.Random(20261219).shuffle(sentencas)
    return fontes, tokens, sentencas, hifens


def lado_comparado(args, saida):
    """The other side of the comparison, or None: a base build (its library
    and its lexicon) with --base or --base-build; else this build's library
    with the lexicon file named by --lexico-comparado, or with the one that
    tools/ptbr of the given git revision builds, generated here with this
    build's cotejo-lexc and kept in the output folder. When tools/ptbr has
    not changed since that revision the two are the same lexicon and there
    is no other side."""
    pasta = os.path.join(saida, "outro")
    if args.base or args.base_build:
        if args.base_build:
            build, rev = os.path.abspath(args.base_build), None
        else:
            build, rev = lados_mod.constroi_base(RAIZ, args.base, saida, args.jobs)
        fonte = lados_mod.cache_cmake(build).get("CMAKE_HOME_DIRECTORY", build)
        curta = rev[:7] if rev else lados_mod.revisao_git(fonte) or "?"
        como = (f"revision {args.base} ({curta}), exported from git and built here by its own Makefile" if rev else
                f"the build tree `{build}` (source `{fonte}` at {curta})")
        return {"coluna": f"base {curta.split()[0]}", "build": build, "lexico": os.path.join(build, "data", "pt_BR.lex"),
                "saida": pasta, "base": True, "anterior": False,
                "nota": f"The base column is {como}: every figure of it comes from that build's own library and "
                        "lexicon, measured by the same measuring source compiled against each build's static "
                        "library."}
    if args.lexico_comparado:
        return {"coluna": f"`{os.path.basename(args.lexico_comparado)}` lexicon", "build": args.build,
                "lexico": args.lexico_comparado, "saida": pasta, "base": False, "anterior": False,
                "nota": f"The first column reviews the same sentences with this build's library and the lexicon "
                        f"file `{args.lexico_comparado}`, named with `--lexico-comparado`."}
    rev = args.revisao_lexico
    curta = comando(["git", "-C", RAIZ, "rev-parse", "--short=7", "--verify", "--quiet", rev + "^{commit}"]) or rev[:7]
    nome = f"tools/ptbr of {curta}" + ("" if rev.startswith(curta) else f" ({rev})")
    anterior = rev == REVISAO_ANTERIOR
    antes = f"{curta} (main before the lexicon's second edition)" if anterior else curta
    mudou = subprocess.run(["git", "-C", RAIZ, "diff", "--quiet", rev, "--", "tools/ptbr"], stderr=subprocess.DEVNULL)
    if mudou.returncode == 0:
        print(f"compara: tools/ptbr has not changed since {antes}: one column only")
        return None
    if mudou.returncode != 1:
        print(f"compara: revision {curta} is not in this checkout: one column only")
        return None
    raiz = os.path.join(saida, f"lexico-{curta}")
    lex = os.path.join(raiz, "build", "data", "pt_BR.lex")
    if not os.path.exists(lex):
        # That revision's own lexicon step, with this build's compiler in its place.
        lexc = os.path.join(raiz, "build", "tools", "lexc", "cotejo-lexc")
        os.makedirs(os.path.dirname(lexc), exist_ok=True)
        if not os.path.lexists(lexc):
            os.symlink(os.path.abspath(os.path.join(args.build, "tools", "lexc", "cotejo-lexc")), lexc)
        try:
            arquivo = subprocess.run(["git", "-C", RAIZ, "archive", rev, "tools/ptbr"], capture_output=True,
                                     check=True)
            subprocess.run(["tar", "-x", "-C", raiz], input=arquivo.stdout, check=True)
            subprocess.run(["make", "-C", raiz, "-f", "tools/ptbr/Makefile.inc", "BUILD=build", "lexicon"],
                           check=True)
        except subprocess.CalledProcessError:
            print(f"compara: the lexicon of {nome} could not be built (its output is above): one column only")
            return None
    return {"coluna": f"{nome} lexicon", "build": args.build, "lexico": lex, "saida": pasta, "base": False,
            "anterior": anterior,
            "nota": f"The first column reviews the same sentences with this build's library and the lexicon that "
                    f"tools/ptbr of {antes} builds, made here by that revision's generator and this build's "
                    "cotejo-lexc."}


def aff_sem_break(destino):
    """A copy of hunspell's affix file with its BREAK rules replaced by
    "BREAK 0", which turns off the breaking hunspell does by default too:
    with it, hunspell accepts a hyphenated word only whole, from its
    dictionary and affixes ("guarda-chuva", "fazê-lo"), and no longer in
    parts at a BREAK rule ("não-livre")."""
    with open(AFF, "rb") as f:
        linhas = f.readlines()
    quebra = [l.startswith(b"BREAK") for l in linhas]
    saida = [l for l, q in zip(linhas, quebra) if not q]
    saida.insert(quebra.index(True) if any(quebra) else len(saida), b"BREAK 0\n")
    with open(destino, "wb") as f:
        f.writelines(saida)
    return destino


def hifenizadas(paragrafos):
    """Hyphenated tokens of the running text: runs of letters joined by hyphens."""
    return [t for p in paragrafos for t in re.findall(r"[^\W\d_]+(?:-[^\W\d_]+)+", p) if cabe_cp1252(t)]


# The defaults of the options a report names when they were changed.
PADROES = {"lexico_comparado": None, "revisao_lexico": REVISAO_ANTERIOR, "limite": 300, "erros": 2000,
           "base": None, "base_build": None}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(RAIZ, "build"))
    ap.add_argument("--lexico")
    ap.add_argument("--base", help="a git revision built here and measured beside this build (library and lexicon)")
    ap.add_argument("--base-build", help="a build tree of the base to measure beside this build, its lexicon in data/")
    ap.add_argument("--lexico-comparado", help="a second lexicon file whose review is shown beside this build's")
    ap.add_argument("--revisao-lexico", default=REVISAO_ANTERIOR,
                    help="without --lexico-comparado: the git revision whose tools/ptbr builds the second lexicon")
    ap.add_argument("--erros", type=int, default=PADROES["erros"])
    ap.add_argument("--limite", type=int, default=PADROES["limite"], help="seconds of review at most, per column")
    ap.add_argument("--processos", type=int, default=min(4, max(1, (os.cpu_count() or 1) // 2)),
                    help="processes that share hunspell's suggestion calls")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="build jobs for --base")
    ap.add_argument("--inicio", type=float, help="when `make compare` started (seconds since the epoch)")
    ap.add_argument("--resultados", default=os.path.join(AQUI, "RESULTS.md"))
    args = ap.parse_args()
    inicio = time.time()
    args.build = os.path.abspath(args.build)
    lexico = args.lexico or os.path.join(args.build, "data", "pt_BR.lex")
    harness = os.path.join(args.build, "bench", "compare", "cotejo-compara")
    if not os.path.exists(lexico):
        sys.exit(f"compara: no lexicon at {lexico} (`make lexicon` builds it)")
    for p in (harness, LISTA, FORTUNAS, REFERENCIA, EDU, AFF, DIC):
        if not os.path.exists(p):
            sys.exit(f"compara: {p} is missing (`make compare` installs and builds what it needs)")
    saida = os.path.join(args.build, "compare")
    os.makedirs(saida, exist_ok=True)
    maq = maquina(args.build)

    fontes, tokens, sentencas, hifens = texto_corrido()
    grava(os.path.join(saida, "texto.txt"), [w for w, _ in tokens])
    grava(os.path.join(saida, "frases.txt"), [f for f, _ in sentencas])
    with open(LISTA, encoding="utf-8") as f:
        lista = [l.rstrip("\r\n") for l in f]
    entradas = {"aff": AFF, "dic": DIC, "aff_sem_break": aff_sem_break(os.path.join(saida, "pt_BR-sem-break.aff"))}
    for nome, linhas in (("lista", [l for l in lista if l and cabe_cp1252(l)]), ("texto", [w for w, _ in tokens]),
                         ("hifen", hifens), ("frases", [f for f, _ in sentencas])):
        entradas[nome] = os.path.join(saida, f"entrada-{nome}")
        lados_mod.grava_duas(entradas[nome], linhas)

    subprocess.run([harness, "grafia", "--lexico", lexico, "--aff", AFF, "--dic", DIC, "--lista", LISTA,
                    "--texto", os.path.join(saida, "texto.txt"), "--saida", saida,
                    "--erros", str(args.erros), "--processos", str(args.processos)], check=True)
    # The other side first, this build last: the columns read other | this.
    este = {"coluna": "this build", "build": args.build, "lexico": lexico, "saida": os.path.join(saida, "este"),
            "base": False, "anterior": False}
    outro = lado_comparado(args, saida)
    lados = [outro, este] if outro else [este]
    medidores = {}
    for l in lados:
        if l["build"] not in medidores:
            medidores[l["build"]] = lados_mod.compila_medidor(
                l["build"], os.path.join(l["saida"], "cotejo-medidor"))
        l["medidor"] = medidores[l["build"]]
        os.makedirs(l["saida"], exist_ok=True)
        l["leituras"] = lados_mod.leituras(l, entradas, l["saida"])
    textos_frases = [f for f, _ in sentencas]
    for l, r in zip(lados, lados_mod.revisa_em_turnos(lados, entradas["frases"], len(sentencas), args.limite)):
        r["textos"], r["lexico"], r["limite"] = textos_frases, l["lexico"], args.limite
        r["por"] = {x["i"]: x for x in r["cada"]}
        lados_mod.reexamina(l, r, entradas["frases"])
        l["revisao"] = r
    g = lados_mod.le_tsv_chave(os.path.join(saida, "grafia.tsv"))
    g["fontes"], g["origem"], g["hifens"] = fontes, [o for _, o in tokens], hifens
    with open(os.path.join(saida, "texto_vereditos.tsv"), encoding="utf-8") as f:
        g["vereditos"] = [tuple(int(x) for x in l.split()) for l in f]
    lat = le_latencias(os.path.join(saida, "latencias.tsv"))
    erros = le_erros(os.path.join(saida, "erros.tsv"))
    destino = os.path.dirname(os.path.abspath(args.resultados))
    grafico(lat, os.path.join(destino, "latencias.png"))
    texto = relatorio(g, lados, [o for _, o in sentencas], lat, erros, maq, args,
                      time.time() - inicio, time.time() - args.inicio if args.inicio else None)
    with open(args.resultados, "w", encoding="utf-8") as f:
        f.write(texto)
    print(texto)


if __name__ == "__main__":
    main()
