// Head-word recognisers that decide by the item's word-class bits or by
// its item type.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "parser/ProtocoloReconhecedor.h"
#include "parser/ReconhecedorNucleo.h"

namespace cotejo {

using namespace reconhecimento;

// Reached by no export: for the tests.
int ReconhecedorNucleo::ReconheceComTracos(CatTerminal* f, int* pos, uint32_t bit, const char* rotulo,
                                           bool pessoaConta, uint32_t genero, uint32_t numero, uint32_t pessoa) {
    return ReconheceClasseComTracos(f, pos, bit, rotulo, pessoaConta, genero, numero, pessoa);
}

// Reached by no export: for the tests.
int ReconhecedorNucleo::ReconheceClasse(CatTerminal* f, int* pos, uint32_t bit, uint32_t genero, uint32_t numero,
                                        uint32_t pessoa) {
    const char* r = bit == ART ? rotulos::Artigo : bit == SUBST ? rotulos::Subst : bit == ADV ? rotulos::Adv : rotulos::Adj;
    return ReconheceComTracos(f, pos, bit, r, false, genero, numero, pessoa);
}

// Reached by no export, these fourteen: for the tests.
#define RECONHECE_CLASSE(nome, bit, rotulo)                                                              \
    int ReconhecedorNucleo::nome(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) {         \
        return ReconheceComTracos(f, pos, bit, rotulo, true, g, n, p);                                   \
    }
RECONHECE_CLASSE(ReconheceNomeProprio, NOMPRO, rotulos::NomeProprio)
RECONHECE_CLASSE(ReconhecePronomePossessivo, PROPOS, rotulos::PronomePossessivo)
RECONHECE_CLASSE(ReconhecePronomeInterrogativo, PROINT, rotulos::PronomeInterrogativo)
RECONHECE_CLASSE(ReconhecePronomeIndefinidoVariavel, PROINDVAR, rotulos::PronomeIndefinidoVariavel)
RECONHECE_CLASSE(ReconhecePronomeIndefinidoInvariavel, PROINDINV, rotulos::PronomeIndefinidoInvariavel)
RECONHECE_CLASSE(ReconhecePronomeDemonstrativoVariavel, PRODEMVAR, rotulos::PronomeDemonstrativoVariavel)
RECONHECE_CLASSE(ReconhecePronomeDemonstrativoInvariavel, PRODEMINV, rotulos::PronomeDemonstrativoInvariavel)
RECONHECE_CLASSE(ReconheceNumeralOrdinal, NUMORD, rotulos::NumeralOrdinal)
RECONHECE_CLASSE(ReconheceNumeralCardinal, NUMCARD, rotulos::NumeralCardinal)
RECONHECE_CLASSE(ReconheceNumeralColetivo, NUMCOL, rotulos::NumeralColetivo)
RECONHECE_CLASSE(ReconheceNumeralFracionario, NUMFRA, rotulos::NumeralFracionario)
RECONHECE_CLASSE(ReconheceNumeralMultiplicativo, NUMMULT, rotulos::NumeralMultiplicativo)
RECONHECE_CLASSE(ReconheceAbreviatura, ABREV, rotulos::Abreviatura)
RECONHECE_CLASSE(ReconheceSigla, SIGLA, rotulos::Sigla)
#undef RECONHECE_CLASSE

namespace {

// "A" opening the sentence before a word that is only a masculine noun,
// itself before a verb ("A deputado afirma"), is the article that disagrees
// with the noun, not the preposition. An adjective reading ("A longo
// prazo"), a feminine one, or a word after the noun that is no verb ("A
// princípio ele", "A respeito disso") lets the preposition be.
bool ArtigoAntesDeMasculino(CatTerminal* f, int i) {
    const TextoItens* t = f->Dono;
    const Item* item = t->Itens[i];
    if (!item->Texto || std::strcmp(item->Texto, "a") != 0) return false;
    if (i > 0 && t->Itens[i - 1] && !EhFimDeFrase(t->Itens[i - 1]->TipoItem)) return false;
    const int k = i + 1;
    return f->EhSub(k) && f->TemSubGenero(k, GeneroMasculino) && !f->TemSubGenero(k, GeneroFeminino) &&
           !f->TemSubGenero(k, 0) && !f->EhAdj(k) && f->EhVer(k + 1) == 1;
}

}  // namespace

int ReconhecedorNucleo::ReconhecePreposicao(CatTerminal* f, int* pos) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!EhPalavra(item) || !(item->MascaraClasses & PREPOSICAO)) return 0;
    if (ArtigoAntesDeMasculino(f, *pos)) return 0;
    return Reconheceu(f, pos, item->Texto, "preposicao", 1);
}

