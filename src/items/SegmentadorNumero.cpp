// Numbers, and what the character after the digits makes of them: digit
// groups, real numbers, references, enumerations, fractions, dates, ordinals.
#include <cstring>

#include "items/TextoItens.h"
#include "items/Item.h"
#include "items/Segmentador.h"
#include "base/Caracteres.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

namespace {

// Reads a run of digits and lets the character after it decide the item's type and how much more
// is taken. LeNumero handles the short cases itself and hands blanks, points, ordinal signs and
// letters to helpers, which extend texto_ and Posicao together. Look-ahead is done before anything
// is consumed, or the surplus is given back. OrdinalSinal records enumerations in
// UltimaEnumeracao, which changes how later ordinals are read.
bool Pontuacao(uint8_t tipo) { return tipo >= 'i' && tipo <= 'o'; }

}  // namespace

void Segmentador::LeNumero() {
    Item* it = Atual();
    texto_.assign(1, static_cast<char>(Car(Posicao++)));
    AcrescentaEnquanto(Digito, false);
    it->TipoItem = ITEM_NUMERO;
    const Item* ant = Anterior();
    unsigned char c = Car(Posicao);
    // Takes the character at Posicao without testing it, then any digits, so callers check first
    // what has to follow.
    auto pegaComDigitos = [&]() {
        texto_.push_back(static_cast<char>(Car(Posicao++)));
        AcrescentaEnquanto(Digito, false);
    };
    // Position of the first non-digit after the separator at Posicao; nothing is consumed.
    auto digitosDepois = [&]() {
        uint64_t j = Posicao + 1;
        while (Digito(Car(j))) ++j;
        return j;
    };
    switch (c) {
        case ' ':
            if (Digito(Car(Posicao + 1))) GruposDigitos();
            break;
        case '(':
            if (Digito(Car(Posicao + 1)) && Car(digitosDepois()) == ')') {
                pegaComDigitos();
                texto_.push_back(static_cast<char>(Car(Posicao++)));
                it->TipoItem = ITEM_REFERENCIA;
            }
            break;
        case ')':
            EnumeracaoParenteses();
            break;
        case ',':
            // A second comma marks a list: "3,14" becomes one real number, but in "1,2,3" the item
            // stays "1".
            if (Digito(Car(Posicao + 1)) && Car(digitosDepois()) != ',') {
                pegaComDigitos();
                it->TipoItem = ITEM_REAL;
            }
            break;
        case '-':
            // Hyphenated digits count as an enumeration at the start of the text, after an
            // abbreviation, or after punctuation when the number has at most two digits. Elsewhere
            // the hyphen is left for the next item.
            if (IndiceAtual() == 0 || (texto_.size() < 3 && ant && Pontuacao(ant->TipoItem)) ||
                (ant && ant->TipoItem == ITEM_ABREV)) {
                while (Car(Posicao) == '-') pegaComDigitos();
                it->TipoItem = ITEM_ENUMERACAO;
            }
            break;
        case '.':
            PontoNumero();
            break;
        case '/':
            // "3/4" is a fraction, "1/1.000" still one, and "3/4/98" becomes a date through the
            // second slash.
            if (!Digito(Car(Posicao + 1))) break;
            pegaComDigitos();
            it->TipoItem = ITEM_FRACAO;
            if (Car(Posicao) == '.' && Digito(Car(Posicao + 1))) {
                pegaComDigitos();
            } else if (Car(Posicao) == '/' && Digito(Car(Posicao + 1))) {
                pegaComDigitos();
                it->TipoItem = ITEM_DATA;
            }
            break;
        case ':':
            if (Digito(Car(Posicao + 1))) {
                pegaComDigitos();
                it->TipoItem = ITEM_REFERENCIA;
            }
            break;
        case 0xAA: case 0xBA:
            OrdinalSinal();
            break;
        case 0xB0:
            texto_.push_back(static_cast<char>(Car(Posicao++)));
            break;
        default:
            // Covers forms such as "1a." and "2o.", which have to be tried before the general mix
            // of letters and digits below.
            if ((c == 'a' || c == 'o') && Car(Posicao + 1) == '.') {
                texto_.push_back(static_cast<char>(Car(Posicao++)));
                texto_.push_back(static_cast<char>(Car(Posicao++)));
                it->TipoItem = ITEM_ABREV;
                // At the very end the point is also read as a full stop.
                if (!Car(Posicao)) --Posicao;
            } else if (IniciaPalavra(c)) {
                LetrasENumeros();
            }
            break;
    }
    // Measured from the text once the helpers are done, so each character they keep must stand for
    // one source character.
    it->Comprimento = static_cast<uint32_t>(texto_.size());
}

// Groups of three digits written apart by blanks are one number, each blank
// becoming a point; a last group that does not end the number is given back.
void Segmentador::GruposDigitos() {
    std::size_t grupo;
    do {
        texto_.push_back('.');
        ++Posicao;
        std::size_t antes = texto_.size();
        AcrescentaEnquanto(Digito, false);
        grupo = texto_.size() - antes;
    } while (Car(Posicao) == ' ' && grupo == 3 && Digito(Car(Posicao + 1)));
    // A last group of three digits is kept only when a blank or a comma follows it.
    if (grupo == 3 && Car(Posicao) == ' ') return;
    if (grupo == 3 && Car(Posicao) == ',') {
        if (Digito(Car(Posicao + 1))) {
            texto_.push_back(',');
            ++Posicao;
            AcrescentaEnquanto(Digito, false);
        }
        return;
    }
    // In "12 345 67" the last group has two digits: Posicao returns to the "6", and the resize
    // drops "67" with its point, leaving "12.345".
    Posicao -= static_cast<uint32_t>(grupo);
    texto_.resize(texto_.size() - grupo - 1);
}

