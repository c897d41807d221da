// The basic lexicon file: a read-only letter automaton held in memory in
// blocks of pages and bitmap records, and the walk over its states.
#pragma once
#include <array>
#include <cstdint>

#include "cotejo.h"

namespace cotejo {

// Letter codes: 0 none, 1 '#', 2 ':', 3 '_', 4 '-', 5 apostrophe, 6 'ª', 7 'º',
// 8-17 digits, 18-56 the lower-case letters of TabelaLetras.
constexpr unsigned NumCodigosLetras = 57;
extern const char TabelaLetras[96];
extern const uint8_t CodigosLetras[96];
// Each byte's letter code, 0 for none: a compile-time constant.
extern const std::array<uint8_t, 256> MapaCodigos;

constexpr unsigned TamanhoCabecalhoLexico = 200;
constexpr unsigned TamanhoPagina = 512;
constexpr unsigned TamanhoMapa = 8;
constexpr unsigned PaginasPorBloco = 64;
constexpr unsigned MapasPorBloco = 2048;
constexpr unsigned PosicaoMarcaEncadeada = 0x77;
constexpr unsigned PosicaoNumPaginas = 0x78;
constexpr unsigned PosicaoNumMapas = 0x7A;
constexpr unsigned PosicaoEstadosEntrada = 0x7C;
constexpr unsigned NumEstadosEntrada = 10;
// A redirection chain that has not ended after this many hops is damage.
constexpr unsigned MaximoSaltosCadeia = 256;

#pragma pack(push, 1)
struct EstadoAutomato {
    uint16_t Pagina;
    uint8_t Celula;
};

struct EstadoExpandido {
    uint8_t Final;
    uint8_t Quantidade;
    char Letras[63];
    EstadoAutomato Proximos[63];
};
#pragma pack(pop)

constexpr EstadoAutomato EstadoNulo{0, 0};

// The open lexicon: one per process (the exports name no handle), guarded
// by TravaLexico like the rest of the engine's module state.
struct LexicoCarregado {
    uint8_t Cabecalho[TamanhoCabecalhoLexico];
    EstadoAutomato EstadosEntrada[NumEstadosEntrada];
    uint8_t Aberto;
    // Changes whenever the automaton is loaded or freed, so that what was
    // read from one lexicon is never taken for the next one's.
    uint64_t Geracao;
    // The loaded automaton's blocks.
    uint8_t** BlocosPaginas;
    unsigned NumBlocosPaginas;
    uint8_t** BlocosMapas;
    unsigned NumBlocosMapas;
    // What the walk may touch: zero while nothing is loaded. Pages from
    // 32768 on can be named only by an entry state, never by a cell; they
    // count as damage.
    unsigned PaginasValidas;
    unsigned MapasValidos;
    bool Encadeado;
};
extern LexicoCarregado LexicoBasico;

uint16_t LeU16(const uint8_t* bytes);

void CarregaAutomato(const char* caminho, uint32_t* err);
void AbreDicBasico(const char* caminho, uint32_t* err);
void FechaDicBasico();
void LiberaAutomato();

EstadoAutomato EstadoInicial();
// comProximos false leaves Proximos unset: the letters alone cost no redirection.
EstadoExpandido ArcosDoEstado(EstadoAutomato estado, bool comProximos = true);
bool Transicao(EstadoAutomato estado, uint8_t caractere, EstadoAutomato* proximo);
bool TransicaoOuNulo(EstadoAutomato estado, uint8_t caractere, EstadoAutomato* proximo);
// Transicao letter by letter from a state, the state after letter i put in
// caminho[i]; the number of letters taken before the first refused one.
unsigned AvancaLetras(const char* letras, unsigned quantidade, EstadoAutomato estado, EstadoAutomato* caminho);
bool EhEstadoFinal(EstadoAutomato estado);
// The state after the word's letters from inicio; false when a letter has no arc.
bool PercorrePalavra(const Palavra* palavra, EstadoAutomato inicio, EstadoAutomato* saida);
// The state after the arc that ends a word ('#' or ':'), if the state has one.
bool ProcuraFimPalavra(const EstadoExpandido* expandido, EstadoAutomato* saida);

}  // namespace cotejo
