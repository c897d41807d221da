// A recogniser for engine tests: each item accepts the elements the test
// gives it, with the features and the number of items the test gives,
// following the same next-solution protocol the real recognisers follow.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grammar/Categorias.h"
#include "parser/Reconhecedor.h"
#include "review/AnaliseTexto.h"

namespace cotejo::teste {

struct Alternativa {
    uint32_t genero = 0, numero = 0, pessoa = 0;
    int itens = 1;
    uint32_t forma = 0;  // verbs: the verb form of the reading
    bool casa = true;    // false: this alternative fails here
};

// Keys of what an item accepts: terminal matchers by their number, the
// directly called recognisers after them.
enum : int { K_VIRGULA = 100, K_HIFEN, K_PREPOSICAO, K_PRONOME_RELATIVO, K_PAP, K_CANONICA, K_LISTA };

class ReconhecedorTeste : public Reconhecedor {
public:
    explicit ReconhecedorTeste(AnaliseTexto* t) : t_(t) {}

    // Item i matches element chave with these alternatives, in order.
    void Aceita(int i, int chave, std::vector<Alternativa> alts = {Alternativa{}}) { aceita_[{i, chave}] = alts; }
    // Every item of this type matches element chave so, unless the item has its own entry.
    void AceitaTipo(uint8_t tipo, int chave, std::vector<Alternativa> alts = {Alternativa{}}) {
        porTipo_[{tipo, chave}] = alts;
    }
    // Features of the word at item i, given to word-list matches.
    void Tracos(int i, uint32_t g, uint32_t n, uint32_t p) { tracos_[i] = {g, n, p, 1, 0}; }
    void Coordenativa(int i, uint32_t tipo) { coordenativa_[i] = tipo; }
    int Chamadas(int chave) const {
        auto it = chamadas_.find(chave);
        return it == chamadas_.end() ? 0 : it->second;
    }
    long TotalChamadas() const { return total_; }
    // Past this many calls (when not 0) the next call throws LimiteChamadas:
    // lets a benchmark give up on a search too large to finish.
    long limite = 0;
    struct LimiteChamadas {};

