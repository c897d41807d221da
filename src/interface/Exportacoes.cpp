// The 18 exports: the contract with the host.
#include <cassert>
#include <cstring>
#include <new>
#include <type_traits>

#include "cotejo.h"
#include "checker/Locucoes.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"
#include "items/ArquivoTraco.h"
#include "base/Caracteres.h"

using namespace cotejo;

namespace {

// What the exports keep between calls, beside the engine; the trace file's
// path and lines are the trace writer's.
struct EstadoExportacoes {
    // Under TravaRevisao: the review set up by VorRevisar for VorContinuar.
    AnaliseTexto* RevisaoPendente = nullptr;
    // Under TravaLexico: the host's suggestion buffer from VorInic.
    SugestoesHospede Sugestoes;
};
// Nothing of it runs at exit.
static_assert(std::is_trivially_destructible_v<EstadoExportacoes>);
EstadoExportacoes Estado;

void ApagaRevisaoPendente() {
    assert(TravaRevisao.EhDoFio());
    delete Estado.RevisaoPendente;
    Estado.RevisaoPendente = nullptr;
}

// The host's codes of VorMensagens for the checker's.
int CodigoMensagens(int montagem) {
    switch (montagem) {
    case kLocucoesConjCheia: return VOR_MENSAGENS_CONJUNCOES_CHEIA;
    case kLocucoesExplicCheia: return VOR_MENSAGENS_EXPLICACOES_CHEIA;
    case kLocucaoDeTipoDesconhecido: return VOR_MENSAGENS_TIPO_DESCONHECIDO;
    default: return VOR_OK;  // kLocucoesMontadas, its one other result
    }
}

}  // namespace

// No exception reaches the host: each export that can meet one ends in a
// handler that gives the export's own failure result (out of memory, for
// the word-list exports). Locks are scoped, so they are released before a
// handler runs.

