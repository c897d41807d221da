#!/usr/bin/python3
"""Builds the listing of entry strings of the pt-BR lexicon from Debian's data packages.

Sources: the Portuguese analysers of apertium-por-cat, apertium-es-pt and apertium-pt-gl and the
Brazilian generator of apertium-por-cat (read with lt-print), brazilian-conjugate (conjugue), the
wbrazilian word list and hunspell-pt-br (its entries and affix classes, and hunspell itself as the
judge of the current spelling, grafia.py). The rules that fill what no source gives are in
README.md.

Output: one entry string per line, UTF-8, sorted, each ending in '#'. Deterministic: the same
packages give the same bytes.
"""

import argparse
import collections
import io
import itertools
import os
import re
import subprocess
import sys
import tempfile

from grafia import Grafia, variantes

import leituras as ajustes
import nomes
import substantivos

AQUI = os.path.dirname(os.path.abspath(__file__))

AUTOMORF = '/usr/share/apertium/apertium-por-cat/por-cat.automorf.bin'
# The other Portuguese analysers and the Brazilian generator (its paths run from the analysis).
ANALISADORES_EXTRA = (('/usr/share/apertium/apertium-por-cat/cat-por_BR.autogen.bin', True),
                      ('/usr/share/apertium/apertium-es-pt/pt-es.automorf.bin', False),
                      ('/usr/share/apertium/apertium-pt-gl/pt-gl.automorf.bin', False))
HUNSPELL_DIC = '/usr/share/hunspell/pt_BR.dic'
HUNSPELL_AFF = '/usr/share/hunspell/pt_BR.aff'
WBRAZILIAN = '/usr/share/dict/brazilian'
CONJUGUE = '/usr/bin/conjugue'

# The letters the automaton stores (capitals are folded to these).
LETRAS = set("#:_-'ªº0123456789abcdefghijklmnopqrstuvwxyzáãâàçéêíóõôúü")
LETRAS_PALAVRA = LETRAS - set('#:')
BASE36 = '0123456789abcdefghijklmnopqrstuvwxyz'
MAX_CADEIA = 98

# Category letters.
ABREV, ADJ, SUB, NOM, VER, ADV, ART, CON, INT, NUM, PRE, PRO, SIG, CTR, ENC, MES = \
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'q', 'r', 's'
NOMES_CATEGORIA = {'Abrev': ABREV, 'Adj': ADJ, 'Sub': SUB, 'Nom': NOM, 'Ver': VER, 'Adv': ADV,
                   'Art': ART, 'Con': CON, 'Int': INT, 'Num': NUM, 'Pre': PRE, 'Pro': PRO,
                   'Sig': SIG, 'Ctr': CTR, 'Enc': ENC, 'Mes': MES}
SEM_CODIGO = {CON, INT, PRE, CTR, ENC, MES, 'p'}
TIPOS_VERBO = {'Intrans': 1, 'TransDir': 2, 'TransInd': 3, 'Bitrans': 4, 'Lig': 5, 'Aux': 6,
               'Pron': 7}

# apertium tense tags -> the engine's mood-tense pair; 'inf' is stored as personal infinitive.
TEMPOS = {'pri': 'aa', 'pii': 'ab', 'ifi': 'ac', 'pmp': 'ad', 'fti': 'ae', 'cni': 'af',
          'prs': 'ba', 'pis': 'bb', 'fts': 'bg', 'imp': 'ch', 'infps': 'di'}
# conjugue's tense names -> the same pairs.
TEMPOS_CONJUGUE = {'PI': 'aa', 'II': 'ab', 'EI': 'ac', 'MI': 'ad', 'FI': 'ae', 'TI': 'af',
                   'PS': 'ba', 'IS': 'bb', 'FS': 'bg', 'IA': 'ch', 'IP': 'di'}
CLASSES_VERBO = ('vblex', 'vbser', 'vbhaver', 'vbmod')

# Frequent verbs whose forms put the verb reading before any other (README, reading order).
VERBOS_PRIMEIRO = {'ser', 'estar', 'ter', 'haver', 'ir', 'poder', 'dever', 'fazer', 'dar',
                   'ficar', 'parecer', 'vir', 'dizer', 'querer', 'saber', 'ver'}

# Reading order of the open classes (README).
ORDEM_ABERTA = [SUB, ADJ, VER, ADV, SIG, ABREV, INT, ENC, MES, NOM]


def gn(genero, numero):
    """Gender-number digit of the code rows: 1 m sg, 2 m pl, 3 f sg, 4 f pl."""
    return str(1 + (genero - 1) * 2 + (numero - 1))


def valida(palavra):
    return bool(palavra) and all(c in LETRAS_PALAVRA for c in palavra)


def corte(forma, alvo):
    """The cut count and ending that turn the form into the target (a lemma or a form)."""
    n = 0
    limite = min(len(forma), len(alvo))
    while n < limite and forma[n] == alvo[n]:
        n += 1
    c = len(forma) - n
    if c > 35:
        return None
    return BASE36[c] + alvo[n:]


class Lexico:
    """The readings, form entries and structure entries being built."""

    def __init__(self):
        # form -> ordered dict of readings (cat, code, lemma, components) -> rank class
        self.leituras = collections.defaultdict(dict)
        self.estrutura = {}  # (lemma, cat) -> data
        self.fechadas = set()  # forms with closed-class readings from the hand table
        self.ordem_fechada = {}  # form -> order of closed categories
        self.so_contracao = set()  # contractions with an article: open readings dropped
        self.maiusculas = collections.defaultdict(set)  # form -> its spellings with capitals
        self.hunspell = set()  # forms that hunspell's dictionary makes: current spelling
        self.so_maiusculas = set()  # the dictionary's entries with capitals, in lower case (PE)
        self.generos_corrigidos = set()  # (form, lemma, gender tag) of nouns given one gender
        self.comuns = {}  # the component readings, each held once
        self.substantivos_europeus = set()  # forms given a noun by pt_PT.dic alone
        self.adjetivos_europeus = set()  # forms given an adjective by pt_PT.dic alone
        self.cores = set()  # forms of the colours given an adjective (marrom)
        self.verbos_europeus = set()  # the verbs of pt_PT.dic
        self.sem_conjugacao = 0  # verb readings dropped: conjugue does not make their form
        self.deixados = []  # (rule, form) of the readings the rules leave out, for the diagnosis
        self.enclise_do_analisador = set()  # forms with enclitic readings before the dictionary's
        # Filled by leituras.prepara, from the analyser's paths and the running text:
        self.sem_forma = set()  # (form, reading) of an analysis entry only: no form entry
        self.so_sobrenome = set()  # forms the analyser knows as a proper name only as surnames
        self.oferecidas = {}  # form -> the categories the tagger could choose from
        self.frequencias = {}  # form -> Counter of the categories the tagger chose
        self.maiusculas_texto = {}  # form -> [times capitalised, in lower case] within a sentence
        # Filled by leituras.ajusta, once every source is loaded:
        self.atual = None  # word -> its current spelling, or None (Grafia.atual)
        self.verbos_analisadores = set()  # the analysers' verb lemmas, in current spelling
        self.conjugacoes = {}  # verb -> tense code -> the forms conjugue makes

    def acrescenta(self, forma, cat, codigo, lema, comps=None, fonte=2, escrita=None):
        if not valida(forma) or not valida(lema):
            return
        if escrita and escrita != forma:
            self.maiusculas[forma].add(escrita)
        if comps and not all(valida(t) for _, _, t in comps):
            return
        # millions of readings share their codes, lemmas and components: one copy of each
        if comps:
            comps = tuple(self.comuns.setdefault(c, c) for c in comps)
        chave = (cat, sys.intern(codigo), sys.intern(lema), comps or None)
        atual = self.leituras[forma].get(chave)
        if atual is None or fonte < atual:
            self.leituras[forma][chave] = fonte

    def lemas(self, forma, cats):
        return [(c, cod, l) for (c, cod, l, _) in self.leituras.get(forma, {}) if c in cats]


# --- apertium -----------------------------------------------------------------------------

def le_apertium(caminho, juncoes_max=1, gerador=False):
    """Every (form, analysis) path of the transducer's main section with at most juncoes_max
    joins ('+'); a generator's paths run from the analysis to the form."""
    saida = subprocess.run(['lt-print', caminho], check=True, stdout=subprocess.PIPE).stdout
    secoes = [[]]
    for linha in saida.decode('utf-8').split('\n'):
        if linha == '--':
            secoes.append([])
        elif linha:
            secoes[-1].append(linha.split('\t'))
    # The main section is the acyclic one with the most arcs.
    secao = max(secoes, key=len)
    arcos = collections.defaultdict(list)
    finais = set()
    for campos in secao:
        if len(campos) >= 4:
            a = '' if campos[2] in ('ε', '@0@') else campos[2]
            b = '' if campos[3] in ('ε', '@0@') else campos[3]
            arcos[int(campos[0])].append((int(campos[1]), a, b))
        else:
            finais.add(int(campos[0]))
    caminhos = []
    pilha = [(0, '', '', 0)]
    while pilha:
        q, ent, sai, juncoes = pilha.pop()
        if q in finais:
            caminhos.append((ent, sai))
        for destino, a, b in arcos[q]:
            j = juncoes + ((a if gerador else b) == '+')
            if j <= juncoes_max:
                pilha.append((destino, ent + a, sai + b, j))
    if gerador:
        caminhos = [(f, a) for a, f in caminhos]
    caminhos.sort()
    return caminhos


ETIQUETA = re.compile(r'<([^>]*)>')


def parte_analise(analise):
    """'comprar<vblex><ifi><p3><pl>' -> ('comprar', ['vblex', 'ifi', 'p3', 'pl'])."""
    i = analise.find('<')
    if i < 0:
        return analise, []
    return analise[:i], ETIQUETA.findall(analise[i:])


