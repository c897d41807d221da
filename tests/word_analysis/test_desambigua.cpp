// The class dispatcher: item types, the first reading's category, units of
// numbers and abbreviations, and the trace line of a unit's head.
#include <gtest/gtest.h>

#include "Montagem.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

using Despacho = ComRevisao;

TEST_F(Despacho, ItemTypesGetTheirClassBits) {
    Montagem m("2-3 XIV 3/4 12/10/2020 A1 .");
    m.Desambigua();
    const uint8_t tipos[] = {ITEM_ENUMERACAO, ITEM_ROMANO, ITEM_FRACAO, ITEM_DATA, ITEM_LETRANUMERO, ITEM_PONTO};
    const uint32_t classes[] = {NOMPRO, 0x66000u, NUMFRA, ABREV, NOMPRO | ABREV, 0};
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(m.I(i)->TipoItem, tipos[i]);
        EXPECT_EQ(m.I(i)->MascaraClasses, classes[i]) << i;
    }
    // The end item gets an object of its own and no class.
    const int fim = m.Fim();
    ASSERT_NE(m.A(fim), nullptr);
    EXPECT_EQ(m.A(fim)->PrimeiroItem, fim);
    EXPECT_EQ(m.I(fim)->MascaraClasses, 0u);
    EXPECT_EQ(m.A(0)->DesambiguaPalavra(fim + 1), 0);
    EXPECT_EQ(m.A(0)->DesambiguaPalavra(-1), 0);
}

TEST_F(Despacho, NumbersJoinOverTouchingSymbols) {
    Montagem m("10+20 e 7 + 8");
    m.Desambigua();
    AnalisePalavra* a = m.A(0);
    EXPECT_EQ(a->PrimeiroItem, 0);
    EXPECT_EQ(a->FimItem, 3);
    EXPECT_EQ(m.I(0)->MascaraClasses, 0x6a000u);
    EXPECT_EQ(a->FlexaoFixa, 1u);
    EXPECT_EQ(a->GeneroUnidade, 0u);
    EXPECT_EQ(a->NumeroUnidade, 0u);
    EXPECT_EQ(a->NumeroNucleo(), 0);  // a unit of numbers whose last item is not "%"
    // The joined items are dispatched on their own.
    EXPECT_EQ(m.A(2)->PrimeiroItem, 2);
    EXPECT_EQ(m.I(2)->MascaraClasses, 0x6a000u);
    // Blanks around the sign: no unit.
    EXPECT_EQ(m.A(4)->FimItem, 5);
    EXPECT_EQ(m.A(4)->FlexaoFixa, 0u);
}

TEST_F(Despacho, CurrencyBeforeANumberIsAMasculineCardinal) {
    const struct { const char* texto; uint32_t numero; } casos[] = {
        {"R$ 100", 2}, {"R$ 1", 1}, {"R$ 0", 1}, {"R$ 1,5", 1}, {"R$ 1.5", 2},
    };
    for (const auto& c : casos) {
        Montagem m(c.texto);
        m.Desambigua();
        AnalisePalavra* a = m.A(0);
        EXPECT_EQ(m.I(0)->MascaraClasses, NUMCARD) << c.texto;
        EXPECT_EQ(a->FimItem, 2) << c.texto;
        EXPECT_EQ(a->GeneroUnidade, 1u) << c.texto;
        EXPECT_EQ(a->NumeroUnidade, c.numero) << c.texto;
        EXPECT_EQ(a->NumeroNucleo(), static_cast<int>(c.numero)) << c.texto;
    }
}

TEST_F(Despacho, AbbreviationBeforeAProperNameMakesATwoItemName) {
    Montagem m("R$ Silva");
    m.Le(1, {{Nom, "", {1, 1, 1}}});
    m.Desambigua();
    EXPECT_EQ(m.I(0)->MascaraClasses, NOMPRO);
    EXPECT_EQ(m.I(1)->MascaraClasses, NOMPRO);
    EXPECT_EQ(m.A(0)->FimItem, 2);
    EXPECT_EQ(m.A(0)->FlexaoFixa, 1u);
    // The name is still dispatched on its own.
    ASSERT_NE(m.A(1), nullptr);
    EXPECT_EQ(m.A(1)->PrimeiroItem, 1);
    EXPECT_EQ(m.A(1)->Reconhecido, 1u);
}

TEST_F(Despacho, UnknownCapitalisedWords) {
    Montagem m("Xavantes Kuarup Zuleide Maria Silva bela");
    for (int i : {0, 1, 2}) m.Le(i, {{Ind}});
    m.Le(3, {{Nom, "", {2, 1, 1}}});
    m.Le(4, {{Nom, "", {0, 1, 1}}});
    m.Le(5, {{Adj, "", {2, 1, 1}}});
    m.Desambigua();
    // Two capitalised words without a name reading: a span of two, and the
    // second is dispatched on its own.
    EXPECT_EQ(m.I(0)->MascaraClasses, NOMPRO);
    EXPECT_EQ(m.A(0)->FimItem, 2);
    EXPECT_EQ(m.A(1)->PrimeiroItem, 1);
    // Before a name the unknown word heads a proper-name unit.
    EXPECT_EQ(m.A(2)->FimItem, 5);
    EXPECT_EQ(m.A(3)->PrimeiroItem, 3);
    EXPECT_EQ(m.A(3)->FimItem, 5);
    EXPECT_EQ(m.I(4)->MascaraClasses, NOMPRO);
    EXPECT_EQ(m.I(5)->MascaraClasses, ADJ);
}

