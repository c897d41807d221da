// Builds the basic lexicon file from a set of entry strings: the minimal
// acyclic automaton, its states packed into pages, the bitmap records shared.
#pragma once
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace cotejo {

struct OpcoesCompilacao {
    bool Encadear = false;       // set the chain flag and reach every state cell through a chain
    unsigned PaginasMinimas = 0; // pad with empty pages up to this count
    unsigned PaginaInicial = 0;  // leave the pages before this one empty
    unsigned LimiteMapas = 16384; // records the format can name; tests lower it to force covering
    std::ostream* Avisos = &std::cerr; // where warnings go; null: nowhere
};

struct EstatisticasCompilacao {
    std::size_t Cadeias = 0;
    std::size_t Estados = 0;
    std::size_t Arcos = 0;
    unsigned Paginas = 0;
    unsigned Mapas = 0;
    unsigned Conjuntos = 0;               // distinct letter sets of branching states
    unsigned MapasFixos = 0;              // distinct sets of states that must stay exact
    std::size_t LetrasAcrescentadas = 0;  // cells that covering records added, pointing to the dead state
};

// The strings are Windows-1252, each ending with '#', every character with a
// letter code (capitals take their lower-case letter's code). They need not
// be sorted or unique. False with a message when a format limit is passed.
bool CompilaCadeias(const std::vector<std::string>& cadeias, const OpcoesCompilacao& opcoes,
                    std::vector<uint8_t>* imagem, EstatisticasCompilacao* estatisticas, std::string* erro);

}  // namespace cotejo
