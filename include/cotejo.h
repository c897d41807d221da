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

/* A governed preposition, or any text of a list that a reading owns. */
typedef struct NoTexto {
    char* Texto;
    struct NoTexto* Proximo;
} NoTexto;

/* One reading of a word. Atributos points to the record of its category
 * (below); Int, Pre and the second Sig category have none. */
typedef struct Descritor {
    char* Forma;            /* the word as looked up */
    uint32_t Categoria;     /* 0 Ind ... 17 Mes */
    char* Lema;
    uint8_t Codigo;         /* decimal code of the entry, 0 when absent */
    uint8_t Ordem;          /* reading digit 1 to 9 */
    uint8_t Valor1;         /* base-36 pair, 0 when absent */
    uint8_t Valor2;
    void* Atributos;
    char Alternativas;      /* '1' when some lookup had several candidates */
    char FormasProntas;     /* '1' once the form table is filled */
    struct Descritor* Proximo;
} Descritor;

/* A list of readings is its first reading; null is the empty list. */
typedef Descritor ListaDescr;

/* Form tables are arrays of heap texts, null where a form does not exist. */
typedef struct AtributosAbrev {
    uint32_t Genero;        /* 1 masculine, 2 feminine */
    uint32_t Numero;        /* 1 singular, 2 plural */
    char** Formas;          /* 4 */
    char* Expansao;
} AtributosAbrev;

typedef struct AtributosAdj {
    uint32_t Genero;
    uint32_t Numero;
    uint32_t Grau;          /* 1 nulo, 2 aumentativo, 3 diminutivo, 4 superlativo */
    char** Formas;          /* 16 */
    NoTexto* Preposicoes;
} AtributosAdj;

typedef struct AtributosSub {
    uint32_t Genero;
    uint32_t Numero;
    uint32_t Grau;
    char** Formas;          /* 12 */
    NoTexto* Preposicoes;
} AtributosSub;

typedef struct AtributosNom {
    uint32_t Genero;
    uint32_t Numero;
    uint32_t Grau;
    char** Formas;          /* 12 */
} AtributosNom;

typedef struct AtributosVer {
    uint32_t TempoForma;    /* 1 to 15 */
    uint32_t Pessoa;
    uint32_t Numero;
    uint32_t Genero;        /* participles only */
    char** Formas;          /* 76 */
    uint32_t TiposVerbo[7]; /* 1 Intrans ... 7 Pron; a 0 ends them */
    NoTexto* Preposicoes;
} AtributosVer;

typedef struct AtributosAdv {
    uint32_t Grau;
    uint32_t CodigosAdverbio[5];
    char** Formas;          /* 4 */
} AtributosAdv;

typedef struct AtributosArt {
    uint32_t Genero;
    uint32_t Numero;
    uint32_t TipoArtigo;    /* 1 definido, 2 indefinido */
    char** Formas;          /* 4 */
} AtributosArt;

typedef struct AtributosCon {
    uint32_t CodigosConjuncao[10];
} AtributosCon;

typedef struct AtributosNum {
    uint32_t Genero;
    uint32_t Numero;
    uint32_t TipoNumeral;   /* 1 ordinal ... 5 cardinal */
    char** Formas;          /* 4 */
} AtributosNum;

typedef struct AtributosPro {
    uint32_t Genero;
    uint32_t Numero;
    uint32_t Pessoa;
    uint32_t NumeroPessoa;  /* for a possessive, the possessor's number */
    uint32_t CodigosPronome[5];
    char** Formas;          /* 4 */
} AtributosPro;

typedef struct AtributosSig {
    uint32_t Genero;
    uint32_t Numero;
    char** Formas;          /* 4 */
} AtributosSig;

/* Ctr, Enc and Mes: one complete reading per component, in entry order. */
typedef struct AtributosComposto {
    ListaDescr* Componentes;
} AtributosComposto;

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
