// The 18 exports: the contract with the host.
#include <cstring>
#include <new>

#include "cotejo.h"
#include "interface/Verificador.h"
#include "review/AnaliseTexto.h"
#include "spelling/Caracteres.h"

using namespace cotejo;

namespace {

void DefineCaminhoTraco(const char* caminho) {
    // A path that does not fit is refused, not cut: a cut path names another
    // file. Without a path every trace line is dropped.
    size_t n = caminho ? strnlen(caminho, kTamCaminhoTraco) : 0;
    if (n >= kTamCaminhoTraco) n = 0;
    if (n) std::memcpy(CaminhoTraco, caminho, n);
    CaminhoTraco[n] = '\0';
}

void ApagaRevisaoPendente() {
    delete RevisaoPendente;
    RevisaoPendente = nullptr;
}

}  // namespace

extern "C" {

int VorVersao(uint16_t* versao) {
    if (versao) *versao = 0x0201;
    return 1;
}

int VorInic(uint32_t, const char* caminhoTraco, ListaSugestoes* sugestoes) {
    {
        SeguraTrava lex(TravaLexico);
        SugestoesRegistradas = sugestoes;
    }
    VerificadorGlobal.Reconstroi();
    VerificadorGlobal.DefineOpcoes1(0xFFFFFFFF);
    VerificadorGlobal.DefineOpcoes2(0xFFFFFFFF);
    VerificadorGlobal.DefineOpcoesExtra(0xFFFFFFFF);
    {
        SeguraTrava rev(TravaRevisao);
        RevisaoPendente = nullptr;
        DefineCaminhoTraco(caminhoTraco);
    }
    if (VerificadorGlobal.NumPalavrasMarcadas() > 0) return 0;
    return VerificadorGlobal.Inicializa();
}

int VorMensagens(void) {
    int r = VerificadorGlobal.MontaTabelasLocucoes();
    return (r >= 1 && r <= 6) ? r + 4 : r;
}

int VorFechaJDV(void) {
    VerificadorGlobal.SalvarDicionarios();
    VerificadorGlobal.Finaliza();
    return 0;
}

int VorAbrirDicBas(const char* caminho, int fatia) { return VerificadorGlobal.AbrirDicBas(caminho, fatia); }
int VorAbrirDicRej(const char* caminho, int fatia) {
    return static_cast<int>(VerificadorGlobal.AbrirDicRej(caminho, fatia));
}
int VorAbrirDicUsu(const char* caminho, int fatia, int dicionario) {
    return static_cast<int>(VerificadorGlobal.AbrirDicUsu(caminho, 1, fatia, dicionario));
}
int VorAdicionarIgnorar(const char* palavra, int fatia) {
    return static_cast<int>(VerificadorGlobal.AdicionarIgnorar(palavra, fatia));
}
int VorAdicionarDicUsu(const char* palavra, int fatia, int dicionario) {
    return static_cast<int>(VerificadorGlobal.AdicionarDicUsu(palavra, fatia, dicionario));
}
int VorAdicionarDicRej(char* palavra, int fatia) {
    return static_cast<int>(VerificadorGlobal.AdicionarDicRej(palavra, fatia));
}
int VorSalvarDicUsu(const char* caminho, int fatia, int dicionario) {
    return static_cast<int>(VerificadorGlobal.SalvarDicUsu(caminho, 0, fatia, dicionario));
}
int VorSalvarDicRej(const char* caminho, int fatia) {
    return static_cast<int>(VerificadorGlobal.SalvarDicRej(caminho, fatia));
}

int VorRevisar(const char* texto, uint32_t, int fatia, uint32_t mascara) {
    SeguraTrava rev(TravaRevisao);
    ApagaRevisaoPendente();
    if (!FatiaValida(fatia)) return 100;
    if (!texto) texto = "";
    RevisaoPendente = new (std::nothrow)
        AnaliseTexto(texto, static_cast<uint32_t>(std::strlen(texto)), static_cast<uint32_t>(fatia), mascara);
    if (!RevisaoPendente || RevisaoPendente->TemErro()) {
        ApagaRevisaoPendente();
        return 100;
    }
    return VorContinuar();
}

int VorContinuar(void) {
    SeguraTrava rev(TravaRevisao);
    if (!RevisaoPendente) return 0;
    int n = RevisaoPendente->Analisa(0);
    ApagaRevisaoPendente();
    return n;
}

void VorSetarSemelhantes(int modo) { VerificadorGlobal.DefineModoSemelhantes(static_cast<uint32_t>(modo)); }

void VorSemelhantes(const char* palavra, ListaSugestoes* sugestoes, uint32_t* quantidade, int fatia) {
    VerificadorGlobal.Semelhantes(palavra, sugestoes, quantidade, fatia);
}

ListaDescr* VorMostraCategoria(const char* palavra) {
    if (!palavra) return nullptr;
    char copia[70];
    std::size_t n = 0;
    for (; n < sizeof copia - 1 && palavra[n]; ++n) copia[n] = char(ConverteMinuscula(static_cast<unsigned char>(palavra[n])));
    copia[n] = '\0';
    return VerificadorGlobal.MostraCategoria(copia);
}

void VorLiberaCategoria(ListaDescr* lista) { VerificadorGlobal.LiberaCategoria(&lista); }

}  // extern "C"
