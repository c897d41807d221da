// Writers of one list at once: a host that follows the header's lock beside
// `cotejo adicionar`, several `adicionar --fatia 1`, and `adicionar` during
// a `revisar` that opened the list. No word is lost, and a command that
// added nothing leaves the list as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "cli/Comando.h"
#include "cotejo.h"
#include "support/Traco.h"

namespace cotejo::teste {
namespace {

const std::string kFrases = COTEJO_FIXTURES_BIN "/frases.lex";

// The header's lock: the list's real path with ".trava", held with flock.
class TravaDoCabecalho {
public:
    explicit TravaDoCabecalho(const std::string& lista) {
        char real[PATH_MAX];
        if (!::realpath(lista.c_str(), real)) return;
        fd_ = ::open((std::string(real) + ".trava").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) fd_ = -1;
    }
    ~TravaDoCabecalho() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Tem() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// A host of slot 1 that opens, adds, saves, adds, saves, adds and closes,
// under the lock, while a command adds to the same list.
TEST(TravaLista, HostThatSavesTwiceAndClosesBesideAdicionar) {
    PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("lista.txt");
    int perdidas = 0;
    for (int rodada = 0; rodada < 40; ++rodada) {
        EscreveArquivo(lista, "casa\n");
        const std::string r = std::to_string(rodada);
        const std::string deles = "cmd" + r;
        const std::vector<std::string> minhas = {"um" + r, "dois" + r, "tres" + r};
        Saida s;
        std::thread comando;
        int codigos = 0;
        {
            TravaDoCabecalho trava(lista);
            ASSERT_TRUE(trava.Tem());
            codigos |= VorInic(0, nullptr, nullptr);
            codigos |= VorAbrirDicUsu(lista.c_str(), 1, 1);
            codigos |= VorAdicionarDicUsu(minhas[0].c_str(), 1, 1);
            codigos |= VorSalvarDicUsu(lista.c_str(), 1, 1);
            // The command starts after the first save has put a new file in
            // the list's place, and is given time to reach the list.
            comando = std::thread([&] { s = Executa({"adicionar", "--fatia", "1", "--lexico", kFrases, lista, deles}); });
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            codigos |= VorAdicionarDicUsu(minhas[1].c_str(), 1, 1);
            codigos |= VorSalvarDicUsu(lista.c_str(), 1, 1);
            codigos |= VorAdicionarDicUsu(minhas[2].c_str(), 1, 1);
            codigos |= VorFechaJDV();
        }
        comando.join();
        ASSERT_EQ(codigos, 0);
        ASSERT_EQ(s.status, 0) << s.texto;
        const std::string agora = LeArquivo(lista);
        for (const std::string& p : {std::string("casa"), deles, minhas[0], minhas[1], minhas[2]})
            perdidas += !TemPalavra(agora, p);
    }
    EXPECT_EQ(perdidas, 0);
}

// Eight commands on slot 1 at once: the close after each save writes nothing.
TEST(TravaLista, EightAdicionarOnSlotOne) {
    PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("lista.txt");
    int perdidas = 0;
    for (int rodada = 0; rodada < 5; ++rodada) {
        EscreveArquivo(lista, "casa\n");
        std::vector<Saida> saidas(8);
        std::vector<std::thread> comandos;
        for (int i = 0; i < 8; ++i)
            comandos.emplace_back([&, i] {
                saidas[i] = Executa({"adicionar", "--fatia", "1", "--lexico", kFrases, lista,
                                     "p" + std::to_string(rodada) + "x" + std::to_string(i)});
            });
        for (std::thread& c : comandos) c.join();
        const std::string agora = LeArquivo(lista);
        for (int i = 0; i < 8; ++i) {
            ASSERT_EQ(saidas[i].status, 0) << saidas[i].texto;
            perdidas += !TemPalavra(agora, "p" + std::to_string(rodada) + "x" + std::to_string(i));
        }
    }
    EXPECT_EQ(perdidas, 0);
}

// A review with the list open in slot 1 neither rewrites it nor erases a
// word that a command added meanwhile.
TEST(TravaLista, RevisarLeavesTheListAndAdicionarsWord) {
    PastaTemporaria pasta;
    const std::string lista = pasta.Caminho("lista.txt");
    EscreveArquivo(lista, "# minha\ncasa\n");
    struct stat antes, depois;
    ASSERT_EQ(::stat(lista.c_str(), &antes), 0);
    for (const std::vector<std::string>& sub : {std::vector<std::string>{"revisar", "-t", "A casa."},
                                                 std::vector<std::string>{"sugerir", "casa"}}) {
        std::vector<std::string> argumentos = {sub[0], "--fatia", "1", "--dicionario", lista, "--lexico", kFrases};
        argumentos.insert(argumentos.end(), sub.begin() + 1, sub.end());
        const Saida s = Executa(argumentos);
        ASSERT_TRUE(s.status == 0 || s.status == 1) << sub[0] << ": " << s.texto;
    }
    ASSERT_EQ(::stat(lista.c_str(), &depois), 0);
    EXPECT_EQ(antes.st_ino, depois.st_ino);
    EXPECT_EQ(LeArquivo(lista), "# minha\ncasa\n");

    int perdidas = 0;
    for (int rodada = 0; rodada < 20; ++rodada) {
        const std::string w = "nova" + std::to_string(rodada);
        Saida rev, add;
        std::thread revisa([&] {
            rev = Executa({"revisar", "--fatia", "1", "--dicionario", lista, "--lexico", kFrases, "-t", "A casa."});
        });
        std::thread adiciona([&] { add = Executa({"adicionar", "--fatia", "1", "--lexico", kFrases, lista, w}); });
        revisa.join();
        adiciona.join();
        ASSERT_EQ(add.status, 0) << add.texto;
        ASSERT_TRUE(rev.status == 0 || rev.status == 1) << rev.texto;
        perdidas += !TemPalavra(LeArquivo(lista), w);
    }
    EXPECT_EQ(perdidas, 0);
}

}  // namespace
}  // namespace cotejo::teste
