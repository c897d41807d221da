// Learned prefixes and whether the word after them takes a hyphen.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "base/Caracteres.h"
#include "word_analysis/AtributosLeitura.h"
#include "word_analysis/PalavraComposta.h"

namespace cotejo {

namespace {

// Judges whether an element that begins with a learned prefix is rightly joined or hyphenated. The
// longest match in a table gives a length and a rule number, the rule picks one method of
// HifenPrefixo, and that method returns 0 or leaves an error type and, where it can build one, a
// corrected form in the owner's suggestions. On the way the element's readings may be replaced by
// those of the word after the prefix, so the call is more than a test.
struct Prefixo {
    const char* texto;
    int regra;
};

// Order is free here, since the search keeps the longest match: "inter" wins over "in". Literals
// such as "l\xE1" "bio" are split because a hex escape swallows the hex digits after it, and b and
// d are such digits.
const Prefixo kPrefixos[] = {
    {"auto", 1}, {"contra", 1}, {"extra", 1}, {"infra", 1}, {"intra", 1}, {"neo", 1}, {"proto", 1},
    {"pseudo", 1}, {"semi", 1}, {"supra", 1}, {"ultra", 1},
    {"ante", 2}, {"anti", 2}, {"arqui", 2}, {"sobre", 2},
    {"inter", 3}, {"ob", 3}, {"super", 3},
    {"ab", 4}, {"ad", 4}, {"sob", 4}, {"sub", 4},
    {"c\xE9rebro", 6}, {"labio", 6}, {"l\xE1" "bio", 6}, {"m\xE9" "dio", 6}, {"m\xEDni", 6}, {"m\xFAlti", 6},
    {"p\xF3li", 6}, {"r\xE1" "dio", 6}, {"v\xED" "deo", 6},
    {"acro", 5}, {"aero", 5}, {"agro", 5}, {"anfi", 5}, {"auri", 5}, {"auro", 5}, {"bi", 5}, {"bio", 5},
    {"bis", 5}, {"cata", 5}, {"cerebr", 5}, {"cerebro", 5}, {"cervico", 5}, {"cis", 5}, {"de", 5}, {"des", 5},
    {"di", 5}, {"dis", 5}, {"ego", 5}, {"electro", 5}, {"eletro", 5}, {"endo", 5}, {"filo", 5}, {"gastr", 5},
    {"gastro", 5}, {"ge", 5}, {"geo", 5}, {"hemi", 5}, {"hepta", 5}, {"hetero", 5}, {"hexa", 5}, {"hidr", 5},
    {"hidro", 5}, {"hip", 5}, {"hipo", 5}, {"homo", 5}, {"idio", 5}, {"ido", 5}, {"in", 5}, {"intro", 5},
    {"iso", 5}, {"justa", 5}, {"macro", 5}, {"maxi", 5}, {"m\xE1xi", 5}, {"medio", 5}, {"mega", 5},
    {"meso", 5}, {"meta", 5}, {"micr", 5}, {"micro", 5}, {"midi", 5}, {"mini", 5}, {"mono", 5}, {"moto", 5},
    {"multi", 5}, {"nefro", 5}, {"neuro", 5}, {"novi", 5}, {"oct", 5}, {"octo", 5}, {"oni", 5}, {"opt", 5},
    {"opto", 5}, {"orto", 5}, {"ot", 5}, {"oto", 5}, {"penta", 5}, {"per", 5}, {"peri", 5}, {"poli", 5},
    {"psic", 5}, {"psico", 5}, {"radi", 5}, {"radio", 5}, {"re", 5}, {"retro", 5}, {"rino", 5}, {"sacr", 5},
    {"sacro", 5}, {"sesqui", 5}, {"socio", 5}, {"subter", 5}, {"sulf", 5}, {"sulfo", 5}, {"tele", 5},
    {"ter", 5}, {"termo", 5}, {"tetra", 5}, {"trans", 5}, {"traque", 5}, {"traqueo", 5}, {"tras", 5},
    {"tres", 5}, {"tri", 5}, {"vas", 5}, {"vasic", 5}, {"vasico", 5}, {"vaso", 5}, {"video", 5},
};
static_assert(sizeof kPrefixos / sizeof kPrefixos[0] == 131);

const char kAntesVogal[] = "aeiouhrs\xE1\xE2\xE9\xED\xF3\xF4\xFA";
const char kVogais[] = "aeiou\xE0\xE1\xE2\xE3\xE9\xEA\xED\xF3\xF4\xF5\xFA\xFC";

// strchr also finds the zero that ends its list, so without the first test the end of a word would
// count as a listed letter.
bool Em(char c, const char* letras) { return c != '\0' && std::strchr(letras, c) != nullptr; }

// A verb that is not a participle, or a pronoun, is no word a prefix takes.
bool Recusada(const ListaDescr* l) {
    // The head of the list alone is judged, so the order of the readings decides for a word that
    // is both verb and noun.
    if (l->Categoria == Pro) return true;
    if (l->Categoria != Ver) return false;
    const AtributosVer* v = AtributosVerbo(l);
    return !v || v->TempoForma != TempoParticipio;
}

// Covers the acute vowels, the accents that the rule 6 prefixes carry. Other letters come back
// unchanged, so "labio" passes as it is.
char SemAcento(char c) {
    switch (static_cast<unsigned char>(c)) {
        case 0xE1: return 'a';
        case 0xE9: return 'e';
        case 0xED: return 'i';
        case 0xF3: return 'o';
        case 0xFA: return 'u';
        default: return c;
    }
}

// The element at ItemAtual, a prefix of L letters and what follows it (the
// rest of the element, or a hyphen and a second word), judged by the rule
// of the prefix. Each rule gives VerificaHifenPrefixo's result.
class HifenPrefixo {
public:
    // The item must have a text of at least L letters, or w[L] reads past its end. The hyphen and
    // the second item may be null near the end of the text; the flags then say so and texto2 is
    // "".
    HifenPrefixo(PalavraComposta& a, Item* item, size_t L, const Item* hifen, const Item* segundo)
        : a_(a),
          i(a.ItemAtual),
          item(item),
          w(item->Texto),
          L(L),
          c(w[L]),
          resto(w + L),
          sozinho(c == '\0'),
          curto(item->Comprimento < L + 2),
          temHifen(hifen && hifen->TipoItem == ITEM_HIFEN),
          leituras2(segundo ? segundo->Leituras : nullptr),
          texto2(segundo && segundo->Texto ? segundo->Texto : ""),
          semLeitura2(!leituras2),
          ind2(leituras2 && leituras2->Categoria == Ind) {}

