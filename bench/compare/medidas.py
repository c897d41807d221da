"""The figures that cotejo-compara and cotejo-medidor write, read into named
records. A key-value file must hold exactly the fields its record declares,
so that a figure renamed on one side fails here and not in the report."""
import dataclasses
import os
from typing import NamedTuple


def le_chaves(caminho):
    """A file of "key<TAB>number" lines, every number read as a float."""
    d = {}
    with open(caminho, encoding="utf-8") as f:
        for l in f:
            k, v = l.rstrip("\n").split("\t")
            d[k] = float(v)
    return d


def le_registro(caminho, classe):
    return classe(**le_chaves(caminho))


class Passada(NamedTuple):
    """The check of one word set by both engines; times are seconds per pass."""
    palavras: float
    descartadas: float
    cotejo_s: float
    cotejo_aceitas: float
    hunspell_s: float
    hunspell_aceitas: float


class Grafia(NamedTuple):
    """grafia.tsv of the harness: the checks of the word list and of the
    running text, the lookups on the list, and how the misspellings were made."""
    carga_hunspell_s: float
    lista: Passada
    texto: Passada
    lista_leituras_s: float
    lista_leituras_achadas: float
    erros: float
    semente: float
    processos_hunspell: float


def le_grafia(caminho):
    d = le_chaves(caminho)
    passadas = {}
    for pre in ("lista", "texto"):
        passadas[pre] = Passada(**{c: d.pop(f"{pre}_{c}") for c in Passada._fields})
    return Grafia(**passadas, **d)


class Veredito(NamedTuple):
    """A running-text word: cotejo's check accepts it, it has readings,
    hunspell accepts it."""
    cotejo: int
    leituras: int
    hunspell: int


def le_vereditos(caminho):
    with open(caminho, encoding="utf-8") as f:
        return [Veredito(*(int(x) for x in l.split())) for l in f]


class Latencia(NamedTuple):
    """One engine's suggestions for one misspelling."""
    tipo: str
    us: float
    sugestoes: int
    acerto: bool


def le_latencias(caminho, motores):
    por = {m: [] for m in motores}
    with open(caminho, encoding="utf-8") as f:
        next(f)
        for l in f:
            m, tipo, us, n, acerto = l.rstrip("\n").split("\t")
            por[m].append(Latencia(tipo, float(us), int(n), acerto == "1"))
    return por


class Erro(NamedTuple):
    tipo: str
    errada: str
    certa: str


def le_erros(caminho):
    with open(caminho, encoding="utf-8") as f:
        next(f)
        return [Erro(*l.rstrip("\n").split("\t")) for l in f]


class Hifen(NamedTuple):
    """A hyphenated token on one side: hunspell accepts it, hunspell accepts
    it without its BREAK rules, cotejo has readings for it."""
    hunspell: int
    sem_break: int
    leituras: int


@dataclasses.dataclass
class Leituras:
    """A side's lookups: leituras.tsv, then whether each running-text word
    and each hyphenated token has readings."""
    lista_palavras: float
    lista_leituras_s: float
    lista_leituras_achadas: float
    lista_hunspell_s: float
    lista_hunspell_aceitas: float
    texto: list = dataclasses.field(default_factory=list)
    hifen: list = dataclasses.field(default_factory=list)


def le_leituras(pasta):
    r = le_registro(os.path.join(pasta, "leituras.tsv"), Leituras)
    with open(os.path.join(pasta, "texto_leituras.tsv")) as f:
        r.texto = [int(l) for l in f]
    with open(os.path.join(pasta, "hifen_leituras.tsv")) as f:
        r.hifen = [Hifen(*(int(x) for x in l.split())) for l in f]
    return r


class FraseRevista(NamedTuple):
    """A line of frases_revistas.tsv: one `VorRevisar` call."""
    i: int
    us: float
    cpu_us: float
    usuario_us: float
    sistema_us: float
    ret: int
    bytes: int
    cortada: int
    passos: int
    nos: int
    pelos_nos: int = 0  # the run says its nodes' cap cut it (0 from builds that cannot tell)


# Stands for the sentences of a figure taken over none.
NENHUMA = FraseRevista(0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0)


def le_frases(caminho):
    """The complete lines only: the process may be writing the last one."""
    saida = []
    if os.path.exists(caminho):
        with open(caminho) as f:
            for l in f:
                if l.endswith("\n"):
                    v = l.split("\t")
                    saida.append(FraseRevista(*(t(x) for t, x in zip(FraseRevista.__annotations__.values(), v))))
    return saida


class Parada(NamedTuple):
    """A sentence whose review process was stopped or crashed."""
    i: int
    segundos: float
    motivo: str


class Reexame(NamedTuple):
    """A cut search reviewed again with the node cap lifted."""
    frase: FraseRevista
    termina: bool  # it ended within the step budget
    pelos_nos: bool  # so the node cap is what cut it


@dataclasses.dataclass
class Revisao:
    """A side's review: the figures of its process (revisao.tsv), each
    sentence, and what the run around it saw."""
    rss_inicio_kib: float
    rss_lexico_kib: float
    frases: float
    orcamento_passos: float
    teto_nos: float
    cada: list = dataclasses.field(default_factory=list)
    pico_kib: int = 0
    paradas: list = dataclasses.field(default_factory=list)
    teto: float = 0.0
    reexame: dict = dataclasses.field(default_factory=dict)
    por: dict = dataclasses.field(init=False)

    def __post_init__(self):
        self.por = {x.i: x for x in self.cada}

    def cortada(self, x):
        # The counter runs on past the budget while a cut search unwinds.
        return x.cortada or x.passos > self.orcamento_passos
