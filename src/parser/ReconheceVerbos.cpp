// Verb recognisers: a verb of a given type in a given form, person and
// number, taken together with the clitic pronoun word analysis joined to it.
#include <cstring>

#include "lexicon/CodigosAtributos.h"
#include "parser/ProtocoloReconhecedor.h"
#include "parser/ReconhecedorNucleo.h"

namespace cotejo {

using namespace reconhecimento;

namespace {

constexpr uint32_t kMarcasDeVerbo = VERBO_USO | ENCLISE | MESOCLISE | PARTICIPIO_AUXILIAR;
constexpr uint32_t kInfinitivoPessoal = 12, kGerundio = 13, kParticipio = 14;
constexpr uint32_t kTipoAuxiliar = TipoDoVerbo(T_VERBO_AUX);

// A form no verb with a clitic joined to it takes.
bool FormaSemClitico(bool clitico, uint32_t forma) {
    return clitico && (forma == kInfinitivoPessoal || forma == kGerundio || forma == kParticipio);
}

// Person, number and the one reading that must carry them with the form
// already in the leaf; what is found stays in the leaf either way.
bool PessoaNumero(CatTerminal* f, int i, uint32_t pessoa, uint32_t numero) {
    if (!pessoa)
        f->Pessoa = static_cast<uint32_t>(f->PessoaVer(i));
    else if (f->TemVerPessoa(i, pessoa))
        f->Pessoa = pessoa;
    else
        return false;
    if (!numero)
        f->Numero = static_cast<uint32_t>(f->NumeroVer(i));
    else if (f->TemVerboComNumero(i, numero))
        f->Numero = numero;
    else
        return false;
    return f->TemVerTempoPessoaNumero(i, f->FormaVerbal, f->Pessoa, f->Numero) != 0;
}

// A verb after a chain's finite verb: one non-finite reading carries the
// form, person and number the leaf takes.
bool NaoFinito(CatTerminal* f, int i, uint32_t pessoa, uint32_t numero) {
    uint32_t forma = 0;
    if (!f->TemVerNaoFinito(i, &forma, &pessoa, &numero)) return false;
    f->FormaVerbal = forma;
    f->Pessoa = pessoa;
    f->Numero = numero;
    return true;
}

// The verb form, then person and number; what is found stays in the leaf.
bool FormaPessoaNumero(CatTerminal* f, int i, uint32_t formaVerbal, uint32_t pessoa, uint32_t numero) {
    if (formaVerbal == kFormaNaoFinita) return NaoFinito(f, i, pessoa, numero);
    if (!formaVerbal)
        f->FormaVerbal = static_cast<uint32_t>(f->TempoVer(i));
    else if (f->TemVerTempo(i, formaVerbal))
        f->FormaVerbal = formaVerbal;
    else
        return false;
    return PessoaNumero(f, i, pessoa, numero);
}

// "haver" meaning "exist" has no subject and stays in the third person
// singular ("Houve muitos problemas."): its plural finite form is a main
// verb only before "de" and an infinitive ("Eles hão de vencer."). As an
// auxiliary ("Eles haviam saído.") it is matched by the auxiliary's type.
bool HaverNoPlural(CatTerminal* f, int i) {
    if (f->Numero != NumeroPlural || !f->FormaVerbal || f->FormaVerbal >= kInfinitivoPessoal) return false;
    if (!f->TemLema(i, "haver")) return false;
    const TextoItens* t = f->Dono;
    const Item* de = i + 1 < t->NumItens ? t->Itens[i + 1] : nullptr;
    return !de || !de->Texto || std::strcmp(de->Texto, "de") != 0 || !f->TemVerTempo(i + 2, kInfinitivoPessoal);
}

}  // namespace

// The tests that read neither the form nor the person nor the number come
// first, in FimDeVerbo: what it refuses no constraint lets match.
int ReconhecedorNucleo::FimDeVerbo(CatTerminal* f, int i, uint32_t tipo) {
    TextoItens* t = f->Dono;
    if (i < 0 || i >= t->NumItens || !t->Itens || !t->Itens[i]) return 0;
    const Item* item = t->Itens[i];
    if (!tipo || !f->TemVerTipo(i, tipo)) return 0;
    if (!(item->MarcasVerbo & kMarcasDeVerbo)) return 0;
    if (!(item->MarcasVerbo & (ENCLISE | MESOCLISE))) return i + 1;
    // The verb, the hyphen and the pronoun are one unit of word analysis.
    const AnalisePalavra* unidade = item->Analise;
    return unidade && unidade->FimItem > i && unidade->FimItem <= t->NumItens ? unidade->FimItem : i + 1;
}

// Of the tests past FimDeVerbo, those that read the form alone: a clitic
// takes no personal infinitive, gerund or participle, and a finite form
// asked for must be one of the word's. Person and number only refuse more.
bool ReconhecedorNucleo::AceitaForma(CatTerminal* f, int i, uint32_t formaVerbal) {
    TextoItens* t = f->Dono;
    if (i < 0 || i >= t->NumItens || !t->Itens || !t->Itens[i]) return false;  // as FimDeVerbo refuses
    const Item* item = t->Itens[i];
    if (FormaSemClitico((item->MarcasVerbo & (ENCLISE | MESOCLISE)) != 0, formaVerbal)) return false;
    return !formaVerbal || formaVerbal == kFormaNaoFinita || f->TemVerTempo(i, formaVerbal);
}

int ReconhecedorNucleo::ReconheceVerbo(CatTerminal* f, int* pos, uint32_t tipo, uint32_t formaVerbal,
                                       uint32_t pessoa, uint32_t numero) {
    const int i = *pos;
    Item* item = Inicia(f, i);
    if (!item || FalhaUmaVez(f)) return 0;
    const int fim = FimDeVerbo(f, i, tipo);
    if (!fim) return 0;
    const bool clitico = (item->MarcasVerbo & (ENCLISE | MESOCLISE)) != 0;
    if (FormaSemClitico(clitico, formaVerbal)) return 0;
    if (!FormaPessoaNumero(f, i, formaVerbal, pessoa, numero)) return 0;
    if (tipo != kTipoAuxiliar && HaverNoPlural(f, i)) return 0;
    if (!clitico) return Reconheceu(f, pos, item->Texto, "verbo", 1);

    char texto[35] = "";
    if (item->Analise) item->Analise->TextoSpan(texto, sizeof texto);
    ReconheceuCopia(f, pos, texto, "verbo", 0);
    *pos = fim;
    return 1;
}

int ReconhecedorNucleo::ReconheceVerboLema(CatTerminal* f, int* pos, const char* lema, uint32_t formaVerbal,
                                           uint32_t pessoa, uint32_t numero) {
    const int i = *pos;
    Item* item = Inicia(f, i);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!lema || !f->TemLema(i, lema)) return 0;
    if (!FormaPessoaNumero(f, i, formaVerbal, pessoa, numero)) return 0;
    return ReconheceuCopia(f, pos, lema, "canonica", 1);
}

