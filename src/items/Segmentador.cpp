// The tokenizer: scans the next item of the text, and reads symbols, quotes, hyphens and
// apostrophes into items.
#include "items/Segmentador.h"

#include <cstring>

#include "items/TextoItens.h"
#include "items/Item.h"
#include "base/Caracteres.h"

namespace cotejo {

// Cuts the source into items, one for each call of ProximoItem, which fills the item that Dono
// holds at index NumItens; that count is not advanced here, so the caller must do it between
// calls. The first character picks a reader, and the readers share the cursor Posicao and the text
// buffer texto_, which PublicaTexto then copies to the block at TextoAtual. Quotes and hyphens can
// also change the type of earlier items, once a later mark shows that they opened a pair. If the
// block cannot be allocated, FalhaAlocacao is set and no text is published.
Segmentador::Segmentador(const char* fonte, TextoItens* dono) : Fonte(fonte ? fonte : ""), Dono(dono) {
    tamFonte_ = static_cast<uint32_t>(std::strlen(Fonte));
    MemoriaTexto = AlocaGlobal(static_cast<std::size_t>(tamFonte_) + 1);
    if (MemoriaTexto) TextoAtual = static_cast<char*>(TravaGlobal(MemoriaTexto));
    if (!TextoAtual) {
        LiberaGlobal(MemoriaTexto);
        MemoriaTexto = nullptr;
        FalhaAlocacao = 1;
        return;
    }
    capacidade_ = tamFonte_ + 1;
}

Segmentador::~Segmentador() {
    if (MemoriaTexto) {
        DestravaGlobal(MemoriaTexto);
        LiberaGlobal(MemoriaTexto);
    }
}

// Bytes are read as Windows-1252: the listed codes below 0xC0 are letters such as Š and œ, while
// 0xD7 and 0xF7 are the multiplication and division signs.
bool Segmentador::IniciaPalavra(unsigned char c) {
    return EhLetraAscii(c) || c == 0x83 || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C ||
           c == 0x9E || c == 0x9F || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Each character dropped moves Posicao back by one, so that it is scanned again as an item of its
// own. This holds only while the tail of texto_ matches the source byte for byte. From "casa)."
// two characters go back and "casa" stays.
void Segmentador::DevolveSimbolosFinais() {
    while (!texto_.empty()) {
        unsigned char u = static_cast<unsigned char>(texto_.back());
        if (u == '-' || u == '_' || u == 0xAA || u == 0xBA || EhAlfanumerico(u)) break;
        texto_.pop_back();
        --Posicao;
    }
}

Item* Segmentador::ItemEm(int i) const {
    // An index equal to NumItens is allowed, since that slot holds the item being read.
    if (!Dono || !Dono->Itens || i < 0 || i > Dono->NumItens || i >= TextoItens::kMaxItens) return nullptr;
    return Dono->Itens[i];
}

int Segmentador::IndiceAtual() const { return Dono ? Dono->NumItens : 0; }

Item* Segmentador::Atual() const { return ItemEm(IndiceAtual()); }

Item* Segmentador::Anterior() const { return IndiceAtual() > 0 ? ItemEm(IndiceAtual() - 1) : nullptr; }

bool Segmentador::TocaAnterior() const {
    const Item* ant = Anterior();
    // Needs the current item's Inicio, which ProximoItem sets before it calls a reader. An item at
    // 4 with length 3 touches one that starts at 7.
    return ant && ant->Inicio + ant->Comprimento == Atual()->Inicio;
}

int Segmentador::BuscaAtras(const char* tipos, int ate) const {
    for (int i = IndiceAtual() - 1; i >= ate; --i) {
        const Item* it = ItemEm(i);
        // The test for a zero type matters because strchr would match it with the terminator of
        // tipos.
        if (it && it->TipoItem && std::strchr(tipos, it->TipoItem)) return i;
    }
    return -1;
}

// Only a split contraction's preposition can outgrow the source; the block
// then grows with it, so every item's whole text is handed on.
void Segmentador::PublicaTexto() {
    if (!TextoAtual) return;
    if (texto_.size() + 1 > capacidade_) {
        BlocoGlobal novo = AlocaGlobal(texto_.size() + 1);
        char* p = novo ? static_cast<char*>(TravaGlobal(novo)) : nullptr;
        if (!p) {
            LiberaGlobal(novo);
            // Without a larger block the old one stays in use and the text is cut to fit it, with
            // room left for the NUL.
            texto_.resize(capacidade_ - 1);
        } else {
            // The old block is released only once the new one is locked. Pointers taken earlier
            // from TextoAtual are stale after this.
            DestravaGlobal(MemoriaTexto);
            LiberaGlobal(MemoriaTexto);
            MemoriaTexto = novo;
            TextoAtual = p;
            capacidade_ = static_cast<uint32_t>(texto_.size() + 1);
        }
    }
    std::memcpy(TextoAtual, texto_.c_str(), texto_.size() + 1);
}

void Segmentador::ProximoItem() {
    Item* it = Atual();
    if (!it) return;
    it->Comprimento = 0;
    // The four control bytes left out of the skip, line feed among them, become symbol items in
    // LeSimbolo.
    for (unsigned char c = Car(Posicao); c >= 1 && c <= 32 && c != 7 && c != 10 && c != 11 && c != 17;
         c = Car(Posicao))
        ++Posicao;
    if (Car(Posicao) == 0xA0) ++Posicao;
    it->Inicio = Posicao;
    unsigned char c = Car(Posicao);
    texto_.assign(1, static_cast<char>(c));

    if (c == 0) {
        // The end item also has "#" as its text, so only its type tells it from a "#" in the
        // source.
        it->TipoItem = ITEM_FIM;
        it->Comprimento = 1;
        texto_ = "#";
        // Past the NUL, but never past the text: a later Posiciona may read on.
        Posicao = tamFonte_ + 1;
    } else if (IniciaPalavra(c)) {
        LePalavra();
    } else if (Digito(c) || c == 0xB2 || c == 0xB3 || c == 0xB9 || (c >= 0xBC && c <= 0xBE)) {
        // Superscript digits and one-character fractions such as ½ begin a number too.
        LeNumero();
    } else if (c == '"') {
        LeAspas();
    } else if (c == '-') {
        LeHifen();
    } else if (c == '\'') {
        LeApostrofo();
    } else {
        LeSimbolo();
    }
    PublicaTexto();
}

void Segmentador::LeSimbolo() {
    Item* it = Atual();
    unsigned char c = Car(Posicao);
    uint8_t tipo;
    uint32_t comp = 1;
    switch (c) {
        case '.':
            // Exactly three stops are taken at a time, so "...." gives an ellipsis and then a full
            // stop, and ".." gives two full stops.
            if (Car(Posicao + 1) == '.' && Car(Posicao + 2) == '.') {
                tipo = ITEM_RETICENCIAS;
                comp = 3;
                texto_ = "...";
            } else {
                // A stop right before the single ellipsis character is typed as an ellipsis
                // itself, so it does not end the sentence for EhFimDeFraseFirme.
                tipo = Car(Posicao + 1) == 0x85 ? ITEM_RETICENCIAS : ITEM_PONTO;
            }
            break;
        case ':':
            tipo = ITEM_DOISPONTOS;
            if (Car(Posicao + 1) == '-') {
                comp = 2;
                texto_ = ":-";
            }
            break;
        case ';': tipo = ITEM_PONTOVIRGULA; break;
        case '!': tipo = ITEM_EXCLAMACAO; break;
        case '?': tipo = ITEM_INTERROGACAO; break;
        case ',': tipo = ITEM_VIRGULA; break;
        case '(': tipo = ITEM_ABREPAR; break;
        case ')': tipo = ITEM_FECHAPAR; break;
        case '[': tipo = ITEM_ABRECOL; break;
        case ']': tipo = ITEM_FECHACOL; break;
        case '{': tipo = ITEM_ABRECHAVE; break;
        case '}': tipo = ITEM_FECHACHAVE; break;
        case '&': tipo = ITEM_ECOMERCIAL; break;
        case 0x85: tipo = ITEM_RETICENCIAS; break;
        case 0x93: tipo = ITEM_ABREASPAS; break;
        case 0x94: tipo = ITEM_FECHAASPAS; break;
        // The long dashes share the hyphen's type but do not pass through LeHifen, so they do not
        // close an aside.
        case 0x96: case 0x97: tipo = ITEM_HIFEN; break;
        case 0xA8: case 0xB4: case '^': case '`': case '~': tipo = ITEM_DIACRITICO; break;
        case '#': case '$': case '%': case '*': case '+': case '/': case '<': case '=': case '>': case '\\':
        case 0xA3: case 0xA5: case 0xA7: case 0xAE: case 0xB1: case 0xB6: case 0xBF:
        case 7: case 10: case 11: case 17:
            tipo = ITEM_SIMBOLO;
            break;
        default: tipo = ITEM_OUTRO; break;
    }
    it->TipoItem = tipo;
    it->Comprimento = comp;
    Posicao += comp;
}

// A straight quote is judged by the character after it and by whether it
// touches the item before; an undecided one may be settled by a later quote.
void Segmentador::LeAspas() {
    Item* it = Atual();
    it->TipoItem = ITEM_ASPAS;
    it->Comprimento = 1;
    ++Posicao;
    unsigned char c = Car(Posicao);
    bool toca = TocaAnterior();
    if (c == ' ' || c == '\t' || c == 0) {
        if (toca) {
            it->TipoItem = ITEM_FECHAASPAS;
            int k = BuscaAtras("xz");
            // A closing quote settles the nearest earlier one that was left undecided, making it
            // the opening of the pair.
            if (k >= 0 && ItemEm(k)->TipoItem == ITEM_ASPAS) ItemEm(k)->TipoItem = ITEM_ABREASPAS;
        } else if (BuscaAtras("x") >= 0) {
            it->TipoItem = ITEM_FECHAASPAS;
        }
        return;
    }
    // A NUL would match the terminator of this string, but the test above has already returned for
    // it.
    if (std::strchr("?),.:;]}", c)) {
        it->TipoItem = ITEM_FECHAASPAS;
        return;
    }
    it->TipoItem = ITEM_ABREASPAS;
    if (!toca) {
        // One character between two quotes becomes a single symbol. With the first quote at 10,
        // Posicao is 11 here, the second quote is at 12, and the scan goes on at 13.
        if (Car(Posicao + 1) == '"') {
            it->TipoItem = ITEM_SIMBOLO;
            it->Comprimento = 3;
            texto_ = {'"', static_cast<char>(c), '"'};
            Posicao += 2;
        }
        return;
    }
    // This quote touches text on both sides, so the nearest earlier quote decides: after an
    // opening or undecided one it closes, and after a closing one, or with none before, it stays
    // an opening.
    int k = BuscaAtras("xyz");
    if (k < 0) return;
    Item* antes = ItemEm(k);
    if (antes->TipoItem == ITEM_ABREASPAS) {
        it->TipoItem = ITEM_FECHAASPAS;
    } else if (antes->TipoItem == ITEM_ASPAS) {
        antes->TipoItem = ITEM_ABREASPAS;
        it->TipoItem = ITEM_FECHAASPAS;
    }
}

// A hyphen after a letter and before a blank closes an aside when an
// earlier hyphen opened one: touching what follows it, not what precedes it.
void Segmentador::LeHifen() {
    Item* it = Atual();
    uint32_t p = Posicao;
    it->TipoItem = ITEM_HIFEN;
    it->Comprimento = 1;
    ++Posicao;
    if (p == 0 || !EhLetra(Car(p - 1)) || Car(p + 1) != ' ') return;
    // The nearest dash decides: only a hyphen-minus opens an aside, so a
    // long dash in between stops the search without pairing.
    int k = BuscaAtras("\x7E", 1);
    // The search stops at index 1 because the opening hyphen needs an item before it for the test
    // below.
    if (k < 1) return;
    Item* hifen = ItemEm(k);
    if (!hifen || Car(hifen->Inicio) != '-') return;
    Item* depois = ItemEm(k + 1);
    Item* antes = ItemEm(k - 1);
    if (!hifen || !depois || !antes) return;
    // With the earlier hyphen at 4, the item after it at 5 and the item before it ending at 3, the
    // two hyphens become a pair that PulaIntercalacao can skip as one stretch.
    if (depois->Inicio == hifen->Inicio + 1 && antes->Inicio + antes->Comprimento < hifen->Inicio) {
        hifen->TipoItem = ITEM_ABREDELESP;
        it->TipoItem = ITEM_FECHADELESP;
    }
}

void Segmentador::LeApostrofo() {
    Item* it = Atual();
    it->TipoItem = ITEM_APOSTROFO;
    it->Comprimento = 1;
    ++Posicao;
    // Joined on both sides, the mark belongs to a word and PulaIntercalacao steps over it alone;
    // otherwise it keeps the type that can open a stretch up to the next apostrophe.
    if (TocaAnterior() && EhLetra(Car(Posicao))) it->TipoItem = ITEM_DIACRITICO;
}

}  // namespace cotejo
