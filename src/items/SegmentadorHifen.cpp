// Hyphenated words: the lexicon decides how much of a hyphenated chain is
// one item.
#include <cstring>

#include "checker/Verificador.h"
#include "items/CadeiaHifen.h"
#include "items/TextoItens.h"
#include "items/CriaDescritor.h"
#include "items/Item.h"
#include "items/Segmentador.h"
#include "base/Caracteres.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

namespace {

constexpr int kMaxDigitosCodigo = 33;

Descritor* Ultimo(ListaDescr* l) {
    while (l && l->Proximo) l = l->Proximo;
    return l;
}

ListaDescr* Componentes(const Descritor* d) { return static_cast<AtributosComposto*>(d->Atributos)->Componentes; }
void DefineComponentes(Descritor* d, ListaDescr* l) { static_cast<AtributosComposto*>(d->Atributos)->Componentes = l; }

bool Composto(const Descritor* d) {
    return d && d->Atributos && (d->Categoria == Ctr || d->Categoria == Enc || d->Categoria == Mes);
}

// The first reading of a list, detached from the rest, which stays in l.
Descritor* Destaca(ListaDescr*& l) {
    Descritor* d = l;
    l = d->Proximo;
    d->Proximo = nullptr;
    return d;
}

bool MesmoVerbo(const Descritor* a, const Descritor* b) {
    const auto* x = static_cast<const AtributosVer*>(a->Atributos);
    const auto* y = static_cast<const AtributosVer*>(b->Atributos);
    return std::strcmp(a->Lema, b->Lema) == 0 && x->TempoForma == y->TempoForma && x->Pessoa == y->Pessoa &&
           x->Numero == y->Numero;
}

// The verb readings that the enclitic and mesoclitic readings of a list
// embed, looked up again by the verb's form so that an infinitive keeps every
// person; null when there are none.
ListaDescr* VerbosEmbutidos(Verificador& motor, const ListaDescr* lista) {
    ListaDescr* saida = nullptr;
    for (const Descritor* d = lista; d; d = d->Proximo) {
        if ((d->Categoria != Enc && d->Categoria != Mes) || !d->Atributos) continue;
        const Descritor* v = Componentes(d);
        if (!v || v->Categoria != Ver || !v->Forma || !v->Lema || !v->Atributos) continue;
        const uint32_t tempo = static_cast<const AtributosVer*>(v->Atributos)->TempoForma;
        ListaDescr* achadas = motor.ConsultaCategoria(Ver, v->Forma);
        while (achadas) {
            Descritor* x = Destaca(achadas);
            bool fica = x->Categoria == Ver && x->Atributos && x->Lema && std::strcmp(x->Lema, v->Lema) == 0 &&
                        static_cast<const AtributosVer*>(x->Atributos)->TempoForma == tempo;
            for (const Descritor* y = saida; y && fica; y = y->Proximo) fica = !MesmoVerbo(x, y);
            if (!fica) {
                motor.LiberaDescritor(x);
                continue;
            }
            if (saida)
                Ultimo(saida)->Proximo = x;
            else
                saida = x;
        }
    }
    return saida;
}

// A whole clitic form reads first as the verb it embeds: the verb
// recognisers read verb readings only (Eles amam-na., Quero pô-lo.).
void VerbosNaFrente(Verificador& motor, ListaDescr*& leituras) {
    if (ListaDescr* verbos = VerbosEmbutidos(motor, leituras)) {
        Ultimo(verbos)->Proximo = leituras;
        leituras = verbos;
    }
}

}  // namespace

