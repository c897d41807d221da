// The engine object and its two locks: its construction and what a rebuild resets.
#include "checker/VerificadorGlobal.h"

#include <cstring>

#include "platform/DadosDoFio.h"

namespace cotejo {

// Both locks exist from load on, so an export called before VorInic never
// uses a lock that is not there.
Trava TravaLexico;
Trava TravaRevisao;
Verificador VerificadorGlobal;

namespace {
constexpr uint32_t kMascarasPadrao[4][4] = {
    {0xFF03FFFF, 0xFA03C7FF, 0x6A0085E7, 0},
    {0x7FF, 0x355, 0x115, 0},
    {2, 3, 0, 0},
    {1, 2, 0, 0},
};
}  // namespace

Verificador::Verificador() {
    MarcaDadosDoFio();
    Reconstroi();
}

void Verificador::Reconstroi() {
    ModoSemelhantes.store(2);
    std::memcpy(MascarasOpcoes, kMascarasPadrao, sizeof MascarasOpcoes);
    for (int g = 0; g < 4; ++g) MascarasAtuais[g] = MascarasOpcoes[g][0];
    MascarasAtuais[4] = 0;
    EsvaziaTabelasLocucoes();
}

bool Verificador::CopiaCaminho(char (&campo)[kTamCaminho], const char* caminho) {
    if (!caminho) caminho = "";
    size_t n = strnlen(caminho, kTamCaminho);
    if (n >= kTamCaminho) return false;
    std::memcpy(campo, caminho, n + 1);
    return true;
}

}  // namespace cotejo
