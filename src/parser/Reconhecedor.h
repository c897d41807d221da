// The terminal-element matchers, the recognisers the rules call directly
// and the one word test the coordination asks. The grammar reaches words
// only through this interface; the instance in the run's limits answers.
// Every operation follows the next-solution protocol on the leaf it gets.
#pragma once
#include <cstdint>

namespace cotejo {

class CatBasica;
class CatTerminal;

class Reconhecedor {
public:
    virtual ~Reconhecedor() = default;

    // Terminal-element matchers, in the order of the leaf's alternative counters.
    virtual int CasaCoordenador(CatTerminal* folha, int* pos);
    virtual int CasaDelimitador(CatTerminal* folha, int* pos);
    virtual int CasaIntegrante(CatTerminal* folha, int* pos);
    virtual int CasaNucleoArt(CatTerminal* folha, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    virtual int CasaNucleoAdj(CatTerminal* folha, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    virtual int CasaNucleoAdv(CatTerminal* folha, int* pos);
    virtual int CasaNucleoSubst(CatTerminal* folha, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    virtual int CasaPaadv(CatTerminal* folha, int* pos);
    virtual int CasaPcn(CatTerminal* folha, int* pos);
    virtual int CasaPoi(CatTerminal* folha, int* pos);
    virtual int CasaPronSubst(CatTerminal* folha, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    virtual int CasaSubordinante(CatTerminal* folha, int* pos);
    virtual int CasaVerboVi(CatTerminal* folha, int* pos, uint32_t numero, uint32_t pessoa);
    virtual int CasaVerboVl(CatTerminal* folha, int* pos, uint32_t numero, uint32_t pessoa);
    virtual int CasaVerboVtd(CatTerminal* folha, int* pos, uint32_t numero, uint32_t pessoa);
    virtual int CasaVerboVtdi(CatTerminal* folha, int* pos, uint32_t numero, uint32_t pessoa);
    virtual int CasaVerboVti(CatTerminal* folha, int* pos, uint32_t numero, uint32_t pessoa);
    virtual int CasaVerboAux(CatTerminal* folha, int* pos, uint32_t numero, uint32_t pessoa);

    // Recognisers that rule elements call directly.
    virtual int ReconheceVirgula(CatTerminal* folha, int* pos);
    virtual int ReconheceHifen(CatTerminal* folha, int* pos);
    virtual int ReconhecePreposicao(CatTerminal* folha, int* pos);
    virtual int ReconhecePronomeRelativo(CatTerminal* folha, int* pos);
    virtual int ReconhecePap(CatTerminal* folha, int* pos);
    virtual int ReconheceLista(CatTerminal* folha, int* pos, const char* lista, uint32_t genero, uint32_t numero,
                               uint32_t pessoa);
    virtual int ReconheceCanonica(CatTerminal* folha, int* pos, const char* lema, uint32_t genero, uint32_t numero,
                                  uint32_t pessoa);

    // The first coordinating code (1 to 5) of the word at item i, 0 when none.
    virtual uint32_t TipoConCoordenativa(CatBasica* no, int i);
};

// The real one: it holds no state, so every run shares it.
Reconhecedor* ReconhecedorPadrao();

}  // namespace cotejo
