#!/usr/bin/python3
"""Reviews the three texts with one library and two lexicons, and lists
every sentence whose number of parses the lexicon changes: the gate of a
change to the lexicon's data or rules, which its target words alone do not
show. The texts: `make compare`'s running text, the long sentences of the
pt-BR manuals and the sentences of the installed packages' pt-BR messages.

    scripts/compara_lexicos.py --base OLD/pt_BR.lex [--lexico NEW/pt_BR.lex]
        [--lib build/libcotejo.so] [--lib-base OLD/libcotejo.so]
        [--texto corrido|longas|mensagens]... [--saida FILE]

It prints the share of the running text's words that each lexicon has no
readings for (the words `make compare` counts as flagged); then per text the
sentences that gain a parse (none before), that
lose every parse, whose count of parses changes, and that one side's
search cut; then each sentence that lost or gained, with both counts.
Both lexicons are read by the same library, so that only the data differ;
--lib-base reads the base lexicon with another library, the base's own, for
what a change of the word analysis and of the data do together.
--saida writes every changed sentence as a tab-separated line (text, base
count, new count, cut by base, cut by new, sentence).
Exits non-zero when a sentence loses its parse."""
import argparse
import ctypes
import json
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ left in scripts/
AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(AQUI)
sys.path.insert(0, AQUI)
import compara_tracos  # noqa: E402

TEXTOS = {"corrido": "todas", "longas": "longas", "mensagens": "mensagens"}


def revisa(lados, frases, partes):
    """[{sentence index: result}] of each (library, lexicon), all reviewing at once."""
    with tempfile.TemporaryDirectory() as pasta:
        lados = [compara_tracos.roda(lib, lex, frases, partes, pasta, "l%d" % k) for k, (lib, lex) in enumerate(lados)]
        if any(p.wait() for procs, _ in lados for p in procs):
            sys.exit("a review process failed")
        return [compara_tracos.le(arqs)[0] for _, arqs in lados]


def conta_sem_leituras(lib, lexico, arquivo):
    """Runs in a process of its own: how many words of the file (JSON) the lexicon has no
    readings for, as `make compare` counts the flagged words."""
    c = ctypes.CDLL(lib)
    c.VorMostraCategoria.restype = ctypes.c_void_p
    c.VorLiberaCategoria.argtypes = [ctypes.c_void_p]
    buffer = ctypes.create_string_buffer(8192)
    if c.VorInic(0, None, buffer) != 0 or c.VorAbrirDicBas(lexico.encode(), 0) != 0:
        sys.exit("no lexicon at " + lexico)
    with open(arquivo, encoding="utf-8") as f:
        palavras = json.load(f)
    sem = 0
    for p in palavras:
        lista = c.VorMostraCategoria(ctypes.create_string_buffer(p.encode("cp1252")))
        sem += not lista
        if lista:
            c.VorLiberaCategoria(lista)
    print(sem)


def marcadas(lados):
    """The share of the running text's words without readings, for each (library, lexicon)."""
    import texto
    palavras = [t.texto for t in texto.texto_corrido()[1]]
    with tempfile.NamedTemporaryFile("w", suffix=".json", encoding="utf-8", delete=False) as f:
        json.dump(palavras, f)
    try:
        return [int(subprocess.run([sys.executable, __file__, "--sem-leituras", lib, lex, f.name], check=True,
                                   stdout=subprocess.PIPE).stdout) / max(1, len(palavras)) for lib, lex in lados]
    finally:
        os.unlink(f.name)


def compara(nome, frases, base, novo, saida):
    ganhas, perdidas, mudadas, cortes = [], [], [], []
    for i, f in enumerate(frases):
        b, n = base[i], novo[i]
        if b["cortada"] != n["cortada"]:
            cortes.append(i)
        if b["r"] == n["r"]:
            continue
        (ganhas if b["r"] == 0 else perdidas if n["r"] == 0 else mudadas).append(i)
        if saida:
            saida.write("\t".join(map(str, (nome, b["r"], n["r"], int(b["cortada"]), int(n["cortada"]), f))) + "\n")
    com_b = sum(base[i]["r"] > 0 for i in base)
    com_n = sum(novo[i]["r"] > 0 for i in novo)
    print(f"{nome}: {len(frases)} sentences, with a parse: base {com_b}, new {com_n}; "
          f"gain a parse {len(ganhas)}, lose it {len(perdidas)}, other count {len(mudadas)}; "
          f"cut by one side only {len(cortes)}")

    def linha(marca, i):
        b, n = base[i], novo[i]
        corte = "".join(("  [cut by base]" if b["cortada"] else "", "  [cut by new]" if n["cortada"] else ""))
        print(f"  {marca} {b['r']} -> {n['r']}{corte}  {frases[i]}")
    for i in perdidas:
        linha("-", i)
    for i in ganhas:
        linha("+", i)
    for i in cortes:
        if i not in perdidas and i not in ganhas:
            linha("~", i)
    return len(perdidas)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--sem-leituras":
        conta_sem_leituras(*sys.argv[2:])
        return 0
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--base", required=True, help="the lexicon compared against")
    ap.add_argument("--lexico", default=os.path.join(RAIZ, "build", "data", "pt_BR.lex"))
    ap.add_argument("--lib", default=os.path.join(RAIZ, "build", "libcotejo.so"))
    ap.add_argument("--lib-base", help="the library that reads the base lexicon (by default --lib)")
    ap.add_argument("--texto", choices=sorted(TEXTOS), action="append",
                    help="the texts to review (all three by default)")
    ap.add_argument("--partes", type=int, default=3, help="processes per lexicon")
    ap.add_argument("--saida", help="write every changed sentence here, tab-separated")
    a = ap.parse_args()
    a.lib_base = a.lib_base or a.lib
    for caminho in (a.base, a.lexico, a.lib, a.lib_base):
        if not os.path.exists(caminho):
            sys.exit("no file at " + caminho)
    perdidas = 0
    lados = [(a.lib_base, a.base), (a.lib, a.lexico)]
    b, n = marcadas(lados)
    print(f"running-text words without readings (flagged): base {100 * b:.3f}%, new {100 * n:.3f}%")
    saida = open(a.saida, "w", encoding="utf-8") if a.saida else None
    for nome in a.texto or ["corrido", "longas", "mensagens"]:
        frases = compara_tracos.sentencas(TEXTOS[nome])
        if not frases:
            print(f"{nome}: no sentences (make deps-compare installs their packages)")
            continue
        base, novo = revisa(lados, frases, a.partes)
        perdidas += compara(nome, frases, base, novo, saida)
    if saida:
        saida.close()
    return 1 if perdidas else 0


if __name__ == "__main__":
    sys.exit(main())
