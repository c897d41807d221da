#!/usr/bin/env python3
"""Where the word meant stands among each checker's suggestions.

For every pair of a list (misspelling and word meant, one pair a line, '#'
for comments): its place among the suggestions of `cotejo sugerir` and of
`hunspell -d pt_BR -a`, then how often each put it first and among its first
five, for the whole list and for the misspellings that only lack an accent or
a cedilla and for the others.

    bench/sugestoes/ordem-sugestoes.py bench/sugestoes/erros-reais.txt [--cotejo build/cli/cotejo]
"""
import argparse
import os
import subprocess
import sys
import unicodedata

AQUI = os.path.dirname(os.path.abspath(__file__))


def le_lista(caminho):
    pares = []
    with open(caminho, encoding='utf-8') as f:
        for linha in f:
            linha = linha.strip()
            if linha and not linha.startswith('#'):
                errada, certa = linha.split(None, 1)
                pares.append((errada, certa))
    return pares


def sugestoes_cotejo(cotejo, palavras):
    saida = subprocess.run([cotejo, 'sugerir', '--'] + palavras, capture_output=True, text=True, check=True).stdout
    lista = {}
    for linha in saida.splitlines():
        palavra, _, resto = linha.partition(': ')
        lista[palavra] = [] if resto == '(nenhuma)' else resto.split(', ')
    return lista


def sugestoes_hunspell(palavras):
    entrada = ''.join('^' + p + '\n' for p in palavras)
    saida = subprocess.run(['hunspell', '-d', 'pt_BR', '-a'], input=entrada, capture_output=True, text=True,
                           check=True).stdout
    respostas = [l for l in saida.splitlines()[1:] if l]
    lista = {}
    for palavra, r in zip(palavras, respostas):
        lista[palavra] = r.split(': ', 1)[1].split(', ') if r.startswith('&') else []
    return lista


def sem_acentos(p):
    return ''.join(c for c in unicodedata.normalize('NFD', p) if unicodedata.category(c) != 'Mn')


def lugar(lista, certa):
    return lista.index(certa) + 1 if certa in lista else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('lista')
    ap.add_argument('--cotejo', default=os.path.join(AQUI, '..', '..', 'build', 'cli', 'cotejo'))
    a = ap.parse_args()
    pares = le_lista(a.lista)
    palavras = [e for e, _ in pares]
    lados = {'cotejo': sugestoes_cotejo(a.cotejo, palavras), 'hunspell': sugestoes_hunspell(palavras)}
    grupos = {'todas': pares, 'só acento ou cedilha': [], 'outras': []}
    for e, c in pares:
        grupos['só acento ou cedilha' if sem_acentos(e) == sem_acentos(c) else 'outras'].append((e, c))
    for e, c in pares:
        lugares = ['-' if lugar(lados[l][e], c) is None else str(lugar(lados[l][e], c)) for l in lados]
        print(f'{e}\t{c}\tcotejo: {lugares[0]}\thunspell: {lugares[1]}')
    print()
    for nome, g in grupos.items():
        contas = []
        for l in lados:
            primeiro = sum(1 for e, c in g if lugar(lados[l][e], c) == 1)
            cinco = sum(1 for e, c in g if (lugar(lados[l][e], c) or 99) <= 5)
            contas.append(f'{l} {primeiro} primeiro, {cinco} nos 5 primeiros')
        print(f'{nome} ({len(g)}): ' + '; '.join(contas))


if __name__ == '__main__':
    sys.exit(main())
