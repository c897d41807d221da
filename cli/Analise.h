// What `revisar` hands to a review, and what the review found read back
// into findings: the same in the command's process and in a worker's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "LeitorTexto.h"
#include "Rejeitadas.h"
#include "Revisao.h"

// The kinds of finding.
enum class Especie { PalavraSemLeitura, PalavraRejeitada, FraseSemAnalise, BuscaInterrompida, SugestaoDaRevisao };

// What a worker is given: a whole paragraph, which it cuts into sentences
// itself, or one sentence of a paragraph too long to be given whole.
struct Trabalho {
    bool paragrafo = false;
    std::string texto;   // Windows-1252; a paragraph's as read, a sentence's with its line feeds as blanks
    Desvios desvios;     // where texto's characters came from
    Lugar inicio;        // before texto[0] and what was left out before it
    std::vector<uint32_t> quebras;  // a sentence's: offsets in texto of the line feeds it had
    bool cortada = false;  // a sentence cut before any sentence end: it goes on in the next
};

// A word finding.
struct Desconhecida {
    Especie especie = Especie::PalavraSemLeitura;
    std::string palavra;  // Windows-1252, as the library got it
    std::string escrita;  // UTF-8 as written, for a word with a letter the library cannot be given
    Lugar lugar, fim;     // its first character, and past its last
    std::vector<std::string> sugestoes;
};

// What the review of one sentence found; its number and its input's name
// are the printer's.
struct Analise {
    Lugar lugar, fim;  // the sentence's first character, and past its last
    int resultado = 0;
    bool interrompida = false, cortada = false;
    int substituto = -1;
    std::vector<Desconhecida> desconhecidas;
    std::string sugestao, palavraSugerida;  // the review's suggestion and the words it joins
    Lugar lugarSugestao, fimSugestao;
    std::string traco;  // kept for --traco and --completo
    // An input that could not be read, at its place in the answers: no
    // sentence, and never from a worker.
    std::string erro, especieErro;
    bool erroComLugar = false;  // at `lugar`; false for a file that did not open
};
using Analises = std::vector<Analise>;

struct OpcoesAnalise {
    bool guardaTraco = false;  // for --traco and --completo
    int fatia = 0;
    const ListaRejeitadas* rejeitadas = nullptr;  // when the slot has a rejected-word list
};

struct Trecho;
class LeitorTexto;
// The sentence of a reader's stretch, as a review takes it.
Trabalho FraseDe(LeitorTexto& leitor, const Trecho& t);

// The analyses of the sentences of one work, in order.
Analises Processa(Revisor& revisor, Sessao& sessao, const OpcoesAnalise& op, const Trabalho& t);

// What an input that failed gives in the answers.
Analise ErroDeEntrada(const std::string& especie, const std::string& mensagem, const Lugar* lugar);
