// Joins the items of a hyphenated word and answers the compound's gender and
// number.
#include "word_analysis/PalavraComposta.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "checker/Verificador.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

char* BufferVazio(int tamanho) {
    char* b = new (std::nothrow) char[tamanho];
    if (b) b[0] = '\0';
    return b;
}

// Readings of the joined word for the compound's category, by one of its
// first two attributes.
int LexicoTemAtributo(Verificador& motor, uint32_t categoria, const char* palavra, bool genero, int valor) {
    ListaDescr* lista = motor.ConsultaCategoria(categoria, palavra);
    if (!lista) return 0;
    int resposta = 0;
    const bool nominal = categoria == Abrev || categoria == Adj || categoria == Sub || categoria == Nom ||
                         categoria == Sig;
    for (const Descritor* d = lista; nominal && d && !resposta; d = d->Proximo) {
        uint32_t v;
        if (d->Atributos && GeneroOuNumero(d, genero, &v) && v == static_cast<uint32_t>(valor)) resposta = 1;
    }
    motor.LiberaCategoria(&lista);
    return resposta;
}

}  // namespace

// A buffer that cannot be allocated stays null; every reader tests it.
PalavraComposta::PalavraComposta(TextoItens* dono)
    : ElementoPalavra(dono), Mensagem(BufferVazio(kTamMensagem)), Sugestao(BufferVazio(kTamSugestao)) {}

PalavraComposta::~PalavraComposta() {
    delete[] Sugestao;
    delete[] Mensagem;
}

Item* PalavraComposta::ItemDoTexto(int i) const {
    if (!Dono || i < 0 || i >= Dono->NumItens) return nullptr;
    return Dono->PegaItem(i);
}

bool PalavraComposta::Encostados(int k) const {
    const Item* a = ItemDoTexto(k);
    const Item* h = ItemDoTexto(k + 1);
    const Item* b = ItemDoTexto(k + 2);
    return a && h && b && a->TipoItem == ITEM_PALAVRA && h->TipoItem == ITEM_HIFEN && b->TipoItem == ITEM_PALAVRA &&
           h->Inicio == a->Inicio + a->Comprimento && b->Inicio == h->Inicio + 1;
}

// Lengths are the items' source lengths; a word that no longer fits is
// counted all the same, so the count can cover more than the buffer shows.
int PalavraComposta::JuntaPalavraHifenizada(char* buffer, int max, int manterCaixa) {
    const Item* primeiro = ItemDoTexto(ItemAtual);
    if (!primeiro || !buffer || max <= 0) return 1;
    uint32_t total = primeiro->Comprimento;
    if (total >= static_cast<uint32_t>(max)) return 1;
    char texto[TextoItens::kMaxTextoItem + 1];
    auto textoDe = [&](int k) {
        if (manterCaixa)
            Dono->TextoOriginalItem(texto, k);
        else
            std::snprintf(texto, sizeof texto, "%s", Dono->PegaItem(k)->Texto ? Dono->PegaItem(k)->Texto : "");
        return texto;
    };
    std::snprintf(buffer, static_cast<size_t>(max), "%s", textoDe(ItemAtual));
    int n = 0;
    while (Encostados(ItemAtual + n)) {
        const int k = ItemAtual + n + 2;
        const uint32_t comprimento = Dono->PegaItem(k)->Comprimento;
        if (total + comprimento + 1 < static_cast<uint32_t>(max)) {
            const size_t usado = std::strlen(buffer);
            const char* parte = textoDe(k);
            // The stored text never outgrows the source length, but the
            // buffer is the one bound that matters.
            if (usado + 1 + std::strlen(parte) < static_cast<size_t>(max))
                std::snprintf(buffer + usado, static_cast<size_t>(max) - usado, "-%s", parte);
        }
        total += comprimento + 1;
        n += 2;
    }
    return n + 1;
}

int PalavraComposta::CompostaTemAtributo(bool genero, int valor) {
    if (NoLexico != 0) {
        char unida[kTamPalavraUnida];
        unida[0] = '\0';
        JuntaPalavraHifenizada(unida, kTamPalavraUnida, 0);
        return LexicoTemAtributo(Dono->Motor, CategoriaComposta, unida, genero, valor);
    }
    if (TipoComposta == 5) return 0;
    const int k = TipoComposta == 2 ? ItemAtual + ItensUnidos : ItemAtual;
    const int um = genero ? TemMasculino(k) : TemSingular(k);
    const int dois = genero ? TemFeminino(k) : TemPlural(k);
    switch (valor) {
        case 0: return um && dois ? 1 : 0;
        case 1: return um ? 1 : 0;
        case 2: return dois ? 1 : 0;
        default: return 0;
    }
}

int PalavraComposta::CompostaTemGenero(int genero) { return CompostaTemAtributo(true, genero); }
int PalavraComposta::CompostaTemNumero(int numero) { return CompostaTemAtributo(false, numero); }

}  // namespace cotejo
