// The one checker object of the process and the state the exports share.
// Its methods are the only road from the review and the word analysis into
// the lexicon engine; each takes TravaLexico for the whole of its use.
#pragma once
#include <atomic>
#include <cstdint>

#include "cotejo.h"
#include "platform/Trava.h"

namespace cotejo {

class AnaliseTexto;

struct RegistroPalavraMarcada {
    char bytes[48];
};

class Verificador {
public:
    static constexpr int kTamCaminho = 140;  // 139 characters and the NUL
    static constexpr int kTamPalavraTrabalho = 144;

    Verificador();
    // What VorInic's rebuild resets: mode, masks and locution tables; the
    // paths, the marked words and the locks stay.
    void Reconstroi();

    int Inicializa();
    int Finaliza();
    uint32_t NumPalavrasMarcadas() const { return ContadorPalavrasMarcadas; }
    void DefineOpcoes1(uint32_t v) { MascarasAtuais[0] = v; }
    void DefineOpcoes2(uint32_t v) { MascarasAtuais[1] = v; }
    void DefineOpcoesExtra(uint32_t v) { MascarasAtuais[4] = v; }
    void DefineModoSemelhantes(uint32_t modo) { ModoSemelhantes.store(modo); }
    uint32_t PegaModoSemelhantes() const { return ModoSemelhantes.load(); }

    // Copies a host path into one of the fixed path fields; false (and the
    // field unchanged) when it does not fit, since a cut path names another file.
    // Readings: the lookups' lists are freed here (null is ignored; the
    // pointer is cleared).
    void LiberaCategoria(ListaDescr** lista);

    // Locution tables: built by VorMensagens, emptied by the rebuild.
    int MontaTabelasLocucoes();
    void EsvaziaTabelasLocucoes();

    static bool CopiaCaminho(char (&campo)[kTamCaminho], const char* caminho);

    std::atomic<uint32_t> ModoSemelhantes{2};
    uint32_t MascarasOpcoes[4][4] = {};
    uint32_t MascarasAtuais[5] = {};
    RegistroPalavraMarcada PalavrasMarcadas[500] = {};
    uint32_t ContadorPalavrasMarcadas = 0;
    char CaminhoDicBas[kTamCaminho] = {};
    char CaminhoDicUsu[kTamCaminho] = {};
    char CaminhoDicRej[kTamCaminho] = {};
    char PalavraTrabalho[kTamPalavraTrabalho] = {};
};

// Process-wide state of the interface, created when the library is loaded.
extern Verificador VerificadorGlobal;
extern Trava TravaLexico;
extern Trava TravaRevisao;
extern AnaliseTexto* RevisaoPendente;
extern ListaSugestoes* SugestoesRegistradas;
constexpr int kTamCaminhoTraco = 180;  // 179 characters and the NUL
extern char CaminhoTraco[kTamCaminhoTraco];

inline bool FatiaValida(int fatia) { return fatia >= 0 && fatia <= 10; }

}  // namespace cotejo
