// Makes a reading by hand, with the attribute record its category needs.
#include "items/CriaDescritor.h"

#include <cstdlib>
#include <cstring>

#include "base/FaltaMemoria.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

// The host reads a reading's category by the public header's names.
constexpr uint32_t kNomesPublicos[][2] = {
    {VOR_CAT_IND, Ind}, {VOR_CAT_ABREV, Abrev}, {VOR_CAT_ADJ, Adj}, {VOR_CAT_SUB, Sub}, {VOR_CAT_NOM, Nom},
    {VOR_CAT_VER, Ver}, {VOR_CAT_ADV, Adv}, {VOR_CAT_ART, Art}, {VOR_CAT_CON, Con}, {VOR_CAT_INT, Int},
    {VOR_CAT_NUM, Num}, {VOR_CAT_PRE, Pre}, {VOR_CAT_PRO, Pro}, {VOR_CAT_SIG, Sig}, {VOR_CAT_SIG2, Sig2},
    {VOR_CAT_CTR, Ctr}, {VOR_CAT_ENC, Enc}, {VOR_CAT_MES, Mes}, {VOR_NUM_CATEGORIAS, NumCategorias},
};
static_assert([] {
    for (const auto& p : kNomesPublicos)
        if (p[0] != p[1]) return false;
    return true;
}());

namespace {

constexpr std::size_t kTamForma = 70;
constexpr std::size_t kTamExpansao = 35;

// The attribute record of a hand-made reading: zeroed fields, and the
// adverb codes and abbreviation expansion that the category needs.
// *ok is false when the category cannot be made or memory ran out.
void* CriaAtributos(uint32_t categoria, bool* ok) {
    *ok = true;
    switch (categoria) {
        case Ind: case Pre: case Sig2:
            return nullptr;
        case Abrev: {
            auto* a = static_cast<AtributosAbrev*>(std::calloc(1, sizeof(AtributosAbrev)));
            char* expansao = static_cast<char*>(std::calloc(kTamExpansao, 1));
            if (!a || !expansao) {
                std::free(a);
                std::free(expansao);
                break;
            }
            a->Expansao = expansao;
            return a;
        }
        case Adj: if (void* a = std::calloc(1, sizeof(AtributosAdj))) return a; break;
        case Sub: if (void* a = std::calloc(1, sizeof(AtributosSub))) return a; break;
        case Nom: if (void* a = std::calloc(1, sizeof(AtributosNom))) return a; break;
        case Adv: {
            auto* a = static_cast<AtributosAdv*>(std::calloc(1, sizeof(AtributosAdv)));
            if (!a) break;
            a->CodigosAdverbio[0] = AdvIntensidade;
            return a;
        }
        case Ctr: case Enc: case Mes:
            if (void* a = std::calloc(1, sizeof(AtributosComposto))) return a;
            break;
        default:
            *ok = false;
            return nullptr;
    }
    // Only a failed allocation leaves the switch.
    AnotaFaltaMemoria();
    *ok = false;
    return nullptr;
}

}  // namespace

Descritor* CriaDescritor(const char* forma, uint32_t categoria) {
    auto* d = static_cast<Descritor*>(std::calloc(1, sizeof(Descritor)));
    char* f = static_cast<char*>(std::malloc(kTamForma));
    char* l = static_cast<char*>(std::malloc(kTamForma));
    bool ok = false;
    void* atributos = (d && f && l) ? CriaAtributos(categoria, &ok) : nullptr;
    if (!ok) {
        if (!d || !f || !l) AnotaFaltaMemoria();
        std::free(d);
        std::free(f);
        std::free(l);
        return nullptr;
    }
    std::size_t n = forma ? strnlen(forma, kTamForma - 1) : 0;
    if (n) std::memcpy(f, forma, n);
    f[n] = '\0';
    std::memcpy(l, f, n + 1);
    d->Forma = f;
    d->Lema = l;
    d->Categoria = categoria;
    d->Ordem = 1;
    d->Atributos = atributos;
    d->Alternativas = '0';
    d->FormasProntas = '0';
    return d;
}

}  // namespace cotejo
