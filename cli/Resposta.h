// A sentence as `revisar` hands it to a review, and the answer it prints:
// the same in the command's process and in a worker's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "LeitorTexto.h"
#include "Revisao.h"

enum class Formato { Curto, Json };

struct Frase {
    std::string arquivo;     // the input's name
    bool temArquivo = false; // false for a text given by --texto
    bool mostraArquivo = false;
    uint64_t numero = 0;     // in its input, from 1
    std::string texto;       // Windows-1252, line feeds as blanks
    Lugar inicio;            // of texto[0]
    std::vector<uint32_t> quebras;  // offsets in texto of the line feeds it had
    bool cortada = false;    // cut before any sentence end: the sentence goes on in the next
};

struct Contas {
    uint64_t frases = 0, semAnalise = 0, desconhecidas = 0, sugestoesRevisao = 0, interrompidas = 0;
    void Soma(const Contas& c);
};

struct Resposta {
    std::string saida;  // UTF-8, as printed
    std::string traco;  // the review's trace, for --traco
    Contas contas;
};

struct OpcoesResposta {
    Formato formato = Formato::Curto;
    bool completo = false;  // the trace after the answer
    bool guardaTraco = false;
    int fatia = 0;
};

Resposta Responde(Revisor& revisor, Sessao& sessao, const OpcoesResposta& op, const Frase& frase);

// The last line: the totals of every input.
std::string FormataTotal(const Contas& c, Formato formato);
