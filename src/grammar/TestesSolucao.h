// Agreement that the rule notation cannot write: a test that a few
// elements of a few rules face after each match of theirs. A solution
// that fails it is not one: the matcher asks the element for its next.
#pragma once
#include <cstdint>
#include <string>

namespace cotejo {

class CatBasica;
class CatNaoTerminal;
struct ClasseGramatica;

enum TesteSolucao : uint8_t {
    TS_NENHUM,
    // The predicative of a linking verb, matched without the gender it is
    // handed: a noun phrase that opens with a determiner keeps its own ("A
    // vida é um sonho."), any other predicative agrees as before.
    TS_PREDICATIVO_NOMINAL,
    // An indirect object that is a noun phrase opens with its preposition.
    TS_OBJETO_INDIRETO,
    // An apposition right after its noun, which only the subject has: an
    // adjective there agrees with it, a name is let be ("Maria Santos").
    TS_APOSTO_SEM_VIRGULA,
    // Coordinated adjectives after a noun share its gender (not always its
    // number: "as línguas portuguesa e espanhola").
    TS_ADJUNTOS_COORDENADOS,
    // The participle of a reduced clause with no subject of its own, after
    // a noun or right after the subject, agrees with that noun.
    TS_ORACAO_PARTICIPIO,
    // An adjective right after the object's noun that disagrees with it is
    // no predicative of the object ("Executou um plano viária."), and one of
    // the subject only where the subject sets what it disagrees in ("Ele
    // comprou a casa sozinho.").
    TS_PREDICATIVO_DO_OBJETO,
    TS_PREDICATIVO_APOS_OBJETO,
};

// The test that element number indice (from 0) of the rule of text regra
// faces, an element of category categoriaElemento; TS_NENHUM for most.
TesteSolucao TesteDoElemento(const char* regra, int indice, int categoriaElemento);

// Why the compiled classes (indexed by category id - 1) lack a rule or an
// element the tests name; empty when they have each: a test that finds no
// element would be switched off without a sound.
std::string TestesForaDaGramatica(const ClasseGramatica* classes);

enum ResultadoTeste : uint8_t {
    RT_RECUSA,
    RT_ACEITA,
    RT_ACEITA_GENERO_DO_PAI,  // accepted; the parent keeps the gender it was handed
};

// filho has just matched as an element of pai that faces teste; alvo is
// the gender, number and person it agrees with: the constraints pai handed
// it (the predicative is not handed the gender), else those of the rule's
// (x) element matched before it, else pai's features so far.
ResultadoTeste TestaSolucao(TesteSolucao teste, CatNaoTerminal* pai, CatBasica* filho, const uint32_t* alvo);

}  // namespace cotejo
