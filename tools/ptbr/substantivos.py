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
CLASSES_ADJETIVO = ('adj', 'a_nc')
GENEROS = {'m': (1,), 'f': (2,), '_': (1, 2)}
# The classes of pt_PT.dic that only an adjective takes: -mente, the superlative, -idade
# (enfermo/pd: enfermidade; lindo/pfms: lindamente, lindíssimo).
CLASSES_DE_ADJETIVO = set('msd')

# The plural endings of a singular ending: the generator's plural table read backwards.
PLURAIS_DO_SINGULAR = (('ão', ('ões', 'ães', 'ãos')), ('el', ('éis', 'eis')), ('ol', ('óis',)),
                       ('il', ('is', 'eis')), ('al', ('ais',)), ('ul', ('uis',)), ('m', ('ns',)),
                       ('r', ('res',)), ('z', ('zes',)), ('s', ('ses',)), ('', ('s',)))


class Europeu:
    """What the generator takes from pt_PT.dic: its common nouns (word, genders, numbers, older
    spellings, whether its plural class p inflects it), its adjectives (word, genders, older
    spellings, whether its feminine class f inflects it, whether the entry is tagged adj or has
    a class that only an adjective takes) and its verbs."""

    def __init__(self, caminho=PT_PT_DIC):
        self.substantivos, self.adjetivos, self.verbos = [], [], set()
        with open(caminho, encoding='utf-8') as f:
            for linha in f:
                self.le_linha(linha)

    def le_linha(self, linha):
        entrada, _, etiquetas = linha.rstrip('\n').partition('\t')
        palavra, _, classes = entrada.partition('/')
        if not palavra[:1].islower() or not etiquetas.startswith('['):
            return
        campos = [c.partition('=') for c in etiquetas.strip('[]').split(',')]
        cats = [v for k, _, v in campos if k == 'CAT']
        if not cats:
            return
        if cats[0] == 'v':
            self.verbos.add(palavra)
            return
        gens = [GENEROS[v] for k, _, v in campos if k == 'G' and v in GENEROS]
        nums = sorted({1 if v == 's' else 2 for k, _, v in campos if k == 'N' and v in 'sp'})
        antigas = [v for k, _, v in campos if k == 'PREAO90']
        if cats[0] in CLASSES_ADJETIVO and nums == [1] and len(gens) == 1:
            adjetivo = cats[0] == 'adj' or bool(CLASSES_DE_ADJETIVO & set(classes))
            self.adjetivos.append((palavra, gens[0], antigas, 'f' in classes, adjetivo))
        if cats[0] in CLASSES_SUBSTANTIVO and len(gens) == 1 and nums:
            self.substantivos.append((palavra, gens[0], tuple(nums), antigas, 'p' in classes))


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


def verbo_sem_plural(lex, forma, lista, numeros=(1,)):
    """True when the form is an infinitive or a participle of the lexicon, and no finite form
    (an infinitive is also a future subjunctive: laquear, tu laqueares), and the Brazilian word
    list lacks its plurals by the plural table (sobreaquecer: sobreaqueceres, estatuado:
    estatuados): the verb's own use as a noun, which the grammar reads without a noun reading. A
    finite form says nothing: the list lacks the plurals of many nouns written like one
    (desabafo, degelo, desuso, cunho). An entry of the plural alone is its own plural (afazeres
    stays; migas, a finite form, says nothing)."""
    codigos = {k[1][:2] for k in lex.leituras.get(forma, ()) if k[0] == VER and k[3] is None}
    finitas = [c for c in codigos if c[0] not in 'df' and c != 'bg']
    if finitas or not any(c[0] in 'df' for c in codigos):
        return False
    if numeros == (2,):
        return forma not in lista
    return not any(p in lista for p in plurais(forma, lambda p: True))


def variantes_brasileiras(forma):
    """The Brazilian spellings of a European word that the build's rules know: oi for ou and back
    (cousa: coisa, tesoira: tesoura), and the final e for o and back (creosote: creosoto,
    alardo: alarde), the latter of the same gender only."""
    saida = {}
    for a, b in (('oi', 'ou'), ('ou', 'oi')):
        for i in [m.start() for m in re.finditer(a, forma)]:
            saida[forma[:i] + b + forma[i + 2:]] = False
    for a, b in (('e', 'o'), ('o', 'e')):
        if forma.endswith(a):
            saida[forma[:-1] + b] = True
    return saida


