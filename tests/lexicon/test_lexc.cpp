// The compiler's checks of a listing: each error names its line, and a
// listing with errors writes no file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Lexico.h"
#include "Listagem.h"
#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"

namespace cotejo {
namespace {

// Writes short listings to temporary paths, compiles them and checks the outcome: the return
// value, the messages in erros, the warnings and whether an output file exists. EscreveListagem
// supplies the input path and Existe looks for the output. One accepted listing is also opened
// through the exports, to show that the compiled lexicon can be read back.
std::string EscreveListagem(const std::string& nome, const std::string& texto) {
    std::string caminho = teste::CaminhoTemporario(nome);
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the compiler opens the path. Binary mode keeps CR LF as given.
    std::ofstream(caminho, std::ios::binary) << texto;
    return caminho;
}

bool Existe(const std::string& caminho) { return access(caminho.c_str(), F_OK) == 0; }

// Gives the contraction rows their parts. de has both an analysis and a form entry in category k;
// o has a form entry in k but no analysis there, which is the gap the last row relies on. Its five
// lines also fix the number of the line under test.
const char kComponentes[] = "de:1k:::0\nde::k:0\no:1g1:::0\no::g1:0\no::k:0\n";

TEST(Lexc, EachErrorNamesItsLineAndNothingIsWritten) {
    // Listings and messages are in UTF-8, so ñ takes two bytes here, unlike the single-byte words
    // given to the lookups.
    struct Caso {
        const char* linha;
        const char* mensagem;
    } casos[] = {
        {"casa:1x3n:::0", "letra de categoria desconhecida"},
        {"casa:1c9z:::0", "n\xC3\xA3o corresponde a nenhuma linha"},
        {"casa::c3:0s", "n\xC3\xA3o \xC3\xA9 uma linha"},
        {"\xC3\xB1u:1c1n:::0", "sem c\xC3\xB3" "digo de letra"},
        {"casa um:1c1n:::0", "sem c\xC3\xB3" "digo de letra"},
        {"casa#:1c1n:::0", "'#' s\xC3\xB3 pode terminar"},
        {"casa:0c3n:::0", "d\xC3\xADgito de leitura"},
        {"casa:1c3n:::9", "corte maior"},
        {"casa:1c3n:z::0", "base 36"},
        {"casa:1c3n::1x:0", "d\xC3\xADgito decimal"},
        {"gostar:::e:8", "acima do maior valor"},
        {"casa:x", "nem entrada de an\xC3\xA1lise"},
        {"do:1qk:1e:g1:x::::0", "falta a entrada de forma 'x::g1:'"},
        {"do:1qk:1e:k:o::::0", "sua forma n\xC3\xA3o tem entrada de an\xC3\xA1lise de categoria 'k'"},
    };
    for (const Caso& c : casos) {
        std::string listagem = EscreveListagem("l.lst", std::string("# comment\n\n") + kComponentes + c.linha + "\n");
        std::string saida = teste::CaminhoTemporario("l.lex");
        std::vector<std::string> erros;
        EXPECT_FALSE(CompilaListagem(listagem, saida, {}, &erros, nullptr)) << c.linha;
        ASSERT_EQ(erros.size(), 1u) << c.linha;
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix check. The comment, the blank line and the five component lines put the tested
        // line at 8.
        EXPECT_EQ(erros[0].rfind(listagem + ":8: ", 0), 0u) << erros[0];
        EXPECT_NE(erros[0].find(c.mensagem), std::string::npos) << erros[0];
        EXPECT_FALSE(Existe(saida)) << c.linha;
    }
    // 90 letters and the seven characters of :1i:::0 make 97, and the final # brings it to the
    // limit of 98. One more letter is refused.
    std::string longa = std::string(90, 'a') + ":1i:::0";  // 98 with its '#'
    std::vector<std::string> erros;
    std::string saida = teste::CaminhoTemporario("longa.lex");
    EXPECT_TRUE(CompilaListagem(EscreveListagem("ok.lst", longa + "\n"), saida, {}, &erros, nullptr));
    EXPECT_FALSE(CompilaListagem(EscreveListagem("longa.lst", "a" + longa + "\n"), saida, {}, &erros, nullptr));
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("passa de 98"), std::string::npos) << erros[0];
}

TEST(Lexc, ListingSyntaxAndReadBack) {
    // CR LF ends, trailing blanks, an optional final '#', capitals folded,
    // duplicates stored once.
    std::string listagem = EscreveListagem("l.lst", "# a comment\r\n\r\nCASA:1c3n:::0 \t\r\ncasa:1c3n:::0#\ncasas:1c4n:::1\n");
    std::string saida = teste::CaminhoTemporario("l.lex");
    std::vector<std::string> erros;
    EstatisticasCompilacao numeros;
    // The guard is needed because erros may be empty when the compilation fails, and erros[0]
    // would then be out of range.
    ASSERT_TRUE(CompilaListagem(listagem, saida, {}, &erros, &numeros)) << (erros.empty() ? "" : erros[0]);
    // Three entries go in and two are stored: CASA folds to the same entry as the line after it.
    EXPECT_EQ(teste::V(numeros.Cadeias), 2u);
    VerificadorGlobal.CaminhoDicBas[0] = '\0';
    ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
    ASSERT_EQ(VorAbrirDicBas(saida.c_str(), 0), 0);
    ListaDescr* l = VorMostraCategoria("casas");
    ASSERT_NE(l, nullptr);
    // The cut of 1 takes the final s from casas and leaves the lemma.
    EXPECT_STREQ(l->Lema, "casa");
    VorLiberaCategoria(l);
    VorFechaJDV();
}

// A form the review cannot read whole is compiled, with a warning naming
// its line; a form entry's long lemma is no word the review looks up.
TEST(Lexc, FormsLongerThanTheReviewReadsAreWarnedOf) {
    const std::string l35 = std::string(35, 'a'), l36 = std::string(36, 'b');
    std::string listagem = EscreveListagem(
        "longas.lst", l35 + ":1i:::0\n" + l36 + ":1i:::0\n" + l36 + "b::c3n:0\n" + l36 + "b:1c3n:::0\n");
    std::string saida = teste::CaminhoTemporario("longas.lex");
    std::vector<std::string> erros;
    std::ostringstream avisos;
    OpcoesCompilacao opcoes;
    // The options hold a pointer, so the stream must live until the compilation returns. Warnings
    // go there and not to erros, and they don't make the call fail.
    opcoes.Avisos = &avisos;
    ASSERT_TRUE(CompilaListagem(listagem, saida, opcoes, &erros, nullptr)) << (erros.empty() ? "" : erros[0]);
    EXPECT_EQ(avisos.str(), listagem + ":2: aviso: a forma '" + l36 + "' tem 36 letras; a revis\xC3\xA3o aceita palavras de at\xC3\xA9 35\n" +
                                listagem + ":4: aviso: a forma '" + l36 + "b' tem 37 letras; a revis\xC3\xA3o aceita palavras de at\xC3\xA9 35\n");
}

// A listing that cannot be opened is reported like a bad one: a false return, one message and no
// output file.
TEST(Lexc, MissingListing) {
    std::vector<std::string> erros;
    std::string saida = teste::CaminhoTemporario("l.lex");
    EXPECT_FALSE(CompilaListagem(teste::CaminhoTemporario("nenhuma.lst"), saida, {}, &erros, nullptr));
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_FALSE(Existe(saida));
}

}  // namespace
}  // namespace cotejo
