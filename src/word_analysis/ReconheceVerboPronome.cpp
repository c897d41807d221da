// A verb joined by hyphens to a clitic pronoun: whether the enclisis or
// mesoclisis is well formed, and the form to suggest when it is not.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "items/CriaDescritor.h"
#include "base/Caracteres.h"
#include "word_analysis/AtributosLeitura.h"
#include "word_analysis/PalavraComposta.h"

namespace cotejo {

namespace {

// A step that has not decided: the next one goes on.
constexpr int kSegue = -1;
// Size of the rebuilt word with its terminator. Each append is bounded by it, so a letter that
// does not fit is dropped and an ending is cut.
constexpr int kTamReconstrucao = 40;

// Letter k places from the end (1 = last); 0 before the start.
char DoFim(const char* s, size_t k) {
    const size_t n = std::strlen(s);
    return k <= n ? s[n - k] : '\0';
}

bool TerminaEm(const char* s, const char* fim) {
    const size_t n = std::strlen(s), m = std::strlen(fim);
    return n >= m && std::strcmp(s + n - m, fim) == 0;
}

// Ends that take the "n" forms of o, a, os, as.
bool TerminaNasal(const char* v) { return TerminaEm(v, "m") || TerminaEm(v, "\xE3o") || TerminaEm(v, "\xF5" "e"); }

// A form cut to the field: when alternatives do not all fit, the last one
// that fits whole ends it.
void Formata(char* saida, const char* formato, ...) {
    // The text is built whole first, so that the cut can fall at a tab. With a lemma of 25
    // letters, "x-me", "x-se" and "x-te" take 86 characters; 69 fit, and the cut at the last tab
    // within them leaves the first two forms. A single form without a tab is simply shortened. The
    // output must hold kTamPalavraUnida bytes.
    char tudo[512];
    va_list args;
    va_start(args, formato);
    const int n = std::vsnprintf(tudo, sizeof tudo, formato, args);
    va_end(args);
    const int max = PalavraComposta::kTamPalavraUnida - 1;
    if (n > max) {
        tudo[max] = '\0';
        if (char* tab = std::strrchr(tudo, '\t')) *tab = '\0';
    }
    std::strcpy(saida, tudo);
}

// The ending that follows the pronoun, by person (row) and number (column); any number but
// singular counts as plural. Null for other tenses or persons, which tells FormaMesoclitica that
// no mesoclisis can be built.
const char* TerminacaoMesoclise(uint32_t tempo, uint32_t pessoa, uint32_t numero) {
    static const char* const futuro[3][2] = {{"ei", "emos"}, {"\xE1s", "eis"}, {"\xE1", "\xE3o"}};
    // The literals are split after the accented letter because "a" and "e" are hex digits and
    // would be read as part of the escape.
    static const char* const condicional[3][2] = {{"ia", "\xED" "amos"}, {"ias", "\xED" "eis"}, {"ia", "iam"}};
    if (pessoa < 1 || pessoa > 3) return nullptr;
    const int plural = numero == NumeroSingular ? 0 : 1;
    if (tempo == TempoFuturoPresente) return futuro[pessoa - 1][plural];
    if (tempo == TempoFuturoPreterito) return condicional[pessoa - 1][plural];
    return nullptr;
}

// Accent for the vowel left at the end once the infinitive loses its "r": "falar" gives "falá",
// "vender" gives "vendê". An "i" stays bare, as in "parti-lo-ei".
char Acentua(char c) {
    switch (c) {
        case 'a': return '\xE1';
        case 'e': return '\xEA';
        case 'o': return '\xF4';
        default: return c;
    }
}

}  // namespace

// The joined word is looked up whole first. Only if the spelling check refuses it, or it has no
// categories, do the rules of AnalisaVerboPronome judge its parts.
int PalavraComposta::ReconheceVerboPronome(int i) {
    ItemAtual = i;
    NoLexico = 0;
    ItensUnidos = JuntaPalavraHifenizada(PalavraUnida, kTamPalavraUnida, 0);
    if (ItensUnidos < 2) return 0;
    if (Dono->Motor.PalavraErrada(PalavraUnida, static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) == 0) {
        if (ListaDescr* lista = Dono->Motor.MostraCategoria(PalavraUnida)) {
            Item* item = Dono->PegaItem(i);
            // The old readings are freed before the pointer is replaced. The item then owns the
            // new list, so it must not be freed here.
            Dono->Motor.LiberaCategoria(&item->Leituras);
            item->Leituras = lista;
            NoLexico = 1;
            return ItensUnidos;
        }
    }
    // The result is turned round: AnalisaVerboPronome gives 0 for a form it has no objection to,
    // while this method gives 0 for refusal.
    return AnalisaVerboPronome() ? 0 : ItensUnidos;
}

namespace {

// A verb joined by hyphens to a pronoun (and, in a mesoclisis, to the
// ending after it), judged step by step; each step gives the result code.
class VerboComPronome {
public:
    // The pronoun item is read without a test, so AnalisaVerboPronome must have checked the verb
    // text and the pronoun beforehand. v, p and e point into the items' own texts: a letter
    // corrected there shows through them at once.
    VerboComPronome(PalavraComposta& a, Item* item)
        : a_(a), i(a.ItemAtual), item(item), v(item->Texto), p(a.Dono->PegaItem(i + 2)->Texto) {
        const Item* final = a.Dono->PegaItem(i + 4);
        if (final && final->Texto) e = final->Texto;
        a.Dono->TextoOriginalItem(escrito, i);
    }

