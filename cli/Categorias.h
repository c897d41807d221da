// The values of Descritor::Categoria that cotejo.h lists. The command reads
// the public header alone, so it names them here.
#pragma once
#include <cstdint>

enum Categoria : uint32_t { kInd, kAbrev, kAdj, kSub, kNom, kVer, kAdv, kArt, kCon,
                            kInt, kNum, kPre, kPro, kSig, kSig2, kCtr, kEnc, kMes, kNumCategorias };
