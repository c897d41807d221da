#!/usr/bin/python3
"""cotejo and hunspell side by side: builds the inputs, runs the harness,
writes RESULTS.md and the latency chart. Run through `make compare`."""
import argparse
import collections
import datetime
import math
import os
import platform
import re
import statistics
import subprocess
import sys
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
LISTA = "/usr/share/dict/brazilian"
FORTUNAS = "/usr/share/games/fortunes/brasil"
AFF = "/usr/share/hunspell/pt_BR.aff"
DIC = "/usr/share/hunspell/pt_BR.dic"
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
    """Words of the running text: runs of letters, cut at hyphens and apostrophes."""
    return [w for p in paragrafos for w in re.findall(r"[^\W\d_]+", p)]


def grava(caminho, linhas):
    with open(caminho, "w", encoding="utf-8") as f:
        for l in linhas:
            f.write(l + "\n")


def le_tsv_chave(caminho):
    d = {}
    with open(caminho, encoding="utf-8") as f:
        for l in f:
            k, v = l.rstrip("\n").split("\t")
            d[k] = float(v)
    return d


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
    cache = {}
    caminho = os.path.join(build, "CMakeCache.txt")
    if os.path.exists(caminho):
        with open(caminho) as f:
            for l in f:
                m = re.match(r"^(CMAKE_BUILD_TYPE|CMAKE_CXX_COMPILER):\w+=(.*)$", l)
                if m:
                    cache[m.group(1)] = m.group(2)
    cxx = comando([cache.get("CMAKE_CXX_COMPILER", "c++"), "--version"]).split("\n")[0]
    pacotes = comando(["dpkg-query", "-W", "-f=${Package} ${Version}\\n",
                       "hunspell-pt-br", "libhunspell-1.7-0", "wbrazilian", "fortunes-br"])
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


