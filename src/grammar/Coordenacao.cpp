// What a compound hands its user: gender and person from its two members,
// number from its mandatory coordinator.
#include "grammar/Categorias.h"
#include "parser/BuscaCasamento.h"
#include "parser/Reconhecedor.h"

namespace cotejo {

namespace {

constexpr uint32_t kMasculino = 1, kFeminino = 2, kPlural = 2;
// The coordinator's alternatives from the comma alone on: the comma, the
// semicolon.
constexpr uint8_t kCoordenadorVirgula = 3;

// A node at a rule with a coordinator reads its features from its members;
// before its first match, or past its last rule, it keeps its own.
bool Coordenada(const ClasseGramatica& c, uint32_t regra) {
    return regra >= 1 && regra <= static_cast<uint32_t>(c.numRegras) && c.regras[regra - 1].coordenador >= 0;
}

// The last two members of a compound subject joined by a comma alone, or a
// semicolon, are no pair of a list ("Apesar das críticas, Pedro preferem":
// the comma is the fronted adjunct's): the verb agrees with the member next
// to it, when that member's number is known.
bool UltimoParSoComPontuacao(uint32_t categoria, int regra, CatBasica* coordenador) {
    const int ultimoPar = 2;
    return categoria == ID_SUJ_COMPOSTO && regra == ultimoPar &&
           static_cast<CatTerminal*>(coordenador)->ContadorAlternativa[T_COORDENADOR] >= kCoordenadorVirgula;
}

}  // namespace

uint32_t CatCompostoCoordenado::PegaGenero() {
    return Coordenada(classe_, RegraAtual) ? GeneroCoordenado(RegraAtual) : Genero;
}
uint32_t CatCompostoCoordenado::PegaNumero() {
    return Coordenada(classe_, RegraAtual) ? NumeroCoordenado(RegraAtual) : Numero;
}
uint32_t CatCompostoCoordenado::PegaPessoa() {
    return Coordenada(classe_, RegraAtual) ? PessoaCoordenada(RegraAtual) : Pessoa;
}

uint32_t CatCompostoCoordenado::GeneroCoordenado(int regra) {
    const RegraCompilada& r = classe_.regras[regra - 1];
    CatBasica* a = FilhoFeito(r.membro1);
    CatBasica* b = FilhoFeito(r.membro2);
    if (!a || !b) return Genero;
    // Each member is asked once: asking again per test gives the same
    // answer, at a cost that doubles with every level of a chain.
    const uint32_t ga = a->PegaGenero(), gb = b->PegaGenero();
    if (ga == kFeminino && gb == kFeminino)
        Genero = kFeminino;
    else if (ga == kMasculino || gb == kMasculino)
        Genero = kMasculino;
    return Genero;
}

uint32_t CatCompostoCoordenado::NumeroCoordenado(int regra) {
    const RegraCompilada& r = classe_.regras[regra - 1];
    CatBasica* c = FilhoFeito(r.coordenador);
    Reconhecedor* rec = Dono->Busca->Limites.reconhecedor;
    if (!c || !rec) return Numero;
    if (UltimoParSoComPontuacao(Categoria, regra, c)) {
        CatBasica* b = FilhoFeito(r.membro2);
        if (const uint32_t n = b ? b->PegaNumero() : 0) Numero = n;
        return Numero;
    }
    switch (rec->TipoConCoordenativa(this, c->InicioCasamento)) {
        case 1: Numero = kPlural; break;
        case 3: Numero = 0; break;
        default: break;
    }
    return Numero;
}

uint32_t CatCompostoCoordenado::PessoaCoordenada(int regra) {
    const RegraCompilada& r = classe_.regras[regra - 1];
    CatBasica* a = FilhoFeito(r.membro1);
    CatBasica* b = FilhoFeito(r.membro2);
    Pessoa = 3;
    if (!a || !b) return Pessoa;
    const uint32_t pa = a->PegaPessoa(), pb = b->PegaPessoa();
    if (pa == 2 || pb == 2) Pessoa = 2;
    if (pa == 1 || pb == 1) Pessoa = 1;
    return Pessoa;
}

}  // namespace cotejo
