// Reached by no export: kept as a designed part of the system; the tests call it.
// The head word's degree, the head word rewritten in another gender,
// number, degree, person or tense, and the head item under a class mask.
#include <cstdio>
#include <cstring>
#include <string>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/CodigosAtributos.h"
#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"

namespace cotejo {

namespace {

// Rewrites the head word of a phrase in another gender, number, degree, person or tense, leaving
// the form in the caller's buffer and returning 1, or returning 0 with the buffer empty. Work on
// the head starts from the item at PrimeiroItem; when that is a quotation mark, the request goes
// to the quoted word's object and the form comes back in quotes. FlexionaNucleo takes what the
// request leaves at zero from the head itself, and hands a personal infinitive to
// FlexionaVerboNucleo. VerificadorGlobal builds the forms in a local array and Entrega copies them
// out.
constexpr int kTamForma = 160;

// Copies the text into the caller's buffer, cut to its size.
int Entrega(char* buffer, const std::string& texto) {
    // The buffer must hold at least kTamFlexao bytes; one is kept for the terminator, so longer
    // text loses its end.
    const size_t n = std::min(texto.size(), static_cast<size_t>(AnalisePalavra::kTamFlexao - 1));
    std::memcpy(buffer, texto.data(), n);
    buffer[n] = '\0';
    return 1;
}

// A form found for a quoted word goes back between quotation marks.
int Citada(char* buffer, int resultado) {
    if (resultado != 1) {
        buffer[0] = '\0';
        return 0;
    }
    // The buffer is both source and target: its text is copied into a std::string before Entrega
    // writes over it.
    return Entrega(buffer, "\"" + std::string(buffer) + "\"");
}

// A quote item answers through the quoted word's object: true and *r.
template <typename F>
bool PelaCitada(AnalisePalavra* a, const Item* item, char* buffer, int* r, F pede) {
    // False leaves *r unset and lets the caller go on with its own rules. After true the caller
    // returns *r, which is 0 when there is no quoted word.
    if (item->TipoItem != ITEM_ABREASPAS && item->TipoItem != ITEM_ASPAS) return false;
    AnalisePalavra* citada = a->PalavraCitada();
    *r = citada ? Citada(buffer, pede(citada)) : 0;
    return true;
}

}  // namespace

std::string AnalisePalavra::Escrito(int i) {
    char t[TextoItens::kMaxTextoItem + 1];
    Dono->TextoOriginalItem(t, i);
    return t;
}

int AnalisePalavra::GrauNucleo() {
    const int f = PrimeiroItem;
    const Item* item = ItemEm(f);
    if (!item) return 1;
    if (item->TipoItem == ITEM_ABREASPAS || item->TipoItem == ITEM_ASPAS) {
        AnalisePalavra* citada = PalavraCitada();
        return citada ? citada->GrauNucleo() : 1;
    }
    if (item->TipoItem != ITEM_PALAVRA) return 1;
    // One of these classes is enough to settle degree 1, even for a word that also has noun or
    // adjective readings.
    if (item->MascaraClasses & (NUMCARD | ADV | PREPOSICAO | NOMPRO)) return 1;
    // Noun readings come before adjective ones and degrees are tried upwards, so a noun with
    // degrees 1 and 3 answers 1.
    if (EhSub(f))
        for (uint32_t g = 1; g <= 4; ++g)
            if (TemSubGrau(f, g)) return static_cast<int>(g);
    if (EhAdj(f))
        for (uint32_t g = 1; g <= 4; ++g)
            if (TemAdjGrau(f, g)) return static_cast<int>(g);
    return 1;
}

int AnalisePalavra::FlexionaNucleo(char* buffer, uint32_t genero, uint32_t numero, uint32_t pessoa) {
    buffer[0] = '\0';
    const int f = PrimeiroItem;
    const Item* item = ItemEm(f);
    if (!item) return 0;
    int r;
    if (PelaCitada(this, item, buffer, &r, [&](AnalisePalavra* c) { return c->FlexionaNucleo(buffer, genero, numero, pessoa); })) return r;
    if (item->TipoItem != ITEM_PALAVRA) return 0;

    // The request is kept as given, zeros included, because the NUMCARD test below checks it and
    // not the values filled in from the head.
    const uint32_t generoPedido = genero, numeroPedido = numero;
    if (genero == 0) genero = GeneroNucleo(item->MascaraClasses);
    if (genero == 0) genero = 1;
    if (numero == 0) numero = NumeroNucleo();
    if (numero == 0) numero = 1;
    const int grau = GrauNucleo();
    const uint32_t c = item->MascaraClasses;
    char forma[kTamForma];

    // This is equality, not a bit test: a word with ADV beside other classes goes on and may still
    // be inflected.
    if (c == ADV) return 0;
    if (c & NOMPRO) {
        if (!EhNom(f)) return 0;
        TextoSpan(buffer, 140);
        return 1;
    }
    if ((c & NUMCARD) && TemNumGenero(f, generoPedido) && TemNumNumero(f, numeroPedido)) {
        TextoSpan(buffer, 140);
        return 1;
    }
    // The items are joined without separators and inflected as one string. A result equal to the
    // input counts as no form found and gives 0.
    if (FlexaoFixa) {
        std::string unida;
        for (int m = f; m < FimItem; ++m) {
            std::string parte = Escrito(m);
            if (unida.size() + parte.size() > TextoItens::kMaxTextoItem) break;
            unida += parte;
        }
        const uint32_t categoria = item->Leituras ? item->Leituras->Categoria : Ind;
        VerificadorGlobal.Flexiona(unida.c_str(), categoria, forma, static_cast<int>(genero),
                                   static_cast<int>(numero), grau);
        if (!forma[0] || unida == forma) return 0;
        return Entrega(buffer, forma);
    }
    if (item->Leituras && item->Leituras->Categoria == Ver && TemVerTempo(f, TempoInfinitivoPessoal)) {
        if (numero != 1 && numero != 2) return 0;
        // The personal infinitive keeps the person asked for, the third when none is.
        return FlexionaVerboNucleo(buffer, static_cast<int>(numero), pessoa ? pessoa : 3, 12);
    }
    // Such a word is not forced into another form: it must already have the gender and number
    // wanted.
    if ((c & PROINDINV) && !(TemProGenero(f, genero) && TemProNumero(f, numero))) return 0;

    std::string palavra = Escrito(f);
    const bool aspas = palavra.size() >= 2 && palavra.front() == '"' && palavra.back() == '"';
    // The quotes come off because the lookup needs the bare word; they are put back once a form is
    // found.
    if (aspas) palavra = palavra.substr(1, palavra.size() - 2);
    std::string achada;
    // Readings are tried in list order and the first non-empty form wins, so their order decides
    // between a noun and an adjective form.
    for (const Descritor* d = item->Leituras; d && achada.empty(); d = d->Proximo) {
        if (d->Categoria == Adv) continue;
        VerificadorGlobal.Flexiona(palavra.c_str(), d->Categoria, forma, static_cast<int>(genero),
                                   static_cast<int>(numero), grau);
        achada = forma;
    }
    if (achada.empty()) return 0;
    if (aspas) achada = "\"" + achada + "\"";
    // The second item of a two-item head is carried over uninflected: after a space if it is a
    // word or number, directly if it is a quotation mark.
    if (FimItem - f == 2) {
        const Item* segundo = ItemEm(f + 1);
        switch (segundo ? segundo->TipoItem : 0) {
            case ITEM_PALAVRA: case ITEM_NUMERO: case ITEM_ABREV: case ITEM_REAL: case ITEM_LETRANUMERO:
                achada += " " + Escrito(f + 1);
                break;
            case ITEM_ABREASPAS: case ITEM_ASPAS:
                achada += Escrito(f + 1);
                break;
            default:
                break;
        }
    }
    return Entrega(buffer, achada);
}

int AnalisePalavra::FlexionaVerboNucleo(char* buffer, int numero, uint32_t pessoa, uint32_t tempo) {
    buffer[0] = '\0';
    const int f = PrimeiroItem;
    const Item* item = ItemEm(f);
    if (!item) return 0;
    int r;
    if (PelaCitada(this, item, buffer, &r, [&](AnalisePalavra* c) { return c->FlexionaVerboNucleo(buffer, numero, pessoa, tempo); })) return r;
    if ((numero != 1 && numero != 2) || !EhVer(f)) return 0;
    std::string palavra = Escrito(f);
    const char* t = item->Texto;
    // These forms are first turned into the infinitive: "irei" keeps two letters and gives "ir",
    // "podem" changes its fifth letter and gives "poder", "seriam" keeps three and gives "ser".
    // The size checks keep the edits inside the string.
    if (Igual(t, "irei")) {
        palavra.resize(std::min<size_t>(palavra.size(), 2));
    } else if ((Igual(t, "podem") || (Igual(t, "podes") && TemVerTempo(f + 1, TempoInfinitivoPessoal))) &&
               palavra.size() >= 5) {
        palavra[4] = 'r';
    } else if (Dentro(t, "seriam")) {
        palavra.resize(std::min<size_t>(palavra.size(), 3));
    }
    // Tense 0 means the one the verb already has.
    if (tempo == 0) tempo = static_cast<uint32_t>(TempoVer(f));
    char forma[kTamForma];
    VerificadorGlobal.FlexionaVerbo(palavra.c_str(), Ver, forma, static_cast<int>(tempo), numero,
                                    static_cast<int>(pessoa));
    if (!forma[0]) return 0;
    std::string resultado = forma;
    // With three items, the text from the start of the second to the end of the last follows the
    // new form exactly as written.
    if (FimItem - f == 3) {
        const Item* segundo = ItemEm(f + 1);
        const Item* ultimo = ItemEm(FimItem - 1);
        resultado += Dono->Trecho(static_cast<int>(segundo->Inicio),
                                  static_cast<int>(ultimo->Inicio + ultimo->Comprimento));
    }
    return Entrega(buffer, resultado);
}

int AnalisePalavra::FlexionaFormaNominalNucleo(char* buffer, uint32_t a, uint32_t b, uint32_t forma) {
    buffer[0] = '\0';
    const int f = PrimeiroItem;
    const Item* item = ItemEm(f);
    if (!item) return 0;
    int r;
    if (PelaCitada(this, item, buffer, &r, [&](AnalisePalavra* c) { return c->FlexionaFormaNominalNucleo(buffer, a, b, forma); })) return r;
    if (!EhVer(f)) return 0;
    if (a == 0) a = 1;
    if (b == 0) b = 1;
    if (forma == 0) forma = static_cast<uint32_t>(TempoVer(f));
    char saida[kTamForma];
    // The arguments go in the order forma, b, a, which reverses this method's own order of a and
    // b.
    VerificadorGlobal.FlexionaNome(Escrito(f).c_str(), Ver, saida, static_cast<int>(forma), static_cast<int>(b),
                                   static_cast<int>(a));
    if (!saida[0]) return 0;
    return Entrega(buffer, saida);
}

int AnalisePalavra::IndiceNucleo(uint32_t mascara) {
    const Item* item = ItemEm(PrimeiroItem);
    if (!item) return -1;
    // With SUBST in the mask, an exact class match is accepted at once. Otherwise UsoSubstantivo
    // equal to 1 refuses the item, and only then does one shared class bit suffice.
    if (mascara & SUBST) {
        if (item->MascaraClasses == mascara) return PrimeiroItem;
        if (UsoSubstantivo == 1) return -1;
    }
    return (item->MascaraClasses & mascara) ? PrimeiroItem : -1;
}

}  // namespace cotejo
