"""Which proper names and acronyms the lexicon keeps (README, "Names, acronyms and abbreviations").

The lexicon's keys carry no case: whatever it holds answers a lower-case query too. So a name or
acronym that is an unaccented common word (Mae: mãe, SO: só, GAS: gás) would let that misspelling
pass, and one that hunspell pt_BR rejects in every case vouches for nothing.
"""

import os
import sys

NOM, SIG = 'd', 'm'
NOMINAIS = (NOM, SIG)

ACENTOS = str.maketrans('áàâãéêíóôõúü', 'aaaaeeiooouu')


def sem_acento(palavra):
    return palavra.translate(ACENTOS)


def escritas(forma, maiusculas):
    """The word in lower case, capitalised, in capitals and as the sources write it."""
    return [forma, forma[:1].upper() + forma[1:], forma.upper()] + sorted(maiusculas)


def comuns_sem_acento(lex):
    """{unaccented form: word} of the accented common words: those with a reading other than a
    name or an acronym from the closed-class table or an analyser, whose vocabularies are of the
    commoner words (paúlo, which only the dictionary's classes give, does not take Paulo away)."""
    saida = {}
    for forma, leituras in lex.leituras.items():
        if '-' in forma:
            continue
        plana = sem_acento(forma)
        if plana != forma and any(k[0] not in NOMINAIS and f <= 2 for k, f in leituras.items()):
            saida.setdefault(plana, forma)
    return saida


def retira_nomes(lex, aceita):
    """Drops the name and acronym readings that the rule keeps out, but for those of the
    closed-class table. Returns the counts of forms that lost them: (hunspell rejects them in every
    case, unaccented common word), and the forms so left without any reading."""
    comuns = comuns_sem_acento(lex)
    rejeitadas = sem_acento_comum = vazias = 0
    diagnostico = os.environ.get('PTBR_DIAGNOSTICO')
    for forma in sorted(lex.leituras):
        leituras = lex.leituras[forma]
        nominais = [k for k, f in leituras.items() if k[0] in NOMINAIS and f != 0]
        if not nominais:
            continue
        if forma in comuns:
            sem_acento_comum += 1
            if diagnostico:
                print('unaccented', forma, comuns[forma], file=sys.stderr)
        elif not any(aceita(e) for e in escritas(forma, lex.maiusculas.get(forma, ()))):
            rejeitadas += 1
        else:
            continue
        for k in nominais:
            del leituras[k]
        if not leituras:
            del lex.leituras[forma]
            vazias += 1
    return rejeitadas, sem_acento_comum, vazias
