// A review's set-up and teardown: its copy of the text, the items cut from it, and
// each item's analysis objects.
#include "review/AnaliseTexto.h"

#include <cassert>
#include <cstring>
#include <new>

#include "grammar/CatFRASE.h"
#include "checker/Verificador.h"
#include "platform/Bipe.h"
#include "items/ArquivoTraco.h"
#include "items/LinhasTraco.h"
#include "base/FaltaMemoria.h"
#include "items/Segmentador.h"
#include "base/Caracteres.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/LocucaoAdverbial.h"
#include "word_analysis/LocucaoConjuntiva.h"

namespace cotejo {

namespace {

char* CopiaTexto(const char* texto, size_t n) {
    char* c = new (std::nothrow) char[n + 1];
    if (!c) return nullptr;
    std::memcpy(c, texto, n);
    c[n] = '\0';
    return c;
}

}  // namespace

AnaliseTexto::AnaliseTexto(Verificador& motor, const char* texto, uint32_t tamanho, uint32_t fatia,
                           uint32_t mascara, const SugestoesHospede* sugestoes)
    : TextoItens(motor, tamanho, fatia, mascara, sugestoes) {
    Busca = &busca_;
    if (!texto) {
        texto = "";
        Tamanho = 0;
    }
    // Memory that runs out anywhere in the set-up fails the review like any
    // other set-up failure; the destructor frees what was made.
    // So does a step that ran out and carried on, such as a lookup that
    // left its word unknown: the review would pass for another text's.
    // Our own allocations are tested for null; the segmenter's, the
    // handlers' and the trace lines' strings allocate by throwing, and a
    // throw fails the set-up as a null does.
    const ContaFaltasMemoria faltas;
    try {
        if (!FazItens(texto) || !CriaObjetosItens() || faltas.Houve()) {
            ErroConstrucao = 1;
            return;
        }
        Itens[NumItens]->Delimitador = 1;
        ImprimeItens();
    } catch (const std::bad_alloc&) {
        ErroConstrucao = 1;
        return;
    }
}

// The review's own copy of the text and the items cut from it; NumItens
// ends as the end item's index.
bool AnaliseTexto::FazItens(const char* texto) {
    Segmentador* seg = new (std::nothrow) Segmentador(texto, this);
    if (!seg) return false;
    struct Apaga {
        Segmentador* s;
        ~Apaga() { delete s; }
    } apaga{seg};

    Texto = CopiaTexto(texto, Tamanho);
    if (!Texto || seg->ErroAlocacao()) return false;
    Itens = new (std::nothrow) Item*[kMaxItens]();
    if (!Itens) return false;
    return EscaneiaItens(*seg, -1, true);
}

// Scans items from NumItens on until the end item or the item limit.
// Records 0 to reusaAte are scanned into again; the others are new.
bool AnaliseTexto::EscaneiaItens(Segmentador& seg, int reusaAte, bool fimComMarca) {
    for (;;) {
        Item* item = NumItens <= reusaAte ? Itens[NumItens] : nullptr;
        if (item) {
            // A reused record must not keep the readings of the item it held.
            Motor.LiberaCategoria(&item->Leituras);
            item->TipoItem = ITEM_FIM;
        } else {
            item = new (std::nothrow) Item;
            if (!item) return false;
            assert(NumItens >= 0 && NumItens < kMaxItens && !Itens[NumItens]);
            Itens[NumItens] = item;
        }
        seg.ProximoItem();
        const char* t = seg.TextoItem();
        delete[] item->Texto;
        item->Texto = CopiaTexto(t, strnlen(t, kMaxTextoItem));
        if (!item->Texto) return false;
        ++NumItens;
        if (NumItens == kMaxItens) return CortaNoLimite(fimComMarca);
        if (item->TipoItem == ITEM_FIM) break;
    }
    --NumItens;
    return true;
}

// The text reached the item limit: end it after its last sentence end
// that leaves room for the end item inside the array. The set-up's end
// item reads "#" over one character; a rescan's keeps its own text and
// covers nothing, since the rest of the text is still to come.
bool AnaliseTexto::CortaNoLimite(bool fimComMarca) {
    int k = kMaxItens - 2;
    while (k >= 0 && !EhFimDeFraseFirme(Itens[k]->TipoItem)) --k;
    // A rescan with no sentence end keeps what it read: an end item at
    // offset 0 would send the next rescan back to the start of the text.
    if (k < 0 && !fimComMarca) k = kMaxItens - 2;
    for (int i = k + 2; i < kMaxItens; ++i) LiberaItem(i);
    Item* fim = Itens[k + 1];
    assert(fim);  // every record up to the limit was made before it was reached
    Motor.LiberaCategoria(&fim->Leituras);
    fim->TipoItem = ITEM_FIM;
    fim->Inicio = k < 0 ? 0 : Itens[k]->Inicio + Itens[k]->Comprimento;
    NumItens = k + 1;
    if (!fimComMarca) {
        fim->Comprimento = 0;
        return true;
    }
    fim->Comprimento = 1;
    delete[] fim->Texto;
    fim->Texto = CopiaTexto("#", 1);
    return fim->Texto != nullptr;
}

// Reached by no export: for the tests.
// Tokenizes the rest of the text, from where the end item stood, into the
// existing records. Objects hung on reused records stay as they were.
void AnaliseTexto::Resegmenta() {
    if (!Texto || !Itens) return;
    Segmentador* seg = new (std::nothrow) Segmentador(Texto, this);
    if (!seg || seg->ErroAlocacao()) {
        ErroConstrucao = 1;
        delete seg;
        return;
    }
    const int antigo = NumItens;
    seg->Posiciona(Itens[antigo]->Inicio);
    NumItens = 0;
    if (!EscaneiaItens(*seg, antigo, false)) ErroConstrucao = 1;
    // Records past the new end are no longer reachable: free them now, so
    // that the destructor, which stops at NumItens, leaves nothing behind.
    for (int i = NumItens + 1; i <= antigo && i < kMaxItens; ++i) LiberaItem(i);
    delete seg;
}

bool AnaliseTexto::CriaObjetosItens() {
    for (int i = 0; i <= NumItens; ++i) {
        Item* item = Itens[i];
        if (!item->LocAdverbial) item->LocAdverbial = new (std::nothrow) LocucaoAdverbial(this);
        if (!item->LocConjuntiva) item->LocConjuntiva = new (std::nothrow) LocucaoConjuntiva(this);
        if (!item->LocAdverbial || !item->LocConjuntiva) return false;
        // A unit's handler already analysed it, with an object of this review.
        assert(!item->Analise || item->Analise->Dono == this);
        if (item->Analise) continue;
        item->Analise = new (std::nothrow) AnalisePalavra(this);
        if (!item->Analise) return false;
        item->Analise->DesambiguaPalavra(i);
    }
    return true;
}

void AnaliseTexto::ImprimeItens() {
    for (int i = 0; i <= NumItens; ++i) {
        const Item* item = Itens[i];
        if (item->Delimitador >= 1)
            EscreveTraco(COTEJO_LINHA_DELIMITADOR, i, item->Texto);
        else
            ImprimeItem(i);
    }
    EscreveTraco(COTEJO_LINHA_NUMERO_ITENS, NumItens);
}

void AnaliseTexto::LiberaItem(int i) {
    assert(i >= 0 && i < kMaxItens);
    Item* item = Itens[i];
    if (!item) return;
    Motor.LiberaCategoria(&item->Leituras);
    delete[] item->Texto;
    delete item->Analise;
    delete item->LocConjuntiva;
    delete item->LocAdverbial;
    delete item->Raiz;
    delete item;
    Itens[i] = nullptr;
}

AnaliseTexto::~AnaliseTexto() {
    delete[] Texto;
    if (Itens) {
        for (int i = 0; i <= NumItens && i < kMaxItens; ++i) LiberaItem(i);
        delete[] Itens;
    }
    if (ContadorElementos != 0) {
        EscreveTraco(COTEJO_LINHA_OBJETOS, ContadorElementos);
        if (ContadorElementos > 0) Bipe(10, 50);
    }
}

}  // namespace cotejo
