// The kinds of line a review writes to its trace and the format of each:
// the writers take their formats from here, include/cotejo.h lists the
// kinds for a host, and tests/cli checks that the header names each kind
// and that the command's reader (cli/ItensTraco.h) knows each one.
#pragma once

namespace cotejo {

// Formats as macros, so that the compiler still checks each writer's
// arguments against its format.
// An item: its span text and its type label or class names, built by hand.
#define COTEJO_LINHA_ITEM "%d) %s -->%s\n"
#define COTEJO_LINHA_DELIMITADOR "%d) %s>>>>>>>>>> DELIMITADOR\n"
// A word's readings, after its item.
#define COTEJO_LINHA_LEITURAS "// %s\n"
#define COTEJO_LINHA_NUMERO_ITENS "N\xFAmero de itens: %d\n"
// An empty line, then the parse's number.
#define COTEJO_LINHA_CABECALHO "\r\n%d) >>>>>>>>>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<<<<<<<<<<<<\r\n"
// A parse tree's lines, each after its depth's tabs: a node's rule, its
// category and span, its close; a leaf's description.
#define COTEJO_LINHA_REGRA "%s//%s\n"
#define COTEJO_LINHA_NO "%s(%s #%s#\n"
#define COTEJO_LINHA_FECHA_NO "%s)\n"
#define COTEJO_LINHA_FOLHA "%s(%s)\n"
#define COTEJO_LINHA_INTERROMPIDA "Busca interrompida\r\n"
#define COTEJO_LINHA_SEM_MEMORIA "Busca interrompida: mem\xF3ria esgotada\r\n"
#define COTEJO_LINHA_DISPENSADA_SEM_FORMAS                                                                    \
    "Busca dispensada: as regras n\xE3o cobrem a frase nem sem concord\xE2ncia, formas verbais e restri\xE7\xF5" \
    "es\r\n"
#define COTEJO_LINHA_DISPENSADA_COM_FORMAS                                                                     \
    "Busca dispensada: as regras n\xE3o cobrem a frase nem sem concord\xE2ncia e restri\xE7\xF5" "es (salvo as " \
    "de recurs\xE3o de per\xEDodos e de categorias no mesmo item)\r\n"
#define COTEJO_LINHA_TOTAL "Total de casamentos: %d\r\n"
// Analysis objects a review left alive when it was deleted; then an empty line.
#define COTEJO_LINHA_OBJETOS "objetos: %d\n\n"

// One kind of line. nome is the kind's name, as the command's reader names
// it too; lista, the text by which include/cotejo.h's list shows it.
// formato is null for the lines of the disambiguation rules that fired
// (each rule its own text, with "--> " in it, or "[nucleo] = <" and the
// words of a compound's core) and for the empty line.
struct LinhaTraco {
    const char* nome;
    const char* lista;
    const char* formato;
};

inline constexpr LinhaTraco kLinhasTraco[] = {
    {"item", "\"N) TEXT --> CLASSES\"", COTEJO_LINHA_ITEM},
    {"delimitador", "\"N) TEXT>>>>>>>>>> DELIMITADOR\"", COTEJO_LINHA_DELIMITADOR},
    {"leituras", "\"// READINGS\"", COTEJO_LINHA_LEITURAS},
    {"desambiguacao", "lines of the disambiguation rules that fired", nullptr},
    {"numero_itens", "\"N\xFAmero de itens: N\"", COTEJO_LINHA_NUMERO_ITENS},
    {"vazia", "an empty line", nullptr},
    {"cabecalho", "\"K) >>>>...<<<<\"", COTEJO_LINHA_CABECALHO},
    {"regra", "\"//RULE\"", COTEJO_LINHA_REGRA},
    {"no", "\"(CATEGORY #SPAN#\"", COTEJO_LINHA_NO},
    {"fecha_no", "\")\"", COTEJO_LINHA_FECHA_NO},
    {"folha", "\"(DESCRIPTION)\"", COTEJO_LINHA_FOLHA},
    {"interrompida", "\"Busca interrompida\"", COTEJO_LINHA_INTERROMPIDA},
    {"sem_memoria", "\"Busca interrompida: mem\xF3ria esgotada\"", COTEJO_LINHA_SEM_MEMORIA},
    {"dispensada", "\"Busca dispensada: ...\"", COTEJO_LINHA_DISPENSADA_SEM_FORMAS},
    {"dispensada", "\"Busca dispensada: ...\"", COTEJO_LINHA_DISPENSADA_COM_FORMAS},
    {"total", "\"Total de casamentos: K\"", COTEJO_LINHA_TOTAL},
    {"objetos", "\"objetos: N\"", COTEJO_LINHA_OBJETOS},
};

}  // namespace cotejo
