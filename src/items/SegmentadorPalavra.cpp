// Words, and what the character right after a word makes of it.
#include <cstring>

#include "checker/Verificador.h"
#include "items/TextoItens.h"
#include "items/Item.h"
#include "items/Segmentador.h"
#include "base/Caracteres.h"
#include "lexicon/TabelaCategorias.h"
#include "lexicon/CodigosAtributos.h"

namespace cotejo {

namespace {


// Scans a word in lower case and lets the character right after it choose a rule. LePalavra sets
// texto_, Posicao and Comprimento first, and a rule that takes more characters has to move all
// three on. Rules that find no special form fall back to ClassificaPalavra or ConsultaAtual.
// Because a lookup can rewind Posicao to split a contraction, rules that go on after one compare
// it with the saved word end. UltimaEnumeracao carries list context from one item to the next.
bool EhBranco(unsigned char c) { return c >= 1 && c <= 32 && c != 7 && c != 10 && c != 11 && c != 17; }
bool Palavral(unsigned char c) { return EhLetra(c); }
bool LetraOuDigito(unsigned char c) { return EhLetra(c) || Segmentador::Digito(c); }
bool LetraAscii(unsigned char c) { return EhLetraAscii(c); }

bool TemCategoria(const ListaDescr* l, uint32_t categoria) {
    for (; l; l = l->Proximo)
        if (l->Categoria == categoria) return true;
    return false;
}

// UINT32_MAX keeps an empty list apart from a reading whose category is 0.
uint32_t PrimeiraCategoria(const ListaDescr* l) { return l ? l->Categoria : UINT32_MAX; }

}  // namespace

// Stops at the first character the condition refuses, or at the end of the text, and leaves
// Posicao there.
void Segmentador::AcrescentaEnquanto(bool (*condicao)(unsigned char), bool minuscula) {
    for (unsigned char c = Car(Posicao); c && condicao(c); c = Car(++Posicao))
        texto_.push_back(static_cast<char>(minuscula ? ConverteMinuscula(c) : c));
}

// The first character is taken without a test, so the caller must have established that a word
// begins here.
void Segmentador::LePalavra() {
    Item* it = Atual();
    texto_.clear();
    for (;;) {
        texto_.push_back(static_cast<char>(ConverteMinuscula(Car(Posicao))));
        ++Posicao;
        unsigned char c = Car(Posicao);
        if (!EhLetra(c) && c != '_' && c != 0xAA && c != 0xBA) break;
    }
    // A word never ends in a symbol such as a quote or a degree sign.
    DevolveSimbolosFinais();
    it->Comprimento = static_cast<uint32_t>(texto_.size());
    switch (unsigned char c = Car(Posicao)) {
        case '.': RegraPonto(); break;
        case '\'': RegraApostrofo(); break;
        case ')': RegraEnumeracaoLetra(); break;
        case '/': RegraBarra(); break;
        // The scan loop itself accepts 0xBA, so it can be met here only after
        // DevolveSimbolosFinais has given it back.
        case 0xB0: case 0xBA: RegraSinal(); break;
        case '$': RegraMoeda(); break;
        case '&': RegraEcomercial(); break;
        case '@': RegraArroba(); break;
        case ':': RegraHttp(); break;
        case '-': LeHifenizada(); break;
        default:
            if (Digito(c)) RegraLetrasDigitos();
            else ClassificaPalavra();
            break;
    }
}

void Segmentador::RegraPonto() {
    Item* it = Atual();
    // Tried before any lookup, so that a word with a known extension becomes a file name whatever
    // its readings.
    if (TestaExtensao()) return;
    if (texto_.size() == 1) {
        // A single letter after a hyphen is the tail of a chain, so its point is not taken as an
        // abbreviation's.
        if (Posicao > 3 && Car(Posicao - 2) == '-') {
            it->TipoItem = ITEM_PALAVRA;
            ConsultaAtual();
            return;
        }
        it->TipoItem = EhConsoante(static_cast<unsigned char>(texto_[0])) ? ITEM_CONSOANTE : ITEM_PALAVRA;
        unsigned char depois = Car(Posicao + 1);
        // Two single letters joined by a point form one abbreviation: "S.A" followed by a blank
        // gives "s.A". If another point follows, as in "p.m.", this shortcut is skipped and the
        // lookup below decides.
        if (depois && EhLetra(depois) && !EhLetra(Car(Posicao + 2)) && Car(Posicao + 2) != '.') {
            it->TipoItem = ITEM_ABREV;
            texto_.push_back('.');
            texto_.push_back(static_cast<char>(depois));
            it->Comprimento = 3;
            Posicao += 2;
            FazLeitura(Abrev);
            return;
        }
    } else if (texto_ == "www" && LeEndereco()) {
        return;
    }
    uint32_t fimPalavra = Posicao;
    if (!ConsultaAtual()) return;
    // A split contraction reads its characters again: no abbreviation then.
    if (Posicao != fimPalavra || !PontoAbreviatura()) {
        it->TipoItem = ITEM_PALAVRA;
        // Runs after the lookup, so a numeral before a point changes type but keeps the readings
        // just found.
        if (Posicao == fimPalavra) TestaRomano();
    }
}

// An abbreviation before its point: the point may belong to it alone, or
// also be read again as a full stop.
bool Segmentador::PontoAbreviatura() {
    Item* it = Atual();
    bool depoisHifen = it->Inicio > 0 && Car(it->Inicio - 1) == '-';
    // A single letter counts as an abbreviation even without such a reading, unless its first
    // reading is a verb.
    bool abrev = TemCategoria(it->Leituras, Abrev) || it->Comprimento == 1;
    if (depoisHifen || !abrev || PrimeiraCategoria(it->Leituras) == Ver) return false;
    it->TipoItem = ITEM_ABREV;
    // The feminine ordinal sign after the point belongs to the abbreviation, as in "prof.ª", and
    // both characters are consumed.
    if (Car(Posicao + 1) == 0xAA) {
        texto_ += ".\xAA";
        it->Comprimento += 2;
        Posicao += 2;
        return true;
    }
    std::string a = texto_ + ".";
    it->Comprimento += 1;
    // Emptied because AbreviaturaGeral appends to it; AbreviaturaFixa leaves it untouched when it
    // returns false.
    texto_.clear();
    if (!AbreviaturaFixa(a)) AbreviaturaGeral(a);
    return true;
}

// The era rule: "a.", "e." or "d." followed by "c." takes the "c.".
bool Segmentador::AbreviaturaFixa(const std::string& a) {
    Item* it = Atual();
    auto era = [&]() {
        unsigned char c = Car(Posicao + 1);
        if (a.size() != 2 || (c != 'c' && c != 'C') || Car(Posicao + 2) != '.' || EhLetra(Car(Posicao + 3)))
            return false;
        texto_ = a + "c.";
        it->Comprimento += 2;
        // Posicao is still on the first point. With a blank after "a.C." the scan moves past the
        // second point; otherwise it stops on that point, which is then read again as a full stop.
        Posicao += EhBranco(Car(Posicao + 3)) ? 3 : 2;
        return true;
    };
    // The lists are searched as substrings. The point at the end of the argument makes it match up
    // to the end of an entry, so "pro." is not found in "prof.".
    auto em = [&](const char* lista) {
        if (!std::strstr(lista, a.c_str())) return false;
        texto_ = a;
        ++Posicao;
        return true;
    };
    switch (a[0]) {
        case 'a': case 'e': return era() || em("av.eng.");
        case 'c': return a == "cap." && em("cap.");
        case 'd':
            if (!std::strstr("dr.dra.d.", a.c_str())) return false;
            return (a == "d." && era()) || em("dr.dra.d.");
        case 'g': case 'r': return em("gen.r.");
        case 'l': case 'p': return em("lgo.prof.profa.p\xE7.");
        case 's': case 't': return em("sr.sra.trav.");
        default: return false;
    }
}

// Looks at the word after the point: an abbreviation may go on over it, and
// no sentence ends before a proper name or an unknown capitalised word.
void Segmentador::AbreviaturaGeral(std::string a) {
    Item* it = Atual();
    // Each turn adds one abbreviation. For "p. ex." the text is first "p."; if "ex" has an
    // abbreviation reading, Posicao moves to its point and the next turn makes "p.ex.".
    for (;;) {
        texto_ += a;
        // Before an ellipsis the scan stays on the first point, so all three points are read
        // again.
        if (Car(Posicao + 1) == '.' && Car(Posicao + 2) == '.') return;
        uint64_t k = Posicao + 1;
        while (EhBranco(Car(k))) ++k;
        unsigned char f = Car(k);
        // At the end of the text, or before a character outside this set, the point is left to be
        // scanned again as a full stop.
        if (!EhLetra(f) && !(f && (std::strchr("!\"),/:;?]", f) || Digito(f)))) return;
        std::string w;
        for (unsigned char c = Car(k); c && EhLetra(c); c = Car(++k)) w.push_back(static_cast<char>(ConverteMinuscula(c)));
        // Looked up as a look-ahead, since an ordinary lookup of a contraction would rewind the
        // scan.
        ListaDescr* r = w.empty() ? nullptr : ConsultaPalavra(w, true);
        uint32_t primeira = w.empty() ? 0 : PrimeiraCategoria(r);
        if (Car(k) == '.' && (TemCategoria(r, Abrev) || w.size() == 1)) {
            it->Comprimento = static_cast<uint32_t>(k - it->Inicio + 1);
            Posicao = static_cast<uint32_t>(k);
            a = w + ".";
            Dono->Motor.LiberaCategoria(&r);
            continue;
        }
        Dono->Motor.LiberaCategoria(&r);
        // From here the point belongs to the abbreviation alone, unless the capital test below
        // gives it back.
        ++Posicao;
        if (primeira == Nom || IndiceAtual() == 0 || (primeira == 0 && EhMaiuscula(f) == 1)) return;
        uint64_t j = Posicao;
        while (EhBranco(Car(j))) ++j;
        // A capitalised word that is known and is not a name may open a sentence, so the point is
        // given back to be read as its end.
        if (EhMaiuscula(Car(j)) == 1) --Posicao;
        return;
    }
}

void Segmentador::RegraApostrofo() {
    Item* it = Atual();
    unsigned char v = ConverteMinuscula(Car(Posicao + 1));
    // Only "d'" and "n'" before a vowel are expanded: "d'água" gives "de", and the next item
    // starts at the vowel. The accented vowels are single Latin-1 bytes.
    if (texto_.size() == 1 && (texto_[0] == 'd' || texto_[0] == 'n') && v &&
        std::strchr("aeiou\xE1\xE2\xE9\xED\xF3\xF4\xFA", v)) {
        texto_ = texto_[0] == 'd' ? "de" : "na";
        // Counts the letter and the apostrophe in the source, which happens to equal the length of
        // the new text.
        it->Comprimento = 2;
        ++Posicao;
        it->TipoItem = ITEM_PALAVRA;
        ConsultaAtual();
        return;
    }
    ClassificaPalavra();
}

void Segmentador::RegraEnumeracaoLetra() {
    Item* it = Atual();
    // Four letters or more are never a list mark, so the parenthesis is left for the next item.
    if (texto_.size() >= 4) {
        it->TipoItem = ITEM_PALAVRA;
        ConsultaAtual();
        return;
    }
    const Item* ant = Anterior();
    bool enumera;
    if (IndiceAtual() == 0 || UltimaEnumeracao >= 0 || (ant && ant->TipoItem >= 'i' && ant->TipoItem <= 'o')) {
        const Item* ultima = UltimaEnumeracao >= 0 ? ItemEm(UltimaEnumeracao) : nullptr;
        const char* t = ultima && ultima->Texto ? ultima->Texto : "";
        // With an enumeration already recorded, the new one must match its style: "b)" is accepted
        // after "a)", but not after an item that does not end in a parenthesis.
        enumera = UltimaEnumeracao < 0 || (*t && t[std::strlen(t) - 1] == ')');
    } else if (texto_ == "a" || texto_ == "i") {
        // In mid-text, "a)" and "i)" open a list only when "b)" or "ii)" follows.
        uint64_t j = Posicao + 1;
        while (Car(j) && Car(j) != ')') ++j;
        // The scan starts after this item's own parenthesis and stops at the next one, so only
        // that next parenthesis is examined.
        if (texto_ == "a") enumera = Car(j) == ')' && Car(j - 1) == 'b';
        else enumera = Car(j) == ')' && j >= 2 && Car(j - 1) == 'i' && Car(j - 2) == 'i';
    } else {
        enumera = false;
    }
    if (!enumera) {
        ClassificaPalavra();
        return;
    }
    it->TipoItem = ITEM_ENUMERACAO;
    texto_.push_back(')');
    ++it->Comprimento;
    ++Posicao;
    // Recorded so that later letters are compared with this item's ending.
    UltimaEnumeracao = IndiceAtual();
}

void Segmentador::RegraLetrasDigitos() {
    Item* it = Atual();
    AcrescentaEnquanto(LetraOuDigito, false);
    it->Comprimento = static_cast<uint32_t>(texto_.size());
    // Two characters here mean one letter and one digit, as in "b2)". The parenthesis counts in
    // Comprimento and is skipped, but is not added to the text.
    if (Car(Posicao) == ')' && texto_.size() == 2) {
        it->TipoItem = ITEM_ENUMERACAO;
        it->Comprimento = 3;
        ++Posicao;
        return;
    }
    // Catches file names with digits, such as "foto1.jpg", before the mix becomes a plain
    // letter-number item.
    if (Car(Posicao) != ')' && Car(Posicao) == '.' && TestaExtensao()) return;
    it->TipoItem = ITEM_LETRANUMERO;
    FazLeitura(Ind);
}

void Segmentador::RegraBarra() {
    Item* it = Atual();
    it->TipoItem = (texto_.size() == 1 && EhConsoante(static_cast<unsigned char>(texto_[0]))) ? ITEM_CONSOANTE
                                                                                               : ITEM_PALAVRA;
    uint32_t fimPalavra = Posicao;
    if (!ConsultaAtual()) return;
    // The slash is joined only when the first part can be an abbreviation and a letter follows, as
    // in "s/n". After a rewind Posicao no longer stands on the slash, so the comparison has to
    // come first.
    if (Posicao == fimPalavra && TemCategoria(it->Leituras, Abrev) && EhLetraAscii(Car(Posicao + 1))) {
        it->TipoItem = ITEM_ABREV;
        texto_.push_back('/');
        ++Posicao;
        AcrescentaEnquanto(LetraAscii, true);
        it->Comprimento = static_cast<uint32_t>(texto_.size());
    }
}

void Segmentador::RegraSinal() {
    Item* it = Atual();
    texto_.push_back(static_cast<char>(Car(Posicao++)));
    // An optional point is taken as well, so "n°." is one item.
    if (Car(Posicao) == '.') texto_.push_back(static_cast<char>(Car(Posicao++)));
    it->Comprimento = static_cast<uint32_t>(texto_.size());
    it->TipoItem = ITEM_ABREV;
    FazLeitura(Abrev, GeneroMasculino, NumeroSingular);
}

void Segmentador::RegraMoeda() {
    Item* it = Atual();
    // Up to two letters can form a currency sign, as in "R$" or "US$"; after a longer word the "$"
    // is left for the next item.
    if (texto_.size() > 2) {
        ClassificaPalavra();
        return;
    }
    texto_.push_back('$');
    ++Posicao;
    it->Comprimento = static_cast<uint32_t>(texto_.size());
    it->TipoItem = ITEM_ABREV;
    FazLeitura(Abrev, GeneroMasculino, NumeroSingular);
}

void Segmentador::RegraEcomercial() {
    Item* it = Atual();
    if (!EhLetra(Car(Posicao + 1))) {
        ClassificaPalavra();
        return;
    }
    texto_.push_back('&');
    ++Posicao;
    // An underscore is taken only when a letter follows it, so the item cannot end in one.
    for (unsigned char c = Car(Posicao); c && (EhLetra(c) || (c == '_' && EhLetra(Car(Posicao + 1))));
         c = Car(++Posicao))
        texto_.push_back(static_cast<char>(ConverteMinuscula(c)));
    it->Comprimento = static_cast<uint32_t>(texto_.size());
    // Set before the lookup, because a failed lookup replaces it with ITEM_OUTRO.
    it->TipoItem = ITEM_ABREV;
    ConsultaAtual();
}

void Segmentador::RegraArroba() {
    Item* it = Atual();
    if (!EhLetra(Car(Posicao + 1))) {
        ClassificaPalavra();
        return;
    }
    texto_.push_back('@');
    ++Posicao;
    // Characters after the "@" keep their case, whereas the word before it is already in lower
    // case. Digits and hyphens end each part.
    AcrescentaEnquanto(Palavral, false);
    while (Car(Posicao) == '.') {
        texto_.push_back('.');
        ++Posicao;
        AcrescentaEnquanto(Palavral, false);
    }
    it->TipoItem = ITEM_ENDERECO;
    it->Comprimento = static_cast<uint32_t>(texto_.size());
}

void Segmentador::RegraHttp() {
    Item* it = Atual();
    if (texto_ != "http" || Car(Posicao + 1) != '/' || Car(Posicao + 2) != '/') {
        ClassificaPalavra();
        return;
    }
    texto_ += "://";
    it->Comprimento = 7;
    Posicao += 3;
    // The host's first character must itself be one of an address.
    unsigned char c = Car(Posicao);
    if (!(EhLetraAscii(c) || Digito(c) || c == '-' || c == '_') || !LeEndereco()) ClassificaPalavra();
}

}  // namespace cotejo
