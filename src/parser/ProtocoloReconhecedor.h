// The steps every recogniser shares: the range test, the span start, the
// single failure after a raised rule counter, the success record, and the
// word's own features read from its analysis object.
#pragma once
#include <cstdint>
#include <string>

#include "parser/CatTerminal.h"
#include "parser/BuscaCasamento.h"
#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo::reconhecimento {

// The item at pos with the leaf's span started there; null, and nothing
// written, outside [0, end item).
inline Item* Inicia(CatTerminal* f, int pos) {
    TextoItens* t = f->Dono;
    if (pos < 0 || pos >= t->NumItens || !t->Itens || !t->Itens[pos]) return nullptr;
    f->InicioCasamento = pos;
    return t->Itens[pos];
}

// A raised rule counter asks for the next solution: a recogniser has one,
// so it fails once and puts the counter back.
inline bool FalhaUmaVez(CatTerminal* f) {
    if (f->RegraAtual == 1) return false;
    f->RegraAtual = 1;
    return true;
}

// texto must live as long as the review (an item's text, a literal).
inline int Reconheceu(CatTerminal* f, int* pos, const char* texto, const char* rotulo, int itens) {
    f->Descricao.Define(texto, rotulo);
    f->Casado = 1;
    *pos += itens;
    return 1;
}

// The same for a text of the caller's own, which the leaf copies.
inline int ReconheceuCopia(CatTerminal* f, int* pos, const char* texto, const char* rotulo, int itens) {
    f->Descricao.Copia(texto, rotulo);
    f->Casado = 1;
    *pos += itens;
    return 1;
}

inline bool EhPalavra(const Item* item) { return item->TipoItem == ITEM_PALAVRA; }

// One item of this type (never 0).
[[gnu::always_inline]] inline int ReconheceUmTipo(CatTerminal* f, int* pos, char tipo, const char* rotulo) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (static_cast<char>(item->TipoItem) != tipo) return 0;
    return Reconheceu(f, pos, item->Texto, rotulo, 1);
}

// A word with this class bit, no features.
[[gnu::always_inline]] inline int ReconhecePalavraComBit(CatTerminal* f, int* pos, uint32_t bit, const char* rotulo) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!EhPalavra(item) || !(item->MascaraClasses & bit)) return 0;
    return Reconheceu(f, pos, item->Texto, rotulo, 1);
}

// A word with a coordinating conjunction's code, whatever its class bits.
[[gnu::always_inline]] inline int ReconheceCoordenativa(CatTerminal* f, int* pos) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!EhPalavra(item) || !f->TipoConCoordenativa(*pos)) return 0;
    return Reconheceu(f, pos, item->Texto, "conjuncao coordenativa", 1);
}

struct Tracos {
    uint32_t genero = 0, numero = 0, pessoa = 0;
};

// The word's features when the memo does not hold them: worked out and
// kept. Out of line: once per item and class in a run.
[[gnu::noinline]] inline Tracos CalculaTracos(MemoTracos& memo, int i, const Item* item, uint32_t mascara) {
    Tracos t;
    AnalisePalavra* a = item->Analise;
    if (!memo.LeGenero(i, mascara, item->MascaraClasses, &t.genero)) {
        t.genero = static_cast<uint32_t>(a->GeneroNucleo(mascara));
        memo.GuardaGenero(i, mascara, item->MascaraClasses, t.genero);
    }
    if (!memo.LeNumeroPessoa(i, &t.numero, &t.pessoa)) {
        t.numero = static_cast<uint32_t>(a->NumeroNucleo());
        t.pessoa = static_cast<uint32_t>(a->PessoaNucleo());
        memo.GuardaNumeroPessoa(i, t.numero, t.pessoa);
    }
    return t;
}

// The word's own gender (under mascara), number and person; item is the
// item at i, memo the run's and kept what it holds for item i.
[[gnu::always_inline]] inline Tracos TracosDaPalavra(MemoTracos& memo, const MemoTracos::PorItem* kept, int i,
                                                    const Item* item, uint32_t mascara) {
    Tracos t;
    if (!item->Analise) return t;
    if (MemoTracos::LeTracos(kept, mascara, item->MascaraClasses, &t.genero, &t.numero, &t.pessoa)) return t;
    return CalculaTracos(memo, i, item, mascara);
}

