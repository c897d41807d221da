// The cotejo command run as a user runs it: its exit status and what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <initializer_list>
#include <regex>
#include <string>

namespace {

const std::string kLexico = COTEJO_FIXTURES_BIN "/comando.lex";

struct Saida {
    int status;
    std::string texto;
};

std::string Aspas(const std::string& a) {
    std::string s = "'";
    for (char c : a) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

// Runs the command with the arguments; `erros` also captures standard error.
Saida Executa(std::initializer_list<std::string> argumentos, bool erros = true) {
    std::string linha = Aspas(COTEJO_CLI);
    for (const std::string& a : argumentos) linha += " " + Aspas(a);
    linha += erros ? " 2>&1" : " 2>/dev/null";
    Saida s{-1, ""};
    FILE* p = popen(linha.c_str(), "r");
    if (!p) return s;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) s.texto.append(buf, n);
    int st = pclose(p);
    s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return s;
}

bool TemLinha(const std::string& texto, const std::string& padrao) {
    return std::regex_search(texto, std::regex(padrao, std::regex::multiline));
}

TEST(ComandoRevisar, CaracteresForaDoWindows1252SaoItensAParte) {
    const struct {
        const char* texto;
        std::initializer_list<const char*> linhas;  // in this order, one per item
    } casos[] = {
        {"Olá 😀 mundo.", {"^0\\) Olá -->", "^1\\) \xEF\xBF\xBD -->$", "^2\\) mundo --> SUBST$", "^3\\) \\. -->"}},
        // No blank around it: the stand-in still cuts the words apart.
        {"Olá😀mundo→x.", {"^1\\) \xEF\xBF\xBD -->$", "^2\\) mundo --> SUBST$", "^3\\) \xEF\xBF\xBD -->$"}},
        // The text's own ‹ and › keep showing as written.
        {"‹α› mundo", {"^0\\) ‹ -->$", "^1\\) \xEF\xBF\xBD -->$", "^2\\) › -->$", "^3\\) mundo --> SUBST$"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Saida s = Executa({"revisar", "--lexico", kLexico, c.texto});
        EXPECT_EQ(s.status, 0) << s.texto;
        EXPECT_TRUE(TemLinha(s.texto, "^Resultado: [0-4]$")) << s.texto;
        std::string padrao;
        for (const char* l : c.linhas) padrao += (padrao.empty() ? "" : "[^]*") + std::string(l);
        EXPECT_TRUE(TemLinha(s.texto, padrao)) << s.texto;
    }
}

TEST(ComandoRevisar, RecusaUtf8Invalido) {
    for (const char* texto : {"ol\xE1", "\xC0\xAF", "a\xED\xA0\x80", "\xF4\x90\x80\x80", "mundo \xE2\x82"}) {
        Saida s = Executa({"revisar", "--lexico", kLexico, texto});
        EXPECT_EQ(s.status, 2) << s.texto;
        EXPECT_NE(s.texto.find("não é UTF-8 válido"), std::string::npos) << s.texto;
    }
}

TEST(ComandoPalavras, RecusamPalavraQueOWindows1252NaoEscreve) {
    for (const char* comando : {"sugerir", "categorias"}) {
        Saida s = Executa({comando, "--lexico", kLexico, "mundo😀"});
        EXPECT_EQ(s.status, 2) << comando << ": " << s.texto;
        EXPECT_EQ(s.texto.find("mundo😀:"), std::string::npos) << s.texto;
    }
}

TEST(ComandoAjuda, MostraOUsoGeralEODeCadaSubcomando) {
    Saida geral = Executa({"--help"}, false);
    EXPECT_EQ(geral.status, 0);
    for (const char* sub : {"versao", "revisar", "categorias", "sugerir", "adicionar"}) {
        EXPECT_TRUE(TemLinha(geral.texto, std::string("^  cotejo ") + sub + "\\b")) << geral.texto;
        Saida s = Executa({sub, "--help"}, false);
        EXPECT_EQ(s.status, 0) << sub;
        EXPECT_EQ(s.texto.rfind(std::string("uso: cotejo ") + sub, 0), 0u) << s.texto;
    }
    // After "--" and as an option's value it is text, not a request for help.
    Saida texto = Executa({"revisar", "--lexico", kLexico, "--", "--help"});
    EXPECT_EQ(texto.status, 0) << texto.texto;
    EXPECT_TRUE(TemLinha(texto.texto, "^Resultado: ")) << texto.texto;
    EXPECT_EQ(Executa({"revisar", "--lexico", "--help", "mundo"}).status, 2);
    EXPECT_EQ(Executa({}).status, 2);
}

TEST(ComandoLexico, LexicoIndicadoQueFaltaEhErro) {
    Saida s = Executa({"revisar", "--lexico", "/nao/existe.lex", "mundo"});
    EXPECT_EQ(s.status, 2);
    EXPECT_NE(s.texto.find("léxico não encontrado: /nao/existe.lex"), std::string::npos) << s.texto;
}

}  // namespace
