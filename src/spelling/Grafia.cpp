#include "spelling/Grafia.h"

#include "lexicon/Chaves.h"
#include "spelling/Fatias.h"
#include "base/MensagemErro.h"
#include "base/CodigosErro.h"

namespace cotejo {

bool EstaNoDicBasico(const Palavra* palavra) {
    if (!LexicoAberto) return false;
    EstadoAutomato estado;
    if (!PercorrePalavra(palavra, EstadoInicial(), &estado)) return false;
    const EstadoExpandido arcos = ArcosDoEstado(estado);
    EstadoAutomato fim;
    return ProcuraFimPalavra(&arcos, &fim);
}

bool VerificaGrafia(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t mascara) {
    if (!FatiaExiste(fatia)) {
        *err = ErroInterno;
        MensagemErro = "Grafia: fatia fora de 0 a 10";
        return false;
    }
    Palavra copia = *palavra, minuscula{};
    uint32_t caixa = 0;
    if (!CodigoCaixa(&copia, &minuscula, &caixa, false)) {
        *err = ErroLetraInvalida;
        return false;
    }
    *err = 0;
    const bool noBasico = (caixa == 0 || caixa == 1 || caixa == 3) && EstaNoDicBasico(&minuscula);

    Palavra chave{};
    if (!Palavra2Chave(&copia, &chave, false)) {
        *err = ErroLetraInvalida;
        return false;
    }
    AcrescentaFim(&chave, err);
    if (*err) return false;

    if (BuscaAVLCaixa(Rejeitadas[fatia].raiz, &chave, false, mascara)) return false;
    if (noBasico) return true;
    return BuscaAVLCaixa(Aceitas[fatia].raiz, &chave, false, mascara);
}

}  // namespace cotejo
