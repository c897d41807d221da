// Loads the basic lexicon's letter automaton into memory and walks its states.
#include "lexicon/Automato.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "lexicon/JDV.h"
#include "platform/ArquivoRegular.h"

namespace cotejo {

// Loads the lexicon file into page and bitmap blocks and follows its 16-bit cells letter by
// letter. CarregaAutomato fills the shared LexicoBasico and sets the page and bitmap counts last;
// while they are zero, as LiberaAutomato leaves them, cell reads fail, so a load has to succeed
// before any walk. Passo turns a byte into a letter code and tests it against the state's cell,
// while ArcosDoEstado decodes the same cells to list the outgoing letters.
constexpr char TabelaLetras[96] = {
    '\0', '#', ':', '_', '-', '\'', '\xAA', '\xBA',
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9',
    'a', '\xE1', '\xE3', '\xE2', '\xE0', 'b', 'c', '\xE7', 'd', 'e', '\xE9', '\xEA',
    'f', 'g', 'h', 'i', '\xED', 'j', 'k', 'l', 'm', 'n', 'o', '\xF3', '\xF5', '\xF4',
    'p', 'q', 'r', 's', 't', 'u', '\xFA', '\xFC', 'v', 'w', 'x', 'y', 'z',
    'A', '\xC1', '\xC3', '\xC2', '\xC0', 'B', 'C', '\xC7', 'D', 'E', '\xC9', '\xCA',
    'F', 'G', 'H', 'I', '\xCD', 'J', 'K', 'L', 'M', 'N', 'O', '\xD3', '\xD5', '\xD4',
    'P', 'Q', 'R', 'S', 'T', 'U', '\xDA', '\xDC', 'V', 'W', 'X', 'Y', 'Z',
};

// Parallel to TabelaLetras: the capitals at 57 to 95 repeat codes 18 to 56, so the walk ignores
// case. 'A' at 57 and 'a' at 18 both get 18.
constexpr uint8_t CodigosLetras[96] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
    48, 49, 50, 51, 52, 53, 54, 55, 56, 18, 19, 20, 21, 22, 23, 24,
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56
,
};

constexpr std::array<uint8_t, 256> MapaCodigos = [] {
    std::array<uint8_t, 256> m{};
    for (unsigned i = 1; i < 96; ++i) m[static_cast<uint8_t>(TabelaLetras[i])] = CodigosLetras[i];
    return m;
}();
LexicoCarregado LexicoBasico;

