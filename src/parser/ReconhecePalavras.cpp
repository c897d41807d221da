// Recognisers that decide on the words themselves: exact text, lemma,
// word lists, the prepositions of the passive agent and of the governed
// complements, and the three kinds of conjunction.
#include <cstring>
#include <string>

#include "parser/ProtocoloReconhecedor.h"
#include "parser/ReconhecedorNucleo.h"

namespace cotejo {

using namespace reconhecimento;

int ReconhecedorNucleo::ReconheceLexico(CatTerminal* f, int* pos, const char* texto) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!texto || !item->Texto || std::strcmp(item->Texto, texto) != 0) return 0;
    return Reconheceu(f, pos, texto, "lexico", 1);
}

int ReconhecedorNucleo::ReconheceCanonica(CatTerminal* f, int* pos, const char* lema, uint32_t genero,
                                          uint32_t numero, uint32_t pessoa) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!lema || !f->TemLema(*pos, lema)) return 0;
    GuardaTracos(f, TracosDaPalavra(item, item->MascaraClasses), genero, numero, pessoa);
    return Reconheceu(f, pos, lema, "canonica", 1);
}

namespace {

struct Entrada {
    int itens = 0;          // 0: not in the list
    std::string descricao;  // the item's text, or the two-word key
};

// Looks chave up as a whole entry of lista, or as the first word of a
// two-word entry whose second word is the next item's text.
Entrada ProcuraChave(const std::string& lista, const std::string& chave, const Item* item, const char* seguinte) {
    Entrada e;
    for (std::size_t p = lista.find(chave); p != std::string::npos; p = lista.find(chave, p + 1)) {
        const char c = lista[p + chave.size()];
        if (c == '+') {
            e.itens = 1;
            e.descricao = item->Texto;
            return e;
        }
        if (c == '_' && seguinte) {
            std::string dupla = chave + "_" + seguinte + "+";
            if (lista.find(dupla, p) != std::string::npos) {
                e.itens = 2;
                e.descricao = dupla;
                return e;
            }
        }
    }
    return e;
}

}  // namespace

int ReconhecedorNucleo::ReconheceLista(CatTerminal* f, int* pos, const char* lista, uint32_t genero,
                                       uint32_t numero, uint32_t pessoa) {
    const int i = *pos;
    Item* item = Inicia(f, i);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!EhPalavra(item) || !item->Texto || !lista) return 0;
    const std::string l = lista;
    AnaliseTexto* t = f->Dono;
    const char* seguinte = i + 1 < t->NumItens && t->Itens[i + 1] ? t->Itens[i + 1]->Texto : nullptr;
    Entrada e = ProcuraChave(l, std::string("+") + item->Texto, item, seguinte);
    if (!e.itens && item->Leituras && item->Leituras->Lema)
        e = ProcuraChave(l, std::string("+<") + item->Leituras->Lema + ">", item, seguinte);
    if (!e.itens) return 0;
    GuardaTracos(f, TracosDaPalavra(item, item->MascaraClasses), genero, numero, pessoa);
    return Reconheceu(f, pos, e.descricao.c_str(), "lista", e.itens);
}

namespace {

// Contractions accepted for a governed preposition, by their first two
// letters; the text is looked for inside the list.
struct Contracoes {
    char primeira, segunda;
    const char* lista;
};

const Contracoes kContracoesD[] = {
    {'d', 'a', "daqueles-das-daquelas-daquilos-daqui-da\xED-dali"},
    {'d', 'e', "destes-desses-deles-destas-dessas-delas"},
    {'d', 'i', "disso-disto"},
    {'d', 'o', "dos"},
    {'d', 'u', "dumas-dum-duns"},
};

const Contracoes kContracoesN[] = {
    {'n', 'a', "nas-naquelas-naqueles-naquilo"},
    {'n', 'e', "nestes-nesses-neles-nestas-nessas-nelas"},
    {'n', 'i', "nisso-nisto"},
    {'n', 'o', "nos"},
    {'n', 'u', "numas-nuns"},
};

const Contracoes kContracoesP[] = {
    {'p', 'e', "pelos-pelas"},
};

template <std::size_t N>
bool NaLista(const Contracoes (&tabela)[N], const char* texto) {
    for (const Contracoes& c : tabela)
        if (texto[0] == c.primeira && texto[1] == c.segunda) return std::strstr(c.lista, texto) != nullptr;
    return false;
}

const char* const kPrepPap[] = {"de", "por", nullptr};
const char* const kPrepPoi[] = {"de", "com", "em", "para", nullptr};
const char* const kPrepPcn[] = {"de", "com", "em", nullptr};

}  // namespace

