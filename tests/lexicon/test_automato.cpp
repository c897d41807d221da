/*
 * Compiles small lists of strings into lexicon images, writes them to temporary files, opens them
 * through the loader and reads them back as listed strings, single transitions, expanded states or
 * word readings. The open lexicon is state shared by the whole engine, so the fixture starts the
 * engine before each of its tests and closes it afterwards. Some images have bytes changed after
 * compilation, which separates what the loader refuses from what only the walk refuses. The last
 * tests push the compiler to its limits on bitmap records and page numbers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "Lexico.h"
#include "lexicon/Automato.h"
#include "lexicon/CadeiaJDV.h"
#include "lexicon/Consulta.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

using teste::Compila;
using teste::Grava;

class Automato : public ::testing::Test {
protected:
    // A failed ASSERT inside IniciaMotor returns only from that helper, but GoogleTest sees the
    // fatal failure after SetUp and skips the test body.
    void SetUp() override { teste::IniciaMotor(); }
    void TearDown() override {
        uint32_t err;
        FechaJDV(&err, 1);
    }

    // Gives back the loader's own code, 0 when the lexicon opened. Tests call it again without
    // closing in between, since a new open replaces the lexicon before it.
    uint32_t Abre(const std::string& caminho) {
        uint32_t err = 0;
        AbreDicBasico(caminho.c_str(), &err);
        return err;
    }

    // Every whole string of the open lexicon, in lexicon order.
    static std::vector<std::string> Cadeias() {
        std::vector<std::string> todas;
        // The list belongs to the caller: each text is copied into a std::string before
        // LiberaTextos frees the nodes.
        NoTexto* lista = nullptr;
        uint32_t err = 0;
        ListaEntradas("", &lista, &err);
        EXPECT_EQ(err, 0u);
        for (NoTexto* n = lista; n; n = n->Proximo) todas.push_back(n->Texto);
        LiberaTextos(lista);
        return todas;
    }
};

// The strings stand out of code order here, so a sorted listing shows the order of the automaton
// and not that of the input.
const std::vector<std::string> kPequeno = {"casa:1c3n:::0#", "casas:1c4n:::1#", "c\xE1" "lice:1c1n:::0#",
                                           "ca:1i:::0#", "b:1i:::0#"};

TEST_F(Automato, CompiledStringsComeBackInCodeOrder) {
    for (OpcoesCompilacao o : {OpcoesCompilacao{}, OpcoesCompilacao{true, 0, 0}, OpcoesCompilacao{false, 0, 130},
                               OpcoesCompilacao{true, 300, 200}}) {
        ASSERT_EQ(Abre(Grava("l.lex", Compila(kPequeno, o))), 0u);
        EXPECT_EQ(LexicoBasico.Aberto, 1);
        // ':' (code 2) sorts before every letter, 'á' (code 19) right after 'a'.
        EXPECT_EQ(Cadeias(), (std::vector<std::string>{"b:1i:::0#", "ca:1i:::0#", "casa:1c3n:::0#",
                                                        "casas:1c4n:::1#", "c\xE1" "lice:1c1n:::0#"}))
            << "chain " << o.Encadear << " first page " << o.PaginaInicial;
    }
}

TEST_F(Automato, ExpansionListsLowerCaseLettersInCodeOrder) {
    ASSERT_EQ(Abre(Grava("l.lex", Compila({"x:#", "x_#", "x-#", "x'#", "x\xAA#", "x\xBA#", "x0#", "x9#", "xa#",
                                           "x\xE1#", "xb#", "xz#", "x#"}))),
              0u);
    EstadoAutomato x;
    ASSERT_TRUE(Transicao(EstadoInicial(), 'x', &x));
    EstadoExpandido e = ArcosDoEstado(x);
    // Each of the 13 strings gives one arc, the '#' coming from "x#". The literal is split because
    // a hex escape swallows every hex digit after it: \xBA followed by 09a would be read as one
    // number.
    EXPECT_EQ(std::string(e.Letras, e.Quantidade), "#:_-'\xAA\xBA" "09a\xE1" "bz");
    EXPECT_EQ(teste::V(e.Final), 0);
    EstadoAutomato fim;
    ASSERT_TRUE(Transicao(x, '#', &fim));
    EXPECT_TRUE(EhEstadoFinal(fim));
    EXPECT_FALSE(EhEstadoFinal(x));
}

TEST_F(Automato, CapitalsFollowTheirLowerCaseLetterAndOtherCharactersAreRefused) {
    ASSERT_EQ(Abre(Grava("l.lex", Compila({"a\xE7\xFC#"}))), 0u);
    EstadoAutomato s = EstadoInicial(), t;
    EXPECT_TRUE(Transicao(s, 'A', &t));
    EXPECT_TRUE(Transicao(t, '\xC7', &t));
    EXPECT_TRUE(Transicao(t, '\xDC', &t));
    // 'b' is an ordinary letter that merely has no arc from the initial state. After a refusal
    // TransicaoOuNulo must leave page 0 and cell 0 in t, not the state reached by the steps above.
    for (char c : {'\xF1', '\xE8', '\xE4', ' ', '\0', '*', 'b'}) EXPECT_FALSE(TransicaoOuNulo(s, uint8_t(c), &t)) << c;
    EXPECT_EQ(teste::V(t.Pagina), 0);
    EXPECT_EQ(teste::V(t.Celula), 0);
    // A single-letter state is never final.
    ASSERT_TRUE(Transicao(s, 'a', &t));
    EXPECT_FALSE(EhEstadoFinal(t));
}

// The codes are 1 for a file that cannot be opened, 2 for one that ends early (199 bytes is one
// less than the header), 7 for wrong marks and 5 for bytes left over. Each failure leaves no
// lexicon open, and a good file still opens afterwards.
TEST_F(Automato, LoaderCodes) {
    std::vector<uint8_t> bom = Compila(kPequeno);
    EXPECT_EQ(Abre(teste::CaminhoTemporario("nenhum.lex")), 1u);
    EXPECT_EQ(Abre(::testing::TempDir()), 1u);  // a directory
    EXPECT_EQ(Abre(Grava("curto.lex", std::vector<uint8_t>(bom.begin(), bom.begin() + 199))), 2u);
    EXPECT_EQ(Abre(Grava("bloco.lex", std::vector<uint8_t>(bom.begin(), bom.end() - 1))), 2u);
    std::vector<uint8_t> marca = bom;
    marca[1] = 5;
    EXPECT_EQ(Abre(Grava("marca.lex", marca)), 7u);
    std::vector<uint8_t> longo = bom;
    longo.push_back(0);
    EXPECT_EQ(Abre(Grava("longo.lex", longo)), 5u);
    EXPECT_EQ(LexicoBasico.Aberto, 0);
    EXPECT_EQ(Abre(Grava("bom.lex", bom)), 0u);
    EXPECT_EQ(LexicoBasico.Aberto, 1);
}

TEST_F(Automato, PageBlocksOfSixtyFourPages) {
    for (unsigned paginas : {64u, 65u, 129u}) {
        std::vector<uint8_t> imagem = Compila(kPequeno, OpcoesCompilacao{false, paginas, 0});
        // The header takes 200 bytes, a page 512 (256 cells of two bytes) and a bitmap record 8,
        // their count being read at 0x7A. With 65 pages, 33,480 bytes come before the records.
        ASSERT_EQ(imagem.size(), 200 + 512u * paginas + 8u * LeU16(imagem.data() + 0x7A));
        ASSERT_EQ(Abre(Grava("p.lex", imagem)), 0u) << paginas;
        EXPECT_EQ(Cadeias().size(), kPequeno.size());
    }
}

TEST_F(Automato, EmptyLexiconAndZeroPages) {
    ASSERT_EQ(Abre(Grava("vazio.lex", Compila({}))), 0u);
    EXPECT_TRUE(Cadeias().empty());
    // Only the two marks are set, so the page and record counts are zero and the bare header is
    // already a whole file.
    std::vector<uint8_t> cabecalho(200, 0);
    cabecalho[0] = 7;
    cabecalho[1] = 4;
    ASSERT_EQ(Abre(Grava("zero.lex", cabecalho)), 0u);
    EstadoAutomato t;
    EXPECT_FALSE(Transicao(EstadoInicial(), 'a', &t));
    EXPECT_EQ(ArcosDoEstado(EstadoInicial()).Quantidade, 0);
}

TEST_F(Automato, FailedSecondOpenLeavesNoLexicon) {
    ASSERT_EQ(Abre(Grava("bom.lex", Compila(kPequeno))), 0u);
    EXPECT_EQ(Abre(teste::CaminhoTemporario("nenhum.lex")), 1u);
    EXPECT_EQ(LexicoBasico.Aberto, 0);
    uint32_t err;
    // A null list alone does not tell why there is no answer, as a malformed entry gives null too;
    // the error code makes the difference.
    EXPECT_EQ(DeterminaListaDescr("casa", 0, &err), nullptr);
    EXPECT_EQ(err, ErroNaoIniciado);
}

// Damage that the loader does not look for: the walk refuses it.
TEST_F(Automato, DamagedCellsAreRefusedTransitions) {
    std::vector<uint8_t> imagem = Compila({"ab#"});
    const std::size_t pagina0 = 200;
    unsigned entrada = imagem[0x7C + 2];
    struct Caso {
        const char* nome;
        uint16_t w;
    } casos[] = {
        {"kind 3", 0xC000},
        {"record past B", 0x8000 | 0x3FFF},
        {"single letter to a page past P", 0x4000 | (18 << 8) | 255},
    };
    for (const Caso& c : casos) {
        std::vector<uint8_t> dano = imagem;
        auto celula = [&](unsigned i, uint16_t w) {
            dano[pagina0 + 2 * i] = uint8_t(w);
            dano[pagina0 + 2 * i + 1] = uint8_t(w >> 8);
        };
        celula(entrada, c.w);
        // The low byte of this cell names cell 255 of the same page, so that cell must be filled
        // as well to lead to the page that does not exist.
        if (c.w == (0x4000 | (18 << 8) | 255)) celula(255, 0x7F00);
        ASSERT_EQ(Abre(Grava("dano.lex", dano)), 0u);
        EstadoAutomato t;
        // The damage may show at either of two places: 'a' is still followed and the state after
        // it has no arcs, or the initial state itself has none. Both count as a refusal.
        if (Transicao(EstadoInicial(), 'a', &t)) {
            EXPECT_FALSE(Transicao(t, 'b', &t)) << c.nome;
            EXPECT_EQ(ArcosDoEstado(t).Quantidade, 0) << c.nome;
        } else {
            EXPECT_EQ(ArcosDoEstado(EstadoInicial()).Quantidade, 0) << c.nome;
        }
    }
    // A chain that never ends.
    std::vector<uint8_t> cadeia = Compila({"ab#"}, OpcoesCompilacao{true, 0, 0});
    // Cell i links to cell i + 1, and in cell 255 the value 256 is cut to 0, so the links form a
    // ring through the whole page. The walk must give up by itself, or this test would hang.
    for (unsigned i = 0; i < 256; ++i) {
        cadeia[200 + 2 * i] = uint8_t(i + 1);
        cadeia[200 + 2 * i + 1] = 0;
    }
    ASSERT_EQ(Abre(Grava("ciclo.lex", cadeia)), 0u);
    EstadoAutomato t;
    EXPECT_FALSE(Transicao(EstadoInicial(), 'a', &t));
    EXPECT_EQ(ArcosDoEstado(EstadoInicial()).Quantidade, 0);
    EXPECT_FALSE(EhEstadoFinal(EstadoInicial()));
}

}  // namespace
}  // namespace cotejo

namespace cotejo {
namespace {

// Entries that the compiler would refuse, written straight into a file.
TEST_F(Automato, MalformedEntriesGiveInternalErrorAndNoReadings) {
    struct Caso {
        const char* palavra;
        std::vector<std::string> cadeias;
        const char* texto;
    } casos[] = {
        {"x", {"x:0c1n:::0#"}, "jdvgtatr (ExplodeEstrAnalitica-2)"},
        {"y", {"y:1c1n:::0#", "y:2c1n:::z#"}, "jdvgtaux (ExpandePalavra)"},
        {"z", {"z:1x:::0#"}, "jdvgtcat (DeterminaCategoria)"},
        {"w", {"w:1c1n:::#"}, "jdvgtaux (Valor36)"},
        {"v", {"v:1c1n#"}, nullptr},
        {"u", {"u:1c1n:abc::0#"}, "jdvgtatr (ExplodeEstrAnalitica-4)"},
        {"do", {"do:1qk:1e:::0#", "de::k:0#", "de:1k:::1x#"}, "jdvgtatr (TrataFormasCompostas-3)"},
        {"ao", {"ao:1qk:1:::0#"}, "jdvgtatr (TrataFormasCompostas-1)"},
        {"q", {"q:1qq:0::::0#", "q::q:0#"}, nullptr},  // a compound made of itself
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(Abre(Grava("dano.lex", Compila(c.cadeias))), 0u) << c.palavra;
        uint32_t err;
        LimpaErroJDV(&err);
        // One bad entry discards the whole answer: "y" also has a well-formed entry, yet no list
        // comes back. The error is cleared before each lookup so that a code or text from the case
        // before cannot pass for this one.
        EXPECT_EQ(DeterminaListaDescr(c.palavra, 0, &err), nullptr) << c.palavra;
        EXPECT_EQ(err, ErroInterno) << c.palavra;
        if (c.texto) {
            EXPECT_STREQ(TextoErroJDV, c.texto) << c.palavra;
        }
        LimpaErroJDV(&err);
        EXPECT_EQ(TextoErroJDV[0], '\0');
    }
}

}  // namespace
}  // namespace cotejo

namespace cotejo {
namespace {

TEST(Compilador, RefusesMoreBitmapRecordsThanACellCanName) {
    // 16,385 states with distinct letter sets: each prefix is followed by
    // the letters of the bits of its own number.
    std::vector<std::string> cadeias;
    const std::string base36 = "0123456789abcdefghijklmnopqrstuvwxyz";
    unsigned estados = 0;
    for (unsigned v = 3; estados < 16385; ++v) {
        // One-letter sets are skipped because a cell holds a single letter without a bitmap
        // record. So v = 3 gives "000:a#" and "000:b#", and v = 5, the next one used, gives
        // "001:a#" and "001:c#".
        if (__builtin_popcount(v) < 2 || v >= (1u << 16)) continue;
        // Three base-36 digits name up to 46,656 states, enough for 16,385 different prefixes. The
        // ':' puts the sets past the word part, where they stay exact and cannot be merged to save
        // records.
        std::string prefixo{base36[estados / 1296], base36[estados / 36 % 36], base36[estados % 36], ':'};
        for (unsigned b = 0; b < 16; ++b)
            if (v >> b & 1) cadeias.push_back(prefixo + char('a' + b) + "#");
        ++estados;
    }
    std::vector<uint8_t> imagem;
    std::string erro;
    EXPECT_FALSE(CompilaCadeias(cadeias, {}, &imagem, nullptr, &erro));
    EXPECT_NE(erro.find("16.384"), std::string::npos) << erro;
}

}  // namespace
}  // namespace cotejo

namespace cotejo {
namespace {

TEST_F(Automato, LastReachablePageAndNoFurther) {
    // A tiny lexicon fits the last page a cell can name...
    ASSERT_EQ(Abre(Grava("ultima.lex", Compila(kPequeno, OpcoesCompilacao{false, 0, 32767}))), 0u);
    EXPECT_EQ(Cadeias().size(), kPequeno.size());
    // ...a larger one would need a page past it.
    std::vector<std::string> muitas;
    // The pairs run from "aa" to "zz", each with its own number: i = 27 gives "bb:213813#". As no
    // two tails are equal, the 676 states before ':' cannot be shared, and they alone exceed the
    // 256 cells of a page.
    for (unsigned i = 0; i < 676; ++i)
        muitas.push_back(std::string{char('a' + i / 26), char('a' + i % 26), ':'} + std::to_string(i * 7919) + "#");
    std::vector<uint8_t> imagem;
    std::string erro;
    EXPECT_FALSE(CompilaCadeias(muitas, OpcoesCompilacao{false, 0, 32767}, &imagem, nullptr, &erro));
    EXPECT_NE(erro.find("32.768"), std::string::npos) << erro;
}

}  // namespace
}  // namespace cotejo