    int AnalisaEnclise();
    int AnalisaMesoclise();

private:
    int EncliseDoVerbo();
    int EncliseLosLas();
    int EncliseDoInfinitivo();
    int MesocliseDesconhecida();
    int MesocliseConhecida(ListaDescr* lista);
    int MesocliseReconstruida();
    int AlternativasMesoclise(const char* lema);
    int SugereAjustado(uint32_t tipoErro, int codigo);
    int SugereComUltima(char letra);
    void TerminacaoAvulsa();
    bool FuturoOuCondicional();
    bool SoTipoVerbo(uint32_t tipo);

    PalavraComposta& a_;
    const int i;
    Item* const item;
    const char* const v;  // the verb, item i
    const char* const p;  // the pronoun, item i+2
    const char* e = "";   // the ending, item i+4
    char escrito[TextoItens::kMaxTextoItem + 1];
};

}  // namespace

// Results: 0 no objection, 20 no verb text or no pronoun, 21 a fault in verb-pronoun, 22 a fault
// in verb-pronoun-ending. Hyphens count as items, hence 3 for "fala-me" and 5 for "falar-me-ei".
// TipoErro and PalavraUnida carry the details of a fault.
int PalavraComposta::AnalisaVerboPronome() {
    Item* item = Dono->PegaItem(ItemAtual);
    if (!item || !item->Texto || !EhPronomeObliquo(ItemAtual + 2)) return 20;
    VerboComPronome c(*this, item);
    if (ItensUnidos == 3) return c.AnalisaEnclise();
    if (ItensUnidos != 5) return 0;
    return c.AnalisaMesoclise();
}

// In these two tenses the pronoun goes inside the verb, so they rule out enclisis and are required
// for mesoclisis.
bool VerboComPronome::FuturoOuCondicional() {
    return a_.TemVerTempo(i, TempoFuturoPresente) || a_.TemVerTempo(i, TempoFuturoPreterito);
}

// The first reading is of type tipo, and no reading has another type that takes a pronoun.
bool VerboComPronome::SoTipoVerbo(uint32_t tipo) {
    if (a_.TemVerTipo(i, tipo) != 1) return false;
    // A verb that also has another of these types might take the pronoun, so it gets no
    // replacement list.
    for (uint32_t outro : {VerboTransDir, VerboTransInd, VerboBitrans, VerboPron, VerboLig})
        if (outro != tipo && a_.TemVerTipo(i, outro)) return false;
    return true;
}

// The suggestion already in PalavraUnida, in the writer's case.
int VerboComPronome::SugereAjustado(uint32_t tipoErro, int codigo) {
    AjustaCaixa(escrito, a_.PalavraUnida);
    a_.TipoErro = tipoErro;
    return codigo;
}

// The verb's last letter changed: "%s-%s" of the verb and the pronoun.
int VerboComPronome::SugereComUltima(char letra) {
    // Works on a copy, since v points at the item's own text, which must keep the letter as
    // written.
    char verbo[TextoItens::kMaxTextoItem + 2];
    std::snprintf(verbo, sizeof verbo, "%s", v);
    if (size_t n = std::strlen(verbo)) verbo[n - 1] = letra;
    Formata(a_.PalavraUnida, "%s-%s", verbo, p);
    return SugereAjustado(9, 21);
}

// Item i+4 keeps only the ending, as a word of its own.
void VerboComPronome::TerminacaoAvulsa() {
    // An ending with no readings, or already read as Ind, is left alone. Otherwise its old list is
    // freed and one new reading takes its place.
    Item* fim = a_.Dono->PegaItem(i + 4);
    if (!fim || !fim->Leituras || fim->Leituras->Categoria == Ind) return;
    a_.Dono->Motor.LiberaCategoria(&fim->Leituras);
    fim->Leituras = CriaDescritor(e, Ind);
}

// Other pronouns in the place of one the verb cannot take.
int VerboComPronome::AlternativasMesoclise(const char* lema) {
    char q[TextoItens::kMaxTextoItem + 2];
    std::snprintf(q, sizeof q, "-%s", p);
    if (Dentro(q, "-lhes-lhos-lhas-mos-mas-tos-tas") && SoTipoVerbo(VerboTransDir)) {
        Formata(a_.PalavraUnida, "%s-me-%s\t%s-se-%s\t%s-te-%s", lema, e, lema, e, lema, e);
    } else if (Dentro(q, "-los-las-no-nas") && SoTipoVerbo(VerboTransInd)) {
        // With a seven-letter lemma and the ending "ei" the five forms take 71 characters, two
        // over the limit, so Formata leaves out the last one.
        Formata(a_.PalavraUnida, "%s-lhe-%s\t%s-me-%s\t%s-se-%s\t%s-te-%s\t%s-vos-%s", lema, e, lema, e, lema, e, lema, e,
                lema, e);
    } else {
        // Any other pairing of pronoun and verb types is accepted as a mesoclisis.
        a_.CategoriaComposta = Mes;
        return 0;
    }
    return SugereAjustado(9, 22);
}

// Verb, hyphen, pronoun.
int VerboComPronome::AnalisaEnclise() {
    // A known verb is judged as written first. Only when that leaves the matter open is the
    // infinitive rebuilt, which may replace the item's readings.
    if (a_.EhVer(i)) {
        const int r = EncliseDoVerbo();
        if (r != kSegue) return r;
    }
    const int r = a_.ReconstroiInfinitivo();
    // Zero means either that the word was not found or that its last letter was corrected in the
    // item, and a second call tells them apart. "construi" becomes "construí" on the first call;
    // the second finds "construir", so the corrected form is suggested. If the second call fails
    // too, the verb is unknown.
    if (r == 0) {
        if (a_.ReconstroiInfinitivo()) {
            // The first call corrected the accent of the verb's last letter.
            Formata(a_.PalavraUnida, "%s-%s", item->Texto, p);
            return SugereAjustado(5, 21);
        }
        a_.TipoErro = 7;
        return 21;
    }
    return EncliseDoInfinitivo();
}

// The verb as written: its ending and the pronoun must fit each other.
int VerboComPronome::EncliseDoVerbo() {
    // This comes before the pronoun tests because a future or conditional is at fault with
    // whichever pronoun follows, as long as an accepted mesoclisis can be offered: "falarei-me"
    // gives "falar-me-ei".
    if (FuturoOuCondicional() && a_.FormaMesoclitica(v, p, a_.PalavraUnida) == 1) {
        a_.TipoErro = 5;
        return 21;
    }
    // The first letter only picks the group; the list in each case then confirms the pronoun.
    // kSegue leaves the decision to the rebuilt infinitive.
    switch (p[0]) {
        case 'a': case 'o':
            if (!Dentro(p, "os-as")) return kSegue;
            // After a nasal ending the pronoun takes an "n": "falam-o" becomes "falam-no".
            if (TerminaNasal(v)) {
                Formata(a_.PalavraUnida, "%s-n%s", v, p);
                return SugereAjustado(9, 21);
            }
            // An infinitive such as "falar-o" is not accepted here: it goes on to
            // EncliseDoInfinitivo, which offers "falá-lo".
            if (!a_.TemVerTempo(i, TempoInfinitivoPessoal)) {
                a_.CategoriaComposta = Enc;
                return 0;
            }
            return kSegue;
        case 'l':
            return EncliseLosLas();
        case 'm': case 's': case 't':
            if (!Dentro(p, "se-me-te")) return kSegue;
            a_.CategoriaComposta = Enc;
            return 0;
        case 'n':
            // "nos" is tested before the "n" forms because it is also a pronoun in its own right
            // and may follow an ending that is not nasal.
            if (Igual(p, "nos")) {
                a_.CategoriaComposta = Enc;
                return 0;
            }
            if (!Dentro(p, "no-nas")) return kSegue;
            // Without a nasal ending the "n" is dropped: "fala-no" becomes "fala-o".
            if (!TerminaNasal(v)) {
                Formata(a_.PalavraUnida, "%s-%s", v, p + 1);
                return SugereAjustado(9, 21);
            }
            a_.CategoriaComposta = Enc;
            return 0;
        case 'v':
            if (!Dentro(p, "vos")) return kSegue;
            a_.CategoriaComposta = Enc;
            return 0;
        default:
            return kSegue;
    }
}

int VerboComPronome::EncliseLosLas() {
    if (Dentro(p, "los-las")) {
        const char u = DoFim(v, 1), a = DoFim(v, 2), b = DoFim(v, 3);
        // After "a", or after a "u" that does not belong to "gu" or "qu", the final "i" needs its
        // accent: "atrai-lo" becomes "atraí-lo", while "segui-lo" stays.
        if (u == 'i' && (a == 'a' || (a == 'u' && b != 'g' && b != 'q'))) return SugereComUltima('\xED');
        // A nasal ending takes the "n" form instead: "falam-lo" becomes "falam-no".
        if (u == 'm' || (u == 'o' && a == '\xE3')) {
            Formata(a_.PalavraUnida, "%s-n%s", v, p + 1);
            return SugereAjustado(9, 21);
        }
        // The reverse case, an accent that is not needed: "partí-lo" becomes "parti-lo", and
        // "seguí-lo" becomes "segui-lo".
        if (u == '\xED' && ((a == 'u' && (b == 'g' || b == 'q')) || (a != 'u' && a != 'a')))
            return SugereComUltima('i');
    }
    // A "lo" form that passed the tests above is not accepted yet; the caller still has to rebuild
    // its infinitive.
    if (!Dentro(p, "lhes-lhos-lhas")) return kSegue;
    a_.CategoriaComposta = Enc;
    return 0;
}

// The verb rebuilt as its infinitive: the pronoun its types take.
int VerboComPronome::EncliseDoInfinitivo() {
    // A copy is needed because FormaEnclitica changes the verb it is given.
    char lema[PalavraComposta::kTamPalavraUnida] = "";
    if (item->Leituras && item->Leituras->Forma)
        std::snprintf(lema, sizeof lema, "%s", item->Leituras->Forma);
    char q[TextoItens::kMaxTextoItem + 2];
    std::snprintf(q, sizeof q, "-%s", p);
    if (Dentro(q, "-lhes-lhos-lhas-mos-mas-tos-tas") && SoTipoVerbo(VerboTransDir)) {
        a_.TipoErro = 5;
        // Dropping the first letter turns "mas" into "as", so "comprar" gives "comprá-las". When
        // this call fails it has not touched the lemma, so the alternatives below can still use
        // it.
        if (a_.FormaEnclitica(lema, p + 1, a_.PalavraUnida) == 1) return 21;
        Formata(a_.PalavraUnida, "%s-me\t%s-se\t%s-te", lema, lema, lema);
        return SugereAjustado(9, 21);
    }
    if (Dentro(q, "-los-las-no-nas") && SoTipoVerbo(VerboTransInd)) {
        Formata(a_.PalavraUnida, "%s-lh%s", lema, p + 1);
        a_.TipoErro = 5;
        return 21;
    }
    if (FuturoOuCondicional()) {
        a_.TipoErro = a_.FormaMesoclitica(lema, p, a_.PalavraUnida) == 1 ? 5 : 3;
        return 21;
    }
    // FormaEnclitica handles o, a, os and as, which need another form after an infinitive. It
    // refuses "lo", so "falá-lo", rebuilt as "falar", ends up accepted below.
    if (a_.FormaEnclitica(lema, p, a_.PalavraUnida) == 1) {
        a_.TipoErro = 5;
        return 21;
    }
    a_.CategoriaComposta = Enc;
    return 0;
}

// Verb, hyphen, pronoun, hyphen, ending.
int VerboComPronome::AnalisaMesoclise() {
    switch (a_.EhPronomeObliquo(i + 2)) {
        case 2: {
            // Two pronouns after a pronominal infinitive, as in "queixar-se-lhe": the last part is
            // no verb ending, so there is no mesoclisis to judge.
            if (a_.TemVerTempo(i, TempoInfinitivoPessoal) && Igual(p, "se") && Igual(e, "lhe") &&
                a_.TemVerTipo(i, VerboPron))
                return 0;
            Formata(a_.PalavraUnida, "%s%s", v, e);
            ListaDescr* lista = a_.Dono->Motor.MostraCategoria(a_.PalavraUnida);
            // The list passes to MesocliseConhecida, which hands it to the item; it must not be
            // freed here.
            return lista ? MesocliseConhecida(lista) : MesocliseDesconhecida();
        }
        case 3:
            return MesocliseReconstruida();
        default:
            return 22;
    }
}

// Verb and ending make no known word: the future or conditional form the
// ending names, with the pronoun put inside it.
int VerboComPronome::MesocliseDesconhecida() {
    // These defaults are already right for "ei"; the branches below change only what differs. "ás"
    // is first set to third person and then to second, and "eis" becomes second person plural.
    uint32_t tempo = TempoFuturoPresente, pessoa = PrimeiraPessoa, numero = NumeroSingular;
    if (Dentro(e, "eis-\xE1s-emos-\xE3o")) {
        if (e[0] == '\xE1') {
            pessoa = TerceiraPessoa;
            if (e[1] == 's') pessoa = SegundaPessoa, numero = NumeroSingular;
        } else if (e[0] == '\xE3') {
            pessoa = TerceiraPessoa, numero = NumeroPlural;
        } else if (e[0] == 'e') {
            if (e[1] == 'i' && e[2] == 's') pessoa = SegundaPessoa, numero = NumeroPlural;
            if (e[1] == 'm') numero = NumeroPlural;
        }
    } else if (Dentro(e, "ias-\xED" "amos-\xED" "eis-iam")) {
        tempo = TempoFuturoPreterito;
        if (e[0] == '\xED') {
            if (e[1] == 'a') numero = NumeroPlural;
            if (e[1] == 'e') pessoa = SegundaPessoa, numero = NumeroPlural;
        } else if (e[0] == 'i' && e[1] == 'a') {
            if (e[2] == 's') pessoa = SegundaPessoa;
            if (e[2] == 'm') pessoa = TerceiraPessoa, numero = NumeroPlural;
        }
    }
    char forma[128];
    // The verb is inflected and cut where the ending begins. For "fazer-me-ei", "farei" is cut to
    // "far" and gives "far-me-ei". An empty ending is kept out because it would match at the start
    // and leave no stem. If nothing can be built, TipoErro stays as it was.
    if (*e && a_.Dono->Motor.FlexionaVerbo(v, Ver, forma, static_cast<int>(tempo), static_cast<int>(numero),
                                              static_cast<int>(pessoa))) {
        if (char* corte = std::strstr(forma, e)) {
            *corte = '\0';
            Formata(a_.PalavraUnida, "%s-%s-%s", forma, p, e);
            a_.TipoErro = 5;
        }
    }
    return 22;
}

// Verb and ending make a known word, which becomes the verb's readings.
int VerboComPronome::MesocliseConhecida(ListaDescr* lista) {
    char lema[PalavraComposta::kTamPalavraUnida] = "";
    // The lemma must be copied before the next lines free the readings it comes from.
    a_.CopiaLema(i, Ver, lema);
    a_.Dono->Motor.LiberaCategoria(&item->Leituras);
    item->Leituras = lista;
    TerminacaoAvulsa();
    // "se" goes only with the third person, so both third-person conditionals are offered.
    if (Igual(p, "se") && !a_.TemVerPessoa(i, TerceiraPessoa)) {
        Formata(a_.PalavraUnida, "%s-se-ia\t%s-se-iam", lema, lema);
        return SugereAjustado(9, 22);
    }
    if (FuturoOuCondicional()) return AlternativasMesoclise(lema);
    if (e[0] != 'a') return 22;
    // The ending lost its accent: "a" for "á", "ao" for "ão".
    Item* fim = a_.Dono->PegaItem(i + 4);
    // This writes into the item's text, to which e points, so the next line already joins the
    // corrected ending. "falar-me-a" reads as "falara", which is no future; with "á" it becomes
    // "falará", and FormaMesoclitica then offers "falar-me-á". The result stays 22 because the
    // word as written lacks the accent.
    fim->Texto[0] = e[1] == 'o' ? '\xE3' : '\xE1';
    char sugestao[PalavraComposta::kTamPalavraUnida];
    Formata(sugestao, "%s%s", v, e);
    if (a_.Sugestao) std::snprintf(a_.Sugestao, PalavraComposta::kTamSugestao, "%s", sugestao);
    if (ListaDescr* outra = a_.Dono->Motor.MostraCategoria(sugestao)) {
        a_.Dono->Motor.LiberaCategoria(&item->Leituras);
        item->Leituras = outra;
        if (FuturoOuCondicional()) {
            a_.CategoriaComposta = Mes;
            if (a_.FormaMesoclitica(sugestao, p, a_.PalavraUnida) == 1) a_.TipoErro = 5;
        }
    }
    return 22;
}

// A pronoun of the third kind: the verb part rebuilt as its infinitive.
int VerboComPronome::MesocliseReconstruida() {
    // With five items the ending is added to the rebuilt verb, so "falá-lo-ei" is looked up as
    // "falarei". A zero is told apart by a second call, as in AnalisaEnclise.
    const int r = a_.ReconstroiInfinitivo();
    if (r == 0) {
        if (a_.ReconstroiInfinitivo()) {
            Formata(a_.PalavraUnida, "%s-%s-%s", item->Texto, p, e);
            SugereAjustado(9, 22);
        }
        return 22;
    }
    TerminacaoAvulsa();
    if (!FuturoOuCondicional()) return 22;
    char lema[PalavraComposta::kTamPalavraUnida] = "";
    // The item now has the readings of the full form, so the infinitive for the suggestions is
    // taken from their lemma.
    a_.CopiaLema(i, Ver, lema);
    return AlternativasMesoclise(lema);
}

// Undoes the loss of a final "r" or "s" before the pronoun and looks the result up. It can change
// the item in two ways: a wrong accent on the last letter is corrected in its text (result 0), or
// its readings are replaced (result 2).
int PalavraComposta::ReconstroiInfinitivo() {
    const int i = ItemAtual;
    Item* item = Dono->PegaItem(i);
    if (!item || !item->Texto) return 0;
    char w[kTamReconstrucao];
    std::snprintf(w, sizeof w, "%s", item->Texto);
    // Stored texts are cut to 35 characters; the source length may be longer.
    size_t n = std::strlen(w);
    if (item->Comprimento < n) n = item->Comprimento;
    if (n == 0) return 0;
    w[n] = '\0';
    // The second and third letters from the end, with zero standing for a letter that is not
    // there.
    const char a = n >= 2 ? w[n - 2] : '\0', b = n >= 3 ? w[n - 3] : '\0';
    auto acrescenta = [&](char c) {
        const size_t m = std::strlen(w);
        if (m + 1 < sizeof w) {
            w[m] = c;
            w[m + 1] = '\0';
        }
    };
    switch (w[n - 1]) {
        case 'i':
            if ((a == 'u' && b != 'g' && b != 'q') || a == 'a') {
                item->Texto[n - 1] = '\xED';
                return 0;
            }
            // After "e" the lost letter is "s" ("amei-lo" from "ameis"); otherwise it is "r"
            // ("segui-lo" from "seguir").
            acrescenta(a == 'e' ? 's' : 'r');
            break;
        case 'o':
            // A gerund is already complete, as is a participle below, so neither gets a letter.
            // Other forms in "o", "a" and "e" fall through to the added "s": "amamo" becomes
            // "amamos".
            if (TemVerTempo(i, TempoGerundio)) return 1;
            [[fallthrough]];
        case 'a':
            if (TemVerTempo(i, TempoParticipio)) return 1;
            [[fallthrough]];
        case 'e':
            acrescenta('s');
            break;
        // A stressed final vowel loses its accent and regains the "r": "falá" gives "falar",
        // "vendê" gives "vender", "compô" gives "compor".
        case '\xE1': w[n - 1] = 'a'; acrescenta('r'); break;
        case '\xEA': w[n - 1] = 'e'; acrescenta('r'); break;
        case '\xF4': w[n - 1] = 'o'; acrescenta('r'); break;
        case '\xED':
            // Here the accent is wrong: "partí" is corrected to "parti" in the item, and a second
            // call then rebuilds "partir". In "construí" it is right, so the code goes on to
            // "construir".
            if (a != 'a' && (a != 'u' || b == 'g' || b == 'q')) {
                item->Texto[n - 1] = 'i';
                return 0;
            }
            w[n - 1] = 'i';
            acrescenta('r');
            break;
        default:
            return EhVer(i) ? 1 : 0;
    }
    if (ItensUnidos == 5) {
        const Item* fim = Dono->PegaItem(i + 4);
        if (fim && fim->Texto) std::strncat(w, fim->Texto, sizeof w - std::strlen(w) - 1);
    }
    ListaDescr* lista = Dono->Motor.MostraCategoria(w);
    if (!lista) {
        // From here on PalavraUnida holds the word that was not found instead of the joined one.
        // The item keeps its readings, since they are replaced only after a successful lookup.
        AjustaCaixa(PalavraUnida, w);
        std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", w);
        return 0;
    }
    Dono->Motor.LiberaCategoria(&item->Leituras);
    item->Leituras = lista;
    return 2;
}

int PalavraComposta::FormaEnclitica(char* verbo, const char* pronome, char* saida) {
    if (!Dentro(pronome, "as-os")) return 0;
    saida[0] = '\0';
    const size_t n = std::strlen(verbo);
    const char u = n ? verbo[n - 1] : '\0', a = n >= 2 ? verbo[n - 2] : '\0';
    // Nasal endings keep the verb whole and put "n" before the pronoun: "dão" and "o" give
    // "dão-no".
    if ((u == 'e' || u == 'm' || u == 'o') &&
        (a == '\xE3' || a == '\xEA' || a == '\xF5' || a == 'a' || a == 'e')) {
        Formata(saida, "%s-n%s", verbo, pronome);
    } else if (u == 'r' || u == 's' || u == 'z') {
        if (n >= 2) {
            switch (a) {
                case 'a': verbo[n - 2] = '\xE1'; break;
                case 'e': verbo[n - 2] = '\xEA'; break;
                case 'i': verbo[n - 2] = '\xED'; break;
                // Before a lost "s" the "o" takes no accent: "falamos" gives "falamo-lo", but
                // "compor" gives "compô-lo".
                case 'o': if (u != 's') verbo[n - 2] = '\xF4'; break;
                default: break;
            }
        }
        // The final consonant is cut in the caller's buffer, and the pronoun gains an "l": "faz"
        // and "o" give "fá-lo".
        verbo[n - 1] = '\0';
        Formata(saida, "%s-l%s", verbo, pronome);
    }
    if (!saida[0]) return 0;
    if (Dono->Motor.PalavraErrada(saida, static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) != 0) {
        // A form the spelling check rejects is offered as two words.
        for (int k = 0; k < 35 && saida[k]; ++k) {
            if (saida[k] == '-') {
                saida[k] = ' ';
                break;
            }
        }
    }
    return 1;
}

// The first verb reading supplies lemma, tense, person and number. For "falarei", "me" gives
// "falar-me-ei", while "o" needs the accented stem and gives "falá-lo-ei".
int PalavraComposta::FormaMesoclitica(const char* verbo, const char* pronome, char* saida) {
    ListaDescr* lista = Dono->Motor.ConsultaCategoria(Ver, verbo);
    if (!lista) return 0;
    bool feita = false;
    const AtributosVer* v = static_cast<const AtributosVer*>(lista->Atributos);
    const char* fim = v ? TerminacaoMesoclise(v->TempoForma, v->Pessoa, v->Numero) : nullptr;
    const char* lema = lista->Lema ? lista->Lema : "";
    if (fim) {
        if (Dentro(pronome, "os-as")) {
            char raiz[kTamPalavraUnida];
            std::snprintf(raiz, sizeof raiz, "%s", lema);
            const size_t n = std::strlen(raiz);
            if (n >= 2) raiz[n - 2] = Acentua(raiz[n - 2]);
            if (n) raiz[n - 1] = '\0';
            Formata(saida, "%s-l%s-%s", raiz, pronome, fim);
        } else {
            Formata(saida, "%s-%s-%s", lema, pronome, fim);
        }
        feita = true;
    }
    // The lemma points into this list, so it may be freed only once the form has been written.
    Dono->Motor.LiberaCategoria(&lista);
    if (!feita) return 0;
    // When the spelling check refuses the form the result is 0, but the output buffer has already
    // been overwritten.
    return Dono->Motor.PalavraErrada(saida, static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) == 0 ? 1
                                                                                                                : 0;
}

}  // namespace cotejo
