// What `revisar` hands to a review, what the review found, and the answer
// printed: the same in the command's process and in a worker's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "LeitorTexto.h"
#include "Revisao.h"

enum class Formato { Curto, Json };

// What a worker is given: a whole paragraph, which it cuts into sentences
// itself, or one sentence of a paragraph too long to be given whole.
struct Trabalho {
    bool paragrafo = false;
    std::string texto;   // Windows-1252; a paragraph's as read, a sentence's with its line feeds as blanks
    Lugar inicio;        // of texto[0]
    std::vector<uint32_t> quebras;  // a sentence's: offsets in texto of the line feeds it had
    bool cortada = false;  // a sentence cut before any sentence end: it goes on in the next
};

struct Desconhecida {
    std::string palavra;  // Windows-1252, as the library got it
    Lugar lugar;
    std::vector<std::string> sugestoes;
};

// What the review of one sentence found; its number and its input's name
// are the printer's.
struct Analise {
    Lugar lugar;
    int resultado = 0;
    bool interrompida = false, cortada = false;
    int substituto = -1;
    std::vector<Desconhecida> desconhecidas;
    std::string sugestao, palavraSugerida;  // the review's suggestion and the words it joins
    Lugar lugarSugestao;
    std::string traco;  // kept for --traco and --completo
};

// How a sentence is named in its answer.
struct Rotulo {
    std::string arquivo;
    bool temArquivo = false;  // false for a text given by --texto
    bool mostraArquivo = false;
    uint64_t numero = 0;      // in its input, from 1
};

struct Contas {
    uint64_t frases = 0, semAnalise = 0, desconhecidas = 0, sugestoesRevisao = 0, interrompidas = 0;
    void Soma(const Contas& c);
};

struct OpcoesResposta {
    Formato formato = Formato::Curto;
    bool completo = false;  // the trace after the answer
    bool guardaTraco = false;
    int fatia = 0;
};

struct Trecho;
class LeitorTexto;
// The sentence of a reader's stretch, as a review takes it.
Trabalho FraseDe(LeitorTexto& leitor, const Trecho& t);

// The analyses of the sentences of one work, in order.
std::vector<Analise> Processa(Revisor& revisor, Sessao& sessao, const OpcoesResposta& op, const Trabalho& t);

// The answer printed for one sentence, UTF-8.
std::string Formata(const Analise& a, const Rotulo& r, const OpcoesResposta& op);
Contas ContasDe(const Analise& a);

// The last line: the totals of every input.
std::string FormataTotal(const Contas& c, Formato formato);
