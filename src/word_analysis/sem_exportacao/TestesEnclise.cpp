// Reached by no export: kept as a designed part of the system; the tests call it.
// Word tests on enclitic and mesoclitic readings and on verb forms written
// with hyphenated pronouns.
#include <cstdio>
#include <cstring>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "items/TextoItens.h"
#include "word_analysis/ElementoPalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// Finds the first reading of the category that has an embedded verb; readings of that category
// without one are passed over. The item must not be null.
const AtributosVer* PrimeiroEmbutido(const Item* item, uint32_t categoria) {
    for (const Descritor* d = item->Leituras; d; d = d->Proximo)
        if (d->Categoria == categoria)
            if (const AtributosVer* v = VerboEmbutido(d)) return v;
    return nullptr;
}

bool EhHifen(TextoItens* t, int i) {
    const Item* item = t->PegaItem(i);
    return item && item->TipoItem == ITEM_HIFEN;
}

}  // namespace

// Answers from a lexicon reading if there is one, and otherwise from the shape verb, hyphen,
// element in the items that follow.
int ElementoPalavra::TemEnclise(int k) {
    Item* item = ItemPalavra(k);
    if (!item) return 0;
    if (Existe(item, [](const Descritor* d) { return d->Categoria == Enc; })) return 1;
    const int fim = Dono->NumItens;
    // The bound makes item k + 2 exist, which the steps below rely on when they read its text.
    if (!(k < fim - 2 && EhVer(k) && EhHifen(Dono, k + 1))) return 0;
    // A second hyphen with something after it is the shape of mesoclisis, which TemMesoclise
    // judges.
    if (k < fim - 4 && EhHifen(Dono, k + 3)) return 0;
    if (EhPronomeObliquo(k + 2)) return 0;
    const char* t = item->Texto;
    const size_t n = t ? std::strlen(t) : 0;
    // After m, r, s or z the pronoun takes an l or n form, as in "comprá-los", so a bare "os" or
    // "as" there is not counted as enclisis. An empty text falls to the default.
    switch (n ? t[n - 1] : '\0') {
        case 'm': case 'r': case 's': case 'z': {
            const char* pronome = Dono->PegaItem(k + 2)->Texto;
            return (pronome && Dentro(pronome, "as-os")) ? 0 : 1;
        }
        default:
            return 1;
    }
}

int ElementoPalavra::TemMesoclise(int k) {
    Item* item = ItemPalavra(k);
    if (!item) return 0;
    if (Existe(item, [](const Descritor* d) { return d->Categoria == Mes; })) return 1;
    // Five items are needed: verb, hyphen, pronoun, hyphen, ending. The bound comes first so that
    // k + 4 is a valid index for the texts read below.
    if (!(k < Dono->NumItens - 4 && EhVer(k) && EhHifen(Dono, k + 1) && EhHifen(Dono, k + 3))) return 0;
    auto texto = [&](int m) {
        const char* t = Dono->PegaItem(m)->Texto;
        return t ? t : "";
    };
    // Room for three texts of the greatest length, two hyphens and the NUL, which is exactly three
    // times the greatest length plus one.
    char forma[3 * (TextoItens::kMaxTextoItem + 1)];
    std::snprintf(forma, sizeof forma, "%s-%s-%s", texto(k), texto(k + 2), texto(k + 4));
    // The whole form, such as "dar-se-ia", is put to the dictionaries, and a result of 0 means
    // accepted.
    if (VerificadorGlobal.PalavraErrada(forma, static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) == 0)
        return 1;
    return EhPronomeObliquo(k + 2) ? 0 : 1;
}

// Only enclitic readings are asked for their embedded verb; any other reading fails the test.
int ElementoPalavra::TemEncTipo(int k, uint32_t tipo) {
    Item* item = ItemPalavra(k);
    if (!item) return 0;
    return Posicao(item, [&](const Descritor* d) {
        const AtributosVer* v = d->Categoria == Enc ? VerboEmbutido(d) : nullptr;
        return v && TemTipoVerbo(v, tipo);
    });
}

int ElementoPalavra::TempoEnc(int k) {
    Item* item = ItemPalavra(k);
    const AtributosVer* v = item ? PrimeiroEmbutido(item, Enc) : nullptr;
    return v ? static_cast<int>(v->TempoForma) : 0;
}

int ElementoPalavra::NumeroEnc(int k) {
    Item* item = ItemPalavra(k);
    const AtributosVer* v = item ? PrimeiroEmbutido(item, Enc) : nullptr;
    return v ? static_cast<int>(v->Numero) : 0;
}

// Without an enclitic verb the answer is 3, where TempoEnc and NumeroEnc give 0, so a caller
// cannot tell this from a real third person.
int ElementoPalavra::PessoaEnc(int k) {
    Item* item = ItemPalavra(k);
    const AtributosVer* v = item ? PrimeiroEmbutido(item, Enc) : nullptr;
    return v ? static_cast<int>(v->Pessoa) : 3;
}

// The three values must meet in one and the same reading. Combining the single getters would not
// do, as they look only at the first enclitic verb.
int ElementoPalavra::TemEncTempoPessoaNumero(int k, uint32_t forma, uint32_t pessoa, uint32_t numero) {
    Item* item = ItemPalavra(k);
    if (!item) return 0;
    return Existe(item, [&](const Descritor* d) {
        const AtributosVer* v = d->Categoria == Enc ? VerboEmbutido(d) : nullptr;
        return v && v->TempoForma == forma && v->Pessoa == pessoa && v->Numero == numero;
    });
}

}  // namespace cotejo
