// What a parse run reports it spent, taken from its counters.
#include "parser/BuscaCasamento.h"

namespace cotejo {

BuscaCasamento::BuscaCasamento() : Limites(LimitesPadrao) {}

ContasBusca BuscaCasamento::Contas() const {
    ContasBusca c;
    c.passos = Passos;
    c.nos = NosCriados;
    c.memoriaNos = MemoriaNos;
    c.nosEsgotados = NosEsgotados;
    c.cortada = Esgotada();
    c.refutada = Refutada;
    return c;
}

void BuscaCasamento::Relata() const {
    if (Limites.relatorio) *Limites.relatorio = Contas();
}

}  // namespace cotejo
