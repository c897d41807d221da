/*
 * cotejo: Brazilian Portuguese spelling and grammar checker.
 * The one public header: the 18 exported functions and the records the
 * host sees. All text is Windows-1252, NUL-terminated.
 */
#ifndef COTEJO_H
#define COTEJO_H

#include <stdint.h>

#if defined(COTEJO_BUILDING)
#define COTEJO_API __attribute__((visibility("default")))
#else
#define COTEJO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* A counted word: every word-store, spelling and suggestion operation
 * takes and returns one. The letters are not NUL-terminated by rule. */
typedef struct Palavra {
    uint32_t info;       /* lexicon category of the reading that found it, or 0 */
    uint8_t length;      /* letters in use, at most 45 */
    char letters[45];
    uint32_t number;     /* user-dictionary number of a stored word, else 0 */
} Palavra;

/* The host's suggestion buffer: a u16 capacity or count, then room for
 * 100 words. The number of valid records comes back through the count
 * argument of VorSemelhantes. */
typedef struct ListaSugestoes {
    uint16_t quantidade;
    Palavra palavras[100];
} ListaSugestoes;

/* COTEJO-READINGS-BEGIN: the reading record and its attribute records. */
typedef struct ListaDescr ListaDescr;
/* COTEJO-READINGS-END */

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(Palavra) == 54, "Palavra is 54 bytes");
static_assert(sizeof(ListaSugestoes) == 5402, "ListaSugestoes is 5402 bytes");
#else
_Static_assert(sizeof(Palavra) == 54, "Palavra is 54 bytes");
_Static_assert(sizeof(ListaSugestoes) == 5402, "ListaSugestoes is 5402 bytes");
#endif

/* Initialisation and version */
COTEJO_API int VorVersao(uint16_t* versao);
COTEJO_API int VorInic(uint32_t ignorado, const char* caminhoTraco, ListaSugestoes* sugestoes);
COTEJO_API int VorMensagens(void);
COTEJO_API int VorFechaJDV(void);

/* Dictionaries and word lists; slots and dictionary numbers run 0 to 10 */
COTEJO_API int VorAbrirDicBas(const char* caminho, int fatia);
COTEJO_API int VorAbrirDicRej(const char* caminho, int fatia);
COTEJO_API int VorAbrirDicUsu(const char* caminho, int fatia, int dicionario);
COTEJO_API int VorAdicionarIgnorar(const char* palavra, int fatia);
COTEJO_API int VorAdicionarDicUsu(const char* palavra, int fatia, int dicionario);
COTEJO_API int VorAdicionarDicRej(char* palavra, int fatia);
COTEJO_API int VorSalvarDicUsu(const char* caminho, int fatia, int dicionario);
COTEJO_API int VorSalvarDicRej(const char* caminho, int fatia);

/* Review: returns the number of complete parses (0 to 4), or 100 */
COTEJO_API int VorRevisar(const char* texto, uint32_t ignorado, int fatia, uint32_t mascaraDicionarios);
COTEJO_API int VorContinuar(void);

/* Suggestions and readings */
COTEJO_API void VorSetarSemelhantes(int modo);
COTEJO_API void VorSemelhantes(const char* palavra, ListaSugestoes* sugestoes, uint32_t* quantidade, int fatia);
COTEJO_API ListaDescr* VorMostraCategoria(const char* palavra);
COTEJO_API void VorLiberaCategoria(ListaDescr* lista);

#ifdef __cplusplus
}
#endif

#endif /* COTEJO_H */
