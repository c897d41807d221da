// Many host threads at once, mixing every export on shared and separate
// slots: each answer is the one the same call gives alone, and the host's
// one suggestion buffer never holds a mix of two calls.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

using teste::LeArquivo;

constexpr int kLinhas = 8;        // host threads
constexpr int kOperacoes = 140;   // calls per thread
constexpr int kTiposOperacao = 7;

const char* const kTextos[] = {
    "Ele comprou p\xE3o no super-mercado.",  // its prefix rule writes a suggestion
    "Eu gosto da casa.", "Eu gosto de casas.", "A casa.", "O auto-pe\xE7" "a e a anti-a\xE9rea.", "Eu gosto.",
};
const char* const kParecidas[] = {"escolla", "navyo", "pessa", "mercadu", "kasa"};
const char* const kComLeituras[] = {"casa", "gosto", "o", "navio", "nada"};

template <class T, std::size_t N>
const T& Escolhe(const T (&tabela)[N], int i) {
    return tabela[i % N];
}

// The buffer the fixture registered with VorInic.
ListaSugestoes* Registrada = nullptr;

// The buffer is the host's, one for the process, and a review of another
// thread may write into it as soon as a call returns: the test reads it
// under the lock every writer of the buffer holds. A pause before the
// reading, as a slow host would make, widens the time in which a write
// that bypasses the lock would show.
std::string Semelhantes(const char* palavra, int modo, int fatia,
                        std::chrono::microseconds pausa = std::chrono::microseconds(0)) {
    SeguraTrava lex(TravaLexico);
    VorSetarSemelhantes(modo);
    uint32_t n = 0;
    VorSemelhantes(palavra, nullptr, &n, fatia);
    if (pausa.count()) std::this_thread::sleep_for(pausa);
    std::string r = std::to_string(n) + ":";
    for (uint32_t i = 0; i < n && i < 100; ++i) {
        const Palavra& p = Registrada->palavras[i];
        r += " " + std::string(p.letters, p.length < 45 ? p.length : 45) + "/" + std::to_string(p.info);
    }
    return r;
}

std::string Leituras(const char* palavra) {
    ListaDescr* lista = VorMostraCategoria(palavra);
    std::string r = "-";
    for (const Descritor* d = lista; d; d = d->Proximo)
        r += std::string(d->Forma ? d->Forma : "") + "/" + std::to_string(d->Categoria) + "/" +
             (d->Lema ? d->Lema : "") + "/" + std::to_string(d->Codigo) + "." + std::to_string(d->Ordem) + ";";
    VorLiberaCategoria(lista);
    return r;
}

// A word no list holds yet and no review or search comes near.
std::string Nova(int rodada, int linha, int i) {
    std::string w = "zq";
    w += static_cast<char>('a' + rodada);
    w += static_cast<char>('a' + linha);
    for (int k = 0; k < 3; ++k, i /= 26) w += static_cast<char>('a' + i % 26);
    return w;
}

// Call i of a thread: on the shared slot 0 or on the thread's own.
int FatiaDa(int linha, int i) { return (i / kTiposOperacao) % 2 ? linha + 1 : 0; }

// 0 user dictionary 1, 1 rejected words, 2 ignore list.
int ListaDaAdicao(int i) { return (i / kTiposOperacao) % 3; }

class Concorrencia : public ::testing::Test {
protected:
    void SetUp() override {
        VerificadorGlobal.CaminhoDicBas[0] = '\0';
        Registrada = &sugestoes;
        ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), &sugestoes), 0);
        ASSERT_EQ(VorMensagens(), 0);
        ASSERT_EQ(VorAbrirDicBas(COTEJO_FIXTURES_BIN "/concorrencia.lex", 0), 0);
        for (int f = 0; f <= kLinhas; ++f) {
            teste::EscreveArquivo(Lista(f), "");
            teste::EscreveArquivo(Rejeitadas(f), "");
            // Loaded, so that a save of them is one of a list in both runs.
            if (f > 0) {
                ASSERT_EQ(VorAbrirDicUsu(Lista(f).c_str(), f, 1), 0);
                ASSERT_EQ(VorAbrirDicRej(Rejeitadas(f).c_str(), f), 0);
            }
        }
        // The shared slot's second dictionary: saved and opened again by
        // every thread, never added to.
        teste::EscreveArquivo(Comum(), "");
        ASSERT_EQ(VorAdicionarDicUsu("fixaum", 0, 2), 0);
        ASSERT_EQ(VorAdicionarDicUsu("fixadois", 0, 2), 0);
        ASSERT_EQ(VorSalvarDicUsu(Comum().c_str(), 0, 2), 0);
    }
    void TearDown() override { VorFechaJDV(); }

    std::string Lista(int fatia) const { return pasta.Caminho("lista" + std::to_string(fatia) + ".txt"); }
    std::string Rejeitadas(int fatia) const { return pasta.Caminho("rej" + std::to_string(fatia) + ".txt"); }
    std::string Comum() const { return pasta.Caminho("comum.txt"); }

    // Call i of thread linha in round rodada; its answer as text.
    std::string Opera(int rodada, int linha, int i) {
        const int fatia = FatiaDa(linha, i);
        const int propria = linha + 1;
        const int k = linha + i;
        switch (i % kTiposOperacao) {
        case 0:
            return std::to_string(VorRevisar(Escolhe(kTextos, k), 0, fatia, 0x2));
        case 1:
            return Semelhantes(Escolhe(kParecidas, k), k % 4, fatia);
        case 2:
            return Leituras(Escolhe(kComLeituras, k));
        case 3: {
            std::string w = Nova(rodada, linha, i);
            switch (ListaDaAdicao(i)) {
            case 0: return std::to_string(VorAdicionarDicUsu(w.c_str(), fatia, 1));
            case 1: return std::to_string(VorAdicionarDicRej(w.data(), fatia));
            default: return std::to_string(VorAdicionarIgnorar(w.c_str(), fatia));
            }
        }
        case 4: {
            const std::string caminho = fatia == 0 ? Comum() : Lista(propria);
            const int dicionario = fatia == 0 ? 2 : 1;
            const int salvo = VorSalvarDicUsu(caminho.c_str(), fatia, dicionario);
            return std::to_string(salvo) + std::to_string(VorAbrirDicUsu(caminho.c_str(), fatia, dicionario));
        }
        case 5: {
            const int salvo = VorSalvarDicRej(Rejeitadas(propria).c_str(), propria);
            return std::to_string(salvo) + std::to_string(VorAbrirDicRej(Rejeitadas(propria).c_str(), propria));
        }
        default: {
            // The lexicon's own path again opens nothing.
            uint16_t versao = 0;
            const int r = VorVersao(&versao);
            const int aberto = VorAbrirDicBas(COTEJO_FIXTURES_BIN "/concorrencia.lex", fatia);
            return std::to_string(r) + "/" + std::to_string(versao) + "/" + std::to_string(VorContinuar()) + "/" +
                   std::to_string(aberto);
        }
        }
    }

    // The words both rounds added to list `lista` of the thread's own slot.
    static std::set<std::string> Adicionadas(int linha, int lista) {
        std::set<std::string> r;
        for (int rodada = 0; rodada < 2; ++rodada)
            for (int i = 3; i < kOperacoes; i += kTiposOperacao)
                if (FatiaDa(linha, i) != 0 && ListaDaAdicao(i) == lista) r.insert(Nova(rodada, linha, i));
        return r;
    }
    static std::set<std::string> Linhas(const std::string& texto) {
        std::set<std::string> r;
        std::istringstream s(texto);
        for (std::string l; std::getline(s, l);) r.insert(l.substr(0, l.find('\r')));
        return r;
    }

    teste::PastaTemporaria pasta;
    teste::TracoTemporario traco;
    ListaSugestoes sugestoes{};
};

