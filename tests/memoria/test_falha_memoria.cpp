// Exports whose memory runs out at every point in turn.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "FalhaAlocacao.h"
#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"
#include "items/ArquivoTraco.h"
#include "base/Caracteres.h"
#include "spelling/Fatias.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

using teste::Arma;
using teste::Desarma;

struct Caso {
    const char* nome;
    const char* lexico;
    const char* texto;
};

// A parse-heavy text, and one with known, unknown, contracted, hyphenated
// and capitalised words, abbreviations, commas and a second sentence; both
// parse, so that a failure that passes for an answer shows.
const Caso kCasos[] = {
    {"parses", "orcamento.lex", "Emera au."},
    {"words", "exemplos.lex", "Eu gosto da casa bonita. Xyz, Maria, am\xE1-lo-ei e o sr. Dr. muito bonitos."},
};

class FalhaMemoria : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);
        ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/" + GetParam().lexico).c_str(), 0), 0);
        traco.Esvazia();
        normal = Revisa();
        tracoNormal = traco.Conteudo();
        ASSERT_TRUE(normal > 0 && normal <= 4);
        montagem = AlocacoesDaMontagem();
        ASSERT_GT(montagem, 0);
        RecordProperty("set_up_allocations", std::to_string(montagem));
    }
    void TearDown() override { VorFechaJDV(); }

    int Revisa() { return VorRevisar(GetParam().texto, 0, 0, 0xFFFFFFFF); }

    // How many allocations a review's set-up makes: VorRevisar's first ones.
    long AlocacoesDaMontagem() {
        const char* texto = GetParam().texto;
        SeguraTrava rev(TravaRevisao);
        // As in VorRevisar: the trace lines are gathered, not each appended
        // through a file opened for it.
        LoteTraco lote;
        Arma(LONG_MAX, false);
        AnaliseTexto* t =
            new AnaliseTexto(VerificadorGlobal, texto, static_cast<uint32_t>(std::strlen(texto)), 0, 0xFFFFFFFF);
        const long n = teste::Contadas();
        Desarma();
        delete t;
        return n;
    }

    // After a failure the next review is the normal one, trace and all.
    void ConfereSeguinte(long n) {
        traco.Esvazia();
        ASSERT_EQ(Revisa(), normal) << "after allocation " << n;
        ASSERT_EQ(traco.Conteudo(), tracoNormal) << "after allocation " << n;
    }

    teste::TracoTemporario traco;
    int normal = 0;
    std::string tracoNormal;
    long montagem = 0;
};

// One allocation of the set-up fails: the review fails with 100, or the
// failure cost nothing and the answer is the normal one.
TEST_P(FalhaMemoria, OneFailedAllocationOfTheSetUpGives100OrTheNormalAnswer) {
    for (long n = 0; n < montagem; ++n) {
        traco.Esvazia();
        Arma(n, false);
        const int r = Revisa();
        Desarma();
        ASSERT_TRUE(teste::Falhou()) << "allocation " << n;
        ASSERT_TRUE(r == 100 || r == normal) << "allocation " << n << " of " << montagem << ": " << r;
        if (r == normal) {
            EXPECT_EQ(traco.Conteudo(), tracoNormal) << "allocation " << n;
        }
        ConfereSeguinte(n);
    }
}

