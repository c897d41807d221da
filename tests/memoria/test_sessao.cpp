// A whole host run of two lives whose memory runs out at every point in
// turn, and reviews on new threads, in this program and in a host that
// loads the library with dlopen: nothing aborts, no list loses a line, no
// failure passes for success, and no suggestion the filter takes out is
// handed on.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "FalhaAlocacao.h"
#include "cotejo.h"
#include "support/Processo.h"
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
// Slot 2's list, in UTF-8 with CR LF, with a line the reading keeps.
const std::string kLista2 = "p\xC3\xA3o\r\nRio de Janeiro\r\nuva\r\n";
const char* const kPalavrasLista2[] = {"p\xC3\xA3o", "Rio de Janeiro", "uva"};
const char* const kConsultas[] = {"cassa", "marua"};

// Whether the suggestion filter lets a word through for a query without
// capitals: not a word whose only reading is an abbreviation or an
// acronym, nor one in lower case whose every reading is a name or an
// acronym (the session's lists accept none of them).
bool PassaOFiltro(const std::string& palavra) {
    teste::SemFalhas fora;
    ListaDescr* l = VorMostraCategoria(palavra.c_str());
    if (!l) return true;
    const bool so = (l->Categoria == VOR_CAT_ABREV || l->Categoria == VOR_CAT_SIG2) && !l->Proximo;
    bool nomes = true;
    for (const Descritor* d = l; d; d = d->Proximo)
        nomes = nomes && (d->Categoria == VOR_CAT_NOM || d->Categoria == VOR_CAT_SIG || d->Categoria == VOR_CAT_SIG2);
    VorLiberaCategoria(l);
    const bool minuscula = std::none_of(palavra.begin(), palavra.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
    });
    return !so && !(nomes && minuscula);
}

// What the host saw of one session.
struct Sessao {
    std::vector<int> codigos;  // the exports' codes, in call order
    int revisoes[2] = {0, 0};
    std::string tracos[2];
    int adicao = -1, adicaoTardia = -1, rejeicao = -1, gravacao = -1, fechamento = -1;
    // Slot 2 in the first life; slots 1, 2 and 3 in the second.
    int adicao2 = -1, gravacao2 = -1;
    int semLista = -1;  // a save of slot 1's dictionary, which the second life never loads
    int segundaAbertura = -1, segundaAdicao = -1, segundaGravacao = -1, segundaRejeicao = -1;
    int segundaAdicao2 = -1, segundaGravacao2 = -1, segundoFechamento = -1;
    // For "cassa" and for "marua", one edit from the name "maria", which
    // the filter takes out.
    uint32_t sugestoes[2] = {0, 0};
    std::string palavrasSugeridas[2];
    bool filtradas = true;  // every suggestion passes the filter
    std::string leituras;
};

class SessaoFalhaMemoria : public ::testing::Test {
protected:
    // The lists as a new session finds them.
    void Prepara() {
        teste::EscreveArquivo(dic, kLista);
        teste::EscreveArquivo(dic2, kLista2);
        teste::EscreveArquivo(rej, "ruim\n");
    }

