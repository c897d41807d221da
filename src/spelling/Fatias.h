// The word stores of the 11 slots: user dictionaries, rejected, ignored
// and accepted words, all as trees of keys ending with '#'.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "base/ArvoreAVL.h"
#include "spelling/EstadoLista.h"

namespace cotejo {

constexpr int NumFatias = 11;
constexpr int NumDicionarios = 11;

// A store that is loaded from a file and saved to one.
struct ListaArquivo {
    ArvorePalavras palavras;
    EstadoLista estado;
};

// One slot's stores. The accepted words are those of the user
// dictionaries and the ignored ones, in the one tree a lookup searches.
struct ListasFatia {
    ListaArquivo dicUsuario[NumDicionarios];
    ListaArquivo rejeitadas;
    ArvorePalavras ignoradas;
    ArvorePalavras aceitas;
};

// The process's word stores: the exports name slots, not handles, so each
// slot is one per process; TravaLexico guards them.
extern ListasFatia Fatias[NumFatias];
// Where a pattern walk over a slot's accepted words starts.
CursorAVL InicioDicAVL(uint32_t fatia);

inline bool FatiaExiste(uint32_t fatia) { return fatia < NumFatias; }
inline bool DicionarioExiste(uint32_t dicionario) { return dicionario < NumDicionarios; }

void AbreDicUsu(const char* caminho, uint32_t* err, bool junta, uint32_t fatia, uint32_t dicionario);
void AbreDicRej(const char* caminho, uint32_t* err, uint32_t fatia);
// A save of a store that holds no list (none loaded since the close
// released it, no word added to a store not released) is refused with
// ErroSemLista. With soSeMudou (the close), a list that nothing changed
// since it was read from or written to that file is not written.
void SalvaDicUsu(const char* caminho, uint32_t* err, bool cabecalho, uint32_t fatia, uint32_t dicionario,
                 bool soSeMudou = false);
void SalvaDicRej(const char* caminho, uint32_t* err, uint32_t fatia, bool soSeMudou = false);
void AdicionaDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario);
void AdicionaDicRej(const Palavra* palavra, uint32_t* err, uint32_t fatia);
void AdicionaIgnorar(const Palavra* palavra, uint32_t* err, uint32_t fatia);

// Reached by no export: removals, listings, counts and emptying.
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
void LimpaIgnorar(uint32_t* err, uint32_t fatia);
void LimpaDicUsu(uint32_t* err, uint32_t fatia, uint32_t dicionario);
void LimpaDicsUsuario(uint32_t* err, uint32_t fatia);
bool EstaNoDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario);

// Empties every tree of one slot; its stores then hold no list to save.
void LiberaSlot(uint32_t fatia);
// The engine's start: a store released by the last close that took no
// word since may be added to and saved again, as in a new process; one
// that took words stays released until a load, as they are not its list.
void ReiniciaListas();

}  // namespace cotejo
