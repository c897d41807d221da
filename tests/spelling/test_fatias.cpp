#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>

#include "ambiente.h"
#include "spelling/Fatias.h"
#include "spelling/Grafia.h"
#include "support/Processo.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

using teste::Certa;
using teste::Le;

class Fatias : public teste::AmbienteListas {
protected:
    std::string Salva(int fatia, int dicionario) {
        const std::string f = Arquivo("salvo.txt", "");
        EXPECT_EQ(VorSalvarDicUsu(f.c_str(), fatia, dicionario), 0);
        return Le(f);
    }
    std::string SalvaRejeitadas(int fatia) {
        const std::string f = Arquivo("rej.txt", "");
        EXPECT_EQ(VorSalvarDicRej(f.c_str(), fatia), 0);
        return Le(f);
    }
};

TEST_F(Fatias, ReloadKeepsEarlierWordsAccepted) {
    ASSERT_EQ(VorAbrirDicUsu(Arquivo("a.txt", "xis\ncasa\n").c_str(), 4, 1), 0);
    ASSERT_EQ(VorAbrirDicUsu(Arquivo("b.txt", "casa\n").c_str(), 4, 1), 0);
    EXPECT_EQ(Salva(4, 1), "casa\r\n");
    EXPECT_TRUE(Certa("xis", 4, 1));
    EXPECT_FALSE(Certa("xis", 3, 1));
}

TEST_F(Fatias, DictionaryMaskAndCapitals) {
    ASSERT_EQ(VorAdicionarDicUsu("xis", 0, 2), 0);
    ASSERT_EQ(VorAbrirDicUsu(Arquivo("n.txt", "\x8A" "arah\n").c_str(), 0, 4), 0);  // Šarah, capitalised
    struct { const char* palavra; uint32_t mascara; bool certa; } casos[] = {
        {"xis", 2, true},  {"xis", 3, true},  {"xis", 1, false},
        {"Xis", 1, true},  {"XIS", 0, true},  {"xIs", 0xFF, false},
        {"\x8A" "arah", 4, true}, {"\x8A" "arah", 3, false},
        {"\x8A" "ARAH", 0, true}, {"\x9A" "arah", 0xFF, false},
    };
    for (const auto& c : casos) EXPECT_EQ(Certa(c.palavra, 0, c.mascara), c.certa) << c.palavra << " " << c.mascara;
}

TEST_F(Fatias, RejectedWordsAreWrongAndStoredOnce) {
    char palavra[] = "Casa";
    EXPECT_EQ(VorAdicionarDicRej(palavra, 2), 0);
    EXPECT_STREQ(palavra, "casa");  // the host's string is lower-cased in place
    char outra[] = "CASA";
    EXPECT_EQ(VorAdicionarDicRej(outra, 2), 0);
    EXPECT_EQ(SalvaRejeitadas(2), "casa\r\n");
    ASSERT_EQ(VorAdicionarDicUsu("casa", 2, 1), 0);
    EXPECT_FALSE(Certa("casa", 2, 1));  // rejected beats accepted
    ASSERT_EQ(VorAdicionarDicUsu("casa", 3, 1), 0);
    EXPECT_TRUE(Certa("casa", 3, 1));   // other slots are not touched
}

TEST_F(Fatias, AccentedCapitalsAndTheThreeAddingExports) {
    char rej[] = "\xC1RVORE";  // ÁRVORE: only A to Z are lowered in place
    EXPECT_EQ(VorAdicionarDicRej(rej, 1), 0);
    EXPECT_STREQ(rej, "\xC1rvore");
    EXPECT_EQ(SalvaRejeitadas(1), "\xC1rvore\r\n");
    EXPECT_EQ(VorAdicionarIgnorar("\xC1RVORE", 1), 0);  // wholly lower case
    EXPECT_TRUE(Certa("\xE1rvore", 1, 0));
}

TEST_F(Fatias, FirstStoredEntryKeepsItsNumber) {
    ASSERT_EQ(VorAdicionarDicUsu("gato", 6, 2), 0);
    ASSERT_EQ(VorAdicionarIgnorar("gato", 6), 0);
    EXPECT_FALSE(Certa("gato", 6, 1));  // still dictionary 2's word
    ASSERT_EQ(VorAdicionarIgnorar("pato", 6), 0);
    ASSERT_EQ(VorAdicionarDicUsu("pato", 6, 2), 0);
    EXPECT_TRUE(Certa("pato", 6, 1));   // the ignore list's number 0 counts for any mask
}

