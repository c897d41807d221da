// Windows-1252 letter classes and case tables, and the counted word's letter operations.
#include "base/Caracteres.h"

#include <cstring>

#include "base/CodigosErro.h"

namespace cotejo {

namespace {

// Partners by position: the n-th letter of one is the n-th of the other.
constexpr char kMinusculas[] =
    "a\xE1\xE3\xE2\xE0\xE4\xE5\xE6" "bc\xE7" "d\xF0" "e\xE9\xEA\xE8\xEB" "fghi\xED\xEE\xEC\xEFjklmn\xF1o\xF3\xF5"
    "\xF4\xF2\xF6\xF8\x9Cpqrs\x9Atu\xFA\xFC\xFB\xF9vwxy\xFD\xFFz\x9E\xFE";
// Letters stand in the same order as in kMinusculas. Each literal is broken after a hex escape
// when the next letter is itself a hex digit: "\xC6" followed by "BC" without the break would be
// read as one escape.
constexpr char kMaiusculas[] =
    "A\xC1\xC3\xC2\xC0\xC4\xC5\xC6" "BC\xC7" "D\xD0" "E\xC9\xCA\xC8\xCB" "FGHI\xCD\xCE\xCC\xCFJKLMN\xD1O\xD3\xD5"
    "\xD4\xD2\xD6\xD8\x8CPQRS\x8ATU\xDA\xDC\xDB\xD9VWXY\xDD\x9FZ\x8E\xDE";

// Only bytes from 0x7B up matter here; EhLetra settles the lower ones first.
bool NaoEhLetraAcimaDeZ(unsigned char c) {
    switch (c) {
        case 0x7B: case 0x7D: case 0x7E: case 0x85: case 0x8B: case 0x91: case 0x92: case 0x94:
        case 0x96: case 0x97: case 0x9B: case 0xA0: case 0xAB: case 0xAC: case 0xB6: case 0xBB:
            return true;
        default:
            return false;
    }
}

// The three tables from the pairs, when the library is compiled.
struct TabelasCaixa {
    std::array<uint32_t, 256> classe{};
    std::array<uint8_t, 256> minuscula{}, maiuscula{};
};

// MontaCaixa stops at the end of kMinusculas, so surplus capitals would be dropped without notice.
static_assert(sizeof kMinusculas == sizeof kMaiusculas, "every letter has its partner");

consteval TabelasCaixa MontaCaixa() {
    TabelasCaixa t;
    for (int i = 0; i < 256; ++i) {
        t.classe[i] = 4;
        t.minuscula[i] = static_cast<uint8_t>(i);
        t.maiuscula[i] = static_cast<uint8_t>(i);
    }
    // Overwrites the defaults for paired letters only. A byte in neither string, such as 0xDF,
    // keeps class 4 and maps to itself.
    for (std::size_t i = 0; kMinusculas[i]; ++i) {
        const auto lo = static_cast<uint8_t>(kMinusculas[i]), up = static_cast<uint8_t>(kMaiusculas[i]);
        t.classe[up] = 3;
        t.classe[lo] = 0;
        t.minuscula[up] = lo;
        t.maiuscula[lo] = up;
    }
    return t;
}

constexpr TabelasCaixa kCaixa = MontaCaixa();

}  // namespace

// The header's extern declarations give these three external linkage; constexpr alone would keep
// them local to this source.
constexpr std::array<uint32_t, 256> ClasseCaixa = kCaixa.classe;
constexpr std::array<uint8_t, 256> ParaMinuscula = kCaixa.minuscula;
constexpr std::array<uint8_t, 256> ParaMaiuscula = kCaixa.maiuscula;

unsigned char ConverteMinuscula(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    // 0xD7 is the multiplication sign; adding 0x20 would turn it into the division sign 0xF7.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // These pairs do not lie 0x20 apart: 0x8A + 0x20 is 0xAA, not 0x9A.
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

unsigned char ConverteMaiuscula(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
        case 0x9A: return 0x8A;
        case 0x9C: return 0x8C;
        case 0x9E: return 0x8E;
        case 0xFF: return 0x9F;
        default: return c;
    }
}

// Narrower than ConverteMinuscula: 0xDE, 0x8A, 0x8C, 0x8E and 0x9F come back unchanged, so the two
// are not interchangeable.
unsigned char Minuscula(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDD && c != 0xD7) return c + 0x20;
    return c;
}

