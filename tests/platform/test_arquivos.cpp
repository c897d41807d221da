// Regular-file opens and whole-file replacement, seen from the file system.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/ArquivoRegular.h"
#include "platform/ArquivoSubstituto.h"
#include "support/Processo.h"
#include "support/Traco.h"

namespace cotejo {
namespace {

using teste::LeArquivo;
using teste::PastaTemporaria;

std::set<std::string> Nomes(const std::string& pasta) { return teste::NomesNaPasta(pasta); }

// The file is closed at once and only the success of the open is reported. With AcrescimoOuCria a
// missing file stays behind, created.
bool Abre(const std::string& caminho, ModoArquivo modo) {
    std::FILE* f = AbreArquivoRegular(caminho.c_str(), modo);
    if (f) std::fclose(f);
    return f != nullptr;
}

TEST(ArquivoRegular, OnlyRegularFilesOpen) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Caminho("a.txt"), elo = pasta.Caminho("elo"), fifo = pasta.Caminho("fifo");
    teste::EscreveArquivo(arquivo, "x");
    ASSERT_EQ(::symlink(arquivo.c_str(), elo.c_str()), 0);
    // A plain open of a FIFO for reading waits for a writer, so the refusal also has to come
    // without blocking.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string falta = pasta.Caminho("falta.txt");
    const std::string pastaSo = pasta.Caminho("");
    struct Caso {
        std::string caminho;
        bool leitura, acrescimo, cria;
    } casos[] = {
        {arquivo, true, true, true}, {elo, true, true, true},      {fifo, false, false, false},
        {"/dev/null", false, false, false}, {pastaSo, false, false, false}, {"", false, false, false},
        {falta, false, false, true},
    };
    // The order of the modes matters for the missing file: reading and appending must fail before
    // AcrescimoOuCria creates it.
    for (const Caso& c : casos) {
        EXPECT_EQ(Abre(c.caminho, ModoArquivo::Leitura), c.leitura) << c.caminho;
        EXPECT_EQ(Abre(c.caminho, ModoArquivo::Acrescimo), c.acrescimo) << c.caminho;
        EXPECT_EQ(Abre(c.caminho, ModoArquivo::AcrescimoOuCria), c.cria) << c.caminho;
    }
    // Opening alone changes no content, not even in the append modes.
    EXPECT_EQ(LeArquivo(falta), "");
    EXPECT_EQ(LeArquivo(arquivo), "x");
}

// The test's own file with the given mode.
DonoArquivo Meu(mode_t modo) { return {::geteuid(), ::getegid(), modo}; }

// A writer returns 0 for success; another value makes the replacement fail and is handed back to
// the caller.
uint32_t EscreveNova(std::FILE* f) { return std::fputs("nova\n", f) >= 0 ? 0 : 3; }

TEST(ArquivoSubstituto, BothFormsReplaceWholeOrNotAtAll) {
    for (auto substitui : {SubstituiArquivo, SubstituiArquivoComNome}) {
        PastaTemporaria pasta;
        const std::string destino = pasta.Caminho("lista.txt");
        teste::EscreveArquivo(destino, "velha\n");
        // This writer fails with 3, so the old text must survive and no temporary may stay in the
        // folder.
        EXPECT_EQ(substitui(destino, Meu(0640), [](std::FILE*) -> uint32_t { return 3; }), 3u);
        EXPECT_EQ(LeArquivo(destino), "velha\n");
        EXPECT_EQ(Nomes(pasta.Caminho("")), std::set<std::string>{"lista.txt"});

        EXPECT_EQ(substitui(destino, Meu(0640), EscreveNova), 0u);
        EXPECT_EQ(LeArquivo(destino), "nova\n");
        struct stat st;
        ASSERT_EQ(::stat(destino.c_str(), &st), 0);
        // The mode comes from the DonoArquivo argument; the mask keeps the permission bits and
        // drops the file type.
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(Nomes(pasta.Caminho("")), std::set<std::string>{"lista.txt"});
    }
}

// A writer killed half-way: the unnamed temporary vanishes with it; the
// named one stays until the next replacement of the same file.
TEST(ArquivoSubstituto, KilledWriterLeavesNothingForLong) {
    for (auto substitui : {SubstituiArquivo, SubstituiArquivoComNome}) {
        PastaTemporaria pasta;
        const std::string destino = pasta.Caminho("lista.txt");
        teste::EscreveArquivo(destino, "velha\n");
        // The child signals through avisa once half the text is written, and is then killed inside
        // the writer.
        teste::MataFilho(
            [&](const auto& avisa) {
                substitui(destino, Meu(0644), [&](std::FILE* f) -> uint32_t {
                    std::fputs("meia", f);
                    // Without the flush "meia" would still be in the stdio buffer and die with the
                    // child, and the named temporary would be empty.
                    std::fflush(f);
                    avisa();
                    // pause returns after a handled signal, so the loop keeps the writer from ever
                    // finishing.
                    for (;;) ::pause();
                });
            },
            std::chrono::milliseconds(0));
        EXPECT_EQ(LeArquivo(destino), "velha\n");
        const std::set<std::string> nomes = Nomes(pasta.Caminho(""));
        if (substitui == SubstituiArquivo) {
            EXPECT_EQ(nomes, std::set<std::string>{"lista.txt"});
        } else {
            // The set is sorted and "." comes before "l", so the temporary is the first name.
            // rfind with position 0 tests for a prefix.
            ASSERT_EQ(nomes.size(), 2u);
            EXPECT_EQ(nomes.begin()->rfind(".lista.txt.cotejo-", 0), 0u);
            EXPECT_EQ(LeArquivo(pasta.Caminho(*nomes.begin())), "meia");
        }
        // SubstituiArquivo runs in both rounds, so it must also clear away what the named form
        // left.
        EXPECT_EQ(SubstituiArquivo(destino, Meu(0644), EscreveNova), 0u);
        EXPECT_EQ(LeArquivo(destino), "nova\n");
        EXPECT_EQ(Nomes(pasta.Caminho("")), std::set<std::string>{"lista.txt"});
    }
}

}  // namespace
}  // namespace cotejo
