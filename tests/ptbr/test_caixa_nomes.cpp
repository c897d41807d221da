// Names and acronyms of the pt-BR lexicon as they are written: accepted and read as names with
// their capitals; in lower case, unknown to the review, the spelling check and the suggestions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "LexicoPtBr.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"

namespace cotejo {
namespace {

using namespace ptbr;

bool TemNomeOuSigla(const Descritor* l) {
    for (; l; l = l->Proximo)
        if (l->Categoria == Nom || l->Categoria == Sig || l->Categoria == Sig2) return true;
    return false;
}

// The readings that the review gives the word in "Ele viu <word> ontem.", described.
std::string LeiturasNaFrase(const char* palavra, bool* nome, bool* desconhecida) {
    const std::string frase = std::string("Ele viu ") + palavra + " ontem.";
    std::string minuscula = palavra;
    Minusculas(&minuscula);
    AnaliseTexto t(VerificadorGlobal, frase.c_str(), static_cast<uint32_t>(frase.size()), 0, 0);
    for (int i = 0; i < t.NumItens; ++i) {
        const Item* item = t.Itens[i];
        if (!item->Texto || minuscula != item->Texto) continue;
        *nome = TemNomeOuSigla(item->Leituras);
        *desconhecida = item->Leituras && item->Leituras->Categoria == Ind && !item->Leituras->Proximo;
        return Descreve(item->Leituras);
    }
    ADD_FAILURE() << palavra << ": no item";
    return "";
}

TEST_F(LexicoPtBr, ANameOrAcronymCountsWithItsCapitalsOnly) {
    for (const char* nome : {"Ana", "Roma", "Vera", "Rui", "Gloria", "Paes", "SOS", "SO", "Antonio"}) {
        EXPECT_EQ(VerificadorGlobal.PalavraErrada(nome, 0, 0), 0) << nome;
        bool leNome = false, desconhecida = true;
        const std::string leituras = LeiturasNaFrase(nome, &leNome, &desconhecida);
        EXPECT_TRUE(leNome) << nome << "\n" << leituras;
        EXPECT_FALSE(desconhecida) << nome;
    }
    for (const char* errada : {"ana", "roma", "mae", "so", "chao", "gas", "saida"}) {
        EXPECT_NE(VerificadorGlobal.PalavraErrada(errada, 0, 0), 0) << errada;
        bool leNome = true, desconhecida = false;
        const std::string leituras = LeiturasNaFrase(errada, &leNome, &desconhecida);
        EXPECT_TRUE(desconhecida) << errada << "\n" << leituras;
    }
    // A host that asks for a word's readings gets the name's whatever the case.
    EXPECT_TRUE(TemNomeOuSigla(Le("ana")));
    EXPECT_TRUE(TemNomeOuSigla(Le("mae")));
    // A word with another reading keeps all of them in lower case (vera: ver, vero).
    EXPECT_EQ(VerificadorGlobal.PalavraErrada("vera", 0, 0), 0);

    ConfereFrases({{"Vera chegou cedo.", true}, {"O Rui trabalha aqui.", true}, {"Gloria Pires chegou.", true},
                   {"A Ana foi a Roma.", true}});
}

TEST_F(LexicoPtBr, ANameInLowerCaseIsNoSuggestionUnlessTheSlotAcceptsIt) {
    ListaSugestoes lista{};
    auto sugestoes = [&](const char* palavra) {
        uint32_t n = 0;
        VorSemelhantes(palavra, &lista, &n, 0);
        std::string s = " ";
        for (uint32_t i = 0; i < n; ++i) s += std::string(lista.palavras[i].letters, lista.palavras[i].length) + " ";
        return s;
    };
    std::string s = sugestoes("mae");
    EXPECT_NE(s.find(" m\xE3" "e "), std::string::npos) << s;
    EXPECT_EQ(s.find(" mae "), std::string::npos) << s;
    EXPECT_EQ(sugestoes("ana").find(" ana "), std::string::npos);
    EXPECT_NE(sugestoes("Ana").find(" Ana "), std::string::npos);

    ASSERT_EQ(VorAdicionarDicUsu("ana", 0, 0), 0);
    EXPECT_EQ(VerificadorGlobal.PalavraErrada("ana", 0, 0), 0);
    EXPECT_NE(sugestoes("ana").find(" ana "), std::string::npos);
}

}  // namespace
}  // namespace cotejo
