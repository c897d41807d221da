// The command's reasons: every code of the library and every common system
// error has a Portuguese one of its own, and the command's refusals say it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "Razoes.h"
#include "cli/Comando.h"
#include "cotejo.h"

namespace cotejo::teste {
namespace {

// Each table pairs one function with the codes it must explain. A reason is split into its
// sentence and the closing " (código N)", and the two parts are checked apart.
TEST(Razoes, CadaCodigoTemASuaRazao) {
    const struct {
        std::string (*razao)(int);
        std::vector<int> codigos;
    } kTabelas[] = {
        {RazaoLista, {VOR_ERRO_ABERTURA, VOR_ERRO_LEITURA, VOR_ERRO_ESCRITA, VOR_ERRO_CAMINHO, VOR_ERRO_MEMORIA,
                      VOR_ERRO_PALAVRA_LONGA, VOR_ERRO_LETRA_INVALIDA, VOR_ERRO_LISTA_CHEIA, VOR_ERRO_SEM_LISTA,
                      VOR_ERRO_INTERNO}},
        {RazaoLexico, {VOR_DICBAS_ABERTURA, VOR_DICBAS_CURTO, VOR_DICBAS_EXCESSO, VOR_DICBAS_MEMORIA, VOR_DICBAS_FORMATO}},
    };
    for (const auto& t : kTabelas) {
        // A fresh set for each table: sentences must differ within one function, while the two
        // functions may share one.
        std::set<std::string> vistas;
        for (int c : t.codigos) {
            const std::string r = t.razao(c);
            const std::string codigo = " (código " + std::to_string(c) + ")";
            // Must come before the substr calls: the sizes are unsigned, so a reason shorter than
            // its suffix would wrap the subtraction and make substr throw. Strictly greater also
            // demands some text before the suffix.
            ASSERT_GT(r.size(), codigo.size()) << c;
            EXPECT_EQ(r.substr(r.size() - codigo.size()), codigo) << r;
            // The number is cut off first, since with it two codes sharing a sentence would still
            // look different.
            EXPECT_TRUE(vistas.insert(r.substr(0, r.size() - codigo.size())).second) << "one reason for two codes: " << r;
        }
        // A code it does not know still gets a sentence and its number.
        EXPECT_EQ(t.razao(77), "recusado pela biblioteca (código 77)");
    }
}

TEST(Razoes, ErrosDoSistemaEmPortugues) {
    std::set<std::string> vistas;
    // ENFILE stays out of this list because it shares its reason with EMFILE, as checked below;
    // adding it here would fail the uniqueness check. The same goes for an alias such as
    // EWOULDBLOCK, which is EAGAIN's number on Linux.
    for (int e : {ENOENT, EACCES, EPERM, EISDIR, ENOTDIR, ENAMETOOLONG, ELOOP, ENOSPC, EDQUOT, EFBIG, EROFS, EIO, ENOMEM,
                  EMFILE, EPIPE, EAGAIN, EBUSY, EINTR, EBADF, EINVAL, ENXIO, ETXTBSY, EEXIST, ENOSYS}) {
        const std::string r = RazaoSistema(e);
        EXPECT_FALSE(r.empty()) << e;
        EXPECT_NE(r, std::strerror(e)) << e;
        // The fallback carries the error's number, so it would pass the uniqueness check; only
        // this line shows that the error has a sentence of its own.
        EXPECT_EQ(r.find("erro do sistema número"), std::string::npos) << e << ": " << r;
        EXPECT_TRUE(vistas.insert(r).second) << "one reason for two errors: " << r;
    }
    EXPECT_EQ(RazaoSistema(EMFILE), RazaoSistema(ENFILE));
    EXPECT_EQ(RazaoSistema(4000), "erro do sistema número 4000");
}

// What the writer reads: the reason, no bare number, no English; one message
// for one refusal whichever subcommand refuses.
TEST(Razoes, OComandoDizARazao) {
    Pasta pasta;
    const std::string lexico = COTEJO_FIXTURES_BIN "/frases.lex", dic = pasta.Caminho() + "/meu.dic";
    // This file exists and can be opened, so the refusal has to come from what it holds.
    const std::string naoLexico = pasta.Arquivo("texto.lex", std::string(65536, 'x'));
    // Both failures of encoding are covered: 😀 and Ω are valid UTF-8 without a place in
    // Windows-1252, while a lone \xC3 is a lead byte with nothing after it.
    const struct {
        std::vector<std::string> argumentos;
        const char* padrao;
    } kCasos[] = {
        {{"revisar", "--lexico", naoLexico, "-t", "x"}, "^cotejo: o léxico .*texto.lex não abriu: não é um léxico .*\\(código 8\\)$"},
        {{"revisar", "--lexico", lexico, "--dicionario", "/nao/existe", "-t", "x"},
         "^cotejo: dicionário /nao/existe não abriu: o arquivo não existe.*\\(código 1\\)$"},
        {{"adicionar", "--lexico", lexico, dic, "São Paulo"},
         "^cotejo: a palavra São Paulo não foi aceita: a palavra tem um caractere que não é letra \\(código 12\\)$"},
        {{"revisar", "--lexico", lexico, pasta.Caminho() + "/falta.txt"}, "falta.txt: o arquivo ou a pasta não existe"},
        {{"sugerir", "--lexico", lexico, "😀"}, "^cotejo: a palavra 😀 tem um caractere fora do Windows-1252, que o léxico não pode ter$"},
        {{"categorias", "--lexico", lexico, "Ωmega"}, "^cotejo: a palavra Ωmega tem um caractere fora do Windows-1252, que o léxico não pode ter$"},
        {{"adicionar", "--lexico", lexico, dic, "Ωmega"}, "^cotejo: a palavra Ωmega tem um caractere fora do Windows-1252, que o léxico não pode ter$"},
        {{"sugerir", "--lexico", lexico, "\xC3"}, "^cotejo: a palavra .* não é UTF-8 válido$"},
        {{"categorias", "--lexico", lexico, "\xC3"}, "^cotejo: a palavra .* não é UTF-8 válido$"},
    };
    for (const auto& c : kCasos) {
        Saida s = Executa(c.argumentos);
        EXPECT_EQ(s.status, 2) << s.texto;
        EXPECT_TRUE(TemLinha(s.texto, c.padrao)) << s.texto;
        // "No such" opens the system's English text for ENOENT, which the cases with missing paths
        // could let through.
        EXPECT_EQ(s.texto.find("No such"), std::string::npos) << s.texto;
    }
}

}  // namespace
}  // namespace cotejo::teste
