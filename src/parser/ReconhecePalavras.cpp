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
    return ReconheceuCopia(f, pos, texto, "lexico", 1);
}

int ReconhecedorNucleo::ReconheceCanonica(CatTerminal* f, int* pos, const char* lema, uint32_t genero,
                                          uint32_t numero, uint32_t pessoa) {
    Item* item = Inicia(f, *pos);
    if (!item || FalhaUmaVez(f)) return 0;
    if (!lema || !f->TemLema(*pos, lema)) return 0;
    GuardaTracos(f, TracosDaPalavra(f, *pos, item, item->MascaraClasses), genero, numero, pessoa);
    return ReconheceuCopia(f, pos, lema, "canonica", 1);
}

namespace {

struct Entrada {
    int itens = 0;      // 0: not in the list
    std::string dupla;  // a two-word entry: its key
};

// Looks the key "+" antes chave depois up in lista, as a whole entry or as
// the first word of a two-word entry whose second word is seguinte, the
// next item's text.
Entrada ProcuraChave(const char* lista, const char* antes, const char* chave, const char* depois,
                     const char* seguinte) {
    Entrada e;
    const std::size_t na = std::strlen(antes), nc = std::strlen(chave), nd = std::strlen(depois);
    const std::size_t n = 1 + na + nc + nd;
    // A key too long for the buffer is looked up all the same.
    char busca[96];
    std::string longa;
    char* k = busca;
    if (n >= sizeof busca) {
        longa.resize(n);
        k = longa.data();
    }
    k[0] = '+';
    std::memcpy(k + 1, antes, na);
    std::memcpy(k + 1 + na, chave, nc);
    std::memcpy(k + 1 + na + nc, depois, nd);
    k[n] = '\0';
    for (const char* p = std::strstr(lista, k); p; p = std::strstr(p + 1, k)) {
        const char c = p[n];
        if (c == '+') {
            e.itens = 1;
            return e;
        }
        if (c == '_' && seguinte) {
            std::string dupla = std::string(k) + "_" + seguinte + "+";
            if (std::strstr(p, dupla.c_str())) {
                e.itens = 2;
                e.dupla = std::move(dupla);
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
    TextoItens* t = f->Dono;
    const char* seguinte = i + 1 < t->NumItens && t->Itens[i + 1] ? t->Itens[i + 1]->Texto : nullptr;
    Entrada e = ProcuraChave(lista, "", item->Texto, "", seguinte);
    if (!e.itens && item->Leituras && item->Leituras->Lema)
        e = ProcuraChave(lista, "<", item->Leituras->Lema, ">", seguinte);
    if (!e.itens) return 0;
    GuardaTracos(f, TracosDaPalavra(f, i, item, item->MascaraClasses), genero, numero, pessoa);
    if (e.itens == 1) return Reconheceu(f, pos, item->Texto, "lista", 1);
    return ReconheceuCopia(f, pos, e.dupla.c_str(), "lista", 2);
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
    f->Descricao.Define(item->Texto, rotulo);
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
// Reached by no export: kept as a designed part of the system.
int ReconhecedorNucleo::ReconhecePoi(CatTerminal* f, int* pos) {
    return ReconhecePreposicaoRegida(f, pos, "poi", kPrepPoi, true, false);
}
// Reached by no export: kept as a designed part of the system.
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

// Reached by no export: for the tests.
// Only the coordinating kind ignores the class bit.
int ReconhecedorNucleo::ReconheceConjuncaoCoordenativa(CatTerminal* f, int* pos) {
    return ReconheceCoordenativa(f, pos);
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

// Reached by no export: kept as a designed part of the system.
int ReconhecedorNucleo::ReconheceLemaOuPalavra(CatTerminal* f, int* pos, int lema, const char* texto) {
    return lema ? ReconheceCanonica(f, pos, texto, 0, 0, 0) : ReconheceLexico(f, pos, texto);
}

// Reached by no export: kept as a designed part of the system.
const char* ReconhecedorNucleo::TextoCasamento(CatTerminal* f) {
    TextoItens* t = f->Dono;
    const int a = f->InicioCasamento, b = f->FimCasamento;
    if (a < 0 || b <= a || b > t->NumItens) return "NULL";
    const Item* primeiro = t->Itens[a];
    const Item* ultimo = t->Itens[b - 1];
    return t->Trecho(static_cast<int>(primeiro->Inicio), static_cast<int>(ultimo->Inicio + ultimo->Comprimento));
}

// Reached by no export: kept as a designed part of the system.
const char* ReconhecedorNucleo::TextoItem(CatTerminal* f, int i) {
    f->InicioCasamento = i;
    if (!ItemValido(f, i)) return nullptr;
    return f->Dono->Itens[i]->Texto;
}

uint32_t ReconhecedorNucleo::TipoConCoordenativa(CatBasica* no, int i) {
    return static_cast<uint32_t>(no->TipoConCoordenativa(i));
}

}  // namespace cotejo
