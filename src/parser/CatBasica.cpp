#include "parser/CatBasica.h"

namespace cotejo {

CatBasica* UltimoNoCasado = nullptr;

}  // namespace cotejo
