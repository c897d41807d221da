/*
 * Exercises spelling suggestions at two depths: through the export, where the mode is set first
 * and VorSemelhantes then fills the registered list, and through AconselhaPorSemelhancaImpl, which
 * also hands back an error code. The first fixture searches words that the tests store in numbered
 * slots; the second searches a lexicon and also checks categories. The last fixture walks the
 * lexicon automaton below a prefix, which shows the raw entries. The expected lists are compared
 * in order, so the tests also pin down sorting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ambiente.h"
#include "base/Caracteres.h"
#include "spelling/Sugestoes.h"
#include "base/CodigosErro.h"

namespace cotejo {
namespace {

using Lista = std::vector<std::string>;

class Sugestoes : public teste::AmbienteListas {
protected:
    // The suggestions through the export, in the given mode.
    Lista Sugere(const char* palavra, int modo, int fatia) {
        // The query call has no mode argument: the mode set here stays in force for it, so it must
        // come first.
        VorSetarSemelhantes(modo);
        // A start value no real result can have: if the call left the count alone, the check
        // against 100 would fail.
        uint32_t n = 12345;
        VorSemelhantes(palavra, nullptr, &n, fatia);
        Lista r;
        EXPECT_LE(n, 100u);
        // EXPECT_LE does not stop the test, so the second bound keeps a wrong count from reading
        // past the hundred entries.
        for (uint32_t i = 0; i < n && i < 100; ++i) {
            const Palavra& p = lista_.palavras[i];
            // The letters end in a '#' that length does not count.
            EXPECT_EQ(p.letters[p.length], '#');
            r.emplace_back(p.letters, p.length);
        }
        return r;
    }
    // The engine's own result, with its code.
    Lista Motor(const char* palavra, uint32_t modo, int fatia, uint32_t* err, uint16_t capacidade = 100) {
        ListaSugestoes l{};
        // On entry quantidade is the room the engine may fill; a test below passes 3 and gets
        // three finds.
        l.quantidade = capacidade;
        Palavra p{};
        // The length is narrowed to one byte and the letters are copied without a terminator, so
        // queries must stay short enough for the letters array.
        p.length = static_cast<uint8_t>(std::strlen(palavra));
        std::memcpy(p.letters, palavra, p.length);
        // 777 lies above the capacities used here, so finding it afterwards means the engine
        // refused the query without writing a count. That differs from a count of 0, a valid
        // search with no finds.
        uint16_t n = 777;
        AconselhaPorSemelhancaImpl(&p, modo, &l, &n, err, static_cast<uint32_t>(fatia));
        Lista r;
        if (n == 777) return {"<intocado>"};
        for (int i = 0; i < n; ++i) r.emplace_back(l.palavras[i].letters, l.palavras[i].length);
        return r;
    }
    // Stores the words in the given slot. A failed ASSERT leaves this helper but not the calling
    // test, which goes on with fewer words.
    void Aceita(int fatia, std::initializer_list<const char*> palavras) {
        for (const char* w : palavras) ASSERT_EQ(VorAdicionarDicUsu(w, fatia, 1), 0) << w;
    }
};

// Of the five stored words, casa and caxa can sound like caza; mesa, causa and cassa do not. The
// finds follow the query's capitals when it has none, just the first, or all of them.
TEST_F(Sugestoes, SoundAlikeWordsInTheQuerysCapitals) {
    Aceita(3, {"casa", "caxa", "mesa", "causa", "cassa"});
    EXPECT_EQ(Sugere("caza", 0, 3), (Lista{"casa", "caxa"}));
    EXPECT_EQ(Sugere("Caza", 0, 3), (Lista{"Casa", "Caxa"}));
    EXPECT_EQ(Sugere("CAZA", 0, 3), (Lista{"CASA", "CAXA"}));
    EXPECT_EQ(Sugere("CaZa", 0, 3), (Lista{"casa", "caxa"}));  // mixed: the finds' own capitals
    EXPECT_EQ(Sugere("caza", 0, 4), Lista{});                  // another slot's words
}

TEST_F(Sugestoes, ModesAddEditsAsWrittenOrAsTheySound) {
    Aceita(2, {"casa", "caxa", "caas"});
    // "caas" sounds like nothing stored but itself; swapping two letters gives casa,
    // which sounds like caxa too.
    EXPECT_EQ(Sugere("caas", 0, 2), (Lista{"caas"}));
    // Mode 1 looks an edited form up as written: casa is stored, so it is found, but caxa is not
    // one edit away from caas.
    EXPECT_EQ(Sugere("caas", 1, 2), (Lista{"caas", "casa"}));
    // Mode 2 looks the edited form up by sound, so the single edit casa brings in caxa as well.
    EXPECT_EQ(Sugere("caas", 2, 2), (Lista{"caas", "casa", "caxa"}));
    // Mode 3 is refused at both levels but reported differently: the export turns the 5 into 0,
    // while the engine leaves its count as it was and gives ErroInterno.
    VorSetarSemelhantes(3);
    uint32_t n = 5;
    VorSemelhantes("caas", nullptr, &n, 2);
    EXPECT_EQ(n, 0u);
    uint32_t err = 0;
    EXPECT_EQ(Motor("caas", 3, 2, &err), Lista{"<intocado>"});
    EXPECT_EQ(err, ErroInterno);
}

// How far a query may be edited depends on its length, so the same stored words are tried with
// queries of 3, 4 and 5 letters. In the last, mesaz without its z is mesa, and with s for z it is
// mesas.
TEST_F(Sugestoes, ShortWordsGetOnlyPhoneticCandidates) {
    Aceita(1, {"mes", "mesa", "me", "mesas"});
    EXPECT_EQ(Sugere("mez", 2, 1), (Lista{"mes"}));      // 3 letters: no edits at all
    EXPECT_EQ(Sugere("mesz", 1, 1), (Lista{"mes"}));     // 4: no substitution gives mesa
    EXPECT_EQ(Sugere("mesaz", 1, 1), (Lista{"mesa", "mesas"}));  // 5: deletions and substitutions too
}

TEST_F(Sugestoes, RejectedWordsAreNeverProposed) {
    Aceita(5, {"casa", "caxa"});
    char caxa[] = "caxa";
    // caxa is now both stored and rejected in slot 5, and the rejection wins.
    ASSERT_EQ(VorAdicionarDicRej(caxa, 5), 0);
    EXPECT_EQ(Sugere("caza", 0, 5), (Lista{"casa"}));
}

TEST_F(Sugestoes, AccentedStoredWordsAreFound) {
    // The bytes are single-byte accented letters. The second literal is split because a hex escape
    // takes in all hex digits that follow, and the final a is one.
    Aceita(6, {"c\xE1sa", "ca\xE7" "a"});
    EXPECT_EQ(Sugere("caza", 0, 6), (Lista{"c\xE1sa"}));
    EXPECT_EQ(Sugere("cassa", 0, 6), (Lista{"ca\xE7" "a"}));
}

TEST_F(Sugestoes, MoreThanAHundredFindsGiveAHundredAndCodeEight) {
    // c or ç, five a's, s x z, five a's: 150 words that sound like caza.
    const char* as[] = {"a", "\xE0", "\xE1", "\xE2", "\xE3"};
    // The nesting order matters: indices 0 to 74 are the c words (5 x 3 x 5) and 75 to 149 the ç
    // words, which the loop over the first 75 relies on.
    std::vector<std::string> todas;
    for (const char* c : {"c", "\xE7"})
        for (const char* a1 : as)
            for (const char* s : {"s", "x", "z"})
                for (const char* a2 : as) todas.push_back(std::string(c) + a1 + s + a2);
    for (const auto& w : todas) ASSERT_EQ(VorAdicionarDicUsu(w.c_str(), 8, 1), 0);

    uint32_t err = 0;
    const Lista motor = Motor("caza", 0, 8, &err);
    EXPECT_EQ(err, ErroListaCheia);
    ASSERT_EQ(motor.size(), 100u);
    // The engine stops at its capacity yet returns a sorted list. Bytes are compared as unsigned
    // because, where char is signed, \xE0 would sort before a.
    EXPECT_TRUE(std::is_sorted(motor.begin(), motor.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    }));
    // The search meets the c words first, then the ç words.
    for (int i = 0; i < 75; ++i) EXPECT_NE(std::find(motor.begin(), motor.end(), todas[i]), motor.end()) << todas[i];
    // With all 75 c words in, a capacity of 100 leaves room for 25 ç words.
    EXPECT_EQ(std::count_if(motor.begin(), motor.end(), [](const std::string& w) { return w[0] == '\xE7'; }), 25);

    // The export hands the full list on.
    EXPECT_EQ(Sugere("caza", 0, 8), motor);
    // A smaller capacity stops earlier.
    EXPECT_EQ(Motor("caza", 0, 8, &err, 3).size(), 3u);
    EXPECT_EQ(err, ErroListaCheia);
}

// Three refusals with their codes: a character that is no letter, a word of 43 letters, and slot
// 11. The export has no code to give, so the caller sees just a count of 0.
TEST_F(Sugestoes, BadQueriesGiveCodesAndNoSuggestions) {
    uint32_t err = 0;
    EXPECT_EQ(Motor("ca?a", 0, 0, &err), Lista{"<intocado>"});
    EXPECT_EQ(err, ErroLetraInvalida);
    EXPECT_EQ(Motor(std::string(43, 'a').c_str(), 0, 0, &err), Lista{"<intocado>"});
    EXPECT_EQ(err, ErroPalavraLonga);
    EXPECT_EQ(Motor("casa", 0, 11, &err), Lista{"<intocado>"});
    EXPECT_EQ(err, ErroInterno);
    uint32_t n = 9;
    VorSemelhantes("ca?a", nullptr, &n, 0);
    EXPECT_EQ(n, 0u);
}

TEST_F(Sugestoes, BufferRegistration) {
    Aceita(0, {"casa"});
    // Registered by VorInic: an argument buffer is ignored.
    ListaSugestoes outra{};
    uint32_t n = 0;
    VorSetarSemelhantes(0);
    VorSemelhantes("caza", &outra, &n, 0);
    EXPECT_EQ(n, 1u);
    // The braces copy the field, so EXPECT_EQ binds its reference to a temporary instead of the
    // field. The registered list shows its capacity of 100, not the single find; the number of
    // finds comes back through n.
    EXPECT_EQ(uint16_t{lista_.quantidade}, 100);
    EXPECT_EQ(uint16_t{outra.quantidade}, 0);

    // Nothing registered: the first argument buffer is taken; with none at all
    // the count stays untouched.
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), nullptr), 0);
    Aceita(0, {"casa"});
    VorSetarSemelhantes(0);
    // Any value but 0 or 1 would do: it shows that the call wrote nothing, not even a zero.
    n = 42;
    VorSemelhantes("caza", nullptr, &n, 0);
    EXPECT_EQ(n, 42u);
    VorSemelhantes("caza", &outra, &n, 0);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(std::string(outra.palavras[0].letters, outra.palavras[0].length), "casa");
    ListaSugestoes terceira{};
    VorSemelhantes("caza", &terceira, &n, 0);
    EXPECT_EQ(uint16_t{terceira.quantidade}, 0);  // the first one stays registered
}

}  // namespace
}  // namespace cotejo

namespace cotejo {
namespace {

// Repeats both routes over a lexicon instead of stored words, keeping the info value of each
// engine find so that tests can check it.
class SugestoesLexico : public teste::AmbienteLexico {
protected:
    struct Achado {
        std::string palavra;
        uint32_t info;
        // Equality covers both fields, so belo with 2 and belo with 3 are different finds.
        bool operator==(const Achado&) const = default;
    };
    std::vector<Achado> Motor(const char* palavra, uint32_t modo, int fatia, uint32_t* err) {
        ListaSugestoes l{};
        l.quantidade = 100;
        Palavra p{};
        p.length = static_cast<uint8_t>(std::strlen(palavra));
        std::memcpy(p.letters, palavra, p.length);
        // Starting from 0, a refused query looks like one without finds; tests that care must
        // check err.
        uint16_t n = 0;
        AconselhaPorSemelhancaImpl(&p, modo, &l, &n, err, static_cast<uint32_t>(fatia));
        std::vector<Achado> r;
        for (int i = 0; i < n; ++i) r.push_back({std::string(l.palavras[i].letters, l.palavras[i].length), l.palavras[i].info});
        return r;
    }
    Lista Sugere(const char* palavra, int modo, int fatia) {
        VorSetarSemelhantes(modo);
        uint32_t n = 0;
        VorSemelhantes(palavra, nullptr, &n, fatia);
        Lista r;
        for (uint32_t i = 0; i < n && i < 100; ++i) r.emplace_back(lista_.palavras[i].letters, lista_.palavras[i].length);
        return r;
    }
};

TEST_F(SugestoesLexico, FindsCarryTheirCategoryAndTheQuerysCapitals) {
    uint32_t err = 0;
    EXPECT_EQ(Motor("caza", 0, 0, &err), (std::vector<Achado>{{"casa", 3}}));
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(Motor("CAZA", 0, 0, &err), (std::vector<Achado>{{"CASA", 3}}));
    // The find is one letter longer than the query, and the capital goes to its own first letter,
    // the H.
    EXPECT_EQ(Motor("Omem", 0, 0, &err), (std::vector<Achado>{{"Homem", 3}}));
    // A word with two readings stands once per category; the export keeps one.
    EXPECT_EQ(Motor("bello", 0, 0, &err), (std::vector<Achado>{{"belo", 2}, {"belo", 3}}));
    EXPECT_EQ(Sugere("bello", 0, 0), (Lista{"belo"}));
}

TEST_F(SugestoesLexico, ModesOverTheLexicon) {
    EXPECT_EQ(Sugere("cassa", 0, 0), (Lista{}));
    // Dropping one s from cassa gives casa; casas is cassa with its last two letters swapped.
    EXPECT_EQ(Sugere("cassa", 1, 0), (Lista{"casa", "casas"}));  // a deletion, a substitution
    // Only edits that sound like a word: caza, cazas.
    EXPECT_EQ(Sugere("cazaa", 0, 0), (Lista{}));
    EXPECT_EQ(Sugere("cazaa", 1, 0), (Lista{}));
    // Neither caza nor cazas is a word as written, so mode 1 finds nothing; by sound they lead to
    // casa and casas.
    EXPECT_EQ(Sugere("cazaa", 2, 0), (Lista{"casa", "casas"}));
    EXPECT_EQ(Sugere("kasa", 2, 0), (Lista{}));  // the first letter is never edited
}

TEST_F(SugestoesLexico, FilterDropsAbbreviationOrAcronymOnlyWords) {
    uint32_t err = 0;
    // The engine still returns onu, with info 14; the export is what leaves it out.
    EXPECT_EQ(Motor("onu", 0, 0, &err), (std::vector<Achado>{{"onu", 14}}));
    EXPECT_EQ(Sugere("onu", 0, 0), Lista{});
    EXPECT_EQ(Sugere("sr", 0, 0), Lista{});
    EXPECT_EQ(Sugere("ovni", 0, 0), (Lista{"ovni"}));  // a second reading keeps it
    // A stored word with the same letters comes back too, once.
    ASSERT_EQ(VorAdicionarDicUsu("casa", 0, 1), 0);
    EXPECT_EQ(Sugere("caza", 0, 0), (Lista{"casa"}));
}

TEST_F(SugestoesLexico, RejectedLexiconWordsAreNotProposed) {
    char casa[] = "casa";
    // The rejection holds for slot 4 alone: slot 5 still proposes the same lexicon word.
    ASSERT_EQ(VorAdicionarDicRej(casa, 4), 0);
    EXPECT_EQ(Sugere("caza", 0, 4), Lista{});
    EXPECT_EQ(Sugere("caza", 0, 5), (Lista{"casa"}));
}

}  // namespace
}  // namespace cotejo

namespace cotejo {
namespace {

// Callback for EnumeraAutomato: its first argument is the list handed to that call, and the
// letters are copied into it, '#' excluded unless length counts it.
void Junta(void* lista, void*, Palavra* p, void*, uint32_t*) {
    static_cast<Lista*>(lista)->emplace_back(p->letters, p->length);
}

class Enumeracao : public teste::AmbienteLexico {
protected:
    Lista Abaixo(const char* prefixo, bool doisPontos, uint32_t* err) {
        EstadoAutomato e = EstadoInicial();
        // Follows one transition per byte of the prefix, so e ends at the state below which the
        // words are listed.
        for (const char* c = prefixo; *c; ++c) EXPECT_TRUE(Transicao(e, static_cast<uint8_t>(*c), &e));
        Palavra w{};
        // The word must already hold the prefix that led to e, as the enumeration adds letters to
        // it: from cas it reaches casa.
        Cadeia2Palavra(&w, prefixo);
        Lista r;
        *err = 0;
        // With doisPontos true a word ends at its colon, so the two belo entries come out as one;
        // with false the codes follow and both appear.
        EnumeraAutomato(e, Junta, &r, nullptr, &w, doisPontos, nullptr, err);
        return r;
    }
};

TEST_F(Enumeracao, WordsBelowAState) {
    uint32_t err = 0;
    EXPECT_EQ(Abaixo("cas", true, &err), (Lista{"casa#", "casas#", "caso#"}));
    EXPECT_EQ(err, 0u);
    EXPECT_EQ(Abaixo("cas", false, &err), (Lista{"casa:1c3n:::0#", "casas:1c4n:::1#", "caso:1c1n:::0#"}));
    EXPECT_EQ(Abaixo("bel", true, &err), (Lista{"belo#"}));
    EXPECT_EQ(Abaixo("bel", false, &err), (Lista{"belo:1b1n:::0#", "belo:2c1n:::0#"}));
}

}  // namespace
}  // namespace cotejo
