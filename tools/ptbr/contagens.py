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
| nouns of `pt_PT.dic` left out: infinitives and participles whose plural the word list lacks, European variants | {europeus_verbais:,}, {europeus_com_variante:,} |
| nouns of the analysers or of `pt_PT.dic` left out as European variants (*oi* for *ou*) | {variantes_europeias:,} |
| verbs of hunspell's dictionary alone dropped with such a form (*cousa*: *cousar*) | {verbos_variantes_europeias:,} |
| noun readings given their Brazilian gender, or dropped, by `substantivos.tsv` | {generos_da_tabela:,} |
| nouns of `pt_PT.dic` given to their Brazilian *qu* (*aguarela*: *aquarela*) | {europeus_com_qu:,} |
| adjectives of `pt_PT.dic` added, and their forms | {adjetivos_europeus:,}, {formas_adjetivos_europeus:,} |
| noun-adjectives (`a_nc`) of `pt_PT.dic` left nouns, no source showing an adjective use | {adjetivos_so_nomes:,} |
| colour forms given an adjective reading (*marrom*, *marrons*) | {formas_de_cores:,} |
| forms whose common readings went, hunspell accepting them only with capitals | {comuns_so_com_maiusculas:,} |
| finite verb readings dropped, their form made neither by `conjugue` nor by hunspell | {formas_sem_conjugacao:,} |
| noun forms of both genders of an analyser made masculine | {substantivos_de_um_genero:,} |
| forms read only as names or acronyms (unknown written in lower case) | {so_nomes:,} |
| of them, the unaccented form of a common word | {so_nomes_sem_acento:,} |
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