int EhLetra(unsigned char c) {
    if (EhLetraAscii(c)) return 1;
    if (c < 0x7B) return 0;
    return NaoEhLetraAcimaDeZ(c) ? 0 : 1;
}

int EhAlfanumerico(unsigned char c) {
    if ((c >= '0' && c <= '9') || EhLetraAscii(c)) return 1;
    if (c >= 0xC0 && c != 0xD7 && c != 0xF7) return 1;
    switch (c) {
        case 0xB9: case 0xB2: case 0xB3: case 0xBC: case 0xBD: case 0xBE:
        case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
            return 1;
        default:
            return 0;
    }
}

// Callers that test for nonzero take '_' and '-' as capitals too.
int EhMaiuscula(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return 1;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return 1;
    if (c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F) return 1;
    if (c == '_' || c == '-') return 2;
    return 0;
}

// The lower bound 'b' already rules out 'a'. Accented letters and 0xE7 lie above 'z' and give 0.
int EhConsoante(unsigned char c) {
    unsigned char l = (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (l < 'b' || l > 'z') return 0;
    return (l == 'e' || l == 'i' || l == 'o' || l == 'u') ? 0 : 1;
}

int EhLetraAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Changes palavra in place, never its length. Returns 0 only for a null or empty word; a null
// model counts as empty and leaves the word as it is.
int AjustaCaixa(const char* modelo, char* palavra) {
    if (!palavra || !*palavra) return 0;
    const auto* m = reinterpret_cast<const unsigned char*>(modelo ? modelo : "");
    if (EhMaiuscula(m[0]) == 0) return 1;
    auto* p = reinterpret_cast<unsigned char*>(palavra);
    // A one-letter model has its NUL here, so "A" capitalises rather than raising the whole word.
    if (EhMaiuscula(m[1]) == 0) {
        // Capitalised model: every TAB-separated alternative gets the capital.
        while (*p) {
            unsigned char* inicio = p;
            // Lowers the whole alternative before its first letter is raised: "CASA\tCARRO"
            // becomes "Casa\tCarro".
            for (; *p && *p != '\t'; ++p)
                if (EhLetra(*p) && EhMaiuscula(*p)) *p = ConverteMinuscula(*p);
            *inicio = ConverteMaiuscula(*inicio);
            // At the NUL the walk must end here, since the step below would pass the terminator.
            if (*p != '\t') break;
            ++p;
        }
        return 1;
    }
    for (; *p; ++p)
        if (EhLetra(*p) && EhMaiuscula(*p) == 0) *p = ConverteMaiuscula(*p);
    return 1;
}

void Cadeia2Palavra(Palavra* saida, const char* texto) {
    size_t n = 0;
    if (texto)
        while (n < kMaxLetrasCadeia && texto[n]) ++n;
    // The empty string stands in because memcpy must not get a null pointer, even for zero bytes.
    std::memcpy(saida->letters, texto ? texto : "", n);
    saida->letters[n] = '\0';
    saida->length = static_cast<uint8_t>(n);
}

// Writes no NUL after the letter, so length alone marks the end. A full word stays unchanged, and
// err is written only then.
void AcrescentaLetraPalavra(Palavra* p, char c, uint32_t* err) {
    if (p->length >= kMaxLetras) {
        *err = ErroPalavraLonga;
        return;
    }
    p->letters[p->length++] = c;
}

}  // namespace cotejo
