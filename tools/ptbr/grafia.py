"""The current (2009) spelling: which forms hunspell pt_BR accepts, and the current spelling of a
form that only the old orthography writes (idéia -> ideia, freqüência -> frequência).

hunspell pt_BR decides: a form it accepts is current; a form it rejects is tried again with each
change of the 2009 agreement undone, and the first variant it accepts is the form's current
spelling. A form with no accepted variant has none (European spellings, fragments).
"""

import ctypes
import re

HUNSPELL = '/usr/share/hunspell/pt_BR'

# The differential accents that the agreement abolished (pára, pêlo, pólo, pêra).
SEM_ACENTO_DIFERENCIAL = {'pára': 'para', 'péla': 'pela', 'pélas': 'pelas', 'pêlo': 'pelo',
                          'pêlos': 'pelos', 'pólo': 'polo', 'pólos': 'polos', 'pêra': 'pera',
                          'pêras': 'peras', 'côa': 'coa', 'côas': 'coas', 'pôlo': 'polo',
                          'pôlos': 'polos'}

# éi and ói lose their accent in paroxytones: some letter follows the diphthong's syllable
# (idéia, heróico), unlike the oxytones papéis, herói, dói.
DITONGO_PAROXITONO = re.compile(r'([éó])i(?=[^s\-]|s[^\-])')
# The prefixes ending in a vowel whose hyphen the agreement changed.
PREFIXOS = ('aero', 'agro', 'ante', 'anti', 'arqui', 'auto', 'bio', 'contra', 'eletro', 'entre',
            'extra', 'foto', 'geo', 'hidro', 'infra', 'intra', 'macro', 'maxi', 'mega', 'micro',
            'mini', 'multi', 'neo', 'pluri', 'proto', 'pseudo', 'retro', 'semi', 'sobre', 'socio',
            'supra', 'tele', 'ultra', 'co')
HIFEN_ANTIGO = re.compile(r'^(%s)-([rs]?)' % '|'.join(PREFIXOS))
SEM_HIFEN = re.compile(r'^(%s)(?=[aeiou])' % '|'.join(PREFIXOS))


def variantes(forma):
    """The spellings the form has with the agreement's changes undone, most changes first."""
    regras = [
        lambda f: f.replace('ü', 'u').replace('Ü', 'U'),
        lambda f: DITONGO_PAROXITONO.sub(lambda m: {'é': 'e', 'ó': 'o'}[m.group(1)] + 'i', f),
        lambda f: f.replace('êem', 'eem'),
        lambda f: f.replace('ôo', 'oo'),
        lambda f: SEM_ACENTO_DIFERENCIAL.get(f, f),
    ]
    todas = forma
    for r in regras:
        todas = r(todas)
    saida = [todas] + [r(forma) for r in regras]
    # old hyphens: a prefix joined to a word (auto-estima, anti-semita, contra-regra)
    saida.append(HIFEN_ANTIGO.sub(lambda m: m.group(1) + m.group(2) * 2, todas))
    # new hyphens: a prefix ending in the vowel the word begins with (microondas)
    m = SEM_HIFEN.match(todas)
    if m and todas[m.end()] == m.group(1)[-1]:
        saida.append(todas[:m.end()] + '-' + todas[m.end():])
    vistas = []
    for v in saida:
        if v != forma and v not in vistas:
            vistas.append(v)
    return vistas


class Hunspell:
    """hunspell pt_BR through its library, so that a hyphenated form is checked whole (the
    command's -G splits it at the hyphens)."""

    def __init__(self):
        lib = ctypes.CDLL('libhunspell-1.7.so.0')
        lib.Hunspell_create.restype = ctypes.c_void_p
        lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        self.lib = lib
        self.h = lib.Hunspell_create((HUNSPELL + '.aff').encode(), (HUNSPELL + '.dic').encode())
        # entries flagged as rare or wrong (WARN): accepted by hunspell, but not current
        self.avisadas = set()
        with open(HUNSPELL + '.dic', encoding='utf-8-sig') as f:
            for linha in f:
                palavra, _, flags = linha.rstrip('\n').partition('/')
                if '~' in flags:
                    self.avisadas.add(palavra)

    def aceitas(self, palavras):
        spell, h = self.lib.Hunspell_spell, self.h
        return {p for p in palavras
                if p not in self.avisadas and spell(h, p.encode('utf-8'))}


class Grafia:
    """hunspell's verdict and the current spelling of each form asked, remembered."""

    def __init__(self):
        self.hunspell = Hunspell()
        self.vistas = {}  # form -> accepted
        self.atuais = {}  # form -> its current spelling, or None

    def aceita(self, palavra):
        r = self.vistas.get(palavra)
        if r is None:
            r = self.vistas[palavra] = bool(self.hunspell.aceitas([palavra]))
        return r

    def aceita_uma_vez(self, palavra):
        """aceita for a word asked only once: the answer is not remembered, which would hold a
        million words for nothing."""
        r = self.vistas.get(palavra)
        return bool(self.hunspell.aceitas([palavra])) if r is None else r

    def atual(self, palavra):
        """The form itself when hunspell accepts it, else its first accepted variant, or None."""
        if self.aceita(palavra):
            return palavra
        if palavra not in self.atuais:
            vs = variantes(palavra)
            atual = next((v for v in vs if self.aceita(v)), None)
            # a compound hunspell lacks whole: its current spelling when each part is current
            # (assembléia-geral: assembleia-geral)
            if atual is None and vs and '-' in vs[0] and \
                    all(self.aceita(p) for p in vs[0].split('-')):
                atual = vs[0]
            self.atuais[palavra] = atual
        return self.atuais[palavra]
