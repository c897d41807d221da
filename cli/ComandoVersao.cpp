// cotejo versao: the library's version.
#include <cstdio>

#include "Comandos.h"

// Prints the 16-bit version as its high byte, a point and its low byte: 0x010A gives 1.10.
int ComandoVersao(const Opcoes& op) {
    if (!op.argumentos.empty()) return Falha("versao não leva argumentos: " + op.argumentos[0]);
    uint16_t v = 0;
    VorVersao(&v);
    std::printf("cotejo %d.%d\n", v >> 8, v & 0xFF);
    return 0;
}
