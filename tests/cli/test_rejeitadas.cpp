// revisar --rejeitadas reads the slot's list back through a folder of its
// own: a TMPDIR that cannot hold it gives way to /tmp, and a signal that
// ends the command while the folder exists takes the folder with it.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/Comando.h"

extern char** environ;

namespace cotejo::teste {
namespace {

const std::string kFrases = COTEJO_FIXTURES_BIN "/frases.lex";

// The names in a folder.
int Entradas(const std::string& pasta) {
    int n = 0;
    if (DIR* d = ::opendir(pasta.c_str())) {
        while (dirent* e = ::readdir(d)) n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
        ::closedir(d);
    }
    return n;
}

TEST(RejeitadasLidas, TmpdirThatCannotServeGivesWayToTmp) {
    Pasta pasta;
    const std::string lista = pasta.Arquivo("rej.txt", "casa\n");
    // Its copy's path would pass the library's 139 characters.
    const std::string longa = pasta.Caminho() + "/" + std::string(100, 'l');
    const std::string semWindows1252 = pasta.Caminho() + "/\xE2\x9C\x93";
    ASSERT_EQ(::mkdir(longa.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(semWindows1252.c_str(), 0755), 0);
    struct { const char* nome; std::string tmpdir; } casos[] = {
        {"over 108 characters", longa},
        {"a character Windows-1252 lacks", semWindows1252},
        {"missing", pasta.Caminho() + "/falta"},
        {"a file", pasta.Arquivo("arquivo", "")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Saida s = RodaPrograma(COTEJO_CLI, {"revisar", "--lexico", kFrases, "--rejeitadas", lista, "-t", "A casa."},
                                     true, "TMPDIR=" + Aspas(c.tmpdir) + " ");
        EXPECT_EQ(s.status, 0) << s.texto;
        EXPECT_TRUE(TemLinha(s.texto, "rejeitada: casa")) << s.texto;
    }
    EXPECT_EQ(Entradas(longa), 0);
    EXPECT_EQ(Entradas(semWindows1252), 0);
}

// The command is stopped once its folder is there, given the signal and let
// go: it ends by the signal, and the folder, with the copy of the list, is
// gone. The list is long, so that its copy takes a while to write and read.
TEST(RejeitadasLidas, SignalThatEndsTheCommandTakesTheFolder) {
    Pasta pasta;
    std::string palavras;
    for (int i = 0; i < 60000; ++i) palavras += "w" + std::to_string(100000 + i) + "\n";
    const std::string lista = pasta.Arquivo("rej.txt", palavras);
    const std::string cli = COTEJO_CLI;
    for (int sinal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sinal);
        bool parado = false;
        for (int tentativa = 0; tentativa < 5 && !parado; ++tentativa) {
            Pasta tmp;
            const int avisos = ::inotify_init1(IN_CLOEXEC);
            ASSERT_GE(avisos, 0);
            ASSERT_GE(::inotify_add_watch(avisos, tmp.Caminho().c_str(), IN_CREATE), 0);
            const std::string ambiente = "TMPDIR=" + tmp.Caminho();
            std::vector<char*> env;
            for (char** e = environ; *e; ++e) env.push_back(*e);
            env.push_back(const_cast<char*>(ambiente.c_str()));
            env.push_back(nullptr);
            std::vector<std::string> args = {cli, "revisar", "--lexico", kFrases, "--rejeitadas", lista, "-t", "A casa."};
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t acoes;
            posix_spawn_file_actions_init(&acoes);
            posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
            // Whatever the test inherited, the three signals end the command.
            posix_spawnattr_t atributos;
            posix_spawnattr_init(&atributos);
            sigset_t padrao;
            sigemptyset(&padrao);
            for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&padrao, s);
            posix_spawnattr_setsigdefault(&atributos, &padrao);
            posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGDEF);
            pid_t filho = 0;
            ASSERT_EQ(posix_spawn(&filho, cli.c_str(), &acoes, &atributos, argv.data(), env.data()), 0);
            posix_spawn_file_actions_destroy(&acoes);
            posix_spawnattr_destroy(&atributos);

            // Stopped as soon as its folder is made.
            bool viu = false;
            alignas(inotify_event) char buf[4096];
            for (pollfd p{avisos, POLLIN, 0}; !viu && ::poll(&p, 1, 60000) > 0;) {
                const ssize_t n = ::read(avisos, buf, sizeof buf);
                for (ssize_t i = 0; i < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
                    viu = viu || (e->len && std::string(e->name).rfind("cotejo-rejeitadas-", 0) == 0);
                    i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                }
            }
            ::close(avisos);
            ::kill(filho, SIGSTOP);
            int estado = 0;
            ASSERT_EQ(::waitpid(filho, &estado, WUNTRACED), filho);
            // The reading may have ended before the stop: then once more.
            parado = viu && WIFSTOPPED(estado) && Entradas(tmp.Caminho()) == 1;
            ::kill(filho, parado ? sinal : SIGKILL);
            ::kill(filho, SIGCONT);
            ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
            if (!parado) continue;
            EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal) << estado;
            EXPECT_EQ(Entradas(tmp.Caminho()), 0);
        }
        EXPECT_TRUE(parado) << "the command never stopped while its folder was there";
    }
}

}  // namespace
}  // namespace cotejo::teste
