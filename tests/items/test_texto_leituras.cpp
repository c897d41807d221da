// The reading parts of the item trace, on readings made by hand.
#include <gtest/gtest.h>

#include <string>

#include "items/TextoLeituras.h"

namespace cotejo {
namespace {

TEST(TextoLeituras, EachCategoryNamesItsAttributes) {
    AtributosSub sub{2, 1, 1, nullptr, nullptr};
    AtributosVer ver{};
    ver.TempoForma = 3;
    ver.Pessoa = 3;
    ver.Numero = 2;
    AtributosPro pro{1, 2, 3, 1, {}, nullptr};
    AtributosNum num{0, 0, 5, nullptr};
    AtributosSub fora{7, 9, 99, nullptr, nullptr};  // values outside the name tables
    Descritor d[6] = {};
    d[0].Categoria = 3;
    d[0].Atributos = &sub;
    d[1].Categoria = 5;
    d[1].Atributos = &ver;
    d[2].Categoria = 12;
    d[2].Atributos = &pro;
    d[3].Categoria = 10;
    d[3].Atributos = &num;
    // This reading keeps the null record from the zeroed array and must still print its name, with
    // empty parentheses.
    d[4].Categoria = 15;
    d[5].Categoria = 3;
    d[5].Atributos = &fora;
    // Five links join the six readings; the last keeps its null Proximo, which ends the list.
    for (int i = 0; i < 5; ++i) d[i].Proximo = &d[i + 1];

    // The readings are appended to what the line already holds, each after a blank, hence the two
    // blanks behind the slashes in the expected text.
    std::string linha = "// ";
    AcrescentaLeituras(linha, d);
    EXPECT_EQ(linha,
              "//  Sub(feminino, singular, grau nulo)"
              " Ver(pret\xE9rito perfeito, terceira pessoa, plural, genero indefinido)"
              " Pro(masculino, plural, [terceira pessoa, singular])"
              " Num(genero indefinido, numero indefinido, numeral cardinal)"
              " Ctr()"
              " Sub(genero indefinido, numero indefinido, grau indefinido)");
}

TEST(TextoLeituras, OneVerbGroupPerLemmaAndTheLineLimit) {
    AtributosVer verbo{};
    verbo.TiposVerbo[0] = 2;
    verbo.TiposVerbo[1] = 7;
    Descritor componente{};
    componente.Categoria = 5;
    componente.Atributos = &verbo;
    AtributosComposto composto{&componente};
    char lema[] = "vender";
    Descritor enc[2] = {};
    // Both readings carry the same lemma and must give one group. The lemma comes from the
    // reading, as the component has none, while the verb types come from the component: 2 prints
    // TransDir and 7 prints Pron.
    for (auto& e : enc) {
        e.Categoria = 16;
        e.Lema = lema;
        e.Atributos = &composto;
    }
    enc[0].Proximo = &enc[1];
    Item item;
    item.Leituras = enc;
    std::string linha;
    EXPECT_TRUE(AcrescentaVerbos(linha, item));
    EXPECT_EQ(linha, " VERBO[vender]-> TransDir Pron");

    // The group takes 30 characters, so this line would grow to 3929; it is refused through the
    // return value.
    std::string cheia(3899, 'x');
    EXPECT_FALSE(AcrescentaVerbos(cheia, item));
}

}  // namespace
}  // namespace cotejo
