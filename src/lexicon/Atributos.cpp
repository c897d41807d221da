// Decodes a lexicon analysis entry into a reading and its category's attribute record,
// completed from the lemma's structure entry.
#include "lexicon/Atributos.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "lexicon/FormasSinteticas.h"
#include "lexicon/JDV.h"
#include "lexicon/LetrasValidas.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

namespace {

// Turns a lexicon entry into a filled reading. TrataAtributos drives it: the entry is split into
// parts, the lemma becomes text, and a simple category gets a record from its decoded code, while
// composites go to TrataFormasCompostas. The lemma's structure entry is then looked up in the
// lexicon automaton, through a small cache shared by all calls and therefore used under the
// lexicon lock, and its marks, prepositions or expansion are written into the record. Errors
// travel in err, which has to be tested after each step because returned values alone do not show
// them.
const uint32_t Identidade[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Person and person's number of a pronoun's structure digit.
const uint8_t PessoaDigito[10] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3};
// Digit 5 gives person 2 and number 2, the second person plural; digits 7 to 9 give a person but
// leave its number undefined.
const uint8_t NumeroPessoaDigito[10] = {0, 1, 1, 1, 2, 2, 2, 0, 0, 0};

template <class T>
T* Aloca(uint32_t* err) {
    // The block is zeroed, so fields that a category does not set read as undefined and its
    // pointers start null.
    T* r = static_cast<T*>(std::calloc(1, sizeof(T)));
    if (!r) {
        *err = ErroMemoria;
        EsvaziaErroJDV();
    }
    return r;
}

}  // namespace

// Null comes back both when memory runs out and for categories without a record, such as Pre or
// Int, so the caller must look at err to tell them apart.
void* AlocaRegistro(uint32_t categoria, const uint8_t t[3], uint32_t* err) {
    switch (categoria) {
    case Abrev: {
        auto* r = Aloca<AtributosAbrev>(err);
        if (r) r->Genero = t[0], r->Numero = t[1];
        return r;
    }
    case Adj: {
        auto* r = Aloca<AtributosAdj>(err);
        if (r) r->Genero = t[0], r->Numero = t[1], r->Grau = t[2];
        return r;
    }
    case Sub: {
        auto* r = Aloca<AtributosSub>(err);
        if (r) r->Genero = t[0], r->Numero = t[1], r->Grau = t[2];
        return r;
    }
    case Nom: {
        auto* r = Aloca<AtributosNom>(err);
        if (r) r->Genero = t[0], r->Numero = t[1], r->Grau = t[2];
        return r;
    }
    case Ver: {
        auto* r = Aloca<AtributosVer>(err);
        if (!r) return r;
        r->TempoForma = t[0];
        // The triple's last two values depend on the tense. Participles (14, 15) carry gender and
        // number, so {14, 2, 1} is feminine singular; the gerund (13) carries neither; the other
        // forms carry person and number.
        if (t[0] == 14 || t[0] == 15) {
            r->Genero = t[1];
            r->Numero = t[2];
        } else if (t[0] != 13) {
            r->Pessoa = t[1];
            r->Numero = t[2];
        }
        return r;
    }
    case Adv: {
        auto* r = Aloca<AtributosAdv>(err);
        if (r) r->Grau = t[0];
        return r;
    }
    case Art: {
        auto* r = Aloca<AtributosArt>(err);
        // The article's type is not in the triple; LeEstrGramatical fills it in from the structure
        // entry.
        if (r) r->Genero = t[0], r->Numero = t[1];
        return r;
    }
    case Con:
        return Aloca<AtributosCon>(err);
    case Num: {
        auto* r = Aloca<AtributosNum>(err);
        if (r) r->Genero = t[0], r->Numero = t[1];
        return r;
    }
    case Pro: {
        auto* r = Aloca<AtributosPro>(err);
        if (r) r->Genero = t[0], r->Numero = t[1];
        return r;
    }
    case Sig: {
        auto* r = Aloca<AtributosSig>(err);
        if (r) r->Genero = t[0], r->Numero = t[1];
        return r;
    }
    default:
        return nullptr;
    }
}

// A bad character also returns 0, so only err tells it from the digit '0'.
uint8_t Valor10(char c, uint32_t* err) {
    if (c >= '0' && c <= '9') return uint8_t(c - '0');
    DefineErroJDV(err, ErroInterno, "jdvgtaux (Valor10)");
    return 0;
}

