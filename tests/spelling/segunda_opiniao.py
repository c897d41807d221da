#!/usr/bin/env python3
"""Divides the forms of the syllable list by Debian's pt-BR hyphenation
patterns, read by pyphen, as a second opinion for the hyphenation suite.

    segunda_opiniao.py silabas.txt saida.txt

Writes one division a line, in the list's order, with the list's marks: a
middle dot at each division, none beside a hyphen of the form. When pyphen or
the patterns are missing it writes a single line "# absent: ..." instead.
"""
import sys

PADROES = "/usr/share/hyphen/hyph_pt_BR.dic"
DIVISAO = "\u00b7"


def main():
    entrada, saida = sys.argv[1], sys.argv[2]
    try:
        import pyphen
        divisor = pyphen.Pyphen(filename=PADROES, left=1, right=1)
    except (ImportError, OSError) as e:
        with open(saida, "w", encoding="utf-8") as f:
            f.write("# absent: %s (install hyphen-pt-br and python3-pyphen)\n" % e)
        return
    with open(entrada, encoding="utf-8") as f, open(saida, "w", encoding="utf-8") as o:
        for linha in f:
            linha = linha.strip()
            if not linha or linha.startswith("#"):
                continue
            d = divisor.inserted(linha.replace(DIVISAO, ""), hyphen=DIVISAO)
            o.write(d.replace("-" + DIVISAO, "-").replace(DIVISAO + "-", "-") + "\n")


if __name__ == "__main__":
    main()
