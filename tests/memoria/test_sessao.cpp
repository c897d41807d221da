// A whole host session whose memory runs out at every point in turn, and
// reviews on new threads, in this program and in a host that loads the
// library with dlopen: nothing aborts, no list loses a word, and no
// failure passes for success.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "FalhaAlocacao.h"
#include "cotejo.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

using teste::Arma;
using teste::Desarma;

const char* const kTextos[] = {
    "Eu gosto da casa bonita.",
    "Xyz, Maria, am\xE1-lo-ei e o sr. Dr. muito bonitos.",
};
const std::string kLista = "casa\nmesa\nbola\nzebra\ngato\nS\xE3o Paulo\n";
const char* const kPalavrasLista[] = {"casa", "mesa", "bola", "zebra", "gato", "S\xE3o Paulo"};

// What the host saw of one session.
struct Sessao {
    std::vector<int> codigos;  // the exports' codes, in call order
    int revisoes[2] = {0, 0};
    std::string tracos[2];
    int adicao = -1, adicaoTardia = -1, rejeicao = -1, gravacao = -1, fechamento = -1;
    uint32_t sugestoes = 0;
    std::string palavrasSugeridas;
    std::string leituras;
};

class SessaoFalhaMemoria : public ::testing::Test {
protected:
    // The lists as a new session finds them.
    void Prepara() {
        teste::EscreveArquivo(dic, kLista);
        teste::EscreveArquivo(rej, "ruim\n");
    }

    // Start, lexicon, lists, adds, reviews, suggestions, readings, save,
    // close: every export a host uses.
    Sessao Roda() {
        Sessao s;
        {
            teste::SemFalhas fora;
            s.codigos.reserve(16);
        }
        const auto anota = [&](int codigo) {
            teste::SemFalhas fora;
            s.codigos.push_back(codigo);
            return codigo;
        };
        anota(VorInic(0, traco.c_str(), &lista));
        anota(VorMensagens());
        anota(VorAbrirDicBas(lexico.c_str(), 1));
        anota(VorAbrirDicUsu(dic.c_str(), 1, 1));
        anota(VorAbrirDicRej(rej.c_str(), 1));
        s.adicao = anota(VorAdicionarDicUsu("xisto", 1, 1));
        anota(VorAdicionarIgnorar("ignorada", 1));
        char pessima[] = "pessima";
        s.rejeicao = anota(VorAdicionarDicRej(pessima, 1));
        for (int i = 0; i < 2; ++i) {
            {
                teste::SemFalhas fora;
                teste::EscreveArquivo(traco, "");
            }
            s.revisoes[i] = VorRevisar(kTextos[i], 0, 1, 0xFFFFFFFF);
            teste::SemFalhas fora;
            s.tracos[i] = teste::LeArquivo(traco);
        }
        VorSemelhantes("cassa", &lista, &s.sugestoes, 1);
        {
            teste::SemFalhas fora;
            for (uint32_t i = 0; i < s.sugestoes && i < 100; ++i)
                s.palavrasSugeridas += std::string(lista.palavras[i].letters, lista.palavras[i].length) + ",";
        }
        if (ListaDescr* l = VorMostraCategoria("casa")) {
            {
                teste::SemFalhas fora;
                for (const Descritor* d = l; d; d = d->Proximo) s.leituras += std::to_string(d->Categoria) + ",";
            }
            VorLiberaCategoria(l);
        }
        s.gravacao = anota(VorSalvarDicUsu(dic.c_str(), 1, 1));
        s.adicaoTardia = anota(VorAdicionarDicUsu("yak", 1, 1));
        s.fechamento = anota(VorFechaJDV());
        return s;
    }

    // The lists after the session: every word they held is still there,
    // and every word a call said it added and a save said it saved.
    void ConfereListas(const Sessao& s, long n) {
        const std::string dic = teste::LeArquivo(this->dic);
        const std::string rej = teste::LeArquivo(this->rej);
        const auto tem = [](const std::string& arquivo, const std::string& palavra) {
            return ("\n" + arquivo).find("\n" + palavra + "\n") != std::string::npos ||
                   ("\n" + arquivo).find("\n" + palavra + "\r\n") != std::string::npos;
        };
        for (const char* p : kPalavrasLista) EXPECT_TRUE(tem(dic, p)) << p << " lost at allocation " << n;
        EXPECT_TRUE(tem(rej, "ruim")) << "allocation " << n;
        const bool salvo = s.gravacao == 0 || s.fechamento == 0;
        EXPECT_TRUE(s.adicao != 0 || !salvo || tem(dic, "xisto")) << "allocation " << n;
        EXPECT_TRUE(s.adicaoTardia != 0 || s.fechamento != 0 || tem(dic, "yak")) << "allocation " << n;
        EXPECT_TRUE(s.rejeicao != 0 || s.fechamento != 0 || tem(rej, "pessima")) << "allocation " << n;
    }