// Digits count 0 to 9 and lowercase letters go on from 10, so 'b' is 11 and 'z' is 35; capitals
// are an error.
uint8_t Valor36(char c, uint32_t* err) {
    if (c >= '0' && c <= '9') return uint8_t(c - '0');
    if (c >= 'a' && c <= 'z') return uint8_t(c - 'a' + 10);
    DefineErroJDV(err, ErroInterno, "jdvgtaux (Valor36)");
    return 0;
}

// Rebuilds a word stored as a difference from the entry's first base letters: one base-36 digit
// says how many to drop from their end, and the letters after it are added. With the form
// "amavam", base 6 and "3r" at *p, "ama" is kept and the result is "amar". *p ends just past the
// last letter taken.
void ExpandePalavra(const CadeiaJDV* e, uint8_t base, uint8_t* p, CadeiaJDV* saida, uint32_t* err) {
    saida->Tamanho = 0;
    uint8_t corte = Valor36(LetraEm(e, *p), err);
    if (*err != ErroNenhum) return;
    ++*p;
    // Without this test base - corte could go negative and reach memcpy as a huge size.
    if (corte > base || base > e->Tamanho) {
        DefineErroJDV(err, ErroInterno, "jdvgtaux (ExpandePalavra)");
        return;
    }
    std::memcpy(saida->Letras, e->Letras, base - corte);
    saida->Tamanho = uint8_t(base - corte);
    while (*p < e->Tamanho && LetraValida[static_cast<uint8_t>(e->Letras[*p])]) {
        saida->Letras[saida->Tamanho++] = e->Letras[*p];
        ++*p;
    }
}

void DecodificaAtributos(uint32_t categoria, const CadeiaJDV* e, uint8_t* p, uint8_t tripla[3], uint32_t*) {
    tripla[0] = tripla[1] = tripla[2] = 0;
    const CategoriaTabela& t = TabelaCategorias[categoria];
    // A category without a code table keeps the zero triple, and *p does not move.
    if (!t.Codigos) return;
    // A row matches when its first letters are those before the ':' that
    // ends the code, at most 3 letters on; the first such row counts.
    unsigned fim = 0;
    while (fim < 4 && LetraEm(e, *p + fim) != ':') ++fim;
    if (fim < 4) {
        const char* letras = e->Letras + *p;
        for (unsigned linha = 0; linha < t.NumLinhas; ++linha) {
            const char* codigo = t.Codigos + 3 * linha;
            unsigned j = 0;
            while (j < fim && letras[j] == codigo[j]) ++j;
            // Only fim letters are compared, so a shortened code takes the first row that begins
            // with it, and an empty code takes row 0.
            if (j < fim) continue;
            std::memcpy(tripla, t.Triplas + 3 * linha, 3);
            *p = uint8_t(*p + fim);
            return;
        }
    }
    // No row: the position moves on by as many letters as the last row matched.
    unsigned parada = 0;
    if (t.NumLinhas > 0) {
        const char* codigo = t.Codigos + 3 * (t.NumLinhas - 1u);
        while (parada < 3 && LetraEm(e, *p + parada) == codigo[parada]) ++parada;
    }
    *p = uint8_t(*p + parada);
}

