#!/usr/bin/python3
"""Writes the counts that the generator measured (build/data/pt_BR.contagens.txt) into the
README between its marks, so that no figure there is typed by hand:

    /usr/bin/python3 tools/ptbr/contagens.py build/data/pt_BR.contagens.txt tools/ptbr/README.md
"""

import re
import sys

INICIO, FIM = '<!-- contagens -->', '<!-- /contagens -->'

TEXTO = """\
With the packages of the build that wrote this table (`make lexicon`, then `make -f
tools/ptbr/Makefile.inc contagens`):

| count | |
|---|---|
| entry strings of the listing | {cadeias:,} |
| forms with readings | {formas:,} |
| of them verb + clitic forms, with their readings | {formas_cliticas:,}, {leituras_cliticas:,} |
| compound readings dropped (a component that does not resolve) | {compostas_descartadas:,} |
| nouns of `pt_PT.dic` added, and their plurals | {substantivos_europeus:,}, {plurais_europeus:,} |
| nouns of `pt_PT.dic` without a spelling that hunspell pt_BR accepts | {europeus_sem_grafia:,} |
| noun forms of both genders of a later analyser made masculine | {substantivos_de_um_genero:,} |
| forms whose names and acronyms hunspell pt_BR rejects in every case | {nomes_rejeitados:,} |
| forms whose names and acronyms are an unaccented common word | {nomes_sem_acento:,} |
| of these two, forms left with no reading | {nomes_sem_outra_leitura:,} |
"""


def le(caminho):
    with open(caminho, encoding='utf-8') as f:
        return {k: int(v) for k, v in (linha.split('\t') for linha in f if '\t' in linha)}


def main():
    contagens, readme = sys.argv[1], sys.argv[2]
    with open(readme, encoding='utf-8') as f:
        texto = f.read()
    bloco = INICIO + '\n' + TEXTO.format(**le(contagens)) + FIM
    novo, n = re.subn(re.escape(INICIO) + '.*?' + re.escape(FIM), lambda _: bloco, texto, flags=re.S)
    if n != 1:
        sys.exit('%s: no block %s ... %s' % (readme, INICIO, FIM))
    with open(readme, 'w', encoding='utf-8') as f:
        f.write(novo)


if __name__ == '__main__':
    main()