TEST_F(Fatias, BadWordsAndBadNumbersChangeNothing) {
    EXPECT_EQ(VorAdicionarDicUsu("ca?a", 0, 1), VOR_ERRO_LETRA_INVALIDA);
    EXPECT_EQ(VorAdicionarIgnorar("ca sa", 0), VOR_ERRO_LETRA_INVALIDA);
    EXPECT_EQ(VorAdicionarDicUsu("casa", 11, 1), VOR_ERRO_INTERNO);
    EXPECT_EQ(VorAdicionarDicUsu("casa", -1, 1), VOR_ERRO_INTERNO);
    EXPECT_EQ(VorAdicionarDicUsu("casa", 0, 11), VOR_ERRO_INTERNO);
    EXPECT_EQ(VorAdicionarIgnorar("casa", 11), VOR_ERRO_INTERNO);
    char w[] = "casa";
    EXPECT_EQ(VorAdicionarDicRej(w, 12), VOR_ERRO_INTERNO);
    EXPECT_EQ(VorAbrirDicUsu(Arquivo("x.txt", "casa\n").c_str(), 0, -3), VOR_ERRO_INTERNO);
    EXPECT_EQ(VorAbrirDicRej(Arquivo("y.txt", "casa\n").c_str(), 11), VOR_ERRO_INTERNO);
    // A store that holds no list is not written over a file.
    const std::string vazio = Arquivo("salvo.txt", "minha\n");
    EXPECT_EQ(VorSalvarDicUsu(vazio.c_str(), 0, 1), VOR_ERRO_SEM_LISTA);
    EXPECT_EQ(Le(vazio), "minha\n");
    EXPECT_FALSE(Certa("casa", 0, 0xFFFFFFFF));
    uint32_t err = 0;
    EXPECT_FALSE(Certa("casa", 11, 1, &err));
    EXPECT_EQ(err, ErroInterno);
    EXPECT_FALSE(Certa("ca?a", 0, 1, &err));
    EXPECT_EQ(err, ErroLetraInvalida);
}

// A word longer than the 35 letters of a word record is refused by each
// adding export, and no piece of it is added; 35 letters are added whole.
TEST_F(Fatias, WordsLongerThanARecordAreRefusedWhole) {
    for (const std::string& longa : {std::string(36, 'y'), std::string(50, 'x')}) {
        SCOPED_TRACE(longa.size());
        EXPECT_EQ(VorAdicionarDicUsu(longa.c_str(), 0, 1), VOR_ERRO_PALAVRA_LONGA);
        EXPECT_EQ(VorAdicionarIgnorar(longa.c_str(), 0), VOR_ERRO_PALAVRA_LONGA);
        std::string rejeitada = longa;
        EXPECT_EQ(VorAdicionarDicRej(rejeitada.data(), 0), VOR_ERRO_PALAVRA_LONGA);
        EXPECT_FALSE(Certa(longa.substr(0, 35).c_str(), 0, 0xFFFFFFFF));
    }
    // Nothing was added: the stores hold no list to save.
    const std::string f = Arquivo("salvo.txt", "minha\n");
    EXPECT_EQ(VorSalvarDicUsu(f.c_str(), 0, 1), VOR_ERRO_SEM_LISTA);
    EXPECT_EQ(VorSalvarDicRej(f.c_str(), 0), VOR_ERRO_SEM_LISTA);
    EXPECT_EQ(VorAdicionarDicUsu(std::string(35, 'z').c_str(), 0, 1), 0);
    EXPECT_EQ(Salva(0, 1), std::string(35, 'z') + "\r\n");
}

TEST_F(Fatias, IgnoreListLivesUntilTheEngineIsReleased) {
    ASSERT_EQ(VorAdicionarIgnorar("hum", 7), 0);
    EXPECT_TRUE(Certa("hum", 7, 0));
    VorFechaJDV();
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    EXPECT_FALSE(Certa("hum", 7, 0));
}

