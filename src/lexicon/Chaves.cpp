// Word keys and case codes: a word made into its key, and a key back into its word.
#include "lexicon/Chaves.h"

#include <cstring>

#include "lexicon/Automato.h"
#include "lexicon/LetrasValidas.h"
#include "base/ArvoreAVL.h"
#include "base/Caracteres.h"

namespace cotejo {

namespace {

// Turns a word into a lower-case key and back. A key is the lower-case letters, ':', one character
// for the case pattern and, for mixed case, one character for each capital's position. Codigo
// works out the pattern, Palavra2Chave writes it, and CodigoChave and Chave2Palavra read it back.
// CompatibilizaCaixa compares the patterns of two keys and turns the stored one into a word that
// takes the query's capitals where it can.
constexpr int MaxLetrasPalavra = sizeof(Palavra::letters);
constexpr int MinimoSemChave = 44;  // a word this long has no key
constexpr uint32_t ClasseMinuscula = 0, ClasseMaiuscula = 3, ClasseOutra = 4;

uint32_t Classe(char c) { return ClasseCaixa[static_cast<uint8_t>(c)]; }

// A small state machine over the letters: Casa gives CaixaInicial, CASA gives CaixaMaiuscula and
// CaSa gives CaixaMista, which is not left again. Characters without case do not change a pattern
// already begun.
uint32_t Codigo(const char* letras, int n) {
    uint32_t estado = ClasseOutra;
    for (int i = 0; i < n; ++i) {
        const uint32_t k = Classe(letras[i]);
        if (i == 0) {
            estado = k == ClasseMinuscula ? CaixaMinuscula : (k == ClasseMaiuscula ? CaixaInicial : ClasseOutra);
            continue;
        }
        switch (estado) {
            case CaixaMinuscula:
                if (k == ClasseMaiuscula) estado = CaixaMista;
                break;
            case CaixaInicial:
                if (k == ClasseMaiuscula) estado = i == 1 ? CaixaMaiuscula : CaixaMista;
                break;
            case CaixaMaiuscula:
                if (k == ClasseMinuscula) estado = CaixaMista;
                break;
            case ClasseOutra:
                // After leading characters without case, the class number of the first letter
                // becomes the state directly, so the Classe values and the Caixa codes have to
                // stay in step.
                estado = k;
                break;
            default:
                break;
        }
    }
    return estado == ClasseOutra ? CaixaMinuscula : estado;
}

// Writes 0 to 9 as digits and goes on with the lower-case letters of the table, so 10 is 'a' and
// 15 is 'b'. From 49 on it would reach the capitals, which NumeroDoCaractere reads as smaller
// numbers; MinimoSemChave keeps positions at 42 or below.
char CaractereDoNumero(uint32_t n) { return TabelaLetras[8 + n]; }
int NumeroDoCaractere(char c) { return static_cast<int>(MapaCodigos[static_cast<uint8_t>(c)]) - 8; }

// The number of letters before the key's ':' (or its '#').
int FimDasLetras(const Palavra* chave) {
    int n = 0;
    while (n < chave->length && chave->letters[n] != ':' && chave->letters[n] != '#') ++n;
    return n;
}

char Maiuscula(char c) { return static_cast<char>(ParaMaiuscula[static_cast<uint8_t>(c)]); }

}  // namespace

bool CodigoCaixa(const Palavra* palavra, Palavra* saida, uint32_t* codigo, bool curinga) {
    const int n = palavra->length <= MaxLetrasPalavra ? palavra->length : MaxLetrasPalavra;
    // Working on a copy lets saida and palavra be the same object. *saida is filled even when a
    // letter is invalid.
    Palavra r = *palavra;
    r.info = 0;
    bool valida = true;
    for (int i = 0; i < n; ++i) {
        const uint8_t c = ParaMinuscula[static_cast<uint8_t>(palavra->letters[i])];
        r.letters[i] = static_cast<char>(c);
        if (!LetraValida[c] && !(curinga && (c == '*' || c == '?'))) valida = false;
    }
    *codigo = Codigo(palavra->letters, n);
    *saida = r;
    return valida;
}

// *chave is written only on success. McDo becomes mcdo, ':', the mixed code, then '0' and '2' for
// its capitals.
bool Palavra2Chave(const Palavra* palavra, Palavra* chave, bool curinga) {
    if (palavra->length >= MinimoSemChave) return false;
    Palavra minuscula;
    uint32_t codigo = 0;
    if (!CodigoCaixa(palavra, &minuscula, &codigo, curinga)) return false;
    Palavra k{};
    int n = palavra->length;
    std::memcpy(k.letters, minuscula.letters, n);
    k.letters[n++] = ':';
    k.letters[n++] = CaractereDoNumero(codigo);
    if (codigo == CaixaMista) {
        for (int i = 0; i < palavra->length; ++i) {
            if (Classe(palavra->letters[i]) != ClasseMaiuscula) continue;
            if (n >= MaxLetrasPalavra) return false;
            k.letters[n++] = CaractereDoNumero(static_cast<uint32_t>(i));
        }
    }
    k.length = static_cast<uint8_t>(n);
    k.number = palavra->number;
    *chave = k;
    return true;
}

void AcrescentaFim(Palavra* palavra, uint32_t* err) { AcrescentaLetraPalavra(palavra, '#', err); }

void Chave2PalavraMinuscula(const Palavra* chave, Palavra* palavra) {
    Palavra r{};
    r.info = chave->info;
    r.number = chave->number;
    const int n = FimDasLetras(chave);
    std::memcpy(r.letters, chave->letters, n);
    // The '#' counts in the length, so the key of casa gives casa# with length 5; it is left out
    // when the letters fill the array.
    r.length = static_cast<uint8_t>(n < MaxLetrasPalavra ? n + 1 : n);
    if (n < MaxLetrasPalavra) r.letters[n] = '#';
    *palavra = r;
}

void Chave2Palavra(const Palavra* chave, Palavra* palavra) {
    Palavra r;
    Chave2PalavraMinuscula(chave, &r);
    const int n = FimDasLetras(chave);
    const uint32_t codigo = CodigoChave(chave);
    if (codigo == CaixaInicial && n > 0) {
        r.letters[0] = Maiuscula(r.letters[0]);
    } else if (codigo == CaixaMaiuscula) {
        for (int i = 0; i < n; ++i) r.letters[i] = Maiuscula(r.letters[i]);
    } else if (codigo == CaixaMista) {
        for (int p = n + 2; p < chave->length && chave->letters[p] != '#'; ++p) {
            const int pos = NumeroDoCaractere(chave->letters[p]);
            // A position that falls outside the word, or a character that is no number, is passed
            // over.
            if (pos >= 0 && pos < n) r.letters[pos] = Maiuscula(r.letters[pos]);
        }
    }
    *palavra = r;
}

uint32_t CodigoCaixaPalavra(const Palavra* palavra) {
    return Codigo(palavra->letters, palavra->length <= MaxLetrasPalavra ? palavra->length : MaxLetrasPalavra);
}

uint32_t CodigoChave(const Palavra* chave) {
    const int n = FimDasLetras(chave);
    if (n + 1 >= chave->length || chave->letters[n] != ':') return CaixaMinuscula;
    const int codigo = NumeroDoCaractere(chave->letters[n + 1]);
    return codigo >= 0 && codigo <= 3 ? static_cast<uint32_t>(codigo) : CaixaMinuscula;
}

// Capitals can be added but not removed, so a target below the current code is refused; this
// relies on the numeric order of the codes. CaixaMista is refused unless the word is already
// mixed, since the code alone does not say which letters to raise.
bool AjustaCaixaCodigo(Palavra* palavra, uint32_t codigo) {
    const uint32_t atual = CodigoCaixaPalavra(palavra);
    if (atual == codigo) return true;
    if (atual > codigo || codigo == CaixaMista) return false;
    if (codigo == CaixaInicial) {
        if (palavra->length) palavra->letters[0] = Maiuscula(palavra->letters[0]);
        return true;
    }
    for (int i = 0; i < palavra->length; ++i) palavra->letters[i] = Maiuscula(palavra->letters[i]);
    return true;
}

// guardada ends as a plain word even when the answer is false, so it no longer serves as a key. A
// stored casa asked for as Casa fits and becomes Casa#.
bool CompatibilizaCaixa(Palavra* guardada, const Palavra* consulta) {
    const uint32_t cq = CodigoChave(consulta), cs = CodigoChave(guardada);
    bool cabe = false;
    if (cs == cq) {
        cabe = cs != CaixaMista || ComparaPalavras(guardada, consulta, false) == 1;
    } else if (cs < cq && cq != CaixaMista) {
        // Only the letters before ':' take the capitals.
        Palavra letras = *guardada;
        letras.length = static_cast<uint8_t>(FimDasLetras(guardada));
        cabe = AjustaCaixaCodigo(&letras, cq);
        // Chave2Palavra raises letters by guardada's own code and lowers none, so the capitals put
        // in here survive.
        std::memcpy(guardada->letters, letras.letters, letras.length);
    }
    Palavra superficie;
    Chave2Palavra(guardada, &superficie);
    *guardada = superficie;
    return cabe;
}

namespace {

// Reached by no export: for the tests.
void InsereComoPalavra(const Palavra* chave, void* destino, void*, uint32_t* err) {
    Palavra palavra{};
    Chave2Palavra(chave, &palavra);
    InsereAVL(static_cast<ArvorePalavras*>(destino), &palavra, err);
}

}  // namespace

// Reached by no export: for the tests.
void ChavesParaVetor(ArvorePalavras* chaves, void* vetor, uint16_t* quantidade, bool esvazia) {
    // The words are gathered in a tree of their own, so chaves keeps its keys unless esvazia is
    // set.
    ArvorePalavras temporaria{};
    uint32_t err = 0;
    PercorreAVL(chaves->raiz, InsereComoPalavra, &temporaria, nullptr, &err);
    ArvoreParaVetor(&temporaria, vetor, quantidade, true);
    if (esvazia) LimpaArvore(chaves);
}

}  // namespace cotejo
