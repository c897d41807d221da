"""RESULTS.md and its chart, from the figures of one run: a function for
each section of the report."""
import collections
import dataclasses
import datetime
import math
import os
import statistics
from typing import NamedTuple

import lados as lados_mod
import medidas
import texto as texto_mod

LISTA = "/usr/share/dict/brazilian"
MOTORES = ["cotejo_modo0", "cotejo_modo1", "cotejo_modo2", "hunspell"]
TIPOS = ["transposicao", "omissao", "troca", "insercao", "acento"]
NOME_TIPO = {
    "transposicao": "two letters swapped",
    "omissao": "letter dropped",
    "troca": "letter replaced",
    "insercao": "letter inserted",
    "acento": "accents dropped",
}


class Maquina(NamedTuple):
    cpu: str
    nucleos: int
    memoria: float  # GiB
    so: str
    cxx: str
    tipo: str  # CMake build type
    pacotes: list
    carga: tuple  # load averages at the start


@dataclasses.dataclass
class Medicao:
    """Everything one run measured. The sides read other | this: this build
    is always the last."""
    grafia: medidas.Grafia
    texto: texto_mod.TextoCorrido
    vereditos: list  # of medidas.Veredito, one for each running-text word
    lados: list  # of lados.Lado
    latencias: dict  # engine: list of medidas.Latencia
    erros: list  # of medidas.Erro
    maquina: Maquina
    limite: float  # seconds of review at most, per column

    @property
    def outro(self):
        return self.lados[0] if len(self.lados) == 2 else None

    @property
    def frases(self):
        return [f.texto for f in self.texto.frases]


def percentil(v, q):
    v = sorted(v)
    return v[max(0, math.ceil(q * len(v)) - 1)]


def us_(x):
    return f"{x:.2f}" if x < 10 else f"{x:,.1f}" if x < 1000 else f"{x:,.0f}"


def razao(a, b):
    return f"{a / b:.2f}x" if b else "n/a"


def sim(v):
    return "yes" if v else "no"


def motor(m, prefixo="cotejo mode "):
    return m.replace("cotejo_modo", prefixo)


def grafico(lat, caminho):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    rotulo = {"cotejo_modo0": "cotejo mode 0", "cotejo_modo1": "cotejo mode 1",
              "cotejo_modo2": "cotejo mode 2", "hunspell": "hunspell"}
    fig, (a, b) = plt.subplots(1, 2, figsize=(12, 4.8))
    for m in MOTORES:
        v = sorted(x.us for x in lat[m])
        if not v:
            continue
        a.plot(v, [(i + 1) / len(v) for i in range(len(v))], label=rotulo[m])
    a.set_xscale("log")
    a.set_xlabel("latency per misspelling (µs, log scale)")
    a.set_ylabel("fraction of misspellings")
    a.set_title("Suggestion latency, cumulative")
    a.grid(True, which="both", alpha=0.3)
    a.legend()
    dados = [[max(x.us, 1e-3) for x in lat[m]] or [1e-3] for m in MOTORES]
    b.boxplot(dados, labels=[rotulo[m] for m in MOTORES], whis=(5, 95), showfliers=False)
    b.set_yscale("log")
    b.set_ylabel("µs (log scale); whiskers 5th-95th percentile")
    b.set_title("Suggestion latency by engine")
    b.grid(True, axis="y", which="both", alpha=0.3)
    fig.tight_layout()
    fig.savefig(caminho, dpi=110)


@dataclasses.dataclass
class Marcadas:
    """Running-text words of a source, and those flagged."""
    palavras: int = 0
    sem_leituras: int = 0  # by cotejo: VorMostraCategoria gives none
    cotejo_rejeita: int = 0
    hunspell_rejeita: int = 0
    sem_leituras_outro: int = 0  # by cotejo on the other side


def marcadas(m):
    """Per source and in all."""
    por = collections.OrderedDict((f.nome, Marcadas()) for f in m.texto.fontes)
    por["all sources"] = Marcadas()
    origem = [p.fonte for p in m.texto.palavras]
    segundo = m.outro.leituras.texto if m.outro else [1] * len(origem)
    for fonte, v, l2 in zip(origem, m.vereditos, segundo):
        for chave in (fonte, "all sources"):
            x = por[chave]
            x.palavras += 1
            x.sem_leituras += not v.leituras
            x.cotejo_rejeita += not v.cotejo
            x.hunspell_rejeita += not v.hunspell
            x.sem_leituras_outro += not l2
    return por


