// A review whose items get readings made by hand, so that the word tests
// and the handlers can be driven without a lexicon. Make the text, give
// items their readings with Le(), then Desambigua() runs the per-item
// dispatch again exactly as the review's set-up does.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cotejo.h"
#include "review/AnaliseTexto.h"
#include "support/Traco.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo::teste {

// One reading: category, lemma, the numeric fields of its record in order
// (Ver: tense-form, person, number, gender, then its verb types; Con, Adv
// and Pro: the codes after the plain fields), and for Ctr, Enc and Mes the
// components.
struct L {
    L(uint32_t c, std::string l = "", std::vector<uint32_t> cs = {}, std::vector<L> comps = {},
      std::vector<std::string> preps = {})
        : categoria(c), lema(std::move(l)), campos(std::move(cs)), componentes(std::move(comps)),
          preposicoes(std::move(preps)) {}
    uint32_t categoria;
    std::string lema;
    std::vector<uint32_t> campos;
    std::vector<L> componentes;
    std::vector<std::string> preposicoes;
};

Descritor* CriaLeitura(const L& l, const char* forma);
ListaDescr* CriaLista(const std::vector<L>& ls, const char* forma);
void LiberaLista(ListaDescr* lista);

class Montagem {
public:
    // sugestoes: where the review's one suggestion goes, null for nowhere.
    explicit Montagem(const std::string& texto, const SugestoesHospede* sugestoes = nullptr);
    ~Montagem();

    AnaliseTexto& T() { return *t_; }
    Item* I(int i) { return t_->Itens[i]; }
    AnalisePalavra* A(int i) { return t_->Itens[i]->Analise; }
    int Fim() const { return t_->NumItens; }
    // Replaces the readings of item i.
    void Le(int i, std::vector<L> leituras);
    // Forgets every object and class bit, then dispatches every item again.
    void Desambigua();
    // Item i alone gets a fresh object and is dispatched; the class bits of
    // the other items stay as the test set them.
    AnalisePalavra* Dispara(int i);

private:
    std::unique_ptr<AnaliseTexto> t_;
    std::set<int> aMao_;  // items whose readings the test made
};

// VorInic with a trace file of the test's own.
class ComRevisao : public ::testing::Test {
protected:
    void SetUp() override;
    TracoTemporario traco;
};

}  // namespace cotejo::teste
