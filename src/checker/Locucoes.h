// The two locution tables built at run time, the counters of all five, and
// the binary search they share with the marked words.
#pragma once
#include <cstdint>

#include "checker/TabelasLocucoes.h"

namespace cotejo {

constexpr int kCapacidadeLocucoesConj = 200;
constexpr int kCapacidadeLocucoesExplic = 50;

// Build results, before VorMensagens maps them.
constexpr int kLocucoesMontadas = 0;
constexpr int kLocucoesConjCheia = 2;
constexpr int kLocucoesExplicCheia = 3;
constexpr int kLocucaoDeTipoDesconhecido = 6;

// The checker's (Verificador::Locucoes); the build alone sets the counters,
// the checker's rebuild empties them. A search over a table whose counter
// is 0 finds nothing.
struct TabelasLocucoes {
    RegistroLocucao Conj[kCapacidadeLocucoesConj];
    RegistroLocucao Explic[kCapacidadeLocucoesExplic];
    uint32_t ContadorConj;
    uint32_t ContadorExplic;
    uint32_t ContadorExpressoes;
    uint32_t ContadorPrep;
    uint32_t ContadorMeio;
};

void EsvaziaLocucoes(TabelasLocucoes& t);
// Appends the source's records to the built tables by kind (the counters
// are not reset first) and counts the three constant tables.
int MontaLocucoes(TabelasLocucoes& t, const RegistroLocucao* fonte);

// Binary search on the texts in unsigned byte order: 1 and both masks
// written when the key is a record's text, else 0 and nothing written.
int BuscaRegistroLocucao(const RegistroLocucao* tabela, uint32_t contador, const char* chave,
                         uint32_t* mascaraA, uint32_t* mascaraB);

// Kind 0 the expressions, 1 the prepositional, 2 the means locutions.
int BuscaLocucaoTabela(const TabelasLocucoes& t, uint32_t tipo, const char* chave,
                       uint32_t* mascaraA, uint32_t* mascaraB);

}  // namespace cotejo