class ContaHifen(NamedTuple):
    """Hyphenated tokens that hunspell accepts, on one side."""
    aceitas: int
    com_leituras: int
    formas: int  # distinct
    formas_com_leituras: int


def hifen(lado, tokens, inteira=None):
    """With inteira, only those that hunspell accepts without its BREAK
    rules (True) or only through one (False)."""
    aceitas = [(t, x.leituras) for t, x in zip(tokens, lado.leituras.hifen)
               if x.hunspell and (inteira is None or bool(x.sem_break) == inteira)]
    return ContaHifen(len(aceitas), sum(l for _, l in aceitas), len(set(t for t, _ in aceitas)),
                      len(set(t for t, l in aceitas if l)))


def com_leituras(v):
    return (f"{v.com_leituras:,} of {v.aceitas:,}, {100 * v.com_leituras / max(1, v.aceitas):.1f}% "
            f"({v.formas_com_leituras:,} of {v.formas:,} forms)")


def com_analise(r, indices):
    """The share of the given sentences whose review found at least one parse."""
    v = [r.por[i].ret for i in indices]
    return sum(1 for x in v if 1 <= x < 100) / len(v) if v else 0


def limite_do_corte(r, x):
    """Which limit cut a sentence's search: None when it was not cut."""
    if not r.cortada(x):
        return None
    y = r.reexame.get(x.i)
    return "nodes" if y and y.pelos_nos else "steps"


@dataclasses.dataclass
class Figuras:
    """A side's review figures over some sentences."""
    wall: list  # µs per sentence
    cpu: list
    por_s: float  # sentences per second of wall clock
    kernel: float  # share of the CPU time
    passos_s: float  # search steps per second of CPU
    cortadas: int
    pelos_passos: int
    pelos_nos: list  # sentence indices
    terminariam: list  # of those, ending within the steps with the cap lifted


def figuras(r, indices):
    v = [r.por[i] for i in indices] or [medidas.NENHUMA]
    wall = [x.us for x in v]
    cpu = [x.cpu_us for x in v]
    limites = [limite_do_corte(r, x) for x in v]
    # Steps per second of CPU: a search cut by its steps counts its budget (the
    # counter runs on while the search unwinds); one cut for its nodes is
    # left out, as the cut sets its counter past the budget.
    passos = [(min(x.passos, r.orcamento_passos), x.cpu_us) for x, c in zip(v, limites) if c != "nodes"]
    usuario, sistema = sum(x.usuario_us for x in v), sum(x.sistema_us for x in v)
    no_teto = [x.i for x, c in zip(v, limites) if c == "nodes"]
    return Figuras(
        wall=wall, cpu=cpu,
        por_s=len(v) / (sum(wall) / 1e6) if sum(wall) else 0,
        kernel=sistema / (usuario + sistema) if usuario + sistema else 0,
        passos_s=sum(p for p, _ in passos) / (sum(c for _, c in passos) / 1e6) if passos else 0,
        cortadas=sum(1 for c in limites if c),
        pelos_passos=sum(1 for c in limites if c == "steps"),
        pelos_nos=no_teto,
        terminariam=[i for i in no_teto if r.reexame[i].termina],
    )


class Mudanca(NamedTuple):
    tamanho: int  # of the sentence, which orders the table
    i: int
    antes: int
    depois: int


def mudancas(a, b, indices, textos):
    """Sentences whose parse count went up and down from side a to side b, both
    reviews having ended with a count (not 100)."""
    subiu, desceu = [], []
    for i in indices:
        x, y = a.por[i].ret, b.por[i].ret
        if x < 100 and y < 100 and x != y:
            (subiu if y > x else desceu).append(Mudanca(len(textos[i]), i, x, y))
    return sorted(subiu), sorted(desceu)


def revistas_por_todos(lados):
    """The sentences that every side reviewed, in order."""
    ambas = set(lados[0].revisao.por)
    for l in lados[1:]:
        ambas &= set(l.revisao.por)
    return sorted(ambas)


