#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "ambiente.h"
#include "platform/ArquivoSubstituto.h"
#include "spelling/ArquivoPalavras.h"
#include "spelling/Fatias.h"
#include "support/Processo.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

using teste::Existe;
using teste::Le;
using teste::Utf16;
using namespace std::string_literals;

class ArquivoPalavras : public teste::AmbienteListas {
protected:
    // Loads the bytes as user dictionary 1 of slot 0, then saves that
    // dictionary over an empty 8-bit file; the code of the load and the
    // bytes written.
    std::pair<int, std::string> Recarrega(const std::string& bytes) {
        const int r = VorAbrirDicUsu(Arquivo("entrada.txt", bytes).c_str(), 0, 1);
        const std::string saida = Arquivo("saida.txt", "");
        EXPECT_EQ(VorSalvarDicUsu(saida.c_str(), 0, 1), 0);
        return {r, Le(saida)};
    }
    struct CasoRecarga {
        const char* nome;
        std::string entrada;
        int codigo;
        std::string saida;
    };
    template <std::size_t N>
    void ConfereRecargas(const CasoRecarga (&casos)[N]) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            const auto [codigo, saida] = Recarrega(c.entrada);
            EXPECT_EQ(codigo, c.codigo);
            EXPECT_EQ(saida, c.saida);
        }
    }
    // n words added to a dictionary; the text a save of it writes.
    static std::string EnchePalavras(int n, uint32_t fatia, uint32_t dicionario) {
        std::string texto;
        uint32_t err = 0;
        for (int i = 0; i < n && !err; ++i) {
            const std::string w = "nova" + std::to_string(100000 + i);
            Palavra p{};
            p.length = static_cast<uint8_t>(w.size());
            std::memcpy(p.letters, w.data(), w.size());
            AdicionaDicUsu(&p, &err, fatia, dicionario);
            texto += w + "\r\n";
        }
        EXPECT_EQ(err, 0u);
        return texto;
    }
};

TEST_F(ArquivoPalavras, CommentsBlanksAndCapitals) {
    const CasoRecarga casos[] = {
        {"comentarios", "#LID 1046\r\ncasa\r\n# nota\r\n\r\nMesa |m\xF3vel\r\nguarda chuva\r\n", 0, "casa\r\nmesa\r\n"},
        {"ordem das letras", "mesa\nBrasil", 0, "brasil\r\nmesa\r\n"},
        {"brancos no fim", "casa \t\nmesa\t|x\n", 0, "casa\r\nmesa\r\n"},
        {"repetidas", "Casa\ncasa\ncasa\n", 0, "casa\r\n"},
        {"algarismos", "casa1\n", 0, "casa1\r\n"},
        {"0x1A: linha pulada", "casa\n\x1Amesa\n", 0, "casa\r\n"},
        {"CR sozinho", "ca\rsa\nmesa\n", 2, ""},
        {"curinga", "mesa\ncasa?\nzebra\n", 2, "mesa\r\n"},
        {"tab no meio", "ca\tsa\n", 2, ""},
        {"linha de 45", "casa\n" + std::string(45, 'a') + "\nzebra\n", 2, "casa\r\n"},
        {"comentario de 45", "casa\n#" + std::string(44, 'a') + "\nzebra\n", 2, "casa\r\n"},
        {"linha de 44", std::string(42, 'a') + "  \n", 0, std::string(42, 'a') + "\r\n"},
        {"43 letras: chave sem lugar", std::string(43, 'a') + "\n", 10, ""},
        {"marca UTF-16 no come\xE7o", "#\n\xFF\xFE" "a\n", 0, "#LID 1046\r\n\xFF\xFE" "a\r\n"},
        {"BOM de UTF-8", "\xEF\xBB\xBF" "casa\n", 0, "casa\r\n"},
        {"capital sem par: ocupa a chave", "\x8A" "casa\n", 0, "\x8A" "casa\r\n"},
    };
    ConfereRecargas(casos);
}

