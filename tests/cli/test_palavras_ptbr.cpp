// The words `revisar` names on the real pt-BR lexicon: each word of a
// multi-word name that nothing reads, and the words a rejected-word list
// refuses, in the machine format and the short one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Comando.h"
#include "cli/Json.h"
#include "cli/LexicoPtBr.h"

namespace {

using namespace cotejo::teste;

const std::string& kLexico = kLexicoPtBr;

struct Achado {
    std::string especie, palavra;
    long long linha, coluna;
    std::vector<std::string> sugestoes;
};

class ComandoPtBrPalavras : public ComLexicoPtBr {
protected:
    // The word findings of `revisar --formato json` with the arguments.
    static std::vector<Achado> Achados(std::vector<std::string> argumentos) {
        argumentos.insert(argumentos.begin(), {"revisar", "--formato", "json", "--lexico", kLexico});
        Saida s = Executa(argumentos, false);
        EXPECT_EQ(s.status, 0) << s.texto;
        std::vector<Achado> achados;
        for (const std::string& l : Linhas(s.texto)) {
            ObjetoJson o;
            EXPECT_TRUE(LeJson(l).Objeto(&o)) << l;
            if (o["tipo"].texto != "achado" || o["especie"].texto.rfind("palavra_", 0) != 0) continue;
            achados.push_back({o["especie"].texto, o["palavra"].texto, o["linha"].numero, o["coluna"].numero,
                               o["sugestoes"].lista});
        }
        return achados;
    }
};

const Achado* Acha(const std::vector<Achado>& achados, const std::string& palavra) {
    for (const Achado& a : achados)
        if (a.palavra == palavra) return &a;
    return nullptr;
}

bool Tem(const std::vector<std::string>& lista, const std::string& w) {
    return std::find(lista.begin(), lista.end(), w) != lista.end();
}

// The tokenizer joins an unknown capitalised word with the capitalised
// words after it into one name; each of its words is still a word of the
// text.
TEST_F(ComandoPtBrPalavras, CadaPalavraDeUmNomeComSeuLugar) {
    struct Caso {
        const char* frase;
        const char* palavra;
        int coluna;
        const char* certa;
        bool primeira;  // the right word ranks first; else it is among the five
        std::vector<std::string> corretas;  // the name's other words, never named
    };
    const Caso casos[] = {
        {"A Políca Militar chegou cedo.", "Políca", 3, "Polícia", false, {"Militar"}},
        {"A Políca Militr chegou cedo.", "Militr", 10, "Militar", false, {}},
        {"A Secretaria de Asistência Social fechou.", "Asistência", 17, "Assistência", true, {"Secretaria", "Social"}},
        {"A Prefeitura de Sao Paulo abriu vagas.", "Sao", 17, "São", true, {"Prefeitura", "Paulo"}},
        {"A Prefeitura de Saõ Paulo abriu vagas.", "Saõ", 17, "São", true, {"Prefeitura", "Paulo"}},
        {"Ontenm Maria chegou cedo.", "Ontenm", 1, "Ontem", true, {"Maria"}},
        {"O Minsitro Fernando Haddad chegou.", "Minsitro", 3, "Ministro", true, {"Fernando"}},
    };
    for (const Caso& c : casos) {
        const std::vector<Achado> achados = Achados({"-t", c.frase});
        const Achado* a = Acha(achados, c.palavra);
        ASSERT_TRUE(a) << c.frase;
        EXPECT_EQ(a->especie, "palavra_sem_leitura") << c.frase;
        EXPECT_EQ(a->linha, 1) << c.frase;
        EXPECT_EQ(a->coluna, c.coluna) << c.frase;
        ASSERT_FALSE(a->sugestoes.empty()) << c.frase;
        if (c.primeira) EXPECT_EQ(a->sugestoes[0], c.certa) << c.frase;
        else EXPECT_TRUE(Tem(a->sugestoes, c.certa)) << c.frase;
        for (const std::string& w : c.corretas) EXPECT_FALSE(Acha(achados, w)) << c.frase << ": " << w;
    }
    // A word of a name that an open dictionary holds is no finding.
    Pasta pasta;
    const std::string dicionario = pasta.Arquivo("meu.dic", "minsitro\n");
    EXPECT_FALSE(Acha(Achados({"--dicionario", dicionario, "-t", "O Minsitro Fernando Haddad chegou."}), "Minsitro"));
}

// The review itself says nothing of a rejected word; the command names it,
// with suggestions, in the slot whose list holds it, but an adverb.
TEST_F(ComandoPtBrPalavras, PalavraRejeitadaEmCadaFatia) {
    Pasta pasta;
    const std::string lista = pasta.Arquivo("rejeitadas.txt", "excepção\nFacto\ncedo\n");
    const std::string texto = "A excepção e o FACTO. Ele saiu cedo.";
    EXPECT_TRUE(Achados({"-t", texto}).empty());
    for (const char* fatia : {"0", "7"}) {
        const std::vector<Achado> achados = Achados({"--fatia", fatia, "--rejeitadas", lista, "-t", texto});
        ASSERT_EQ(achados.size(), 2u) << fatia;
        EXPECT_EQ(achados[0].especie, "palavra_rejeitada");
        EXPECT_EQ(achados[0].palavra, "excepção");
        EXPECT_EQ(achados[0].coluna, 3);
        ASSERT_FALSE(achados[0].sugestoes.empty());
        EXPECT_EQ(achados[0].sugestoes[0], "exceção");
        EXPECT_EQ(achados[1].especie, "palavra_rejeitada");
        EXPECT_EQ(achados[1].palavra, "FACTO");
        EXPECT_EQ(achados[1].coluna, 16);
        EXPECT_TRUE(Tem(achados[1].sugestoes, "FATO")) << achados[1].sugestoes.size();
        Saida curto = Executa({"revisar", "--lexico", kLexico, "--fatia", fatia, "--rejeitadas", lista, "-t", texto}, false);
        EXPECT_TRUE(TemLinha(curto.texto, "^  rejeitada: excepção \\(1:3\\); sugestões: exceção")) << curto.texto;
        EXPECT_TRUE(TemLinha(curto.texto, "^  rejeitada: FACTO \\(1:16\\); sugestões: ")) << curto.texto;
        Saida linhas = Executa({"revisar", "--formato", "linhas", "--lexico", kLexico, "--fatia", fatia, "--rejeitadas",
                                lista, "-t", texto},
                               false);
        EXPECT_TRUE(TemLinha(linhas.texto, "^-t 1:1:3: rejeitada: excepção; sugestões: exceção")) << linhas.texto;
        EXPECT_TRUE(TemLinha(linhas.texto, "^-t 1:1:16: rejeitada: FACTO; sugestões: ")) << linhas.texto;
    }
}

}  // namespace
