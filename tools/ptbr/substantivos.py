"""The common nouns that the Portuguese dictionary of hunspell-pt-pt tags with their gender, for
the words the other sources know only as verb forms (neblina, frete: README, "Nouns of the
European dictionary").

pt_PT.dic writes a noun as `neblina/p [CAT=nc,G=f,N=s]`: its class nc (common noun) or a_nc
(noun-adjective), its gender m, f or _ (both) and its number. Its spelling is the European one of
the 1990 agreement, with the older one in PREAO90 where they differ; hunspell pt_BR decides which
Brazilian spelling a word has.
"""

import re

PT_PT_DIC = '/usr/share/hunspell/pt_PT.dic'

CLASSES_SUBSTANTIVO = ('nc', 'a_nc')
GENEROS = {'m': (1,), 'f': (2,), '_': (1, 2)}

# The plural endings of a singular ending: the generator's plural table read backwards.
PLURAIS_DO_SINGULAR = (('ão', ('ões', 'ães', 'ãos')), ('el', ('éis', 'eis')), ('ol', ('óis',)),
                       ('il', ('is', 'eis')), ('al', ('ais',)), ('ul', ('uis',)), ('m', ('ns',)),
                       ('r', ('res',)), ('z', ('zes',)), ('s', ('ses',)), ('', ('s',)))


def le_substantivos(caminho=PT_PT_DIC):
    """[(word, genders, numbers, older spellings)] of the dictionary's lower-case common nouns
    whose gender it gives."""
    saida = []
    with open(caminho, encoding='utf-8') as f:
        for linha in f:
            palavra, _, etiquetas = linha.rstrip('\n').partition('\t')
            palavra = palavra.split('/', 1)[0]
            if not palavra[:1].islower() or not etiquetas.startswith('['):
                continue
            campos = [c.partition('=') for c in etiquetas.strip('[]').split(',')]
            cats = [v for k, _, v in campos if k == 'CAT']
            if not cats or cats[0] not in CLASSES_SUBSTANTIVO:
                continue
            gens = [GENEROS[v] for k, _, v in campos if k == 'G' and v in GENEROS]
            nums = sorted({1 if v == 's' else 2 for k, _, v in campos if k == 'N' and v in 'sp'})
            if len(gens) != 1 or not nums:
                continue
            antigas = [v for k, _, v in campos if k == 'PREAO90']
            saida.append((palavra, gens[0], tuple(nums), antigas))
    return saida


# The European accents that Brazil writes closed before a nasal (génio, económico, António) and
# at the end of a word (bebé, puré).
AGUDO_ANTES_DE_NASAL = re.compile('([éó])(?=[mn][aeiouáéíóú])')
AGUDO_FINAL = re.compile('([éó])(s?)$')
FECHADO = {'é': 'ê', 'ó': 'ô'}


def grafias_brasileiras(palavra, antigas):
    """The spellings to try for a European word, its own first: the older one keeps the consonants
    Brazil writes (receção: recepção), and the open vowels may be closed (génio: gênio)."""
    saida = []
    for base in [palavra] + list(antigas):
        for v in (base, AGUDO_ANTES_DE_NASAL.sub(lambda m: FECHADO[m.group(1)], base),
                  AGUDO_FINAL.sub(lambda m: FECHADO[m.group(1)] + m.group(2), base)):
            if v not in saida:
                saida.append(v)
    return saida


def plurais(singular, aceita):
    """The plurals of the plural table that hunspell pt_BR accepts."""
    saida = []
    for fim, finais in PLURAIS_DO_SINGULAR:
        if singular.endswith(fim) and len(singular) > len(fim):
            raiz = singular[:len(singular) - len(fim)]
            saida += [raiz + p for p in finais if aceita(raiz + p) and raiz + p not in saida]
            if fim:
                break
    return saida


def plurais_livres(lex, singular, aceita):
    """The plurals of a singular; of several (pães, pões), those that no other word of the
    lexicon is written like (pões is a form of pôr)."""
    todos = plurais(singular, aceita)
    livres = [p for p in todos if p not in lex.leituras]
    return livres if len(todos) > 1 and livres else todos


ADJ, SUB, NOM, VER = 'b', 'c', 'd', 'e'
# A common or a proper noun (a name keeps its place first: Cuba, not the vat), or an adjective,
# which the word analysis takes as a noun where the context asks.
NOMINAIS = (ADJ, SUB, NOM)


def livre(lex, forma, verbos_frequentes):
    """True when the form has no nominal reading and is no form of one of the most frequent verbs,
    beside which such a noun is rare and would make the next word's tests see a noun (tinha,
    deve, dizer)."""
    leituras = lex.leituras.get(forma, {})
    return not any(k[0] in NOMINAIS or (k[0] == VER and k[2] in verbos_frequentes)
                   for k in leituras)


def codigo(genero, numero):
    """The gender-number code of a noun of the plain degree."""
    return str(1 + (genero - 1) * 2 + (numero - 1)) + 'n'


def acrescenta_substantivos(lex, europeus, aceita, verbos_frequentes=()):
    """A word that hunspell pt_BR accepts, that pt_PT.dic tags as a common noun and that the
    lexicon reads without a noun reading, common or proper, is a noun of that gender, with the
    plurals of the plural table that hunspell pt_BR accepts. The singular entries go first, so
    that a plural entry (calças) whose singular gave it its reading adds none. Returns (nouns
    added, plural forms added, entries without a Brazilian spelling)."""
    novos = plurais_novos = sem_grafia = 0
    for palavra, gens, nums, antigas in sorted(europeus, key=lambda e: (1 not in e[2], e[0])):
        forma = next((g for g in grafias_brasileiras(palavra, antigas) if aceita(g)), None)
        if forma is None:
            sem_grafia += 1
            continue
        if not livre(lex, forma, verbos_frequentes):
            continue
        novos += 1
        lex.hunspell.add(forma)
        lex.substantivos_europeus.add(forma)
        for g in gens:
            for n in nums:
                lex.acrescenta(forma, SUB, codigo(g, n), forma, fonte=3)
        if nums != (1,):
            continue
        for plural in plurais_livres(lex, forma, aceita):
            nomes = [k for k in lex.leituras.get(plural, {}) if k[0] == SUB]
            if any(k[2] == forma for k in nomes):
                continue
            plurais_novos += 1
            lex.hunspell.add(plural)
            if not nomes:
                # a plural that was a noun already (calças) keeps its place
                lex.substantivos_europeus.add(plural)
            for g in gens:
                lex.acrescenta(plural, SUB, codigo(g, 2), forma, fonte=3)
    return novos, plurais_novos, sem_grafia
