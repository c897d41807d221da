// The recogniser a parse run asks by default, and the interface's own answers, which
// match nothing.
#include "parser/Reconhecedor.h"

#include "parser/BuscaCasamento.h"
#include "parser/ReconhecedorNucleo.h"

namespace cotejo {

namespace {

// One shared instance serves both the function and the default limits below. It has no data
// members, so runs can share it without a lock.
ReconhecedorNucleo nucleo;

}  // namespace

// Analisa compares this address with the recogniser in the run's limits and calls RefutaFrase only
// when they are equal. Another ReconhecedorNucleo object would therefore skip that early test. The
// object is static, so callers must not delete it.
Reconhecedor* ReconhecedorPadrao() { return &nucleo; }

// Here, after the recogniser it names, so that it is made after it.
LimitesBusca LimitesPadrao{.reconhecedor = &nucleo};

// The interface's own answers: no word matches anything.
int Reconhecedor::CasaCoordenador(CatTerminal*, int*) { return 0; }
// These bodies leave both the leaf and *pos untouched. None is pure, so a derived recogniser may
// override only the words it needs.
int Reconhecedor::CasaDelimitador(CatTerminal*, int*) { return 0; }
int Reconhecedor::CasaIntegrante(CatTerminal*, int*) { return 0; }
int Reconhecedor::CasaNucleoArt(CatTerminal*, int*, uint32_t, uint32_t, uint32_t) { return 0; }
int Reconhecedor::CasaNucleoAdj(CatTerminal*, int*, uint32_t, uint32_t, uint32_t) { return 0; }
int Reconhecedor::CasaNucleoAdv(CatTerminal*, int*) { return 0; }
int Reconhecedor::CasaNucleoSubst(CatTerminal*, int*, uint32_t, uint32_t, uint32_t) { return 0; }
int Reconhecedor::CasaPaadv(CatTerminal*, int*) { return 0; }
int Reconhecedor::CasaPcn(CatTerminal*, int*) { return 0; }
int Reconhecedor::CasaPoi(CatTerminal*, int*) { return 0; }
int Reconhecedor::CasaPronSubst(CatTerminal*, int*, uint32_t, uint32_t, uint32_t) { return 0; }
int Reconhecedor::CasaSubordinante(CatTerminal*, int*) { return 0; }
// Verb matchers take number before person, while ReconheceVerbo takes person first. Both are
// uint32_t, so a swap compiles silently.
int Reconhecedor::CasaVerboVi(CatTerminal*, int*, uint32_t, uint32_t) { return 0; }
int Reconhecedor::CasaVerboVl(CatTerminal*, int*, uint32_t, uint32_t) { return 0; }
int Reconhecedor::CasaVerboVtd(CatTerminal*, int*, uint32_t, uint32_t) { return 0; }
int Reconhecedor::CasaVerboVtdi(CatTerminal*, int*, uint32_t, uint32_t) { return 0; }
int Reconhecedor::CasaVerboVti(CatTerminal*, int*, uint32_t, uint32_t) { return 0; }
int Reconhecedor::CasaVerboAux(CatTerminal*, int*, uint32_t, uint32_t) { return 0; }
int Reconhecedor::ReconheceVirgula(CatTerminal*, int*) { return 0; }
int Reconhecedor::ReconheceHifen(CatTerminal*, int*) { return 0; }
int Reconhecedor::ReconhecePreposicao(CatTerminal*, int*) { return 0; }
int Reconhecedor::ReconhecePronomeRelativo(CatTerminal*, int*) { return 0; }
// Zero means neither kind here: ReconhecedorNucleo returns 1 for a preposition and 2 for a
// contraction.
int Reconhecedor::ReconhecePap(CatTerminal*, int*) { return 0; }
int Reconhecedor::ReconheceLista(CatTerminal*, int*, const char*, uint32_t, uint32_t, uint32_t) { return 0; }
int Reconhecedor::ReconheceCanonica(CatTerminal*, int*, const char*, uint32_t, uint32_t, uint32_t) { return 0; }
// Valid codes start at 1, which leaves 0 free for a word that coordinates nothing.
uint32_t Reconhecedor::TipoConCoordenativa(CatBasica*, int) { return 0; }

}  // namespace cotejo
