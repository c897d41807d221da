/*
 * Checks how words turn into lexicon keys and back, and how the capitals of a stored word are
 * matched with those of a query. A key is the word in lower case, a ':' and a case code: 0 for no
 * capitals, 1 for a first capital, 3 for all capitals, and 2 followed by the positions of the
 * capitals for a mixed word.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "spelling/ambiente.h"
#include "lexicon/Chaves.h"

namespace cotejo {
namespace {

Palavra P(const std::string& s) {
    Palavra p{};
    p.length = static_cast<uint8_t>(s.size());
    std::memcpy(p.letters, s.data(), s.size());
    return p;
}
std::string S(const Palavra& p) { return std::string(p.letters, p.length); }

class Chaves : public teste::AmbienteListas {
protected:
    // Every key contains a ':', so "<nenhuma>" can never be mistaken for one.
    static std::string Chave(const std::string& w, bool curinga = false) {
        Palavra k{};
        Palavra p = P(w);
        return Palavra2Chave(&p, &k, curinga) ? S(k) : "<nenhuma>";
    }
};

TEST_F(Chaves, KeysAndCaseCodes) {
    // Positions count from 0: "AbC" has capitals at 0 and 2 and gives 202. A lone capital counts
    // as a first capital, not as all capitals.
    struct { const char* palavra; const char* chave; } casos[] = {
        {"brasil", "brasil:0"},
        {"Brasil", "brasil:1"},
        {"BRASIL", "brasil:3"},
        {"iPod", "ipod:21"},
        {"A", "a:1"},
        {"AB", "ab:3"},
        {"ABc", "abc:201"},
        {"AbC", "abc:202"},
        {"-Casa", "-casa:21"},        // not a letter first: capitals straight to 3, then mixed
        {"\xC9" "GUA", "\xE9gua:3"},  // ÉGUA
        {"casa:", "<nenhuma>"},
        {"casa#", "<nenhuma>"},
        {"ca?a", "<nenhuma>"},
        {"ca sa", "<nenhuma>"},
        {"", ":0"},
    };
    for (const auto& c : casos) EXPECT_EQ(Chave(c.palavra), c.chave) << c.palavra;
    EXPECT_EQ(Chave("ca?a", true), "ca?a:0");
    EXPECT_EQ(Chave("*", true), "*:0");
    // 43 letters is the longest word that gets a key; one more is refused, not cut.
    EXPECT_EQ(Chave(std::string(43, 'a')), std::string(43, 'a') + ":0");
    EXPECT_EQ(Chave(std::string(44, 'a')), "<nenhuma>");
    // Positions from 10 on are written with the letters after the digits.
    EXPECT_EQ(Chave("abcdefghijKlmnoP"), "abcdefghijklmnop:2ab");
}

TEST_F(Chaves, BackToSurfaceWords) {
    for (const char* w : {"brasil", "Brasil", "BRASIL", "iPod", "abcdefghijKlmnoP", "\xC9GUA"}) {
        Palavra p = P(w), k{}, s{};
        ASSERT_TRUE(Palavra2Chave(&p, &k, false));
        uint32_t err = 0;
        AcrescentaFim(&k, &err);
        // The 5 is an arbitrary mark: it must come through the conversion unchanged, as must the
        // '#' that AcrescentaFim put on the key.
        k.info = 5;
        Chave2Palavra(&k, &s);
        EXPECT_EQ(S(s), std::string(w) + "#");
        EXPECT_EQ(uint32_t{s.info}, 5u);
        Chave2PalavraMinuscula(&k, &s);
        Palavra m{};
        uint32_t codigo = 0;
        CodigoCaixa(&p, &m, &codigo, false);
        EXPECT_EQ(S(s), S(m) + "#");
    }
}

TEST_F(Chaves, StoredWordAgainstQuery) {
    struct { const char* guardada; const char* consulta; bool cabe; const char* resultado; } casos[] = {
        {"casa:0#", "casa:3#", true, "CASA#"},
        {"casa:0#", "casa:1#", true, "Casa#"},
        {"casa:0#", "casa:0#", true, "casa#"},
        {"paulo:1#", "paulo:0#", false, "Paulo#"},
        {"paulo:1#", "paulo:3#", true, "PAULO#"},
        {"ipod:21#", "ipod:201#", true, "iPod#"},  // mixed answers mixed whatever the positions
        {"ipod:21#", "ipod:3#", true, "IPOD#"},
        {"casa:0#", "casa:21#", false, "casa#"},
    };
    for (const auto& c : casos) {
        Palavra s = P(c.guardada), q = P(c.consulta);
        // The stored word is rewritten as a surface word even when the answer is false, as with
        // "paulo:1#" against code 0, so the result alone tells whether it fits.
        EXPECT_EQ(CompatibilizaCaixa(&s, &q), c.cabe) << c.guardada << " " << c.consulta;
        EXPECT_EQ(S(s), c.resultado);
    }
    Palavra w = P("casa#");
    EXPECT_TRUE(AjustaCaixaCodigo(&w, 3));
    EXPECT_EQ(S(w), "CASA#");
    // w still holds the "CASA#" of the call before, and a word in capitals cannot be brought back
    // to a first capital only.
    EXPECT_FALSE(AjustaCaixaCodigo(&w, 1));
    Palavra c = P("casa");
    EXPECT_FALSE(AjustaCaixaCodigo(&c, 2));  // no code gives mixed capitals
    EXPECT_EQ(S(c), "casa");
    Palavra m = P("iPod");
    EXPECT_EQ(CodigoCaixaPalavra(&m), 2u);
}

}  // namespace
}  // namespace cotejo