TEST_F(Despacho, UnitSymbolsGetAPluralReading) {
    Montagem m("km mm cm");
    for (int i : {0, 1, 2}) m.Le(i, {{Abrev, "", {1, 1}}, {Sub, "", {1, 1}}, {Sub, "", {1, 2}}});
    m.Desambigua();
    for (int i : {0, 1}) {
        const Descritor* d = m.I(i)->Leituras;
        const Descritor* plural = d->Proximo;  // packed: read by value
        ASSERT_NE(plural, nullptr);
        EXPECT_EQ(d->Proximo->Categoria, static_cast<uint32_t>(Abrev));
        const auto* a = static_cast<const AtributosAbrev*>(d->Proximo->Atributos);
        EXPECT_EQ(a->Genero, 1u);
        EXPECT_EQ(a->Numero, 2u);
        EXPECT_STREQ(d->Proximo->Lema, m.I(i)->Texto);
        EXPECT_TRUE(plural->Proximo == nullptr);
        EXPECT_TRUE(m.I(i)->MascaraClasses & ABREV);
        EXPECT_EQ(m.A(i)->UsoSubstantivo, 1u);
        EXPECT_EQ(m.A(i)->NumeroNucleo(), 0);  // a unit symbol has no number
    }
    EXPECT_EQ(m.I(2)->Leituras->Proximo->Categoria, static_cast<uint32_t>(Sub));
}

TEST_F(Despacho, CliticFormsAndAcronyms) {
    Montagem m("dei-lhe ONU-rio ONU");
    m.Le(0, {{Enc}});
    m.Le(3, {{Sig2}});
    m.Le(6, {{Sig2}});
    m.Desambigua();
    EXPECT_EQ(m.I(0)->MascaraClasses, 0u);
    EXPECT_EQ(m.I(0)->MarcasVerbo, 0x12u);
    EXPECT_EQ(m.A(0)->FlexaoFixa, 0u);  // no compound grouping
    // An acronym before a hyphen keeps no class and still tries a compound.
    EXPECT_EQ(m.I(3)->MascaraClasses, 0u);
    EXPECT_EQ(m.A(3)->FlexaoFixa, 1u);
    EXPECT_EQ(m.I(6)->MascaraClasses, SIGLA);
    m.Le(0, {{Mes}});
    m.Dispara(0);
    EXPECT_EQ(m.I(0)->MarcasVerbo, 0x14u);
}

TEST_F(Despacho, ProperNames) {
    Montagem m("\xEDndico Lua");
    m.Le(0, {{Nom}});
    m.Le(1, {{Nom}});
    m.Desambigua();
    EXPECT_EQ(m.I(0)->MascaraClasses, ADJ);
    EXPECT_EQ(m.I(1)->MascaraClasses, NOMPRO);
}

TEST_F(Despacho, SlashPairIsOneUnit) {
    Montagem m("casa/lar");
    m.Le(0, {{Sub, "", {2, 1, 1}}});
    m.Le(2, {{Sub, "", {1, 1, 1}}});
    m.Desambigua();
    EXPECT_EQ(m.A(0)->FimItem, 3);
    EXPECT_EQ(m.I(1)->MascaraClasses, 0u);
    EXPECT_EQ(m.I(2)->MascaraClasses, m.I(0)->MascaraClasses);
    EXPECT_NE(m.I(0)->MascaraClasses, 0u);
    EXPECT_EQ(m.A(1)->PrimeiroItem, 1);
    EXPECT_EQ(m.A(1)->FimItem, 3);
    EXPECT_EQ(m.A(2)->FimItem, 3);
}

TEST_F(Despacho, AHyphenBeforeABlankJoinsNothing) {
    Montagem m("guarda- chuva guarda-chuva");
    for (int i : {0, 2, 3, 5}) m.Le(i, {{Sub}});
    m.Desambigua();
    EXPECT_EQ(m.A(0)->FlexaoFixa, 0u);
    EXPECT_EQ(m.A(0)->FimItem, 1);
    // Touching on both sides: joined, though no recogniser accepts it yet.
    EXPECT_EQ(m.A(3)->FlexaoFixa, 1u);
}

TEST_F(Despacho, HeadOfAUnitIsTraced) {
    Montagem m("um dois tres quatro");
    m.Desambigua();
    AnalisePalavra* a = m.A(0);
    a->FimItem = 3;
    traco.Esvazia();
    a->ImprimeNucleo();
    EXPECT_EQ(traco.Conteudo(), "[nucleo] = <um dois tres>\r\n");
    std::string longo;
    for (int i = 0; i < 30; ++i) longo += "p" + std::to_string(i) + " ";
    Montagem n(longo);
    n.Desambigua();
    n.A(0)->FimItem = 30;
    traco.Esvazia();
    n.A(0)->ImprimeNucleo();
    EXPECT_EQ(traco.Conteudo(), "[nucleo] = <p0 p1... p25 p26 p27 p28 p29>\r\n");
}

}  // namespace
}  // namespace cotejo::teste