    // Each answer is the normal one or a failure: a review 100 or its
    // normal count and trace (when every call before it went as normal),
    // no suggestions or the normal ones, no readings or the normal ones.
    void ConfereRespostas(const Sessao& s, const Sessao& normal, long n) {
        ASSERT_EQ(s.codigos.size(), normal.codigos.size());
        EXPECT_TRUE(s.codigos[0] == 0 || s.codigos[0] == 3) << "allocation " << n;
        const bool montagemNormal = std::equal(s.codigos.begin(), s.codigos.begin() + 8, normal.codigos.begin());
        bool anterioresNormais = montagemNormal;
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(s.revisoes[i] == 100 || s.revisoes[i] == normal.revisoes[i] || !anterioresNormais)
                << "review " << i << " at allocation " << n << ": " << s.revisoes[i];
            if (anterioresNormais && s.revisoes[i] == normal.revisoes[i]) {
                EXPECT_EQ(s.tracos[i], normal.tracos[i]) << "review " << i << " at allocation " << n;
            }
            anterioresNormais = anterioresNormais && s.revisoes[i] == normal.revisoes[i];
        }
        if (montagemNormal && s.sugestoes != 0) {
            EXPECT_EQ(s.palavrasSugeridas, normal.palavrasSugeridas) << "allocation " << n;
        }
        if (montagemNormal && !s.leituras.empty()) {
            EXPECT_EQ(s.leituras, normal.leituras) << "allocation " << n;
        }
    }

    teste::PastaTemporaria pasta;
    const std::string traco = pasta.Caminho("traco.txt");
    const std::string dic = pasta.Caminho("dic.txt"), rej = pasta.Caminho("rej.txt");
    const std::string lexico = std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex";
    ListaSugestoes lista{};
};

TEST_F(SessaoFalhaMemoria, EveryAllocationOfASessionFailsInTurn) {
    Prepara();
    Arma(LONG_MAX, false);
    const Sessao normal = Roda();
    const long alocacoes = teste::Contadas();
    Desarma();
    ASSERT_EQ(normal.codigos, std::vector<int>(normal.codigos.size(), 0));
    ASSERT_GT(normal.revisoes[0], 0);
    ASSERT_GT(normal.sugestoes, 0u);
    ASSERT_FALSE(normal.leituras.empty());
    long pontos = 0;
    for (int modo = 0; modo < 2; ++modo) {
        const bool seguintes = modo == 1;
        for (long n = 0; n < alocacoes; n += seguintes && n >= 2000 ? n / 50 : 1) {
            Prepara();
            Arma(n, seguintes);
            const Sessao s = Roda();
            Desarma();
            ++pontos;
            ConfereListas(s, n);
            ConfereRespostas(s, normal, n);
            if (HasFailure()) return;
        }
    }
    RecordProperty("allocations_per_session", std::to_string(alocacoes));
    RecordProperty("points", std::to_string(pontos));
    std::printf("%ld allocations per session, %ld injection points\n", alocacoes, pontos);
}

// A thread's first review with memory running out gives 100 or the normal
// answer, and the process lives: the library holds no thread-local object
// that a new thread must allocate.
template <typename Revisa>
void RevisaEmFiosNovos(Revisa revisa, int normal) {
    int falhas = 0;
    for (long n = 0;; ++n) {
        int r = -1;
        bool falhou = false;
        std::thread([&] {
            Arma(n, true);
            r = revisa();
            falhou = teste::Falhou();
            Desarma();
        }).join();
        ASSERT_TRUE(r == 100 || r == normal) << "allocation " << n << ": " << r;
        falhas += r == 100;
        if (!falhou) {
            std::printf("%ld injection points, %d reviews gave 100\n", n + 1, falhas);
            break;
        }
    }
    EXPECT_GT(falhas, 0);
}

TEST(FioNovoFalhaMemoria, FirstReviewOnANewThread) {
    teste::TracoTemporario traco;
    ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex").c_str(), 0), 0);
    const auto revisa = [] { return VorRevisar(kTextos[0], 0, 0, 0xFFFFFFFF); };
    const int normal = revisa();
    ASSERT_GT(normal, 0);
    RevisaEmFiosNovos(revisa, normal);
    VorFechaJDV();
}

// The same in a host that loads the library itself: its own copy, whose
// thread-local block a new thread would have to allocate.
TEST(FioNovoFalhaMemoria, FirstReviewOnANewThreadOfAHostThatLoadsTheLibrary) {
    void* biblioteca = dlopen(COTEJO_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(biblioteca, nullptr) << dlerror();
    const auto inic = reinterpret_cast<decltype(&VorInic)>(dlsym(biblioteca, "VorInic"));
    const auto abre = reinterpret_cast<decltype(&VorAbrirDicBas)>(dlsym(biblioteca, "VorAbrirDicBas"));
    const auto revisar = reinterpret_cast<decltype(&VorRevisar)>(dlsym(biblioteca, "VorRevisar"));
    const auto fecha = reinterpret_cast<decltype(&VorFechaJDV)>(dlsym(biblioteca, "VorFechaJDV"));
    ASSERT_TRUE(inic && abre && revisar && fecha);
    teste::TracoTemporario traco;
    ASSERT_EQ(inic(0, traco.Caminho().c_str(), nullptr), 0);
    ASSERT_EQ(abre((std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex").c_str(), 0), 0);
    const auto revisa = [&] { return revisar(kTextos[0], 0, 0, 0xFFFFFFFF); };
    const int normal = revisa();
    ASSERT_GT(normal, 0);
    RevisaEmFiosNovos(revisa, normal);
    fecha();
}

}  // namespace
}  // namespace cotejo
