// The trace's contract between the library and the command: every kind of
// line the library writes is named in the header's list and is a kind the
// command's reader knows, and so is every line of real reviews.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ItensTraco.h"
#include "cli/LexicoPtBr.h"
#include "cotejo.h"
#include "items/LinhasTraco.h"
#include "parser/BuscaCasamento.h"
#include "support/Traco.h"

namespace {

using namespace cotejo::teste;

// The header is UTF-8; the library's texts are Windows-1252, whose letters
// in the list are all Latin-1.
std::string ParaUtf8(const std::string& latin1) {
    std::string s;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else {
            s += static_cast<char>(0xC0 | c >> 6);
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

// Lines without their CR LF; the text after the last line end is none.
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    for (size_t inicio = 0, fim; (fim = texto.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
        size_t corte = fim;
        while (corte > inicio && texto[corte - 1] == '\r') --corte;
        linhas.push_back(texto.substr(inicio, corte - inicio));
    }
    return linhas;
}

std::string Tipo(const std::string& linha) {
    const char* t = TipoLinhaTraco(linha);
    return t ? t : "(none)";
}

// A format filled in: each %d a number, a %s that opens it the tabs of a
// tree's depth, any other %s a text.
std::string Preenche(const std::string& formato, const char* recuo) {
    std::string s;
    for (size_t i = 0; i < formato.size(); ++i) {
        if (formato[i] != '%') {
            s += formato[i];
            continue;
        }
        const char c = formato[++i];
        if (c == 'd') s += "3";
        if (c == 's') s += i == 1 ? recuo : "SUJ(i)#2#SUJ_SIMPLES(i)";
    }
    return s;
}

TEST(LinhasTraco, TheHeaderListsEveryKindOfLine) {
    const std::string cabecalho = LeArquivo(COTEJO_FIXTURES_SRC "/../../include/cotejo.h");
    ASSERT_FALSE(cabecalho.empty());
    const size_t lista = cabecalho.find(" * The trace\n");
    ASSERT_NE(lista, std::string::npos);
    const std::string trecho = cabecalho.substr(lista, cabecalho.find("*/", lista) - lista);
    for (const cotejo::LinhaTraco& l : cotejo::kLinhasTraco)
        EXPECT_NE(trecho.find(ParaUtf8(l.lista)), std::string::npos) << l.nome << ": " << ParaUtf8(l.lista);
}

TEST(LinhasTraco, TheCommandKnowsEveryKindTheLibraryWrites) {
    for (const cotejo::LinhaTraco& l : cotejo::kLinhasTraco) {
        if (!l.formato) continue;
        for (const char* recuo : {"", "\t\t"}) {
            const std::vector<std::string> linhas = Linhas(Preenche(l.formato, recuo));
            ASSERT_FALSE(linhas.empty()) << l.nome;
            for (const std::string& linha : linhas)
                EXPECT_EQ(Tipo(linha), linha.empty() ? "vazia" : l.nome) << linha;
        }
    }
    // The kinds without one format: an empty line and the disambiguation
    // rules' lines, whose shapes the list states.
    EXPECT_EQ(Tipo(""), "vazia");
    for (const char* linha : {"ART + *SUBST/VERB* --> SUBST (casa)", "at\xE9 que ----> CONJUNCAO",
                              "[nucleo] = <casa grande>"})
        EXPECT_EQ(Tipo(linha), "desambiguacao") << linha;
    // Lines of kinds the command was not taught.
    for (const char* linha : {"Busca reiniciada", "\tBusca interrompida"}) EXPECT_EQ(Tipo(linha), "(none)") << linha;
}

class ComandoPtBrLinhasTraco : public ComLexicoPtBr {};

// The real lexicon's reviews write the kinds listed: every line of theirs
// has one, and among them are all but the lines of a fault (memory run
// out, objects left alive).
TEST_F(ComandoPtBrLinhasTraco, EveryLineOfRealReviewsHasAKind) {
    TracoTemporario traco;
    static ListaSugestoes buffer{};
    ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), &buffer), 0);
    ASSERT_EQ(VorAbrirDicBas(kLexicoPtBr.c_str(), 0), 0);
    const cotejo::LimitesBusca salvos = cotejo::LimitesPadrao;
    const struct {
        const char* frase;
        uint64_t passos;
    } casos[] = {
        {"A menina comprou dois livros na feira, e o menino, um caderno.", salvos.passos},
        {"Ele disse que voltaria cedo, mas n\xE3o voltou.", salvos.passos},
        {"Os militares levaram cinco horas para controlar o fogo.", salvos.passos},
        {"O muito que ele fez \xE9 o mesmo que nada.", salvos.passos},
        {"Ela saiu de repente, como sempre faz, at\xE9 que chegou o dia 3.", salvos.passos},
        {"A casa \xE9 bonita.", salvos.passos},
        {"A casa \xE9 bonita.", 3},
        {"Casa casa casa.", salvos.passos},
    };
    std::set<std::string> vistos;
    for (const auto& c : casos) {
        cotejo::LimitesPadrao.passos = c.passos;
        traco.Esvazia();
        VorRevisar(c.frase, 0, 0, 0);
        for (const std::string& linha : Linhas(traco.Conteudo())) {
            const std::string t = Tipo(linha);
            EXPECT_NE(t, "(none)") << c.frase << "\n" << linha;
            vistos.insert(t);
        }
    }
    cotejo::LimitesPadrao = salvos;
    VorFechaJDV();
    for (const cotejo::LinhaTraco& l : cotejo::kLinhasTraco) {
        if (std::strcmp(l.nome, "sem_memoria") != 0 && std::strcmp(l.nome, "objetos") != 0) {
            EXPECT_TRUE(vistos.count(l.nome)) << l.nome;
        }
    }
}

}  // namespace