TEST_F(ArquivoPalavras, Utf16ReadAndWrittenBack) {
    const std::string entrada = Utf16("#LID 1046\r\nmesa\r\nCasa\r\ngato");
    const std::string dic = Arquivo("dic.txt", entrada);
    ASSERT_EQ(VorAbrirDicUsu(dic.c_str(), 0, 1), 0);
    ASSERT_EQ(VorSalvarDicUsu(dic.c_str(), 0, 1), 0);
    EXPECT_EQ(Le(dic), Utf16("casa\r\ngato\r\nmesa\r\n"));

    // Units beyond 255: a Windows-1252 character maps to its byte, others are bad words.
    std::string euro = "\xFF\xFE" "a\0\xAC\x20\n\0"s;
    auto [r1, s1] = Recarrega(euro);
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(s1, "a\x80\r\n");
    auto [r2, s2] = Recarrega("\xFF\xFE" "a\0\x00\x4E\n\0"s);
    EXPECT_EQ(r2, 2);
    // In a UTF-16 file the carriage return counts towards the 44 characters.
    auto [r3, s3] = Recarrega(Utf16(std::string(44, 'a') + "\r\n"));
    EXPECT_EQ(r3, 2);
    auto [r4, s4] = Recarrega(Utf16(std::string(42, 'a') + "\r\n"));
    EXPECT_EQ(r4, 0);
}

TEST_F(ArquivoPalavras, SaveKeepsTheFilesEncodingAndNeedsTheFile) {
    ASSERT_EQ(VorAdicionarDicUsu("Brasil", 2, 3), 0);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 2, 3), 0);
    const std::string oito = Arquivo("oito.txt", "antigo\r\n");
    ASSERT_EQ(VorSalvarDicUsu(oito.c_str(), 2, 3), 0);
    EXPECT_EQ(Le(oito), "brasil\r\nmesa\r\n");
    const std::string dezesseis = Arquivo("dezesseis.txt", "\xFF\xFE");
    ASSERT_EQ(VorSalvarDicUsu(dezesseis.c_str(), 2, 3), 0);
    EXPECT_EQ(Le(dezesseis), Utf16("brasil\r\nmesa\r\n"));

    const std::string falta = Caminho("falta.txt");
    EXPECT_EQ(VorSalvarDicUsu(falta.c_str(), 2, 3), VOR_ERRO_ABERTURA);
    EXPECT_FALSE(Existe(falta));
    EXPECT_EQ(VorSalvarDicUsu("", 2, 3), VOR_ERRO_CAMINHO);
    EXPECT_EQ(VorSalvarDicUsu(pasta_.c_str(), 2, 3), VOR_ERRO_ABERTURA);

    // Reading the saved file gives the same words back.
    ASSERT_EQ(VorAbrirDicUsu(dezesseis.c_str(), 4, 1), 0);
    const std::string copia = Arquivo("copia.txt", "");
    ASSERT_EQ(VorSalvarDicUsu(copia.c_str(), 4, 1), 0);
    EXPECT_EQ(Le(copia), "brasil\r\nmesa\r\n");
}

TEST_F(ArquivoPalavras, OpenErrors) {
    EXPECT_EQ(VorAbrirDicUsu("", 0, 1), VOR_ERRO_ABERTURA);
    EXPECT_EQ(VorAbrirDicUsu(Caminho("nada.txt").c_str(), 0, 1), VOR_ERRO_ABERTURA);
    EXPECT_EQ(VorAbrirDicUsu(pasta_.c_str(), 0, 1), VOR_ERRO_ABERTURA);
    EXPECT_EQ(VorAbrirDicRej(Caminho("nada.txt").c_str(), 0), VOR_ERRO_ABERTURA);
    const std::string longo = "/" + std::string(150, 'x');
    EXPECT_EQ(VorAbrirDicUsu(longo.c_str(), 0, 1), VOR_ERRO_ABERTURA);
}

