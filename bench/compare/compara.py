#!/usr/bin/python3
"""cotejo and hunspell side by side: builds the inputs, runs the harness,
writes RESULTS.md and the latency chart. Run through `make compare`."""
import argparse
import os
import platform
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
import lados as lados_mod  # noqa: E402
import medidas  # noqa: E402
import relatorio  # noqa: E402
import texto as texto_mod  # noqa: E402

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
AFF = "/usr/share/hunspell/pt_BR.aff"
DIC = "/usr/share/hunspell/pt_BR.dic"
# main before the lexicon's second edition: the review shows its lexicon beside this build's.
REVISAO_ANTERIOR = "a9ce69063b682784e90f723dd9920426f8e1a898"


def grava(caminho, linhas):
    with open(caminho, "w", encoding="utf-8") as f:
        for l in linhas:
            f.write(l + "\n")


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
    return relatorio.Maquina(cpu=cpu, nucleos=os.cpu_count(), memoria=mem, so=so, cxx=cxx,
                             tipo=cache.get("CMAKE_BUILD_TYPE") or "RelWithDebInfo (the default)",
                             pacotes=pacotes.split("\n"), carga=os.getloadavg())


def lado_comparado(args, saida):
    """The other side of the comparison, or None: a base build (its library
    and its lexicon) with --base or --base-build; else this build's library
    with the lexicon file named by --lexico-comparado, or with the one that
    tools/ptbr of the given git revision builds."""
    pasta = os.path.join(saida, "outro")
    if args.base or args.base_build:
        return lado_da_base(args, saida, pasta)
    if args.lexico_comparado:
        return lados_mod.Lado(f"`{os.path.basename(args.lexico_comparado)}` lexicon", args.build,
                              args.lexico_comparado, pasta,
                              nota=f"The first column reviews the same sentences with this build's library and the "
                                   f"lexicon file `{args.lexico_comparado}`, named with `--lexico-comparado`.")
    return lado_do_lexico_de(args, saida, pasta)


def lado_da_base(args, saida, pasta):
    if args.base_build:
        build, rev = os.path.abspath(args.base_build), None
    else:
        build, rev = lados_mod.constroi_base(RAIZ, args.base, saida, args.jobs)
    fonte = lados_mod.cache_cmake(build).get("CMAKE_HOME_DIRECTORY", build)
    curta = rev[:7] if rev else lados_mod.revisao_git(fonte) or "?"
    como = (f"revision {args.base} ({curta}), exported from git and built here by its own Makefile" if rev else
            f"the build tree `{build}` (source `{fonte}` at {curta})")
    return lados_mod.Lado(f"base {curta.split()[0]}", build, os.path.join(build, "data", "pt_BR.lex"), pasta,
                          base=True,
                          nota=f"The base column is {como}: every figure of it comes from that build's own "
                               "library and lexicon, measured by the same measuring source compiled against "
                               "each build's static library.")


def lado_do_lexico_de(args, saida, pasta):
    """This build's library with the lexicon that tools/ptbr of --revisao-lexico
    builds, or None when tools/ptbr has not changed since (the same lexicon)."""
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
    lex = lexico_da_revisao(args, saida, rev, curta)
    if not lex:
        print(f"compara: the lexicon of {nome} could not be built (its output is above): one column only")
        return None
    return lados_mod.Lado(f"{nome} lexicon", args.build, lex, pasta, anterior=anterior,
                          nota=f"The first column reviews the same sentences with this build's library and the "
                               f"lexicon that tools/ptbr of {antes} builds, made here by that revision's generator "
                               "and this build's cotejo-lexc.")


def lexico_da_revisao(args, saida, rev, curta):
    """The lexicon of the revision's own lexicon step, with this build's
    compiler in its place; kept in the output folder. None when it fails."""
    raiz = os.path.join(saida, f"lexico-{curta}")
    lex = os.path.join(raiz, "build", "data", "pt_BR.lex")
    if os.path.exists(lex):
        return lex
    lexc = os.path.join(raiz, "build", "tools", "lexc", "cotejo-lexc")
    os.makedirs(os.path.dirname(lexc), exist_ok=True)
    if not os.path.lexists(lexc):
        os.symlink(os.path.abspath(os.path.join(args.build, "tools", "lexc", "cotejo-lexc")), lexc)
    try:
        arquivo = subprocess.run(["git", "-C", RAIZ, "archive", rev, "tools/ptbr"], capture_output=True, check=True)
        subprocess.run(["tar", "-x", "-C", raiz], input=arquivo.stdout, check=True)
        subprocess.run(["make", "-C", raiz, "-f", "tools/ptbr/Makefile.inc", "BUILD=build", "lexicon"], check=True)
    except subprocess.CalledProcessError:
        return None
    return lex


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


# The defaults of the options a report names when they were changed.
PADROES = {"lexico_comparado": None, "revisao_lexico": REVISAO_ANTERIOR, "limite": 300, "erros": 2000,
           "base": None, "base_build": None}


def opcoes():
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
    args.build = os.path.abspath(args.build)
    return args


