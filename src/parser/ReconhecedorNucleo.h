// The recognisers a real review parses with: the terminal-element matchers
// and the head-word recognisers behind them, deciding on the items' types,
// texts, class masks and verb marks, and on their readings through the
// word tests and head-word features of the analysis objects. Every
// recogniser works on the leaf it is given and follows the same protocol:
// range, span start, fail once, tests, description.
#pragma once
#include <cstdint>

#include "parser/CatTerminal.h"
#include "parser/Reconhecedor.h"

namespace cotejo {

struct Item;

class ReconhecedorNucleo final : public Reconhecedor {
public:
    // Terminal-element matchers.
    int CasaCoordenador(CatTerminal* f, int* pos) override;
    int CasaDelimitador(CatTerminal* f, int* pos) override;
    int CasaIntegrante(CatTerminal* f, int* pos) override;
    int CasaNucleoArt(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa) override;
    int CasaNucleoAdj(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa) override;
    int CasaNucleoAdv(CatTerminal* f, int* pos) override;
    int CasaNucleoSubst(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa) override;
    int CasaPaadv(CatTerminal* f, int* pos) override;
    int CasaPcn(CatTerminal* f, int* pos) override;
    int CasaPoi(CatTerminal* f, int* pos) override;
    int CasaPronSubst(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa) override;
    int CasaSubordinante(CatTerminal* f, int* pos) override;
    int CasaVerboVi(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) override;
    int CasaVerboVl(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) override;
    int CasaVerboVtd(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) override;
    int CasaVerboVtdi(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) override;
    int CasaVerboVti(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) override;
    int CasaVerboAux(CatTerminal* f, int* pos, uint32_t numero, uint32_t pessoa) override;

    // The verb of a verb element's matcher (T_VERBO_VI to T_VERBO_AUX), of
    // the type TipoDoVerbo gives it: person before number, as
    // ReconheceVerbo takes them.
    int ReconheceVerboDoTipo(CatTerminal* f, int* pos, uint8_t terminal, uint32_t pessoa, uint32_t numero);

    // By word class, storing the word's features.
    int ReconheceClasse(CatTerminal* f, int* pos, uint32_t bit, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconheceNomeProprio(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconhecePronomePossessivo(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconhecePronomeInterrogativo(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconhecePronomeIndefinidoVariavel(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero,
                                           uint32_t pessoa);
    int ReconhecePronomeIndefinidoInvariavel(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero,
                                             uint32_t pessoa);
    int ReconhecePronomeDemonstrativoVariavel(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero,
                                              uint32_t pessoa);
    int ReconhecePronomeDemonstrativoInvariavel(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero,
                                                uint32_t pessoa);
    int ReconheceNumeralOrdinal(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconheceNumeralCardinal(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconheceNumeralColetivo(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconheceNumeralFracionario(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconheceNumeralMultiplicativo(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero,
                                       uint32_t pessoa);
    int ReconheceAbreviatura(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconheceSigla(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);

    // By word class, no features.
    int ReconhecePreposicao(CatTerminal* f, int* pos) override;
    int ReconhecePronomeRelativo(CatTerminal* f, int* pos) override;

    // By item type.
    int ReconhecePalavraDesconhecida(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconheceAlgarismoArabico(CatTerminal* f, int* pos, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int ReconheceVirgula(CatTerminal* f, int* pos) override;
    int ReconhecePontoEVirgula(CatTerminal* f, int* pos);
    int ReconheceReticencias(CatTerminal* f, int* pos);
    int ReconhecePontoDeInterrogacao(CatTerminal* f, int* pos);
    int ReconhecePontoDeExclamacao(CatTerminal* f, int* pos);
    int ReconheceDoisPontos(CatTerminal* f, int* pos);
    int ReconhecePontoFinal(CatTerminal* f, int* pos);
    int ReconheceFimDeParagrafo(CatTerminal* f, int* pos);
    int ReconheceFimDeLinha(CatTerminal* f, int* pos);
    int ReconheceHifen(CatTerminal* f, int* pos) override;
    int ReconheceDelimitador(CatTerminal* f, int* pos);
    bool ItemValido(CatTerminal* f, int i);

    // Verbs.
    // Where a verb of that type at item i ends, whatever form, person and
    // number it is held to; 0 where none can match. So that a test before
    // the search may know what no constraint lets match.
    int FimDeVerbo(CatTerminal* f, int i, uint32_t tipo);
    // The same for the matcher of verbo(aux): into fins, its count (at most 2).
    int FinsDeAuxiliar(CatTerminal* f, int i, int* fins);
    // Whether a verb that FimDeVerbo lets end at item i can match there
    // held to that form, whatever person and number.
    bool AceitaForma(CatTerminal* f, int i, uint32_t formaVerbal);
    int ReconheceVerbo(CatTerminal* f, int* pos, uint32_t tipo, uint32_t formaVerbal, uint32_t pessoa,
                       uint32_t numero);
    int ReconheceVerboAux(CatTerminal* f, int* pos, uint32_t pessoa, uint32_t numero);
    // A verb of that lemma, held to form, person and number as a verb of a
    // type is: the verb of a periphrasis.
    int ReconheceVerboLema(CatTerminal* f, int* pos, const char* lema, uint32_t formaVerbal, uint32_t pessoa,
                           uint32_t numero);

    // Words, lemmas and word lists.
    int ReconheceLexico(CatTerminal* f, int* pos, const char* texto);
    int ReconheceCanonica(CatTerminal* f, int* pos, const char* lema, uint32_t genero, uint32_t numero,
                          uint32_t pessoa) override;
    int ReconheceLista(CatTerminal* f, int* pos, const char* lista, uint32_t genero, uint32_t numero,
                       uint32_t pessoa) override;
    // 1 for a preposition, 2 for a contraction, 0 for none.
    int ReconhecePap(CatTerminal* f, int* pos) override;
    int ReconhecePoi(CatTerminal* f, int* pos);
    int ReconhecePcn(CatTerminal* f, int* pos);
    int ReconheceConjuncaoCoordenativa(CatTerminal* f, int* pos);
    int ReconheceSubordinante(CatTerminal* f, int* pos);
    int ReconheceConjuncaoIntegrante(CatTerminal* f, int* pos);
    int ReconheceLemaOuPalavra(CatTerminal* f, int* pos, int lema, const char* texto);
    // Source text of the leaf's match, "NULL" when it has no span.
    const char* TextoCasamento(CatTerminal* f);
    // The text of item i (null outside the text); the leaf's span starts there.
    const char* TextoItem(CatTerminal* f, int i);

    uint32_t TipoConCoordenativa(CatBasica* no, int i) override;

private:
    // A recogniser on the leaf's own features: the class recognisers' body.
    int ReconheceComTracos(CatTerminal* f, int* pos, uint32_t bit, const char* rotulo, bool pessoaConta,
                           uint32_t genero, uint32_t numero, uint32_t pessoa);
    // One item of one of these types; desc is the label after the text.
    int ReconheceTipo(CatTerminal* f, int* pos, const char* tipos, const char* rotulo);
    // The preposition of ReconhecePap and its variants.
    int ReconhecePreposicaoRegida(CatTerminal* f, int* pos, const char* rotulo, const char* const* preposicoes,
                                  bool listasN, bool listasP);
    // One conjunction test; the type test is left to the caller.
    int ReconheceConjuncao(CatTerminal* f, int* pos, bool (*teste)(CatTerminal*, const Item*, int),
                           const char* rotulo);
};

}  // namespace cotejo