def mediana_us(v):
    return statistics.median(x.us for x in v) if v else 0


def secao_cabecalho(m, feito, tempo):
    g, maq = m.grafia, m.maquina
    agora = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    L = ["# cotejo and hunspell side by side\n"]
    L.append(f"Run of {agora} by {feito} ({tempo}), with one clock: the harness "
             "`cotejo-compara` links cotejo's library and hunspell's into one program and times both on the "
             "same words. The review and the lookups shown side by side are measured by `cotejo-medidor` "
             "(`bench/compare/medidor.cpp`), which the script compiles against each build's own static library "
             "and headers, so that every column runs the same measuring code with its own build.\n")
    L.append(f"- Machine: {maq.cpu}, {maq.nucleos} cores, {maq.memoria:.0f} GiB; {maq.so}; "
             f"load average at the start {maq.carga[0]:.1f} (a shared machine: other work was running)")
    L.append(f"- Build: {maq.cxx}, CMake build type {maq.tipo}")
    L.append("- Data: " + ", ".join(maq.pacotes))
    L.append(f"- Word list: `{LISTA}` (Debian's wbrazilian), {g.lista.palavras:.0f} words")
    partes = ", ".join(f"{f.nome} {f.palavras:,} words and {f.frases:,} sentences" for f in m.texto.fontes)
    L.append(f"- Running text: {g.texto.palavras:,.0f} words (runs of letters, cut at apostrophes; a run joined "
             f"by hyphens is one word) and {len(m.texto.frases):,} sentences of Brazilian prose from three Debian packages: {partes}. "
             f"fortunes-br is `{texto_mod.FORTUNAS}`, attributions left out. debian-reference-pt-br is "
             f"`{texto_mod.REFERENCIA}`: its "
             "paragraphs of prose (blocks of lines indented by four blanks that end a sentence; code, tables "
             f"and lists have other shapes). debian-edu-doc-pt-br is `{texto_mod.EDU}`: its `<p>` elements, with the "
             "content of `code`, `tt`, `a` and the like left out. From both manuals only Portuguese paragraphs "
             "count (a fifth of the words or more are common Portuguese words, at most one a common English "
             "word: the translations leave some paragraphs in English), and quoted literals, man-page "
             "references such as `mount(8)` and chunks that hold a digit, a path, an address or other code "
             "characters are taken out of them. The review takes its sentences only from paragraphs that had "
             "nothing taken out; the sentences of all three are reviewed in one order drawn with a fixed seed.")
    L.append(f"- Misspellings: {g.erros:.0f}, seed {g.semente:.0f}, made from lower-case words of the list "
             "of at least 4 letters that both checkers accept, the same number by each kind: two neighbouring "
             "letters swapped, a letter dropped, a letter replaced (a-z), a letter inserted (a-z), at any "
             "position, and every accent dropped (the cedilla kept); an edit that gives a word of the list or "
             "one that either checker accepts is drawn again. The list is in `erros.tsv` of the run.")
    L.append("- cotejo's verdict is the checker's `PalavraErrada` (slot 0, every dictionary); its suggestions "
             "are `VorSemelhantes` after `VorSetarSemelhantes`(mode); hunspell's are `Hunspell::spell` and "
             "`Hunspell::suggest` with the pt_BR dictionary. Throughput is the median of three passes, the "
             "engines taking turns pass by pass. "
             f"Hunspell's suggestion calls, which take most of the run, were shared among "
             f"{g.processos_hunspell:.0f} processes forked from the harness, each call timed alone (processes, "
             "not threads: hunspell bounds its search by the process's CPU time, which threads would share); "
             "cotejo's ran in the harness alone.\n")
    return L