def retira_verbos_europeus(lex, conhecidos, conjugacoes, atual, lista):
    """The verbs that no analyser knows, only hunspell's dictionary and its prefix classes, and
    that the Brazilian word list lacks, of which a form lost its noun as a European variant with
    oi for ou or back (biscouto: biscoutar; cousa: cousar, co- + usar) are the same European
    spelling: their readings go from every form that the conjugation makes, so that such a form
    is unknown (cousa). The final e for o says nothing of the verb (gome, gomo: gomar). atual
    gives a form's current spelling. Returns the verbs."""
    formas = [f for regra, f in lex.deixados
              if regra == 'European' and europeia(lex, f, (), (), trocas_oi_ou(f))]
    verbos = sorted({k[2] for f in formas for k in lex.leituras.get(f, ())
                     if k[0] == VER and k[2] not in conhecidos and k[2] not in lista})
    for verbo in verbos:
        lex.deixados.append(('European verb', verbo))
        feitas = {f.strip() for fs in conjugacoes.get(verbo, {}).values() for f in fs}
        for forma in sorted(feitas | {atual(f) or f for f in feitas}):
            leituras = lex.leituras.get(forma)
            for chave in [k for k in leituras or () if k[0] == VER and k[2] == verbo]:
                del leituras[chave]
            if leituras == {}:
                del lex.leituras[forma]
    return verbos


def trocas_oi_ou(forma):
    """The variants of variantes_brasileiras with oi for ou or back alone, of any gender."""
    return {v: False for v, mesmo in variantes_brasileiras(forma).items() if not mesmo}


def variante_com_qu(lex, forma, lista):
    """The Brazilian qu of a European gu (aguarela: aquarela), where the Brazilian word list lacks
    the word and has the variant, and the lexicon reads the variant as no noun, adjective or name
    and as no verb but the word's own verb in that spelling (aguarelar: aquarelar); or None."""
    if forma in lista or 'gu' not in forma:
        return None
    verbos = {k[2].replace('gu', 'qu') for k in lex.leituras.get(forma, ()) if k[0] == VER}
    for i in [m.start() for m in re.finditer('gu', forma)]:
        variante = forma[:i] + 'qu' + forma[i + 2:]
        if variante in lista and not any(k[0] in NOMINAIS or (k[0] == VER and k[2] not in verbos)
                                         for k in lex.leituras.get(variante, ())):
            return variante
    return None