    // A hyphen before a vowel, h, r or s.
    int HifenAntesDeVogal() {
        // With "autoescola" c is 'e', so a hyphen is due and "escola" is looked up; with
        // "autocontrole" c is 'c' and the joined form only has to have a valid rest.
        if (!sozinho) {
            if (!Em(c, kAntesVogal)) return JuntoCorreto();
            ListaDescr* lista = a_.Dono->Motor.MostraCategoria(resto);
            if (!lista) {
                // An unknown rest gives no hyphenated form. The original text is split instead:
                // its tail goes to Sugestao first, because the cut that follows leaves only the
                // prefix in PalavraUnida. The min keeps both inside a text shorter than L.
                a_.Dono->TextoOriginalItem(a_.PalavraUnida, i);
                if (a_.Sugestao)
                    std::snprintf(a_.Sugestao, PalavraComposta::kTamSugestao, "%s",
                                  a_.PalavraUnida + std::min(L, std::strlen(a_.PalavraUnida)));
                a_.PalavraUnida[std::min(L, std::strlen(a_.PalavraUnida))] = '\0';
                a_.TipoErro = 10;
                a_.SubcodigoMensagem = 1;
                return 2;
            }
            Toma(lista);
            return Hifenizada();
        }
        // A hyphen before a listed letter is right and gives 0. Before another letter, as in
        // "auto-controle", the joined form is tried.
        if (!temHifen || semLeitura2 || ind2 || Em(texto2[0], kAntesVogal)) return 0;
        return Junta(false, true);
    }

    int HifenAntesDeHRS() {
        if (!sozinho) {
            if (!Em(c, "hrs")) return JuntoCorreto();
            ListaDescr* lista = a_.Dono->Motor.MostraCategoria(resto);
            // Here a rest the lexicon does not know is an error, where HifenAntesDeHR lets it pass
            // with 0.
            if (!lista) return Erro3();
            Toma(lista);
            return Hifenizada();
        }
        if (!temHifen || semLeitura2 || ind2) return Erro3();
        if (Em(texto2[0], "hrs")) return 0;
        return Junta(false, true);
    }

    int HifenAntesDeHR() {
        if (!sozinho) {
            if (Em(c, "hr")) {
                ListaDescr* lista = a_.Dono->Motor.MostraCategoria(resto);
                if (!lista) return 0;
                Toma(lista);
                return Hifenizada();
            }
            if (curto) return Erro3();
            // Must come before JuntoCorreto, which would replace the readings the element has as a
            // word of its own.
            if (temHifen && item->Leituras && item->Leituras->Categoria != Ind) {
                a_.TipoErro = 3;
                return 7;
            }
            return JuntoCorreto();
        }
        if (!temHifen || semLeitura2 || ind2 || Em(texto2[0], "hr")) return Erro3();
        return Junta(false, true);
    }