TEST_F(Fatias, CloseSavesSlotOneOnlyToPathsUsedForIt) {
    // The last user-dictionary path was used for slot 0: it keeps its words.
    ASSERT_EQ(VorAdicionarDicUsu("um", 1, 1), 0);
    const std::string a = Arquivo("a.txt", "tres\n");
    ASSERT_EQ(VorAbrirDicUsu(a.c_str(), 3, 2), 0);
    const std::string b = Arquivo("b.txt", "");
    ASSERT_EQ(VorAdicionarDicUsu("zero", 0, 0), 0);
    ASSERT_EQ(VorSalvarDicUsu(b.c_str(), 0, 0), 0);
    VorFechaJDV();
    EXPECT_EQ(Le(b), "zero\r\n");
    EXPECT_EQ(Le(a), "tres\n");

    // Paths last used for slot 1 (and dictionary 1) get its words.
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    const std::string u = Arquivo("u.txt", "antes\n");
    const std::string r = Arquivo("r.txt", "ruim\n");
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAbrirDicRej(r.c_str(), 1), 0);
    ASSERT_EQ(VorAdicionarDicUsu("depois", 1, 1), 0);
    char pior[] = "pior";
    ASSERT_EQ(VorAdicionarDicRej(pior, 1), 0);
    EXPECT_EQ(VorFechaJDV(), 0);
    EXPECT_EQ(Le(u), "antes\ndepois\n");
    EXPECT_EQ(Le(r), "pior\nruim\n");

    // A rejected-list path used for another slot is left alone.
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAbrirDicRej(r.c_str(), 2), 0);
    EXPECT_EQ(VorFechaJDV(), 0);
    EXPECT_EQ(Le(r), "pior\nruim\n");
}

// A list that did not load whole is never written over its file, by a
// close or by a save; the words that did load stay in the store.
TEST_F(Fatias, ListThatDidNotLoadWholeIsNeverSavedOverItsFile) {
    const std::string cinco = "casa\nmesa\n" + std::string(50, 'a') + "\nzebra\nbola\n";
    std::string setentaMil;
    for (int i = 0; i < 70000; ++i) setentaMil += "w" + std::to_string(100000 + i) + "\n";
    struct { const char* nome; std::string lista; int codigo; int fechamentos; } casos[] = {
        {"linha de 50 letras", cinco, 2, 1},
        {"70.000 palavras", setentaMil, VOR_ERRO_LISTA_CHEIA, 1},
        {"fechar, VorInic, fechar", cinco, 2, 2},
        {"aberta inteira: fechar, VorInic, fechar", "casa\r\nmesa\r\n", 0, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string u = Arquivo("u.txt", c.lista);
        EXPECT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), c.codigo);
        for (int k = 0; k < c.fechamentos; ++k) {
            // The refused save is told; after a close nothing is at stake.
            EXPECT_EQ(VorFechaJDV(), k == 0 && c.codigo ? 1 : 0);
            ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
        }
        const std::string agora = Le(u);
        EXPECT_TRUE(agora == c.lista) << agora.size() << " bytes of " << c.lista.size();
    }

    const std::string u = Arquivo("u.txt", cinco);
    const std::string r = Arquivo("r.txt", "ruim\n" + std::string(50, 'r') + "\n");
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), VOR_ERRO_LEITURA);
    ASSERT_EQ(VorAbrirDicRej(r.c_str(), 1), VOR_ERRO_LEITURA);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), VOR_ERRO_ABERTURA);
    EXPECT_EQ(VorSalvarDicRej(r.c_str(), 1), VOR_ERRO_ABERTURA);
    EXPECT_EQ(Le(u), cinco);
    EXPECT_EQ(Salva(1, 1), "casa\r\nmesa\r\n");
    EXPECT_EQ(SalvaRejeitadas(1), "ruim\r\n");
    // A failed open of another store leaves the close its target; one that
    // replaced the target's own words leaves a target whose save the close
    // refuses, and says so.
    ASSERT_EQ(VorFechaJDV(), 0);
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    const std::string a = Arquivo("a.txt", "casa\n");
    ASSERT_EQ(VorAbrirDicUsu(a.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 2, 1), VOR_ERRO_LEITURA);
    ASSERT_EQ(VorFechaJDV(), 0);
    EXPECT_EQ(Le(a), "casa\nmesa\n");
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    ASSERT_EQ(VorAbrirDicUsu(a.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), VOR_ERRO_LEITURA);
    ASSERT_EQ(VorFechaJDV(), VOR_ERRO_ABERTURA);
    EXPECT_EQ(Le(a), "casa\nmesa\n");
    EXPECT_EQ(Le(u), cinco);
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);

    // A later load that succeeds makes the file a save target again.
    teste::Escreve(u, "casa\n");
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), 0);
    EXPECT_EQ(Le(u), "casa\nmesa\n");
}