namespace {

// Page 0xFFFF lies beyond the 32768 pages that PaginasValidas can reach, so the next read from
// this state fails without a separate test.
constexpr EstadoAutomato EstadoInvalido{0xFFFF, 0};

// Works on a half-loaded set too: LeBlocos zeroes the pointer array before filling it, and freeing
// a null entry does nothing.
void LiberaBlocos(uint8_t**& blocos, unsigned& quantidade) {
    if (blocos) {
        for (unsigned i = 0; i < quantidade; ++i) std::free(blocos[i]);
        std::free(blocos);
    }
    blocos = nullptr;
    quantidade = 0;
}

// Reads `total` items of `tamanho` bytes in blocks of `porBloco` items.
uint32_t LeBlocos(std::FILE* f, unsigned total, unsigned porBloco, unsigned tamanho,
                  uint8_t**& blocos, unsigned& quantidade) {
    if (total == 0) return ErroNenhum;
    // The last block holds what is left, or a full block when the division is exact. 130 pages at
    // 64 a block give resto 2 and n = 3; 128 pages give resto 64 and n = 2.
    unsigned resto = total % porBloco;
    if (resto == 0) resto = porBloco;
    unsigned n = (total - resto) / porBloco + 1;
    blocos = static_cast<uint8_t**>(std::calloc(n, sizeof(uint8_t*)));
    if (!blocos) return ErroMemoria;
    // Set before the blocks are allocated, so that LiberaBlocos reaches those already obtained
    // when a later one fails.
    quantidade = n;
    for (unsigned i = 0; i < n; ++i) {
        std::size_t bytes = std::size_t(i + 1 < n ? porBloco : resto) * tamanho;
        blocos[i] = static_cast<uint8_t*>(std::malloc(bytes));
        if (!blocos[i]) return ErroMemoria;
        if (std::fread(blocos[i], 1, bytes, f) != bytes) return ErroLeitura;
    }
    return ErroNenhum;
}

inline bool LeCelula(uint16_t pagina, uint8_t indice, uint16_t* w) {
    if (pagina >= LexicoBasico.PaginasValidas) return false;
    const uint8_t* p = LexicoBasico.BlocosPaginas[pagina / PaginasPorBloco] +
                       std::size_t(pagina % PaginasPorBloco) * TamanhoPagina + 2u * indice;
    *w = uint16_t(p[0] | (p[1] << 8));
    return true;
}

inline const uint8_t* Mapa(unsigned registro) {
    if (registro >= LexicoBasico.MapasValidos) return nullptr;
    return LexicoBasico.BlocosMapas[registro / MapasPorBloco] +
           std::size_t(registro % MapasPorBloco) * TamanhoMapa;
}

inline bool BitMapa(const uint8_t* mapa, unsigned bit) { return (mapa[bit / 8] >> (bit % 8)) & 1; }

// The 64 bits of a record, bit c of the format as bit c of the word.
inline uint64_t BitsMapa(const uint8_t* mapa) {
    uint64_t bits = 0;
    for (unsigned i = 0; i < TamanhoMapa; ++i) bits |= uint64_t(mapa[i]) << (8 * i);
    return bits;
}

// With bit 15 clear the cell names page and cell itself, reaching pages 0 to 127. With bit 15 set
// its low byte points to a second cell of the same page that supplies the rest: for w = 0x8105 and
// cell 5 holding 0x2A10, the page is 1 * 256 + 42 = 298 and the cell 16.
inline EstadoAutomato Segue(uint16_t pagina, uint8_t indice) {
    uint16_t w;
    if (!LeCelula(pagina, indice, &w)) return EstadoInvalido;
    if (!(w & 0x8000)) return EstadoAutomato{uint16_t(w >> 8), uint8_t(w & 0xFF)};
    uint16_t y;
    if (!LeCelula(pagina, uint8_t(w & 0xFF), &y)) return EstadoInvalido;
    return EstadoAutomato{uint16_t(((w >> 8) & 0x7F) * 256 + (y >> 8)), uint8_t(y & 0xFF)};
}

// The cell of a state found through its redirection chain.
bool CelulaEncadeada(EstadoAutomato e, uint8_t* indice, uint16_t* w) {
    uint8_t i = e.Celula;
    unsigned saltos = 0;
    for (;;) {
        uint16_t elo;
        // A page has 256 cells, so a longer chain has come back to a cell it already visited.
        if (!LeCelula(e.Pagina, i, &elo) || ++saltos > MaximoSaltosCadeia) return false;
        i = elo & 0xFF;
        if (elo & 0x8000) break;
    }
    if (!LeCelula(e.Pagina, i, w)) return false;
    *indice = i;
    return true;
}

// The cell of a state, with the index it was found at once chains are followed.
inline bool CelulaDoEstado(EstadoAutomato e, uint8_t* indice, uint16_t* w) {
    if (LexicoBasico.Encadeado) return CelulaEncadeada(e, indice, w);
    *indice = e.Celula;
    return LeCelula(e.Pagina, e.Celula, w);
}

}  // namespace

uint16_t LeU16(const uint8_t* bytes) { return uint16_t(bytes[0] + 256u * bytes[1]); }