TEST_F(ArquivoPalavras, HeaderLineAndAppend) {
    uint32_t err = 0;
    ArvorePalavras a{};
    const std::string f = Arquivo("h.txt", "x");
    LeArquivoPalavras(&a, Arquivo("in.txt", "Zebra\nabc\n").c_str(), &err, 0);
    ASSERT_EQ(err, 0u);
    GravaArquivoPalavras(&a, f.c_str(), &err, true);
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(Le(f), "#LID 1046\r\nabc\r\nzebra\r\n");
    LimpaArvore(&a);

    const std::string g = Arquivo("g.txt", "casa");
    AcrescentaPalavraArquivo(g.c_str(), &err, "Mesa");
    EXPECT_EQ(err, 0u);
    AcrescentaPalavraArquivo(g.c_str(), &err, "bola");
    EXPECT_EQ(Le(g), "casa\r\nMesa\r\nbola\r\n");
    const std::string u = Arquivo("u.txt", Utf16("casa"));
    AcrescentaPalavraArquivo(u.c_str(), &err, "mesa");
    EXPECT_EQ(Le(u), Utf16("casa\r\nmesa\r\n"));
    AcrescentaPalavraArquivo(Caminho("nada").c_str(), &err, "x");
    EXPECT_EQ(err, ErroAbertura);
    AcrescentaPalavraArquivo("", &err, "x");
    EXPECT_EQ(err, ErroCaminho);
}

// A save that dies at any byte it writes leaves the old file whole, and one
// that writes the last leaves the new. The file-size limit kills the saving
// process at the write that would pass it, through either kind of temporary.
TEST_F(ArquivoPalavras, KilledSaveLeavesOldOrNewFileWhole) {
    std::string antigo;
    for (int i = 0; i < 3000; ++i) antigo += "velha" + std::to_string(i) + "\r\n";
    const std::string dic = Arquivo("grande.txt", antigo);
    const std::string novo = EnchePalavras(60000, 5, 5);
    const rlim_t total = novo.size();
    for (bool comNome : {false, true}) {
        for (rlim_t limite : {rlim_t{0}, rlim_t{1}, rlim_t{4095}, rlim_t{4096}, total / 2, total - 1, total}) {
            SCOPED_TRACE((comNome ? "named temporary, limit " : "limit ") + std::to_string(limite));
            teste::Escreve(dic, antigo);
            const pid_t filho = ::fork();
            ASSERT_GE(filho, 0);
            if (filho == 0) {
                ForcaTemporarioComNome(comNome);
                const rlimit semCore{0, 0}, tamanho{limite, limite};
                ::setrlimit(RLIMIT_CORE, &semCore);
                ::setrlimit(RLIMIT_FSIZE, &tamanho);
                ::_exit(VorSalvarDicUsu(dic.c_str(), 5, 5) == 0 ? 0 : 1);
            }
            int estado = 0;
            ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
            if (limite < total) {
                EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGXFSZ) << "status " << estado;
                EXPECT_EQ(Le(dic), antigo);
            } else {
                EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "status " << estado;
                EXPECT_EQ(Le(dic), novo);
            }
        }
    }
}

// Nor does it leave its temporary file beside the list. The list is big
// enough for its save to last well past the last kill.
TEST_F(ArquivoPalavras, KilledSaveLeavesOnlyTheList) {
    const std::string dic = Arquivo("grande.txt", "velha\r\n");
    const std::string novo = EnchePalavras(65000, 5, 5);
    for (int k = 0; k < 5; ++k) {
        teste::MataFilho(
            [&](const auto& avisa) {
                avisa();
                VorSalvarDicUsu(dic.c_str(), 5, 5);
            },
            std::chrono::milliseconds(1 + k));
        EXPECT_EQ(Nomes(), std::set<std::string>{"grande.txt"}) << "kill " << k;
        const std::string agora = Le(dic);
        EXPECT_TRUE(agora == "velha\r\n" || agora == novo) << "kill " << k;
    }
}

