#include "Sessao.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sys/stat.h>

#include "Conversao.h"

int Falha(const std::string& mensagem) {
    std::cerr << "cotejo: " << mensagem << "\n";
    return 2;
}

std::string LexicoPadrao() {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "build/data/pt_BR.lex";
    exe[n] = '\0';
    std::string dir(exe);
    dir = dir.substr(0, dir.rfind('/'));  // <build>/cli
    dir = dir.substr(0, dir.rfind('/'));  // <build>
    return dir + "/data/pt_BR.lex";
}

namespace {

bool LeInteiro(const char* texto, int* valor) {
    char* fim = nullptr;
    long v = std::strtol(texto, &fim, 10);
    if (!*texto || *fim) return false;
    *valor = static_cast<int>(v);
    return true;
}

}  // namespace

bool LeOpcoes(int argc, char** argv, Opcoes* op) {
    bool soArgumentos = false;
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i];
        if (soArgumentos || a.empty() || a[0] != '-' || a == "-") {
            op->argumentos.push_back(a);
            continue;
        }
        if (a == "--") {
            soArgumentos = true;
            continue;
        }
        if (i + 1 >= argc) {
            Falha("a opção " + a + " pede um valor");
            return false;
        }
        const char* valor = argv[++i];
        if (a == "--lexico") {
            op->lexico = valor;
            op->lexicoExplicito = true;
        } else if (a == "--traco") {
            op->traco = valor;
        } else if (a == "--fatia") {
            if (!LeInteiro(valor, &op->fatia) || op->fatia < 0 || op->fatia > 10) {
                Falha("--fatia pede um número de 0 a 10");
                return false;
            }
        } else if (a == "--modo") {
            if (!LeInteiro(valor, &op->modo)) {
                Falha("--modo pede um número");
                return false;
            }
        } else if (a == "--numero") {
            if (!LeInteiro(valor, &op->numero) || op->numero < 0 || op->numero > 10) {
                Falha("--numero pede um número de 0 a 10");
                return false;
            }
        } else if (a == "--dicionario") {
            op->dicionarios.push_back(valor);
        } else if (a == "--rejeitadas") {
            op->rejeitadas.push_back(valor);
        } else {
            Falha("opção desconhecida: " + a);
            return false;
        }
    }
    return true;
}

static bool AbreListas(const Opcoes& op) {
    struct Lista {
        const std::vector<std::string>& caminhos;
        const char* nome;
        bool usuario;
    };
    for (const Lista& l : {Lista{op.dicionarios, "dicionário", true}, Lista{op.rejeitadas, "lista de rejeitadas", false}}) {
        for (const std::string& c : l.caminhos) {
            std::string cp;
            if (!ParaWindows1252(c, &cp)) {
                Falha(std::string("caminho inválido: ") + c);
                return false;
            }
            int r = l.usuario ? VorAbrirDicUsu(cp.c_str(), op.fatia, op.numero) : VorAbrirDicRej(cp.c_str(), op.fatia);
            if (r != 0) {
                Falha(std::string(l.nome) + " " + c + " não abriu (código " + std::to_string(r) + ")");
                return false;
            }
        }
    }
    return true;
}

bool Sessao::Inicia(const Opcoes& op) {
    if (op.traco.empty()) {
        char modelo[] = "/tmp/cotejo-traco-XXXXXX";
        int fd = mkstemp(modelo);
        if (fd < 0) {
            Falha("não foi possível criar o arquivo de traço");
            return false;
        }
        close(fd);
        traco_ = modelo;
        tracoTemporario_ = true;
    } else {
        traco_ = op.traco;
    }
    std::string tracoCp;
    if (!ParaWindows1252(traco_, &tracoCp) || tracoCp.size() > 179) {
        Falha("caminho do traço inválido ou longo demais (179 caracteres): " + traco_);
        return false;
    }
    if (VorInic(0, tracoCp.c_str(), &sugestoes_) != 0) {
        Falha("o motor léxico não pôde iniciar");
        return false;
    }
    iniciada_ = true;
    VorMensagens();
    if (op.modo >= 0) VorSetarSemelhantes(op.modo);
    if (!AbreListas(op)) return false;

    std::string lexico = op.lexicoExplicito ? op.lexico : LexicoPadrao();
    struct stat st;
    if (stat(lexico.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (op.lexicoExplicito) {
            Falha("léxico não encontrado: " + lexico);
            return false;
        }
        std::cerr << "cotejo: sem léxico (" << lexico << " não existe; faça 'make lexicon')\n";
        return true;
    }
    std::string lexicoCp;
    if (!ParaWindows1252(lexico, &lexicoCp)) {
        Falha("caminho do léxico inválido: " + lexico);
        return false;
    }
    int r = VorAbrirDicBas(lexicoCp.c_str(), op.fatia);
    if (r != 0) {
        Falha("o léxico " + lexico + " não abriu (código " + std::to_string(r) + ")");
        return false;
    }
    return true;
}

Sessao::~Sessao() {
    if (iniciada_) VorFechaJDV();
    if (tracoTemporario_) std::remove(traco_.c_str());
}
