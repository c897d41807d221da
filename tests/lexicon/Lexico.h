// Helpers of the lexicon suites: engine start-up, lexicons written on the fly.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Compilador.h"
#include "lexicon/JDV.h"

namespace cotejo::teste {

// A copy of a field of a packed record: the assertions take their arguments
// by reference, which a packed field cannot give.
template <class T>
T V(T x) {
    return x;
}

inline void IniciaMotor() {
    uint32_t err = 99;
    InicializaCorretor(&err);
    ASSERT_EQ(err, 0u);
    InicializaJDV(&err);
    ASSERT_EQ(err, 0u);
}

inline std::string CaminhoTemporario(const std::string& nome) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + "cotejo_" + std::to_string(getpid()) + "_" + info->name() + "_" + nome;
}

inline std::vector<uint8_t> Compila(const std::vector<std::string>& cadeias, const OpcoesCompilacao& opcoes = {}) {
    std::vector<uint8_t> imagem;
    std::string erro;
    EXPECT_TRUE(CompilaCadeias(cadeias, opcoes, &imagem, nullptr, &erro)) << erro;
    return imagem;
}

inline std::string Grava(const std::string& nome, const std::vector<uint8_t>& bytes) {
    std::string caminho = CaminhoTemporario(nome);
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return caminho;
}

inline std::string Fixture(const char* nome) { return std::string(COTEJO_FIXTURES_BIN) + "/" + nome; }

}  // namespace cotejo::teste
