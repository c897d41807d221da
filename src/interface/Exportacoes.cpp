// The 18 exports. Placeholder bodies until the checker stands.
#include "cotejo.h"

extern "C" {
int VorVersao(uint16_t* versao) { if (versao) *versao = 0x0201; return 1; }
int VorInic(uint32_t, const char*, ListaSugestoes*) { return 0; }
int VorMensagens(void) { return 0; }
int VorFechaJDV(void) { return 0; }
int VorAbrirDicBas(const char*, int) { return 4; }
int VorAbrirDicRej(const char*, int) { return 3; }
int VorAbrirDicUsu(const char*, int, int) { return 3; }
int VorAdicionarIgnorar(const char*, int) { return 3; }
int VorAdicionarDicUsu(const char*, int, int) { return 3; }
int VorAdicionarDicRej(char*, int) { return 3; }
int VorSalvarDicUsu(const char*, int, int) { return 3; }
int VorSalvarDicRej(const char*, int) { return 3; }
int VorRevisar(const char*, uint32_t, int, uint32_t) { return 0; }
int VorContinuar(void) { return 0; }
void VorSetarSemelhantes(int) {}
void VorSemelhantes(const char*, ListaSugestoes*, uint32_t*, int) {}
ListaDescr* VorMostraCategoria(const char*) { return nullptr; }
void VorLiberaCategoria(ListaDescr*) {}
}
