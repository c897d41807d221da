// Spelling suggestions: phonetic patterns and one-letter edits matched
// against the basic lexicon and the slot's accepted words.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "lexicon/Automato.h"
#include "base/ArvoreAVL.h"

namespace cotejo {

// Fills an array laid out like ListaSugestoes (a u16 capacity first) with
// the suggestions of the word in tree order; mode 0, 1 or 2.
void AconselhaPorSemelhancaImpl(const Palavra* palavra, uint32_t modo, void* vetor, uint16_t* quantidade,
                                uint32_t* err, uint32_t fatia);

// What every step of one search shares.
struct BuscaSugestoes {
    ArvorePalavras* arvore;
    uint16_t capacidade;
    const Palavra* consulta;  // the query's key with its end mark
    bool mantem;              // keep finds that cannot take the query's capitals
    uint32_t pula;            // finds to set aside before the tree gets any
    uint32_t* err;
    uint32_t fatia;
    // The finds set aside while fewer than pula were; emptied per candidate
    // and before the search ends.
    ArvorePalavras puladas{};
};

void GeraSugestoes(Palavra* chave, bool transpoe, bool apaga, bool troca, bool insere, bool fonetico, bool todas,
                   BuscaSugestoes& busca);
void TentaCandidato(Palavra* padrao, BuscaSugestoes& busca);
void TentaAutomato(Palavra* padrao, uint8_t posicao, EstadoAutomato estado, Palavra* construida,
                   BuscaSugestoes& busca);
void TentaDicAVL(Palavra* padrao, uint8_t posicao, CursorAVL cursor, Palavra* construida, BuscaSugestoes& busca);
void AcrescentaSugestao(Palavra* construida, uint32_t caixaConsulta, BuscaSugestoes& busca);
void AcrescentaPorCategoria(Palavra* construida, uint32_t caixaConsulta, const EstadoExpandido* expandido,
                            BuscaSugestoes& busca);
void AcrescentaSugestaoChave(const Palavra* chaveGuardada, BuscaSugestoes& busca);
void ColheChavesIguais(const NoAVL* no, BuscaSugestoes& busca);
bool ProcuraTransicao(char letra, const EstadoExpandido* expandido, EstadoAutomato* saida);
bool AvancaLetra(char letra, EstadoAutomato* estado, Palavra* construida, uint32_t* err);
bool AvancaCursorLetra(char letra, CursorAVL* cursor, Palavra* construida, uint32_t* err);

// Calls the action once for every word below the start state, the word
// holding its letters and '#'; with `doisPontosTermina` a ':' ends a word
// as '#' does, so that the readings after it are not walked.
using AcaoEnumeracao = void (*)(void* arg1, void* arg2, Palavra* palavra, void* arg3, uint32_t* err);
void EnumeraAutomato(EstadoAutomato inicio, AcaoEnumeracao acao, void* arg1, void* arg2, Palavra* palavra,
                     bool doisPontosTermina, void* arg3, uint32_t* err);

}  // namespace cotejo