// A close whose save fails says so, with the save's code, and still
// releases the engine: a list nobody may write, a disk that is full, a
// list that is not there.
TEST_F(Fatias, CloseTellsTheSaveThatFailed) {
    const std::string u = Arquivo("u.txt", "casa\n");
    const auto abre = [&] {
        ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
        ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
        ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    };
    abre();
    ASSERT_EQ(::chmod(u.c_str(), 0444), 0);
    EXPECT_EQ(VorFechaJDV(), VOR_ERRO_ABERTURA);
    EXPECT_FALSE(Certa("mesa", 1, 1)) << "the engine was released";
    ASSERT_EQ(::chmod(u.c_str(), 0644), 0);

    // The disk full after a few bytes.
    abre();
    const int cheio = teste::RodaEmFilho([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{4, 4};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return 100;
        return VorFechaJDV();
    });
    EXPECT_NE(cheio, 0);
    EXPECT_NE(cheio, 100);
    EXPECT_EQ(Le(u), "casa\n");
    EXPECT_EQ(VorFechaJDV(), 0);
    EXPECT_EQ(Le(u), "casa\nmesa\n");

    // A new user's list that the host did not create.
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    const std::string nova = Caminho("nova.txt");
    ASSERT_EQ(VorAbrirDicUsu(nova.c_str(), 1, 1), VOR_ERRO_ABERTURA);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    EXPECT_EQ(VorFechaJDV(), VOR_ERRO_ABERTURA);
    // Created before the close, it gets the words.
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    ASSERT_EQ(VorAbrirDicUsu(nova.c_str(), 1, 1), VOR_ERRO_ABERTURA);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    teste::Escreve(nova, "");
    EXPECT_EQ(VorFechaJDV(), 0);
    EXPECT_EQ(Le(nova), "mesa\r\n");
}

}  // namespace
}  // namespace cotejo

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "base/Caracteres.h"

