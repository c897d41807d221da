#include "word_analysis/PalavraComposta.h"

#include <new>

namespace cotejo {

namespace {

char* BufferVazio(int tamanho) {
    char* b = new (std::nothrow) char[tamanho];
    if (b) b[0] = '\0';
    return b;
}

}  // namespace

// A buffer that cannot be allocated stays null; every reader tests it.
PalavraComposta::PalavraComposta(AnaliseTexto* dono)
    : ElementoAnalise(dono), Mensagem(BufferVazio(kTamMensagem)), Sugestao(BufferVazio(kTamSugestao)) {}

PalavraComposta::PalavraComposta(uint32_t opcoes, AnaliseTexto* dono) : PalavraComposta(dono) {
    OpcoesVerificacao = opcoes;
}

PalavraComposta::~PalavraComposta() {
    delete[] Sugestao;
    delete[] Mensagem;
}

void PalavraComposta::ReiniciaPalavraComposta() {
    if (Sugestao) Sugestao[0] = '\0';
    if (Mensagem) Mensagem[0] = '\0';
    InicioErro = 0;
    FimErro = 0;
}

// Placeholders until the compound-word object stands: nothing joins and no
// compound has a gender or number.
int PalavraComposta::JuntaPalavraHifenizada(char*, int, int) { return 1; }
int PalavraComposta::JuntaPalavraHifenizadaEm(char*, int, int) { return 1; }
void PalavraComposta::JuntaTokens(char*, int, int) {}
int PalavraComposta::FormaCanonicaComposta(char*) { return 0; }
int PalavraComposta::CompostaTemGenero(int) { return 0; }
int PalavraComposta::CompostaTemNumero(int) { return 0; }

}  // namespace cotejo
