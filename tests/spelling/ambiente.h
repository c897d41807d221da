// A started engine and a scratch folder for the word-list suites.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "cotejo.h"
#include "spelling/Grafia.h"
#include "support/Traco.h"

namespace cotejo {
namespace teste {

inline void Escreve(const std::string& caminho, const std::string& bytes) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f << bytes;
}

inline std::string Le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline bool Existe(const std::string& caminho) {
    struct stat st;
    return ::stat(caminho.c_str(), &st) == 0;
}

// UTF-16LE with its byte-order mark, each byte widened to a unit.
inline std::string Utf16(const std::string& texto) {
    std::string r = "\xFF\xFE";
    for (char c : texto) {
        r += c;
        r += '\0';
    }
    return r;
}

// The spelling verdict of a word; the engine's code through err.
inline bool Certa(const char* palavra, int fatia, uint32_t mascara, uint32_t* err = nullptr) {
    Palavra p{};
    p.length = static_cast<uint8_t>(std::strlen(palavra));
    std::memcpy(p.letters, palavra, p.length);
    uint32_t e = 77;
    const bool r = VerificaGrafia(&p, &e, static_cast<uint32_t>(fatia), mascara);
    if (err) *err = e;
    return r;
}

class AmbienteListas : public ::testing::Test {
protected:
    void SetUp() override {
        char modelo[] = "/tmp/cotejo-listas-XXXXXX";
        ASSERT_NE(::mkdtemp(modelo), nullptr);
        pasta_ = modelo;
        ASSERT_EQ(VorInic(0, (pasta_ + "/traco.txt").c_str(), &lista_), 0);
    }
    void TearDown() override {
        VorFechaJDV();
        std::string cmd = "rm -rf '" + pasta_ + "'";
        (void)std::system(cmd.c_str());
    }
    std::string Caminho(const std::string& nome) const { return pasta_ + "/" + nome; }
    // A file with the given bytes; its path.
    std::string Arquivo(const std::string& nome, const std::string& bytes) {
        const std::string c = Caminho(nome);
        Escreve(c, bytes);
        return c;
    }
    // The names in the scratch folder.
    std::set<std::string> Nomes() const { return NomesNaPasta(pasta_); }

    std::string pasta_;
    ListaSugestoes lista_{};
};

}  // namespace teste
}  // namespace cotejo

#include "lexicon/Automato.h"

namespace cotejo {
namespace teste {

// The scratch folder and the small spelling lexicon open.
class AmbienteLexico : public AmbienteListas {
protected:
    void SetUp() override {
        AmbienteListas::SetUp();
        uint32_t err = 0;
        AbreDicBasico(COTEJO_FIXTURES_BIN "/ortografia.lex", &err);
        ASSERT_EQ(err, 0u);
        ASSERT_TRUE(LexicoBasico.Aberto);
    }
};

}  // namespace teste
}  // namespace cotejo
