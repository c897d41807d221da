"""The readings that the word analysis and the grammar rely on, and their order (README.md:
"Verb + clitic forms", "Reading order" and the rules on verbs, names and nouns).

The generator loads the sources; this module then leaves to the word analysis the verb + clitic
forms it reads itself, gives the verb parts and the infinitives the readings the analysis needs,
drops the readings no source vouches for, and orders each form's readings by how often a tagger
chooses them in running Brazilian text.
"""

import collections
import gzip
import html
import re
import subprocess

ABREV, ADJ, SUB, NOM, VER, ADV, ART, CON, INT, NUM, PRE, PRO, SIG, CTR, ENC, MES = \
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'q', 'r', 's'

AUTOMORF = '/usr/share/apertium/apertium-pt-gl/pt-gl.automorf.bin'
PROB = '/usr/share/apertium/apertium-pt-gl/pt-gl.prob'
# Running Brazilian text: the fortunes and the Debian reference in Brazilian Portuguese.
TEXTOS = ['/usr/share/games/fortunes/brasil']
TEXTOS_GZ = ['/usr/share/debian-reference/debian-reference.pt-br.txt.gz']

# A form's tagged occurrences decide its order only from this many on.
MINIMO_OCORRENCIAS = 3

PESSOAS_INFINITIVO = ['di1', 'di2', 'di3', 'di4', 'di5', 'di6']


# --- clitics ------------------------------------------------------------------------------

def leituras_verbo(lex, forma, lema=None):
    """The simple verb readings of the form (of the lemma, when given)."""
    return [k for k in lex.leituras.get(forma, {})
            if k[0] == VER and k[3] is None and (lema is None or k[2] == lema)]


def reconstroi(verbo):
    """The word that the analysis rebuilds from the verb part of an enclitic form with lo, la,
    los, las (comprá -> comprar, parti -> partir, atraí -> atrair, compramo -> compramos), or
    None where it rebuilds none or takes the part for a misspelling (abolí)."""
    if len(verbo) < 3:
        return None
    ultima, penultima = verbo[-1], verbo[-2]
    if ultima in 'áêô':
        return verbo[:-1] + {'á': 'a', 'ê': 'e', 'ô': 'o'}[ultima] + 'r'
    if ultima == 'í' and (penultima == 'a' or (penultima == 'u' and verbo[-3] not in 'gq')):
        return verbo[:-1] + 'ir'
    if ultima == 'i' and penultima not in 'aue':
        return verbo + 'r'
    if ultima in 'aeo':
        return verbo + 's'
    return None


def erro_para_analise(lex, forma, comps):
    """True when the word analysis takes the enclitic form for a misspelling: an í that today's
    spelling does not write before lo, la, los, las (abolí-la), -m, -ão, -õe before o, a, os, as
    (pararem-a for pararem-na), or a verb part that is no form of the lexicon before another
    pronoun (bombea-se)."""
    if len(comps) != 2 or forma.count('-') != 1:
        return False
    (_, _, lema), _ = comps
    verbo, pronome = forma.split('-')
    if pronome in ('lo', 'la', 'los', 'las'):
        return verbo.endswith('í') and reconstroi(verbo) is None
    if pronome in ('o', 'a', 'os', 'as'):
        return re.search('(m|ão|õe)$', verbo) is not None
    if pronome == 'nos' and verbo.endswith('mo'):
        verbo += 's'  # compramo-nos
    return not leituras_verbo(lex, verbo, lema)


