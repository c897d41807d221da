// Writes an item's readings and verb types as text for its trace lines.
#include "items/TextoLeituras.h"

#include <cstdio>
#include <cstring>

#include "lexicon/TabelaCategorias.h"

namespace cotejo {

namespace {

// Turns a list of readings into text at the end of the caller's line. One pass names each verb
// lemma with its verb types, the other spells out the readings with their attributes. Both take
// numbers from the attribute records, by field position or through the verb's own record, and look
// them up in word tables indexed by value. Only the verb pass watches the length limit.
constexpr std::size_t kLimiteLinha = 3900;

const char* const kGeneros[] = {"genero indefinido", "masculino", "feminino"};
const char* const kNumeros[] = {"numero indefinido", "singular", "plural"};
const char* const kPessoas[] = {"pessoa indefinida", "primeira pessoa", "segunda pessoa", "terceira pessoa"};
const char* const kGraus[] = {"indefinido", "nulo", "aumentativo", "diminutivo", "superlativo"};
const char* const kArtigos[] = {"tipoArtIndefinido", "definido", "indefinido"};
const char* const kNumerais[] = {"tipoNumIndefinido", "ordinal", "multiplicativo", "fracion\xE1rio",
                                 "fracion\xE1rio ordinal", "cardinal"};
// Indexed by the tense number that AlocaRegistro stores, where 13 is the gerund and 14 and 15 the
// participles. Accents are single Latin-1 bytes; a hex escape would also swallow a following digit
// or letter from a to f.
const char* const kTempos[] = {"tempoFormaIndefinido", "presente", "pret\xE9rito imperfeito",
                               "pret\xE9rito perfeito", "pret\xE9rito mais-que-perfeito", "futuro do presente",
                               "futuro do pret\xE9rito", "presente do subjuntivo",
                               "pret\xE9rito imperfeito do subjuntivo", "futuro do subjuntivo",
                               "imperativo afirmativo", "imperativo negativo", "infinitivo pessoal",
                               "ger\xFAndio", "partic\xEDpio (primeira forma)", "partic\xEDpio (segunda forma)"};
// Each name carries its own leading blank, and entry 0 is empty so that an unknown type adds
// nothing.
const char* const kTiposVerbo[] = {"", " Intrans", " TransDir", " TransInd", " Bitrans", " Lig", " Aux", " Pron"};

template <std::size_t N>
const char* Nome(const char* const (&tabela)[N], uint32_t valor) {
    // A value past the table falls back to entry 0: gender 3 reads as "genero indefinido".
    return valor < N ? tabela[valor] : tabela[0];
}

// The attribute records all begin with u32 fields; field n is the n-th.
uint32_t Campo(const Descritor* d, int n) {
    // A reading without a record yields 0, which the tables show as undefined.
    if (!d->Atributos) return 0;
    uint32_t v;
    std::memcpy(&v, static_cast<const char*>(d->Atributos) + n * sizeof(uint32_t), sizeof v);
    return v;
}

// A category other than Ver is read as a composite whose first component is the verb, so callers
// may pass only Ver, Enc or Mes here.
const AtributosVer* RegistroVerbo(const Descritor* d) {
    if (d->Categoria == Ver) return static_cast<const AtributosVer*>(d->Atributos);
    if (!d->Atributos) return nullptr;
    const Descritor* verbo = static_cast<const AtributosComposto*>(d->Atributos)->Componentes;
    return verbo ? static_cast<const AtributosVer*>(verbo->Atributos) : nullptr;
}

void Acrescenta(std::string& linha, const char* formato, const char* a = "", const char* b = "",
                const char* c = "", const char* d = "") {
    char buf[256];
    int n = std::snprintf(buf, sizeof buf, formato, a, b, c, d);
    // snprintf returns the length the full text would have had, so a longer text is appended as
    // its first 255 characters.
    if (n > 0) linha.append(buf, static_cast<std::size_t>(n) < sizeof buf ? n : sizeof buf - 1);
}

}  // namespace

bool AcrescentaVerbos(std::string& linha, const Item& item) {
    const char* ultimoLema = nullptr;
    for (const Descritor* d = item.Leituras; d; d = d->Proximo) {
        if (d->Categoria != Ver && d->Categoria != Enc && d->Categoria != Mes) continue;
        const char* lema = d->Lema ? d->Lema : "";
        // Only the verb reading just before is compared: lemmas a, a, b, a give three entries, for
        // a, b and a.
        if (ultimoLema && std::strcmp(lema, ultimoLema) == 0) continue;
        linha += " VERBO[";
        linha += lema;
        linha += "]->";
        ultimoLema = lema;
        const AtributosVer* v = RegistroVerbo(d);
        if (!v) continue;
        // PegaMarcas fills the places from the front and zeroes the rest, so the first 0 ends the
        // list.
        for (int t = 0; t < 7 && v->TiposVerbo[t] != 0; ++t) {
            linha += Nome(kTiposVerbo, v->TiposVerbo[t]);
            // Tested only after a type is added; on false, linha keeps what was appended so far.
            if (linha.size() >= kLimiteLinha) return false;
        }
    }
    return true;
}

void AcrescentaLeituras(std::string& linha, const ListaDescr* leituras) {
    for (const Descritor* d = leituras; d; d = d->Proximo) {
        auto g = [&](int n) { return Nome(kGeneros, Campo(d, n)); };
        auto nu = [&](int n) { return Nome(kNumeros, Campo(d, n)); };
        switch (d->Categoria) {
            case Ind: linha += " Ind()"; break;
            case Abrev: Acrescenta(linha, " Abrev(%s, %s)", g(0), nu(1)); break;
            case Adj: Acrescenta(linha, " Adj(%s, %s, grau %s)", g(0), nu(1), Nome(kGraus, Campo(d, 2))); break;
            case Sub: Acrescenta(linha, " Sub(%s, %s, grau %s)", g(0), nu(1), Nome(kGraus, Campo(d, 2))); break;
            case Nom: Acrescenta(linha, " Nom(%s, %s, grau %s)", g(0), nu(1), Nome(kGraus, Campo(d, 2))); break;
            case Ver:
                // The verb record begins with tense and person, so number and gender are fields 2
                // and 3 here, not 0 and 1 as in the other categories.
                Acrescenta(linha, " Ver(%s, %s, %s, %s)", Nome(kTempos, Campo(d, 0)), Nome(kPessoas, Campo(d, 1)),
                           nu(2), g(3));
                break;
            case Adv: Acrescenta(linha, " Adv(%s)", Nome(kGraus, Campo(d, 0))); break;
            case Art: Acrescenta(linha, " Art(%s, %s, artigo %s)", g(0), nu(1), Nome(kArtigos, Campo(d, 2))); break;
            case Con: linha += " Con()"; break;
            case Int: linha += " Int()"; break;
            case Num:
                Acrescenta(linha, " Num(%s, %s, numeral %s)", g(0), nu(1), Nome(kNumerais, Campo(d, 2)));
                break;
            case Pre: linha += " Pre()"; break;
            case Pro:
                Acrescenta(linha, " Pro(%s, %s, [%s, %s])", g(0), nu(1), Nome(kPessoas, Campo(d, 2)), nu(3));
                break;
            case Sig: Acrescenta(linha, " Sig(%s, %s)", g(0), nu(1)); break;
            case Sig2: linha += " Sig()"; break;
            case Ctr: linha += " Ctr()"; break;
            case Enc: linha += " Enc()"; break;
            case Mes: linha += " Mes()"; break;
            default: break;
        }
    }
}

}  // namespace cotejo
