// What every parse-tree node has of its own: its agreement features, its description
// and its line in the printed tree.
#include "parser/CatBasica.h"

#include "parser/BuscaCasamento.h"
#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "items/LinhasTraco.h"

namespace cotejo {

namespace {

// Zero on either side is a wildcard, so a feature left unset or a constraint not given agrees with
// anything: 0 with 3 and 2 with 0 agree, 2 with 3 does not.
bool Concorda(uint32_t proprio, uint32_t v) { return v == 0 || proprio == 0 || v == proprio; }


}  // namespace

bool CatBasica::ComecaImpressao(int profundidade, std::string* recuo) {
    if (!Casado) return false;
    // Clearing the flag makes a match print once: another Imprime writes nothing, and
    // ProcuraDescendente passes the node over, until Casado is set again.
    Casado = 0;
    MarcaImpressao(InicioCasamento);
    // A negative depth would become a huge unsigned count in assign, so it gives no tabs.
    recuo->assign(profundidade > 0 ? profundidade : 0, '\t');
    return true;
}

void CatBasica::Imprime(int profundidade) {
    std::string recuo;
    if (ComecaImpressao(profundidade, &recuo)) EscreveTraco(COTEJO_LINHA_FOLHA, recuo.c_str(), PegaDescricao());
}

const char* CatBasica::PegaDescricao() { return Descricao.c_str(); }
CatBasica* CatBasica::PegaFilho(int) { return nullptr; }
int CatBasica::PegaNumFilhos() { return 0; }

CatBasica* CatBasica::AtribuiGenero(uint32_t v) {
    Genero = v;
    return this;
}
uint32_t CatBasica::PegaGenero() { return Genero; }
CatBasica* CatBasica::AtribuiNumero(uint32_t v) {
    Numero = v;
    return this;
}
uint32_t CatBasica::PegaNumero() { return Numero; }
CatBasica* CatBasica::AtribuiPessoa(uint32_t v) {
    Pessoa = v;
    return this;
}
uint32_t CatBasica::PegaPessoa() { return Pessoa; }
CatBasica* CatBasica::AtribuiFormaVerbal(uint32_t v) {
    FormaVerbal = v;
    return this;
}
uint32_t CatBasica::PegaFormaVerbal() { return FormaVerbal; }

bool CatBasica::ConcordaFormaVerbal(uint32_t v) { return Concorda(FormaVerbal, v); }
bool CatBasica::ConcordaPessoa(uint32_t v) { return Concorda(Pessoa, v); }
bool CatBasica::ConcordaNumero(uint32_t v) { return Concorda(Numero, v); }
bool CatBasica::ConcordaGenero(uint32_t v) { return Concorda(Genero, v); }

// Reached by no export: kept as a designed part of the system.
CatBasica* CatBasica::ProcuraDescendente(uint32_t categoria) {
    // Direct children are all tested before any is entered, so a match at position 3 wins over a
    // grandchild under position 0. With NumPosicoes 0, as in a leaf, both loops are skipped and
    // the recursion ends.
    for (int k = 0; k < NumPosicoes; ++k) {
        CatBasica* c = PegaFilho(k);
        if (c && c->Categoria == categoria && c->Casado) return c;
    }
    // Depth first, in position order: the first matched subtree that holds the category wins.
    for (int k = 0; k < NumPosicoes; ++k) {
        CatBasica* c = PegaFilho(k);
        if (c && c->Casado)
            if (CatBasica* r = c->ProcuraDescendente(categoria)) return r;
    }
    return nullptr;
}

}  // namespace cotejo
