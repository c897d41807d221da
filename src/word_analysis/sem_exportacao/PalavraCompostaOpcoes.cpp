// Reached by no export: kept as a designed part of the system; the tests call it.
// A compound checker with options, holding its trees of fixed capitals and
// of abbreviations; the joins of a compound's items and its canonical form.
#include "word_analysis/PalavraComposta.h"

#include <cstdio>
#include <cstring>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"

namespace cotejo {

namespace {

// Words whose capitals are fixed (unit symbols, storage units, acronyms of
// institutions, names of programs, TV), and wrongly written abbreviations;
// a key, '@', and the right form or forms separated by TAB.
const char* const kEntradasCaixa[] = {
    "db@dB",       "kv@kV",        "mv@mV",       "kw@kW",        "mw@MW\tmW",    "kwh@kWh",     "wh@Wh",
    "va@VA",       "kva@kVA",      "hz@Hz",       "khz@kHz",      "mhz@MHz",      "ghz@GHz",     "ev@eV",
    "kev@keV",     "mev@MeV",      "ma@mA",       "ka@kA",        "ci@Ci",        "kcal@kcal",
    "cal@cal",     "km@km",        "cm@cm",       "mm@mm",        "kg@kg",        "mg@mg",       "min@min",
    "ph@pH",       "phs@pHs",      "kb@KB\tkB",   "mb@MB",        "cnpq@CNPq",    "unb@UnB",     "tv@TV",
    "tvs@TVs",     "javascript@JavaScript",       "postscript@PostScript",
};
const char* const kEntradasAbreviaturas[] = {
    "sr@Sr.",        "sra@Sra.",        "srta@Srta.",      "dr@Dr.",          "dra@Dra.",
    "prof@Prof.",    "profa@Profa.",    "exmo@Exmo.",      "exma@Exma.",      "v.exa@V.Exa.\tV. Exa.",
    "a.c@a.C.",      "d.c@d.C.",        "a.d@A.D.",        "kms@km",          "km.@km",
    "mts@m",         "cms@cm",          "mms@mm",          "kgs@kg",          "kg.@kg",
    "grs@g",         "gr@g",            "lts@l",           "lt@l",            "mls@ml",
    "hrs@h",         "hr@h",            "mins@min",
};

const uint32_t kCategoriasLema[] = {Sub, Adj, Adv, Sig};

}  // namespace

PalavraComposta::PalavraComposta(uint32_t opcoes, TextoItens* dono) : PalavraComposta(dono) {
    OpcoesVerificacao = opcoes;
    for (const char* e : kEntradasCaixa) ArvoreCaixa.InsereArvoreLetras(e);
    for (const char* e : kEntradasAbreviaturas) ArvoreAbreviaturas.InsereArvoreLetras(e);
}

int PalavraComposta::JuntaPalavraHifenizadaEm(char* buffer, int max, int item) {
    const int32_t salvo = ItemAtual;
    ItemAtual = item;
    const int n = JuntaPalavraHifenizada(buffer, max, 1);
    ItemAtual = salvo;
    return n;
}

int PalavraComposta::FormaCanonicaComposta(char* saida, size_t tamanho) {
    if (!saida || tamanho == 0) return 0;
    if (NoLexico != 0) {
        char unida[kTamPalavraUnida];
        unida[0] = '\0';
        JuntaPalavraHifenizada(unida, kTamPalavraUnida, 0);
        ListaDescr* lista = VerificadorGlobal.ConsultaCategoria(CategoriaComposta, unida);
        if (!lista) return 0;
        std::snprintf(saida, tamanho, "%s", lista->Lema ? lista->Lema : "");
        VerificadorGlobal.LiberaCategoria(&lista);
        return 1;
    }
    if (TipoComposta == 5 || ItensUnidos <= 0) return 0;
    const int k = ItemAtual + ItensUnidos;
    const Item* primeiro = ItemDoTexto(ItemAtual);
    const Item* ultimo = ItemDoTexto(k);
    if (!primeiro || !ultimo) return 0;
    char lema[128];  // a lexicon entry holds at most 98 characters
    auto lemaDe = [&](int i, const Item* item) -> const char* {
        for (uint32_t c : kCategoriasLema)
            if (CopiaLema(i, c, lema) != 0) return lema;
        return item->Texto ? item->Texto : "";
    };
    if (TipoComposta == 2)
        std::snprintf(saida, tamanho, "%s-%s", primeiro->Texto ? primeiro->Texto : "", lemaDe(k, ultimo));
    else
        std::snprintf(saida, tamanho, "%s-%s", lemaDe(ItemAtual, primeiro), ultimo->Texto ? ultimo->Texto : "");
    return 1;
}

}  // namespace cotejo