    int SempreJunto() {
        if (!sozinho) return JuntoCorreto();
        if (!temHifen || semLeitura2) return 0;
        // Junta sets these marks and the message itself, but a refused word never gets there.
        // Setting them first leaves "<re-fazer> não existe." with no suggestion marked, since an
        // infinitive is refused.
        if (a_.Sugestao) a_.Sugestao[0] = a_.Sugestao[2] = 0;
        Mensagem(w, texto2);
        if (ind2 || Recusada(leituras2)) return Erro3();
        return Junta(false, true);
    }

    // Joined, and the prefix loses its accent ("video", "radio").
    int JuntoSemAcento() {
        // "vídeoconferência" keeps its text and loses just the accent, so Junta is told not to
        // append a second word; "vídeo-conferência" takes the other branch and is joined as well.
        if (!sozinho) {
            if (curto) return Erro3();
            ListaDescr* lista = a_.Dono->Motor.MostraCategoria(resto);
            if (!lista) return Erro3();
            Toma(lista);
            return Junta(true, false);
        }
        if (!temHifen || semLeitura2 || ind2) return 0;
        return Junta(true, true);
    }

private:
    int Erro3() {
        a_.TipoErro = 3;
        return 2;
    }

    // The item becomes the owner of lista, so the caller must not free it. From here on the
    // readings describe the word after the prefix, not the whole element.
    void Toma(ListaDescr* lista) {
        a_.Dono->Motor.LiberaCategoria(&item->Leituras);
        item->Leituras = lista;
    }

    int Escreve(const char* s) {
        a_.Dono->Motor.EscreveSugestaoUnica(a_.Dono->Sugestoes, s);
        a_.TipoErro = 6;
        return 2;
    }

    void MarcaUma() {
        // Sugestao may be null. Junta takes byte 0 back when the form it built turns out to be no
        // word.
        if (a_.Sugestao) {
            a_.Sugestao[0] = 1;
            a_.Sugestao[2] = 0;
        }
    }

    void Mensagem(const char* x, const char* y) {
        if (!a_.Mensagem) return;
        if (y)
            std::snprintf(a_.Mensagem, PalavraComposta::kTamMensagem, "<%s-%s> n\xE3o existe.", x, y);
        else
            std::snprintf(a_.Mensagem, PalavraComposta::kTamMensagem, "<%s> n\xE3o existe.", x);
    }

    // Hyphenated form, from the element as written.
    int Hifenizada() {
        MarcaUma();
        Mensagem(w, nullptr);
        a_.Dono->TextoOriginalItem(a_.PalavraUnida, i);
        // At most 35 letters are taken, so with the hyphen and the final zero the form needs 37 of
        // the 40 bytes. For "Antisocial" L is 4 and fim 10, which gives "Anti-social" with the
        // capital kept.
        size_t fim = item->Comprimento < 35 ? item->Comprimento : 35;
        const size_t escrito = std::strlen(a_.PalavraUnida);
        if (fim > escrito) fim = escrito;
        char s[40];
        std::snprintf(s, sizeof s, "%.*s-%.*s", static_cast<int>(L), a_.PalavraUnida,
                      static_cast<int>(fim > L ? fim - L : 0), a_.PalavraUnida + L);
        return Escreve(s);
    }

    // Joined form of a bare prefix and the next word, or the unaccented
    // form of a prefix that loses its accent.
    int Junta(bool semAcento, bool unida) {
        MarcaUma();
        if (unida)
            Mensagem(w, texto2);
        else
            Mensagem(w, nullptr);
        a_.Dono->TextoOriginalItem(a_.PalavraUnida, i);
        // Room for two texts of the greatest length, the doubled letter and the final zero.
        char s[2 * TextoItens::kMaxTextoItem + 3];
        // dobra points at the second word and one letter of it is printed: "mini", "s" and "saia"
        // give "minissaia". An empty dobra prints nothing.
        const char* dobra = unida && DobraInicial(w, texto2) ? texto2 : "";
        std::snprintf(s, sizeof s, "%s%.*s%s", w, *dobra ? 1 : 0, dobra, unida ? texto2 : "");
        // In the accented prefixes of rule 6 the accent is on the second letter, so index 1 is the
        // one to change. A new prefix accented elsewhere would keep its accent.
        if (semAcento && s[0] && s[1]) s[1] = SemAcento(s[1]);
        // A joined form that is no word would only be flagged in its turn.
        ListaDescr* lista = a_.Dono->Motor.MostraCategoria(s);
        // The error and the message stand, but the mark from MarcaUma is withdrawn and nothing is
        // written to the suggestions.
        if (!lista) {
            if (a_.Sugestao) a_.Sugestao[0] = 0;
            a_.TipoErro = 6;
            return 2;
        }
        // The lookup served only to prove that the word exists, so its list is freed here. The
        // case is adjusted afterwards, on the form already checked.
        a_.Dono->Motor.LiberaCategoria(&lista);
        AjustaCaixa(a_.PalavraUnida, s);
        return Escreve(s);
    }