// ')' after a number: an enumeration when the number opens the text or an
// enumeration came before it.
bool Segmentador::EnumeracaoParenteses() {
    // Without either condition the parenthesis is not consumed and the type stays as the caller
    // set it.
    bool enumera = IndiceAtual() == 0 || BuscaAtras("\x7F") >= 0;
    if (enumera) {
        texto_.push_back(static_cast<char>(Car(Posicao++)));
        Atual()->TipoItem = ITEM_ENUMERACAO;
    }
    return enumera;
}

// Posicao stands on the point. Digits, a single lower-case letter, or a blank after the opening
// number can extend the item; otherwise the point is left unread.
void Segmentador::PontoNumero() {
    Item* it = Atual();
    unsigned char depois = Car(Posicao + 1);
    if (Digito(depois)) {
        bool outroPonto = false;
        texto_.push_back('.');
        ++Posicao;
        AcrescentaEnquanto(Digito, false);
        while (Car(Posicao) == '.') {
            outroPonto = true;
            texto_.push_back('.');
            ++Posicao;
            AcrescentaEnquanto(Digito, false);
        }
        // The text ends in a point here when the last one had no digit after it, as in "1.2.".
        if (texto_.back() == '.') {
            it->TipoItem = ITEM_ENUMERACAO;
            if (IndiceAtual() != 0) {
                uint64_t j = Posicao;
                while (Car(j) >= 1 && Car(j) <= 32) ++j;
                // In mid-text the point may also end a sentence. At the end of the text or before
                // a capital it is given back, so "1.2. A" yields "1.2" and the point is scanned
                // again.
                if (!Car(Posicao) || (Car(j) >= 'A' && Car(j) <= 'Z')) {
                    texto_.pop_back();
                    --Posicao;
                }
            }
        } else if (Car(Posicao) == ')') {
            EnumeracaoParenteses();
        } else if (Car(Posicao) == ',') {
            if (Digito(Car(Posicao + 1))) {
                texto_.push_back(',');
                ++Posicao;
                AcrescentaEnquanto(Digito, false);
            } else {
                it->TipoItem = ITEM_ENUMERACAO;
            }
        } else if (outroPonto || IndiceAtual() == 0) {
            it->TipoItem = ITEM_ENUMERACAO;
        }
    } else if (depois >= 'a' && depois <= 'z') {
        unsigned char c = Car(Posicao + 2);
        // The letter must stand alone: "1.a " gives "1.a", while "1.abc" is left at "1". The zero
        // test is needed because strchr would match the terminating NUL.
        if (c && std::strchr("\t ,-.:;", c)) {
            texto_.push_back('.');
            texto_.push_back(static_cast<char>(depois));
            Posicao += 2;
            if (Car(Posicao) == '.') texto_.push_back(static_cast<char>(Car(Posicao++)));
            it->TipoItem = ITEM_ENUMERACAO;
        }
    } else if (depois == ' ' && IndiceAtual() == 0) {
        texto_.push_back('.');
        ++Posicao;
        it->TipoItem = ITEM_ENUMERACAO;
    }
}

void Segmentador::OrdinalSinal() {
    Item* it = Atual();
    unsigned char sinal = Car(Posicao);
    texto_.push_back(static_cast<char>(sinal));
    ++Posicao;
    const Item* ant = Anterior();
    // Once UltimaEnumeracao is set, later ordinals pass this test too, wherever they stand.
    bool registra = IndiceAtual() == 0 || UltimaEnumeracao >= 0 || (ant && Pontuacao(ant->TipoItem));
    bool soSimbolos = true;
    for (int i = 0; i < IndiceAtual() && soSimbolos; ++i) {
        const Item* e = ItemEm(i);
        soSimbolos = e && (e->TipoItem == ITEM_OUTRO || e->TipoItem == ITEM_SIMBOLO);
    }
    // When only symbols and unclassified items come before, the number is still an enumeration,
    // but its index is not recorded, so it does not influence later items.
    if (registra || soSimbolos) {
        it->TipoItem = ITEM_ENUMERACAO;
        if (registra) UltimaEnumeracao = IndiceAtual();
        if (Car(Posicao) == ')') texto_.push_back(static_cast<char>(Car(Posicao++)));
        return;
    }
    it->TipoItem = ITEM_ABREV;
    // The sign carries the gender: 0xBA is the masculine ordinal, 0xAA the feminine.
    FazLeitura(Abrev, sinal == 0xBA ? GeneroMasculino : GeneroFeminino, NumeroSingular);
}

// Continues after the digits already in texto_, so "12ABC" becomes "12abc". The reading is made
// last because it is built from the finished text.
void Segmentador::LetrasENumeros() {
    Item* it = Atual();
    for (unsigned char c = Car(Posicao); c && (EhLetra(c) || Digito(c)); c = Car(++Posicao))
        texto_.push_back(static_cast<char>(ConverteMinuscula(c)));
    DevolveSimbolosFinais();
    it->TipoItem = ITEM_LETRANUMERO;
    FazLeitura(Ind);
}

}  // namespace cotejo