def metas_revisao(m):
    """The review's rows of the targets table; those against the base only
    when the other column is a build of its own."""
    L = []
    outro, r = m.outro, m.lados[-1].revisao
    ambas = revistas_por_todos(m.lados)
    if not ambas:
        return L
    f = figuras(r, ambas)
    q = f.cortadas / len(ambas)
    L.append(f"| sentences whose parse search was cut at most 1 in 100 | {100 * q:.2f}% | {sim(q <= 0.01)} |")
    lento = max(f.cpu) / 1e6
    L.append(f"| slowest review under 1 s of CPU time | {lento:.2f} s | {sim(lento < 1)} |")
    n = len(f.terminariam)
    L.append(f"| no search cut by the node cap that would end within the step budget | {n} | {sim(not n)} |")
    if outro and (outro.anterior or outro.base):
        a, b = com_analise(r, ambas), com_analise(outro.revisao, ambas)
        L.append(f"| share of sentences with at least one parse higher than with {outro.coluna} | "
                 f"{100 * a:.1f}% vs {100 * b:.1f}% | {sim(a > b)} |")
    if outro and outro.base:
        o = figuras(outro.revisao, ambas)
        med, mo = percentil(f.wall, 0.5), percentil(o.wall, 0.5)
        L.append(f"| median review time at most half of {outro.coluna}'s | {med / 1000:.2f} vs {mo / 1000:.2f} ms | "
                 f"{sim(med <= mo / 2)} |")
        q = f.por_s / o.por_s if o.por_s else 0
        L.append(f"| sentences per second at least 1.8 times {outro.coluna}'s | {q:.2f}x | {sim(q >= 1.8)} |")
        p, po = r.pico_kib, outro.revisao.pico_kib
        L.append(f"| peak memory of a review process no higher than {outro.coluna}'s | {p / 1024:.1f} vs "
                 f"{po / 1024:.1f} MiB | {sim(p <= po)} |")
    return L


def secao_metas(m):
    g, lat = m.grafia, m.latencias
    L = ["## Targets\n", "| target | figure | met |", "|---|---:|:---:|"]
    for p, nome in ((g.lista, "wbrazilian list"), (g.texto, "running text")):
        q = p.hunspell_s / p.cotejo_s
        L.append(f"| check throughput on the {nome} at least hunspell's | {q:.2f}x | {sim(q >= 1)} |")
    q = g.lista.hunspell_s / g.lista_leituras_s
    L.append(f"| lookup throughput through `VorMostraCategoria` on the wbrazilian list at least 7 times hunspell's "
             f"check | {q:.2f}x | {sim(q >= 7)} |")
    todas = marcadas(m)["all sources"]
    c, h = todas.sem_leituras / todas.palavras, todas.hunspell_rejeita / todas.palavras
    L.append(f"| share of running-text words flagged (no readings) lower than hunspell's | {100 * c:.2f}% vs "
             f"{100 * h:.2f}% | {sim(c < h)} |")
    x = hifen(m.lados[-1], m.texto.hifens)
    L.append(f"| hyphenated tokens of the running text that hunspell accepts with readings as whole words, at least "
             f"99% | {100 * x.com_leituras / max(1, x.aceitas):.1f}% | {sim(x.com_leituras >= 0.99 * x.aceitas)} |")
    L.extend(metas_revisao(m))
    hmed = mediana_us(lat["hunspell"])
    for mo in MOTORES[:3]:
        if lat[mo]:
            med = mediana_us(lat[mo])
            q = hmed / med if med else float("inf")
            L.append(f"| median suggestion latency of {motor(mo, 'mode ')} at least 50 times "
                     f"lower than hunspell's | {q:,.1f}x | {sim(q >= 50)} |")
    L.append("")
    return L


