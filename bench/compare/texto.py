"""The running text of the comparison: Brazilian prose from three Debian
packages, cut into words, hyphenated tokens and sentences."""
import gettext
import glob
import gzip
import html.parser
import os
import random
import re
from typing import NamedTuple

FORTUNAS = "/usr/share/games/fortunes/brasil"
REFERENCIA = "/usr/share/debian-reference/debian-reference.pt-br.txt.gz"
EDU = "/usr/share/doc/debian-edu-doc-pt-br/debian-edu-bookworm-manual.html"
# The translated messages of the installed packages: a third text, of short sentences.
MENSAGENS = "/usr/share/locale/pt_BR/LC_MESSAGES"
FONTES = ["fortunes-br", "debian-reference-pt-br", "debian-edu-doc-pt-br"]


class Paragrafo(NamedTuple):
    texto: str
    inteiro: bool  # nothing had to be taken out of it


class Fonte(NamedTuple):
    """A source's paragraphs of prose, and the whole ones among them."""
    nome: str
    todos: list
    inteiros: list


class FonteContada(NamedTuple):
    nome: str
    paragrafos: int
    palavras: int
    frases: int


class Trecho(NamedTuple):
    """A word or a sentence of the running text, with its source."""
    texto: str
    fonte: str


class TextoCorrido(NamedTuple):
    fontes: list  # of FonteContada
    palavras: list  # of Trecho
    frases: list  # of Trecho, in the review's order
    hifens: list  # of str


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
    """The Portuguese prose of a paragraph, left once quoted literals,
    man-page references and code-like chunks are taken out; None for a
    paragraph that is not Portuguese prose."""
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
    return Paragrafo(limpo, limpo == texto)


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
            self.paragrafos.append(Paragrafo("".join(self.atual), self.inteiro))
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
    """The running text by source; the review takes its sentences from the
    whole paragraphs only."""
    fontes = [(FONTES[0], [Paragrafo(t, True) for t in fortunas()]),
              (FONTES[1], [Paragrafo(t, True) for t in referencia()]),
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
            todos.append(p.texto)
            if p.inteiro and inteiro:
                inteiros.append(p.texto)
        saida.append(Fonte(nome, todos, inteiros))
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


def hifenizadas(paragrafos):
    """Hyphenated tokens of the running text: runs of letters joined by hyphens."""
    return [t for p in paragrafos for t in re.findall(r"[^\W\d_]+(?:-[^\W\d_]+)+", p) if cabe_cp1252(t)]


def frases_longas(palavras_min=20, quantas=1000):
    """A second text of long sentences: those of at least palavras_min words
    in the paragraphs of the two pt-BR manuals, drawn once with a fixed seed."""
    paragrafos = []
    for nome, todos, _ in textos()[1:]:
        paragrafos += todos
    longas = sorted({f for f in frases(paragrafos) if len(re.findall(r"[^\W\d_]+", f)) >= palavras_min})
    random.Random(20261225).shuffle(longas)
    return longas[:quantas]


# A message that a program fills in or marks up: a format, a mnemonic, a
# placeholder, a line break.
MARCADA = re.compile(r"[%{}_&\\\n]")


def mensagens():
    """A third text: the sentences of the pt-BR translations of the
    packages installed, whole messages of Portuguese prose that open with a
    capital and end a sentence, each once, in the order of their letters."""
    saida = set()
    for mo in sorted(glob.glob(os.path.join(MENSAGENS, "*.mo"))):
        with open(mo, "rb") as f:
            try:
                catalogo = gettext.GNUTranslations(f)._catalog
            except (OSError, ValueError, UnicodeDecodeError):
                continue
        for chave, traducao in catalogo.items():
            if not (chave[0] if isinstance(chave, tuple) else chave) or MARCADA.search(traducao):
                continue
            p = prosa(traducao)
            if p is None or not p.inteiro:
                continue
            saida.update(f for f in frases([p.texto]) if f[:1].isupper() and f.endswith((".", "!", "?")))
    return sorted(saida)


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
        tokens += [Trecho(x, nome) for x in w]
        sentencas += [Trecho(x, nome) for x in f]
        fontes.append(FonteContada(nome, len(todos), len(w), len(f)))
    random.Random(20261219).shuffle(sentencas)
    return TextoCorrido(fontes, tokens, sentencas, hifens)