def generos(tags):
    if 'm' in tags:
        return [1]
    if 'f' in tags:
        return [2]
    return [1, 2]  # mf, nt or none


def numeros(tags):
    if 'sg' in tags:
        return [1]
    if 'pl' in tags:
        return [2]
    return [1, 2]  # sp or none


def codigos_verbo(tags):
    """The verb codes of an apertium verb analysis."""
    tempo = next((t for t in tags if t in TEMPOS or t in ('inf', 'ger', 'pp')), None)
    if tempo is None:
        return []
    if tempo == 'inf':
        return ['di1', 'di3']
    if tempo == 'ger':
        return ['e']
    if tempo == 'pp':
        return ['f' + gn(g, n) for g in generos(tags) for n in numeros(tags)]
    pessoa = next((int(t[1]) for t in tags if t in ('p1', 'p2', 'p3')), 3)
    numero = 2 if 'pl' in tags else 1
    return [TEMPOS[tempo] + str(pessoa + 3 * (numero - 1))]


def codigos_nominais(tags, grau='n'):
    return [gn(g, n) + grau for g in generos(tags) for n in numeros(tags)]


def analisa_simples(lema, tags):
    """Readings (cat, code, lemma) of one apertium analysis of an open class, or []."""
    if not tags:
        return []
    c0 = tags[0]
    if c0 in CLASSES_VERBO:
        return [(VER, cod, lema) for cod in codigos_verbo(tags)]
    if c0 == 'n':
        if 'acr' in tags:
            return [(SIG, gn(g, n), lema) for g in generos(tags) for n in numeros(tags)]
        return [(SUB, cod, lema) for cod in codigos_nominais(tags)]
    if c0 == 'adj':
        if 'pos' in tags:
            return []  # possessives come from the closed-class table
        grau = 'r' if 'sup' in tags else 'n'
        return [(ADJ, cod, lema) for cod in codigos_nominais(tags, grau)]
    if c0 == 'np':
        return [(NOM, gn(g, n) + 'n', lema.lower()) for g in generos(tags) for n in [1]]
    if c0 in ('adv', 'preadv'):
        if 'itg' in tags or 'rel' in tags:
            return []
        return [(ADV, 'n', lema)]
    if c0 == 'ij':
        return [(INT, '', lema)]
    return []


PRONOMES_CLITICOS = {'me', 'te', 'se', 'o', 'lhe', 'nos', 'vos'}
# Verb forms kept with an enclitic pronoun (README): every person of the indicative's present,
# imperfect, preterite and pluperfect, of the present and imperfect subjunctive, the imperative,
# the personal infinitive, the infinitive and the gerund (the future subjunctive takes none).
TEMPOS_ENCLISE = ('aa', 'ab', 'ac', 'ad', 'ba', 'bb', 'ch', 'di')


def codigos_enclise(tags):
    """The verb codes of an analyser's verb reading that an enclitic form keeps."""
    if 'inf' in tags:
        return ['di1']
    return [c for c in codigos_verbo(tags) if c == 'e' or c[:2] in TEMPOS_ENCLISE]


# The classes of hunspell pt_BR that make a noun's feminine form (pedreiro/D: pedreira).
FLAGS_FEMININO = set('DF')


def genero_do_substantivo(lema, tags, masculinos):
    """The tags of a later analyser's noun of both genders (mf) with the masculine alone where
    the lemma is masculine, its feminine a word of its own: hunspell's entry of a noun in -o makes
    it with a feminine class (pedreiro, pedreira). None otherwise (agente, modelo stay of both)."""
    if lema not in masculinos:
        return None
    return [t for t in tags if t != 'mf'] + ['m']


def carrega_apertium(lex, caminhos, aceita, fonte=1, masculinos=frozenset()):
    """Open-class readings and enclitic verb forms of an analyser (the spelling pass keeps the
    current Brazilian spellings). masculinos: the nouns whose feminine is a word of its own, which
    a later analyser's noun of both genders does not make feminine."""
    enclises = 0
    for forma_orig, analise in caminhos:
        if ' ' in forma_orig:
            continue
        forma = forma_orig.lower()
        partes = analise.split('+')
        if len(partes) == 1:
            lema, tags = parte_analise(analise)
            if not tags:
                continue
            # a noun or name written in capitals is an acronym (TV, FMI)
            if tags[0] in ('n', 'np') and len(forma_orig) > 1 and forma_orig.isupper():
                # a name's number is the singular unless the analyser says otherwise
                tags = ['n', 'acr'] + tags[1:] + (['sg'] if tags[0] == 'np' else [])
            if tags[0] == 'n' and 'mf' in tags and 'acr' not in tags:
                um = genero_do_substantivo(lema.lower(), tags, masculinos)
                if um:
                    lex.generos_corrigidos.add((forma, lema.lower(), um[-1]))
                    tags = um
            # the letters have no capitals: names and acronyms are stored in lower case
            for cat, cod, lem in analisa_simples(lema.lower(), tags):
                lex.acrescenta(forma, cat, cod, lem, fonte=fonte, escrita=forma_orig)
            continue
        # One join: a verb with one enclitic pronoun.
        if '<enc>' not in partes[1] or '-' not in forma:
            continue
        lema_v, tags_v = parte_analise(partes[0])
        if not tags_v or tags_v[0] not in CLASSES_VERBO:
            continue
        cods_v = codigos_enclise(tags_v)
        if not cods_v:
            continue
        lema_p, tags_p = parte_analise(partes[1])
        if lema_p not in PRONOMES_CLITICOS or corte(forma, lema_v) is None:
            continue
        if not aceita(verbo_sem_acento_final(forma.rsplit('-', 1)[0], lema_v)):
            continue
        # one pronoun reading is enough for the component: the first gender and number
        cod_p = gn(generos(tags_p)[0], numeros(tags_p)[0])
        for cod_v in cods_v:
            comps = ((VER, cod_v, lema_v), (PRO, cod_p, lema_p))
            lex.acrescenta(forma, ENC, '', forma, comps, fonte=1)
            enclises += 1
    return enclises


def verbo_sem_acento_final(verbo, lema):
    """The verb part of an enclitic form as written alone (comprá -> comprar, compramo ->
    compramos)."""
    for acentuada, final in (('á', 'ar'), ('ê', 'er'), ('í', 'ir'), ('ô', 'or')):
        if verbo.endswith(acentuada) and lema.endswith(final):
            return verbo[:-1] + final
    if lema.endswith('r') and verbo + 'r' == lema:
        return lema
    if verbo.endswith('mo'):
        return verbo + 's'  # compramo-nos
    return verbo


# --- hunspell -----------------------------------------------------------------------------

class Afixo:
    __slots__ = ('retira', 'acresce', 'condicao', 'prefixo')

    def __init__(self, retira, acresce, condicao, prefixo):
        self.retira = retira
        self.acresce = acresce
        self.condicao = condicao
        self.prefixo = prefixo


def le_afixos(caminho):
    regras = {}
    with open(caminho, encoding='utf-8-sig') as f:
        for linha in f:
            campos = linha.split()
            if len(campos) < 4 or campos[0] not in ('PFX', 'SFX'):
                continue
            tipo, flag = campos[0], campos[1]
            if flag not in regras and len(campos) == 4 and campos[2] in 'YN':
                regras[flag] = []
                continue
            if len(campos) < 5:
                continue
            retira = '' if campos[2] == '0' else campos[2]
            acresce = campos[3].split('/')[0]
            acresce = '' if acresce == '0' else acresce
            cond = campos[4]
            if tipo == 'SFX':
                rx = re.compile('(?:' + cond + ')$') if cond != '.' else None
            else:
                rx = re.compile('^(?:' + cond + ')') if cond != '.' else None
            regras[flag].append(Afixo(retira, acresce, rx, tipo == 'PFX'))
    return regras


def le_dicionario(caminho):
    entradas = []
    with open(caminho, encoding='utf-8-sig') as f:
        f.readline()
        for linha in f:
            linha = linha.rstrip('\n')
            if not linha:
                continue
            palavra, _, flags = linha.partition('/')
            entradas.append((palavra, flags))
    return entradas


def aplica(afixo, palavra, cache=None):
    cond = afixo.condicao
    if cond is not None:
        if cache is None:
            ok = cond.search(palavra)
        else:
            ok = cache.get(cond)
            if ok is None:
                ok = cache[cond] = bool(cond.search(palavra))
        if not ok:
            return None
    if afixo.prefixo:
        if afixo.retira and not palavra.startswith(afixo.retira):
            return None
        return afixo.acresce + palavra[len(afixo.retira):]
    if afixo.retira and not palavra.endswith(afixo.retira):
        return None
    return palavra[:len(palavra) - len(afixo.retira)] + afixo.acresce


FLAGS_VERBO = set('acdefghituw')
FLAGS_CLITICO = set('kmnopqrsv')
FLAGS_PREFIXO = set('ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÑàáâãäèéêëìíîïòóôõöùúûüñ')


def eh_verbo_hunspell(palavra, flags):
    return bool(FLAGS_VERBO & set(flags)) and re.search('(ar|er|ir|or|ôr|pôr)$', palavra)


# --- conjugue -----------------------------------------------------------------------------