// Every allocation from one point on fails: 100, or the normal answer with
// its whole trace; never the parses counted before the run ran out.
TEST_P(FalhaMemoria, MemoryThatRunsOutGives100OrTheNormalAnswer) {
    int falhas = 0;
    for (long n = 0;; n += n < 2000 ? 1 : n / 50) {
        traco.Esvazia();
        Arma(n, true);
        const int r = Revisa();
        Desarma();
        if (!teste::Falhou()) {
            EXPECT_EQ(r, normal);
            break;
        }
        ASSERT_TRUE(r == 100 || r == normal) << "allocation " << n << ": " << r;
        if (r == normal) {
            EXPECT_EQ(traco.Conteudo(), tracoNormal) << "allocation " << n;
        }
        falhas += r == 100;
        ConfereSeguinte(n);
    }
    EXPECT_GT(falhas, 0);
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

INSTANTIATE_TEST_SUITE_P(Textos, FalhaMemoria, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Adding a word whose memory runs out: 0 and the word is in the user
// dictionary and accepted, or 6 and it is in neither.
TEST(FalhaMemoriaListas, AddingAWordTellsWhetherItWasAdded) {
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex").c_str(), 0), 0);
    for (long n = 0;; ++n) {
        const std::string palavra = "zyxw" + std::to_string(n);
        Arma(n, false);
        const int r = VorAdicionarDicUsu(palavra.c_str(), 2, 3);
        Desarma();
        Palavra p{};
        Cadeia2Palavra(&p, palavra.c_str());
        uint32_t err = 0;
        const bool noDicionario = EstaNoDicUsu(&p, &err, 2, 3);
        const bool aceita = VerificadorGlobal.PalavraErrada(palavra.c_str(), 2, 0xFFFFFFFF) == 0;
        if (r == 0) {
            EXPECT_TRUE(noDicionario && aceita) << "allocation " << n;
        } else {
            EXPECT_EQ(r, VOR_ERRO_MEMORIA) << "allocation " << n;
            EXPECT_FALSE(noDicionario || aceita) << "allocation " << n;
        }
        if (!teste::Falhou()) break;
    }
    VorFechaJDV();
}

TEST(FalhaMemoriaListas, IgnoringAWordTellsWhetherItWasAdded) {
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex").c_str(), 0), 0);
    for (long n = 0;; ++n) {
        const std::string palavra = "zyxv" + std::to_string(n);
        Arma(n, false);
        const int r = VorAdicionarIgnorar(palavra.c_str(), 2);
        Desarma();
        const bool aceita = VerificadorGlobal.PalavraErrada(palavra.c_str(), 2, 0xFFFFFFFF) == 0;
        if (r == 0) {
            EXPECT_TRUE(aceita) << "allocation " << n;
        } else {
            EXPECT_EQ(r, VOR_ERRO_MEMORIA) << "allocation " << n;
            EXPECT_FALSE(aceita) << "allocation " << n;
        }
        if (!teste::Falhou()) break;
    }
    VorFechaJDV();
}

// An open whose memory runs out, the stream's own included, says so: 6
// for a word list, 7 for the lexicon; never "cannot be opened".
TEST(FalhaMemoriaListas, OpensThatRunOutOfMemoryGiveTheMemoryCode) {
    teste::PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("lista.txt");
    teste::EscreveArquivo(lista, "casa\nmesa\n");
    const std::string lexico = std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex";
    const std::string copia = pasta.Caminho("copia.lex");
    teste::EscreveArquivo(copia, teste::LeArquivo(lexico));
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    struct { const char* nome; std::function<int(long)> abre; int memoria; } casos[] = {
        {"VorAbrirDicUsu", [&](long) { return VorAbrirDicUsu(lista.c_str(), 2, 3); }, 6},
        {"VorAbrirDicRej", [&](long) { return VorAbrirDicRej(lista.c_str(), 2); }, 6},
        // The same path twice opens nothing: the two copies take turns.
        {"VorAbrirDicBas", [&](long n) { return VorAbrirDicBas((n % 2 ? copia : lexico).c_str(), 2); }, 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (long n = 0;; ++n) {
            Arma(n, false);
            const int r = c.abre(n);
            Desarma();
            EXPECT_TRUE(r == 0 || r == c.memoria) << "allocation " << n << ": " << r;
            if (!teste::Falhou()) break;
        }
    }
    VorFechaJDV();
}

// After an open whose memory ran out no save writes over its file, not
// even over the file an editor put in the list's place since.
TEST(FalhaMemoriaListas, NoSaveWritesOverTheFileOfAnOpenThatRanOutOfMemory) {
    teste::PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("lista.txt"), nova = pasta.Caminho("nova.txt");
    for (long n = 0;; ++n) {
        teste::EscreveArquivo(lista, "casa\nmesa\n");
        ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
        Arma(n, false);
        const int r = VorAbrirDicUsu(lista.c_str(), 4, 5);
        const bool falhou = teste::Falhou();
        Desarma();
        if (r != 0) {
            teste::EscreveArquivo(nova, "casa\nmesa\n");
            ASSERT_EQ(std::rename(nova.c_str(), lista.c_str()), 0);
            ASSERT_EQ(VorAdicionarDicUsu("bola", 4, 5), 0);
            EXPECT_NE(VorSalvarDicUsu(lista.c_str(), 4, 5), 0) << "allocation " << n;
            EXPECT_EQ(teste::LeArquivo(lista), "casa\nmesa\n") << "allocation " << n;
        }
        VorFechaJDV();
        if (!falhou) break;
    }
}

}  // namespace
}  // namespace cotejo