    // Start, lexicon, lists in two slots, adds, reviews, suggestions,
    // readings, saves, close: every export a host uses; then an add to a
    // store the close released, and a second life that saves that store
    // without loading it, opens the saved lists again, adds, saves and
    // closes.
    Sessao Roda() {
        Sessao s;
        {
            teste::SemFalhas fora;
            s.codigos.reserve(32);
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
        anota(VorAbrirDicUsu(dic2.c_str(), 2, 1));
        s.adicao = anota(VorAdicionarDicUsu("xisto", 1, 1));
        s.adicao2 = anota(VorAdicionarDicUsu("kiwi", 2, 1));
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
        for (int c = 0; c < 2; ++c) {
            VorSemelhantes(kConsultas[c], &lista, &s.sugestoes[c], 1);
            teste::SemFalhas fora;
            for (uint32_t i = 0; i < s.sugestoes[c] && i < 100; ++i) {
                const std::string p(lista.palavras[i].letters, lista.palavras[i].length);
                s.palavrasSugeridas[c] += p + ",";
                s.filtradas = s.filtradas && PassaOFiltro(p);
            }
        }
        if (ListaDescr* l = VorMostraCategoria("casa")) {
            {
                teste::SemFalhas fora;
                for (const Descritor* d = l; d; d = d->Proximo) s.leituras += std::to_string(d->Categoria) + ",";
            }
            VorLiberaCategoria(l);
        }
        s.gravacao = anota(VorSalvarDicUsu(dic.c_str(), 1, 1));
        s.gravacao2 = anota(VorSalvarDicUsu(dic2.c_str(), 2, 1));
        s.adicaoTardia = anota(VorAdicionarDicUsu("yak", 1, 1));
        s.fechamento = anota(VorFechaJDV());

        // The second life saves slot 1's dictionary, which the close released
        // and nothing loads again, before it adds: a save refused, also of
        // the word the store took while released, that the close must not
        // take for its own.
        anota(VorAdicionarDicUsu("trigo", 1, 1));
        anota(VorInic(0, traco.c_str(), &lista));
        anota(VorAbrirDicBas(lexico.c_str(), 1));
        s.semLista = VorSalvarDicUsu(dic.c_str(), 1, 1);
        s.segundaAbertura = anota(VorAbrirDicUsu(dic.c_str(), 3, 1));
        anota(VorAbrirDicRej(rej.c_str(), 1));
        anota(VorAbrirDicUsu(dic2.c_str(), 2, 1));
        s.segundaAdicao = anota(VorAdicionarDicUsu("zinco", 3, 1));
        char pior[] = "pior";
        s.segundaRejeicao = anota(VorAdicionarDicRej(pior, 1));
        s.segundaAdicao2 = anota(VorAdicionarDicUsu("lima", 2, 1));
        VorRevisar(kTextos[0], 0, 2, 0xFFFFFFFF);
        s.segundaGravacao = anota(VorSalvarDicUsu(dic.c_str(), 3, 1));
        s.segundaGravacao2 = anota(VorSalvarDicUsu(dic2.c_str(), 2, 1));
        s.segundoFechamento = anota(VorFechaJDV());
        return s;
    }

    // The lists after the run: every line they held is still there, and
    // every word a call said it added and a save said it saved. A word
    // saved in the first life stays through the second.
    void ConfereListas(const Sessao& s, long n) {
        const std::string dic = teste::LeArquivo(this->dic);
        const std::string dic2 = teste::LeArquivo(this->dic2);
        const std::string rej = teste::LeArquivo(this->rej);
        const auto tem = [](const std::string& arquivo, const std::string& palavra) {
            return ("\n" + arquivo).find("\n" + palavra + "\n") != std::string::npos ||
                   ("\n" + arquivo).find("\n" + palavra + "\r\n") != std::string::npos;
        };
        for (const char* p : kPalavrasLista) EXPECT_TRUE(tem(dic, p)) << p << " lost at allocation " << n;
        for (const char* p : kPalavrasLista2) EXPECT_TRUE(tem(dic2, p)) << p << " lost at allocation " << n;
        EXPECT_TRUE(tem(rej, "ruim")) << "allocation " << n;
        const bool salvo = s.gravacao == 0 || s.fechamento == 0;
        EXPECT_TRUE(s.adicao != 0 || !salvo || tem(dic, "xisto")) << "allocation " << n;
        EXPECT_TRUE(s.adicaoTardia != 0 || s.fechamento != 0 || tem(dic, "yak")) << "allocation " << n;
        EXPECT_TRUE(s.rejeicao != 0 || s.fechamento != 0 || tem(rej, "pessima")) << "allocation " << n;
        EXPECT_TRUE(s.adicao2 != 0 || s.gravacao2 != 0 || tem(dic2, "kiwi")) << "allocation " << n;
        EXPECT_TRUE(s.segundaAdicao != 0 || s.segundaGravacao != 0 || tem(dic, "zinco")) << "allocation " << n;
        EXPECT_TRUE(s.segundaRejeicao != 0 || s.segundoFechamento != 0 || tem(rej, "pior")) << "allocation " << n;
        EXPECT_TRUE(s.segundaAdicao2 != 0 || s.segundaGravacao2 != 0 || tem(dic2, "lima")) << "allocation " << n;
        // Only words are added: the files hold no line beyond them.
        EXPECT_LE(std::count(dic.begin(), dic.end(), '\n'), 9) << "allocation " << n;
        EXPECT_LE(std::count(dic2.begin(), dic2.end(), '\n'), 5) << "allocation " << n;
    }

    // Each answer is the normal one or a failure: a review 100 or its
    // normal count and trace (when every call before it went as normal),
    // no suggestions or the normal ones, no readings or the normal ones.
    void ConfereRespostas(const Sessao& s, const Sessao& normal, long n) {
        ASSERT_EQ(s.codigos.size(), normal.codigos.size());
        EXPECT_TRUE(s.codigos[0] == 0 || s.codigos[0] == 3) << "allocation " << n;
        const bool montagemNormal = std::equal(s.codigos.begin(), s.codigos.begin() + 10, normal.codigos.begin());
        bool anterioresNormais = montagemNormal;
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(s.revisoes[i] == 100 || s.revisoes[i] == normal.revisoes[i] || !anterioresNormais)
                << "review " << i << " at allocation " << n << ": " << s.revisoes[i];
            if (anterioresNormais && s.revisoes[i] == normal.revisoes[i]) {
                EXPECT_EQ(s.tracos[i], normal.tracos[i]) << "review " << i << " at allocation " << n;
            }
            anterioresNormais = anterioresNormais && s.revisoes[i] == normal.revisoes[i];
        }
        for (int c = 0; c < 2; ++c) {
            if (montagemNormal && s.sugestoes[c] != 0) {
                EXPECT_EQ(s.palavrasSugeridas[c], normal.palavrasSugeridas[c]) << kConsultas[c] << ", allocation " << n;
            }
        }
        EXPECT_TRUE(s.filtradas) << "allocation " << n << ": " << s.palavrasSugeridas[0] << " " << s.palavrasSugeridas[1];
        EXPECT_EQ(s.semLista, VOR_ERRO_SEM_LISTA) << "allocation " << n;
        if (montagemNormal && !s.leituras.empty()) {
            EXPECT_EQ(s.leituras, normal.leituras) << "allocation " << n;
        }
    }