// The next save removes what killed saves of the same list left, and
// nothing else: not another list's, not one its writer still holds, not
// a link or a FIFO of that name, not other names.
TEST_F(ArquivoPalavras, SaveRemovesOnlyLeftoversOfItsOwnList) {
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 2, 3), 0);
    const std::string lista = Arquivo("lista.txt", "casa\r\n");
    Arquivo(".lista.txt.cotejo-a1B2c3", "sobra");
    Arquivo(".lista.txt.cotejo-Z9y8X7", "sobra");
    std::set<std::string> ficam = {"lista.txt", ".lista.txt.cotejo-fifo00", ".lista.txt.cotejo-link00"};
    for (const char* n : {".outra.txt.cotejo-a1B2c3", ".lista.txt.cotejo-a1B2", ".lista.txt.cotejo-a1B2c3d",
                          ".cotejo-a1B2c3", "lista.txt.cotejo-a1B2c3", ".lista.txt.cotejo-vivo00", "alvo.txt"}) {
        Arquivo(n, "outro");
        ficam.insert(n);
    }
    ASSERT_EQ(::mkfifo(Caminho(".lista.txt.cotejo-fifo00").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(Caminho("alvo.txt").c_str(), Caminho(".lista.txt.cotejo-link00").c_str()), 0);
    const int vivo = ::open(Caminho(".lista.txt.cotejo-vivo00").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(vivo, LOCK_EX), 0);

    EXPECT_EQ(VorSalvarDicUsu(lista.c_str(), 2, 3), 0);
    EXPECT_EQ(Le(lista), "mesa\r\n");
    EXPECT_EQ(Nomes(), ficam);
    EXPECT_EQ(Le(Caminho("alvo.txt")), "outro");
    ::close(vivo);
}