def grava_entradas(saida, corrido):
    """The measurers' inputs, each list in both encodings."""
    with open(relatorio.LISTA, encoding="utf-8") as f:
        lista = [l.rstrip("\r\n") for l in f]
    caminhos = {"aff": AFF, "dic": DIC, "aff_sem_break": aff_sem_break(os.path.join(saida, "pt_BR-sem-break.aff"))}
    for nome, linhas in (("lista", [l for l in lista if l and texto_mod.cabe_cp1252(l)]),
                         ("texto", [w.texto for w in corrido.palavras]), ("hifen", corrido.hifens),
                         ("frases", [f.texto for f in corrido.frases])):
        caminhos[nome] = os.path.join(saida, f"entrada-{nome}")
        lados_mod.grava_duas(caminhos[nome], linhas)
    return lados_mod.Entradas(**caminhos)


def mede_lados(lados, entradas, n_frases, limite):
    """Each side's lookups, then the review of all sides in turns, then each
    side's cut searches again."""
    medidores = {}
    for l in lados:
        if l.build not in medidores:
            medidores[l.build] = lados_mod.compila_medidor(l.build, os.path.join(l.saida, "cotejo-medidor"))
        l.medidor = medidores[l.build]
        os.makedirs(l.saida, exist_ok=True)
        l.leituras = lados_mod.leituras(l, entradas, l.saida)
    for l, r in zip(lados, lados_mod.revisa_em_turnos(lados, entradas.frases, n_frases, limite)):
        lados_mod.reexamina(l, r, entradas.frases)
        l.revisao = r


def mede(args, lexico, harness):
    saida = os.path.join(args.build, "compare")
    os.makedirs(saida, exist_ok=True)
    maq = maquina(args.build)
    corrido = texto_mod.texto_corrido()
    texto_txt = os.path.join(saida, "texto.txt")
    grava(texto_txt, [w.texto for w in corrido.palavras])
    grava(os.path.join(saida, "frases.txt"), [f.texto for f in corrido.frases])
    entradas = grava_entradas(saida, corrido)
    subprocess.run([harness, "grafia", "--lexico", lexico, "--aff", AFF, "--dic", DIC, "--lista", relatorio.LISTA,
                    "--texto", texto_txt, "--saida", saida,
                    "--erros", str(args.erros), "--processos", str(args.processos)], check=True)
    # The other side first, this build last: the columns read other | this.
    este = lados_mod.Lado("this build", args.build, lexico, os.path.join(saida, "este"))
    outro = lado_comparado(args, saida)
    lados = [outro, este] if outro else [este]
    mede_lados(lados, entradas, len(corrido.frases), args.limite)
    return relatorio.Medicao(
        grafia=medidas.le_grafia(os.path.join(saida, "grafia.tsv")),
        texto=corrido,
        vereditos=medidas.le_vereditos(os.path.join(saida, "texto_vereditos.tsv")),
        lados=lados,
        latencias=medidas.le_latencias(os.path.join(saida, "latencias.tsv"), relatorio.MOTORES),
        erros=medidas.le_erros(os.path.join(saida, "erros.tsv")),
        maquina=maq,
        limite=args.limite)


def grava_hifen_sem_leituras(m):
    """In each side's folder, the hyphenated tokens hunspell accepts that have
    no readings there."""
    for l in m.lados:
        faltam = sorted(set(f"{t}\t{'inteira' if x.sem_break else 'break'}"
                            for t, x in zip(m.texto.hifens, l.leituras.hifen) if x.hunspell and not x.leituras))
        grava(os.path.join(l.saida, "hifen_sem_leituras.txt"), faltam)


def como_foi_feito(args, duracao, total):
    """The command that made the run, with the options changed from their
    defaults, and how long it took."""
    tempo = (f"{total:.0f} s for the whole of it, package check, build and lexicon included, "
             f"{duracao:.0f} s of them measuring" if total else f"{duracao:.0f} s measuring")
    ajustes = [f"--{k.replace('_', '-')} {v}" for k, v in sorted(vars(args).items())
               if k in PADROES and v != PADROES[k]]
    feito = f"`make compare COMPARE_FLAGS='{' '.join(ajustes)}'`" if ajustes else "`make compare`"
    return feito, tempo


def main():
    args = opcoes()
    inicio = time.time()
    lexico = args.lexico or os.path.join(args.build, "data", "pt_BR.lex")
    harness = os.path.join(args.build, "bench", "compare", "cotejo-compara")
    if not os.path.exists(lexico):
        sys.exit(f"compara: no lexicon at {lexico} (`make lexicon` builds it)")
    for p in (harness, relatorio.LISTA, texto_mod.FORTUNAS, texto_mod.REFERENCIA, texto_mod.EDU, AFF, DIC):
        if not os.path.exists(p):
            sys.exit(f"compara: {p} is missing (`make compare` installs and builds what it needs)")
    m = mede(args, lexico, harness)
    destino = os.path.dirname(os.path.abspath(args.resultados))
    relatorio.grafico(m.latencias, os.path.join(destino, "latencias.png"))
    grava_hifen_sem_leituras(m)
    feito, tempo = como_foi_feito(args, time.time() - inicio, time.time() - args.inicio if args.inicio else None)
    texto = relatorio.relatorio(m, feito, tempo)
    with open(args.resultados, "w", encoding="utf-8") as f:
        f.write(texto)
    print(texto)


if __name__ == "__main__":
    main()
