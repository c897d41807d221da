// An item's trace lines: its span text with its type label, or, for a word,
// its class names and verb part, then a line with its readings.
#include <string>

#include "review/AnaliseTexto.h"
#include "items/ArquivoTraco.h"
#include "items/LinhasTraco.h"
#include "items/TextoLeituras.h"
#include "word_analysis/AnalisePalavra.h"

namespace cotejo {

namespace {

const char* RotuloTipo(uint8_t tipo) {
    switch (tipo) {
        case 'h': return " NUMERO";
        case 'l': return " VIRGULA";
        case 'z': return " ASPAS";
        case ITEM_ABREDELESP: return " ABREDELESP";
        case ITEM_FECHADELESP: return " FECHADELESP";
        case ITEM_HIFEN: return " HIFEN";
        case ITEM_ENUMERACAO: return " ENUMERACAO";
        case ITEM_ABREV: return " ABREV";
        case ITEM_REFERENCIA: return " REFERENCIA";
        case ITEM_REAL: return " NUMERO REAL";
        case ITEM_CONSOANTE: return " CONSOANTE/ABREV";
        case ITEM_LETRANUMERO: return " LETRA NUMERO";
        case ITEM_FRACAO: return " NUM. FRACIONARIO";
        case ITEM_DATA: return " DATA";
        default: return "";
    }
}

// Class names in the order the trace lists them.
const struct {
    int bit;
    const char* nome;
} kNomesClasses[] = {
    {25, " ABREV"}, {19, " ADJ"}, {20, " ADV"}, {0, " ART"}, {27, " CONJUNCAO"}, {31, " CONTRACAO"},
    {29, " LOCPREP"}, {23, " NOMPRO"}, {15, " NUMMULT"}, {16, " NUMFRA"}, {17, " NUMCOL"}, {13, " NUMCARD"},
    {14, " NUMORD"}, {18, " NUMARAB"}, {26, " OUTRO"}, {1, " PPR"}, {10, " PPOA"}, {11, " PPODT"},
    {12, " PPODA"}, {22, " PREPOSICAO"}, {6, " PROINDINV"}, {7, " PROINDVAR"}, {8, " PRODEMINV"},
    {9, " PRODEMVAR"}, {3, " PROINT"}, {2, " PROTRA"}, {4, " PROREL"}, {5, " PROPOS"}, {28, " QUANTO"},
    {24, " SIGLA"}, {21, " SUBST"},
};

}  // namespace

void AnaliseTexto::ImprimeItem(int i) {
    const Item* item = PegaItem(i);
    if (!item) return;
    char span[80] = "";
    if (item->Analise) item->Analise->TextoSpan(span, sizeof span);
    if (item->TipoItem != ITEM_PALAVRA) {
        EscreveTraco(COTEJO_LINHA_ITEM, i, span, RotuloTipo(item->TipoItem));
        return;
    }
    // A word's line has COTEJO_LINHA_ITEM's shape, built here: the verb
    // part's bound counts the whole line.
    std::string linha = std::to_string(i) + ") " + span + " -->";
    for (const auto& c : kNomesClasses)
        if (item->MascaraClasses & (1u << c.bit)) linha += c.nome;
    if (item->MarcasVerbo != 0) {
        if (item->MarcasVerbo & ENCLISE) linha += " ENCLISE";
        if (item->MarcasVerbo & MESOCLISE) linha += " MESOCLISE";
        if (!AcrescentaVerbos(linha, *item)) return;
    }
    linha += '\n';
    EscreveLinhaTraco(linha);

    std::string leituras;
    AcrescentaLeituras(leituras, item->Leituras);
    EscreveTraco(COTEJO_LINHA_LEITURAS, leituras.c_str());
}

}  // namespace cotejo
