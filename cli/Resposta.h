// The answer `revisar` prints for each sentence's findings, short, as JSON
// lines or as one line a finding, and its first and last lines.
#pragma once
#include <cstdint>
#include <string>

#include "Analise.h"

enum class Formato { Curto, Json, Linhas };

// Each format writes a kind of finding by its names here: a new kind is
// one more value of Especie and one more line in NomesDe.
struct NomesEspecie {
    const char* json;   // the JSON answer's "especie"
    const char* texto;  // the short answer's and the line answer's
};
const NomesEspecie& NomesDe(Especie e);

// How a sentence is named in its answer.
struct Rotulo {
    std::string arquivo;
    bool temArquivo = false;  // false for a text given by --texto
    bool mostraArquivo = false;
    uint64_t numero = 0;      // in its input, from 1
    uint64_t texto = 0;       // a text given by --texto: its number, from 1
};

struct Contas {
    uint64_t frases = 0, semAnalise = 0, desconhecidas = 0, sugestoesRevisao = 0, interrompidas = 0;
    void Soma(const Contas& c);
};

struct OpcoesResposta {
    Formato formato = Formato::Curto;
    bool completo = false;  // the trace after the answer
};

// The answer printed for one sentence, UTF-8.
std::string Formata(const Analise& a, const Rotulo& r, const OpcoesResposta& op);
Contas ContasDe(const Analise& a);

// The first line, before any answer: the JSON format's version.
std::string FormataInicio(Formato formato);
// The last line: the totals of every input.
std::string FormataTotal(const Contas& c, Formato formato);
