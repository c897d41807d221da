// The messages between the command and its workers: a work goes out, the
// analyses of its sentences come back, each packed as one message.
#pragma once
#include <string>

#include "Analise.h"

// A message is its length, 8 bytes in the machine's order, then its body:
// both ends are the same program on the same machine. The packing gives
// the whole message; the unpacking takes the body alone.
std::string EmpacotaTrabalho(const Trabalho& t);
Trabalho DesempacotaTrabalho(const std::string& d);
std::string EmpacotaAnalises(const Analises& analises);
Analises DesempacotaAnalises(const std::string& d);
