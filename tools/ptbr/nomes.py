"""Counts the forms that the case of a word now decides (README, "Names and acronyms in lower case").

The lexicon keeps every name and acronym of its sources. Its keys carry no case, so the library
takes a word written in lower case whose every reading is a name or an acronym for unknown: *mae*,
*so* and *gas* are then the misspellings of *mãe*, *só* and *gás* they are in running text, while
*Mae*, *SO* and *GAS* stay names and acronyms.
"""

NOM, SIG = 'd', 'm'
NOMINAIS = (NOM, SIG)

ACENTOS = str.maketrans('áàâãéêíóôõúü', 'aaaaeeiooouu')


def sem_acento(palavra):
    return palavra.translate(ACENTOS)


def comuns_sem_acento(lex):
    """The unaccented forms of the accented common words: those with a reading other than a name
    or an acronym from the closed-class table or an analyser, whose vocabularies are of the
    commoner words."""
    saida = set()
    for forma, leituras in lex.leituras.items():
        if '-' in forma:
            continue
        plana = sem_acento(forma)
        if plana != forma and any(k[0] not in NOMINAIS and f <= 2 for k, f in leituras.items()):
            saida.add(plana)
    return saida


def conta_nomes(lex):
    """The counts of forms whose every reading is a name or an acronym, and of those among them
    that are the unaccented form of a common word."""
    comuns = comuns_sem_acento(lex)
    so_nomes = sem_acento_comum = 0
    for forma, leituras in lex.leituras.items():
        if leituras and all(k[0] in NOMINAIS for k in leituras):
            so_nomes += 1
            sem_acento_comum += forma in comuns
    return so_nomes, sem_acento_comum
