// The word stores of the 11 slots: user dictionaries, rejected, ignored
// and accepted words, all as trees of keys ending with '#'.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "spelling/ArvoreAVL.h"

namespace cotejo {

constexpr int NumFatias = 11;
constexpr int NumDicionarios = 11;

extern ArvorePalavras DicUsuario[NumFatias][NumDicionarios];
extern ArvorePalavras Rejeitadas[NumFatias];
extern ArvorePalavras Ignoradas[NumFatias];
extern ArvorePalavras Aceitas[NumFatias];

inline bool FatiaExiste(uint32_t fatia) { return fatia < NumFatias; }
inline bool DicionarioExiste(uint32_t dicionario) { return dicionario < NumDicionarios; }

void AbreDicUsu(const char* caminho, uint32_t* err, bool junta, uint32_t fatia, uint32_t dicionario);
void AbreDicRej(const char* caminho, uint32_t* err, uint32_t fatia);
void SalvaDicUsu(const char* caminho, uint32_t* err, bool cabecalho, uint32_t fatia, uint32_t dicionario);
void SalvaDicRej(const char* caminho, uint32_t* err, uint32_t fatia);
void AdicionaDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario);
void AdicionaDicRej(const Palavra* palavra, uint32_t* err, uint32_t fatia);
void AdicionaIgnorar(const Palavra* palavra, uint32_t* err, uint32_t fatia);

// Empties every tree of one slot.
void LiberaSlot(uint32_t fatia);

}  // namespace cotejo
