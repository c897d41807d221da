// cotejo adicionar: commands that add to one list at the same moment.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "cli/Comando.h"
#include "support/Traco.h"

namespace cotejo::teste {
namespace {

const std::string kFrases = COTEJO_FIXTURES_BIN "/frases.lex";

// Each command reads, adds and saves under the list's lock: no word is
// lost, whichever command saves last.
TEST(Adicionar, TwoCommandsAtOnceKeepBothWords) {
    PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("lista.txt");
    for (int rodada = 0; rodada < 40; ++rodada) {
        EscreveArquivo(lista, "casa\n");
        const std::string a = "alfa" + std::to_string(rodada), b = "beta" + std::to_string(rodada);
        Saida sa, sb;
        std::thread ta([&] { sa = Executa({"adicionar", "--lexico", kFrases, lista, a}); });
        std::thread tb([&] { sb = Executa({"adicionar", "--lexico", kFrases, lista, b}); });
        ta.join();
        tb.join();
        ASSERT_EQ(sa.status, 0) << sa.texto;
        ASSERT_EQ(sb.status, 0) << sb.texto;
        const std::string agora = LeArquivo(lista);
        EXPECT_TRUE(TemPalavra(agora, "casa") && TemPalavra(agora, a) && TemPalavra(agora, b))
            << "round " << rodada << ": " << agora;
    }
}

// A list that does not exist yet is made; one that exists is not emptied.
TEST(Adicionar, MakesAMissingListAndKeepsWhatAListHolds) {
    PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("nova.txt");
    ASSERT_EQ(Executa({"adicionar", "--lexico", kFrases, lista, "casa"}).status, 0);
    ASSERT_EQ(Executa({"adicionar", "--lexico", kFrases, lista, "mesa"}).status, 0);
    const std::string agora = LeArquivo(lista);
    EXPECT_TRUE(TemPalavra(agora, "casa") && TemPalavra(agora, "mesa")) << agora;
}

// A word the library would cut is refused, not written cut: the list stays
// as it was, and the command fails.
TEST(Adicionar, RefusesAWordOverThirtyFiveLetters) {
    PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("lista.txt");
    EscreveArquivo(lista, "casa\n");
    const std::string longa(36, 'a'), limite(35, 'b');
    Saida s = Executa({"adicionar", "--lexico", kFrases, lista, "mesa", longa});
    EXPECT_EQ(s.status, 2) << s.texto;
    EXPECT_TRUE(TemLinha(s.texto, "^cotejo: a palavra " + longa + " tem 36 letras, e uma palavra de dicionário tem no "
                                  "máximo 35$")) << s.texto;
    EXPECT_EQ(LeArquivo(lista), "casa\n");
    ASSERT_EQ(Executa({"adicionar", "--lexico", kFrases, lista, limite}).status, 0);
    EXPECT_TRUE(TemPalavra(LeArquivo(lista), limite)) << LeArquivo(lista);
}

// A word the library refuses leaves every list as it was, slot 1's too,
// whose close saves a changed list; a list the command made for it goes,
// and a command that then adds to it makes it again.
TEST(Adicionar, ARefusedWordAddsNoneOfTheWords) {
    PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("lista.txt"), nova = pasta.Caminho("nova.txt");
    for (const char* fatia : {"0", "1"}) {
        EscreveArquivo(lista, "casa\n");
        Saida s = Executa({"adicionar", "--lexico", kFrases, "--fatia", fatia, lista, "mesa", "duas palavras"});
        EXPECT_EQ(s.status, 2) << fatia << ": " << s.texto;
        EXPECT_TRUE(TemLinha(s.texto, "^cotejo: a palavra duas palavras não foi aceita: ")) << s.texto;
        EXPECT_EQ(LeArquivo(lista), "casa\n") << fatia;

        EXPECT_EQ(Executa({"adicionar", "--lexico", kFrases, "--fatia", fatia, nova, "duas palavras"}).status, 2);
        EXPECT_NE(::access(nova.c_str(), F_OK), 0) << fatia;
        ASSERT_EQ(Executa({"adicionar", "--lexico", kFrases, "--fatia", fatia, nova, "mesa"}).status, 0) << fatia;
        EXPECT_TRUE(TemPalavra(LeArquivo(nova), "mesa")) << fatia;
        std::remove(nova.c_str());
    }
}

// The lock file is opened without following a link: a link left at its
// name, dangling or not, is refused by name and makes no file where it
// points. A lock file that cannot be made is named with its folder.
TEST(Adicionar, LockFileIsNeverOpenedThroughALink) {
    PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("lista.txt"), alvo = pasta.Caminho("alvo");
    for (bool existe : {false, true}) {
        SCOPED_TRACE(existe ? "a link to a file" : "a dangling link");
        EscreveArquivo(lista, "casa\n");
        if (existe) EscreveArquivo(alvo, "nada\n");
        ASSERT_EQ(::symlink(alvo.c_str(), (lista + ".trava").c_str()), 0);
        Saida s = Executa({"adicionar", "--lexico", kFrases, lista, "mesa"});
        EXPECT_EQ(s.status, 2) << s.texto;
        EXPECT_TRUE(TemLinha(s.texto, "^cotejo: o arquivo de trava " + lista + ".trava é uma ligação simbólica")) << s.texto;
        EXPECT_EQ(::access(alvo.c_str(), F_OK) == 0, existe);
        if (existe) {
            EXPECT_EQ(LeArquivo(alvo), "nada\n");
        }
        EXPECT_EQ(LeArquivo(lista), "casa\n");
        std::remove((lista + ".trava").c_str());
        std::remove(alvo.c_str());
    }

    // A name with no room for ".trava", and, for a user other than root,
    // a folder nobody may write to.
    std::vector<std::string> listas = {pasta.Caminho(std::string(250, 'n'))};
    const std::string fechada = pasta.Caminho("fechada");
    if (::geteuid() != 0) {
        ASSERT_EQ(::mkdir(fechada.c_str(), 0755), 0);
        listas.push_back(fechada + "/lista.txt");
    }
    for (const std::string& l : listas) {
        EscreveArquivo(l, "casa\n");
        if (l.rfind(fechada, 0) == 0) ::chmod(fechada.c_str(), 0555);
        Saida s = Executa({"adicionar", "--lexico", kFrases, l, "mesa"});
        ::chmod(fechada.c_str(), 0755);
        EXPECT_EQ(s.status, 2) << s.texto;
        const std::string pastaDaLista = l.substr(0, l.rfind('/') + 1);
        EXPECT_TRUE(TemLinha(s.texto, "^cotejo: não foi possível criar o arquivo de trava " + l + ".trava na pasta " +
                                      pastaDaLista + ": ")) << s.texto;
        EXPECT_EQ(LeArquivo(l), "casa\n");
    }
}

}  // namespace
}  // namespace cotejo::teste