def conjuga(verbos):
    """The conjugations of brazilian-conjugate: {verb: {code: [forms]}}. Its output is read in
    blocks, one per answer, each named by the infinitive of its FN line (conjugue skips verbs it
    cannot conjugate and may answer more than once: the first answer counts). The output goes
    through a scratch file, read line by line."""
    if not verbos:
        return {}
    entrada = ('\n'.join(verbos) + '\n').encode('utf-8')
    pedidos = set(verbos)
    resultado = {}
    with tempfile.TemporaryFile() as saida:
        subprocess.run([CONJUGUE], input=entrada, check=True, stdout=saida,
                       stderr=subprocess.DEVNULL)
        saida.seek(0)
        bloco = None
        for linha in io.TextIOWrapper(saida, encoding='utf-8', errors='replace'):
            linha = linha.lstrip(': ').strip()
            if linha.startswith('#'):
                tabela_do_bloco(bloco, pedidos, resultado)
                bloco = {}
                continue
            if bloco is None:
                continue
            nome, _, resto = linha.partition(':')
            if nome == 'FN' or nome in TEMPOS_CONJUGUE:
                bloco[nome] = [sys.intern(f.strip()) for f in resto.split(':')]
        tabela_do_bloco(bloco, pedidos, resultado)
    return resultado


def tabela_do_bloco(bloco, pedidos, resultado):
    """Files one answer of conjugue under its verb, unless the verb has one already."""
    fn = (bloco or {}).get('FN')
    if not fn or len(fn) < 3 or fn[0] not in pedidos or fn[0] in resultado:
        return
    tabela = resultado[fn[0]] = {}
    tabela['inf'] = [fn[0]]
    tabela['e'] = [fn[1]]
    part = fn[2]
    if part.endswith('o'):
        base = part[:-1]
        tabela['f1'] = [part]
        tabela['f2'] = [base + 'os']
        tabela['f3'] = [base + 'a']
        tabela['f4'] = [base + 'as']
    for nome, par in TEMPOS_CONJUGUE.items():
        formas = bloco.get(nome, [])
        # the imperative has no first person singular
        pessoas = [2, 3, 4, 5, 6] if nome == 'IA' else [1, 2, 3, 4, 5, 6]
        for p, forma in zip(pessoas, formas):
            if forma and forma != '-':
                tabela.setdefault(sys.intern(par + str(p)), []).append(forma)
    for cod, formas in tabela.items():
        tabela[cod] = tuple(formas)


# --- closed classes and verb table --------------------------------------------------------

def le_tabela(caminho):
    with open(caminho, encoding='utf-8') as f:
        for linha in f:
            linha = linha.rstrip('\n')
            if not linha or linha.startswith('#'):
                continue
            yield linha.split('\t')


def carrega_fechadas(lex, caminho):
    for campos in le_tabela(caminho):
        campos += [''] * (5 - len(campos))
        forma, nome, codigos, lema, dados = campos[:5]
        if nome == 'Ordem':
            lex.ordem_fechada[forma] = [NOMES_CATEGORIA[n] for n in codigos.split(',')]
            continue
        cat = NOMES_CATEGORIA[nome]
        lex.fechadas.add(forma)
        if cat == CTR:
            comps = []
            for comp in codigos.split('+'):
                cc, _, texto = comp.partition(':')
                m = re.match(r'([A-Za-z]+)(\d*)$', cc)
                ccat = NOMES_CATEGORIA[m.group(1)]
                ccod = 'n' if ccat == ADV else m.group(2)
                comps.append((ccat, ccod, texto))
            lex.acrescenta(forma, CTR, '', lema, comps, fonte=0)
            if dados != 'mantém':
                lex.so_contracao.add(forma)
            continue
        if cat in SEM_CODIGO:
            cods = ['']
        elif cat == ADV:
            cods = ['n']
        else:
            cods = list(codigos)
        for cod in cods:
            lex.acrescenta(forma, cat, cod, lema, fonte=0)
        if (lema, cat) not in lex.estrutura:
            lex.estrutura[(lema, cat)] = dados_estrutura(cat, dados)


def codigos36(valores, maximo):
    return ''.join(BASE36[v - 1] for v in valores if 1 <= v <= maximo)


def dados_estrutura(cat, dados):
    if cat == ART:
        return codigos36([int(dados)], 2)
    if cat == NUM:
        return codigos36([int(dados)], 5)
    if cat == CON:
        return codigos36([int(x) for x in dados.split(',') if x], 15)
    if cat == ADV:
        return codigos36([int(x) for x in dados.split(',') if x], 11)
    if cat == PRO:
        classes, _, pessoa = dados.partition('/')
        return codigos36([int(x) for x in classes.split(',') if x], 10) + ':' + (pessoa or '0')
    if cat == ABREV:
        return dados
    return None


def le_verbos(caminho):
    tabela = {}
    for campos in le_tabela(caminho):
        campos += [''] * (3 - len(campos))
        lema, tipos, preps = campos[:3]
        tabela[lema] = ([TIPOS_VERBO[t] for t in tipos.split(',') if t],
                        [p for p in preps.split(',') if p])
    return tabela


# --- hunspell classification --------------------------------------------------------------

FLAGS_GENERO = set('ADEFGHILOPQRTUVW67bj')
FLAGS_IGNORADAS = set('589') | FLAGS_VERBO | FLAGS_CLITICO | FLAGS_PREFIXO | set('ýÝ~')
# Derivational classes: base suffix, category, genders ('g': gendered like the base -o/-a).
DERIVADAS = {'Z': ('ismo', SUB, (1,)), '1': ('ismo', SUB, (1,)),
             '2': ('ista', SUB, (1, 2)), '3': ('ista', SUB, (1, 2)),
             'M': ('mento', SUB, (1,)), 'X': ('idade', SUB, (2,)),
             'N': ('tório', ADJ, 'g'), 'Y': ('nte', ADJ, (1, 2)), '4': ('ógico', ADJ, 'g'),
             'j': ('dor', ADJ, 'g')}
FEMININO = re.compile(r'(a|ã)s?$')
TERMINACAO_FEMININA = re.compile(r'(a|ã|ção|são|dade|tude|gem|ice|ez|ise|ose|ite|ie)$')
TERMINACAO_MASCULINA_EM_A = re.compile(r'(ema|oma|grama|eta|ista|cida|ita|mapa|dia)$')
TERMINACAO_ADJETIVO = re.compile(r'(ado|ido|oso|ivo|ável|ível|ico|al|ar|ês|ense|ário|ório|ano|'
                                 r'ino|ento|ente|ante|inte|eiro)$')


def grau_do_final(final):
    if re.search(r'[íi]ss?i?m|[íi]lim|[ée]rrim', final):
        return 'r'
    if re.search(r'z?inh[oa]s?$|z?it[oa]s?$', final):
        return 'p'
    if re.search(r'(z?ão|z?ões|z?ona|z?onas|aço|aça)$', final):
        return 'o'
    return 'n'


def generos_raiz(palavra, flags, cat):
    if flags & set('DF') or (cat == ADJ and palavra.endswith('o')):
        return (1,)
    if cat == ADJ:
        return (1, 2)
    if palavra.endswith('ista') or palavra.endswith('ante') or palavra.endswith('ente'):
        return (1, 2)
    if TERMINACAO_FEMININA.search(palavra) and not TERMINACAO_MASCULINA_EM_A.search(palavra):
        return (2,)
    return (1,)