    // A prefix that ends in a vowel doubles the r or s that begins a word it joins, when a vowel
    // follows it: auto + retrato, mini + saia.
    static bool DobraInicial(const char* prefixo, const char* palavra) {
        const size_t n = std::strlen(prefixo);
        // n guards the index n - 1 against an empty prefix. The third test fails on an empty word,
        // so palavra[1] is not read past its end.
        return n && Em(prefixo[n - 1], kVogais) && Em(palavra[0], "rs") && Em(palavra[1], kVogais);
    }

    // Together, before a letter written without a hyphen: the rest must
    // be a word a prefix takes.
    int JuntoCorreto() {
        // A single letter after the prefix is too little to count as a word, so it is refused
        // without a lookup.
        if (curto) return Erro3();
        ListaDescr* lista = a_.Dono->Motor.MostraCategoria(resto);
        if (!lista) return Erro3();
        // A refused list was not handed to the item and has to be freed here. On success the item
        // takes it and 0 is returned.
        if (Recusada(lista)) {
            a_.Dono->Motor.LiberaCategoria(&lista);
            return Erro3();
        }
        Toma(lista);
        return 0;
    }

    // Members are initialised in the order declared here, and sozinho reads c, while semLeitura2
    // and ind2 read leituras2. Keep that order when moving fields.
    PalavraComposta& a_;
    const int i;
    Item* const item;
    const char* const w;
    const size_t L;
    const char c;  // the letter after the prefix
    // Points into the item's own text, so it holds only while that text stays in place.
    const char* const resto;
    const bool sozinho;  // the prefix is the whole element
    const bool curto;
    const bool temHifen;
    const ListaDescr* const leituras2;
    const char* const texto2;
    const bool semLeitura2;
    const bool ind2;
};

}  // namespace

// The length is measured on elemento but applied to the text of the item at ItemAtual, so both
// must begin with the same prefix.
int PalavraComposta::ProcuraPrefixo(const char* elemento) {
    const Prefixo* achado = nullptr;
    size_t maior = 0;
    for (const Prefixo& p : kPrefixos) {
        const size_t n = std::strlen(p.texto);
        // Only a longer match replaces the one held: "microfone" matches "micr" and then "micro",
        // so maior goes from 4 to 5.
        if (n <= maior || std::strncmp(elemento, p.texto, n) != 0) continue;
        // "de" and "di" begin too many words to count as prefixes inside one.
        if ((std::strcmp(p.texto, "de") == 0 || std::strcmp(p.texto, "di") == 0) && elemento[n] != '\0') continue;
        achado = &p;
        maior = n;
    }
    if (!achado) {
        TipoErro = 3;
        return 7;
    }
    return VerificaHifenPrefixo(static_cast<int>(maior), achado->regra);
}

int PalavraComposta::VerificaHifenPrefixo(int comprimento, int regra) {
    if (regra < 1 || regra > 6) return 0;
    Item* item = ItemDoTexto(ItemAtual);
    if (!item || !item->Texto || comprimento < 0) return 0;
    const size_t L = static_cast<size_t>(comprimento);
    // Ensures that w[L] is at worst the final zero, which the constructor reads as a bare prefix.
    if (std::strlen(item->Texto) < L) return 0;
    HifenPrefixo h(*this, item, L, ItemDoTexto(ItemAtual + 1), ItemDoTexto(ItemAtual + 2));
    switch (regra) {
        case 1: return h.HifenAntesDeVogal();
        case 2: return h.HifenAntesDeHRS();
        case 3: case 4: return h.HifenAntesDeHR();
        case 5: return h.SempreJunto();
        // Only rule 6 gets here, since the range was tested at the top.
        default: return h.JuntoSemAcento();
    }
}

}  // namespace cotejo