void Segmentador::LeHifenizada() {
    Item* it = Atual();
    if (texto_ == "f" && Digito(Car(Posicao + 1))) {
        it->TipoItem = ITEM_ABREV;
        texto_.push_back('-');
        ++Posicao;
        for (int n = 0; n < kMaxDigitosCodigo && Digito(Car(Posicao)); ++n)
            texto_.push_back(static_cast<char>(Car(Posicao++)));
        it->Comprimento = static_cast<uint32_t>(texto_.size());
        FazLeitura(Abrev);
        return;
    }
    it->TipoItem = ITEM_PALAVRA;
    const std::size_t tamPalavra = texto_.size();
    CadeiaHifen cadeia(texto_, Posicao, Fonte, tamFonte_);
    cadeia.AcrescentaParte(true);

    std::size_t provisorio = tamPalavra;
    {
        std::string candidato = cadeia.texto;
        ListaDescr* r = ConsultaPalavra(candidato, true);
        // A clitic form that the chain goes on from is no beginning to cut at:
        // the word analysis reads stem, pronoun and ending apart (comprar-lhe-íamos).
        const bool cliticoSegue =
            r && (r->Categoria == Enc || r->Categoria == Mes) && Car(cadeia.fim) == '-';
        if (r && r->Categoria != Ind && !cliticoSegue) {
            cadeia.TerminaParte();
            provisorio = cadeia.texto.size();
            Posicao = static_cast<uint32_t>(cadeia.fim);
            it->Comprimento = cadeia.tamanho;
        }
        Dono->Motor.LiberaCategoria(&r);
    }
    cadeia.AcrescentaResto();

    texto_ = cadeia.texto;
    it->Leituras = ConsultaPalavra(texto_);
    if (!it->Leituras) {
        texto_.resize(provisorio);
        Falha();
        return;
    }
    switch (it->Leituras->Categoria) {
        case Ind: {
            texto_.resize(provisorio);
            Dono->Motor.LiberaCategoria(&it->Leituras);
            if (!ConsultaAtual()) return;
            bool depoisHifen = it->Inicio > 0 && Car(it->Inicio - 1) == '-';
            if (it->Leituras->Categoria != Ind || depoisHifen) return;
            // An acronym after the hyphen keeps the chain whole.
            std::string resto = cadeia.texto.substr(tamPalavra + 1);
            if (resto.empty()) return;
            ListaDescr* rr = ConsultaPalavra(resto, true);
            if (!rr) {
                Falha();
                return;
            }
            if (rr->Categoria == Sig) {
                Posicao = static_cast<uint32_t>(cadeia.Fim());
                texto_ = cadeia.texto;
                it->Comprimento = cadeia.tamanho;
            }
            Dono->Motor.LiberaCategoria(&rr);
            return;
        }
        case Enc:
            LeituraEnclitica(cadeia.texto, provisorio);
            [[fallthrough]];
        case Mes:
            VerbosNaFrente(Dono->Motor, it->Leituras);
            [[fallthrough]];
        default:
            Posicao = static_cast<uint32_t>(cadeia.Fim());
            it->Comprimento = static_cast<uint32_t>(Posicao - it->Inicio);
            return;
    }
}

// Pairs the verb's own reading with the pronoun's in a hand-made reading
// appended to the enclitic form's readings.
void Segmentador::LeituraEnclitica(const std::string& cadeia, std::size_t provisorio) {
    Item* it = Atual();
    std::string v = cadeia.substr(0, provisorio);
    ListaDescr* rv = ConsultaPalavra(v, true);
    if (rv && rv->Categoria == Ver) {
        if (Descritor* novo = CriaDescritor(cadeia.c_str(), Enc)) {
            Descritor* anterior = Ultimo(it->Leituras);
            anterior->Proximo = novo;
            DefineComponentes(novo, Destaca(rv));
            const Descritor* pronome =
                Composto(anterior) && Componentes(anterior) ? Componentes(anterior)->Proximo : nullptr;
            if (pronome && pronome->Forma) {
                std::string p = pronome->Forma;
                ListaDescr* rp = ConsultaPalavra(p, true);
                if (rp && rp->Categoria != Ind) {
                    while (rp && rp->Categoria != Pro) Dono->Motor.LiberaDescritor(Destaca(rp));
                    if (rp) Componentes(novo)->Proximo = Destaca(rp);
                }
                Dono->Motor.LiberaCategoria(&rp);
            }
        }
    }
    Dono->Motor.LiberaCategoria(&rv);
}

}  // namespace cotejo
