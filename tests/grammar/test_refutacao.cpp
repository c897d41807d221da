// The test before the search on a lexicon of a few words: hand-made
// sentences that each chart refutes, and others it must let through, each
// checked against the search alone at a budget it never reaches.
#include <gtest/gtest.h>

#include <string>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "cotejo.h"
#include "items/LinhasTraco.h"
#include "parser/BuscaCasamento.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

enum Esperado { NAO, SEM_FORMAS, COM_FORMAS };

struct Caso {
    const char* frase;
    Esperado refutada;
    int analises;  // of the search alone
};

// A line's text, its line end left out.
bool TemLinha(const std::string& traco, const std::string& formato) {
    return traco.find(formato.substr(0, formato.find_last_not_of("\r\n") + 1)) != std::string::npos;
}

const Caso kCasos[] = {
    // Each verb type's sentence parses through its own verb element alone,
    // so the chart refutes it if it asks a verb leaf for another type.
    {"O menino dormiu.", NAO, 1},
    {"O menino \xE9 alto.", NAO, 1},
    {"O menino comprou o livro.", NAO, 1},
    {"O menino deu o livro para a menina.", NAO, 1},
    {"O menino gostou de livros.", NAO, 1},
    // A reduced clause: its period is held to the infinitive, which tells it
    // from the period above it, and its verb must be one.
    {"O menino quer comprar o livro.", NAO, 2},
    // Agreement is left out of the charts: an error of it is searched.
    {"O menino \xE9 alta.", NAO, 0},
    // No verb, or elements no rule puts in this order.
    {"Para o menino alto.", SEM_FORMAS, 0},
    {"Livro o dormiu menino.", SEM_FORMAS, 0},
    // Covered with no forms; the reduced clause's verb is finite.
    {"O menino quer comprou o livro.", COM_FORMAS, 0},
};

TEST(Refutacao, RefutesWhatNoSearchParsesAndLetsTheRestThrough) {
    teste::TracoTemporario traco;
    VerificadorGlobal.CaminhoDicBas[0] = '\0';
    ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/refutacao.lex").c_str(), 0), 0);
    const LimitesBusca salvos = LimitesPadrao;
    ContasBusca contas;
    LimitesPadrao.relatorio = &contas;
    for (const Caso& c : kCasos) {
        LimitesPadrao.testaAntes = true;
        LimitesPadrao.passos = salvos.passos;
        traco.Esvazia();
        EXPECT_EQ(VorRevisar(c.frase, 0, 0, 0), c.analises) << c.frase;
        EXPECT_EQ(contas.refutada, c.refutada != NAO) << c.frase;
        const std::string t = traco.Conteudo();
        EXPECT_EQ(TemLinha(t, COTEJO_LINHA_DISPENSADA_SEM_FORMAS), c.refutada == SEM_FORMAS) << c.frase;
        EXPECT_EQ(TemLinha(t, COTEJO_LINHA_DISPENSADA_COM_FORMAS), c.refutada == COM_FORMAS) << c.frase;

        LimitesPadrao.testaAntes = false;
        LimitesPadrao.passos = 10 * salvos.passos;
        EXPECT_EQ(VorRevisar(c.frase, 0, 0, 0), c.analises) << c.frase;
        EXPECT_FALSE(contas.cortada) << c.frase;
    }
    LimitesPadrao = salvos;
    VorFechaJDV();
}

}  // namespace
}  // namespace cotejo
