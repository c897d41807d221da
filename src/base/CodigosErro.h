// The codes every layer below the exports writes through its `uint32_t* err`:
// the lexicon engine's, which the word-list exports hand to the host as they
// are (include/cotejo.h names them for the host).
#pragma once
#include <cstdint>

namespace cotejo {

enum CodigoErroJDV : uint32_t {
    ErroNenhum = 0,
    ErroAbertura = 1,       // a file cannot be opened
    ErroLeitura = 2,        // a file is short, or a word-list line is bad
    ErroNaoIniciado = 3,    // no analysis side or no basic lexicon
    ErroEscrita = 3,        // a word could not be written to its file
    ErroCaminho = 4,        // empty path, or a close failed
    ErroExcesso = 5,        // the basic lexicon is longer than its header says
    ErroMemoria = 6,
    ErroCabecalho = 7,
    ErroListaCheia = 8,     // also a word store that holds 65,535 words
    ErroAusente = 9,        // a word to remove is not in its list
    ErroPalavraLonga = 10,
    ErroNaoEncontrado = 11,
    ErroLetraInvalida = 12,
    ErroSemLista = 13,      // a save of a store that holds no list
    ErroInterno = 99,
};

}  // namespace cotejo
