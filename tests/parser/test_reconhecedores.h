// The recognisers' suites: reviews of texts over the test lexicon
// reconhecedores.lst, with class bits and verb marks set by the test where
// it decides them, and leaves to run the recognisers on.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "parser/CatTerminal.h"
#include "parser/ReconhecedorNucleo.h"
#include "review/AnaliseTexto.h"
#include "support/Traco.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo::teste {

class Reconhecedores : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);
        VerificadorGlobal.CaminhoDicBas[0] = '\0';
        ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/reconhecedores.lex").c_str(), 0), 0);
    }
    void TearDown() override {
        folhas_.clear();
        t_.reset();
        VorFechaJDV();
    }

    // A new review of texto (Windows-1252); the leaves of the last one go.
    AnaliseTexto& Texto(const char* texto) {
        folhas_.clear();
        t_ = std::make_unique<AnaliseTexto>(VerificadorGlobal, texto, static_cast<uint32_t>(std::strlen(texto)), 0, 0);
        return *t_;
    }
    Item* I(int i) { return t_->Itens[i]; }
    int Fim() const { return t_->NumItens; }
    // The first item of this type, -1 when none.
    int DoTipo(uint8_t tipo) const {
        for (int i = 0; i < t_->NumItens; ++i)
            if (t_->Itens[i]->TipoItem == tipo) return i;
        return -1;
    }
    CatTerminal* Folha() {
        folhas_.push_back(std::make_unique<CatTerminal>(nullptr, t_.get()));
        return folhas_.back().get();
    }

    ReconhecedorNucleo rec;
    TracoTemporario traco;

private:
    std::unique_ptr<AnaliseTexto> t_;
    std::vector<std::unique_ptr<CatTerminal>> folhas_;
};

}  // namespace cotejo::teste