// Does not release blocks already held, so an earlier automaton has to be freed first, as
// AbreDicBasico does. On failure the blocks read so far are freed.
void CarregaAutomato(const char* caminho, uint32_t* err) {
    *err = ErroNenhum;
    errno = 0;
    std::FILE* f = AbreArquivoRegular(caminho, ModoArquivo::Leitura);
    if (!f) {
        *err = errno == ENOMEM ? ErroMemoria : ErroAbertura;
        return;
    }
    uint32_t codigo = ErroNenhum;
    if (std::fread(LexicoBasico.Cabecalho, 1, TamanhoCabecalhoLexico, f) != TamanhoCabecalhoLexico) {
        codigo = ErroLeitura;
    } else {
        for (unsigned i = 0; i < NumEstadosEntrada; ++i) {
            const uint8_t* e = LexicoBasico.Cabecalho + PosicaoEstadosEntrada + 3 * i;
            LexicoBasico.EstadosEntrada[i] = EstadoAutomato{LeU16(e), e[2]};
        }
        if (LexicoBasico.Cabecalho[0] != 7 || LexicoBasico.Cabecalho[1] != 4) codigo = ErroCabecalho;
    }
    unsigned paginas = LeU16(LexicoBasico.Cabecalho + PosicaoNumPaginas);
    unsigned mapas = LeU16(LexicoBasico.Cabecalho + PosicaoNumMapas);
    if (codigo == ErroNenhum)
        codigo = LeBlocos(f, paginas, PaginasPorBloco, TamanhoPagina, LexicoBasico.BlocosPaginas,
                          LexicoBasico.NumBlocosPaginas);
    if (codigo == ErroNenhum)
        codigo = LeBlocos(f, mapas, MapasPorBloco, TamanhoMapa, LexicoBasico.BlocosMapas,
                          LexicoBasico.NumBlocosMapas);
    // The file has to end right after the bitmaps, at 200 + 512 * paginas + 8 * mapas bytes.
    if (codigo == ErroNenhum && std::fgetc(f) != EOF) codigo = ErroExcesso;
    std::fclose(f);
    if (codigo != ErroNenhum) {
        LiberaAutomato();
        *err = codigo;
        return;
    }
    // Segue yields at most page 127 * 256 + 255 = 32767, hence the cut at 32768.
    LexicoBasico.PaginasValidas = paginas < 32768 ? paginas : 32768;
    LexicoBasico.MapasValidos = mapas;
    LexicoBasico.Encadeado = LexicoBasico.Cabecalho[PosicaoMarcaEncadeada] != 0;
    ++LexicoBasico.Geracao;
}

// The old lexicon is closed even when *err already holds an error, but then no new one is opened,
// so the caller sets *err to ErroNenhum beforehand.
void AbreDicBasico(const char* caminho, uint32_t* err) {
    FechaDicBasico();
    if (*err != ErroNenhum) return;
    CarregaAutomato(caminho, err);
    if (*err == ErroNenhum) LexicoBasico.Aberto = 1;
}

void FechaDicBasico() {
    if (LexicoBasico.Aberto) {
        LiberaAutomato();
        LexicoBasico.Aberto = 0;
    }
}

void LiberaAutomato() {
    LiberaBlocos(LexicoBasico.BlocosPaginas, LexicoBasico.NumBlocosPaginas);
    LiberaBlocos(LexicoBasico.BlocosMapas, LexicoBasico.NumBlocosMapas);
    LexicoBasico.PaginasValidas = 0;
    LexicoBasico.MapasValidos = 0;
    LexicoBasico.Encadeado = false;
    // Makes AvancaCadeiaAutomato drop the states it remembers from the freed pages.
    ++LexicoBasico.Geracao;
}

EstadoAutomato EstadoInicial() { return LexicoBasico.EstadosEntrada[0]; }

namespace {

// On false, *proximo may be untouched or hold a state that was not reached, because cases 0 to 2
// write it before the letter is tested.
inline bool Passo(EstadoAutomato estado, uint8_t caractere, EstadoAutomato* proximo) {
    uint8_t codigo = MapaCodigos[caractere];
    if (codigo == 0) return false;
    uint8_t indice;
    uint16_t w;
    if (!CelulaDoEstado(estado, &indice, &w)) return false;
    // The top two bits choose the form: 0 is a single letter with its target in the same page, 1 a
    // single letter with a target found through Segue, 2 a branch whose low 14 bits number a
    // bitmap record.
    unsigned tipo = w >> 14, v = (w >> 8) & 0x3F, x = w & 0xFF;
    switch (tipo) {
    case 0:
        *proximo = EstadoAutomato{estado.Pagina, uint8_t(x)};
        return v == codigo;
    case 1:
        *proximo = Segue(estado.Pagina, uint8_t(x));
        return v == codigo;
    // The arcs lie after the branch's own cell, at the distance of the letter code: from cell 40,
    // 'a' with code 18 is at cell 58. The sum wraps at 256 and so stays within the page.
    case 2: {
        *proximo = Segue(estado.Pagina, uint8_t(indice + codigo));
        const uint8_t* mapa = Mapa(v * 256 + x);
        return mapa && BitMapa(mapa, codigo);
    }
    default:
        return false;
    }
}

}  // namespace