def filtra_cliticas(lex, forma, leituras=None):
    """Keeps the form's whole enclitic and mesoclitic readings, which lookups and suggestions
    know, but for those that the word analysis takes for misspellings (abolí-la, pararem-a,
    bombea-se); gives one with lo, la, los, las the infinitive that the analysis rebuilds from the
    verb part (atingi-lo: atingir, which the analyser reads only as atingis). Returns the counts
    of dropped and kept readings; a form of the lexicon left without readings leaves it.
    leituras: the readings of a form that the lexicon does not hold."""
    proprias = leituras is not None
    if not proprias:
        leituras = lex.leituras[forma]
    retiradas = mantidas = 0
    infinitivos = set()
    for chave in [k for k in leituras if k[0] in (ENC, MES)]:
        if chave[0] == ENC and erro_para_analise(lex, forma, chave[3]):
            del leituras[chave]
            retiradas += 1
            continue
        mantidas += 1
        if chave[0] == ENC and forma.partition('-')[2] in ('lo', 'la', 'los', 'las'):
            infinitivos.add(chave[3])
    if not leituras:
        if not proprias:
            del lex.leituras[forma]
        return retiradas, mantidas
    inteira = reconstroi(forma.partition('-')[0])
    for verbo_c, pronome_c in sorted(infinitivos):
        for chave in leituras_verbo(lex, inteira or '', verbo_c[2]):
            if chave[1] == 'di1' and inteira == verbo_c[2]:
                comps = ((VER, 'di1', verbo_c[2]), pronome_c)
                leituras.setdefault((ENC, '', forma, comps), 1)
    return retiradas, mantidas


def separa_cliticos(lex):
    """filtra_cliticas on every form with such readings. Returns the counts of dropped and kept
    readings."""
    retiradas = mantidas = 0
    for forma in sorted(lex.leituras):
        if any(k[0] in (ENC, MES) for k in lex.leituras[forma]):
            r, m = filtra_cliticas(lex, forma)
            retiradas += r
            mantidas += m
    return retiradas, mantidas


def acrescenta_sem_forma(lex, forma, chave, fonte=2):
    """A reading of an analysis entry only: no form entry gives this form for its lemma."""
    if chave not in lex.leituras[forma]:
        lex.leituras[forma][chave] = fonte
    lex.sem_forma.add((forma, chave))


# --- verb readings ------------------------------------------------------------------------

def pessoas_do_infinitivo(lex):
    """Every infinitive takes the personal infinitive of every person and number."""
    for forma in sorted(lex.leituras):
        leituras = lex.leituras[forma]
        lemas = sorted({k[2] for k in leituras
                        if k[0] == VER and k[3] is None and k[2] == forma and k[1] == 'di1'})
        for lema in lemas:
            for cod in PESSOAS_INFINITIVO:
                chave = (VER, cod, lema, None)
                if chave not in leituras:
                    acrescenta_sem_forma(lex, forma, chave)


def forma_de_conjugue(lex, forma, chave):
    """True when the verb form is the one conjugue makes for the reading's lemma, tense,
    person and number (in today's spelling), or when the lexicon holds none that conjugue makes
    for them."""
    tabela = lex.conjugacoes.get(chave[2])
    if not tabela:
        return True
    feitas = set(tabela.get(chave[1], ()))
    if chave[1] in ('di1', 'di3'):
        feitas.update(tabela.get('inf', ()))
    if forma in feitas:
        return True
    if any(chave in lex.leituras.get(f, ()) for f in feitas):
        return False
    # conjugue writes the old spelling (tranqüilizai): its form in today's spelling
    atuais = {lex.atual(f) or f for f in feitas}
    return forma in atuais or not any(chave in lex.leituras.get(f, ()) for f in atuais)


def verbos_de(caminhos):
    """The verb lemmas of an analyser's (form, analysis) paths."""
    return {a.split('<', 1)[0] for _, a in caminhos
            if '+' not in a and re.search('<(vblex|vbser|vbhaver|vbmod)>', a)}


def lemas_do_analisador(lex, verbos_analisadores):
    """A form that an analyser knows as a form of one of its verbs keeps only the analysers'
    verb lemmas: a verb that only the dictionary has does not add a lemma to it (posso: poder,
    not possar)."""
    for leituras in lex.leituras.values():
        verbos = [k for k in leituras if k[0] == VER and k[3] is None]
        if not any(k[2] in verbos_analisadores for k in verbos):
            continue
        for chave in verbos:
            if chave[2] not in verbos_analisadores:
                del leituras[chave]


