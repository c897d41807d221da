// Hyphenated words: the lexicon decides how much of a hyphenated chain is
// one item.
#include "interface/Verificador.h"
#include "review/AnaliseTexto.h"
#include "review/CriaDescritor.h"
#include "review/Item.h"
#include "review/Segmentador.h"
#include "spelling/Caracteres.h"

namespace cotejo {

namespace {

constexpr uint32_t kInd = 0, kVer = 5, kPro = 12, kSig = 13, kCtr = 15, kEnc = 16, kMes = 17;
constexpr int kMaxDigitosCodigo = 33;

// Gives null for an empty list.
Descritor* Ultimo(ListaDescr* l) {
    while (l && l->Proximo) l = l->Proximo;
    return l;
}

ListaDescr* Componentes(const Descritor* d) { return static_cast<AtributosComposto*>(d->Atributos)->Componentes; }
void DefineComponentes(Descritor* d, ListaDescr* l) { static_cast<AtributosComposto*>(d->Atributos)->Componentes = l; }

// Tells whether Atributos may be read as AtributosComposto; Componentes casts without testing, so
// a reading of unknown category has to pass here first.
bool Composto(const Descritor* d) {
    return d && d->Atributos && (d->Categoria == kCtr || d->Categoria == kEnc || d->Categoria == kMes);
}

// The first reading of a list, detached from the rest, which stays in l.
Descritor* Destaca(ListaDescr*& l) {
    // l must not be empty, since its head is read at once. The caller then owns the detached
    // reading and l owns the rest.
    Descritor* d = l;
    l = d->Proximo;
    d->Proximo = nullptr;
    return d;
}

}  // namespace

// Expects the word before the hyphen in texto_ and Posicao on the hyphen. It looks up the first
// hyphenated pair, then the whole chain, and falls back to the longest accepted prefix when the
// chain is unknown.
void Segmentador::LeHifenizada() {
    Item* it = Atual();
    // "f-12" becomes one item of length 4. Digits past kMaxDigitosCodigo are left for the next
    // scan.
    if (texto_ == "f" && Digito(Car(Posicao + 1))) {
        it->TipoItem = ITEM_ABREV;
        texto_.push_back('-');
        ++Posicao;
        for (int n = 0; n < kMaxDigitosCodigo && Digito(Car(Posicao)); ++n)
            texto_.push_back(static_cast<char>(Car(Posicao++)));
        it->Comprimento = static_cast<uint32_t>(texto_.size());
        FazLeitura(1);
        return;
    }
    it->TipoItem = ITEM_PALAVRA;
    const std::size_t tamPalavra = texto_.size();
    std::string cadeia = texto_;
    // k reads ahead while Posicao stays put; Posicao moves to k only when a longer piece is
    // accepted, so a rejected tail is scanned again as later items.
    uint64_t k = Posicao;
    auto acrescentaParte = [&]() {
        cadeia.push_back('-');
        for (unsigned char c = Car(++k); c && EhLetra(c); c = Car(++k))
            cadeia.push_back(static_cast<char>(ConverteMinuscula(c)));
    };
    acrescentaParte();

    // How many characters of cadeia are accepted so far: the first word alone, until the pair is
    // found in the lexicon.
    std::size_t provisorio = tamPalavra;
    {
        std::string candidato = cadeia;
        ListaDescr* r = ConsultaPalavra(candidato, true);
        // A first reading of kInd counts as not found. For an accepted pair, provisorio, Posicao
        // and Comprimento must move together, or the item's text and its span would disagree.
        if (r && r->Categoria != kInd) {
            provisorio = cadeia.size();
            Posicao = static_cast<uint32_t>(k);
            it->Comprimento = static_cast<uint32_t>(cadeia.size());
        }
        VerificadorGlobal.LiberaCategoria(&r);
    }
    while (Car(k) == '-') acrescentaParte();

    texto_ = cadeia;
    it->Leituras = ConsultaPalavra(texto_);
    // A null result is a failure, unlike kInd, which is an answer.
    if (!it->Leituras) {
        texto_.resize(provisorio);
        Falha();
        return;
    }
    switch (it->Leituras->Categoria) {
        case kInd: {
            texto_.resize(provisorio);
            // The chain's readings are released before the prefix is looked up, as that lookup
            // fills the same field.
            VerificadorGlobal.LiberaCategoria(&it->Leituras);
            if (!ConsultaAtual()) return;
            bool depoisHifen = it->Inicio > 0 && Car(it->Inicio - 1) == '-';
            // The acronym test below is for an unknown prefix whose item does not itself begin
            // right after a hyphen.
            if (it->Leituras->Categoria != kInd || depoisHifen) return;
            // An acronym after the hyphen keeps the chain whole.
            std::string resto = cadeia.substr(tamPalavra + 1);
            // A chain that ends in its hyphen has nothing after it to look up.
            if (resto.empty()) return;
            ListaDescr* rr = ConsultaPalavra(resto, true);
            if (!rr) {
                Falha();
                return;
            }
            // Text, position and length grow to the whole chain, while the readings stay those
            // found for the prefix.
            if (rr->Categoria == kSig) {
                texto_ = cadeia;
                Posicao = static_cast<uint32_t>(k);
                it->Comprimento = static_cast<uint32_t>(cadeia.size());
            }
            VerificadorGlobal.LiberaCategoria(&rr);
            return;
        }
        // The enclitic form gets its extra reading first, then takes the whole chain like the
        // other known categories.
        case kEnc:
            LeituraEnclitica(cadeia, provisorio);
            [[fallthrough]];
        default:
            Posicao = static_cast<uint32_t>(k);
            it->Comprimento = static_cast<uint32_t>(k - it->Inicio);
            return;
    }
}

// Pairs the verb's own reading with the pronoun's in a hand-made reading
// appended to the enclitic form's readings.
void Segmentador::LeituraEnclitica(const std::string& cadeia, std::size_t provisorio) {
    Item* it = Atual();
    // The accepted prefix: the first word, or the first pair when that was known.
    std::string v = cadeia.substr(0, provisorio);
    ListaDescr* rv = ConsultaPalavra(v, true);
    if (rv && rv->Categoria == kVer) {
        if (Descritor* novo = CriaDescritor(cadeia.c_str(), kEnc)) {
            // The last reading is found before novo is linked, because its components supply the
            // pronoun below. The list is not empty: LeHifenizada has already read its head.
            Descritor* anterior = Ultimo(it->Leituras);
            anterior->Proximo = novo;
            // The verb reading passes from rv to novo; rv keeps the others for the release at the
            // end.
            DefineComponentes(novo, Destaca(rv));
            const Descritor* pronome =
                Composto(anterior) && Componentes(anterior) ? Componentes(anterior)->Proximo : nullptr;
            // The second component of the earlier reading is taken as the pronoun; its form is
            // looked up anew so that novo gets a reading of its own.
            if (pronome && pronome->Forma) {
                std::string p = pronome->Forma;
                ListaDescr* rp = ConsultaPalavra(p, true);
                if (rp && rp->Categoria != kInd) {
                    while (rp && rp->Categoria != kPro) VerificadorGlobal.LiberaDescritor(Destaca(rp));
                    // Readings ahead of the first kPro one have been freed by now; rp is null if
                    // there was none.
                    if (rp) Componentes(novo)->Proximo = Destaca(rp);
                }
                VerificadorGlobal.LiberaCategoria(&rp);
            }
        }
    }
    // Frees what was not detached, also when the first reading was no verb.
    VerificadorGlobal.LiberaCategoria(&rv);
}

}  // namespace cotejo