// Splits an entry into its parts. After the form and a ':' come the order digit, the category
// letter and the code or components, then two optional values, a decimal code and the lemma, set
// apart by ':'. The lemma is packed against the form, whose length f serves as the base.
void ExplodeEstrAnalitica(Descritor* leitura, const CadeiaJDV* e, EstrAnalitica* partes, uint32_t* err) {
    std::memset(partes, 0, sizeof *partes);
    uint8_t f = 0;
    if (!ProcuraLetraCadeia(e, ':', &f)) {
        DefineErroJDV(err, ErroInterno, "jdvgtatr (ExplodeEstrAnalitica-1)");
        return;
    }
    char digito = LetraEm(e, f + 1u);
    if (digito < '1' || digito > '9') {
        DefineErroJDV(err, ErroInterno, "jdvgtatr (ExplodeEstrAnalitica-2)");
        return;
    }
    partes->Ordem = uint8_t(digito - '0');
    partes->Categoria = LetraEm(e, f + 2u);
    uint8_t p = uint8_t(f + 3);
    // Categories from Ctr on are composites, which list components instead of one attribute code,
    // so the order of the category numbers matters here.
    if (leitura->Categoria < Ctr) {
        DecodificaAtributos(leitura->Categoria, e, &p, partes->Tripla, err);
        ++p;
    } else {
        for (;;) {
            // Tested before a component is begun, so an entry with exactly MaximoComponentes
            // passes if its list ends there.
            if (partes->NumComponentes == MaximoComponentes || p >= e->Tamanho) {
                DefineErroJDV(err, ErroInterno, "jdvgtatr (ExplodeEstrAnalitica-3)");
                return;
            }
            ComponenteAnalitico& c = partes->Componentes[partes->NumComponentes];
            c.Categoria = LetraEm(e, p++);
            for (unsigned j = 0; j < 3 && p < e->Tamanho && e->Letras[p] != ':'; ++j) c.Codigo[j] = e->Letras[p++];
            ++p;
            // The first component's text is packed against the form like the lemma; later ones are
            // written out in full up to a ':'.
            if (partes->NumComponentes == 0) {
                ExpandePalavra(e, f, &p, &c.Texto, err);
                if (*err != ErroNenhum) return;
            } else {
                while (p < e->Tamanho && e->Letras[p] != ':') c.Texto.Letras[c.Texto.Tamanho++] = e->Letras[p++];
                if (p >= e->Tamanho) {
                    DefineErroJDV(err, ErroInterno, "jdvgtatr (ExplodeEstrAnalitica-3)");
                    return;
                }
                ++p;
            }
            ++partes->NumComponentes;
            ++p;
            // The list goes on only if the character just passed is a ':' and the next is not; two
            // in a row end it.
            if (LetraEm(e, p - 1u) != ':' || LetraEm(e, p) == ':') break;
        }
    }
    // A ':' right here means the values are absent and both stay 0. Otherwise two base-36 digits
    // must stand together: "a3" gives 10 and 3.
    if (LetraEm(e, p) != ':') {
        partes->Valor1 = Valor36(LetraEm(e, p), err);
        partes->Valor2 = Valor36(LetraEm(e, p + 1u), err);
        if (*err != ErroNenhum) return;
        p = uint8_t(p + 2);
        if (LetraEm(e, p) != ':') {
            DefineErroJDV(err, ErroInterno, "jdvgtatr (ExplodeEstrAnalitica-4)");
            return;
        }
    }
    ++p;
    for (unsigned j = 0; j < 3 && p < e->Tamanho && e->Letras[p] != ':'; ++j, ++p) {
        // Builds the number digit by digit, "120" going 1, 12, 120; an empty field leaves 0. A
        // fourth character stays unread and fails the ':' test below.
        partes->Codigo = uint8_t(partes->Codigo * 10 + Valor10(e->Letras[p], err));
        if (*err != ErroNenhum) return;
    }
    if (LetraEm(e, p) != ':') {
        DefineErroJDV(err, ErroInterno, "jdvgtatr (ExplodeEstrAnalitica-5)");
        return;
    }
    ++p;
    ExpandePalavra(e, f, &p, &partes->Lema, err);
    if (*err != ErroNenhum) return;
    // Copied only once the whole entry has decoded, so an error leaves these fields of the reading
    // as they were.
    leitura->Valor1 = partes->Valor1;
    leitura->Valor2 = partes->Valor2;
    leitura->Codigo = partes->Codigo;
    leitura->Ordem = partes->Ordem;
}

void TrataAtributos(Descritor* leitura, CadeiaJDV* entrada, uint32_t* err) {
    // Stays '0' unless TrataEstrGramatical finds more than one structure entry for the lemma.
    leitura->Alternativas = '0';
    EstrAnalitica partes;
    ExplodeEstrAnalitica(leitura, entrada, &partes, err);
    if (*err != ErroNenhum) return;
    char* lema = nullptr;
    JDVCadeia2Texto(&partes.Lema, &lema, err);
    // Stored before err is tested, so the reading holds whatever the conversion handed back, or
    // null.
    leitura->Lema = lema;
    if (*err != ErroNenhum) return;
    if (leitura->Categoria == Ind) {
        DefineErroJDV(err, ErroInterno, "jdvgtatr (TrataAtributos-2)");
        return;
    }
    if (leitura->Categoria >= Ctr) {
        TrataFormasCompostas(leitura, entrada, &partes, err);
        return;
    }
    leitura->Atributos = AlocaRegistro(leitura->Categoria, partes.Tripla, err);
    // A null record without an error is normal here; the lookup still runs, since it can set
    // Alternativas.
    if (*err != ErroNenhum) return;
    TrataEstrGramatical(leitura, entrada, &partes, err);
}