    int CasaCoordenador(CatTerminal* f, int* pos) override { return Terminal(f, T_COORDENADOR, pos, 0, 0, 0, "conjuncao coordenativa"); }
    int CasaDelimitador(CatTerminal* f, int* pos) override { return Terminal(f, T_DELIMITADOR, pos, 0, 0, 0, "ponto final"); }
    int CasaIntegrante(CatTerminal* f, int* pos) override { return Terminal(f, T_INTEGRANTE, pos, 0, 0, 0, "conjuncao integrante"); }
    int CasaNucleoArt(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) override { return Terminal(f, T_NUCLEO_ART, pos, g, n, p, "artigo"); }
    int CasaNucleoAdj(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) override { return Terminal(f, T_NUCLEO_ADJ, pos, g, n, p, "adj"); }
    int CasaNucleoAdv(CatTerminal* f, int* pos) override { return Terminal(f, T_NUCLEO_ADV, pos, 0, 0, 0, "adv"); }
    int CasaNucleoSubst(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) override { return Terminal(f, T_NUCLEO_SUBST, pos, g, n, p, "subst"); }
    int CasaPaadv(CatTerminal* f, int* pos) override { return Terminal(f, T_PAADV, pos, 0, 0, 0, "preposicao"); }
    int CasaPcn(CatTerminal* f, int* pos) override { return Terminal(f, T_PCN, pos, 0, 0, 0, "lista"); }
    int CasaPoi(CatTerminal* f, int* pos) override { return Terminal(f, T_POI, pos, 0, 0, 0, "lista"); }
    int CasaPronSubst(CatTerminal* f, int* pos, uint32_t g, uint32_t n, uint32_t p) override { return Terminal(f, T_PRON_SUBST, pos, g, n, p, "pronome"); }
    int CasaSubordinante(CatTerminal* f, int* pos) override { return Terminal(f, T_SUBORDINANTE, pos, 0, 0, 0, "subordinante"); }
    int CasaVerboVi(CatTerminal* f, int* pos, uint32_t n, uint32_t p) override { return Terminal(f, T_VERBO_VI, pos, 0, n, p, "verbo"); }
    int CasaVerboVl(CatTerminal* f, int* pos, uint32_t n, uint32_t p) override { return Terminal(f, T_VERBO_VL, pos, 0, n, p, "verbo"); }
    int CasaVerboVtd(CatTerminal* f, int* pos, uint32_t n, uint32_t p) override { return Terminal(f, T_VERBO_VTD, pos, 0, n, p, "verbo"); }
    int CasaVerboVtdi(CatTerminal* f, int* pos, uint32_t n, uint32_t p) override { return Terminal(f, T_VERBO_VTDI, pos, 0, n, p, "verbo"); }
    int CasaVerboVti(CatTerminal* f, int* pos, uint32_t n, uint32_t p) override { return Terminal(f, T_VERBO_VTI, pos, 0, n, p, "verbo"); }
    int CasaVerboAux(CatTerminal* f, int* pos, uint32_t n, uint32_t p) override { return Terminal(f, T_VERBO_AUX, pos, 0, n, p, "verboaux"); }
    int ReconheceVirgula(CatTerminal* f, int* pos) override { return Direto(f, K_VIRGULA, pos, "virgula"); }
    int ReconheceHifen(CatTerminal* f, int* pos) override { return Direto(f, K_HIFEN, pos, "hifen"); }
    int ReconhecePreposicao(CatTerminal* f, int* pos) override { return Direto(f, K_PREPOSICAO, pos, "preposicao"); }
    int ReconhecePronomeRelativo(CatTerminal* f, int* pos) override { return Direto(f, K_PRONOME_RELATIVO, pos, "pronome relativo"); }
    int ReconhecePap(CatTerminal* f, int* pos) override { return Direto(f, K_PAP, pos, "pap"); }
    int ReconheceLista(CatTerminal* f, int* pos, const char* lista, uint32_t g, uint32_t n, uint32_t p) override;
    int ReconheceCanonica(CatTerminal* f, int* pos, const char* lema, uint32_t g, uint32_t n, uint32_t p) override;
    uint32_t TipoConCoordenativa(CatBasica*, int i) override {
        auto it = coordenativa_.find(i);
        return it == coordenativa_.end() ? 0 : it->second;
    }

    static constexpr int kAlternativas = 8;  // every matcher here tries this many

private:
    void Conta(int chave);
    const std::vector<Alternativa>* Alternativas(int i, int chave) const;
    // One recogniser call: range, span start, fail once, then the test.
    int Uma(CatTerminal* f, int* pos, const Alternativa* a, uint32_t g, uint32_t n, uint32_t p, bool verbo,
            const std::string& desc);
    int Terminal(CatTerminal* f, int j, int* pos, uint32_t g, uint32_t n, uint32_t p, const char* desc);
    int Direto(CatTerminal* f, int chave, int* pos, const char* desc);

    AnaliseTexto* t_;
    std::map<std::pair<int, int>, std::vector<Alternativa>> aceita_;
    std::map<std::pair<int, int>, std::vector<Alternativa>> porTipo_;
    std::map<int, Alternativa> tracos_;
    std::map<int, uint32_t> coordenativa_;
    std::map<int, int> chamadas_;
    long total_ = 0;
};

// A review of a text with no lexicon behind it, its trace sent to a file
// of the test's own, and a test recogniser installed for its lifetime.
class Revisao {
public:
    explicit Revisao(const std::string& texto);
    ~Revisao();
    AnaliseTexto* t;
    std::unique_ptr<ReconhecedorTeste> rec;
    // The review's parse run: its limits, what it spent, its last leaf.
    BuscaCasamento& Busca() const { return *t->Busca; }
    std::string caminho;
    std::string Traco() const;
    void LimpaTraco() const;
};

}  // namespace cotejo::teste