def secao_grafia(m):
    g, outro = m.grafia, m.outro
    L = ["## Spelling check\n", "| measure | cotejo | hunspell | cotejo / hunspell |", "|---|---:|---:|---:|"]
    for p, nome in ((g.lista, "wbrazilian list"), (g.texto, "running text")):
        c, h = p.palavras / p.cotejo_s, p.palavras / p.hunspell_s
        L.append(f"| throughput, {nome} (words/s) | {c:,.0f} | {h:,.0f} | {razao(c, h)} |")
    n = g.lista.palavras
    c, h = g.lista.cotejo_aceitas / n, g.lista.hunspell_aceitas / n
    L.append(f"| wbrazilian words accepted | {100 * c:.2f}% | {100 * h:.2f}% | {razao(c, h)} |")
    c = n / g.lista_leituras_s
    L.append(f"| lookup throughput, wbrazilian list: readings through `VorMostraCategoria` and "
             f"`VorLiberaCategoria` (words/s) | {c:,.0f} | {n / g.lista.hunspell_s:,.0f} (check) | "
             f"{razao(c, n / g.lista.hunspell_s)} |")
    L.append(f"| wbrazilian words with readings | {100 * g.lista_leituras_achadas / n:.2f}% | | |")
    L.append("")
    L.append("The check is the checker's own (`PalavraErrada`); a host that wants a word's readings calls "
             "`VorMostraCategoria` and frees the list with `VorLiberaCategoria`, which the lookup row times as "
             "one call each per word, against hunspell's check of the same word.\n")
    L.append("Words flagged in the running text, on the same tokens: by cotejo, those without readings "
             "(`VorMostraCategoria` gives none) and those its check rejects; by hunspell, those it rejects:\n")
    segunda = f" cotejo, {outro.coluna}: no readings |" if outro else ""
    L.append("| source | words | cotejo: no readings | cotejo: check rejects | hunspell rejects | "
             "no readings / hunspell |" + segunda)
    L.append("|---|---:|---:|---:|---:|---:|" + ("---:|" if outro else ""))
    for nome, x in marcadas(m).items():
        n = x.palavras
        if n:
            L.append(f"| {nome} | {n:,} | {100 * x.sem_leituras / n:.2f}% | {100 * x.cotejo_rejeita / n:.2f}% | "
                     f"{100 * x.hunspell_rejeita / n:.2f}% | {razao(x.sem_leituras, x.hunspell_rejeita)} |"
                     + (f" {100 * x.sem_leituras_outro / n:.2f}% |" if outro else ""))
    L.append("")
    L.append("The running text is taken as published: besides names and foreign words it holds misspellings "
             "of its own (words written without their accents, for one; the manuals also keep some European "
             "Portuguese spellings), so every word a checker flags counts here as a false alarm, and the rate "
             "is an upper bound. The words that either flags are in `alarmes.tsv` of the run.\n")
    L.extend(secao_leituras(m))
    return L


def secao_leituras(m):
    """Lookups through `VorMostraCategoria`, a column for each side, each
    measured by its own build beside hunspell's check in the same process."""
    lados, hifens = m.lados, m.texto.hifens
    L = ["Lookups side by side, each column measured by its own build's measurer (hunspell's check timed again "
         "in the same process, in turns with the lookups):\n"]
    L.append("| measure | " + " | ".join(l.coluna for l in lados) + " |")
    L.append("|---|" + "---:|" * len(lados))

    def linha(nome, f):
        L.append(f"| {nome} | " + " | ".join(f(l, l.leituras) for l in lados) + " |")

    n = lados[0].leituras.lista_palavras
    linha("wbrazilian words with readings", lambda l, x: f"{100 * x.lista_leituras_achadas / n:.2f}%")
    linha("wbrazilian words hunspell accepts", lambda l, x: f"{100 * x.lista_hunspell_aceitas / n:.2f}%")
    linha("lookup throughput on the wbrazilian list (words/s)", lambda l, x: f"{n / x.lista_leituras_s:,.0f}")
    linha("hunspell's check in the same process (words/s)", lambda l, x: f"{n / x.lista_hunspell_s:,.0f}")
    linha("lookup / hunspell's check", lambda l, x: razao(x.lista_hunspell_s, x.lista_leituras_s))
    vh = [v.hunspell for v in m.vereditos]
    linha("running-text words without readings, all sources (hunspell rejects "
          f"{100 * sum(1 for h in vh if not h) / len(vh):.2f}%)",
          lambda l, x: f"{100 * sum(1 for t in x.texto if not t) / len(x.texto):.2f}%")
    linha("hyphenated tokens of the running text that hunspell accepts, with readings as whole words",
          lambda l, x: com_leituras(hifen(l, hifens)))
    linha("... of them, those hunspell accepts without its BREAK rules (whole words of its dictionary and affixes)",
          lambda l, x: com_leituras(hifen(l, hifens, True)))
    linha("... of them, those hunspell accepts only through a BREAK rule (in parts, each part a word)",
          lambda l, x: com_leituras(hifen(l, hifens, False)))
    L.append("")
    L.append("A hyphenated token is a run of letters joined by hyphens (\"fazê-lo\", \"guarda-chuva\"), looked up "
             "whole. hunspell's affix file has BREAK rules (`^não-`, `^ex-`, `^vice-`, `-chave$`, ...): hunspell "
             "splits a word there and accepts it when each part is a word (\"não-livre\"), so that no list of "
             "whole words holds all it accepts. The two rows below split the tokens by a second hunspell handle, "
             "loaded with the same dictionary and a copy of the affix file whose BREAK rules are replaced by "
             "`BREAK 0` (`pt_BR-sem-break.aff` of the run), which accepts a hyphenated word only whole. The tokens "
             "hunspell accepts without readings are in `hifen_sem_leituras.txt` of each column's folder, each "
             "marked `inteira` (accepted without the BREAK rules) or `break` (only through one).\n")
    return L


