// Reached by no export: kept as a designed part of the system; the tests call it.
#include "word_analysis/LocucaoPrepositiva.h"

#include <cstdio>
#include <cstring>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

// Recognises a prepositional expression: up to three words found in table 1, followed by the
// preposition the entry calls for. The key grows by a word after a miss, and also after an entry
// whose preposition does not follow. The low bits of b name the closing preposition, and
// Preposicao supplies the one actually present, alone or inside a contraction. An entry with 0x10
// and none of those bits is complete by itself.
constexpr int kMaxPalavras = 3;
// One word more than a locution has: the loop appends before it checks.
constexpr std::size_t kTamTextoPrep = (kMaxPalavras + 2) * (TextoItens::kMaxTextoItem + 1) + 1;

void Acrescenta(char* texto, const char* palavra) {
    std::strcat(texto, " ");
    std::strcat(texto, palavra);
}

// The preposition a reading of the item stands for: a contraction's two
// components, else a preposition's lemma; false when it has neither.
bool Preposicao(const Item* item, char* w, std::size_t tamanho, bool* contracao) {
    if (!item) return false;
    if (const Descritor* d = Primeira(item, Ctr)) {
        const auto* c = static_cast<const AtributosComposto*>(d->Atributos);
        const Descritor* p = c ? c->Componentes : nullptr;
        const Descritor* s = p ? p->Proximo : nullptr;
        // A contraction made of "de" and "o" gives "de o", so the preposition can be compared as a
        // separate first word.
        std::snprintf(w, tamanho, "%s %s", p && p->Lema ? p->Lema : "", s && s->Lema ? s->Lema : "");
        *contracao = true;
        return true;
    }
    if (const Descritor* d = Primeira(item, Pre)) {
        std::snprintf(w, tamanho, "%s", d->Lema ? d->Lema : "");
        *contracao = false;
        return true;
    }
    return false;
}

bool Comeca(const char* w, const char* preposicao) {
    const std::size_t n = std::strlen(preposicao);
    // The preposition must be a whole word: "a" matches "a o" but not "apesar".
    return std::strncmp(w, preposicao, n) == 0 && (w[n] == ' ' || w[n] == '\0');
}

}  // namespace

int LocucaoPrepositiva::ReconheceLocPrepositiva(int primeiro) {
    const Vizinhanca v(Dono);
    PrimeiroItem = primeiro;
    Reconhecido = 0;
    char texto[kTamTextoPrep];
    texto[0] = '\0';
    bool crase = false;
    int k = primeiro;
    if (PulaIntercalacao(&k)) return 0;
    PrimeiroItem = FimItem = k;
    if (v.Tem(k + 1, NOMPRO)) return 0;

    std::strcpy(texto, v.Texto(k));
    const unsigned char c = static_cast<unsigned char>(texto[0]);
    if (c == 'a') {
        // Plain "as" is searched as "às" when a feminine word follows and the verb before takes
        // only an indirect object. Only the key changes here; the item is marked once the
        // expression is complete.
        if (v.NaLista(k, "as") && TemFeminino(k + 1) && EhVer(k + 3) != 1 && EhVer(k + 4) != 1 &&
            EhVer(k + 5) != 1 && TemVerTipo(k - 1, VerboTransInd) && !TemVerTipo(k - 1, VerboTransDir)) {
            texto[0] = '\xE0';
            crase = true;
        }
    } else if (c != 0xE0 && !std::strchr("cdefgjlmnpqrsu", c)) {
        return 0;
    } else if (c == 0) {
        return 0;
    }

    bool completa = false;
    while (FimItem < PrimeiroItem + kMaxPalavras && FimItem < Dono->NumItens && v.Tipo(FimItem) == ITEM_PALAVRA) {
        uint32_t a = 0, b = 0;
        if (!VerificadorGlobal.BuscaLocucao(1, texto, &a, &b)) {
            Acrescenta(texto, v.Texto(FimItem + 1));
            ++FimItem;
            continue;
        }
        // FimItem now points at the item after the matched words, where the closing preposition
        // should be.
        ++FimItem;
        Item* inicio = v.Em(PrimeiroItem);
        if (b & 0xF) {
            char w[2 * (TextoItens::kMaxTextoItem + 1) + 2];
            bool contracao = false;
            if (Preposicao(v.Em(FimItem), w, sizeof w, &contracao)) {
                const bool a1 = (b & 0x2) && Comeca(w, "a");
                completa = a1 || ((b & 0x4) && Comeca(w, "com")) ||
                           ((b & 0x1) && (Comeca(w, "de") || std::strncmp(w, "do", 2) == 0)) ||
                           ((b & 0x8) && Comeca(w, "em"));
                // A plain "a" is marked, but one inside a contraction is not.
                if (a1 && !contracao) inicio->MarcaLocucao = 1;
            } else if ((b & 0x2) && v.TextoE(FimItem, "as")) {
                inicio->MarcaLocucao = 1;
                completa = true;
            }
        } else if (b & 0x10) {
            completa = true;
            // Steps back because no preposition belongs to the span, which cancels the increment
            // after the loop.
            --FimItem;
        }
        if (completa) break;
        --FimItem;
        Acrescenta(texto, v.Texto(FimItem + 1));
        ++FimItem;
    }
    if (!completa) return 0;
    // Takes in the closing preposition: if "por causa" is found and "de" follows, FimItem goes
    // from 2 to 3, counting from item 0.
    ++FimItem;
    if (crase) v.Em(PrimeiroItem)->MarcaLocucao = 1;
    Reconhecido = 1;
    return 1;
}

}  // namespace cotejo