namespace {

struct Perifrase {
    const char* inicio;
    const char* lema;
    const char* seguinte;
};

const Perifrase kPerifrases[] = {
    {"co", "come\xE7" "ar", "a"},
    {"co", "continuar", "a"},
    {"de", "deixar", "de"},
    {"te", "terminar", "de"},
};

}  // namespace

// Reached by no export: kept as a designed part of the system.
int ReconhecedorNucleo::ReconheceVerboAux(CatTerminal* f, int* pos, uint32_t pessoa, uint32_t numero) {
    const int i = *pos;
    Item* item = Inicia(f, i);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!(item->MarcasVerbo & kMarcasDeVerbo)) return 0;
    f->FormaVerbal = static_cast<uint32_t>(f->TempoVer(i));
    if (!PessoaNumero(f, i, pessoa, numero)) return 0;
    if (f->TemVerTipo(i, kTipoAuxiliar)) return Reconheceu(f, pos, item->Texto, "verboaux", 1);
    if (!f->EhVer(i) || !item->Texto) return 0;
    Item* seguinte = i + 1 < f->Dono->NumItens ? f->Dono->Itens[i + 1] : nullptr;
    if (!seguinte || !seguinte->Texto) return 0;
    for (const Perifrase& p : kPerifrases) {
        if (std::strncmp(item->Texto, p.inicio, 2) != 0 || !f->TemLema(i, p.lema) ||
            std::strcmp(seguinte->Texto, p.seguinte) != 0)
            continue;
        std::string ambos = std::string(item->Texto) + " " + seguinte->Texto;
        return ReconheceuCopia(f, pos, ambos.c_str(), "verboaux", 2);
    }
    return 0;
}

}  // namespace cotejo
