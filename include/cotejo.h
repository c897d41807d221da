/*
 * cotejo: Brazilian Portuguese spelling and grammar checker.
 * The one public header: the 18 exported functions and the records the
 * host sees. All text is Windows-1252, NUL-terminated. The library cannot
 * tell another encoding: UTF-8 text given by mistake gives wrong answers
 * (its accented letters become two unknown characters) and no error, so a
 * host converts its text before every call.
 *
 * Calling order
 *   VorInic comes first (and may come again: it rebuilds the checker).
 *   VorMensagens once after each VorInic.
 *   VorAbrirDicBas opens the basic lexicon; until it has succeeded every
 *   lookup finds nothing and every word is unknown.
 *   VorAbrirDicUsu and VorAbrirDicRej are optional.
 *   Then any work: VorRevisar, VorSemelhantes, VorMostraCategoria with
 *   VorLiberaCategoria, the adding and saving calls, VorSetarSemelhantes.
 *   VorFechaJDV last: it closes the lexicon engine (JDV) and its word
 *   lists. VorRevisar runs VorContinuar itself; a host never needs to call
 *   VorContinuar.
 *
 * Threads
 *   The library creates no thread. Any thread may call any export, except
 *   VorInic, which must not run while another export runs. Reviews are
 *   serialised, and so is every use of the lexicon and the word lists.
 *   The suggestion buffer registered by VorInic (or by the first
 *   VorSemelhantes) is one buffer for the whole process: VorSemelhantes
 *   and every review may write into it, so a host that reads it while
 *   another thread may call either export must coordinate those threads.
 *   The library carries its own C++ runtime, whose per-thread data is
 *   made with each thread: a thread's first call that runs out of memory
 *   gets the call's memory code, in a C host that loads the library with
 *   dlopen as in any other. (That data takes a few bytes of the C
 *   library's static thread block; where none is left, dlopen fails.)
 *
 * Sharing a word list with another process
 *   The library serialises the threads of one process only. Two processes
 *   that each load, add to and save one list lose the words of whichever
 *   saves first. A save puts a new file in the list's place by rename, so
 *   a lock on the list file itself does not outlast the first save. A host
 *   that adds to a list another process may write:
 *     1. opens, creating it when missing (mode 0666, never truncated), the
 *        lock file whose path is the list's real path (links followed,
 *        realpath) with ".trava" appended, e.g. /home/ana/dic.txt.trava,
 *        and takes an exclusive advisory lock on it (flock, LOCK_EX). The
 *        lock file itself is opened with O_NOFOLLOW: a symbolic link left
 *        at its name is refused, as the open would otherwise create a file
 *        wherever the link points, with the rights of whoever runs the host;
 *     2. then loads the list (VorAbrirDicUsu or VorAbrirDicRej), adds, and
 *        saves, as many times as it likes;
 *     3. releases the lock only after its last save and, for user
 *        dictionary 1 or the rejected list of slot 1, after VorFechaJDV.
 *   The lock file is never replaced or removed, by the library or by the
 *   host. A host that keeps a list open for long takes the lock for each
 *   change instead: lock, VorAbrirDicUsu again, add, save, unlock. A host
 *   that only reads a list needs no lock: a save replaces the file whole,
 *   so a reader sees the old list or the new one, and VorFechaJDV does not
 *   write a list that nothing changed since it was loaded or saved.
 *   `cotejo adicionar` takes this lock.
 *
 * Slots and user dictionaries
 *   Word lists live in 11 slots, 0 to 10; each slot holds user dictionaries
 *   0 to 10, a rejected-word list and an ignore list. Readings come from the
 *   basic lexicon alone; the spelling check of a review also reads the
 *   word lists of its slot. A slot or dictionary number outside 0 to 10 is
 *   refused: VOR_ERRO_INTERNO from the word-list exports,
 *   VOR_REVISAO_FALHOU from VorRevisar, no suggestions from VorSemelhantes;
 *   VorAbrirDicBas opens the lexicon but adds its built-in words nowhere.
 *
 * Fixed limits
 *   dictionary and word-list paths   139 characters (a longer one is refused)
 *   trace path                       179 characters (a longer one: no trace)
 *   item of a reviewed text          35 characters: a longer word is
 *                                    checked by its first 35, so a review
 *                                    never accepts it
 *   letters of a Palavra record      45
 *   word added to a list             35 characters (a longer one is
 *                                    refused, VOR_ERRO_PALAVRA_LONGA)
 *   word-list file line              44 characters
 *   items per reviewed text          2048, the end item included: a text
 *                                    with more is reviewed up to the last
 *                                    sentence end that fits
 *   suggestions                      100
 *   slots, and user dictionaries per slot   11
 *   complete parses counted          4
 *
 * Return codes
 *   Every code an export returns has a name (VOR_...): the word-list
 *   exports' under "Return codes" below, the others' at their export. The
 *   values never change.
 *
 * Word-list files
 *   One word per line, LF or CR LF. Read as UTF-8 when the file starts with
 *   a UTF-8 byte-order mark or is valid UTF-8 holding a multi-byte sequence,
 *   as UTF-16LE after its byte-order mark, and as Windows-1252 otherwise. A
 *   file without a mark that has lines of both kinds (some valid UTF-8 with
 *   a multi-byte sequence, some not valid UTF-8, as when a word was
 *   appended from a Latin-1 terminal) is read line by line, a valid UTF-8
 *   line as UTF-8 and any other as Windows-1252, and saved as UTF-8, every
 *   line it keeps too, so no accent is broken. Otherwise a
 *   save writes the file back in the encoding and line ends it was read in;
 *   a UTF-8 word that Windows-1252 cannot write is not used but is kept in
 *   the file. A file the library creates is Windows-1252 with CR LF. A
 *   Ctrl-Z byte (0x1A) ends nothing: its line is kept like a skipped one,
 *   and the lines after it are read.
 *   A save drops only comments and empty lines: every line whose word the
 *   reading skips (a blank inside it, as in "Rio de Janeiro", or before
 *   it, or a character Windows-1252 cannot write) is kept as it stood,
 *   after the words. Words are lower-cased when they are read and when
 *   they are added, so "Brasil" is saved as "brasil" (it still accepts
 *   "Brasil" and "BRASIL" in a text). A save of a file the library saved
 *   gives the same bytes again; an 8-bit list whose new bytes would read
 *   as UTF-8 is saved as UTF-8, so that it reads back the same. A save
 *   needs an existing file: it never creates one (VOR_ERRO_ABERTURA). A host that
 *   keeps a new user's words creates the file, empty, before its first
 *   save or VorFechaJDV; a VorFechaJDV that finds no file returns
 *   VOR_ERRO_ABERTURA. A save by the path a list was loaded from or last
 *   saved to is refused (VOR_ERRO_ABERTURA) when that path now leads to
 *   another file, as when a symbolic link took the list's place; a list
 *   that was a link when it was loaded is saved through it.
 *
 * The trace
 *   VorInic names a trace file; every review appends to it (it is never
 *   emptied; it is created when missing) its lines, written out together
 *   before VorRevisar returns, in Windows-1252, each line ending in CR LF
 *   (a line that cannot be written is dropped):
 *     "N) TEXT>>>>>>>>>> DELIMITADOR"   an end item or a delimiting comma
 *     "N) TEXT --> CLASSES"             any other item N, then its readings
 *     "// READINGS"                     e.g. " Sub(feminino, singular, grau nulo)";
 *                                       a word the lexicon does not hold
 *                                       shows as " Ind()" (category 0),
 *                                       whether or not a word list holds it
 *     lines of the disambiguation rules that fired, each holding "--> "
 *     or beginning with "[nucleo] = <"
 *     "Número de itens: N"              N, the index of the end item
 *     for each complete parse counted: an empty line, "K) >>>>...<<<<"
 *     (K from 1) and the parse tree, one line per node, after as many tabs
 *     as the node's depth (the root at 0):
 *       "//RULE"                        a category's node: its rule's text,
 *       "(CATEGORY #SPAN#"              its name and the text it spans,
 *                                       its children's lines, then
 *       ")"                             its close
 *       "(DESCRIPTION)"                 a leaf
 *     "Busca interrompida"              when the parse ran out of its budget
 *     "Busca dispensada: ..."           when the test before the search found
 *                                       that no parse can exist, so none was
 *                                       sought (the result is then 0)
 *     "Total de casamentos: K"          K, the value VorRevisar returns
 *     "objetos: N"                      then an empty line: N analysis objects
 *                                       of the review outlived it (a fault)
 *   The parse headers, "Busca interrompida", "Busca dispensada" and the
 *   total end in CR CR LF. A review that fails with 100 may leave some of
 *   its lines, never the total; one whose parse ran out of memory ends with
 *     "Busca interrompida: memória esgotada"
 *   in place of the total.
 */
