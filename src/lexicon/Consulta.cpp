// Looks a word up in the lexicon into its list of readings, and frees readings.
#include "lexicon/Consulta.h"

#include <cstdlib>
#include <cstring>

#include "lexicon/Atributos.h"
#include "lexicon/JDV.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

namespace {

// Slots may be null, since free accepts null, so a table filled only in part is released the same
// way as a full one.
void LiberaFormasTabela(char** formas, unsigned tamanho) {
    if (!formas) return;
    for (unsigned i = 0; i < tamanho; ++i) std::free(formas[i]);
    std::free(formas);
}

// Frees everything hung on an engine reading and the reading itself.
void LiberaConteudo(Descritor* d) {
    std::free(d->Forma);
    std::free(d->Lema);
    void* r = d->Atributos;
    if (r) {
        unsigned tamanho;
        // The forms are fetched before anything in the record is freed, because PegaFormas works
        // from the still complete reading; the record itself goes last.
        char** formas = PegaFormas(d, &tamanho);
        LiberaFormasTabela(formas, tamanho);
        switch (d->Categoria) {
        case Abrev: std::free(static_cast<AtributosAbrev*>(r)->Expansao); break;
        case Adj: LiberaTextos(static_cast<AtributosAdj*>(r)->Preposicoes); break;
        case Sub: LiberaTextos(static_cast<AtributosSub*>(r)->Preposicoes); break;
        case Ver: LiberaTextos(static_cast<AtributosVer*>(r)->Preposicoes); break;
        case Ctr: case Enc: case Mes:
            // Components are readings themselves, so this comes back into LiberaConteudo for each
            // of them.
            DescartaLista(static_cast<AtributosComposto*>(r)->Componentes);
            break;
        default: break;
        }
        switch (d->Categoria) {
        // For these three categories Atributos is not handed to free, so a heap block hung there
        // would not be released by this function.
        case Int: case Pre: case Sig2: break;
        default: std::free(r);
        }
    }
    std::free(d);
}

}  // namespace

bool SoNomesOuSiglas(const ListaDescr* lista) {
    // Without this test an empty list would pass the loop untouched and count as all names.
    if (!lista) return false;
    for (; lista; lista = lista->Proximo)
        if (lista->Categoria != Nom && lista->Categoria != Sig && lista->Categoria != Sig2) return false;
    return true;
}

void DescartaLeitura(Descritor* leitura) {
    if (leitura) LiberaConteudo(leitura);
}

void DescartaLista(ListaDescr* lista) {
    while (lista) {
        // The link must be read before the node that holds it is freed.
        Descritor* proximo = lista->Proximo;
        LiberaConteudo(lista);
        lista = proximo;
    }
}

// The release that looks at the category: an Ind reading is answered with ErroInterno and a
// diagnostic, which also ends the walk in LiberaListaDescr.
void LiberaDescritor(Descritor* leitura, uint32_t* err) {
    if (!leitura) return;
    if (leitura->Categoria == Ind) {
        DefineErroJDV(err, ErroInterno, "jdvgtaux (ImprimeListaDescr)");
        return;
    }
    if (leitura->Categoria >= Ctr && leitura->Categoria <= Mes) {
        uint32_t codigo;
        LimpaErroJDV(&codigo);
    }
    LiberaConteudo(leitura);
}

void LiberaListaDescr(ListaDescr* lista, uint32_t* err) {
    *err = ErroNenhum;
    while (lista && *err == ErroNenhum) {
        Descritor* proximo = lista->Proximo;
        LiberaDescritor(lista, err);
        lista = proximo;
    }
}

void ConstroiLeitura(const char* forma, uint32_t categoria, CadeiaJDV* entrada, ListaDescr** lista, uint32_t* err) {
    // calloc leaves Lema and Atributos null, so LiberaConteudo can release the reading at whatever
    // step TrataAtributos fails.
    auto* d = static_cast<Descritor*>(std::calloc(1, sizeof(Descritor)));
    char* copia = d ? static_cast<char*>(std::malloc(std::strlen(forma) + 1)) : nullptr;
    if (!copia) {
        std::free(d);
        *err = ErroMemoria;
        EsvaziaErroJDV();
        return;
    }
    std::strcpy(copia, forma);
    d->Forma = copia;
    d->FormasProntas = '0';
    d->Categoria = categoria;
    d->Proximo = *lista;
    TrataAtributos(d, entrada, err);
    if (*err != ErroNenhum) {
        // *lista still points to the old head here, so dropping d leaves the caller's list as it
        // was.
        d->Proximo = nullptr;
        DescartaLeitura(d);
        return;
    }
    *lista = d;
}

void DetermListaDescrAux(void* contexto, CadeiaJDV* entrada, uint32_t* err) {
    auto* c = static_cast<ContextoBusca*>(contexto);
    uint8_t p = 0;
    if (!ProcuraLetraCadeia(entrada, ':', &p)) {
        DefineErroJDV(err, ErroInterno, "jdvgtint (DetermListaDescrAux)");
        return;
    }
    // An entry that ends right after a second ':' has no category letter and is passed over
    // without error. For a four-letter word p is 4: such an entry has length 6, while in the
    // others the letter stands at index 6.
    if (entrada->Tamanho == p + 2u && entrada->Letras[p + 1] == ':') return;
    uint8_t categoria = DeterminaCategoria(LetraEm(entrada, p + 2u), err);
    if (*err != ErroNenhum) return;
    if (c->Categoria != 0 && c->Categoria != categoria) return;
    ConstroiLeitura(c->Palavra, categoria, entrada, &c->Lista, err);
}

// Null with ErroNenhum means that no reading was found; null with another code means failure. A
// returned list belongs to the caller.
ListaDescr* DeterminaListaDescr(const char* palavra, uint32_t categoria, uint32_t* err) {
    *err = ErroNenhum;
    if (!AnaliseIniciada || !LexicoBasico.Aberto) {
        *err = ErroNaoIniciado;
        EsvaziaErroJDV();
        return nullptr;
    }
    CadeiaJDV s;
    Palavra2JDVCadeia(palavra, &s, err);
    if (*err != ErroNenhum) return nullptr;
    // The ':' closes the word, so "casa:" leads to the entries of casa and not to those of casaco.
    AcrescentaLetra(&s, ':', err);
    if (*err != ErroNenhum) return nullptr;
    EstadoAutomato estado;
    if (!AvancaCadeiaAutomato(&s, EstadoInicial(), &estado)) return nullptr;
    ContextoBusca contexto{palavra, nullptr, categoria};
    EnumeraCadeias(estado, DetermListaDescrAux, &contexto, FimEntradaForma, &s, err);
    if (*err != ErroNenhum) {
        DescartaLista(contexto.Lista);
        return nullptr;
    }
    // ConstroiLeitura puts each reading in front, so the reversal restores the order of
    // enumeration.
    return InverteLista(contexto.Lista);
}

}  // namespace cotejo
