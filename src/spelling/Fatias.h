// The word stores of the 11 slots: user dictionaries, rejected, ignored
// and accepted words, all as trees of keys ending with '#'.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "base/ArvoreAVL.h"

namespace cotejo {

constexpr int NumFatias = 11;
constexpr int NumDicionarios = 11;

// The process's word stores: the exports name slots, not handles, so each
// slot is one per process; TravaLexico guards them.
extern ArvorePalavras DicUsuario[NumFatias][NumDicionarios];
extern ArvorePalavras Rejeitadas[NumFatias];
extern ArvorePalavras Ignoradas[NumFatias];
extern ArvorePalavras Aceitas[NumFatias];
// Where a pattern walk over a slot's accepted words starts.
CursorAVL InicioDicAVL(uint32_t fatia);

inline bool FatiaExiste(uint32_t fatia) { return fatia < NumFatias; }
inline bool DicionarioExiste(uint32_t dicionario) { return dicionario < NumDicionarios; }

void AbreDicUsu(const char* caminho, uint32_t* err, bool junta, uint32_t fatia, uint32_t dicionario);
void AbreDicRej(const char* caminho, uint32_t* err, uint32_t fatia);
void SalvaDicUsu(const char* caminho, uint32_t* err, bool cabecalho, uint32_t fatia, uint32_t dicionario);
void SalvaDicRej(const char* caminho, uint32_t* err, uint32_t fatia);
void AdicionaDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario);
void AdicionaDicRej(const Palavra* palavra, uint32_t* err, uint32_t fatia);
void AdicionaIgnorar(const Palavra* palavra, uint32_t* err, uint32_t fatia);

// Reached by no export: removals, listings, counts and emptying.
void AbreIgnorar(const char* caminho, uint32_t* err, uint32_t semUso, uint32_t fatia);
void AcrescentaNoArquivo(const char* caminho, uint32_t* err, uint32_t fatia, const char* palavra, uint32_t dicionario);
void RemoveDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario);
void RemoveDicRej(const Palavra* palavra, uint32_t* err, uint32_t fatia);
void RemoveIgnorar(const Palavra* palavra, uint32_t* err, uint32_t fatia);
uint16_t ContaDicUsu(uint32_t* err, uint32_t fatia, uint32_t dicionario);
uint16_t ContaIgnorar(uint32_t* err, uint32_t fatia);
uint16_t ContaDicRej(uint32_t* err, uint32_t fatia);
// Surface words in their order into an array whose leading u16 is its capacity.
void ListaDicUsu(void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia, uint32_t dicionario);
void ListaIgnorar(void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia);
void ListaDicRej(void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia);
void LimpaIgnorar(uint32_t* err, uint32_t fatia);
void LimpaDicUsu(uint32_t* err, uint32_t fatia, uint32_t dicionario);
void LimpaDicRej(uint32_t* err, uint32_t fatia);
void LimpaDicsUsuario(uint32_t* err, uint32_t fatia);
bool EstaNoDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario);

// Empties every tree of one slot.
void LiberaSlot(uint32_t fatia);

}  // namespace cotejo