def formas_que_conjugue_nao_faz(lex, do_dicionario):
    """A finite verb reading whose form neither conjugue nor hunspell's classes make for its verb
    is dropped (vera, which the analysers give as a pluperfect of ver, conjugue's vira:
    Ele vera o filme. passed for verá; hunspell makes vera of the adjective vero). Each source
    errs alone (conjugue writes extingua for extinga), so both must lack the form.
    do_dicionario gives the forms hunspell makes of a dictionary verb, or None. Returns the
    readings dropped."""
    retiradas = 0
    feitas = {}
    for forma in sorted(lex.leituras):
        leituras = lex.leituras[forma]
        for chave in [k for k in leituras if k[0] == VER and k[3] is None and k[1][:1] in 'abc']:
            lema = chave[2]
            if lema not in feitas:
                tabela = lex.conjugacoes.get(lema)
                hunspell = do_dicionario(lema)
                todas = {f for fs in tabela.values() for f in fs} if tabela else set()
                feitas.clear()
                feitas[lema] = None if not tabela or hunspell is None else \
                    todas | {lex.atual(f) or f for f in todas} | hunspell
            if feitas[lema] is not None and forma not in feitas[lema]:
                lex.deixados.append(('not conjugated', forma + ' ' + lema + ' ' + chave[1]))
                del leituras[chave]
                retiradas += 1
        if not leituras:
            del lex.leituras[forma]
    return retiradas


GRAU_NO_FIM = re.compile(r'(z?inh|íssim|ílim|érrim)')


def da_forma(lex, forma, chave):
    """True when the reading also gives a form entry (the form of its lemma and code). A verb
    reading gives one only with the form conjugue makes, where conjugue conjugates the verb; a
    noun or adjective reading of the plain degree gives none with a diminutive or superlative
    of its lemma (cansadinhos is no plural of cansado)."""
    if (forma, chave) in lex.sem_forma:
        return False
    cat, cod, lema, _ = chave
    if cat == VER:
        return forma_de_conjugue(lex, forma, chave)
    if cat in (SUB, ADJ) and cod.endswith('n'):
        n = 0
        while n < min(len(forma), len(lema)) and forma[n] == lema[n]:
            n += 1
        return not (GRAU_NO_FIM.match(forma, n) and not GRAU_NO_FIM.search(lema))
    return True


INTRANSITIVO, TRANS_DIR, TRANS_IND = '0', '1', '2'


def acrescenta_intransitivo(lex):
    """A direct or indirect transitive verb also takes Intrans, last: Portuguese leaves out an
    object that the context gives (Ele pode ajudar. Quero fazê-lo.)."""
    for (lema, cat), dados in list(lex.estrutura.items()):
        if cat != VER or dados is None:
            continue
        tipos, sep, preps = dados.partition("'")
        if INTRANSITIVO in tipos or not (TRANS_DIR in tipos or TRANS_IND in tipos):
            continue
        if len(tipos) >= 7:
            continue
        lex.estrutura[(lema, cat)] = tipos + INTRANSITIVO + sep + preps


# --- proper names and nouns ---------------------------------------------------------------

def sobrenomes(caminhos):
    """The forms that the analyser knows as a proper name only through surnames (Navio,
    Mesa, Amor: np cog)."""
    tipos = collections.defaultdict(set)
    for forma, analise in caminhos:
        if '+' in analise or ' ' in forma:
            continue
        if '<np>' in analise:
            tipos[forma.lower()].add('<cog>' in analise)
    return {f for f, t in tipos.items() if t == {True}}


