// Where the sentences of `revisar` are answered: in the command's own
// process, or by worker processes, each with its own review; the answers
// come back in the order of the sentences whoever gave them.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Resposta.h"

// Takes each answer in order; false stops the work (a write failed).
using Escreve = std::function<bool(const Resposta&)>;
using Responde1 = std::function<Resposta(const Frase&)>;

class Fila {
public:
    virtual ~Fila() = default;
    // False when the work has stopped: an answer could not be written, or
    // a worker failed (the message is printed).
    virtual bool Envia(const Frase& frase) = 0;
    // Waits for every answer.
    virtual bool Termina() = 0;
};

// n = 1: every answer in this process; more, that many worker processes,
// forked from this one when the second sentence comes.
// forked from this one once there are two sentences to share.
std::unique_ptr<Fila> CriaFila(int n, Responde1 responde, Escreve escreve, Sessao& sessao);

// The processors this process may run on.
int ProcessadoresDisponiveis();
