// What the category handlers read of the items around a word: class bits,
// marks, types and texts of any index, with a neutral answer (0, "")
// outside the text, so that rules near the text's ends need no checks.
#pragma once
#include <cstdint>
#include <cstring>

#include "items/TextoItens.h"
#include "items/ArquivoTraco.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

class Vizinhanca {
public:
    explicit Vizinhanca(TextoItens* t) : t_(t) {}

    Item* Em(int k) const { return t_->PegaItem(k); }
    uint32_t Mascara(int k) const { const Item* x = Em(k); return x ? x->MascaraClasses : 0; }
    bool Tem(int k, uint32_t bits) const { return (Mascara(k) & bits) != 0; }
    uint32_t Marcas(int k) const { const Item* x = Em(k); return x ? x->MarcasVerbo : 0; }
    uint8_t Tipo(int k) const { const Item* x = Em(k); return x ? x->TipoItem : 0; }
    int32_t Delimitador(int k) const { const Item* x = Em(k); return x ? x->Delimitador : 0; }
    const char* Texto(int k) const {
        const Item* x = Em(k);
        return (x && x->Texto) ? x->Texto : "";
    }
    bool TextoE(int k, const char* s) const { return std::strcmp(Texto(k), s) == 0; }
    bool Comeca(int k, char c) const { return Texto(k)[0] == c; }
    bool ComecaCom(int k, const char* s) const { return std::strncmp(Texto(k), s, std::strlen(s)) == 0; }
    // The item's text is a piece of the hand list; an empty text is none.
    bool NaLista(int k, const char* lista) const { return Texto(k)[0] && Dentro(Texto(k), lista); }
    // Item a ends where item b starts.
    bool Toca(int a, int b) const {
        const Item* x = Em(a);
        const Item* y = Em(b);
        return x && y && x->Inicio + x->Comprimento == y->Inicio;
    }
    // a, a hyphen at a+1 touching it, and a word starting one character
    // after the hyphen's start.
    bool HifenJunto(int a) const {
        const Item* h = Em(a + 1);
        const Item* y = Em(a + 2);
        return h && y && h->TipoItem == ITEM_HIFEN && Toca(a, a + 1) && y->Inicio == h->Inicio + 1;
    }
    int NumItens() const { return t_->NumItens; }

private:
    TextoItens* t_;
};

// The word a handler decides (the first item of the object's span), and
// the ways of taking it as a noun that the handlers share.
class Decisao : public Vizinhanca {
public:
    Decisao(AnalisePalavra& a, const char* palavra)
        : Vizinhanca(a.Dono), i(a.PrimeiroItem), item(Em(a.PrimeiroItem)), palavra_(palavra), a_(a) {}

    bool E(const char* w) const { return std::strcmp(palavra_, w) == 0; }
    // A trace line of a context rule, made with the word.
    void Traco(const char* formato) const { EscreveTraco(formato, palavra_); }
    // Noun use: the noun flag and SUBST added, or SUBST as the whole mask.
    void Substantivo() {
        a_.UsoSubstantivo = 1;
        item->MascaraClasses |= SUBST;
    }
    void SoSubstantivo() {
        a_.UsoSubstantivo = 1;
        item->MascaraClasses = SUBST;
    }
    // The flag only when the word has no noun reading of its own.
    void SubstantivoCondicional() {
        if (!a_.EhSub(i)) a_.UsoSubstantivo = 1;
        item->MascaraClasses |= SUBST;
    }

    const int i;
    Item* const item;

private:
    const char* palavra_;
    AnalisePalavra& a_;
};

// The hand lists test a word against a piece of a list.
inline bool PalavraNaLista(const char* palavra, const char* lista) { return palavra[0] && Dentro(palavra, lista); }

}  // namespace cotejo
