// The parse run: counts up to four complete parses of the first sentence
// and traces each one.
#include <new>

#include "grammar/CatFRASE.h"
#include "grammar/Refutacao.h"
#include "parser/Reconhecedor.h"
#include "parser/BuscaCasamento.h"
#include "review/AnaliseTexto.h"
#include "items/ArquivoTraco.h"
#include "items/LinhasTraco.h"
#include "base/FaltaMemoria.h"

namespace cotejo {

namespace {

constexpr int kMaxCasamentos = 4;

}  // namespace

int AnaliseTexto::Analisa(int primeiro) {
    int contagem = 0;
    busca_.IniciaContas();
    bool semMemoria = false;
    Refutacao refutacao = R_NAO;
    {
        const ContaFaltasMemoria faltas;
        // The words' features are kept for this run only, however it ends.
        struct Tracos {
            MemoTracos& memo;
            Tracos(MemoTracos& m, int itens) : memo(m) { memo.Inicia(itens); }
            ~Tracos() { memo.Encerra(); }
        } tracos(busca_.Tracos, NumItens + 1);
        // Our own allocations are tested for null; the grammar's memo tables
        // and trace lines grow by throwing, and a throw ends the run as a
        // null does.
        try {
            // The test reads the words through the real recogniser only.
            if (busca_.Limites.testaAntes && busca_.Limites.reconhecedor == ReconhecedorPadrao())
                refutacao = RefutaFrase(this, primeiro);
            busca_.Refutada = refutacao != R_NAO;
            if (!busca_.Refutada) semMemoria = !BuscaCasamentos(primeiro, &contagem);
        } catch (const std::bad_alloc&) {
            semMemoria = true;
        }
        semMemoria = semMemoria || busca_.FaltouMemoria || faltas.Houve();
    }
    busca_.UltimoNoCasado = nullptr;
    busca_.Relata();
    // A search that ran out of memory found an unknown part of the parses:
    // its count is no answer, whether it is 0 or not.
    if (semMemoria) {
        EscreveTraco(COTEJO_LINHA_SEM_MEMORIA);
        return kSemMemoria;
    }
    if (busca_.Esgotada()) EscreveTraco(COTEJO_LINHA_INTERROMPIDA);
    if (refutacao == R_SEM_FORMAS)
        EscreveTraco(COTEJO_LINHA_DISPENSADA_SEM_FORMAS);
    else if (refutacao == R_COM_FORMAS)
        EscreveTraco(COTEJO_LINHA_DISPENSADA_COM_FORMAS);
    EscreveTraco(COTEJO_LINHA_TOTAL, contagem);
    return contagem;
}

bool AnaliseTexto::BuscaCasamentos(int primeiro, int* contagem) {
    Item* inicio = PegaItem(primeiro);
    if (!inicio) return true;
    const bool nova = !inicio->Raiz;
    if (nova) inicio->Raiz = new (std::nothrow) CatFRASE(nullptr, this);
    if (!inicio->Raiz) return false;
    CatFRASE* raiz = inicio->Raiz;
    raiz->CriaFilhos();
    // No match passes the sentence's end.
    busca_.UltimaVirgula = -1;
    for (int i = primeiro; i < NumItens && Itens[i] && !EhFimDeFrase(Itens[i]->TipoItem); ++i)
        if (Itens[i]->TipoItem == ITEM_VIRGULA) busca_.UltimaVirgula = i;
    if (!busca_.Limites.poupaVirgulas) busca_.UltimaVirgula = INT_MAX;
    // The failures kept hold for this sentence's items and search only.
    busca_.Falhas.clear();
    busca_.CategoriasNoItem.assign(static_cast<size_t>(NumItens) + 1, 0);
    CatBasica*& ultimo = busca_.UltimoNoCasado;
    ultimo = nullptr;
    int pos = primeiro;
    // A root just made is at rest; every later call asks for its next parse.
    bool fresca = nova;
    while (raiz->Casa(&pos, 0, 0, 0, fresca)) {
        fresca = false;
        // A parse that took the end item itself leaves pos past it: the
        // text ended there, so it counts like one ending before it.
        bool conta = pos == NumItens + 1 || (pos >= 0 && pos <= NumItens && EhFimDeFrase(Itens[pos]->TipoItem));
        if (conta) {
            EscreveTraco(COTEJO_LINHA_CABECALHO, *contagem + 1);
            ++*contagem;
            raiz->Imprime(0);
        }
        pos = primeiro;
        if (ultimo) {
            ++ultimo->RegraAtual;
            ultimo = nullptr;
        }
        if (*contagem >= kMaxCasamentos) break;
    }
    return true;
}

}  // namespace cotejo
