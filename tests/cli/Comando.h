// Running the cotejo command as a user runs it, for the command's suites.
#pragma once
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace cotejo::teste {

struct Saida {
    int status;
    std::string texto;
};

inline std::string Aspas(const std::string& a) {
    std::string s = "'";
    for (char c : a) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

// Runs the program with the arguments through the shell, `antes` in front
// (variables) and `depois` behind (redirections, a pipe); `erros` also
// captures standard error.
inline Saida RodaPrograma(const std::string& programa, const std::vector<std::string>& argumentos, bool erros = true,
                          const std::string& antes = "", const std::string& depois = "") {
    std::string linha = antes + Aspas(programa);
    for (const std::string& a : argumentos) linha += " " + Aspas(a);
    linha += erros ? " 2>&1" : " 2>/dev/null";
    linha += depois;
    Saida s{-1, ""};
    FILE* p = popen(linha.c_str(), "r");
    if (!p) return s;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) s.texto.append(buf, n);
    int st = pclose(p);
    s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return s;
}

inline Saida Executa(const std::vector<std::string>& argumentos, bool erros = true) {
    return RodaPrograma(COTEJO_CLI, argumentos, erros);
}

inline bool TemLinha(const std::string& texto, const std::string& padrao) {
    return std::regex_search(texto, std::regex(padrao, std::regex::multiline));
}

inline std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    for (size_t fim; (fim = texto.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
        linhas.push_back(texto.substr(inicio, fim - inicio));
    if (inicio < texto.size()) linhas.push_back(texto.substr(inicio));
    return linhas;
}

// Whether a word-list file holds the word on a line of its own (LF or CR LF).
inline bool TemPalavra(const std::string& lista, const std::string& palavra) {
    for (const std::string& l : Linhas(lista))
        if (l == palavra || l == palavra + "\r") return true;
    return false;
}

// The lines that begin a sentence's answer.
inline int Frases(const std::string& texto) {
    int n = 0;
    for (const std::string& l : Linhas(texto)) n += l.rfind("frase ", 0) == 0;
    return n;
}

// The answers without the places, "(line:column)", to compare two layouts.
inline std::string SemLugares(const std::string& texto) {
    return std::regex_replace(texto, std::regex(" \\([0-9]+:[0-9]+\\)"), "");
}

// A fresh folder, removed with what it holds.
class Pasta {
public:
    Pasta() {
        char modelo[] = "/tmp/cotejo-teste-XXXXXX";
        caminho_ = ::mkdtemp(modelo) ? modelo : "";
    }
    ~Pasta() { std::system(("rm -rf " + Aspas(caminho_)).c_str()); }
    const std::string& Caminho() const { return caminho_; }
    std::string Arquivo(const std::string& nome, const std::string& conteudo) const {
        std::string c = caminho_ + "/" + nome;
        std::ofstream(c, std::ios::binary) << conteudo;
        return c;
    }
    int Quantos() const {
        int n = 0;
        if (DIR* d = ::opendir(caminho_.c_str())) {
            while (dirent* e = ::readdir(d)) n += e->d_name[0] != '.';
            ::closedir(d);
        }
        return n;
    }

private:
    std::string caminho_;
};

}  // namespace cotejo::teste