def secao_sugestoes(m):
    lat, erros = m.latencias, m.erros
    L = ["## Suggestions\n"]
    L.append("| engine | median latency (µs) | p95 latency (µs) | median: hunspell / this | recall | "
             "mean suggestions |")
    L.append("|---|---:|---:|---:|---:|---:|")
    hmed = mediana_us(lat["hunspell"])
    for mo in MOTORES:
        v = lat[mo]
        if not v:
            continue
        tempos = [x.us for x in v]
        med = statistics.median(tempos)
        rec = sum(x.acerto for x in v) / len(v)
        L.append(f"| {motor(mo)} | {us_(med)} | {us_(percentil(tempos, 0.95))} | "
                 f"{(hmed / med) if med else float('inf'):,.1f}x | {100 * rec:.1f}% | "
                 f"{statistics.mean(x.sugestoes for x in v):.1f} |")
    L.append("")
    L.append("Recall: the word the misspelling was made from is among the suggestions. By kind of misspelling:\n")
    L.append("| kind | " + " | ".join(motor(mo) for mo in MOTORES) + " |")
    L.append("|---|" + "---:|" * len(MOTORES))
    for t in TIPOS:
        cel = []
        for mo in MOTORES:
            v = [x for x in lat[mo] if x.tipo == t]
            cel.append(f"{100 * sum(x.acerto for x in v) / len(v):.1f}% ({len(v)})" if v else "-")
        L.append(f"| {NOME_TIPO[t]} | " + " | ".join(cel) + " |")
    L.append("")
    # cotejo never edits a word's first letter when it looks for suggestions.
    primeira = [e.errada[:1] != e.certa[:1] for e in erros]
    if all(len(lat[mo]) == len(erros) for mo in MOTORES) and any(primeira):
        cel = []
        for mo in MOTORES:
            resto = [x for x, p in zip(lat[mo], primeira) if not p]
            cel.append(f"{motor(mo, 'mode ')} {100 * sum(x.acerto for x in resto) / len(resto):.1f}%")
        L.append(f"{sum(primeira)} of the misspellings change the first letter, which cotejo's candidates never "
                 f"edit; on the other {len(erros) - sum(primeira)} the recall is " + ", ".join(cel) + ".\n")
    L.append("![latency distributions](latencias.png)\n")
    return L


