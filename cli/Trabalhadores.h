// Where the work of `revisar` is done: in the command's own process, or by
// worker processes, each with its own review; the analyses come back in
// the order of the work whoever did it.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Analise.h"
#include "Sessao.h"

// Takes the analyses of each work in order; false stops the work
// (a write failed).
using Escreve = std::function<bool(const Analises&)>;
using Processa1 = std::function<Analises(const Trabalho&)>;

class Fila {
public:
    virtual ~Fila() = default;
    // False when the work has stopped: an answer could not be written, or
    // a worker failed (the message is printed).
    virtual bool Envia(const Trabalho& t) = 0;
    // Analyses already made, printed in their turn after the work sent before.
    virtual bool Anota(const Analises& a) = 0;
    // Waits for every answer.
    virtual bool Termina() = 0;
};

// n = 1: all the work in this process; more, that many worker processes,
// forked from this one when the second work comes.
std::unique_ptr<Fila> CriaFila(int n, Processa1 processa, Escreve escreve, Sessao& sessao);

// The processors this process may run on.
int ProcessadoresDisponiveis();