def nomes_de_sobrenome(lex, so_sobrenome):
    """A surname reading of the analyser is dropped where the form is a common word."""
    for forma in so_sobrenome:
        leituras = lex.leituras.get(forma)
        if not leituras or not any(k[0] != NOM for k in leituras):
            continue
        for chave in [k for k, f in leituras.items() if k[0] == NOM and f == 1]:
            del leituras[chave]


def formas_nao_verbais(lex):
    """The forms with readings other than verb readings and the analyser's surnames: the
    dictionary's classes add no reading to them (so bolos, a surname of the analyser, is also
    the plural of the noun bolo)."""
    return {f for f, leituras in lex.leituras.items()
            if any(k[0] != VER and not (k[0] == NOM and f in lex.so_sobrenome) for k in leituras)}


# --- reading order ------------------------------------------------------------------------

def categoria_da_etiqueta(analise):
    """The lexicon category of a tagged analysis (None for one the lexicon has no use for)."""
    if '+' in analise:
        partes = analise.split('+')
        return CTR if partes[0].split('<', 1)[-1].startswith('pr>') else None
    tags = re.findall(r'<([^>]*)>', analise)
    if not tags:
        return None
    t = tags[0]
    if t in ('vblex', 'vbser', 'vbhaver', 'vbmod'):
        return VER
    if t == 'n':
        return SIG if 'acr' in tags else SUB
    return {'adj': ADJ, 'adv': ADV, 'preadv': ADV, 'np': NOM, 'ij': INT, 'prn': PRO,
            'pr': PRE, 'cnjcoo': CON, 'cnjsub': CON, 'cnjadv': CON, 'num': NUM,
            'rel': PRO, 'det': ART if ('def' in tags or 'ind' in tags) else PRO}.get(t)


def texto_corrido():
    """The running text of the packages."""
    partes = []
    for caminho in TEXTOS:
        with open(caminho, encoding='utf-8', errors='replace') as f:
            partes.append(f.read())
    for caminho in TEXTOS_GZ:
        with gzip.open(caminho, 'rt', encoding='utf-8', errors='replace') as f:
            partes.append(f.read())
    return '\n'.join(partes)


def etiqueta_texto(texto, oferecidas=None):
    """{form: Counter of categories}: the analyser's tagger (its own HMM data) on the text. When
    oferecidas is a dict, it receives for each form the categories the tagger could choose from."""
    analisado = canaliza(texto.encode('utf-8'), [['apertium-destxt'], ['lt-proc', AUTOMORF]])
    if oferecidas is not None:
        for forma, analises in re.findall(r'\^([^/$^]*)/([^$^]*)\$', analisado.decode('utf-8')):
            cats = {categoria_da_etiqueta(a) for a in analises.split('/')}
            oferecidas.setdefault(forma.lower(), set()).update(cats - {None})
    saida = canaliza(analisado, [['apertium-tagger', '-g', '-p', PROB]]).decode('utf-8')
    contagem = collections.defaultdict(collections.Counter)
    anterior = None
    for forma, analise in re.findall(r'\^([^/$^]*)/([^$^]*)\$', saida):
        if analise.startswith('*') or ' ' in forma:
            anterior = None
            continue
        cat = categoria_da_etiqueta(analise)
        if cat == VER and anterior in (ART, CTR) and \
                SUB in (oferecidas or {}).get(forma.lower(), ()):
            # no verb follows an article: the tagger took the noun for a verb (a lista)
            cat = SUB
        if cat:
            contagem[forma.lower()][cat] += 1
        anterior = cat
    return contagem


# A word written after a lower-case letter, a digit or a comma and blanks: within a sentence.
NO_MEIO_DA_FRASE = re.compile(r"(?<=[a-z\u00e0-\u00ff0-9,;]) +([A-Za-z\u00c0-\u00ff]+)")