def relatorio(g, r, lat, erros, maq, args, duracao, total):
    L = []
    agora = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    L.append("# cotejo and hunspell side by side\n")
    tempo = (f"{total:.0f} s for the whole of it, package check, build and lexicon included, "
             f"{duracao:.0f} s of them measuring" if total else f"{duracao:.0f} s measuring")
    L.append(f"Run of {agora} by `make compare` ({tempo}), with one clock: the harness "
             "`cotejo-compara` links cotejo's library and hunspell's into one program and times both on the "
             "same words.\n")
    L.append(f"- Machine: {maq['cpu']}, {maq['nucleos']} cores, {maq['memoria']:.0f} GiB; {maq['so']}; "
             f"load average at the start {maq['carga'][0]:.1f} (a shared machine: other work was running)")
    L.append(f"- Build: {maq['cxx']}, CMake build type {maq['tipo']}")
    L.append("- Data: " + ", ".join(maq["pacotes"]))
    L.append(f"- Word list: `{LISTA}` (Debian's wbrazilian), {g['lista_palavras']:.0f} words")
    L.append(f"- Running text: `{FORTUNAS}` (Debian's fortunes-br), attributions left out: "
             f"{g['texto_palavras']:.0f} words (runs of letters, cut at hyphens and apostrophes), "
             f"{r['frases']:.0f} sentences")
    L.append(f"- Misspellings: {g['erros']:.0f}, seed {g['semente']:.0f}, made from lower-case words of the list "
             "of at least 4 letters that both checkers accept, the same number by each kind: two neighbouring "
             "letters swapped, a letter dropped, a letter replaced (a-z), a letter inserted (a-z), at any "
             "position, and every accent dropped (the cedilla kept); an edit that gives a word of the list or "
             "one that either checker accepts is drawn again. The list is in `erros.tsv` of the run.")
    L.append("- cotejo's verdict is the checker's `PalavraErrada` (slot 0, every dictionary); its suggestions "
             "are `VorSemelhantes` after `VorSetarSemelhantes`(mode); hunspell's are `Hunspell::spell` and "
             "`Hunspell::suggest` with the pt_BR dictionary. Throughput is the median of three passes. "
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
    n = g["texto_palavras"]
    c, h = 1 - g["texto_cotejo_aceitas"] / n, 1 - g["texto_hunspell_aceitas"] / n
    L.append(f"| false alarms: running-text words flagged | {100 * c:.2f}% | {100 * h:.2f}% | {razao(c, h)} |")
    L.append("")
    L.append("The running text is taken as published: besides names and foreign words it holds misspellings "
             "of its own (words written without their accents, for one), so every word a checker flags counts "
             "here as a false alarm, and the rate is an upper bound. The words that either flags are in "
             "`alarmes.tsv` of the run.\n")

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
    cada = r["cada"]
    feitas = len(cada)
    gasto = sum(x[1] for x in cada) / 1e6
    L.append("| measure | cotejo |")
    L.append("|---|---:|")
    L.append(f"| sentences reviewed (one `VorRevisar` each) | {feitas} of {r['frases']:.0f}"
             + (f", {len(r['paradas'])} not (below)" if r["paradas"] else "") + " |")
    if gasto:
        L.append(f"| throughput (sentences/s) | {feitas / gasto:,.1f} |")
        L.append(f"| throughput (characters/s) | {sum(x[3] for x in cada) / gasto:,.0f} |")
        tempos = [x[1] for x in cada]
        L.append(f"| time per sentence, median / p95 / slowest (ms) | {statistics.median(tempos) / 1000:,.2f} / "
                 f"{percentil(tempos, 0.95) / 1000:,.2f} / {max(tempos) / 1000:,.0f} |")
    L.append(f"| resident memory with the lexicon open (MiB) | {r['rss_lexico_kib'] / 1024:,.1f} |")
    L.append(f"| peak resident memory of a review process (MiB) | {r['pico_kib'] / 1024:,.1f} |")
    L.append("")
    ret = collections.Counter(x[2] for x in cada)
    L.append(f"The review runs in a process of its own (no hunspell loaded), with the trace going to "
             f"`/dev/null`, and starts no sentence after {r['limite']:.0f} s; throughput counts the time "
             "inside `VorRevisar` only. Return values (complete parses, or 100): "
             + ", ".join(f"{k}: {v}" for k, v in sorted(ret.items())) + ". Hunspell has no counterpart of the "
             "review, so there is no ratio.\n")
    for i, seg, motivo in r["paradas"]:
        if motivo == "stopped":
            o_que = f"had run {seg:.0f} s (the cap is {r['teto']:.0f} s) when the run stopped it"
        else:
            o_que = f"{motivo} after {seg:.0f} s"
        L.append(f"The review of sentence {i + 1} {o_que}; the run went on after it in a new process, and the "
                 f"sentence counts in no figure above: \"{r['textos'][i][:200]}\"\n")
    if cada:
        L.append("The slowest sentences:\n")
        L.append("| ms | sentence |")
        L.append("|---:|---|")
        for x in sorted(cada, key=lambda x: -x[1])[:5]:
            L.append(f"| {x[1] / 1000:,.0f} | {r['textos'][x[0]][:120]} |")
        L.append("")
    return "\n".join(L)


def revisao(harness, lexico, saida, limite, teto=20):
    """Reviews every sentence, each in the process that runs the ones before
    it unless one outlasts teto seconds: that process is stopped, the
    sentence named, and a new process goes on after it. Nothing is started
    after limite seconds. Peak memory: the largest of the processes'."""
    caminho_frases = os.path.join(saida, "frases.txt")
    caminho_cada = os.path.join(saida, "frases_revistas.tsv")
    if os.path.exists(caminho_cada):
        os.remove(caminho_cada)
    with open(caminho_frases, encoding="utf-8") as f:
        textos = [l.rstrip("\n") for l in f]

    def feitas():
        if not os.path.exists(caminho_cada):
            return 0
        with open(caminho_cada, encoding="utf-8") as f:
            return sum(1 for l in f if l.endswith("\n"))

    inicio = time.time()
    desde, pico, paradas = 0, 0, []
    while desde < len(textos) and time.time() - inicio < limite:
        resto = max(1, int(limite - (time.time() - inicio)))
        proc = subprocess.Popen([harness, "revisao", "--lexico", lexico, "--frases", caminho_frases,
                                 "--saida", saida, "--limite", str(resto), "--desde", str(desde)])
        visto, quando = feitas(), time.time()
        while True:
            pid, estado, uso = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                break
            n = feitas()
            if n != visto:
                visto, quando = n, time.time()
            elif time.time() - quando > teto:
                proc.kill()
                pid, estado, uso = os.wait4(proc.pid, 0)
                pid = 0
                break
            time.sleep(0.05)
        proc.returncode = os.waitstatus_to_exitcode(estado)
        pico = max(pico, uso.ru_maxrss)
        n = feitas()
        if pid and proc.returncode == 0:
            break  # the harness ended by itself: all done, or out of time
        if pid and proc.returncode > 0:
            sys.exit(f"compara: the review failed ({proc.returncode})")
        # Stopped by us (pid 0) or killed by a signal of its own (a crash).
        motivo = "stopped" if not pid else f"crashed (signal {-proc.returncode})"
        paradas.append((n + len(paradas), time.time() - quando, motivo))
        desde = n + len(paradas)
    r = le_tsv_chave(os.path.join(saida, "revisao.tsv"))
    with open(caminho_cada, encoding="utf-8") as f:
        r["cada"] = [(int(i), float(us), int(ret), int(n)) for i, us, ret, n in
                     (l.rstrip("\n").split("\t") for l in f)]
    r["textos"], r["pico_kib"], r["paradas"], r["teto"], r["limite"] = textos, pico, paradas, teto, limite
    return r


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(RAIZ, "build"))
    ap.add_argument("--lexico")
    ap.add_argument("--erros", type=int, default=2000)
    ap.add_argument("--limite", type=int, default=120, help="seconds of review at most")
    ap.add_argument("--processos", type=int, default=min(4, max(1, (os.cpu_count() or 1) // 2)),
                    help="processes that share hunspell's suggestion calls")
    ap.add_argument("--inicio", type=float, help="when `make compare` started (seconds since the epoch)")
    ap.add_argument("--resultados", default=os.path.join(AQUI, "RESULTS.md"))
    args = ap.parse_args()
    inicio = time.time()
    lexico = args.lexico or os.path.join(args.build, "data", "pt_BR.lex")
    harness = os.path.join(args.build, "bench", "compare", "cotejo-compara")
    if not os.path.exists(lexico):
        sys.exit(f"compara: no lexicon at {lexico} (`make lexicon` builds it)")
    for p in (harness, LISTA, FORTUNAS, AFF, DIC):
        if not os.path.exists(p):
            sys.exit(f"compara: {p} is missing (`make compare` installs and builds what it needs)")
    saida = os.path.join(args.build, "compare")
    os.makedirs(saida, exist_ok=True)
    maq = maquina(args.build)

    par = fortunas()
    grava(os.path.join(saida, "texto.txt"), palavras(par))
    grava(os.path.join(saida, "frases.txt"), frases(par))

    subprocess.run([harness, "grafia", "--lexico", lexico, "--aff", AFF, "--dic", DIC, "--lista", LISTA,
                    "--texto", os.path.join(saida, "texto.txt"), "--saida", saida,
                    "--erros", str(args.erros), "--processos", str(args.processos)], check=True)
    r = revisao(harness, lexico, saida, args.limite)
    g = le_tsv_chave(os.path.join(saida, "grafia.tsv"))
    lat = le_latencias(os.path.join(saida, "latencias.tsv"))
    erros = le_erros(os.path.join(saida, "erros.tsv"))
    destino = os.path.dirname(os.path.abspath(args.resultados))
    grafico(lat, os.path.join(destino, "latencias.png"))
    texto = relatorio(g, r, lat, erros, maq, args, time.time() - inicio,
                      time.time() - args.inicio if args.inicio else None)
    with open(args.resultados, "w", encoding="utf-8") as f:
        f.write(texto)
    print(texto)


if __name__ == "__main__":
    main()
