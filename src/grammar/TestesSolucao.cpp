#include "grammar/TestesSolucao.h"

#include "grammar/Categorias.h"

namespace cotejo {

namespace {

struct ElementoTestado {
    uint32_t categoria;
    int regra;
    int indice;
    uint32_t elemento;
    TesteSolucao teste;
};

const ElementoTestado kTestados[] = {
    {ID_OI, 4, 0, ID_OI_SIMPLES, TS_OBJETO_INDIRETO},
    {ID_OI, 5, 0, ID_OI_COMPOSTO, TS_OBJETO_INDIRETO},
};

CatNaoTerminal* NaoTerminal(CatNaoTerminal* no, const Elemento& e) {
    return e.tipo == E_CATEGORIA ? static_cast<CatNaoTerminal*>(no->Filho(e.filho)) : nullptr;
}

// Calls f on each element of the expansion no matched last, in order,
// until f returns false; false then.
template <typename F>
bool CadaElemento(CatNaoTerminal* no, F f) {
    const RegraCompilada* r = no ? no->RegraCasada() : nullptr;
    const std::vector<uint8_t>* exp = no ? no->ExpansaoCasada() : nullptr;
    if (!r || !exp) return true;
    for (uint8_t k : *exp)
        if (!f(r->elementos[k])) return false;
    return true;
}

ResultadoTeste Resultado(bool aceita) { return aceita ? RT_ACEITA : RT_RECUSA; }

// The first element other than a leading coordinator is a preposition, or
// a simple indirect object that opens with one.
bool AbreComPreposicao(CatNaoTerminal* oi) {
    bool sim = false;
    CadaElemento(oi, [&](const Elemento& e) {
        if (e.tipo == E_TERMINAL && e.terminal == T_COORDENADOR) return true;
        if (e.tipo == E_TERMINAL && e.terminal == T_POI) sim = true;
        if (e.tipo == E_CATEGORIA && e.categoria == ID_OI_SIMPLES) sim = AbreComPreposicao(NaoTerminal(oi, e));
        return false;
    });
    return sim;
}

}  // namespace

TesteSolucao TesteDoElemento(int categoria, int regra, int indice, int categoriaElemento) {
    for (const ElementoTestado& t : kTestados)
        if (t.categoria == static_cast<uint32_t>(categoria) && t.regra == regra && t.indice == indice &&
            t.elemento == static_cast<uint32_t>(categoriaElemento))
            return t.teste;
    return TS_NENHUM;
}

ResultadoTeste TestaSolucao(TesteSolucao teste, CatNaoTerminal*, CatBasica* filho, const uint32_t*) {
    auto* no = static_cast<CatNaoTerminal*>(filho);
    switch (teste) {
        case TS_OBJETO_INDIRETO:
            return Resultado(AbreComPreposicao(no));
        default:
            return RT_ACEITA;
    }
}

}  // namespace cotejo
