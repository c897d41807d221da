// The engine's counted strings: building them, and walking and enumerating them
// through the automaton.
#include "lexicon/CadeiaJDV.h"

#include <cstdlib>
#include <cstring>

#include "lexicon/JDV.h"
#include "lexicon/LetrasValidas.h"

namespace cotejo {

// Builds counted strings of at most 98 letters and runs them through the automaton, either
// following a given string or producing those below a state. AvancaCadeiaAutomato keeps its last
// walk in the shared Caminhada and reuses the part that a new string has in common with it.
// EnumeraCadeias grows one buffer in depth-first order, asks a stop test after each added letter
// and hands finished strings to an action such as GuardaCadeia, which copies them.
void AcrescentaLetra(CadeiaJDV* s, char c, uint32_t* err) {
    if (s->Tamanho >= MaximoCadeiaJDV) {
        DefineErroJDV(err, ErroInterno, "jdvauxgt (AcrescentaLetra): estouro da cadeia");
        return;
    }
    s->Letras[s->Tamanho++] = c;
}

// On failure s keeps the letters accepted so far; on success *err is left as it was.
void Palavra2JDVCadeia(const char* palavra, CadeiaJDV* s, uint32_t* err) {
    s->Tamanho = 0;
    for (const char* c = palavra; *c; ++c) {
        if (!LetraValida[static_cast<uint8_t>(*c)]) {
            DefineErroJDV(err, ErroLetraInvalida, "jdvauxgt (Palavra2JDVCadeia): letra inv\xE1lida");
            return;
        }
        if (s->Tamanho >= MaximoCadeiaJDV) {
            DefineErroJDV(err, ErroInterno, "jdvauxgt (Palavra2JDVCadeia): estouro da cadeia");
            return;
        }
        s->Letras[s->Tamanho++] = *c;
    }
}

void JDVCadeia2Texto(const CadeiaJDV* s, char** texto, uint32_t* err) {
    *texto = static_cast<char*>(std::malloc(s->Tamanho + 1u));
    if (!*texto) {
        *err = ErroMemoria;
        EsvaziaErroJDV();
        return;
    }
    std::memcpy(*texto, s->Letras, s->Tamanho);
    (*texto)[s->Tamanho] = '\0';
}

// The search includes *posicao itself, so to find the next match the caller first moves past the
// last one. Without a match *posicao is unchanged.
bool ProcuraLetraCadeia(const CadeiaJDV* s, char c, uint8_t* posicao) {
    for (unsigned i = *posicao; i < s->Tamanho; ++i) {
        if (s->Letras[i] == c) {
            *posicao = uint8_t(i);
            return true;
        }
    }
    return false;
}

namespace {

// The letters of the last walk and the state after each: a walk from the
// same state that begins with the same letters goes on from where they part.
// Every walk runs under the lexicon lock.
struct UltimaCaminhada {
    uint64_t Geracao;
    EstadoAutomato Inicio;
    uint8_t Tamanho;
    char Letras[sizeof CadeiaJDV::Letras];
    EstadoAutomato Estados[sizeof CadeiaJDV::Letras];
};
UltimaCaminhada Caminhada;

}  // namespace

bool AvancaCadeiaAutomato(const CadeiaJDV* s, EstadoAutomato de, EstadoAutomato* para) {
    UltimaCaminhada& c = Caminhada;
    if (c.Geracao != LexicoBasico.Geracao || c.Inicio.Pagina != de.Pagina || c.Inicio.Celula != de.Celula) {
        c.Geracao = LexicoBasico.Geracao;
        c.Inicio = de;
        c.Tamanho = 0;
    }
    // After a walk of casa#, the string caso# shares 3 letters and resumes from Estados[2].
    unsigned comum = 0;
    while (comum < c.Tamanho && comum < s->Tamanho && c.Letras[comum] == s->Letras[comum]) ++comum;
    EstadoAutomato desde = comum ? c.Estados[comum - 1] : de;
    unsigned tomadas = comum + AvancaLetras(s->Letras + comum, s->Tamanho - comum, desde, c.Estados + comum);
    std::memcpy(c.Letras + comum, s->Letras + comum, tomadas - comum);
    // The stored walk shrinks to the letters just taken, so states left from a longer walk are
    // dropped and a refused letter is tried again next time.
    c.Tamanho = uint8_t(tomadas);
    if (tomadas < s->Tamanho) {
        *para = EstadoNulo;
        return false;
    }
    *para = tomadas ? c.Estados[tomadas - 1] : de;
    return true;
}

// The incoming string itself is not put to the stop test. On success s gets its entry length back;
// after an error it keeps the letters added.
void EnumeraCadeias(EstadoAutomato estado, AcaoCadeia acao, void* contexto, TesteParada parada,
                    CadeiaJDV* s, uint32_t* err) {
    uint8_t tamanho = s->Tamanho;
    EstadoExpandido arcos = ArcosDoEstado(estado);
    // A run of single-letter states is followed in place: the depth-first
    // order is the same as one level of recursion per letter.
    while (arcos.Quantidade == 1) {
        AcrescentaLetra(s, arcos.Letras[0], err);
        if (*err != ErroNenhum) return;
        if (parada(s)) {
            acao(contexto, s, err);
            if (*err != ErroNenhum) return;
            s->Tamanho = tamanho;
            return;
        }
        arcos = ArcosDoEstado(arcos.Proximos[0]);
    }
    uint8_t ramo = s->Tamanho;
    for (unsigned i = 0; i < arcos.Quantidade; ++i) {
        // Each level of recursion adds at least one letter, so the 98-letter limit also bounds the
        // depth if the automaton loops.
        AcrescentaLetra(s, arcos.Letras[i], err);
        if (*err != ErroNenhum) return;
        if (parada(s))
            acao(contexto, s, err);
        else
            EnumeraCadeias(arcos.Proximos[i], acao, contexto, parada, s, err);
        if (*err != ErroNenhum) return;
        s->Tamanho = ramo;
    }
    s->Tamanho = tamanho;
}

bool FimCadeia(const CadeiaJDV* s) { return s->Tamanho > 0 && s->Letras[s->Tamanho - 1] == '#'; }

// Besides '#', a first double colon ends the string: casa:: passes, a:b:: does not, because its
// first ':' is not the one before last.
bool FimEntradaForma(const CadeiaJDV* s) {
    if (FimCadeia(s)) return true;
    if (s->Tamanho < 2 || s->Letras[s->Tamanho - 1] != ':' || s->Letras[s->Tamanho - 2] != ':') return false;
    const void* primeiro = std::memchr(s->Letras, ':', s->Tamanho);
    return primeiro == &s->Letras[s->Tamanho - 2];
}

// lista has to be a NoCadeia**. Nodes go in front, so the list runs backwards until InverteLista
// turns it round.
void GuardaCadeia(void* lista, CadeiaJDV* s, uint32_t* err) {
    auto** cabeca = static_cast<NoCadeia**>(lista);
    auto* no = static_cast<NoCadeia*>(std::malloc(sizeof(NoCadeia)));
    if (!no) {
        *err = ErroMemoria;
        EsvaziaErroJDV();
        return;
    }
    no->Cadeia = *s;
    no->Proximo = *cabeca;
    *cabeca = no;
}

void LiberaListaCadeias(NoCadeia* lista) {
    while (lista) {
        NoCadeia* proximo = lista->Proximo;
        std::free(lista);
        lista = proximo;
    }
}

void LiberaTextos(NoTexto* lista) {
    while (lista) {
        NoTexto* proximo = lista->Proximo;
        std::free(lista->Texto);
        std::free(lista);
        lista = proximo;
    }
}

}  // namespace cotejo