// The same under one class bit, the common question.
[[gnu::always_inline]] inline Tracos TracosDaClasse(MemoTracos& memo, const MemoTracos::PorItem* kept, int i,
                                                   const Item* item, uint32_t bit) {
    Tracos t;
    if (!item->Analise) return t;
    if (MemoTracos::LeTracosDaClasse(kept, __builtin_ctz(bit), &t.genero, &t.numero, &t.pessoa)) return t;
    return CalculaTracos(memo, i, item, bit);
}

// The same for the leaf f asking.
[[gnu::always_inline]] inline Tracos TracosDaPalavra(const CatTerminal* f, int i, const Item* item, uint32_t mascara) {
    MemoTracos& memo = f->Dono->Busca->Tracos;
    return TracosDaPalavra(memo, memo.DoItem(i), i, item, mascara);
}

// Each feature from its constraint when there is one, else the word's.
inline void GuardaTracos(CatTerminal* f, const Tracos& palavra, uint32_t genero, uint32_t numero, uint32_t pessoa) {
    f->Genero = genero ? genero : palavra.genero;
    f->Numero = numero ? numero : palavra.numero;
    f->Pessoa = pessoa ? pessoa : palavra.pessoa;
}

// The class recognisers' labels, shared by the recognisers and the
// matchers that run them inline.
namespace rotulos {
inline constexpr char Artigo[] = "artigo";
inline constexpr char Adj[] = "adj";
inline constexpr char Adv[] = "adv";
inline constexpr char Subst[] = "subst";
inline constexpr char NomeProprio[] = "nome proprio";
inline constexpr char PronomePossessivo[] = "pronome possessivo";
inline constexpr char PronomeInterrogativo[] = "pronome interrogativo";
inline constexpr char PronomeIndefinidoVariavel[] = "pronome indefinido variavel";
inline constexpr char PronomeIndefinidoInvariavel[] = "pronome indefinido invariavel";
inline constexpr char PronomeDemonstrativoVariavel[] = "pronome demonstrativo variavel";
inline constexpr char PronomeDemonstrativoInvariavel[] = "pronome demonstrativo invariavel";
inline constexpr char NumeralOrdinal[] = "numeral ordinal";
inline constexpr char NumeralCardinal[] = "numeral cardinal";
inline constexpr char NumeralColetivo[] = "numeral coletivo";
inline constexpr char NumeralFracionario[] = "numeral fracionario";
inline constexpr char NumeralMultiplicativo[] = "numeral multiplicativo";
inline constexpr char Abreviatura[] = "abreviatura";
inline constexpr char Sigla[] = "sigla";
}  // namespace rotulos

// As the leaf's Concorda tests: an undetermined value agrees with anything.
inline bool Concorda(uint32_t proprio, uint32_t v) { return v == 0 || proprio == 0 || v == proprio; }

// The class recognisers past the fail-once test, at an item with the class
// bit, palavra the word's features under it: the span starts at *pos, and
// the word's features are in the leaf whether or not the constraints agree
// with them (a matcher's later alternative that stores none leaves them
// there).
[[gnu::always_inline]] inline int ReconheceClasseNoItem(CatTerminal* f, int* pos, const Item* item,
                                                       const Tracos& palavra, const char* rotulo, bool pessoaConta,
                                                       uint32_t genero, uint32_t numero, uint32_t pessoa) {
    f->InicioCasamento = *pos;
    if (!Concorda(palavra.genero, genero) || !Concorda(palavra.numero, numero) ||
        (pessoaConta && !Concorda(palavra.pessoa, pessoa))) {
        GuardaTracos(f, palavra, 0, 0, 0);
        return 0;
    }
    GuardaTracos(f, palavra, genero, numero, pessoa);
    return Reconheceu(f, pos, item->Texto, rotulo, 1);
}

// The whole class recogniser: range, span start, the word's features
// stored, fail once, class bit, agreement.
[[gnu::always_inline]] inline int ReconheceClasseComTracos(CatTerminal* f, int* pos, uint32_t bit,
                                                          const char* rotulo, bool pessoaConta, uint32_t genero,
                                                          uint32_t numero, uint32_t pessoa) {
    Item* item = Inicia(f, *pos);
    if (!item) return 0;
    const Tracos palavra = TracosDaPalavra(f, *pos, item, bit);
    if (FalhaUmaVez(f) || !(item->MascaraClasses & bit)) {
        GuardaTracos(f, palavra, 0, 0, 0);
        return 0;
    }
    return ReconheceClasseNoItem(f, pos, item, palavra, rotulo, pessoaConta, genero, numero, pessoa);
}

}  // namespace cotejo::reconhecimento
