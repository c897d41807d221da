#include "Sessao.h"

#include <unistd.h>

#include <algorithm>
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

namespace {

// The folder of the running command, empty when it cannot be known.
std::string PastaDoComando() {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    exe[n] = '\0';
    std::string caminho(exe);
    return caminho.substr(0, caminho.rfind('/'));
}

bool EhArquivo(const std::string& caminho) {
    struct stat st;
    return stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Where the lexicon is looked for without --lexico, in order: the build
// tree's, $COTEJO_LEXICO, the one installed in the command's own prefix.
std::vector<std::string> LexicosProcurados() {
    std::vector<std::string> lugares;
    const std::string pasta = PastaDoComando();
    if (!pasta.empty()) lugares.push_back(pasta.substr(0, pasta.rfind('/')) + "/data/pt_BR.lex");  // <build>/cli
    const char* ambiente = std::getenv("COTEJO_LEXICO");
    if (ambiente && *ambiente) lugares.push_back(ambiente);
    if (!pasta.empty()) lugares.push_back(pasta + "/" COTEJO_LEXICO_INSTALADO);  // <prefix>/bin
    return lugares;
}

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

    std::string lexico = op.lexico;
    if (!op.lexicoExplicito) {
        const std::vector<std::string> lugares = LexicosProcurados();
        auto achado = std::find_if(lugares.begin(), lugares.end(), EhArquivo);
        if (achado == lugares.end()) {
            std::string lista;
            for (const std::string& l : lugares) lista += "\n  " + l;
            Falha("sem léxico (faça 'make lexicon', defina COTEJO_LEXICO ou use --lexico); procurado em:" + lista);
            return false;
        }
        lexico = *achado;
    } else if (!EhArquivo(lexico)) {
        Falha("léxico não encontrado: " + lexico);
        return false;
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
