// The reasons the command gives, in Portuguese, for a refusal of the
// library or of the system.
#pragma once
#include <string>

// Why a word-list export (the VOR_ERRO_ codes) refused, its code after it.
std::string RazaoLista(int codigo);

// Why VorAbrirDicBas (the VOR_DICBAS_ codes) refused, its code after it.
std::string RazaoLexico(int codigo);

// Why a system call failed: the errno's reason, never strerror's English.
std::string RazaoSistema(int erro);
