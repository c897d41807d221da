// The verb types a word taken as a verb keeps: a clitic object in a mesoclisis
// leaves it intransitive, and only a verb after it keeps it auxiliary.
#include <cstring>
#include <string>

#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"
#include "word_analysis/LeiturasVerbo.h"

namespace cotejo {

namespace {

// Both lists are searched for a hyphen plus the pronoun, so a match starts at the head of an entry
// but may stop before its end: "-lo" is found inside "-los", "-lhe" inside "-lhes". A form in both
// lists, such as "-me", can fill either object.
const char kObjetoDireto[] = "-los-las-nos-nas-me-mos-mas-te-tos-tas-se-vos";
const char kObjetoIndireto[] = "-lhes-lhos-lhas-me-mos-mas-te-tos-tas-se-nos-vos";

void TrocaTipo(Item* item, uint32_t de, uint32_t para) {
    for (Descritor* d = item->Leituras; d; d = d->Proximo)
        if (AtributosVer* v = AtributosVerboEditaveis(d))
            for (int s = 0; s < 6; ++s)
                if (v->TiposVerbo[s] == de) v->TiposVerbo[s] = para;
}

// A type met twice leaves its later place; the value that moves into that
// place is not compared again.
void RemoveRepetidos(Item* item) {
    // TrocaTipo can leave a reading with Intrans twice, and this closes the gap. A list Intrans,
    // Intrans, 0 becomes Intrans, 0: the shift copies the ending zero too, so the list stays
    // terminated.
    for (Descritor* d = item->Leituras; d; d = d->Proximo) {
        AtributosVer* v = AtributosVerboEditaveis(d);
        if (!v) continue;
        uint32_t* t = v->TiposVerbo;
        for (int a = 0; a < 5 && t[a]; ++a) {
            for (int b = a + 1; b < 6 && t[b]; ++b) {
                if (t[b] != t[a]) continue;
                for (int c = b; c < 6 && t[c]; ++c) t[c] = t[c + 1];
            }
        }
    }
}

// No verb follows: Aux leaves the type list.
void TiraAuxiliar(Item* item) {
    // The types after Aux move down one place, so Lig, Aux, 0 becomes Lig, 0. The shift reads
    // t[6], which is then zeroed to keep the list terminated.
    for (Descritor* d = item->Leituras; d; d = d->Proximo) {
        AtributosVer* v = AtributosVerboEditaveis(d);
        if (!v) continue;
        uint32_t* t = v->TiposVerbo;
        for (int s = 0; s < 6; ++s) {
            if (t[s] != VerboAux) continue;
            for (int c = s; c < 6; ++c) t[c] = t[c + 1];
            break;
        }
        t[6] = 0;
    }
}

const char* TextoDe(const Item* item) { return (item && item->Texto) ? item->Texto : ""; }

}  // namespace

// The caller sets MarcasVerbo first, because MESOCLISE selects the first half. The second half
// works on a verb that has an Aux type and looks for the verb it would serve.
void AnalisePalavra::TrataVerboEnclitico(int i) {
    if (i < 0 || i > Dono->NumItens) return;
    Item* item = ItemEm(i);
    if (!item) return;

    if (item->MarcasVerbo & MESOCLISE) {
        // In a mesoclisis the hyphen is at i + 1 and the pronoun at i + 2. With "me", a verb both
        // TransDir and TransInd passes both tests below and ends with Intrans twice, hence
        // RemoveRepetidos.
        const std::string chave = std::string("-") + TextoDe(ItemEm(i + 2));
        if (TemVerTipo(i, VerboTransDir) && std::strstr(kObjetoDireto, chave.c_str())) {
            item->MarcasVerbo &= ~CLITICO_ABERTO;
            TrocaTipo(item, VerboTransDir, VerboIntrans);
        }
        if (TemVerTipo(i, VerboTransInd) && std::strstr(kObjetoIndireto, chave.c_str())) {
            item->MarcasVerbo &= ~CLITICO_ABERTO;
            TrocaTipo(item, VerboTransInd, VerboIntrans);
        }
        RemoveRepetidos(item);
    }

    if (!TemVerTipo(i, VerboAux)) return;
    int k = i + 1;
    if (EhAdv(k) == 1) {
        k = i + 2;
    } else {
        const Item* prox = ItemEm(k);
        // k steps over the hyphen and then over the pronoun: in "tinha-se feito" it goes from i +
        // 1 to "se" at i + 2 and to "feito" at i + 3.
        if (prox && prox->TipoItem == ITEM_HIFEN) k = i + 2;
        const char* p = TextoDe(ItemEm(k));
        bool clitico = false;
        switch (p[0]) {
            // Where the verb governs "a", the word is taken as its preposition, not as a pronoun,
            // and k stays on it.
            case 'a': clitico = Dentro(p, "as") && !TemVerRegencia(i, "a", ""); break;
            case 'l': case 'o': clitico = Dentro(p, "lhes-os"); break;
            case 'm': case 's': case 't': clitico = std::strlen(p) == 2 && p[1] == 'e'; break;
            case 'n': case 'v': clitico = Igual(p, "nos") || Igual(p, "vos"); break;
            default: break;
        }
        if (clitico) ++k;
    }
    if (!EhVer(k)) {
        TiraAuxiliar(item);
        return;
    }
    bool auxiliar = false;
    // With ter and haver the participle of a compound tense does not inflect, so it must be
    // masculine singular: "tinha feito" qualifies, "tinha feita" does not.
    if (TemLema(i, "ter") || TemLema(i, "haver")) {
        auxiliar = TemVerTempo(k, TempoParticipio) && TemVerGenero(k, GeneroMasculino) &&
                   TemVerboComNumero(k, NumeroSingular) == 1;
    } else if (EhVer(k) == 1) {
        auxiliar = true;
        if (TemVerTempo(k, TempoParticipio) || TemVerTempo(k, TempoGerundio) ||
            (TemVerTipo(k, VerboLig) && TemVerTempo(k, TempoPresente))) {
            auxiliar = false;
        } else if (TemVerTipo(i, VerboLig)) {
            if (EhAdj(k)) auxiliar = false;
            if (TemVerTempo(k, TempoInfinitivoPessoal)) auxiliar = false;
        }
    }
    // When the tests fail although a verb follows, the type list stays as it was; Aux is taken out
    // just where no verb was found at k.
    if (auxiliar) TornaAuxiliar(item);
}

}  // namespace cotejo
