#!/usr/bin/python3
"""Prints, one a line, the sentences of the running text whose packages
`make deps` installs: the fortunes of fortunes-br, then the whole paragraphs
of prose of Debian's reference manual. CI hands them to
build/bench/bench_refutacao."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "bench", "compare"))
import texto  # noqa: E402

referencia = [p.texto for p in map(texto.prosa, texto.referencia()) if p and p.inteiro]
for f in texto.frases(texto.fortunas()) + texto.frases(referencia):
    print(f)
