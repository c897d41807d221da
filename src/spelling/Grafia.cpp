// Whether a word is spelt right for a review's slot and dictionary mask.
#include "spelling/Grafia.h"

#include "lexicon/Chaves.h"
#include "lexicon/TabelaCategorias.h"
#include "spelling/Fatias.h"
#include "base/MensagemErro.h"
#include "base/CodigosErro.h"

namespace cotejo {

namespace {

bool LetraDeNome(char c) {
    return c == TabelaCategorias[Nom].Letra || c == TabelaCategorias[Sig].Letra || c == TabelaCategorias[Sig2].Letra;
}

// The arcs after a word's letters lead to its entries: ':' to its analysis entries, each going on
// with its reading digit and its category's letter (a second ':' starts a form or structure entry,
// which is no reading).
bool SoNomesAbaixo(const EstadoExpandido& depois) {
    EstadoAutomato leituras{};
    bool achou = false;
    for (int i = 0; i < depois.Quantidade && !achou; ++i)
        if (depois.Letras[i] == ':') leituras = depois.Proximos[i], achou = true;
    if (!achou) return false;
    // Most words have a first reading that is no name: a step, not the whole state, tells.
    EstadoAutomato primeira;
    if (Transicao(leituras, '1', &primeira)) {
        const EstadoExpandido letras = ArcosDoEstado(primeira, false);
        for (int j = 0; j < letras.Quantidade; ++j)
            if (!LetraDeNome(letras.Letras[j])) return false;
    }
    const EstadoExpandido digitos = ArcosDoEstado(leituras);
    bool algum = false;
    for (int i = 0; i < digitos.Quantidade; ++i) {
        if (digitos.Letras[i] == ':') continue;
        const EstadoExpandido letras = ArcosDoEstado(digitos.Proximos[i], false);
        for (int j = 0; j < letras.Quantidade; ++j) {
            if (!LetraDeNome(letras.Letras[j])) return false;
            algum = true;
        }
    }
    return algum;
}

// Whether the lower-case letters are a whole path of the basic lexicon, and then, when asked,
// whether every reading there is a name or an acronym.
bool ProcuraNoDicBasico(const Palavra* palavra, bool* soNomes) {
    if (!LexicoBasico.Aberto) return false;
    EstadoAutomato estado;
    if (!PercorrePalavra(palavra, EstadoInicial(), &estado)) return false;
    const EstadoExpandido arcos = ArcosDoEstado(estado);
    EstadoAutomato fim;
    if (!ProcuraFimPalavra(&arcos, &fim)) return false;
    if (soNomes) *soNomes = SoNomesAbaixo(arcos);
    return true;
}

}  // namespace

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
    // A name or an acronym written in lower case is the misspelling of a common word (mae: mãe).
    bool soNomes = false;
    const bool noBasico = (caixa == 0 || caixa == 1 || caixa == 3) &&
                          ProcuraNoDicBasico(&minuscula, caixa == 0 ? &soNomes : nullptr) && !soNomes;

    Palavra chave{};
    if (!Palavra2Chave(&copia, &chave, false)) {
        *err = ErroLetraInvalida;
        return false;
    }
    AcrescentaFim(&chave, err);
    if (*err) return false;

    if (BuscaAVLCaixa(Fatias[fatia].rejeitadas.palavras.raiz, &chave, false, mascara)) return false;
    if (noBasico) return true;
    return BuscaAVLCaixa(Fatias[fatia].aceitas.raiz, &chave, false, mascara);
}

}  // namespace cotejo