namespace cotejo {
namespace {

Palavra P(const char* s) {
    Palavra p{};
    Cadeia2Palavra(&p, s);
    return p;
}

using teste::Certa;

class FatiasSemExportacao : public teste::AmbienteListas {};

TEST_F(FatiasSemExportacao, RemovalsKeepTheAcceptedWordsRight) {
    ASSERT_EQ(VorAdicionarDicUsu("gato", 0, 1), 0);
    ASSERT_EQ(VorAdicionarDicUsu("pato", 0, 1), 0);
    ASSERT_EQ(VorAdicionarIgnorar("pato", 0), 0);
    uint32_t err = 0;
    Palavra gato = P("GATO"), pato = P("pato"), rato = P("rato");
    VerificadorGlobal.RemoveDicUsu(&gato, &err, 0, 1);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(std::string(gato.letters, gato.length), "gato");  // lowered in place
    EXPECT_FALSE(Certa("gato", 0, 1));
    VerificadorGlobal.RemoveDicUsu(&pato, &err, 0, 1);
    EXPECT_TRUE(Certa("pato", 0, 1));   // still ignored
    VerificadorGlobal.RemoveIgnorar(&pato, &err, 0);
    EXPECT_EQ(err, 0u);
    EXPECT_FALSE(Certa("pato", 0, 1));
    VerificadorGlobal.RemoveDicUsu(&rato, &err, 0, 1);
    EXPECT_EQ(err, ErroAusente);
    char w[] = "rato";
    ASSERT_EQ(VorAdicionarDicRej(w, 0), 0);
    VerificadorGlobal.RemoveDicRej(&rato, &err, 0);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(ContaDicRej(&err, 0), 0);
}

TEST_F(FatiasSemExportacao, EmptyingTheIgnoreListInBatches) {
    for (int i = 0; i < 250; ++i) ASSERT_EQ(VorAdicionarIgnorar(("w" + std::to_string(i)).c_str(), 2), 0);
    ASSERT_EQ(VorAdicionarDicUsu("w7", 2, 1), 0);
    uint32_t err = 0;
    EXPECT_EQ(ContaIgnorar(&err, 2), 250);
    EXPECT_EQ(VerificadorGlobal.LimpaIgnorar(2), 0u);
    EXPECT_EQ(ContaIgnorar(&err, 2), 0);
    EXPECT_FALSE(Certa("w8", 2, 1));
    EXPECT_TRUE(Certa("w7", 2, 1));  // a dictionary word stays accepted
}

TEST_F(FatiasSemExportacao, ListingsCountsAndEmptying) {
    ASSERT_EQ(VorAbrirDicUsu(Arquivo("d.txt", "zebra\n\x8A" "ara\nabc\n").c_str(), 3, 2), 0);
    uint32_t err = 0;
    EXPECT_EQ(ContaDicUsu(&err, 3, 2), 3);
    unsigned char vetor[2 + 2 * sizeof(Palavra)] = {2, 0};
    uint16_t n = 0;
    ListaDicUsu(vetor, &n, &err, 3, 2);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(std::string(RegistroVetor(vetor, 0)->letters, RegistroVetor(vetor, 0)->length), "abc");
    EXPECT_EQ(std::string(RegistroVetor(vetor, 1)->letters, RegistroVetor(vetor, 1)->length), "zebra");

    Palavra abc = P("abc"), sara = P("\x8A" "ara");
    EXPECT_TRUE(EstaNoDicUsu(&abc, &err, 3, 2));
    EXPECT_TRUE(EstaNoDicUsu(&sara, &err, 3, 2));
    Palavra ruim = P("a?c");
    EXPECT_FALSE(EstaNoDicUsu(&ruim, &err, 3, 2));
    EXPECT_EQ(err, ErroLetraInvalida);

    ASSERT_EQ(VorAdicionarIgnorar("solto", 3), 0);
    LimpaDicsUsuario(&err, 3);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(ContaDicUsu(&err, 3, 2), 0);
    EXPECT_FALSE(Certa("abc", 3, 2));
    EXPECT_TRUE(Certa("solto", 3, 2));
    ASSERT_EQ(VorAbrirDicUsu(Arquivo("e.txt", "um\ndois\n").c_str(), 3, 4), 0);
    LimpaDicUsu(&err, 3, 4);
    EXPECT_EQ(ContaDicUsu(&err, 3, 4), 0);
    EXPECT_FALSE(Certa("um", 3, 4));
}

TEST_F(FatiasSemExportacao, BuiltInWordsOnLexiconOpenEvenWhenItFails) {
    EXPECT_EQ(VorAbrirDicBas(Caminho("nenhum.lex").c_str(), 3), VOR_DICBAS_ABERTURA);
    EXPECT_TRUE(Certa("ludop\xE9" "dio", 3, 0));
    EXPECT_TRUE(Certa("Hein", 3, 0));
    EXPECT_FALSE(Certa("hein", 4, 0));
    EXPECT_EQ(VerificadorGlobal.TestaPalavrasFixas(3), 0);
    EXPECT_FALSE(Certa("hein", 3, 0));
    EXPECT_EQ(VerificadorGlobal.TestaPalavrasFixas(3), 1);
}

TEST_F(FatiasSemExportacao, AppendingToADictionaryFileRemembersItsPath) {
    const std::string d = Arquivo("d.txt", "um\n");
    EXPECT_EQ(VerificadorGlobal.AcrescentaDicUsu(d.c_str(), "Dois", 1, 1), 0u);
    EXPECT_EQ(teste::Le(d), "um\nDois\n");  // in the file's own line ends
    EXPECT_STREQ(VerificadorGlobal.CaminhoDicUsu, d.c_str());
}

// The words a failed open read before its bad line are accepted; those
// after it are not.
TEST_F(Fatias, WordsReadBeforeAFailedOpenAreAccepted) {
    const std::string u = Arquivo("u.txt", "zqxa\nzqxb\n" + std::string(50, 'a') + "\nzqxc\n");
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 3, 1), VOR_ERRO_LEITURA);
    EXPECT_EQ(VerificadorGlobal.PalavraErrada("zqxa", 3, 0xFFFFFFFF), 0);
    EXPECT_EQ(VerificadorGlobal.PalavraErrada("zqxb", 3, 0xFFFFFFFF), 0);
    EXPECT_NE(VerificadorGlobal.PalavraErrada("zqxc", 3, 0xFFFFFFFF), 0);
}

}  // namespace
}  // namespace cotejo