extern "C" {

int VorVersao(uint16_t* versao) {
    if (versao) *versao = COTEJO_VERSAO;
    return VOR_VERSAO_ESCRITA;
}

int VorInic(uint32_t, const char* caminhoTraco, ListaSugestoes* sugestoes) try {
    {
        SeguraTrava lex(TravaLexico);
        Estado.Sugestoes.Lista = sugestoes;
    }
    VerificadorGlobal.Reconstroi();
    VerificadorGlobal.DefineMascaraGrupo1(0xFFFFFFFF);
    VerificadorGlobal.DefineMascaraGrupo2(0xFFFFFFFF);
    VerificadorGlobal.DefineMascaraExtra(0xFFFFFFFF);
    {
        SeguraTrava rev(TravaRevisao);
        Estado.RevisaoPendente = nullptr;
        DefineCaminhoTraco(caminhoTraco);
    }
    if (VerificadorGlobal.NumPalavrasMarcadas() > 0) return VOR_OK;
    return VerificadorGlobal.Inicializa();
} catch (...) {
    return VOR_INIC_SEM_MOTOR;
}

int VorMensagens(void) {
    return CodigoMensagens(VerificadorGlobal.MontaTabelasLocucoes());
}

// A failed save is told, not passed off as success: the words added since
// the last save are at stake. The engine is released all the same.
int VorFechaJDV(void) {
    uint32_t codigo = VOR_OK;
    try {
        codigo = VerificadorGlobal.SalvarDicionarios();
    } catch (...) {
        codigo = VOR_ERRO_MEMORIA;
    }
    try {
        VerificadorGlobal.Finaliza();
    } catch (...) {
    }
    return static_cast<int>(codigo);
}

int VorAbrirDicBas(const char* caminho, int fatia) try {
    return VerificadorGlobal.AbrirDicBas(caminho, fatia);
} catch (...) {
    SeguraTrava lex(TravaLexico);
    VerificadorGlobal.CaminhoDicBas[0] = '\0';  // as after every mapped failure
    return VOR_DICBAS_MEMORIA;
}
int VorAbrirDicRej(const char* caminho, int fatia) try {
    return static_cast<int>(VerificadorGlobal.AbrirDicRej(caminho, fatia));
} catch (...) {
    return VOR_ERRO_MEMORIA;
}
int VorAbrirDicUsu(const char* caminho, int fatia, int dicionario) try {
    return static_cast<int>(VerificadorGlobal.AbrirDicUsu(caminho, 1, fatia, dicionario));
} catch (...) {
    return VOR_ERRO_MEMORIA;
}
int VorAdicionarIgnorar(const char* palavra, int fatia) try {
    return static_cast<int>(VerificadorGlobal.AdicionarIgnorar(palavra, fatia));
} catch (...) {
    return VOR_ERRO_MEMORIA;
}
int VorAdicionarDicUsu(const char* palavra, int fatia, int dicionario) try {
    return static_cast<int>(VerificadorGlobal.AdicionarDicUsu(palavra, fatia, dicionario));
} catch (...) {
    return VOR_ERRO_MEMORIA;
}
int VorAdicionarDicRej(char* palavra, int fatia) try {
    return static_cast<int>(VerificadorGlobal.AdicionarDicRej(palavra, fatia));
} catch (...) {
    return VOR_ERRO_MEMORIA;
}
int VorSalvarDicUsu(const char* caminho, int fatia, int dicionario) try {
    return static_cast<int>(VerificadorGlobal.SalvarDicUsu(caminho, 0, fatia, dicionario));
} catch (...) {
    return VOR_ERRO_MEMORIA;
}
int VorSalvarDicRej(const char* caminho, int fatia) try {
    return static_cast<int>(VerificadorGlobal.SalvarDicRej(caminho, fatia));
} catch (...) {
    return VOR_ERRO_MEMORIA;
}

// A review whose trace lost a line for want of memory failed like one
// that could not be set up: the trace is half of its answer.
int VorRevisar(const char* texto, uint32_t, int fatia, uint32_t mascara) try {
    SeguraTrava rev(TravaRevisao);
    LoteTraco lote;
    ApagaRevisaoPendente();
    if (!FatiaValida(fatia)) return VOR_REVISAO_FALHOU;
    if (!texto) texto = "";
    const uint32_t tamanho = static_cast<uint32_t>(std::strlen(texto));
    Estado.RevisaoPendente = new (std::nothrow)
        AnaliseTexto(VerificadorGlobal, texto, tamanho, static_cast<uint32_t>(fatia), mascara, &Estado.Sugestoes);
    if (!Estado.RevisaoPendente || Estado.RevisaoPendente->TemErro()) {
        ApagaRevisaoPendente();
        return VOR_REVISAO_FALHOU;
    }
    const int n = VorContinuar();
    return lote.Descarrega() ? n : VOR_REVISAO_FALHOU;
} catch (...) {
    SeguraTrava rev(TravaRevisao);
    ApagaRevisaoPendente();
    return VOR_REVISAO_FALHOU;
}

int VorContinuar(void) try {
    SeguraTrava rev(TravaRevisao);
    LoteTraco lote;
    if (!Estado.RevisaoPendente) return 0;
    int n = Estado.RevisaoPendente->Analisa(0);
    ApagaRevisaoPendente();
    return lote.Descarrega() ? n : VOR_REVISAO_FALHOU;
} catch (...) {
    SeguraTrava rev(TravaRevisao);
    ApagaRevisaoPendente();
    return VOR_REVISAO_FALHOU;
}

void VorSetarSemelhantes(int modo) { VerificadorGlobal.DefineModoSemelhantes(static_cast<uint32_t>(modo)); }

// The first buffer a call brings is registered when VorInic registered none.
void VorSemelhantes(const char* palavra, ListaSugestoes* sugestoes, uint32_t* quantidade, int fatia) try {
    SeguraTrava lex(TravaLexico);
    if (!Estado.Sugestoes.Lista) Estado.Sugestoes.Lista = sugestoes;
    VerificadorGlobal.Semelhantes(Estado.Sugestoes.Lista, palavra, quantidade, fatia);
} catch (...) {
    if (quantidade) *quantidade = 0;
}

ListaDescr* VorMostraCategoria(const char* palavra) try {
    if (!palavra) return nullptr;
    char copia[70];
    std::size_t n = 0;
    for (; n < sizeof copia - 1 && palavra[n]; ++n) copia[n] = char(ConverteMinuscula(static_cast<unsigned char>(palavra[n])));
    copia[n] = '\0';
    return VerificadorGlobal.MostraCategoria(copia);
} catch (...) {
    return nullptr;
}

void VorLiberaCategoria(ListaDescr* lista) try {
    VerificadorGlobal.LiberaCategoria(&lista);
} catch (...) {
}

}  // extern "C"
