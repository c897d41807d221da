// One function per subcommand, on its options already read.
#pragma once
#include "Sessao.h"

int ComandoVersao(const Opcoes& op);
int ComandoRevisar(const Opcoes& op);
int ComandoCategorias(const Opcoes& op);
int ComandoSugerir(const Opcoes& op);
int ComandoAdicionar(const Opcoes& op);
