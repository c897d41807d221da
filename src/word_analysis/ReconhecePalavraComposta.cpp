// Recognises a hyphenated compound: the joined word as the lexicon knows it,
// else through the compound rules.
#include <cstdio>

#include "checker/Verificador.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "word_analysis/PalavraComposta.h"

namespace cotejo {

// The joined word is tried as a whole first; only a word the lists refuse
// goes through the rules. The count is used as zero or not.
int PalavraComposta::ReconhecePalavraComposta(int item) {
    ItemAtual = item;
    NoLexico = 0;
    ItensUnidos = JuntaPalavraHifenizada(PalavraUnida, kTamPalavraUnida, 0);
    if (ItensUnidos > 1) {
        if (Dono->Motor.PalavraErrada(PalavraUnida, static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) ==
            0) {
            if (ListaDescr* lista = Dono->Motor.MostraCategoria(PalavraUnida)) {
                CategoriaComposta = lista->Categoria;
                Dono->Motor.LiberaCategoria(&lista);
            }
            NoLexico = 1;
            return ItensUnidos;
        }
        AnalisaComposta();
    }
    return CategoriaComposta != 0 ? ItensUnidos : 0;
}

int PalavraComposta::AnalisaComposta() {
    const int i = ItemAtual;
    if (i + 2 > Dono->NumItens || ItensUnidos >= 4) {
        TipoErro = 3;
        return 0;
    }
    const Item* segundo = ItemDoTexto(i + 2);
    if (segundo && segundo->Leituras && segundo->Leituras->Categoria == Ind) {
        TipoErro = 3;
        return 0;
    }
    const Item* primeiro = ItemDoTexto(i);
    if (primeiro && primeiro->Texto && ProcuraPrefixo(primeiro->Texto) == 2) return 0;
    return VerificaFlexaoComposta();
}

}  // namespace cotejo