def europeia(lex, forma, gens, lista, trocas=None):
    """True when the Brazilian word list lacks the word and the lexicon has a Brazilian variant of
    it as a noun (cousa: coisa, biscouto: biscoito)."""
    if forma in lista:
        return False
    for variante, mesmo_genero in (trocas or variantes_brasileiras(forma)).items():
        for k in lex.leituras.get(variante, ()):
            if k[0] == SUB and (not mesmo_genero or 1 + (int(k[1][0]) - 1) // 2 in gens):
                return True
    return False


def retira_variantes_europeias(lex, lista):
    """The nouns of the analysers or of pt_PT.dic that neither hunspell's dictionary nor the
    Brazilian word list makes, written with oi where a noun of the lexicon has ou or back
    (tesoira, vassoira, lantejoila: tesoura, vassoura, lantejoula), lose their noun readings:
    once every noun is in, so that the order of pt_PT.dic does not decide. The plural of a
    singular that hunspell's dictionary makes stays (pousios: pousio/D, beside poisio/D). Returns
    the forms."""
    retiradas = 0
    europeus = lex.substantivos_europeus
    for forma in sorted(f for f in lex.leituras if ('oi' in f or 'ou' in f) and '-' not in f
                        and (f not in lex.hunspell or f in europeus)):
        leituras = lex.leituras[forma]
        nomes = [k for k, f in leituras.items()
                 if k[0] == SUB and (f in (1, 2) or (f == 3 and forma in europeus))]
        singular = singular_de(lex, forma)
        if singular in lex.hunspell and singular not in europeus:
            continue
        if not nomes or not europeia(lex, forma, (), lista, trocas_oi_ou(forma)):
            continue
        retiradas += 1
        lex.deixados.append(('European', forma))
        europeus.discard(forma)
        for k in nomes:
            del leituras[k]
        if not leituras:
            del lex.leituras[forma]
    return retiradas


def singular_de(lex, forma):
    """The singular noun of the lexicon of which the form is a plural by the plural table
    (safões: safão), or None."""
    for fim, finais in PLURAIS_DO_SINGULAR:
        for p in finais:
            singular = forma[:len(forma) - len(p)] + fim
            if forma.endswith(p) and len(forma) > len(p) and \
                    any(k[0] == SUB and k[2] == singular for k in lex.leituras.get(singular, ())):
                return singular
    return None


def acrescenta_substantivos(lex, europeus, aceita, verbos_frequentes=(), lista=None):
    """A word that hunspell pt_BR accepts, that pt_PT.dic tags as a common noun and that the
    lexicon reads without a noun reading, common or proper, is a noun of that gender, with the
    plurals of the plural table that hunspell pt_BR accepts. The singular entries go first, so
    that a plural entry (calças) whose singular gave it its reading adds none. Left out: an
    infinitive or participle whose plural the Brazilian word list lacks (sobreaquecer), and a
    European word with a Brazilian variant (cousa); a European gu goes to its Brazilian qu
    (aguarela: aquarela). Returns the counts (nouns added, plural forms added, entries without
    a Brazilian spelling, verb forms left out, European words left out, words moved to their
    qu)."""
    novos = plurais_novos = sem_grafia = verbais = europeias = com_qu = 0
    for palavra, gens, nums, antigas, flexiona in sorted(europeus,
                                                         key=lambda e: (1 not in e[2], e[0])):
        forma = next((g for g in grafias_brasileiras(palavra, antigas) if aceita(g)), None)
        if forma is None:
            sem_grafia += 1
            continue
        if lista is not None and variante_com_qu(lex, forma, lista):
            com_qu += 1
            lex.deixados.append(('European gu', forma))
            forma = variante_com_qu(lex, forma, lista)
        if not livre(lex, forma, verbos_frequentes):
            continue
        if lista is not None and verbo_sem_plural(lex, forma, lista, nums):
            verbais += 1
            lex.deixados.append(('verb form', forma))
            continue
        if lista is not None and europeia(lex, forma, gens, lista):
            europeias += 1
            lex.deixados.append(('European', forma))
            continue
        lema = forma
        if nums == (1, 2):
            # tagged of both numbers, but the plural of a noun (safões: safão)
            lema = singular_de(lex, forma) or forma
            nums = (2,) if lema != forma else nums
        novos += 1
        lex.hunspell.add(forma)
        lex.substantivos_europeus.add(forma)
        for g in gens:
            for n in nums:
                lex.acrescenta(forma, SUB, codigo(g, n), lema, fonte=3)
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
    return novos, plurais_novos, sem_grafia, verbais, europeias, com_qu


GENEROS_TABELA = {'m': (1,), 'f': (2,), 'mf': (1, 2), '-': ()}


def le_generos(caminho):
    """{lemma: genders} of the hand table of nouns' genders."""
    tabela = {}
    with open(caminho, encoding='utf-8') as f:
        for linha in f:
            if linha.strip() and not linha.startswith('#'):
                lema, generos, _ = linha.rstrip('\n').split('\t', 2)
                tabela[lema] = GENEROS_TABELA[generos]
    return tabela


def corrige_generos(lex, tabela):
    """The noun readings of each lemma of the table, in its singular and its plurals, take the
    table's genders (grude: masculine; polícia: feminine alone), or go (chuto). Returns the
    readings changed."""
    mudadas = 0
    for lema, gens in sorted(tabela.items()):
        for forma in [lema] + plurais(lema, lambda p: True):
            leituras = lex.leituras.get(forma)
            if not gens:
                lex.substantivos_europeus.discard(forma)
            for chave in [k for k in leituras or () if k[0] == SUB and k[2] == lema]:
                digito = int(chave[1][0]) - 1
                genero, numero = 1 + digito // 2, 1 + digito % 2
                fonte = leituras.pop(chave)
                mudadas += genero not in gens
                for g in gens:
                    nova = (SUB, codigo(g, numero)[0] + chave[1][1:], lema, chave[3])
                    leituras[nova] = min(fonte, leituras.get(nova, fonte))
            if leituras == {}:
                del lex.leituras[forma]
    return mudadas


def tons(entradas):
    """The words of which hunspell pt_BR's dictionary lists a shade with a plural or gender class
    (marrom: marrom-claro/B, marrom-escuro/B): colours."""
    saida = set()
    for palavra, flags in entradas:
        cor, _, tom = palavra.rpartition('-')
        if tom in ('claro', 'escuro') and cor and '-' not in cor and set(flags) & set('ABCDEFG'):
            saida.add(cor)
    return saida


def acrescenta_cores(lex, cores, aceita):
    """A colour not in -o that the lexicon reads without an adjective reading is an adjective of
    both genders (a parede marrom), with the plurals of the plural table that hunspell pt_BR
    accepts (marrons). Returns the forms given one."""
    formas = 0
    for cor in sorted(cores):
        if cor.endswith('o') or not aceita(cor) or any(k[0] == ADJ for k in lex.leituras.get(cor, ())):
            continue
        for numero, f in [(1, cor)] + [(2, p) for p in plurais(cor, aceita)]:
            formas += 1
            lex.cores.add(f)
            for g in (1, 2):
                lex.acrescenta(f, ADJ, codigo(g, numero), cor, fonte=3)
    return formas


def femininos(forma):
    """The feminine of an adjective of the masculine alone (lindo: linda, trabalhador:
    trabalhadora), or None."""
    if forma.endswith('o') and not forma.endswith('ão'):
        return forma[:-1] + 'a'
    if forma[-1:] not in 'aeiouscnãáéíóúâêôl':
        return forma + 'a'
    return None


def em_uso_de_adjetivo(forma, lista):
    """True when the Brazilian word list holds the word's adverb in -mente or its superlative
    (enfermo: enfermamente; alvo: alvíssimo), which only an adjective makes."""
    raiz = forma[:-1] if forma.endswith('o') else forma
    feminino = raiz + 'a' if forma.endswith('o') else forma
    return feminino + 'mente' in lista or raiz + 'íssimo' in lista


def acrescenta_adjetivos(lex, adjetivos, aceita, lista=()):
    """A word that hunspell pt_BR accepts, that pt_PT.dic tags as an adjective and that the
    lexicon reads without an adjective or participle reading is an adjective of that gender,
    with its feminine and the plurals of the plural table, each where hunspell pt_BR accepts it
    (lindo, linda, lindos, lindas; enfermo, enferma; confiante of both genders). The tag a_nc
    (noun or adjective) also tags plain nouns (presidente, crime, filho): where an analyser reads
    the word as a noun, it counts only when pt_PT.dic gives the entry a class that only an
    adjective takes or the Brazilian word list holds its -mente or its superlative (enfermo/pd);
    a word no analyser reads as a noun keeps it (bento: água benta; careca). A feminine that is
    a noun of its own (pasta) comes only from the entry's feminine class f. Returns the
    adjectives added, their forms and the a_nc entries left nouns only."""
    novos = formas = so_nomes = 0
    for palavra, gens, antigas, feminino, adjetivo in sorted(adjetivos):
        forma = next((g for g in grafias_brasileiras(palavra, antigas) if aceita(g)), None)
        if forma is None or any(k[0] == ADJ or (k[0] == VER and k[1][:1] == 'f')
                                for k in lex.leituras.get(forma, ())):
            continue
        if not adjetivo and not em_uso_de_adjetivo(forma, lista) and \
                any(k[0] == SUB and f in (1, 2) for k, f in lex.leituras.get(forma, {}).items()):
            so_nomes += 1
            continue
        generos = {forma: gens}
        fem = femininos(forma) if gens == (1,) else None
        if fem and aceita(fem) and (feminino or not any(k[0] == SUB and k[2] == fem
                                                        for k in lex.leituras.get(fem, ()))):
            generos[fem] = (2,)
        novos += 1
        for singular, gs in generos.items():
            for numero, f in [(1, singular)] + [(2, p) for p in plurais(singular, aceita)]:
                formas += 1
                lex.hunspell.add(f)
                lex.adjetivos_europeus.add(f)
                for g in gs:
                    lex.acrescenta(f, ADJ, codigo(g, numero), forma, fonte=3)
    return novos, formas, so_nomes