#ifndef COTEJO_H
#define COTEJO_H

/* The version VorVersao writes: 2.1. */
#define COTEJO_VERSAO 0x0201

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
 * 100 words. The host owns it; the library never allocates or frees it.
 * VorSemelhantes sets quantidade to 100 (the capacity) and gives the number
 * of valid records through its count argument. A review whose text writes
 * a prefix against the hyphen rule sets quantidade to 1 and writes the one
 * suggested spelling into palavras[0]; a review that suggests nothing
 * leaves the buffer as it was, so a host sets quantidade to 0 before each
 * review and reads palavras[0] only when the review has set it to 1 (else
 * it shows the previous review's, or a VorSemelhantes', correction). A
 * record's letters are the word as
 * it is to be shown (the case of the host's word), length letters long and
 * followed by '#', not by a NUL. */
typedef struct ListaSugestoes {
    uint16_t quantidade;
    Palavra palavras[100];
} ListaSugestoes;

/* The reading record and its attribute records. */

/* A governed preposition, or any text of a list that a reading owns. */
typedef struct NoTexto {
    char* Texto;
    struct NoTexto* Proximo;
} NoTexto;

/* One reading of a word. Atributos points to the record of its category
 * (below); Int, Pre and the second Sig category have none. Every string,
 * record, form table and list reached from a reading belongs to the list
 * that VorMostraCategoria returned: the host reads them, never frees or
 * changes them, and they are gone after VorLiberaCategoria. */
typedef struct Descritor {
    char* Forma;            /* the word as looked up */
    uint32_t Categoria;     /* VOR_CAT_IND ... VOR_CAT_MES */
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

/* The values of Descritor::Categoria. Sig has two: VOR_CAT_SIG2 is the
 * acronym reading that carries no attribute record. */
enum {
    VOR_CAT_IND = 0,
    VOR_CAT_ABREV = 1,
    VOR_CAT_ADJ = 2,
    VOR_CAT_SUB = 3,
    VOR_CAT_NOM = 4,
    VOR_CAT_VER = 5,
    VOR_CAT_ADV = 6,
    VOR_CAT_ART = 7,
    VOR_CAT_CON = 8,
    VOR_CAT_INT = 9,
    VOR_CAT_NUM = 10,
    VOR_CAT_PRE = 11,
    VOR_CAT_PRO = 12,
    VOR_CAT_SIG = 13,
    VOR_CAT_SIG2 = 14,
    VOR_CAT_CTR = 15,
    VOR_CAT_ENC = 16,
    VOR_CAT_MES = 17,
    VOR_NUM_CATEGORIAS = 18
};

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

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(Palavra) == 54, "Palavra is 54 bytes");
static_assert(sizeof(ListaSugestoes) == 5402, "ListaSugestoes is 5402 bytes");
#else
_Static_assert(sizeof(Palavra) == 54, "Palavra is 54 bytes");
_Static_assert(sizeof(ListaSugestoes) == 5402, "ListaSugestoes is 5402 bytes");
#endif

/* Return codes */

/* The word-list exports (VorAbrirDicUsu, VorAbrirDicRej, VorAdicionarIgnorar,
 * VorAdicionarDicUsu, VorAdicionarDicRej, VorSalvarDicUsu, VorSalvarDicRej)
 * and VorFechaJDV return VOR_OK or one of these. */
enum {
    VOR_OK = 0,
    /* The file cannot be opened (also a path over 139 characters); on a
     * save also: the list did not load whole from that file, the new file
     * cannot be given the old one's owner, group and mode, the list has
     * no write permission (refused for every user, root included), or the
     * path now leads to another file than the one loaded or saved. */
    VOR_ERRO_ABERTURA = 1,
    /* Read error, or a bad line in a word-list file (over 44 characters,
     * a character that is not a letter, a word too long). */
    VOR_ERRO_LEITURA = 2,
    /* A word could not be written. */
    VOR_ERRO_ESCRITA = 3,
    /* Empty path, or the file could not be closed. */
    VOR_ERRO_CAMINHO = 4,
    /* Out of memory (also when the file could not be opened for want of
     * memory). */
    VOR_ERRO_MEMORIA = 6,
    /* Word too long: an add of a word over 35 characters (nothing of it
     * is added), or a word-list line whose word leaves no room in a
     * record. */
    VOR_ERRO_PALAVRA_LONGA = 10,
    /* A character outside the alphabet. */
    VOR_ERRO_LETRA_INVALIDA = 12,
    /* A word store holds 65,535 words, its limit (the slot's accepted
     * words too: the union of its user dictionaries and its ignore list):
     * an open of a longer list loads its first words and returns this,
     * and the list is then never saved over its file; an add returns it
     * and the word is not added. */
    VOR_ERRO_LISTA_CHEIA = 8,
    /* A save of a list the library does not hold: none was loaded into
     * that store since VorFechaJDV released it (or, in a process or after
     * a VorInic, none was loaded and no word added). A VorInic makes a
     * released store new only when no word was added to it since the
     * release: words added between the close and the VorInic are not its
     * list, and it stays released until a list is loaded into it. The
     * file is left as it was. */
    VOR_ERRO_SEM_LISTA = 13,
    /* Internal error (also a slot or dictionary outside 0 to 10). */
    VOR_ERRO_INTERNO = 99,
    /* The lexicon engine's other codes, which no word-list export returns:
     * VorAbrirDicBas gives the first two shifted by one (below). */
    VOR_ERRO_EXCESSO = 5,
    VOR_ERRO_CABECALHO = 7,
    VOR_ERRO_NAO_ENCONTRADO = 11
};

/* Initialisation and version */

/* Writes COTEJO_VERSAO to *versao (nothing when it is null). Returns
 * VOR_VERSAO_ESCRITA, always. Takes no lock. */
enum { VOR_VERSAO_ESCRITA = 1 };
COTEJO_API int VorVersao(uint16_t* versao);

/* Registers the host's suggestion buffer (null too), rebuilds the checker
 * (suggestion mode 2; the locution tables emptied, so VorMensagens must come
 * again), forgets a pending review, stores the trace path (null, or longer
 * than 179 characters: no trace is written) and starts the lexicon engine.
 * The open lexicon, the word lists and the remembered dictionary paths stay.
 * Returns VOR_OK, or VOR_INIC_SEM_MOTOR when the engine cannot start. The
 * first argument is ignored. Must not run while another export runs. */
enum { VOR_INIC_SEM_MOTOR = 3 };
COTEJO_API int VorInic(uint32_t ignorado, const char* caminhoTraco, ListaSugestoes* sugestoes);

/* Builds the locution tables the review uses; call it once after each
 * VorInic. Returns VOR_OK or one of these. Takes no lock. */
enum {
    /* The conjunction-locution table is full (as on a second call without
     * VorInic between). */
    VOR_MENSAGENS_CONJUNCOES_CHEIA = 6,
    /* The explanation table is full. */
    VOR_MENSAGENS_EXPLICACOES_CHEIA = 7,
    /* A table record of an unknown kind. */
    VOR_MENSAGENS_TIPO_DESCONHECIDO = 10
};
COTEJO_API int VorMensagens(void);

/* Writes user dictionary 1 of slot 1 back to its file (the path of the last
 * VorAbrirDicUsu or VorSalvarDicUsu that named slot 1 and dictionary 1;
 * the other slots' and dictionaries' opens and saves leave it, and so does
 * a save refused with VOR_ERRO_SEM_LISTA) and the rejected list of slot 1
 * to the path of the last VorAbrirDicRej or VorSalvarDicRej for slot 1;
 * each is saved whatever became of the other. A list that nothing
 * changed since it was loaded from or saved to that file is not written,
 * and counts as saved: a word another process added to the file meanwhile
 * stays; so does a store that holds no list and took no word. A list that
 * did not load whole is never written over its file,
 * and nothing is saved by a second VorFechaJDV. No other list is saved:
 * save them with VorSalvarDicUsu and VorSalvarDicRej. Then releases the
 * whole engine, whatever the result: the lexicon is closed and every word
 * list of every slot emptied, so that a later save of any of them is
 * refused (VOR_ERRO_SEM_LISTA) until a list is loaded into it again;
 * VorInic starts the engine again. Returns VOR_OK when every save it had
 * to make succeeded (or it had none), else the first failing save's code, one of
 * the word-list codes above: the words added since the last save are then
 * lost, and the host may tell its user. For instance VOR_ERRO_ABERTURA
 * when the file is missing, nobody may write it, its folder cannot take
 * the new file, its path now leads to another file, or its list did not
 * load whole (a failed VorAbrirDicUsu of slot 1, dictionary 1 names the
 * file the close would save, so that the close says it did not save it);
 * VOR_ERRO_ESCRITA or VOR_ERRO_CAMINHO when the disk is full;
 * VOR_ERRO_MEMORIA when memory ran out. */
COTEJO_API int VorFechaJDV(void);

/* Dictionaries and word lists: slots and dictionary numbers run 0 to 10.
 * The word-list exports return the codes named under "Return codes". */

/* Opens the basic lexicon at caminho and adds eight built-in words to the
 * slot's ignore list. When the lexicon at that same path is already open it
 * returns 0 at once and opens nothing; after VorFechaJDV the same path is
 * loaded again. A failed open leaves no lexicon open, the one open before
 * included. Returns VOR_OK on success, or one of these, the engine's code
 * plus one. */
enum {
    /* The file cannot be opened (a missing or empty path, a path over 139
     * characters, anything but a regular file). */
    VOR_DICBAS_ABERTURA = 2,
    /* The file is shorter than its header or a block says. */
    VOR_DICBAS_CURTO = 3,
    /* Data follow the last record: not a whole lexicon. */
    VOR_DICBAS_EXCESSO = 6,
    /* Out of memory. */
    VOR_DICBAS_MEMORIA = 7,
    /* The format marks are wrong: not a lexicon file. */
    VOR_DICBAS_FORMATO = 8,
    /* Kept for the engine's codes 3, 4, 12 and 99, which no open gives
     * today. */
    VOR_DICBAS_NAO_INICIADO = 4,
    VOR_DICBAS_CAMINHO = 5,
    VOR_DICBAS_LETRA_INVALIDA = 13,
    VOR_DICBAS_INTERNO = 14
};
COTEJO_API int VorAbrirDicBas(const char* caminho, int fatia);

/* Loads the slot's rejected-word list from a word-list file, in place of
 * the list it held; a word in it is a spelling error in every review of the
 * slot. For slot 1 the path is remembered for VorFechaJDV, whether or not
 * the file loaded whole; the words read before a failure stay in the list,
 * but no save writes them over that file. */
COTEJO_API int VorAbrirDicRej(const char* caminho, int fatia);

/* Loads user dictionary `dicionario` of the slot from a word-list file, in
 * place of what it held, and makes its words and the slot's ignore list
 * accepted words of the slot. As with VorAbrirDicRej, the words read
 * before a failure are accepted, but the list is never saved over that
 * file. For slot 1 and dictionary 1 the path is remembered for
 * VorFechaJDV; after a failed open the close then refuses that save and
 * returns VOR_ERRO_ABERTURA. */
COTEJO_API int VorAbrirDicUsu(const char* caminho, int fatia, int dicionario);

/* Adds a word (lower-cased copy) to the slot's ignore list: accepted in
 * every review of the slot; on VOR_ERRO_MEMORIA it is not. A word over 35
 * characters is refused with VOR_ERRO_PALAVRA_LONGA, as by the other two
 * adding exports: no piece of it is added. */
COTEJO_API int VorAdicionarIgnorar(const char* palavra, int fatia);

/* Adds a word (lower-cased copy, at most 35 characters) to a user
 * dictionary of the slot and to the slot's accepted words; on
 * VOR_ERRO_MEMORIA, VOR_ERRO_LISTA_CHEIA or VOR_ERRO_PALAVRA_LONGA it is in
 * neither. */
COTEJO_API int VorAdicionarDicUsu(const char* palavra, int fatia, int dicionario);

/* Adds a word (at most 35 characters) to the slot's rejected list.
 * Lower-cases the host's own string in place first (A to Z only; accented
 * capitals stay), a refused word too. */
COTEJO_API int VorAdicionarDicRej(char* palavra, int fatia);

/* Writes a user dictionary of the slot to a word-list file, one word per
 * line, in place of what the file held. For slot 1 and dictionary 1 the
 * path is remembered for VorFechaJDV, whatever the result, but one: a store
 * that holds no list is refused with VOR_ERRO_SEM_LISTA, the file is left
 * as it was, and the close keeps the target it had. */
COTEJO_API int VorSalvarDicUsu(const char* caminho, int fatia, int dicionario);

/* The same for the slot's rejected list (remembered for slot 1, unless
 * refused with VOR_ERRO_SEM_LISTA). */
COTEJO_API int VorSalvarDicRej(const char* caminho, int fatia);

/* Review */

/* Reviews a text (null: the empty text): cuts it into items, looks every
 * word up, decides each word's class, parses from the first item and writes
 * all of it to the trace. A word is spelled right when the lexicon or the
 * slot's accepted words hold it and the slot's rejected list does not. The
 * lexicon's words count in any case but one: a word written in lower case
 * whose every reading is a proper name or an acronym ("mae", "so", "ana")
 * is not the lexicon's, so it has no reading in the review and is a
 * spelling error unless the slot's accepted words hold it, while "Mae",
 * "SO" and "Ana" are right and read as names. The
 * mask selects the user dictionaries of the slot: a word of dictionary n
 * counts when n is 0 or n & mascaraDicionarios is not 0 (the number itself
 * is tested, not bit n); a word stored in lower case counts for any case of
 * the text whatever its number. The second argument is ignored.
 * Returns the number of complete parses of the first sentence, 0 to 4, or
 * VOR_REVISAO_FALHOU when the review could not be set up (out of memory, or
 * a slot outside 0 to 10) or memory ran out during its parse or while its
 * trace was gathered: 0 means no parse, never "could not parse". It may
 * write one suggestion into the registered buffer (see ListaSugestoes). */
enum { VOR_REVISAO_FALHOU = 100 };
COTEJO_API int VorRevisar(const char* texto, uint32_t ignorado, int fatia, uint32_t mascaraDicionarios);

/* The second half of a review, run by VorRevisar itself; called by the
 * host it finds nothing pending and returns VOR_OK (no parse). */
COTEJO_API int VorContinuar(void);

/* Suggestions and readings */

/* Sets the suggestion mode of VorSemelhantes: 0 the words that sound like
 * the given one; 1 these and the words one letter edit away as written;
 * 2 (the default, and after every VorInic) these and the words that sound
 * like a one-letter edit of it; any other mode gives no suggestions. Takes
 * no lock. */
COTEJO_API void VorSetarSemelhantes(int modo);

/* Spelling suggestions for a word (its first 35 characters), from the
 * lexicon and the slot's word lists, without repeats and without words whose
 * only reading is an abbreviation or an acronym; for a word without
 * capitals, without the names and acronyms that the slot does not accept
 * in lower case. They go into the buffer
 * registered by VorInic, and the argument is then ignored; when VorInic
 * registered none, the argument becomes the registered buffer for every
 * later call and review; when both are null nothing happens (*quantidade is
 * not touched). *quantidade gets the number of records, 0 to 100 (0 also on
 * any failure, among them memory that runs out while the filter reads a
 * suggestion's readings: never a list the filter did not pass). The records come in the order the lexicon's searches find
 * them, not ranked: the nearest or likeliest word need not be first. The
 * cotejo command ranks them itself: by a spelling distance weighed as
 * Brazilian writers slip (a swap of neighbours, letters of one sound, a
 * missing accent cost less than another edit), then by the word's frequency
 * in running text, beside candidates of its own. */
COTEJO_API void VorSemelhantes(const char* palavra, ListaSugestoes* sugestoes, uint32_t* quantidade, int fatia);

/* The readings of a word (lower-cased, its first 69 characters) in lexicon
 * order, or null when the lexicon does not hold it, no lexicon is open or
 * memory ran out. The case does not count here: a name comes with its
 * readings written in lower case too, which the review and the spelling
 * check do not accept (see VorRevisar). The list and all it points to belong to the host until it
 * gives the list back with VorLiberaCategoria. */
COTEJO_API ListaDescr* VorMostraCategoria(const char* palavra);

/* Frees a list that VorMostraCategoria returned (null is ignored). */
COTEJO_API void VorLiberaCategoria(ListaDescr* lista);

#ifdef __cplusplus
}
#endif

#endif /* COTEJO_H */