// A list the user may not write is left as it is, though the folder
// would let a new file take its place; so is a list of another user's,
// which the new file could not be given back.
TEST_F(ArquivoPalavras, ReadOnlyListIsNotReplaced) {
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 2, 3), 0);
    ASSERT_EQ(::chmod(pasta_.c_str(), 0777), 0);
    const bool root = ::geteuid() == 0;
    const std::string fixa = Arquivo("fixa.txt", "casa\r\n");
    const std::string livre = Arquivo("livre.txt", "casa\r\n");
    const std::string alheia = Arquivo("alheia.txt", "casa\r\n");
    ASSERT_EQ(::chmod(fixa.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(livre.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(alheia.c_str(), 0666), 0);
    if (root) {  // the unprivileged user's own lists
        ASSERT_EQ(::chown(fixa.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(livre.c_str(), 65534, 65534), 0);
    }
    const int codigos = teste::RodaSemPrivilegio([&] {
        return 16 * VorSalvarDicUsu(fixa.c_str(), 2, 3) + 4 * VorSalvarDicUsu(livre.c_str(), 2, 3) +
               (root ? VorSalvarDicUsu(alheia.c_str(), 2, 3) : 1);
    });
    EXPECT_EQ(codigos, 16 * 1 + 4 * 0 + 1);
    EXPECT_EQ(Le(fixa), "casa\r\n");
    EXPECT_EQ(Le(livre), "mesa\r\n");
    EXPECT_EQ(Le(alheia), "casa\r\n");
    struct stat st;
    ASSERT_EQ(::stat(fixa.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(Nomes(), (std::set<std::string>{"fixa.txt", "livre.txt", "alheia.txt"}));
}

// A list is saved back in the encoding it was read in, with its own line
// ends, so that an add changes only the added line.
TEST_F(ArquivoPalavras, ListsAreWrittenBackAsTheyWereRead) {
    struct { const char* nome; std::string antes; const char* nova; std::string depois; } casos[] = {
        {"UTF-8, LF", "casa\npobr\xC3\xAAma\n", "mesa", "casa\nmesa\npobr\xC3\xAAma\n"},
        {"UTF-8 com marca, CR LF", "\xEF\xBB\xBF" "casa\r\npobr\xC3\xAAma\r\n", "\xF3rf\xE3o",
         "\xEF\xBB\xBF" "casa\r\npobr\xC3\xAAma\r\n\xC3\xB3rf\xC3\xA3o\r\n"},
        {"UTF-8 s\xF3 com a marca", "\xEF\xBB\xBF" "casa\n", "\xE1gua", "\xEF\xBB\xBF" "casa\n\xC3\xA1gua\n"},
        {"Windows-1252, LF", "casa\npobr\xEAma\n", "mesa", "casa\nmesa\npobr\xEAma\n"},
        {"UTF-16, LF", Utf16("casa\nzebra\n"), "mesa", Utf16("casa\nmesa\nzebra\n")},
        {"sem fim de linha", "casa", "mesa", "casa\r\nmesa\r\n"},
        // A word Windows-1252 cannot write stays in the file, unused.
        {"UTF-8 fora de Windows-1252", "casa\nnihon\xE6\x97\xA5 |x\npobr\xC3\xAAma\n", "mesa",
         "casa\nmesa\npobr\xC3\xAAma\nnihon\xE6\x97\xA5 |x\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string dic = Arquivo("dic.txt", c.antes);
        ASSERT_EQ(VorAbrirDicUsu(dic.c_str(), 2, 1), 0);
        ASSERT_EQ(VorAdicionarDicUsu(c.nova, 2, 1), 0);
        ASSERT_EQ(VorSalvarDicUsu(dic.c_str(), 2, 1), 0);
        EXPECT_EQ(Le(dic), c.depois);
    }
    EXPECT_TRUE(teste::Certa("pobr\xEAma", 2, 1));
    EXPECT_TRUE(teste::Certa("\xF3rf\xE3o", 2, 1));
    EXPECT_FALSE(teste::Certa("nihon", 2, 1));
}

std::string Repete(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// UTF-8 words are read as their Windows-1252 letters, with the same limits.
TEST_F(ArquivoPalavras, Utf8WordsAreReadAsWindows1252) {
    const CasoRecarga casos[] = {
        {"acentos e euro", "\xC3\x81gua\nca\xC3\xA7" "a\na\xE2\x82\xAC\n", 0, "a\x80\r\nca\xE7" "a\r\n\xE1" "gua\r\n"},
        {"42 letras de dois bytes", Repete("\xC3\xA1", 42) + "\n", 0, std::string(42, '\xE1') + "\r\n"},
        {"45 letras de dois bytes", "casa\n" + Repete("\xC3\xA1", 45) + "\n", 2, "casa\r\n"},
        {"sem Windows-1252 no coment\xE1rio", "\xC3\xA1gua |\xE6\x97\xA5\n", 0, "\xE1gua\r\n"},
        {"marca e coment\xE1rio", "\xEF\xBB\xBF#LID 1046\ncasa\n", 0, "casa\r\n"},
        {"Windows-1252 inteiro", "pobr\xEAma\nch\xE1\n", 0, "ch\xE1\r\npobr\xEAma\r\n"},
        {"duas codifica\xE7\xF5" "es, linha a linha", "pobr\xC3\xAAma\nch\xE1\n", 0, "ch\xE1\r\npobr\xEAma\r\n"},
    };
    ConfereRecargas(casos);
}

// A UTF-8 list with words appended from a Latin-1 terminal: each line is
// read in its own encoding, and the save writes the whole list, the lines
// it keeps too, in UTF-8, which the next save gives again.
TEST_F(ArquivoPalavras, AListOfTwoEncodingsIsSavedInUtf8) {
    const std::string dic = Arquivo("dic.txt", "caf\xC3\xA9\nS\xE3o Paulo\na\xE7\xE3o\np\xC3\xA3o\n");
    ASSERT_EQ(VorAbrirDicUsu(dic.c_str(), 2, 1), 0);
    for (const char* w : {"caf\xE9", "a\xE7\xE3o", "p\xE3o"}) EXPECT_TRUE(teste::Certa(w, 2, 1)) << w;
    ASSERT_EQ(VorAdicionarDicUsu("ch\xE1", 2, 1), 0);
    ASSERT_EQ(VorSalvarDicUsu(dic.c_str(), 2, 1), 0);
    const std::string utf8 = "a\xC3\xA7\xC3\xA3o\ncaf\xC3\xA9\nch\xC3\xA1\np\xC3\xA3o\nS\xC3\xA3o Paulo\n";
    EXPECT_EQ(Le(dic), utf8);
    ASSERT_EQ(VorAbrirDicUsu(dic.c_str(), 2, 1), 0);
    ASSERT_EQ(VorSalvarDicUsu(dic.c_str(), 2, 1), 0);
    EXPECT_EQ(Le(dic), utf8);
}

// Lines the reading skips hold words the user wrote: an add and a save
// keep them, as the file held them, after the words.
TEST_F(ArquivoPalavras, AnAddKeepsTheLinesTheReadingSkipped) {
    struct { const char* nome; std::string antes; std::string depois; } casos[] = {
        {"nomes com branco, UTF-8", "S\xC3\xA3o Paulo\nRio de Janeiro | cidade\n  mesa\ncasa\n",
         "casa\nzebra\nS\xC3\xA3o Paulo\nRio de Janeiro | cidade\n  mesa\n"},
        {"Windows-1252, CR LF", "S\xE3o Paulo\r\n  bola\r\ncasa\r\n", "casa\r\nzebra\r\nS\xE3o Paulo\r\n  bola\r\n"},
        {"UTF-16", Utf16("S\xE3o Paulo\r\ncasa\r\n"), Utf16("casa\r\nzebra\r\nS\xE3o Paulo\r\n")},
        // A Ctrl-Z ends nothing: its line is kept, and the words after it read.
        {"Ctrl-Z, 8 bits", "casa\r\n\x1A\r\nmesa\r\nRio de Janeiro\r\n", "casa\r\nmesa\r\nzebra\r\n\x1A\r\nRio de Janeiro\r\n"},
        {"Ctrl-Z no meio da linha", "casa\nme\x1Asa\nbola\n", "bola\ncasa\nzebra\nme\x1Asa\n"},
        {"Ctrl-Z, UTF-8", "p\xC3\xA3o\n\x1A\nmesa\n", "mesa\np\xC3\xA3o\nzebra\n\x1A\n"},
        {"Ctrl-Z, UTF-16", Utf16("casa\r\n\x1A\r\nmesa\r\n"), Utf16("casa\r\nmesa\r\nzebra\r\n\x1A\r\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string dic = Arquivo("dic.txt", c.antes);
        ASSERT_EQ(VorAbrirDicUsu(dic.c_str(), 2, 1), 0);
        ASSERT_EQ(VorAdicionarDicUsu("zebra", 2, 1), 0);
        ASSERT_EQ(VorSalvarDicUsu(dic.c_str(), 2, 1), 0);
        EXPECT_EQ(Le(dic), c.depois);
    }
}

// Loading and saving a list this library wrote gives its bytes again, and
// the first save loses no line. Each case is a list whose second save
// differed, or that lost a line.
TEST_F(ArquivoPalavras, ASaveOfASavedListGivesItsBytesAgain) {
    struct { const char* nome; std::string entrada; std::string primeira; } casos[] = {
        // The comment line put before a word that looks like a byte-order
        // mark ends like the file's other lines.
        {"marca no come\xE7o, LF", "#\n\xFF\xFE" "a\n", "#LID 1046\n\xFF\xFE" "a\n"},
        // A carriage return at a kept line's end is part of the line.
        {"CR antes de CR LF", "a b\r\r\ncasa\r\n", "casa\r\na b\r\r\n"},
        {"CR antes de LF", "casa\na b\r\r\n", "casa\na b\r\r\n"},
        {"branco e CR no fim do arquivo", "casa\n \r", "casa\n \r\r\n"},
        {"CR que guarda um branco", "\x03 \r", "\x03 \r\r\n"},
        // ... and comes after the lines that end like the file's.
        {"s\xF3 linhas guardadas, LF", "#\na b\r\r\nc d\n", "c d\na b\r\r\n"},
        // What only the dropped comment and the lower-casing made 8-bit
        // would read as UTF-8.
        {"parece UTF-8 sem o coment\xE1rio", "#\xFF\n\xC3\x80\x80\n", "\xC3\xA3\xE2\x82\xAC\xE2\x82\xAC\n"},
        // A kept line that would begin the file like a byte-order mark.
        {"linha guardada com a marca", "#\xFF\n\xFF\xFE" "a b\n", "#LID 1046\n\xFF\xFE" "a b\n"},
        {"UTF-8 sem marca que come\xE7" "aria com ela", "\n\xEF\xBB\xBF\n", "#LID 1046\n\xEF\xBB\xBF\n"},
        {"UTF-16 com CR no meio", Utf16("a\rb c\r\ncasa\r\n"), Utf16("casa\r\na\rb c\r\n")},
        {"UTF-8 fora de Windows-1252", "casa\n\xE6\x97\xA5 x\r\n", "casa\n\xE6\x97\xA5 x\n"},
        // In UTF-16 a carriage return would make a line of 44 one too long.
        {"UTF-16, 44 sem fim de linha", Utf16("casa\r\na b" + std::string(41, 'x')),
         Utf16("casa\r\na b" + std::string(41, 'x') + "\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string dic = Arquivo("dic.txt", c.entrada);
        ASSERT_EQ(VorAbrirDicUsu(dic.c_str(), 2, 1), 0);
        ASSERT_EQ(VorSalvarDicUsu(dic.c_str(), 2, 1), 0);
        const std::string primeira = Le(dic);
        EXPECT_EQ(primeira, c.primeira);
        for (int vez = 2; vez <= 3; ++vez) {
            ASSERT_EQ(VorAbrirDicUsu(dic.c_str(), 2, 1), 0) << "load " << vez;
            ASSERT_EQ(VorSalvarDicUsu(dic.c_str(), 2, 1), 0) << "save " << vez;
            EXPECT_EQ(Le(dic), primeira) << "save " << vez;
        }
    }
}

// Root may write any file: the save still gives the new list the old one's
// owner, group and mode, and leaves alone a list nobody may write.
TEST_F(ArquivoPalavras, SaveAsRootKeepsOwnerAndModeAndRefusesReadOnly) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: only root can save a list another user owns";
    const std::string alheia = Arquivo("alheia.txt", "casa\r\n");
    ASSERT_EQ(::chown(alheia.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(alheia.c_str(), 0640), 0);
    ASSERT_EQ(VorAbrirDicUsu(alheia.c_str(), 2, 3), 0);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 2, 3), 0);
    EXPECT_EQ(VorSalvarDicUsu(alheia.c_str(), 2, 3), 0);
    EXPECT_EQ(Le(alheia), "casa\r\nmesa\r\n");
    struct stat st;
    ASSERT_EQ(::stat(alheia.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const std::string fixa = Arquivo("fixa.txt", "casa\r\n");
    ASSERT_EQ(::chmod(fixa.c_str(), 0444), 0);
    EXPECT_EQ(VorSalvarDicUsu(fixa.c_str(), 2, 3), VOR_ERRO_ABERTURA);
    EXPECT_EQ(Le(fixa), "casa\r\n");
    EXPECT_EQ(Nomes(), (std::set<std::string>{"alheia.txt", "fixa.txt"}));
}

// Where the folder cannot hold unnamed temporaries, a killed save leaves a
// named one; the next open of the list removes it, as a save would.
TEST_F(ArquivoPalavras, OpenRemovesTheTemporaryOfAKilledSave) {
    const std::string dic = Arquivo("grande.txt", "velha\r\n");
    EnchePalavras(65000, 5, 5);
    bool sobrou = false;
    for (int tentativa = 0; tentativa < 20 && !sobrou; ++tentativa) {
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            ForcaTemporarioComNome(true);
            for (;;) VorSalvarDicUsu(dic.c_str(), 5, 5);
        }
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Nomes().size() < 2 && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        ::kill(filho, SIGKILL);
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        sobrou = Nomes().size() == 2;
    }
    ASSERT_TRUE(sobrou) << "no kill fell during a save";
    EXPECT_EQ(VorAbrirDicUsu(dic.c_str(), 6, 1), 0);
    EXPECT_EQ(Nomes(), std::set<std::string>{"grande.txt"});
}

}  // namespace
}  // namespace cotejo