TEST_F(Concorrencia, EightThreadsGiveTheAnswersOfOne) {
    std::vector<std::vector<std::string>> sozinho(kLinhas), juntos(kLinhas);
    for (int t = 0; t < kLinhas; ++t)
        for (int i = 0; i < kOperacoes; ++i) sozinho[t].push_back(Opera(0, t, i));
    // The prefix sentence did write its suggestion, so the buffer is shared.
    ASSERT_EQ(VorRevisar(kTextos[0], 0, 0, 0), 0);
    ASSERT_EQ(sugestoes.quantidade, 1);
    ASSERT_EQ(std::string(sugestoes.palavras[0].letters, sugestoes.palavras[0].length), "supermercado");

    std::atomic<int> prontas{0};
    std::vector<std::thread> linhas;
    for (int t = 0; t < kLinhas; ++t)
        linhas.emplace_back([&, t] {
            for (++prontas; prontas < kLinhas;) std::this_thread::yield();
            for (int i = 0; i < kOperacoes; ++i) juntos[t].push_back(Opera(1, t, i));
        });
    for (std::thread& l : linhas) l.join();

    int diferentes = 0;
    for (int t = 0; t < kLinhas; ++t)
        for (int i = 0; i < kOperacoes; ++i)
            if (juntos[t][i] != sozinho[t][i] && ++diferentes <= 10)
                ADD_FAILURE() << "thread " << t << ", call " << i << ": " << juntos[t][i] << " alone: " << sozinho[t][i];
    EXPECT_EQ(diferentes, 0);

    // Every word added to a thread's own lists is in them, saved whole.
    for (int t = 0; t < kLinhas; ++t) {
        const int propria = t + 1;
        ASSERT_EQ(VorSalvarDicUsu(Lista(propria).c_str(), propria, 1), 0);
        EXPECT_EQ(Linhas(LeArquivo(Lista(propria))), Adicionadas(t, 0)) << "thread " << t;
        ASSERT_EQ(VorSalvarDicRej(Rejeitadas(propria).c_str(), propria), 0);
        EXPECT_EQ(Linhas(LeArquivo(Rejeitadas(propria))), Adicionadas(t, 1)) << "thread " << t;
    }
}

// The review's prefix rule writes its one suggestion into the buffer that
// VorSemelhantes fills: a review beside the searches never leaves its
// word among their suggestions.
TEST_F(Concorrencia, ReviewNeverWritesIntoASuggestionList) {
    const std::string sozinha = Semelhantes("escolla", 2, 0);
    ASSERT_EQ(sozinha.rfind("2:", 0), 0u) << sozinha;
    std::atomic<bool> fim{false};
    std::thread revisor([&] {
        for (int i = 0; i < 40; ++i) VorRevisar(kTextos[0], 0, 0, 0);
        fim = true;
    });
    int buscas = 0, erradas = 0;
    for (; !fim; ++buscas) {
        const std::string r = Semelhantes("escolla", 2, 0, std::chrono::microseconds(100));
        if (r != sozinha && ++erradas <= 5) ADD_FAILURE() << r;
        std::this_thread::sleep_for(std::chrono::microseconds(20));  // the review's turn at the lock
    }
    revisor.join();
    EXPECT_EQ(erradas, 0) << "of " << buscas;
    EXPECT_GT(buscas, 0);
}

}  // namespace
}  // namespace cotejo
