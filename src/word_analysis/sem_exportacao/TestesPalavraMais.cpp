// Reached by no export: kept as a designed part of the system; the tests call it.
// The further word tests: tenses, pronoun person and number, adverb codes,
// governed lists, degrees and the object clitic of a subject pronoun.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "word_analysis/ElementoPalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

// Reduces the search result to 1 or 0, while the two tense tests below hand on what PosicaoVerbo
// gives.
int ElementoPalavra::EhParticipio1(int i) {
    Item* item = ItemPalavra(i);
    return item && PosicaoVerbo(item, [](const AtributosVer* v) { return v->TempoForma == TempoParticipio; }) ? 1 : 0;
}

// One reading in a past tense is enough, even if the form has others. The imperfect subjunctive is
// counted as past.
int ElementoPalavra::TemVerPassado(int i) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return PosicaoVerbo(item, [](const AtributosVer* v) {
        switch (v->TempoForma) {
            case TempoPretImperfeito: case TempoPretPerfeito: case TempoPretMaisQuePerfeito:
            case TempoImperfeitoSubj:
                return true;
            default: return false;
        }
    });
}

// Counts the conditional, here the futuro do pretérito, and the future subjunctive as well as the
// plain future.
int ElementoPalavra::TemVerFuturo(int i) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return PosicaoVerbo(item, [](const AtributosVer* v) {
        return v->TempoForma == TempoFuturoPresente || v->TempoForma == TempoFuturoPreterito ||
               v->TempoForma == TempoFuturoSubj;
    });
}

// Only the first pronoun reading is looked at. The result is 0 when there is no item, no such
// reading, or a reading without attributes; PessoaPro follows the same rule.
int ElementoPalavra::NumeroPro(int i) {
    Item* item = ItemPalavra(i);
    const Descritor* d = item ? Primeira(item, Pro) : nullptr;
    const auto* p = d ? static_cast<const AtributosPro*>(d->Atributos) : nullptr;
    return p ? static_cast<int>(p->Numero) : 0;
}

int ElementoPalavra::PessoaPro(int i) {
    Item* item = ItemPalavra(i);
    const Descritor* d = item ? Primeira(item, Pro) : nullptr;
    const auto* p = d ? static_cast<const AtributosPro*>(d->Atributos) : nullptr;
    return p ? static_cast<int>(p->Pessoa) : 0;
}

// Type 0 accepts any verb reading. The first one that fits decides, even if its list is null, so a
// null result can mean no verb or a verb without prepositions. The caller gets the reading's own
// list and not a copy.
NoTexto* ElementoPalavra::RegenciaVer(int i, uint32_t tipo) {
    Item* item = ItemPalavra(i);
    if (!item) return nullptr;
    for (const Descritor* d = item->Leituras; d; d = d->Proximo) {
        const AtributosVer* v = AtributosVerbo(d);
        if (v && (tipo == 0 || TemTipoVerbo(v, tipo))) return v->Preposicoes;
    }
    return nullptr;
}

int ElementoPalavra::TemCatGrau(int i, uint32_t categoria, uint32_t grau) {
    Item* item = ItemPalavra(i);
    if (!item) return 0;
    return Existe(item, [&](const Descritor* d) {
        if (d->Categoria != categoria || !d->Atributos) return false;
        switch (categoria) {
            // The attributes of these three categories are read as plain 32-bit words with the
            // degree in the third. Changing the order of fields in any of those structures would
            // break this test without a compile error.
            case Adj: case Sub: case Nom: return static_cast<const uint32_t*>(d->Atributos)[2] == grau;
            case Adv: return static_cast<const AtributosAdv*>(d->Atributos)->Grau == grau;
            default: return false;
        }
    });
}

// Expects lower case and a buffer of at least 4 bytes, enough for "nos" and its NUL. When it
// returns 0, the buffer is untouched.
int ElementoPalavra::ObliquoDeReto(const char* palavra, char* buffer) {
    if (!palavra || !*palavra || !Dentro(palavra, "eu-tu-eles-elas-n\xF3s-v\xF3s")) return 0;
    const size_t n = std::strlen(palavra);
    const char* forma;
    switch (palavra[0]) {
        case 'e':
            // The third letter separates the genders and the length the numbers: "ele" gives "o",
            // "eles" gives "os", "ela" gives "a" and "elas" gives "as".
            if (palavra[1] == 'u') {
                forma = "me";
            } else if (n >= 3 && palavra[2] == 'e') {
                forma = n == 3 ? "o" : "os";
            } else if (n >= 3 && palavra[2] == 'a') {
                forma = n == 3 ? "a" : "as";
            } else {
                return 0;
            }
            break;
        case 'n': forma = "nos"; break;
        case 't': forma = "te"; break;
        case 'v': forma = "vos"; break;
        default: return 0;
    }
    std::strcpy(buffer, forma);
    return 1;
}

}  // namespace cotejo