def tabela_revisao(m, ambas, fig):
    """A row for each figure, a column for each side, and this build's over
    the other's."""
    lados, origem = m.lados, [f.fonte for f in m.texto.frases]
    dois = len(lados) == 2
    L = ["| measure | " + " | ".join(l.coluna for l in lados) + (" | this build / other |" if dois else " |")]
    L.append("|---|" + "---:|" * (len(lados) + dois))

    def linha(nome, f, q=None):
        cel = [f(l, x) for l, x in zip(lados, fig)]
        if dois:
            a, b = zip(lados, fig)
            cel.append(razao(q(*b), q(*a)) if q else "")
        L.append(f"| {nome} | " + " | ".join(cel) + " |")

    total = len(origem)
    linha("lexicon file (MiB)", lambda l, x: f"{os.path.getsize(l.lexico) / 2**20:.1f}")
    linha("sentences reviewed", lambda l, x: f"{len(l.revisao.cada):,} of {total:,}"
          + (f", {len(l.revisao.paradas)} stopped (below)" if l.revisao.paradas else ""))
    linha(f"sentences with at least one parse, of the {len(ambas):,} that every column reviewed",
          lambda l, x: f"{100 * com_analise(l.revisao, ambas):.1f}%")
    for fonte in sorted(set(origem), key=texto_mod.FONTES.index):
        sub = [i for i in ambas if origem[i] == fonte]
        linha(f"... of its {len(sub):,} sentences from {fonte}",
              lambda l, x: f"{100 * com_analise(l.revisao, sub):.1f}%")
    for nome, q in (("median", 0.5), ("p90", 0.9), ("p99", 0.99), ("slowest", 1.0)):
        linha(f"time per sentence, {nome} (ms): wall clock / CPU",
              lambda l, x: f"{percentil(x.wall, q) / 1000:,.2f} / {percentil(x.cpu, q) / 1000:,.2f}",
              lambda l, x: percentil(x.wall, q))
    linha("sentences per second over the whole text (wall clock)", lambda l, x: f"{x.por_s:,.1f}",
          lambda l, x: x.por_s)
    linha("kernel share of the review's CPU time (system / (user + system))",
          lambda l, x: f"{100 * x.kernel:.1f}%", lambda l, x: x.kernel)
    linha("search steps per second of CPU time", lambda l, x: f"{x.passos_s / 1e6:,.1f} M",
          lambda l, x: x.passos_s)
    linha("resident memory with the lexicon open (MiB)", lambda l, x: f"{l.revisao.rss_lexico_kib / 1024:,.1f}")
    linha("peak resident memory of a review process (MiB)", lambda l, x: f"{l.revisao.pico_kib / 1024:,.1f}",
          lambda l, x: l.revisao.pico_kib)
    linha("step budget / node cap of a parse run",
          lambda l, x: f"{l.revisao.orcamento_passos:,.0f} / {l.revisao.teto_nos:,.0f}")
    linha("sentences whose parse search was cut (\"Busca interrompida\")", lambda l, x: f"{x.cortadas:,}")
    linha("... by the step budget", lambda l, x: f"{x.pelos_passos:,}")
    linha("... by the node cap", lambda l, x: f"{len(x.pelos_nos):,}")
    linha("... ... of which would end within the step budget with the node cap lifted",
          lambda l, x: f"{len(x.terminariam):,}")
    L.append("")
    return L


def nota_revisao(m):
    return [f"The review runs in processes of its own (no hunspell loaded), one for each column, which take "
            f"turns of {lados_mod.VEZ} sentences on the same sentences, in alternating order; no turn starts once "
            f"a column has spent {m.limite:.0f} s. Times count the time inside `VorRevisar` "
            "only, on the wall clock and in the process's CPU time; the kernel share is the review calls' system "
            "time over their user and system time (`getrusage`). The ratio column divides this build's figure by "
            "the other's. The trace goes to a file, read and emptied after each sentence: a sentence counts as "
            "cut when its trace holds the line \"Busca interrompida\", which the parser writes when the work "
            "budget of a parse run is spent. Each cut sentence is reviewed again by its own column's build in a "
            "separate process with the node cap lifted (the parse run's limits on its nodes' count and memory) and the step budget as it is: the node cap cut it when the "
            "search then ends within the steps or makes more nodes than the cap, or when the run said its nodes' memory cut it; the step budget otherwise. "
            "Steps per second count each parse run's steps over its CPU time, a search cut by its "
            "steps at its budget, those cut for their nodes left out. The peak memory is the largest of a "
            "column's review processes' (a new one starts after a sentence that had to be stopped); the "
            "reviews with the node cap lifted do not count in it.\n"]


def retornos_e_paradas(m, ambas):
    L = []
    textos = m.frases
    for l in m.lados:
        r = l.revisao
        ret = collections.Counter(r.por[i].ret for i in ambas)
        L.append(f"With {l.coluna}, return values (complete parses, or 100): "
                 + ", ".join(f"{k}: {v}" for k, v in sorted(ret.items())) + ".\n")
        for p in r.paradas:
            if p.motivo == "stopped":
                o_que = f"had run {p.segundos:.0f} s (the cap is {r.teto:.0f} s) when the run stopped it"
            else:
                o_que = f"{p.motivo} after {p.segundos:.0f} s"
            L.append(f"With {l.coluna}, the review of sentence {p.i + 1} {o_que}; the run went on after it in a "
                     f"new process, and the sentence counts in no figure above: \"{textos[p.i][:200]}\"\n")
    return L