def maiusculas_no_meio(texto):
    """{form: (times written capitalised, times in lower case)} of the words of the text that
    stand within a sentence."""
    contagem = collections.defaultdict(lambda: [0, 0])
    for palavra in NO_MEIO_DA_FRASE.findall(texto):
        if palavra[0].isupper() and not palavra[1:].isupper():
            contagem[palavra.lower()][0] += 1
        elif palavra.islower():
            contagem[palavra][1] += 1
    return contagem


def canaliza(entrada, comandos):
    """The output of the commands run in turn, each fed the output of the one before."""
    for comando in comandos:
        entrada = subprocess.run(comando, input=entrada, check=True,
                                 stdout=subprocess.PIPE).stdout
    return entrada


def substantivo_invisivel(lex, forma):
    """True when the tagger's analyser offers the form only finite verb readings, no preterite of
    the first or third person and none a third person of the present, and the lexicon no
    participle but a noun: the tagger never sees the noun (destaque, suporte, aviso: only
    destacar, suportar, avisar), so its counts do not order the form."""
    if lex.oferecidas.get(forma) != {VER}:
        return False
    chaves = lex.leituras[forma]
    # a participle is an adjective's use too, which the tagger does count (pago)
    if any(k[0] == VER and k[1].startswith('f') for k in chaves):
        return False
    finitas = {k[1] for k in chaves if k[0] == VER and k[1][:1] in 'abc'}
    # a noun is hardly ever written like a preterite of the persons that running text writes: the
    # tagger is right about li (ler), though not about the imperfect media (medir) or vinha (vir)
    if any(c[:2] == 'ac' and c[-1] in '1346' for c in finitas):
        return False
    # the third persons of the present are the verb's commonest forms: there the count stands
    # (cria, procura)
    return any(k[0] == SUB for k in chaves) and bool(finitas) and not finitas & {'aa3', 'aa6'}


def reordena(lex, forma, ordenadas, fontes=None):
    """The readings (digit, key) in lexicon order as the generator's rules give them, ordered
    again: the closed-class groups among themselves and the open-class groups among themselves
    by the tagged frequency of the form in running text (where the closed-class table gives the
    form no order of its own), an infinitive's infinitive readings before its other readings.
    fontes: the readings of a form that the lexicon does not hold."""
    grupos = []
    for digito, chave in ordenadas:
        if not grupos or grupos[-1][0] != digito:
            grupos.append((digito, []))
        grupos[-1][1].append(chave)
    grupos = [ks for _, ks in grupos]
    contagem = lex.frequencias.get(forma)
    if fontes is None:
        fontes = lex.leituras[forma]
    if contagem and forma not in lex.ordem_fechada and not substantivo_invisivel(lex, forma):
        vistas = sum(contagem[ks[0][0]] for ks in grupos)
        if vistas >= MINIMO_OCORRENCIAS:
            # the closed classes stay ahead of the open ones (nós: the pronoun, not the
            # knots of a technical text), but for a verb that the text tags more often (quer)
            fechadas = [contagem[ks[0][0]] for ks in grupos if fontes[ks[0]] == 0]
            posicao = {id(ks): i for i, ks in enumerate(grupos)}

            def aberta(ks):
                if fontes[ks[0]] == 0:
                    return False
                return not (ks[0][0] == VER and fechadas and contagem[VER] > max(fechadas))
            grupos.sort(key=lambda ks: (aberta(ks), -contagem[ks[0][0]], posicao[id(ks)]))
    maiusculas, minusculas = lex.maiusculas_texto.get(forma, (0, 0))
    if maiusculas > minusculas:
        # the text writes it capitalised within a sentence: a name first (Brasil, not the wood)
        nomes = [ks for ks in grupos if ks[0][0] == NOM]
        fechadas = [ks for ks in grupos if fontes[ks[0]] == 0]
        grupos = fechadas + nomes + [ks for ks in grupos if ks not in nomes and ks not in fechadas]
    resultado = []
    for ks in grupos:
        primeiro = [k for k in ks if k[0] == VER and k[2] == forma and k[1].startswith('di')]
        resto = [k for k in ks if k not in primeiro]
        if primeiro and resto:
            resultado += [primeiro, resto]
        else:
            resultado.append(ks)
    saida = []
    for i, ks in enumerate(resultado):
        ks = sorted(ks, key=lambda k: PESSOAS_INFINITIVO.index(k[1])
                    if k[0] == VER and k[1] in PESSOAS_INFINITIVO else 0)
        for k in ks:
            saida.append((min(i + 1, 9), k))
    return saida


