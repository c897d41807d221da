// The parse root. Until the grammar stands it matches nothing.
#pragma once
#include "parser/CatBasica.h"

namespace cotejo {

class CatFRASE : public CatBasica {
public:
    CatFRASE(CatBasica* pai, AnaliseTexto* dono) : CatBasica(dono), pai_(pai) {}
    void CriaFilhos() {}
    int Casa(int* pos, int genero, int numero, int pessoa) {
        (void)pos, (void)genero, (void)numero, (void)pessoa;
        return 0;
    }

private:
    CatBasica* pai_;
};

}  // namespace cotejo
