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

#include "Resposta.h"

// Takes the analyses of each work in order; false stops the work
// (a write failed).
using Analises = std::vector<Analise>;
using Escreve = std::function<bool(const Analises&)>;
using Processa1 = std::function<Analises(const Trabalho&)>;

class Fila {
public:
    virtual ~Fila() = default;
    // False when the work has stopped: an answer could not be written, or
    // a worker failed (the message is printed).
    virtual bool Envia(const Trabalho& t) = 0;
    // Waits for every answer.
    virtual bool Termina() = 0;
};

// n = 1: all the work in this process; more, that many worker processes,
// forked from this one when the second work comes.
std::unique_ptr<Fila> CriaFila(int n, Processa1 processa, Escreve escreve, Sessao& sessao);

// The processors this process may run on.
int ProcessadoresDisponiveis();
