// Compound nouns and adjectives: which elements a compound is made of, its
// category, and whether its elements inflect as such compounds must.
#include <cstdio>
#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "base/Caracteres.h"
#include "word_analysis/PalavraComposta.h"

namespace cotejo {

namespace {

// A verdict given in advance: on a match, tipo, erro and subcodigo go to TipoComposta, ItemErro
// and SubcodigoMensagem. The hyphen is an item too, so offset 2 is the second element and 0 the
// first.
struct ParFixo {
    const char* primeiro;
    const char* segundos;  // '|'-separated; null: any second element
    uint32_t tipo;
    int erro;  // offset of the element in error from the first
    uint32_t subcodigo;
};

// Pairs written wrongly in a way the rules would accept.
const ParFixo kParesFixos[] = {
    {"conta", "giro", 2, 2, 7},
    {"guarda", "costa|m\xF3vel|livro", 2, 2, 7},
    {"guardas", nullptr, 2, 0, 1},
    {"lan\xE7" "a", "chama", 2, 2, 7},
    {"limpa", "trilho", 2, 2, 7},
    {"p\xE1ra", "queda|raio", 2, 2, 7},
    {"p\xFA" "blica", "formas", 1, 0, 4},
    {"pesa", "carta", 2, 2, 7},
    {"porta", "avi\xE3o|carta|chap\xE9u|cigarro|escova|j\xF3ia|luva|mala|seio|toalha", 2, 2, 7},
    {"quebra", "gelo|noz", 2, 2, 7},
    {"tira", "d\xFAvida|teima", 2, 2, 7},
    {"toca", "disco|fita", 2, 2, 7},
};

// Whole entries are compared, length first, so "cart" does not match "carta". For "raio" in
// "queda|raio", the first entry has 5 letters against 4 and is passed over; the second matches.
bool NaLista(const char* palavra, const char* lista) {
    const size_t n = std::strlen(palavra);
    for (const char* p = lista; *p;) {
        const char* fim = std::strchr(p, '|');
        const size_t m = fim ? static_cast<size_t>(fim - p) : std::strlen(p);
        if (m == n && std::strncmp(p, palavra, n) == 0) return true;
        if (!fim) break;
        p = fim + 1;
    }
    return false;
}

// A colour lemma occurs anywhere inside its first letter's list.
bool EhCor(const char* lema) {
    // An empty lemma takes the default branch and is no colour; strstr would find an empty string
    // in any list.
    const char* lista = nullptr;
    switch (lema[0]) {
        case 'a': lista = "amarelo-anil-azul"; break;
        case 'b': lista = "branco"; break;
        case 'c': lista = "cinza"; break;
        case 'l': lista = "laranja-lil\xE1s"; break;
        case 'm': lista = "marrom"; break;
        case 'p': lista = "preto"; break;
        case 'v': lista = "verde-vermelho"; break;
        default: return false;
    }
    return std::strstr(lista, lema) != nullptr;
}

// A step whose rules do not apply: the next one goes on.
constexpr int kSegue = -1;

}  // namespace

// Gives 1 when the elements form a compound and agree, otherwise 0. Elements stand at i and i + 2,
// with the hyphen between them. The steps hand their findings on through the members reset here,
// so a value left from the previous word would distort the verdict.
int PalavraComposta::VerificaFlexaoComposta() {
    SubcodigoMensagem = 0;
    ItemErro = 0;
    TipoComposta = 0;
    ItensUnidos = 0;
    TipoElemento = 0;
    CategoriaComposta = 0;
    const int i = ItemAtual;
    const Item* primeiro = ItemDoTexto(i);
    const Item* segundo = ItemDoTexto(i + 2);
    const char* p1 = primeiro && primeiro->Texto ? primeiro->Texto : "";
    const char* p2 = segundo && segundo->Texto ? segundo->Texto : "";
    if (CompostaFixa(p1, p2)) return 0;
    // Each class's rules in turn, while none has found agreeing elements.
    int r = CompostaDeSubstantivo();
    // A step that returns 0 or 1 ends the search; kSegue alone lets the next one try. TipoComposta
    // survives a step that failed, so a later step that applies but defines no type tests the
    // earlier type again, with its own TipoElemento.
    if (r == kSegue) r = CompostaDeAdjetivo();
    if (r == kSegue) r = CompostaDeNumeral();
    if (r == kSegue) r = CompostaDeVerbo(p2);
    if (r == kSegue) r = CompostaDeAdverbio();
    if (r == kSegue) r = CompostaDeSigla();
    if (r == kSegue) r = CompostaDeNome();
    if (r != kSegue) return r;
    // No step recognised the pair of classes, which is a different error from a known compound
    // whose elements disagree. There is no form to propose, so the suggestion is emptied.
    if (TipoComposta == 0) {
        if (Sugestao) Sugestao[0] = 0;
        if (Mensagem)
            std::snprintf(Mensagem, kTamMensagem, "<%s> n\xE3o segue regras de forma\xE7\xE3o de palavra composta.",
                          PalavraUnida);
        TipoErro = 7;
        return 0;
    }
    // Here a type was found but its elements disagreed. ItemErro and SubcodigoMensagem hold the
    // result of the last agreement test, which may come from a later step than the one that set
    // the type.
    if (SubcodigoMensagem == 0) return 1;
    TipoErro = 1;
    return 0;
}

// Pairs and words with a verdict of their own: true when decided (result 0).
bool PalavraComposta::CompostaFixa(const char* p1, const char* p2) {
    // Runs before the class steps because it may settle the word without them, and because its
    // last part reorders the readings they look at. That part returns false, so the ordinary rules
    // still follow.
    const int i = ItemAtual;
    for (const ParFixo& par : kParesFixos) {
        // A pair that fails here may match a later row or go on to the rules. "porta" with "luva"
        // matches: type 2, error at i + 2, subcode 7.
        if (std::strcmp(p1, par.primeiro) != 0 || (par.segundos && !NaLista(p2, par.segundos))) continue;
        TipoComposta = par.tipo;
        ItemErro = i + par.erro;
        SubcodigoMensagem = par.subcodigo;
        CategoriaComposta = Sub;
        ItensUnidos = 2;
        TipoErro = 1;
        return true;
    }
    // Plural "águas" needs a second element that can be plural. Subcode 4 on the first element is
    // what the agreement test gives for type 1.
    if (std::strcmp(p1, "\xE1guas") == 0 && TemPlural(i + 2) == 0) {
        TipoComposta = 1;
        ItemErro = i;
        SubcodigoMensagem = 4;
        CategoriaComposta = Sub;
        ItensUnidos = 2;
        TipoErro = 1;
        return true;
    }
    if (std::strcmp(p1, "surdo") == 0 && std::strcmp(p2, "mudos") == 0) {
        TipoComposta = 2;
        ItensUnidos = 2;
        char s[] = "surdos-mudos";
        // AjustaCaixa takes the word as written, so it has to run before PalavraUnida is
        // overwritten with the corrected form.
        AjustaCaixa(PalavraUnida, s);
        if (Sugestao) std::snprintf(Sugestao, kTamSugestao, "%s", s);
        std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", s);
        CategoriaComposta = Adj;
        TipoErro = 2;
        return true;
    }
    // "político-" compounds are adjectives whatever the lexicon lists first.
    if (std::strncmp(p1, "pol\xEDtic", 7) == 0 && EhAdj(i) != 0) {
        // Readings ahead of the adjective are dropped, so the class steps find the adjective at
        // the head. The EhAdj test above ensures there is one to stop at. Each reading is unlinked
        // before release, which keeps the rest of the list attached to the item. The seven bytes
        // compared also cover "política" and the plurals.
        Item* primeiro = ItemDoTexto(i);
        while (primeiro->Leituras && primeiro->Leituras->Categoria != Adj) {
            Descritor* d = primeiro->Leituras;
            primeiro->Leituras = d->Proximo;
            d->Proximo = nullptr;
            Dono->Motor.LiberaDescritor(d);
        }
    }
    return false;
}

// ItensUnidos is the distance from the first to the last element, hyphens counted: 2 for two
// elements, 4 when a third one is joined.
void PalavraComposta::DefineComposta(uint32_t tipo, uint32_t categoria) {
    TipoComposta = tipo;
    ItensUnidos = 2;
    CategoriaComposta = categoria;
}

// -1 stops the rules (a third element the lexicon does not hold), 1 a
// third element follows, 0 none.
int PalavraComposta::TerceiroElemento() {
    // The third element must touch its hyphen: with the hyphen at position 12 the word has to
    // begin at 13. On -1 the callers return 0 at once, without setting TipoErro.
    const int i = ItemAtual;
    const Item* h = ItemDoTexto(i + 3);
    const Item* e = i + 4 <= Dono->NumItens ? Dono->PegaItem(i + 4) : nullptr;
    if (!h || !e || h->TipoItem != ITEM_HIFEN || e->Inicio != h->Inicio + 1) return 0;
    if (!e->Leituras || e->Leituras->Categoria == Ind) {
        ItensUnidos = 5;
        return -1;
    }
    return 1;
}

// After a rule that applied: true when its type's elements agree.
bool PalavraComposta::ElementosConcordam() {
    // With no type there is nothing to compare, and the subcode of an earlier step is kept.
    if (TipoComposta == 0) return false;
    SubcodigoMensagem = static_cast<uint32_t>(ConcordanciaElementosComposta());
    return SubcodigoMensagem == 0;
}

int PalavraComposta::CompostaDeSubstantivo() {
    const int i = ItemAtual;
    // Ordinals, fractional ordinals and acronyms without attributes are left to their own steps,
    // even when they also read as nouns.
    if (EhSub(i) != 1 || TemNumTipo(i, NumeralOrdinal) != 0 || TemNumTipo(i, NumeralFracionarioOrdinal) != 0 ||
        EhSiglaSemRegistro(i) != 0)
        return kSegue;
    TipoElemento = Sub;
    if (EhSub(i + 2) != 0) {
        DefineComposta(3, Sub);
        // Two plurals are accepted here because type 3 requires a singular last element:
        // "couves-flores" passes on this line, "couves-flor" through the type 3 test.
        if (TemSubNumero(i, NumeroPlural) && TemSubNumero(i + 2, NumeroPlural)) return 1;
    } else if (EhAdj(i + 2) == 1 || TemVerTempo(i + 2, TempoParticipio)) {
        DefineComposta(1, Sub);
    } else if (EhPre(i + 2) != 0) {
        // In "pé-de-moleque" the noun at i + 4 completes the compound. Type 3 then tests that
        // noun, so the first may be plural, as in "pés-de-moleque". Without a third element no
        // type is set.
        const int t = TerceiroElemento();
        if (t < 0) return 0;
        if (t > 0 && EhSub(i + 4) != 0) {
            TipoComposta = 3;
            ItensUnidos = 4;
            CategoriaComposta = Sub;
        }
    } else if (EhAdv(i + 2) != 0) {
        DefineComposta(2, Sub);
    }
    return ElementosConcordam() ? 1 : kSegue;
}

// An adjective or a participle.
int PalavraComposta::CompostaDeAdjetivo() {
    const int i = ItemAtual;
    if (EhAdj(i) != 1 && !TemVerTempo(i, TempoParticipio)) return kSegue;
    TipoElemento = Adj;
    if (EhAdj(i + 2) == 1 || TemVerTempo(i + 2, TempoParticipio)) {
        // Type 2 tests the first adjective, which must be masculine singular, while the last one
        // inflects freely: "político-sociais" agrees, "políticos-sociais" gives subcode 2.
        DefineComposta(2, Adj);
        const int t = TerceiroElemento();
        if (t < 0) return 0;
        if (t > 0 && (EhAdj(i + 4) == 1 || TemVerTempo(i + 4, TempoParticipio))) ItensUnidos = 4;
    } else if (EhSub(i + 2) != 0) {
        DefineComposta(1, Adj);
        char lema[128];  // a lexicon entry holds at most 98 characters
        // A colour before a noun takes type 5, where both elements must be singular, instead of
        // the gender and number agreement of type 1: "verde-limão" passes, "verdes-limão" gives
        // subcode 6. If no lemma is copied, the buffer is not read and type 1 stays.
        if (CopiaLema(i, Adj, lema) && EhCor(lema)) TipoComposta = 5;
    } else if (EhAdv(i + 2) != 0) {
        // TipoElemento becomes Adv because type 3 tests the second element, and an adverb has no
        // inflection to check.
        DefineComposta(3, Adj);
        TipoElemento = Adv;
    } else if (EhSigla(i + 2) == 1) {
        DefineComposta(2, Adj);
    }
    return ElementosConcordam() ? 1 : kSegue;
}

// An ordinal or a fractional ordinal numeral.
int PalavraComposta::CompostaDeNumeral() {
    const int i = ItemAtual;
    if (!TemNumTipo(i, NumeralOrdinal) && !TemNumTipo(i, NumeralFracionarioOrdinal)) return kSegue;
    TipoElemento = Num;
    // Type 1 makes the numeral agree with its noun: "primeira" with "dama" passes, "primeira" with
    // "damas" gives subcode 4.
    if (EhSub(i + 2) == 1) DefineComposta(1, Sub);
    return ElementosConcordam() ? 1 : kSegue;
}

int PalavraComposta::CompostaDeVerbo(const char* p2) {
    const int i = ItemAtual;
    if (EhVer(i) != 1) return kSegue;
    TipoElemento = Ver;
    // Without a conjunction the second element decides: a noun gives type 2, which tests the
    // verb's form, and a verb gives type 4. With one, as in "leva-e-traz", the second verb is
    // sought at i + 4.
    if (TipoConCoordenativa(i + 2) == 0) {
        if (EhSub(i + 2) != 0 && std::strcmp(p2, "l\xE3") != 0)
            DefineComposta(2, Sub);
        else if (EhVer(i + 2) == 1)
            DefineComposta(4, Sub);
    } else {
        const int t = TerceiroElemento();
        if (t < 0) return 0;
        if (t > 0 && EhVer(i + 4) == 1) {
            TipoComposta = 4;
            ItensUnidos = 4;
            CategoriaComposta = Sub;
        }
    }
    return ElementosConcordam() ? 1 : kSegue;
}

int PalavraComposta::CompostaDeAdverbio() {
    const int i = ItemAtual;
    if (EhAdv(i) == 0) return kSegue;
    // VerificaElementoComposta has no test for Adv, so finding an adjective, participle or noun
    // after the adverb is enough for agreement.
    TipoElemento = Adv;
    if (EhAdj(i + 2) == 1 || TemVerTempo(i + 2, TempoParticipio))
        DefineComposta(2, Adj);
    else if (EhSub(i + 2) != 0)
        DefineComposta(2, Sub);
    return ElementosConcordam() ? 1 : kSegue;
}

// An acronym without attributes.
int PalavraComposta::CompostaDeSigla() {
    const int i = ItemAtual;
    if (EhSiglaSemRegistro(i) == 0) return kSegue;
    // As with adverbs, no form is tested for Sig2. The compound takes its category from the second
    // element.
    TipoElemento = Sig2;
    if (EhSub(i + 2) != 0)
        DefineComposta(2, Sub);
    else if (EhAdj(i + 2) == 1 || TemVerTempo(i + 2, TempoParticipio))
        DefineComposta(2, Adj);
    else if (EhVer(i + 2) == 1)
        DefineComposta(2, Ver);
    return ElementosConcordam() ? 1 : kSegue;
}

// A proper noun, an abbreviation or an acronym: the second element names it further.
int PalavraComposta::CompostaDeNome() {
    const int i = ItemAtual;
    const struct {
        bool aplica;
        uint32_t categoria;
    } nomes[] = {{EhNom(i) != 0, Nom}, {EhAbrev(i) == 1, Abrev}, {EhSigla(i) == 1, Sig}};
    // A word may be more than one of these; the next is tried when the previous one gave no
    // agreement. TipoElemento 0 has no form test, so the type 2 set here agrees, and the category
    // is that of the first element.
    for (const auto& n : nomes) {
        if (!n.aplica) continue;
        TipoElemento = 0;
        if (EhNom(i + 2) != 0 || EhAbrev(i + 2) == 1 || EhSigla(i + 2) == 1) DefineComposta(2, n.categoria);
        if (ElementosConcordam()) return 1;
    }
    return kSegue;
}

int PalavraComposta::ConcordanciaElementosComposta() {
    // k is the last element, i + 2 or i + 4. The result is 0 for agreement or the subcode of the
    // message.
    const int i = ItemAtual;
    const int k = i + ItensUnidos;
    auto numeroConcorda = [&](int a, int b) {
        // Two words agree when they share at least one number, so a word that is both singular and
        // plural agrees with either. Gender is compared in the same way, separately.
        return (TemPlural(a) && TemPlural(b)) || (TemSingular(a) && TemSingular(b));
    };
    auto generoConcorda = [&](int a, int b) {
        return (TemMasculino(a) && TemMasculino(b)) || (TemFeminino(a) && TemFeminino(b));
    };
    switch (TipoComposta) {
        case 1:
            if (numeroConcorda(i, k) && generoConcorda(i, k)) return 0;
            ItemErro = i;
            return 4;
        case 2:
            // ItemErro is also the input of VerificaElementoComposta, so it must be set before the
            // call: the first element for type 2, the last for type 3. It keeps that value even
            // when the test succeeds.
            ItemErro = i;
            return VerificaElementoComposta();
        case 3:
            ItemErro = k;
            return VerificaElementoComposta();
        case 4:
            // A first verb with no infinitive reading is accepted without comparing it with the
            // other verb.
            if (TemVerTempo(i, TempoInfinitivoPessoal) == 0) return 0;
            ItemErro = k;
            if (!numeroConcorda(i, k)) return 5;
            for (uint32_t p = 1; p <= 3; ++p)
                if ((TemVerPessoa(i, p) != 0) == (TemVerPessoa(i + 2, p) != 0)) return 0;
            return 5;
        case 5:
            if (TemSingular(i) && TemSingular(k)) return 0;
            ItemErro = i;
            return 6;
        default:
            return 0;
    }
}

int PalavraComposta::VerificaElementoComposta() {
    // The class tested is TipoElemento, set by the step that ran last, not one read from the item.
    // A verb must have a third person singular: "arranha" passes, "arranham" gives 3. Classes not
    // listed here pass.
    const int e = ItemErro;
    switch (TipoElemento) {
        case Adj: return TemAdjGenero(e, GeneroMasculino) && TemAdjNumero(e, NumeroSingular) ? 0 : 2;
        case Sub: return TemSubNumero(e, NumeroSingular) ? 0 : 1;
        case Ver: return TemVerPessoa(e, TerceiraPessoa) && TemVerboComNumero(e, NumeroSingular) ? 0 : 3;
        default: return 0;
    }
}

}  // namespace cotejo
