// Readings made by hand, released through the checker like the engine's.
#include <gtest/gtest.h>

#include <string>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "items/CriaDescritor.h"

namespace cotejo {
namespace {

// With the list in the next test this covers category codes 0 to 17, each in exactly one list, so
// a code that starts or stops being buildable has to change lists.
TEST(CriaDescritor, RefusesWhatCannotBeMadeByHand) {
    for (uint32_t c : {5u, 7u, 8u, 9u, 10u, 12u, 13u}) EXPECT_TRUE(CriaDescritor("x", c) == nullptr) << c;
}

TEST(CriaDescritor, FieldsAndAttributeRecordsByCategory) {
    for (uint32_t c : {0u, 1u, 2u, 3u, 4u, 6u, 11u, 14u, 15u, 16u, 17u}) {
        Descritor* d = CriaDescritor("casa", c);
        ASSERT_TRUE(d != nullptr) << c;
        EXPECT_STREQ(d->Forma, "casa");
        EXPECT_STREQ(d->Lema, "casa");
        // The texts are equal but the pointers must differ: one buffer shared by both fields would
        // pass the two checks above and fail here.
        EXPECT_TRUE(d->Forma != d->Lema);
        EXPECT_EQ(uint32_t{d->Categoria}, c);
        EXPECT_EQ(d->Ordem, 1);
        EXPECT_EQ(d->Codigo, 0);
        EXPECT_EQ(d->Alternativas, '0');
        EXPECT_EQ(d->FormasProntas, '0');
        EXPECT_TRUE(d->Proximo == nullptr);
        // Categories 0, 11 and 14 carry no attribute record; comparing two booleans also fails
        // when another category comes back without one.
        bool semRegistro = c == 0 || c == 11 || c == 14;
        EXPECT_EQ(d->Atributos == nullptr, semRegistro) << c;
        if (c == 1) {
            const auto* a = static_cast<const AtributosAbrev*>(d->Atributos);
            ASSERT_TRUE(a->Expansao != nullptr);
            EXPECT_STREQ(a->Expansao, "");
        } else if (c == 6) {
            const auto* a = static_cast<const AtributosAdv*>(d->Atributos);
            EXPECT_EQ(uint32_t{a->CodigosAdverbio[0]}, 3u);
            EXPECT_EQ(uint32_t{a->CodigosAdverbio[1]}, 0u);
        }
        ListaDescr* l = d;
        VerificadorGlobal.LiberaCategoria(&l);
    }
}

TEST(CriaDescritor, KeepsSixtyNineCharacters) {
    // A form that is too long is cut, not refused: 100 characters go in, and form and lemma both
    // keep the first 69.
    std::string longa(100, 'a');
    Descritor* d = CriaDescritor(longa.c_str(), 0);
    ASSERT_TRUE(d != nullptr);
    EXPECT_EQ(std::string(d->Forma), longa.substr(0, 69));
    EXPECT_EQ(std::string(d->Lema), longa.substr(0, 69));
    ListaDescr* l = d;
    VerificadorGlobal.LiberaCategoria(&l);
}

}  // namespace
}  // namespace cotejo