// The description is written before the tests: it stays after a failure.
int ReconhecedorNucleo::ReconhecePreposicaoRegida(CatTerminal* f, int* pos, const char* rotulo,
                                                  const char* const* preposicoes, bool listasN, bool listasP) {
    const int i = *pos;
    Item* item = Inicia(f, i);
    if (!item || FalhaUmaVez(f)) return 0;
    f->Descricao = Descricao(item->Texto, rotulo);
    const char* texto = item->Texto ? item->Texto : "";
    int r = 0;
    if (f->EhPre(i)) {
        for (const char* const* p = preposicoes; *p && !r; ++p)
            if (std::strcmp(texto, *p) == 0) r = 1;
    } else if (f->EhCtr(i) && texto[0] && texto[1]) {
        if (NaLista(kContracoesD, texto) || (listasN && NaLista(kContracoesN, texto)) ||
            (listasP && NaLista(kContracoesP, texto)))
            r = 2;
    }
    if (!r) return 0;
    f->Casado = 1;
    *pos += 1;
    return r;
}

int ReconhecedorNucleo::ReconhecePap(CatTerminal* f, int* pos) {
    return ReconhecePreposicaoRegida(f, pos, "pap", kPrepPap, false, true);
}
int ReconhecedorNucleo::ReconhecePoi(CatTerminal* f, int* pos) {
    return ReconhecePreposicaoRegida(f, pos, "poi", kPrepPoi, true, false);
}
int ReconhecedorNucleo::ReconhecePcn(CatTerminal* f, int* pos) {
    return ReconhecePreposicaoRegida(f, pos, "pcn", kPrepPcn, true, false);
}

int ReconhecedorNucleo::ReconheceConjuncao(CatTerminal* f, int* pos, bool (*teste)(CatTerminal*, const Item*, int),
                                           const char* rotulo) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!teste(f, item, *pos)) return 0;
    return Reconheceu(f, pos, item->Texto, rotulo, 1);
}

// Only the coordinating kind ignores the class bit.
int ReconhecedorNucleo::ReconheceConjuncaoCoordenativa(CatTerminal* f, int* pos) {
    return ReconheceConjuncao(
        f, pos, [](CatTerminal* f, const Item* item, int i) { return EhPalavra(item) && f->TipoConCoordenativa(i); },
        "conjuncao coordenativa");
}

int ReconhecedorNucleo::ReconheceSubordinante(CatTerminal* f, int* pos) {
    return ReconheceConjuncao(
        f, pos,
        [](CatTerminal* f, const Item* item, int i) {
            return (item->MascaraClasses & CONJUNCAO) && f->EhConSubordinativa(i);
        },
        "subordinante");
}

int ReconhecedorNucleo::ReconheceConjuncaoIntegrante(CatTerminal* f, int* pos) {
    return ReconheceConjuncao(
        f, pos,
        [](CatTerminal* f, const Item* item, int i) { return (item->MascaraClasses & CONJUNCAO) && f->EhCon(i); },
        "conjuncao integrante");
}

int ReconhecedorNucleo::ReconheceLemaOuPalavra(CatTerminal* f, int* pos, int lema, const char* texto) {
    return lema ? ReconheceCanonica(f, pos, texto, 0, 0, 0) : ReconheceLexico(f, pos, texto);
}

const char* ReconhecedorNucleo::TextoCasamento(CatTerminal* f) {
    AnaliseTexto* t = f->Dono;
    const int a = f->InicioCasamento, b = f->FimCasamento;
    if (a < 0 || b <= a || b > t->NumItens) return "NULL";
    const Item* primeiro = t->Itens[a];
    const Item* ultimo = t->Itens[b - 1];
    return t->Trecho(static_cast<int>(primeiro->Inicio), static_cast<int>(ultimo->Inicio + ultimo->Comprimento));
}

const char* ReconhecedorNucleo::TextoItem(CatTerminal* f, int i) {
    f->InicioCasamento = i;
    if (!ItemValido(f, i)) return nullptr;
    return f->Dono->Itens[i]->Texto;
}

uint32_t ReconhecedorNucleo::TipoConCoordenativa(CatBasica* no, int i) {
    return static_cast<uint32_t>(no->TipoConCoordenativa(i));
}

}  // namespace cotejo
