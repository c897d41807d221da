#include <cstdio>

#include "Comandos.h"
#include "cotejo.h"

int ComandoVersao(int, char**) {
    uint16_t v = 0;
    VorVersao(&v);
    std::printf("cotejo %d.%d\n", v >> 8, v & 0xFF);
    return 0;
}