bool Transicao(EstadoAutomato estado, uint8_t caractere, EstadoAutomato* proximo) {
    return Passo(estado, caractere, proximo);
}

bool TransicaoOuNulo(EstadoAutomato estado, uint8_t caractere, EstadoAutomato* proximo) {
    if (Passo(estado, caractere, proximo)) return true;
    *proximo = EstadoNulo;
    return false;
}

unsigned AvancaLetras(const char* letras, unsigned quantidade, EstadoAutomato estado, EstadoAutomato* caminho) {
    for (unsigned i = 0; i < quantidade; ++i) {
        if (!Passo(estado, static_cast<uint8_t>(letras[i]), &estado)) return i;
        caminho[i] = estado;
    }
    return quantidade;
}

EstadoExpandido ArcosDoEstado(EstadoAutomato estado, bool comProximos) {
    EstadoExpandido r;
    r.Final = 0;
    r.Quantidade = 0;
    uint8_t indice;
    uint16_t w;
    if (!CelulaDoEstado(estado, &indice, &w)) return r;
    unsigned tipo = w >> 14, v = (w >> 8) & 0x3F, x = w & 0xFF;
    if (tipo == 0 || tipo == 1) {
        r.Quantidade = 1;
        r.Letras[0] = TabelaLetras[v];
        if (comProximos)
            r.Proximos[0] = tipo == 0 ? EstadoAutomato{estado.Pagina, uint8_t(x)}
                                      : Segue(estado.Pagina, uint8_t(x));
    } else if (tipo == 2) {
        const uint8_t* mapa = Mapa(v * 256 + x);
        if (!mapa) return r;
        uint64_t bits = BitsMapa(mapa);
        // Bit 0 is no letter but the mark of a final state, so the loop below takes it out first.
        r.Final = bits & 1;
        // Clearing the lowest set bit each round yields the letters in ascending code order, which
        // EnumeraCadeias then follows.
        for (bits &= ~uint64_t(1); bits; bits &= bits - 1) {
            unsigned c = unsigned(__builtin_ctzll(bits));
            r.Letras[r.Quantidade] = TabelaLetras[c];
            if (comProximos) r.Proximos[r.Quantidade] = Segue(estado.Pagina, uint8_t(indice + c));
            ++r.Quantidade;
        }
    }
    return r;
}

// Reached by no export: kept as a designed part of the system.
bool EhEstadoFinal(EstadoAutomato estado) {
    uint8_t indice;
    uint16_t w;
    if (!CelulaDoEstado(estado, &indice, &w) || (w >> 14) != 2) return false;
    const uint8_t* mapa = Mapa(((w >> 8) & 0x3F) * 256 + (w & 0xFF));
    return mapa && BitMapa(mapa, 0);
}

bool PercorrePalavra(const Palavra* palavra, EstadoAutomato inicio, EstadoAutomato* saida) {
    EstadoAutomato estado = inicio;
    for (int i = 0; i < palavra->length; ++i)
        if (!TransicaoOuNulo(estado, static_cast<uint8_t>(palavra->letters[i]), &estado)) return false;
    *saida = estado;
    return true;
}

// Needs arcs expanded with comProximos true, since it copies from Proximos. '#' has code 1 and ':'
// code 2, so '#' wins when a state has both.
bool ProcuraFimPalavra(const EstadoExpandido* expandido, EstadoAutomato* saida) {
    for (int i = 0; i < expandido->Quantidade; ++i) {
        if (expandido->Letras[i] == '#' || expandido->Letras[i] == ':') {
            *saida = expandido->Proximos[i];
            return true;
        }
    }
    return false;
}

}  // namespace cotejo
