// Helpers of the lexicon suites: engine start-up, lexicons written on the fly.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// A file name of this test in a fresh folder of the process's own under
// the temporary folder (no name another user's leftovers could hold); the
// folder goes when the program ends.
inline std::string CaminhoTemporario(const std::string& nome) {
    static std::string pasta;
    if (pasta.empty()) {
        std::string modelo = ::testing::TempDir() + "cotejo-lexico-XXXXXX";
        if (!::mkdtemp(modelo.data())) return ::testing::TempDir() + "cotejo-sem-pasta/" + nome;
        pasta = modelo;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(pasta, ec);
        });
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return pasta + "/" + (info ? info->name() : "geral") + "_" + nome;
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