def classifica_raiz(lex, palavra, flags, entradas=None):
    """(category, genders, lemma) of a hunspell root: the analyser's reading of it when there is
    one (a plural root takes its singular's lemma), else the README's rule. With the dictionary's
    entries, an entry that the analysers know only as a form of a word the dictionary lacks is a
    word of its own (lata: not the adjective lato)."""
    conhecidas = lex.lemas(palavra, (SUB, ADJ))
    if entradas is not None and all(l != palavra and l not in entradas for _, _, l in conhecidas):
        conhecidas = []
    if conhecidas:
        cat, _, lema = conhecidas[0]
        gens = sorted({1 + (int(cod[0]) - 1) // 2 for c, cod, _ in conhecidas if c == cat})
        return cat, tuple(gens), lema
    adj = bool(flags & set('HIJK')) or (bool(TERMINACAO_ADJETIVO.search(palavra))
                                        and not flags & set('XZ2'))
    cat = ADJ if adj else SUB
    return cat, generos_raiz(palavra, flags, cat), palavra


# Flags whose forms are regular inflections (plural, feminine): they need no other source.
FLAGS_FLEXAO = set('ABCDEFG')
# Elements that link the parts of a compound (pé-de-meia, preto-e-branco): the head ends there.
LIGACOES = {'de', 'da', 'do', 'das', 'dos', 'e', 'em', 'na', 'no', 'nas', 'nos', 'com', 'a',
            'à', 'o', 'sem', 'ao'}
PLURAIS = (('ões', 'ão'), ('ães', 'ão'), ('ãos', 'ão'), ('éis', 'el'), ('eis', 'el'),
           ('óis', 'ol'), ('is', 'l'), ('ns', 'm'), ('res', 'r'), ('zes', 'z'), ('ses', 's'),
           ('s', ''))


def cabeca_composto(palavra):
    """The elements of a hyphenated word before its first linking element."""
    partes = palavra.split('-')
    for i, p in enumerate(partes):
        if i and (p in LIGACOES or p.startswith("d'")):
            return partes[:i]
    return partes


def singular_composto(palavra, entradas):
    """The dictionary entry of which a hyphenated word is the plural (beija-flores: beija-flor),
    or None: each head element is tried as written and with its plural ending taken off."""
    cabeca = cabeca_composto(palavra)
    if len(cabeca) > 3:
        return None
    resto = palavra.split('-')[len(cabeca):]
    opcoes = [[e] + [e[:-len(p)] + s for p, s in PLURAIS if e.endswith(p) and len(e) > len(p)]
              for e in cabeca]
    for escolha in itertools.product(*opcoes):
        c = '-'.join(list(escolha) + resto)
        if c != palavra and c in entradas:
            return c
    return None


def generos_numeros(lex, elemento, cat):
    """Genders and numbers of the readings of category cat that the sources give an element."""
    cods = [cod for c, cod, _ in lex.lemas(elemento, (cat,)) if c == cat]
    return ({1 + (int(c[0]) - 1) // 2 for c in cods}, {1 + (int(c[0]) - 1) % 2 for c in cods})


def eh_forma_verbal(lex, elemento, verbos):
    """The element is the 3rd singular present of a verb (guarda, bate, abre)."""
    if any(c == VER and cod in ('aa3', 'ch2') for c, cod, _ in lex.lemas(elemento, (VER,))):
        return True
    raiz, fim = elemento[:-1], elemento[-1:]
    return (fim == 'a' and raiz + 'ar' in verbos) or \
        (fim == 'e' and (raiz + 'er' in verbos or raiz + 'ir' in verbos))


# Prefixes written with a hyphen (pré-escolar, pós-dorsal, super-raça): the word after them
# gives the compound's category, gender and number.
PREFIXOS_HIFEN = {'pré', 'pós', 'pró', 'recém', 'ex', 'vice', 'super', 'hiper', 'sub', 'sobre',
                  'anti', 'auto', 'contra', 'extra', 'infra', 'intra', 'macro', 'micro', 'mini',
                  'multi', 'neo', 'pan', 'proto', 'pseudo', 'semi', 'supra', 'ultra', 'bem', 'mal',
                  'além', 'aquém', 'sem', 'co', 'meta', 'inter', 'entre', 'arqui', 'circum',
                  'grão', 'grã', 'soto', 'sota', 'vizo', 'tele', 'trans', 'hetero'}


def classifica_prefixado(lex, palavra, entradas):
    """(category, genders, numbers, lemma) of a prefix and a word that an analyser knows as a
    noun or adjective, or None. The lemma is the prefix and the word's lemma when the dictionary
    has it (pós-palatos: pós-palato)."""
    prefixo, _, resto = palavra.partition('-')
    if prefixo not in PREFIXOS_HIFEN or not resto:
        return None
    for cat in (SUB, ADJ):
        leituras = [(cod, l) for c, cod, l in lex.lemas(resto, (cat,)) if c == cat]
        if leituras:
            gens, nums = generos_numeros(lex, resto, cat)
            lema = prefixo + '-' + leituras[0][1]
            return cat, tuple(sorted(gens)), tuple(sorted(nums)), \
                lema if lema in entradas else palavra
    return None


def classifica_composto(lex, palavra, flags, entradas, verbos):
    """(category, genders, numbers, lemma) of a hyphenated noun or adjective (README)."""
    prefixado = classifica_prefixado(lex, palavra, entradas)
    if prefixado and not flags & FLAGS_GENERO:
        return prefixado
    singular = singular_composto(palavra, entradas)
    lema = singular or palavra
    cabeca = cabeca_composto(palavra)
    if flags & FLAGS_GENERO:
        # inflected on its last element like a simple word (norte-americano/a/os/as)
        cat, gens, _ = classifica_raiz(lex, cabeca[-1], flags)
        return cat, gens, (1,), palavra
    if len(cabeca) >= 2 and eh_forma_verbal(lex, cabeca[0], verbos) \
            and not lex.lemas(cabeca[0], (ADJ,)) and not lex.lemas(cabeca[1], (ADJ,)):
        # verb and noun (guarda-chuva, porta-voz): masculine; a last element in -s with no
        # singular entry makes a compound of both numbers (guarda-costas)
        if singular:
            nums = (2,)
        elif palavra.endswith('s'):
            nums = (1, 2)
        else:
            nums = (1,)
        return SUB, (1,), nums, lema
    # a noun and what qualifies it: gender and number of the first element (after a prefix,
    # of the last element of the head)
    primeiro = cabeca[-1] if cabeca[0] in PREFIXOS_HIFEN else cabeca[0]
    gens, nums = generos_numeros(lex, primeiro, SUB)
    if not gens:
        gens, nums = generos_numeros(lex, primeiro, ADJ)
    if not gens:
        gens = set(generos_raiz(primeiro, flags, SUB))
    if singular:
        nums = {2}
    elif not nums or len(nums) > 1:
        nums = {1}
    return SUB, tuple(sorted(gens)), tuple(sorted(nums)), lema


PLURAL_EM_S = re.compile('[aeiouáéíóúâêô]s$')


def plural_composto(palavra, flags, lema, aceita):
    """A hyphenated entry in vowel and -s with no inflection class, no singular entry and a
    singular that hunspell accepts is a plural."""
    return not set(flags) & FLAGS_FLEXAO and lema == palavra and PLURAL_EM_S.search(palavra) \
        and aceita(palavra[:-1])


DIMINUTIVO_EM_Z = re.compile('([a-zà-ú]+[aeo])zinh([oa])')


class CargaHunspell:
    """The readings that hunspell's dictionary adds, gathered entry by entry and given to the
    lexicon at the end. A form that already has readings other than verb readings takes only an
    acronym's, or one whose lemma is an entry of its own (proprias); a form outside the word list
    takes only hunspell's own forms (livre)."""

    def __init__(self, lex, entradas, regras, lista, aceita):
        self.lex, self.regras, self.lista, self.aceita = lex, regras, lista, aceita
        self.verbos = {}  # the dictionary's verbs and their prefixed forms -> flags
        # a form the analyser knows only as a verb still takes the dictionary's noun (briga, furo)
        self.conhecidas = ajustes.formas_nao_verbais(lex)
        self.novas = collections.defaultdict(set)  # form -> readings
        self.nomes = {p for p, _ in entradas}
        self.nomes_verbos = {p for p, f in entradas if eh_verbo_hunspell(p, f)}
        # entries the analysers know only as forms of words the dictionary lacks
        self.proprias = set()

    def __call__(self, forma, cat, cod, lema, livre=False):
        forma_min = forma.lower()
        if (forma_min in self.conhecidas and cat != SIG and lema not in self.proprias) or \
                not (livre or forma_min in self.lista):
            return
        proprias = self.lex.lemas(forma_min, (SUB, ADJ))
        if cat in (SUB, ADJ) and cod[:1] in '24' and lema != forma_min and proprias and \
                all(l == forma_min for _, _, l in proprias) and \
                any(c[:1] in '13' for _, c, _ in proprias) and self.plural_proprio(forma_min):
            # a singular word of its own for the analysers, with a plural of its own in the word
            # list, is no plural of a rarer entry (país, países; gás, gases: not of paí, gá;
            # pavês stays the plural of pavê)
            self.lex.deixados.append(('plural of a rarer entry', forma_min + ' ' + lema))
            return
        if not valida(forma_min) or not valida(lema):
            return
        self.novas[forma_min].add((cat, cod, lema))

    def plural_proprio(self, singular):
        """True when the analysers read another form of the Brazilian word list as the plural of
        the singular, by the plural table with its accent or without (países; gases; not the
        paveses of pavês)."""
        plurais = substantivos.plurais(singular, lambda p: True)
        return any(k[0] in (SUB, ADJ) and k[2] == singular and k[1][:1] in '24'
                   for p in set(plurais) | {sem_acento(p) for p in plurais}
                   if p != singular and p in self.lista
                   for k in self.lex.leituras.get(p, ()))

    def eh_lema(self, lema, cat):
        return any(c == cat and l == lema for c, _, l in self.lex.lemas(lema, (cat,)))

    def entrada(self, palavra, flags):
        fl = set(flags)
        if 'ý' in fl or '~' in fl or ' ' in palavra:
            return
        self.lex.hunspell.add(palavra.lower())
        if not palavra.islower():
            self.lex.so_maiusculas.add(palavra.lower())
        bases, prefixos = self.prefixadas(palavra, flags)
        if eh_verbo_hunspell(palavra, flags):
            self.verbo(bases, flags)
        elif palavra[:1].isupper():
            self.nome_proprio(palavra)
        elif palavra.endswith('mente') and not flags:
            self(palavra, ADV, 'n', palavra, livre=True)
        else:
            self.diminutivo(palavra)
            self.comum(palavra, flags, bases, prefixos)

    def prefixadas(self, palavra, flags):
        """The entry and the forms its prefix classes make, each of these with its rule."""
        bases = [palavra]
        prefixos = {}
        for f in flags:
            if f in FLAGS_PREFIXO:
                for afixo in self.regras.get(f, []):
                    p = aplica(afixo, palavra)
                    if p:
                        bases.append(p)
                        prefixos[p] = afixo
        return bases, prefixos

    def verbo(self, bases, flags):
        """The verb's derived nouns and adjectives (-mento, -nte, -dor, ...)."""
        for b in bases:
            if valida(b):
                self.verbos[b] = flags
            for f, afixo, forma in self.derivadas(b, flags):
                classifica_derivada(self, b, b, ADJ, (1,), f, afixo, forma)

    def nome_proprio(self, palavra):
        """No source gives the gender of these names and acronyms: both."""
        if len(palavra) > 1 and palavra.isupper():
            if not re.fullmatch('[IVXLCDM]+', palavra):
                for g in (1, 2):
                    self(palavra, SIG, gn(g, 1), palavra.lower(), livre=True)
            return
        singular = singular_composto(palavra, self.nomes) if '-' in palavra else None
        n = 2 if singular else 1
        for g in (1, 2):
            self(palavra, NOM, gn(g, n) + 'n', (singular or palavra).lower(), livre=True)

    def diminutivo(self, palavra):
        """A diminutive entry vouches for its word as a noun (cortinazinha: cortina, which
        hunspell otherwise knows only as a form of cortinar)."""
        diminutivo = DIMINUTIVO_EM_Z.fullmatch(palavra)
        if not diminutivo or not self.aceita(diminutivo.group(1)):
            return
        raiz, g = diminutivo.group(1), 1 if diminutivo.group(2) == 'o' else 2
        self(raiz, SUB, gn(g, 1) + 'n', raiz, livre=True)
        if self.aceita(raiz + 's'):
            self(raiz + 's', SUB, gn(g, 2) + 'n', raiz, livre=True)

    def comum(self, palavra, flags, bases, prefixos):
        """The entry, the forms its prefix classes make (pré-configuração, sub-rede) and their
        regular inflections are hunspell's own forms: they need no other source."""
        fl = set(flags)
        raiz = None
        for b in bases:
            if '-' in b:
                cat, gens, nums, lema = self.composta(b, b is palavra, fl)
            elif b is not palavra and not self.lex.lemas(b, (SUB, ADJ)):
                # a prefixed form the analysers do not know is classed as its root
                raiz = raiz or classifica_raiz(self.lex, palavra, fl, self.nomes)
                cat, gens, lema = raiz
                lema = aplica(prefixos[b], lema) or b
                nums = (1,)
            else:
                cat, gens, nums, lema = self.simples(b, b is palavra, fl)
            for g in gens:
                for n in nums:
                    self(b, cat, gn(g, n) + 'n', lema, livre=True)
            self.flexoes(b, lema, cat, gens, flags)

    def composta(self, b, entrada, fl):
        """(category, genders, numbers, lemma) of a hyphenated form."""
        cat, gens, nums, lema = classifica_composto(self.lex, b, fl, self.nomes, self.nomes_verbos)
        if entrada and plural_composto(b, fl, lema, self.aceita):
            # a plural entry whose singular hunspell knows only otherwise (curto-circuitos: the
            # verb form curto-circuito): the noun of both
            lema = b[:-1]
            for g in gens:
                self(lema, cat, gn(g, 1) + 'n', lema, livre=True)
            nums = (2,)
        return cat, gens, nums, lema

    def simples(self, b, entrada, fl):
        """(category, genders, numbers, lemma) of a form without hyphens that the entry is, or
        that the analysers know."""
        cat, gens, lema = classifica_raiz(self.lex, b, fl, self.nomes if entrada else None)
        if lema == b and not any(l == b for _, _, l in self.lex.lemas(b, (SUB, ADJ))):
            self.proprias.add(b)
        sem_flexao = not fl & FLAGS_FLEXAO
        plural_proprio = not (fl - FLAGS_IGNORADAS) and re.search('[sx]$', b)
        nums = (1, 2) if plural_proprio else (1,)
        if sem_flexao and PLURAL_EM_S.search(b) and self.aceita(b[:-1]):
            # a plural entry whose singular hunspell knows only otherwise (abrigos: the verb form
            # abrigo; elencos, with a diminutive class only): the noun of both
            cat, gens, lema = classifica_raiz(self.lex, b[:-1], fl)
            for g in gens:
                self(b[:-1], cat, gn(g, 1) + 'n', lema, livre=True)
            nums = (2,)
        return cat, gens, nums, lema

    def derivadas(self, b, flags):
        """(flag, rule, form) of the forms without a hyphen that the form's classes make."""
        cache = {}
        for f in flags:
            if f in FLAGS_IGNORADAS:
                continue
            for afixo in self.regras.get(f, []):
                forma = aplica(afixo, b, cache)
                if forma and '-' not in afixo.acresce:
                    yield f, afixo, forma

    def flexoes(self, b, lema, cat, gens, flags):
        for f, afixo, forma in self.derivadas(b, flags):
            classifica_derivada(self, b, lema, cat, gens, f, afixo, forma, f in FLAGS_FLEXAO)

    def guarda(self):
        for forma in sorted(self.novas):
            self.lex.hunspell.add(forma)
            for cat, cod, lema in sorted(self.novas[forma]):
                self.lex.acrescenta(forma, cat, cod, lema, fonte=3)


def carrega_hunspell(lex, entradas, regras, lista, aceita):
    """Readings of the dictionary's entries and their regular inflections that the analysers
    lack, and of the derived forms that the word list also holds; returns the verbs of the
    dictionary (with their prefixed forms)."""
    carga = CargaHunspell(lex, entradas, regras, lista, aceita)
    for palavra, flags in entradas:
        carga.entrada(palavra, flags)
    carga.guarda()
    return carga.verbos


def classifica_derivada(nova, raiz, lema_raiz, cat, gens, flag, afixo, forma, flexao=False):
    """Readings of a form that an affix class makes of a root; flexao: a regular inflection of a
    dictionary entry, which needs no other source."""
    final = afixo.acresce
    if forma.endswith('mente'):
        nova(forma, ADV, 'n', forma)
        return
    numero = 2 if final.endswith('s') and not final.endswith('ês') else 1
    if flag in DERIVADAS:
        base, dcat, dgens = DERIVADAS[flag]
        raiz_base = base[:-1] if dgens == 'g' else base
        i = forma.rfind(raiz_base)
        if i < 0:
            return
        lema = forma[:i] + base
        resto = forma[i + len(raiz_base):]
        if dgens == 'g':
            gs = (2,) if FEMININO.search(resto) else (1,)
        else:
            gs = dgens
        grau = grau_do_final(resto)
        if dcat == SUB and grau == 'r':
            return
        for g in gs:
            nova(forma, dcat, gn(g, numero) + grau, lema)
        return
    if flag in 'Lb':
        # participle-derived adjectives of verbs: lemma is the masculine participle
        stem = raiz[:len(raiz) - len(afixo.retira)]
        lema = stem + ('ido' if afixo.retira == 'er' else 'do')
        resto = forma[len(stem):]
        g = 2 if FEMININO.search(resto) else 1
        nova(forma, ADJ, gn(g, numero) + grau_do_final(resto[2:]), lema)
        return
    grau = grau_do_final(final)
    if grau == 'r' and cat == SUB:
        grau = 'n'
    if flag in FLAGS_GENERO:
        gs = (2,) if FEMININO.search(final) else (1,)
    else:
        gs = gens
    for g in gs:
        lema = lema_raiz
        # a feminine diminutive of a masculine noun belongs to the feminine noun when there is
        # one (casinha: casa, not caso)
        if cat == SUB and g not in gens and grau != 'n' and lema.endswith('o') \
                and nova.eh_lema(lema[:-1] + 'a', SUB):
            lema = lema[:-1] + 'a'
        nova(forma, cat, gn(g, numero) + grau, lema, livre=flexao and grau == 'n')


# --- verbs --------------------------------------------------------------------------------

def forma_plausivel(forma, verbo):
    """conjugue deduces the paradigm of a verb it does not know from its ending, which now and
    then yields forms of another verb (serafizar -> é); a form must keep the verb's stem."""
    n = 0
    while n < min(len(forma), len(verbo)) and forma[n] == verbo[n]:
        n += 1
    return n >= min(len(verbo) - 4, 2)


def expande_verbo(verbo, flags, regras):
    """The forms hunspell makes of a verb with its conjugation classes (no clitics)."""
    formas = {verbo}
    cache = {}
    for f in flags:
        if f in FLAGS_VERBO:
            for afixo in regras.get(f, []):
                forma = aplica(afixo, verbo, cache)
                if forma and '-' not in forma:
                    formas.add(forma)
    return formas


ACENTOS = str.maketrans('áàâãéêíóôõú', 'aaaaeeiooou')


def sem_acento(forma):
    return forma.translate(ACENTOS)


SUPERLATIVO_PARTICIPIO = re.compile(r'^(.*[dt])íssim([oa])(s?)$')


def carrega_conjugacoes(lex, conjugacoes, lista, verbos_h, regras):
    """The conjugations: every form; a form of a dictionary verb must be one that hunspell makes
    of it, in the current spelling (conjugue writes vôo, lêem: voo, leem). The superlatives and
    adverbs that hunspell makes of participles come along where the word list holds them."""
    for verbo in sorted(conjugacoes):
        tabela = conjugacoes[verbo]
        hunspell = expande_verbo(verbo, verbos_h[verbo], regras) if verbo in verbos_h else None
        acentuadas = {}
        for f in sorted(hunspell or ()):
            acentuadas.setdefault(sem_acento(f), set()).add(f)
        acentuadas = {k: v.pop() for k, v in acentuadas.items() if len(v) == 1}
        if hunspell is not None:
            for forma in sorted(hunspell & lista):
                m = SUPERLATIVO_PARTICIPIO.match(forma)
                if m and forma not in lex.leituras:
                    g = 1 if m.group(2) == 'o' else 2
                    lex.acrescenta(forma, ADJ, gn(g, 2 if m.group(3) else 1) + 'r',
                                   m.group(1) + 'o', fonte=3)
                elif forma.endswith('mente') and forma not in lex.leituras:
                    lex.acrescenta(forma, ADV, 'n', forma, fonte=3)
        for cod in sorted(tabela):
            for forma in tabela[cod]:
                forma = forma.strip()
                if not forma_plausivel(forma, verbo):
                    continue
                if hunspell is not None:
                    if forma not in hunspell:
                        forma = next((v for v in variantes(forma) if v in hunspell),
                                     acentuadas.get(sem_acento(forma)))
                        if forma is None:
                            continue
                    lex.hunspell.add(forma)
                if cod == 'inf':
                    lex.acrescenta(forma, VER, 'di1', verbo, fonte=2)
                    lex.acrescenta(forma, VER, 'di3', verbo, fonte=2)
                else:
                    lex.acrescenta(forma, VER, cod, verbo, fonte=2)


# The clitic pronouns as written between hyphens: (lemma, gender-number).
PRONOMES_MESOCLISE = {'me': ('me', '1'), 'te': ('te', '1'), 'se': ('se', '1'), 'lhe': ('lhe', '1'),
                      'lhes': ('lhe', '2'), 'nos': ('nos', '2'), 'vos': ('vos', '2'),
                      'lo': ('o', '1'), 'los': ('o', '2'), 'la': ('o', '3'), 'las': ('o', '4')}


# The pronoun of an enclitic form as hunspell's clitic classes write it: (lemma, gender-number);
# after -m, -ão and -õe the object pronoun takes an n (amam-na), and nos is then either pronoun.
PRONOMES_ENCLISE = {p: [leitura] for p, leitura in PRONOMES_MESOCLISE.items()}
PRONOMES_ENCLISE.update({'o': [('o', '1')], 'a': [('o', '3')], 'os': [('o', '2')], 'as': [('o', '4')]})
PRONOMES_APOS_NASAL = {'no': [('o', '1')], 'na': [('o', '3')], 'nas': [('o', '4')],
                       'nos': [('nos', '2'), ('o', '2')]}
NASAL_FINAL = re.compile('(m|ão|õe)$')


def verbo_da_enclise(parte, pronome):
    """The form the verb part of an enclitic form stands for, written alone (trancá-lo: trancar,
    preocupamo-nos: preocupamos, desmonte-o: desmonte)."""
    if pronome in ('lo', 'la', 'los', 'las'):
        return ajustes.reconstroi(parte)
    if pronome == 'nos' and parte.endswith('mo'):
        return parte + 's'
    return parte


_GRUPOS_CLITICOS = {}


def clitico_do_dicionario(verbo, flags, regras, hifens):
    """The forms with so many hyphens that hunspell's clitic classes make of a verb. The rules
    of a class are grouped by what they take off and their condition, tested once a verb."""
    feitas = set()
    for f in flags:
        if f not in FLAGS_CLITICO:
            continue
        grupos = _GRUPOS_CLITICOS.get((f, hifens))
        if grupos is None:
            grupos = collections.defaultdict(list)
            for afixo in regras.get(f, []):
                if afixo.acresce.count('-') == hifens:
                    grupos[(afixo.retira, afixo.condicao)].append(afixo.acresce)
            grupos = _GRUPOS_CLITICOS[(f, hifens)] = list(grupos.items())
        for (retira, cond), finais in grupos:
            if (cond is not None and not cond.search(verbo)) or not verbo.endswith(retira):
                continue
            raiz = verbo[:len(verbo) - len(retira)]
            feitas.update(raiz + fim for fim in finais)
    return feitas


# The tenses of the enclitic forms that the dictionary's clitic classes add: those that running
# text writes with an enclitic most (fazê-lo, engasgar-se, presume-se, preocupamo-nos, dai-me,
# desmonte-o, tornando-se). All the tenses of every verb would make 14 million entry strings, from a
# generator of 11 GB.
TEMPOS_ENCLISE_DICIONARIO = ('aa', 'ch')
CODIGOS_ENCLISE_DICIONARIO = ('di1', 'di3', 'e')


def tempo_de_enclise_do_dicionario(cod):
    return cod in CODIGOS_ENCLISE_DICIONARIO or cod[:2] in TEMPOS_ENCLISE_DICIONARIO


def encliticas_do_dicionario(lex, verbos_h, regras):
    """Yields (form, readings) of the enclitic forms with one pronoun that hunspell's clitic
    classes make of the dictionary's verbs, where the analyser gives the form none: each reading
    pairs a reading of the verb part's form in the infinitive, the gerund, the present or the
    imperative with the pronoun (README). Made when the listing is written, from the lexicon's
    final verb readings, so that these millions of readings are never held at once."""
    do_analisador = lex.enclise_do_analisador
    for verbo in sorted(verbos_h):
        for forma in sorted(clitico_do_dicionario(verbo, verbos_h[verbo], regras, 1)):
            if forma in do_analisador:
                continue
            parte, _, pronome = forma.partition('-')
            pronomes = PRONOMES_APOS_NASAL.get(pronome) if NASAL_FINAL.search(parte) else None
            pronomes = pronomes or PRONOMES_ENCLISE.get(pronome)
            sozinha = verbo_da_enclise(parte, pronome) if pronomes else None
            if not sozinha:
                continue
            cods = sorted({k[1] for k in ajustes.leituras_verbo(lex, sozinha, verbo)
                           if tempo_de_enclise_do_dicionario(k[1])})
            chaves = [(ENC, '', forma, ((VER, cod, verbo), (PRO, gn_p, lema_p)))
                      for cod in cods for lema_p, gn_p in pronomes]
            if chaves and valida(forma):
                yield forma, chaves


def estrutura_verbos(lex, classes_apertium, tabela):
    lemas = sorted({l for leit in lex.leituras.values() for (c, _, l, comps) in leit
                    if c == VER and comps is None})
    for lema in lemas:
        if lema in tabela:
            tipos, preps = tabela[lema]
        else:
            classe = classes_apertium.get(lema, 'vblex')
            if classe == 'vbser':
                tipos = [5]
            elif classe in ('vbmod', 'vbhaver'):
                tipos = [6, 2]
            else:
                tipos = [2, 1]
            preps = []
        lex.estrutura[(lema, VER)] = codigos36(tipos, 7) + ''.join("'" + p for p in preps)


# Mesoclisis: the future and the conditional with a clitic pronoun between stem and ending
# (README).
TERMINACOES_MESOCLISE = {'ae1': 'ei', 'ae2': 'ás', 'ae3': 'á', 'ae4': 'emos', 'ae5': 'eis',
                         'ae6': 'ão', 'af1': 'ia', 'af2': 'ias', 'af3': 'ia', 'af4': 'íamos',
                         'af5': 'íeis', 'af6': 'iam'}
ACENTO_ANTES_DE_LO = {'a': 'á', 'e': 'ê', 'o': 'ô'}


def raiz_mesoclise(raiz, pronome):
    """The future stem as written before the pronoun: before lo, la, los, las it loses its r
    and its last vowel takes the accent (dar: dá-lo-ei, fazer: fá-lo-á, pôr: pô-lo-ei)."""
    if not pronome.startswith('l') or pronome.startswith('lh'):
        return raiz
    base = raiz[:-1]
    return base[:-1] + ACENTO_ANTES_DE_LO.get(base[-1:], base[-1:])


def carrega_mesoclises(lex, verbos, verbos_h, regras):
    """Mesoclitic forms (far-se-á, dar-te-ei, dá-lo-ei) of the given verbs, where hunspell's
    clitic classes make them of the dictionary's verb, or make that stem and ending with another
    pronoun (dar-te-ei vouches for dá-lo-ei). A verb at a time: the classes make millions of
    such forms."""
    futuras = collections.defaultdict(list)  # verb -> its future and conditional forms
    for forma, leituras in lex.leituras.items():
        for (cat, cod, lema, comps) in leituras:
            if cat != VER or comps is not None or lema not in verbos:
                continue
            fim = TERMINACOES_MESOCLISE.get(cod)
            if fim and forma.endswith(fim) and forma[:-len(fim)].endswith('r'):
                futuras[lema].append((forma, cod, fim))
    candidatas = {}
    for v in sorted(futuras):
        feitas = clitico_do_dicionario(v, verbos_h.get(v, ''), regras, 2)
        # (stem, ending) pairs that the classes make with some pronoun
        pares = set()
        for forma in feitas:
            raiz, _, fim = forma.split('-', 2)
            if fim in TERMINACOES_MESOCLISE.values():
                pares.add((raiz, fim))
        for forma, cod, fim in futuras[v]:
            raiz = forma[:-len(fim)]
            for pron, (lema_p, cod_p) in PRONOMES_MESOCLISE.items():
                m = '%s-%s-%s' % (raiz_mesoclise(raiz, pron), pron, fim)
                if m in feitas or (pron[0] == 'l' and pron[:2] != 'lh' and (raiz, fim) in pares):
                    candidatas.setdefault(m, set()).add(((VER, cod, v), (PRO, cod_p, lema_p)))
    n = 0
    for m in sorted(candidatas):
        lex.hunspell.add(m)  # made of today's forms by the rule: current
        for comps in sorted(candidatas[m]):
            lex.acrescenta(m, MES, '', m, comps, fonte=1)
            n += 1
    return n


def carrega_abreviaturas(lex, entradas):
    """The dictionary's abbreviations (abr., biol., págs.), stored without their point, for the
    forms that have no other reading: an abbreviation that is also a word (mar., dez.) would make
    the tokenizer keep a full stop after the word. The dictionary gives no gender: one reading,
    masculine singular, the unmarked gender."""
    n = 0
    for palavra, flags in entradas:
        if 'ý' in flags or not palavra.endswith('.') or palavra.count('.') != 1:
            continue
        forma = palavra[:-1].lower()
        if len(forma) < 2 or not valida(forma) or lex.leituras.get(forma):
            continue
        # one reading, so that the suggestion filter knows it for an abbreviation only
        lex.acrescenta(forma, ABREV, gn(1, 1), forma, fonte=3)
        lex.hunspell.add(forma)
        n += 1
    return n


def atualiza_grafia(lex, grafia):
    """Keeps the open-class readings in the current spelling: the readings of a form that
    hunspell rejects go to its current spelling (idéia: ideia), or are dropped when it has none
    (acção is European), but for the names and acronyms that a source writes with capitals
    (hunspell knows few foreign names: Picard, Dürer); lemmas and components follow. Returns the
    forms moved and dropped."""
    mapa = {}
    descartadas = minusculas = 0
    for forma in sorted(lex.leituras):
        leituras = lex.leituras[forma]
        if all(f == 0 for f in leituras.values()):
            continue
        if forma in lex.hunspell and forma not in lex.so_maiusculas:
            continue  # hunspell's own lower-case forms
        escritas = [forma] + sorted(lex.maiusculas.get(forma, ()))
        if forma in lex.hunspell or any(grafia.aceita_uma_vez(e) for e in escritas):
            minusculas += so_nomes_maiusculos(lex, forma, grafia)
            continue
        atual = next((a for a in map(grafia.atual, escritas) if a), None)
        abertas = [(k, f) for k, f in leituras.items() if f != 0]
        if atual is None and len(escritas) > 1:
            abertas = [(k, f) for k, f in abertas if k[0] not in (NOM, SIG)]
        for k, _ in abertas:
            del leituras[k]
        if not leituras:
            del lex.leituras[forma]
        if atual is None:
            descartadas += bool(abertas)
            continue
        atual = atual.lower()
        mapa[forma] = atual
        destino = lex.leituras[atual]
        for k, f in abertas:
            if f < destino.get(k, 9):
                destino[k] = f
    if mapa:
        for forma in list(lex.leituras):
            leituras = lex.leituras[forma]
            if not any(k[2] in mapa or (k[3] and any(t in mapa for _, _, t in k[3]))
                       for k in leituras):
                continue
            novas = {}
            for (cat, cod, lema, comps), f in leituras.items():
                if comps:
                    comps = tuple((c, d, mapa.get(t, t)) for c, d, t in comps)
                k = (cat, cod, mapa.get(lema, lema), comps)
                novas[k] = min(f, novas.get(k, 9))
            lex.leituras[forma] = novas
    return len(mapa), descartadas, minusculas


def so_nomes_maiusculos(lex, forma, grafia):
    """A form that hunspell accepts only with capitals (PE, not pe for pé) keeps only its names
    and acronyms: the analysers' common readings of it are dropped. Returns 1 when some were."""
    if grafia.aceita_uma_vez(forma):
        return 0
    leituras = lex.leituras[forma]
    comuns = [k for k, f in leituras.items() if f != 0 and k[0] not in (NOM, SIG)]
    for k in comuns:
        lex.deixados.append(('capitals only', forma + ' ' + k[0] + k[1] + ' ' + k[2]))
        del leituras[k]
    if not leituras:
        del lex.leituras[forma]
    return int(bool(comuns))


# --- reading order and output -------------------------------------------------------------

def verbo_no_texto(lex, verbo):
    """True when the running text that orders the readings holds a form that only the verb owns
    (chacinou; not chacinas, the noun's plural, nor vale, of valar and of valer): evidence that
    the verb is written."""
    for f in sorted({f for fs in lex.conjugacoes.get(verbo, {}).values() for f in fs}):
        f = lex.atual(f) or f
        leituras = lex.leituras.get(f, ())
        if sum(lex.frequencias.get(f, {}).values()) and leituras and \
                all(k[0] == VER and k[2] == verbo for k in leituras):
            return True
    return False


def ordena(lex, forma, leituras):
    """The readings of a form in lexicon order, each with its reading digit."""
    itens = list(leituras.items())
    if forma in lex.so_contracao:
        itens = [(k, f) for k, f in itens if f == 0]
    elif forma in lex.fechadas:
        # a closed-class word keeps only the analyser's other readings (ela: not the verb elar)
        itens = [(k, f) for k, f in itens if f <= 1]
    fechadas = [k for k, f in itens if f == 0]
    abertas = [k for k, f in itens if f != 0]
    # closed-class categories in table order (or the table's explicit order)
    ordem_f = lex.ordem_fechada.get(forma)
    cats_f = []
    for k in fechadas:
        if k[0] not in cats_f:
            cats_f.append(k[0])
    if ordem_f:
        cats_f = [c for c in ordem_f if c in cats_f] + [c for c in cats_f if c not in ordem_f]
    cats_a = [c for c in ORDEM_ABERTA if any(k[0] == c for k in abertas)]
    if NOM in cats_a and VER in cats_a and \
            not any(k[0] == VER and k[2] in lex.verbos_analisadores for k in abertas):
        # a name before the verbs that only the dictionary knows (Pedro: pedrar, Cuba: cubar)
        cats_a.remove(NOM)
        cats_a.insert(cats_a.index(VER), NOM)
    if forma in lex.substantivos_europeus and SUB in cats_a and VER in cats_a and \
            any(k[0] == VER and (k[2] in lex.verbos_analisadores or
                                 (k[2] in lex.verbos_europeus and verbo_no_texto(lex, k[2])))
                for k in abertas):
        # a noun that only pt_PT.dic gives comes after a verb that an analyser knows (sobra,
        # toca, recusa, pinga) or that pt_PT.dic knows and the running text writes in a form of
        # its own, before one that only pt_PT.dic and hunspell pt_BR know otherwise (chacina,
        # merenda, rima, pula) or only hunspell pt_BR (neblina: neblinar)
        cats_a.remove(SUB)
        cats_a.insert(cats_a.index(VER) + 1, SUB)
    verbo_em_uso = any(k[0] == VER and (k[2] in lex.verbos_analisadores or
                                        (k[2] == forma and k[2] in lex.verbos_europeus))
                       for k in abertas)
    if forma in lex.adjetivos_europeus and ADJ in cats_a and VER in cats_a and \
            (cats_a[:1] == [SUB] or verbo_em_uso):
        # an adjective that only pt_PT.dic gives comes after a verb that an analyser knows
        # (motiva, muda) or an infinitive that pt_PT.dic tags (folhear, rotular): the verb is the
        # use; a rarer verb's finite form (enferma: enfermar) stays behind the adjective. Nor does
        # it push the verb behind a noun to the third place, where the noun handler no longer
        # sees it (Eu cavo, tu cavas, ele cava.); a noun that follows the verb stays next to it,
        # where the article handler looks for it (A choca dele foi boa.)
        cats_a.remove(ADJ)
        depois = cats_a.index(VER) + 1
        cats_a.insert(depois + (cats_a[depois:depois + 1] == [SUB]), ADJ)
    if forma in lex.cores:
        # a colour is an adjective first, as azul and verde are (A parede ficou marrom.); after an
        # article the word analysis takes the adjective for a noun (O marrom é bonito.)
        cats_a.remove(ADJ)
        cats_a.insert(0, ADJ)
    if VER in cats_a and any(k[0] == VER and k[2] in VERBOS_PRIMEIRO and k[1][0] not in 'fg'
                             for k in abertas):
        cats_a.remove(VER)
        cats_a.insert(0, VER)
    grupos = [(c, [k for k in fechadas if k[0] == c]) for c in cats_f]
    grupos += [(c, [k for k in abertas if k[0] == c]) for c in cats_a]
    resultado = []
    for i, (_, ks) in enumerate(grupos):
        for k in ks:
            resultado.append((min(i + 1, 9), k))
    return resultado


def entrada_analise(forma, digito, chave):
    cat, cod, lema, comps = chave
    if comps is None:
        c = corte(forma, lema)
        if c is None:
            return None
        return '%s:%d%s%s:::%s#' % (forma, digito, cat, cod, c)
    partes = []
    for i, (ccat, ccod, texto) in enumerate(comps):
        if i == 0:
            t = corte(forma, texto)
            if t is None:
                return None
            partes.append('%s%s:%s' % (ccat, ccod, t))
        else:
            partes.append('%s%s:%s' % (ccat, ccod, texto))
    corpo = partes[0]
    if len(partes) > 1:
        corpo += ':' + '::'.join(partes[1:]) + '::::'
    else:
        corpo += ':::'
    c = corte(forma, lema)
    if c is None:
        return None
    return '%s:%d%s%s%s#' % (forma, digito, cat, corpo, c)


def entrada_forma(lema, cat, cod, forma):
    c = corte(lema, forma)
    if c is None:
        return None
    return '%s::%s%s:%s#' % (lema, cat, cod, c)


def componentes_que_resolvem(lex):
    """The component readings (category, code, text) that a form entry and its analysis entry
    give, as the listing writes them: those of the lexicon's compound readings, and the verb
    readings of the tenses of the streamed clitic forms and every pronoun reading, which these
    name."""
    precisas = {c + (None,) for leituras in lex.leituras.values() for k in leituras if k[3]
                for c in k[3]}
    resolvem = set()  # the readings' own keys (category, code, lemma, None): no copies
    for forma, leituras in lex.leituras.items():
        for _, chave in ordena(lex, forma, leituras):
            if chave[3] is None and (chave[0] == PRO or chave in precisas or
                                     (chave[0] == VER and tempo_de_enclise_do_dicionario(chave[1]))) and \
                    ajustes.da_forma(lex, forma, chave):
                resolvem.add(chave)
    return resolvem


def linhas_da_forma(lex, forma, resolvem, descartadas, leituras=None):
    """The analysis and form entries of a form's readings (those of the lexicon, or the given
    ones of a form it does not hold); descartadas counts the compound readings whose components
    do not resolve."""
    proprias = leituras
    if leituras is None:
        leituras = lex.leituras[forma]
    for digito, chave in ajustes.reordena(lex, forma, ordena(lex, forma, leituras), proprias):
        cat, cod, lema, comps = chave
        if comps is not None and not all(c + (None,) in resolvem for c in comps):
            descartadas[0] += 1
            if os.environ.get('PTBR_DIAGNOSTICO') and descartadas[0] <= 20:
                print('dropped', forma, chave, file=sys.stderr)
            continue
        e = entrada_analise(forma, digito, chave)
        if e and len(e) <= MAX_CADEIA:
            yield cat, e
        if comps is None and ajustes.da_forma(lex, forma, chave):
            e = entrada_forma(lema, cat, cod, forma)
            if e and len(e) <= MAX_CADEIA:
                yield None, e


def linhas_de_estrutura(lex):
    for (lema, cat), dados in lex.estrutura.items():
        if dados is None or not valida(lema):
            continue
        e = '%s:::%s:%s#' % (lema, cat, dados)
        if len(e) <= MAX_CADEIA and all(c in LETRAS for c in e):
            yield e


def gera_listagem(lex, saida, encliticas=()):
    """Writes the listing, sorted and without repeated strings, to the file saida: the strings go
    to a scratch file form by form and sort(1) orders them in bounded memory (byte order is code
    point order in UTF-8). Returns the counts of the listing: strings, forms with readings, verb +
    clitic forms and their readings, compound readings dropped."""
    resolvem = componentes_que_resolvem(lex)
    descartadas = [0]
    contagens = collections.Counter()
    soltas = saida + '.soltas'
    with open(soltas, 'w', encoding='utf-8') as f:
        # the streamed clitic forms, each held only while it is written; one that shares its form
        # with readings of the lexicon joins them
        for forma, chaves in encliticas:
            contagens['leituras_encliticas_do_dicionario'] += len(chaves)
            proprias = None if forma in lex.leituras else {}
            leituras = lex.leituras[forma] if proprias is None else proprias
            for k in chaves:
                leituras.setdefault(k, 1)
            r, m = ajustes.filtra_cliticas(lex, forma, proprias)
            contagens['cliticas_para_analise'] += r
            if proprias:
                for _, e in linhas_da_forma(lex, forma, resolvem, descartadas, proprias):
                    f.write(e + '\n')
        for forma in lex.leituras:
            for _, e in linhas_da_forma(lex, forma, resolvem, descartadas):
                f.write(e + '\n')
        for e in linhas_de_estrutura(lex):
            f.write(e + '\n')
    ambiente = dict(os.environ, LC_ALL='C')
    subprocess.run(['sort', '-u', '-S', '256M', '-T', os.path.dirname(os.path.abspath(saida)),
                    '-o', saida, soltas], check=True, env=ambiente)
    os.remove(soltas)
    contagens.update(conta_listagem(saida))
    contagens['compostas_descartadas'] = descartadas[0]
    return contagens


def conta_listagem(caminho):
    """The counts of a sorted listing: its strings, the forms with readings (the analysis
    entries of a form are next to each other), and the verb + clitic forms and their readings."""
    c = collections.Counter()
    anterior = anterior_clitica = None
    with open(caminho, encoding='utf-8') as f:
        for linha in f:
            c['cadeias'] += 1
            forma, _, resto = linha.partition(':')
            if not resto[:1].isdigit():
                continue
            if forma != anterior:
                c['formas'] += 1
                anterior = forma
            if resto[1:2] in (ENC, MES):
                c['leituras_cliticas'] += 1
                if forma != anterior_clitica:
                    c['formas_cliticas'] += 1
                    anterior_clitica = forma
    return c


# --- main ---------------------------------------------------------------------------------

INICIO = None


def etapa(nome):
    import time
    global INICIO
    agora = time.monotonic()
    if INICIO is None:
        INICIO = agora
    if os.environ.get('PTBR_DIAGNOSTICO'):
        print('%7.1fs %6d MB %s' % (agora - INICIO, pico_memoria() // 1024, nome), file=sys.stderr)


def pico_memoria():
    """The process's peak resident memory so far, in kB (0 where /proc does not say)."""
    try:
        with open('/proc/self/status') as f:
            for linha in f:
                if linha.startswith('VmHWM:'):
                    return int(linha.split()[1])
    except OSError:
        pass
    return 0


def main():
    etapa('start')
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('-o', '--saida', required=True, help='the listing to write')
    ap.add_argument('--aceitas', help='also write the wbrazilian forms that hunspell accepts')
    ap.add_argument('--contagens', help='also write the counts of the listing and of its rules')
    args = ap.parse_args()

    grafia = Grafia()
    wbr = [w for w in open(WBRAZILIAN, encoding='utf-8').read().split('\n') if w]
    if args.aceitas:
        with open(args.aceitas, 'w', encoding='utf-8') as f:
            f.write(''.join(w + '\n' for w in wbr if grafia.aceita(w)))
    # the word list is in the old spelling: it vouches for forms in their current one
    lista_min = {a.lower() for a in map(grafia.atual, wbr) if a}
    # the whole list, for the plurals that hunspell lacks (embalos)
    lista_inteira = lista_min | {w.lower() for w in wbr}
    del wbr
    europeus = substantivos.Europeu()
    entradas = le_dicionario(HUNSPELL_DIC)
    # in -o only: cliente/D makes clienta, but a cliente stays Portuguese
    masculinos = {p for p, f in entradas if set(f) & FLAGS_FEMININO and p.endswith('o')}
    etapa('word list checked')
    lex = Lexico()
    carrega_fechadas(lex, os.path.join(AQUI, 'fechadas.tsv'))
    tabela_verbos = le_verbos(os.path.join(AQUI, 'verbos.tsv'))

    caminhos = le_apertium(AUTOMORF)
    etapa('apertium read')
    classes_ap = {}
    verbos_ap = set()
    for f, a in caminhos:
        if '+' in a:
            continue
        lema, tags = parte_analise(a)
        if tags and tags[0] in CLASSES_VERBO:
            verbos_ap.add(lema)
            classes_ap.setdefault(lema, tags[0])
    enclises = carrega_apertium(lex, caminhos, grafia.aceita, masculinos=masculinos)
    ajustes.prepara(lex, caminhos)
    etapa('running text tagged')
    del caminhos
    verbos_analisadores = set(verbos_ap)
    for caminho, gerador in ANALISADORES_EXTRA:
        extra = le_apertium(caminho, 0, gerador)
        verbos_analisadores |= ajustes.verbos_de(extra)
        carrega_apertium(lex, extra, grafia.aceita, fonte=2, masculinos=masculinos)
        del extra
    etapa('apertium loaded')

    regras = le_afixos(HUNSPELL_AFF)
    verbos_h = carrega_hunspell(lex, entradas, regras, lista_min, grafia.aceita)
    etapa('hunspell classes')
    # conjugue completes the analyser's verbs and gives the dictionary's other verbs
    conjugacoes = conjuga(sorted(verbos_ap | set(verbos_h)))
    carrega_conjugacoes(lex, conjugacoes, lista_min, verbos_h, regras)
    lex.enclise_do_analisador = {f for f, leituras in lex.leituras.items()
                                 if any(k[0] == ENC for k in leituras)}
    etapa('enclitic forms')
    mesoclises = carrega_mesoclises(lex, verbos_ap, verbos_h, regras)
    abreviaturas = carrega_abreviaturas(lex, entradas)
    cores = substantivos.tons(entradas)
    del entradas, lista_min
    etapa('conjugations')
    mapeadas, sem_grafia, so_maiusculas = atualiza_grafia(lex, grafia)
    nomes_contados = nomes.conta_nomes(lex)
    europeus_novos = substantivos.acrescenta_substantivos(lex, europeus.substantivos,
                                                          grafia.aceita, VERBOS_PRIMEIRO,
                                                          lista_inteira)
    adjetivos_novos = substantivos.acrescenta_adjetivos(lex, europeus.adjetivos, grafia.aceita,
                                                        lista_inteira)
    formas_de_cores = substantivos.acrescenta_cores(lex, cores, grafia.aceita)
    variantes_fora = substantivos.retira_variantes_europeias(lex, lista_inteira)
    verbos_variantes = substantivos.retira_verbos_europeus(lex, verbos_analisadores, conjugacoes,
                                                           grafia.atual, lista_inteira)
    for verbo in verbos_variantes:
        conjugacoes.pop(verbo, None)
        verbos_h.pop(verbo, None)
    generos_mudados = substantivos.corrige_generos(
        lex, substantivos.le_generos(os.path.join(AQUI, 'substantivos.tsv')))
    lex.verbos_europeus = europeus.verbos
    del lista_inteira
    lex.hunspell = lex.maiusculas = lex.comuns = None
    etapa('spelling')
    separadas, _ = ajustes.ajusta(lex, conjugacoes, verbos_analisadores, grafia.atual,
                                  lambda v: expande_verbo(v, verbos_h[v], regras)
                                  if v in verbos_h else None)
    estrutura_verbos(lex, classes_ap, tabela_verbos)
    ajustes.acrescenta_intransitivo(lex)

    contagens = gera_listagem(lex, args.saida, encliticas_do_dicionario(lex, verbos_h, regras))
    etapa('listing')
    contagens['cliticas_para_analise'] += separadas
    contagens.update({
        'leituras_encliticas_do_analisador': enclises, 'leituras_mesocliticas': mesoclises,
        'verbos_conjugados': len(conjugacoes), 'grafias_antigas': mapeadas,
        'sem_grafia_atual': sem_grafia, 'comuns_so_com_maiusculas': so_maiusculas,
        'abreviaturas_do_dicionario': abreviaturas,
        'substantivos_de_um_genero': len(lex.generos_corrigidos),
        'so_nomes': nomes_contados[0], 'so_nomes_sem_acento': nomes_contados[1],
        'substantivos_europeus': europeus_novos[0], 'plurais_europeus': europeus_novos[1],
        'europeus_sem_grafia': europeus_novos[2], 'europeus_verbais': europeus_novos[3],
        'europeus_com_variante': europeus_novos[4], 'adjetivos_europeus': adjetivos_novos[0],
        'formas_adjetivos_europeus': adjetivos_novos[1], 'adjetivos_so_nomes': adjetivos_novos[2],
        'formas_sem_conjugacao': lex.sem_conjugacao, 'variantes_europeias': variantes_fora,
        'europeus_com_qu': europeus_novos[5], 'formas_de_cores': formas_de_cores,
        'verbos_variantes_europeias': len(verbos_variantes), 'generos_da_tabela': generos_mudados})
    print('pt_BR: ' + ', '.join('%s %d' % kv for kv in contagens.items()), file=sys.stderr)
    if os.environ.get('PTBR_DIAGNOSTICO'):
        for forma, lema, genero in sorted(lex.generos_corrigidos):
            print('one gender', forma, lema, genero, file=sys.stderr)
        for regra, forma in lex.deixados:
            print('left out (%s)' % regra, forma, file=sys.stderr)
        for forma in sorted(lex.substantivos_europeus):
            print('European noun', forma, file=sys.stderr)
    if args.contagens:
        with open(args.contagens, 'w', encoding='utf-8') as f:
            f.write(''.join('%s\t%d\n' % kv for kv in contagens.items()))


if __name__ == '__main__':
    main()