def tabela_mudancas(m, ambas):
    """The sentences whose parse count changed from the other side to this build."""
    if len(m.lados) != 2:
        return []
    a, b = m.lados
    textos = m.frases
    subiu, desceu = mudancas(a.revisao, b.revisao, ambas, textos)
    L = [f"From {a.coluna} to {b.coluna}, the parse count went up for {len(subiu):,} "
         f"sentences and down for {len(desceu):,} (both reviews ending with a count)"
         + (". The five shortest of each:\n" if subiu or desceu else ".\n")]
    if not (subiu or desceu):
        return L
    L.append("| change | parses | sentence |")
    L.append("|---|---:|---|")
    for nome, v in (("up", subiu), ("down", desceu)):
        for c in v[:5]:
            L.append(f"| {nome} | {c.antes} → {c.depois} | {textos[c.i][:140]} |")
    L.append("")
    return L


def tabela_cortes_pelos_nos(m, fig):
    """Each side's searches that the node cap cut, those it should not have cut first."""
    L = []
    textos = m.frases
    for l, x in zip(m.lados, fig):
        if not x.pelos_nos:
            continue
        r = l.revisao
        L.append(f"Searches that the node cap cut with {l.coluna}, and what the review with the cap lifted "
                 "found:\n")
        L.append("| steps then | nodes then | ended within the steps | parses then | CPU ms then | sentence |")
        L.append("|---:|---:|:---:|---:|---:|---|")
        for i in sorted(x.pelos_nos, key=lambda i: not r.reexame[i].termina)[:12]:
            y = r.reexame[i]
            L.append(f"| {min(y.frase.passos, int(r.orcamento_passos)):,} | {y.frase.nos:,} | "
                     f"{sim(y.termina)} | {y.frase.ret} | {y.frase.cpu_us / 1000:,.0f} | "
                     f"{textos[i][:100]} |")
        if len(x.pelos_nos) > 12:
            L.append(f"\n... and {len(x.pelos_nos) - 12} more.")
        L.append("")
    return L


def tabela_mais_lentas(m):
    este = m.lados[-1]
    r, textos = este.revisao, m.frases
    if not r.cada:
        return []
    L = [f"The slowest sentences with {este.coluna}:\n", "| ms | CPU ms | cut by | sentence |", "|---:|---:|:---:|---|"]
    for x in sorted(r.cada, key=lambda x: -x.us)[:5]:
        L.append(f"| {x.us / 1000:,.0f} | {x.cpu_us / 1000:,.0f} | {limite_do_corte(r, x) or 'not cut'} | "
                 f"{textos[x.i][:120]} |")
    L.append("")
    return L


def secao_revisao(m):
    """The review's figures, a column for each side."""
    outro = m.outro
    L = ["## Review\n"]
    L.append("Each sentence is one `VorRevisar` call. " + (outro.nota + " " if outro else "")
             + "Another lexicon file can be named with `make compare COMPARE_FLAGS='--lexico-comparado FILE'`, "
             "and another build with `--base REV` or `--base-build DIR`.\n")
    ambas = revistas_por_todos(m.lados)
    fig = [figuras(l.revisao, ambas) for l in m.lados]
    L.extend(tabela_revisao(m, ambas, fig))
    L.extend(nota_revisao(m))
    L.extend(retornos_e_paradas(m, ambas))
    L.extend(tabela_mudancas(m, ambas))
    L.extend(tabela_cortes_pelos_nos(m, fig))
    L.extend(tabela_mais_lentas(m))
    L.append("Hunspell has no counterpart of the review, so there is no ratio.\n")
    return L


def relatorio(m, feito, tempo):
    """feito: the command that made the run; tempo: how long it took."""
    secoes = (secao_cabecalho(m, feito, tempo), secao_metas(m), secao_grafia(m), secao_sugestoes(m),
              secao_revisao(m))
    return "\n".join(l for s in secoes for l in s)