namespace {

// A lemma's structure entry as the walk found it: the last string below the
// key, and whether there were more.
struct EstruturaAchada {
    uint64_t Geracao;  // 0: empty place
    CadeiaJDV Chave;
    bool Achou;
    bool Varias;
    CadeiaJDV Dados;
};

// Readings of one word, and neighbouring words, mostly share lemma and
// category; every use runs under the lexicon lock.
constexpr unsigned LugaresEstruturas = 256;
// Each key has exactly one place, so a different key with the same remainder simply replaces the
// old result.
EstruturaAchada EstruturasAchadas[LugaresEstruturas];

EstruturaAchada& LugarDaChave(const CadeiaJDV& chave) {
    // This is the 32-bit FNV-1a hash, which relies on unsigned wraparound. Different keys may land
    // on one place, so the caller must still compare the whole key.
    uint32_t h = 2166136261u;
    for (unsigned i = 0; i < chave.Tamanho; ++i) h = (h ^ uint8_t(chave.Letras[i])) * 16777619u;
    return EstruturasAchadas[h % LugaresEstruturas];
}

bool MesmaChave(const CadeiaJDV& a, const CadeiaJDV& b) {
    return a.Tamanho == b.Tamanho && std::memcmp(a.Letras, b.Letras, a.Tamanho) == 0;
}

struct UltimaCadeia {
    CadeiaJDV Cadeia;
    unsigned Quantas;
};

// Action: keeps only the last string and counts them.
void GuardaUltima(void* contexto, CadeiaJDV* s, uint32_t*) {
    auto* u = static_cast<UltimaCadeia*>(contexto);
    u->Cadeia = *s;
    ++u->Quantas;
}

// Walks the key and enumerates below it; false on an error (err set).
bool ProcuraEstrutura(const CadeiaJDV& chave, EstruturaAchada* achada, uint32_t* err) {
    achada->Achou = achada->Varias = false;
    achada->Dados.Tamanho = 0;
    EstadoAutomato estado;
    // A key the automaton does not know is a valid answer, not an error: Achou stays false and the
    // miss is cached too.
    if (!AvancaCadeiaAutomato(&chave, EstadoInicial(), &estado)) return true;
    CadeiaJDV s = chave;
    UltimaCadeia ultima;
    ultima.Quantas = 0;
    EnumeraCadeias(estado, GuardaUltima, &ultima, FimCadeia, &s, err);
    if (*err != ErroNenhum) return false;
    // The key's path exists, so at least one string must end below it.
    if (ultima.Quantas == 0) {
        DefineErroJDV(err, ErroInterno, "jdvgtatr (TrataEstrGramatical-1)");
        return false;
    }
    achada->Achou = true;
    achada->Varias = ultima.Quantas > 1;
    achada->Dados = ultima.Cadeia;
    return true;
}

}  // namespace

void TrataEstrGramatical(Descritor* leitura, const CadeiaJDV*, const EstrAnalitica* partes, uint32_t* err) {
    if (leitura->Categoria == Ind || leitura->Categoria >= Ctr) {
        DefineErroJDV(err, ErroInterno, "jdvgtatr (TrataEstrGramatical-3)");
        return;
    }
    CadeiaJDV chave = partes->Lema;
    // The key is the lemma, three ':' and the category letter: "amar" with letter x gives
    // "amar:::x".
    for (char c : {':', ':', ':', partes->Categoria}) {
        AcrescentaLetra(&chave, c, err);
        if (*err != ErroNenhum) return;
    }
    EstruturaAchada& lugar = LugarDaChave(chave);
    // A result from another lexicon generation counts as a miss, even when its key is the same.
    if (lugar.Geracao != LexicoBasico.Geracao || !MesmaChave(lugar.Chave, chave)) {
        EstruturaAchada achada;
        // The search fills a local copy, so a failed one leaves the cached place untouched.
        if (!ProcuraEstrutura(chave, &achada, err)) return;
        achada.Geracao = LexicoBasico.Geracao;
        achada.Chave = chave;
        lugar = achada;
    }
    if (lugar.Varias) leitura->Alternativas = '1';
    uint8_t inicio = 0;
    if (lugar.Achou) {
        ProcuraLetraCadeia(&lugar.Dados, ':', &inicio);
        // Skips the three ':', the category letter and one more character. For "amar" the first
        // ':' is at 4, the category at 7, and the data begins at 9.
        inicio = uint8_t(inicio + 5);
    }
    // Called even when nothing was found, so that the marks are written as 0 and the lists as
    // null.
    LeEstrGramatical(leitura, lugar.Achou, lugar.Achou ? &lugar.Dados : nullptr, inicio, err);
}

