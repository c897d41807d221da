#!/usr/bin/python3
"""Writes the word lists against which the ptbr tests measure the lexicon's breadth, made from the
packages alone (none of the lexicon's own rules):

- the regular inflections of hunspell pt_BR's entries: what hunspell's plural and gender classes
  make of its nouns and adjectives (unmunch with those classes only), and the conjugation of its
  verbs by brazilian-conjugate, in the spelling that hunspell accepts;
- the running text of fortunes-br and debian-reference-pt-br, one word per line, each with
  hunspell's verdict (1 accepted, 0 flagged).
"""

import argparse
import gzip
import html
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from grafia import HUNSPELL, Grafia  # noqa: E402

CONJUGUE = '/usr/bin/conjugue'
FORTUNAS = '/usr/share/games/fortunes/brasil'
REFERENCIA = '/usr/share/debian-reference'
# The plural and gender classes (the others make degrees, derived words and clitic forms).
FLAGS_FLEXAO = set('ABCDF')
FLAGS_VERBO = set('acdefghituw')
TEMPOS = ('PI', 'II', 'EI', 'MI', 'FI', 'TI', 'PS', 'IS', 'FS', 'IA', 'IP')


def le_entradas():
    with open(HUNSPELL + '.dic', encoding='utf-8-sig') as f:
        f.readline()
        for linha in f:
            palavra, _, flags = linha.rstrip('\n').partition('/')
            if palavra and 'ý' not in flags and '~' not in flags:
                yield palavra, flags


def flexoes_nominais(entradas):
    """unmunch of the entries that are not verbs, with their plural and gender classes only."""
    linhas = []
    for palavra, flags in entradas:
        if FLAGS_VERBO & set(flags):
            continue
        fl = ''.join(c for c in flags if c in FLAGS_FLEXAO)
        linhas.append(palavra + ('/' + fl if fl else ''))
    with tempfile.NamedTemporaryFile('w', encoding='utf-8', suffix='.dic', delete=False) as t:
        t.write('%d\n' % len(linhas) + '\n'.join(linhas) + '\n')
    try:
        saida = subprocess.run(['unmunch', t.name, HUNSPELL + '.aff'], check=True,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    finally:
        os.unlink(t.name)
    return set(saida.decode('utf-8').split('\n')) - {''}


def conjugacoes(verbos, grafia):
    """Every form that conjugue gives of the verbs, in its current spelling, that hunspell
    accepts."""
    entrada = ('\n'.join(sorted(verbos)) + '\n').encode('utf-8')
    saida = subprocess.run([CONJUGUE], input=entrada, check=True, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL).stdout.decode('utf-8', 'replace')
    formas = set()
    for linha in saida.split('\n'):
        nome, _, resto = linha.lstrip(': ').strip().partition(':')
        if nome not in TEMPOS and nome != 'FN':
            continue
        for f in resto.split(':'):
            f = f.strip()
            if f and f != '-':
                a = grafia.atual(f)
                if a:
                    formas.add(a)
    return formas


PALAVRA = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*")


def texto_referencia():
    """The prose of the HTML pages, without the command listings and code."""
    partes = []
    for nome in sorted(os.listdir(REFERENCIA)):
        if not nome.endswith('.pt-br.html'):
            continue
        with open(os.path.join(REFERENCIA, nome), encoding='utf-8') as f:
            s = f.read()
        s = re.sub(r'(?s)<(pre|code|tt|script|style)\b.*?</\1>', ' ', s)
        s = re.sub(r'(?s)<[^>]*>', ' ', s)
        partes.append(html.unescape(s))
    return '\n'.join(partes)


def texto_fortunas():
    with open(FORTUNAS, encoding='utf-8', errors='replace') as f:
        return f.read()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--flexoes', required=True, help='the regular inflections to write')
    ap.add_argument('--texto', required=True, help='the running-text words to write')
    args = ap.parse_args()
    grafia = Grafia()
    entradas = list(le_entradas())
    nomes = {p for p, _ in entradas}
    flexoes = flexoes_nominais(entradas)
    verbos = {p for p, f in entradas if FLAGS_VERBO & set(f) and re.search('(ar|er|ir|or)$', p)}
    flexoes |= conjugacoes(verbos, grafia)
    with open(args.flexoes, 'w', encoding='utf-8') as f:
        f.write(''.join(w + '\n' for w in sorted(flexoes - nomes)))
    with open(args.texto, 'w', encoding='utf-8') as f:
        for texto in (texto_fortunas(), texto_referencia()):
            for m in PALAVRA.finditer(texto):
                w = m.group(0)
                f.write('%s\t%d\n' % (w, grafia.aceita(w)))


if __name__ == '__main__':
    main()
