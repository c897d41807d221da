// Reached by no export: kept as a designed part of the system; the tests call it.
// The listing of the entries under a prefix.
#include "lexicon/CadeiaJDV.h"

#include <cstdlib>

#include "lexicon/JDV.h"

namespace cotejo {

namespace {

struct ContextoEntradas {
    NoTexto* Cabeca;
    NoTexto* Cauda;
};

// Called by EnumeraCadeias for the strings it finds; appending at Cauda keeps the list in the
// order they arrive.
void GuardaTexto(void* contexto, CadeiaJDV* s, uint32_t* err) {
    auto* c = static_cast<ContextoEntradas*>(contexto);
    auto* no = static_cast<NoTexto*>(std::malloc(sizeof(NoTexto)));
    if (!no) {
        *err = ErroMemoria;
        EsvaziaErroJDV();
        return;
    }
    no->Proximo = nullptr;
    JDVCadeia2Texto(s, &no->Texto, err);
    if (*err != ErroNenhum) {
        // The node is not linked yet, so freeing it here leaves the list whole.
        std::free(no);
        return;
    }
    (c->Cauda ? c->Cauda->Proximo : c->Cabeca) = no;
    c->Cauda = no;
}

}  // namespace

// On success the caller owns the nodes. On an error, or when nothing has the prefix, *lista stays
// null.
void ListaEntradas(const char* prefixo, NoTexto** lista, uint32_t* err) {
    *lista = nullptr;
    LimpaErroJDV(err);
    if (*err != ErroNenhum) return;
    if (!AnaliseIniciada || !LexicoBasico.Aberto) {
        *err = ErroNaoIniciado;
        EsvaziaErroJDV();
        return;
    }
    CadeiaJDV s;
    s.Tamanho = 0;
    for (const char* c = prefixo; *c; ++c) {
        AcrescentaLetra(&s, *c, err);
        if (*err != ErroNenhum) return;
    }
    EstadoAutomato estado;
    // A prefix with no path in the automaton is not an error: the list is just empty.
    if (!AvancaCadeiaAutomato(&s, EstadoInicial(), &estado)) return;
    ContextoEntradas contexto{nullptr, nullptr};
    // s still holds the prefix here, and the walk goes on from the state it led to.
    EnumeraCadeias(estado, GuardaTexto, &contexto, FimCadeia, &s, err);
    if (*err != ErroNenhum) {
        // An error midway drops the entries already gathered, so no partial list gets out.
        LiberaTextos(contexto.Cabeca);
        return;
    }
    *lista = contexto.Cabeca;
}

}  // namespace cotejo
