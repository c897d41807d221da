#!/usr/bin/env python3
"""The count of each word of the running text (the words medidas.py wrote, one a line with a
tab and a flag), in lower case, the most frequent first: the command's tie-break between
suggestions at one distance, installed beside the lexicon.

    frequencias.py build/data/pt_BR.texto.txt -o build/data/pt_BR.frequencias.txt
"""
import argparse
import collections


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('texto')
    ap.add_argument('-o', required=True)
    a = ap.parse_args()
    contagem = collections.Counter()
    with open(a.texto, encoding='utf-8') as f:
        for linha in f:
            palavra = linha.split('\t', 1)[0].strip().lower()
            if palavra and palavra.isalpha():
                contagem[palavra] += 1
    with open(a.o, 'w', encoding='utf-8') as f:
        for palavra, n in sorted(contagem.items(), key=lambda x: (-x[1], x[0])):
            f.write(f'{palavra} {n}\n')


if __name__ == '__main__':
    main()