int ReconhecedorNucleo::ReconhecePronomeRelativo(CatTerminal* f, int* pos) {
    return ReconhecePalavraComBit(f, pos, PROREL, "pronome relativo");
}

int ReconhecedorNucleo::ReconheceTipo(CatTerminal* f, int* pos, const char* tipos, const char* rotulo) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!item->TipoItem || !std::strchr(tipos, item->TipoItem)) return 0;
    return Reconheceu(f, pos, item->Texto, rotulo, 1);
}

int ReconhecedorNucleo::ReconhecePalavraDesconhecida(CatTerminal* f, int* pos, uint32_t, uint32_t, uint32_t) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!EhPalavra(item) || f->EhConhecida(*pos)) return 0;
    return Reconheceu(f, pos, item->Texto, "palavra desconhecida", 1);
}

int ReconhecedorNucleo::ReconheceAlgarismoArabico(CatTerminal* f, int* pos, uint32_t, uint32_t, uint32_t) {
    static const char tipos[] = {static_cast<char>(ITEM_NUMERO), static_cast<char>(ITEM_REAL),
                                 static_cast<char>(ITEM_FRACAO), '\0'};
    return ReconheceTipo(f, pos, tipos, "algarismo arabico");
}

int ReconhecedorNucleo::ReconheceVirgula(CatTerminal* f, int* pos) { return ReconheceUmTipo(f, pos, 'l', "virgula"); }
// Reached by no export: for the tests.
int ReconhecedorNucleo::ReconhecePontoEVirgula(CatTerminal* f, int* pos) {
    return ReconheceUmTipo(f, pos, 'j', "ponto e virgula");
}
int ReconhecedorNucleo::ReconheceReticencias(CatTerminal* f, int* pos) {
    return ReconheceUmTipo(f, pos, 'o', "reticencias");
}
int ReconhecedorNucleo::ReconhecePontoDeInterrogacao(CatTerminal* f, int* pos) {
    return ReconheceUmTipo(f, pos, 'n', "ponto de interrogacao");
}
int ReconhecedorNucleo::ReconhecePontoDeExclamacao(CatTerminal* f, int* pos) {
    return ReconheceUmTipo(f, pos, 'm', "ponto de exclamacao");
}
int ReconhecedorNucleo::ReconheceDoisPontos(CatTerminal* f, int* pos) {
    return ReconheceUmTipo(f, pos, 'i', "dois pontos");
}
int ReconhecedorNucleo::ReconhecePontoFinal(CatTerminal* f, int* pos) {
    return ReconheceUmTipo(f, pos, 'k', "ponto final");
}
int ReconhecedorNucleo::ReconheceFimDeParagrafo(CatTerminal* f, int* pos) {
    return ReconheceUmTipo(f, pos, 'e', "fim de paragrafo");
}
int ReconhecedorNucleo::ReconheceFimDeLinha(CatTerminal* f, int* pos) {
    return ReconheceUmTipo(f, pos, 'e', "fim de linha");
}
int ReconhecedorNucleo::ReconheceHifen(CatTerminal* f, int* pos) {
    return ReconheceUmTipo(f, pos, static_cast<char>(ITEM_HIFEN), "hifen");
}

// Reached by no export: kept as a designed part of the system.
// At the text's first item a delimiter is met without taking an item.
int ReconhecedorNucleo::ReconheceDelimitador(CatTerminal* f, int* pos) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (*pos == 0) return Reconheceu(f, pos, "-", "delimitador", 0);
    if (!item->TipoItem || !std::strchr("eijkmno", item->TipoItem)) return 0;
    return Reconheceu(f, pos, item->Texto, "delimitador", 1);
}

// Reached by no export: kept as a designed part of the system.
bool ReconhecedorNucleo::ItemValido(CatTerminal* f, int i) { return i >= 0 && i < f->Dono->NumItens; }

}  // namespace cotejo