namespace {

// Record fields are reached through byte offsets: the records are packed,
// so their members cannot be handed out as pointers.
template <class T>
void Grava(void* registro, std::size_t deslocamento, const T& valor) {
    std::memcpy(static_cast<char*>(registro) + deslocamento, &valor, sizeof valor);
}

void GravaMarcas(bool achou, const CadeiaJDV* dados, uint8_t* p, uint8_t lugares, uint8_t maior, void* registro,
                 std::size_t deslocamento, uint32_t* err) {
    // PegaMarcas needs a plain array to write to, and lugares may not exceed its 10 places; Con
    // uses them all. On an error the record's marks stay unchanged.
    uint32_t marcas[10];
    PegaMarcas(achou, dados, p, Identidade, lugares, maior, marcas, err);
    if (*err == ErroNenhum) std::memcpy(static_cast<char*>(registro) + deslocamento, marcas, lugares * sizeof(uint32_t));
}

void GravaPreposicoes(bool achou, const CadeiaJDV* dados, uint8_t p, void* registro, std::size_t deslocamento,
                      uint32_t* err) {
    NoTexto* lista = nullptr;
    PegaListaPalavras(achou, dados, p, &lista, err);
    // Stored even after an error, so the words already linked stay reachable from the record.
    Grava(registro, deslocamento, lista);
}

}  // namespace

void LeEstrGramatical(Descritor* leitura, bool achou, const CadeiaJDV* dados, uint8_t p, uint32_t* err) {
    void* r = leitura->Atributos;
    if (!r) return;
    switch (leitura->Categoria) {
    case Abrev: {
        CadeiaJDV expansao;
        expansao.Tamanho = 0;
        while (achou && p < dados->Tamanho && dados->Letras[p] != '#') expansao.Letras[expansao.Tamanho++] = dados->Letras[p++];
        char* texto = nullptr;
        JDVCadeia2Texto(&expansao, &texto, err);
        Grava(r, offsetof(AtributosAbrev, Expansao), texto);
        break;
    }
    case Adj:
        GravaPreposicoes(achou, dados, p, r, offsetof(AtributosAdj, Preposicoes), err);
        break;
    case Sub:
        GravaPreposicoes(achou, dados, p, r, offsetof(AtributosSub, Preposicoes), err);
        break;
    case Ver:
        // Passing p by address matters: the marks move it to the quote where the prepositions
        // begin. Read from the old position, the list would end at once.
        GravaMarcas(achou, dados, &p, 7, 7, r, offsetof(AtributosVer, TiposVerbo), err);
        if (*err == ErroNenhum) GravaPreposicoes(achou, dados, p, r, offsetof(AtributosVer, Preposicoes), err);
        break;
    case Adv:
        GravaMarcas(achou, dados, &p, 5, 11, r, offsetof(AtributosAdv, CodigosAdverbio), err);
        break;
    case Art:
        GravaMarcas(achou, dados, &p, 1, 2, r, offsetof(AtributosArt, TipoArtigo), err);
        break;
    case Con:
        GravaMarcas(achou, dados, &p, 10, 15, r, offsetof(AtributosCon, CodigosConjuncao), err);
        break;
    case Num:
        GravaMarcas(achou, dados, &p, 1, 5, r, offsetof(AtributosNum, TipoNumeral), err);
        break;
    case Pro: {
        GravaMarcas(achou, dados, &p, 5, 10, r, offsetof(AtributosPro, CodigosPronome), err);
        if (*err != ErroNenhum || !achou) break;
        // The marks leave p on the character after them, and the person's digit stands one further
        // on.
        uint8_t d = Valor10(LetraEm(dados, p + 1u), err);
        if (*err != ErroNenhum) break;
        if (d > 9) {
            DefineErroJDV(err, ErroInterno, "jdvgtatr (TrataEstrGramatical-2)");
            break;
        }
        auto* pro = static_cast<AtributosPro*>(r);
        pro->Pessoa = PessoaDigito[d];
        pro->NumeroPessoa = NumeroPessoaDigito[d];
        break;
    }
    default:
        break;
    }
}