    teste::PastaTemporaria pasta;
    const std::string traco = pasta.Caminho("traco.txt");
    const std::string dic = pasta.Caminho("dic.txt"), dic2 = pasta.Caminho("dic2.txt"), rej = pasta.Caminho("rej.txt");
    const std::string lexico = std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex";
    ListaSugestoes lista{};
};

// make test runs every other single failure and lasting failures from
// every point up to the 2000th, then more sparsely; the whole sweep
// (COTEJO_VARREDURA_COMPLETA=1, make test-memoria) runs every point.
TEST_F(SessaoFalhaMemoria, EveryAllocationOfARunFailsInTurn) {
    Prepara();
    Arma(LONG_MAX, false);
    const Sessao normal = Roda();
    const long alocacoes = teste::Contadas();
    Desarma();
    ASSERT_EQ(normal.codigos, std::vector<int>(normal.codigos.size(), 0));
    ASSERT_GT(normal.revisoes[0], 0);
    ASSERT_GT(normal.sugestoes[0], 0u);
    ASSERT_EQ(normal.sugestoes[1], 0u);
    ASSERT_FALSE(normal.leituras.empty());
    const char* completa = std::getenv("COTEJO_VARREDURA_COMPLETA");
    const bool toda = completa && std::strcmp(completa, "1") == 0;
    long pontos = 0, fechamentosFalhos = 0, semSugestoes = 0, revisoesFalhas = 0;
    for (int modo = 0; modo < 2; ++modo) {
        const bool seguintes = modo == 1;
        for (long n = 0; n < alocacoes; n += toda ? 1 : seguintes ? (n >= 2000 ? n / 50 : 1) : 2) {
            Prepara();
            Arma(n, seguintes);
            const Sessao s = Roda();
            Desarma();
            ++pontos;
            fechamentosFalhos += s.fechamento != 0 || s.segundoFechamento != 0;
            semSugestoes += s.sugestoes[0] == 0;
            revisoesFalhas += s.revisoes[0] == 100 || s.revisoes[1] == 100;
            ConfereListas(s, n);
            ConfereRespostas(s, normal, n);
            if (HasFailure()) return;
        }
    }
    RecordProperty("allocations_per_run", std::to_string(alocacoes));
    RecordProperty("points", std::to_string(pontos));
    std::printf("%ld allocations per run, %ld injection points; a close told a failed save at %ld, the suggestions "
                "were none at %ld, a review gave 100 at %ld\n",
                alocacoes, pontos, fechamentosFalhos, semSugestoes, revisoesFalhas);
}

// A process's first parse with memory running out from its nth allocation
// on, each n in a new process: the parse's memory has never been asked for
// before, and the process lives to give 100 or the normal answer.
TEST(PrimeiraAnaliseFalhaMemoria, FirstParseOfAProcess) {
    enum { Cem = 200, Normal, SemFalha, Outra };
    const auto revisa = [](long n) {
        return teste::RodaEmFilho([n] {
            teste::TracoTemporario traco;
            if (VorInic(0, traco.Caminho().c_str(), nullptr) != 0 ||
                VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/exemplos.lex").c_str(), 0) != 0)
                return static_cast<int>(Outra);
            if (n < 0) return VorRevisar(kTextos[0], 0, 0, 0xFFFFFFFF);
            Arma(n, true);
            const int r = VorRevisar(kTextos[0], 0, 0, 0xFFFFFFFF);
            const bool falhou = teste::Falhou();
            Desarma();
            if (!falhou) return static_cast<int>(SemFalha);
            return static_cast<int>(r == 100 ? Cem : r > 0 && r < 100 ? Normal : Outra);
        });
    };
    const int normal = revisa(-1);
    ASSERT_GT(normal, 0);
    ASSERT_LT(normal, 100);
    long pontos = 0;
    int cem = 0;
    for (long n = 0;; n += n >= 200 ? n / 20 : 1) {
        const int r = revisa(n);
        ++pontos;
        ASSERT_TRUE(r == Cem || r == Normal || r == SemFalha) << "allocation " << n << ": " << r;
        cem += r == Cem;
        if (r == SemFalha) break;
    }
    EXPECT_GT(cem, 0);
    std::printf("%ld injection points, %d first parses gave 100\n", pontos, cem);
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