# --- the hooks ----------------------------------------------------------------------------

def prepara(lex, caminhos):
    """Before the analyser's paths are released."""
    lex.so_sobrenome = sobrenomes(caminhos)
    corrido = texto_corrido()
    lex.frequencias = etiqueta_texto(corrido, lex.oferecidas)
    lex.maiusculas_texto = maiusculas_no_meio(corrido)


def ajusta(lex, conjugacoes, verbos_analisadores, atual, do_dicionario):
    """After every source is loaded and its spelling made current, before the structure
    entries and the listing; atual gives a lemma's current spelling, do_dicionario the forms
    hunspell makes of a dictionary verb (or None). Returns the counts
    (enclitic and mesoclitic readings dropped, kept whole)."""
    lex.atual = atual
    lex.verbos_analisadores = {atual(v) or v for v in verbos_analisadores}
    lex.conjugacoes = {atual(v) or v: t for v, t in sorted(conjugacoes.items())}
    nomes_de_sobrenome(lex, lex.so_sobrenome)
    lemas_do_analisador(lex, {atual(v) or v for v in verbos_analisadores})
    lex.sem_conjugacao = formas_que_conjugue_nao_faz(lex, do_dicionario)
    pessoas_do_infinitivo(lex)
    contagens = separa_cliticos(lex)
    return contagens


# --- the measure of the reading order -----------------------------------------------------

def primeiras_categorias(listagem):
    """{form: (its categories, the category of its first reading)} of a listing."""
    leituras = collections.defaultdict(list)
    with open(listagem, encoding='utf-8') as f:
        for linha in f:
            forma, _, resto = linha.partition(':')
            if len(resto) > 1 and resto[0] != ':':
                leituras[forma].append((resto[0], resto[1]))
    return {f: ({c for _, c in ls}, min(ls)[1]) for f, ls in leituras.items()}


def mede(listagem, texto):
    """Of the tagged words of the text that the listing holds with readings of several
    categories, the share whose first reading has the tagged category."""
    with open(texto, encoding='utf-8', errors='replace') as f:
        corrido = f.read()
    if texto.endswith('.html'):
        corrido = re.sub(r'<(script|style).*?</\1>', ' ', corrido, flags=re.S)
        corrido = html.unescape(re.sub(r'<[^>]+>', ' ', corrido))
    contagem = etiqueta_texto(corrido)
    primeiras = primeiras_categorias(listagem)
    ambiguas = certas = 0
    for forma, cats in contagem.items():
        if forma not in primeiras or len(primeiras[forma][0]) < 2:
            continue
        for cat, n in cats.items():
            if cat in primeiras[forma][0]:
                ambiguas += n
                certas += n * (cat == primeiras[forma][1])
    return certas, ambiguas


if __name__ == '__main__':
    import argparse
    ap = argparse.ArgumentParser(description='Measures the reading order of a listing on a text '
                                             'tagged by the tagger that orders it.')
    ap.add_argument('listagem')
    ap.add_argument('texto', help='UTF-8 text, or an HTML page')
    args = ap.parse_args()
    certas, ambiguas = mede(args.listagem, args.texto)
    print('%d of %d tagged words with readings of several categories have the tagged category '
          'first (%.1f%%)' % (certas, ambiguas, 100.0 * certas / max(ambiguas, 1)))