// Reads up to lugares marks, each a base-36 digit plus one, so that 0 is left to mean no mark.
// With maior 7, '0' becomes 1 and '6' becomes 7, while '7' is an error. valores must therefore
// have an entry for maior itself.
void PegaMarcas(bool achou, const CadeiaJDV* dados, uint8_t* p, const uint32_t valores[], uint8_t lugares,
                uint8_t maior, uint32_t saida[], uint32_t* err) {
    uint8_t lugar = 0;
    for (; achou && lugar < lugares; ++lugar) {
        char c = LetraEm(dados, *p);
        if (c == ':' || c == '#' || c == '\'' || c == '\0') break;
        unsigned v = Valor36(c, err) + 1u;
        if (*err != ErroNenhum) return;
        if (v > maior) {
            DefineErroJDV(err, ErroInterno, "jdvgtatr (PegaMarcas)");
            return;
        }
        saida[lugar] = valores[v];
        ++*p;
    }
    // Places after the last mark are cleared, and all of them are when there is no entry.
    for (; lugar < lugares; ++lugar) saida[lugar] = 0;
}

// Reads words that each open with a quote: "'a'de" gives a, then de, in that order. On an error
// the words read before it remain in *saida for the caller.
void PegaListaPalavras(bool achou, const CadeiaJDV* dados, uint8_t p, NoTexto** saida, uint32_t* err) {
    *saida = nullptr;
    if (!achou) return;
    // fim points at the link to fill next, so the first word needs no special case.
    NoTexto** fim = saida;
    while (LetraEm(dados, p) == '\'') {
        CadeiaJDV texto;
        texto.Tamanho = 0;
        for (++p; p < dados->Tamanho; ++p) {
            char c = dados->Letras[p];
            if (c == ':' || c == '#' || c == '\'') break;
            texto.Letras[texto.Tamanho++] = c;
        }
        auto* no = static_cast<NoTexto*>(std::malloc(sizeof(NoTexto)));
        if (!no) {
            *err = ErroMemoria;
            EsvaziaErroJDV();
            return;
        }
        no->Proximo = nullptr;
        JDVCadeia2Texto(&texto, &no->Texto, err);
        // The node is linked only after its text exists, so here it can be freed without touching
        // the list.
        if (*err != ErroNenhum) {
            std::free(no);
            return;
        }
        *fim = no;
        fim = &no->Proximo;
    }
}

// A tamanho of 0 marks a category without a Formas field. The returned offset cannot show this by
// itself, so callers test tamanho before using it.
std::size_t DeslocamentoFormas(uint32_t categoria, unsigned* tamanho) {
    switch (categoria) {
    case Abrev: *tamanho = 4; return offsetof(AtributosAbrev, Formas);
    case Adj: *tamanho = 16; return offsetof(AtributosAdj, Formas);
    case Sub: *tamanho = 12; return offsetof(AtributosSub, Formas);
    case Nom: *tamanho = 12; return offsetof(AtributosNom, Formas);
    case Ver: *tamanho = 76; return offsetof(AtributosVer, Formas);
    case Adv: *tamanho = 4; return offsetof(AtributosAdv, Formas);
    case Art: *tamanho = 4; return offsetof(AtributosArt, Formas);
    case Num: *tamanho = 4; return offsetof(AtributosNum, Formas);
    case Pro: *tamanho = 4; return offsetof(AtributosPro, Formas);
    case Sig: *tamanho = 4; return offsetof(AtributosSig, Formas);
    default: *tamanho = 0; return 0;
    }
}

// Null can mean no such field, no record or a table not yet set; tamanho is nonzero in the last
// two cases.
char** PegaFormas(const Descritor* leitura, unsigned* tamanho) {
    std::size_t d = DeslocamentoFormas(leitura->Categoria, tamanho);
    char** formas = nullptr;
    if (*tamanho && leitura->Atributos) std::memcpy(&formas, static_cast<const char*>(leitura->Atributos) + d, sizeof formas);
    return formas;
}

// The former pointer is overwritten, not freed. For a category without forms, or a reading without
// a record, nothing is stored and formas stays with the caller.
void DefineFormas(Descritor* leitura, char** formas) {
    unsigned tamanho;
    std::size_t d = DeslocamentoFormas(leitura->Categoria, &tamanho);
    if (tamanho && leitura->Atributos) Grava(leitura->Atributos, d, formas);
}

}  // namespace cotejo
