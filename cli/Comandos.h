// One function per subcommand; argv holds the arguments after its name.
#pragma once

int ComandoVersao(int argc, char** argv);
int ComandoRevisar(int argc, char** argv);
int ComandoCategorias(int argc, char** argv);
int ComandoSugerir(int argc, char** argv);
int ComandoAdicionar(int argc, char** argv);
