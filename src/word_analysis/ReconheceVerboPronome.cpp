#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "interface/Verificador.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"
#include "review/AnaliseTexto.h"
#include "review/CriaDescritor.h"
#include "spelling/Caracteres.h"
#include "word_analysis/AtributosLeitura.h"
#include "word_analysis/PalavraComposta.h"

namespace cotejo {

namespace {

// A step that has not decided: the next one goes on.
constexpr int kSegue = -1;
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

const char* TerminacaoMesoclise(uint32_t tempo, uint32_t pessoa, uint32_t numero) {
    static const char* const futuro[3][2] = {{"ei", "emos"}, {"\xE1s", "eis"}, {"\xE1", "\xE3o"}};
    static const char* const condicional[3][2] = {{"ia", "\xED" "amos"}, {"ias", "\xED" "eis"}, {"ia", "iam"}};
    if (pessoa < 1 || pessoa > 3) return nullptr;
    const int plural = numero == NumeroSingular ? 0 : 1;
    if (tempo == TempoFuturoPresente) return futuro[pessoa - 1][plural];
    if (tempo == TempoFuturoPreterito) return condicional[pessoa - 1][plural];
    return nullptr;
}

char Acentua(char c) {
    switch (c) {
        case 'a': return '\xE1';
        case 'e': return '\xEA';
        case 'o': return '\xF4';
        default: return c;
    }
}

}  // namespace

int PalavraComposta::ReconheceVerboPronome(int i) {
    ItemAtual = i;
    NoLexico = 0;
    ItensUnidos = JuntaPalavraHifenizada(PalavraUnida, kTamPalavraUnida, 0);
    if (ItensUnidos < 2) return 0;
    if (VerificadorGlobal.PalavraErrada(PalavraUnida, static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) == 0) {
        if (ListaDescr* lista = VerificadorGlobal.MostraCategoria(PalavraUnida)) {
            Item* item = Dono->PegaItem(i);
            VerificadorGlobal.LiberaCategoria(&item->Leituras);
            item->Leituras = lista;
            NoLexico = 1;
            return ItensUnidos;
        }
    }
    return AnalisaVerboPronome() ? 0 : ItensUnidos;
}

// What the steps read: the verb (item i), the pronoun (i+2) and, in a
// mesoclisis, the ending (i+4).
struct PartesVerboPronome {
    int i;
    Item* item;
    const char* v;
    const char* p;
    const char* e;
    char escrito[AnaliseTexto::kMaxTextoItem + 1];
};

int PalavraComposta::AnalisaVerboPronome() {
    const int i = ItemAtual;
    Item* item = Dono->PegaItem(i);
    if (!item || !item->Texto || !EhPronomeObliquo(i + 2)) return 20;
    PartesVerboPronome c{i, item, item->Texto, Dono->PegaItem(i + 2)->Texto, "", {}};
    const Item* final = Dono->PegaItem(i + 4);
    if (final && final->Texto) c.e = final->Texto;
    Dono->TextoOriginalItem(c.escrito, i);
    if (ItensUnidos == 3) return AnalisaEnclise(c);
    if (ItensUnidos != 5) return 0;
    return AnalisaMesoclise(c);
}

bool PalavraComposta::FuturoOuCondicional(int i) {
    return TemVerTempo(i, TempoFuturoPresente) || TemVerTempo(i, TempoFuturoPreterito);
}

// The first reading is of type tipo, and no reading has another type that takes a pronoun.
bool PalavraComposta::SoTipoVerbo(int i, uint32_t tipo) {
    if (TemVerTipo(i, tipo) != 1) return false;
    for (uint32_t outro : {VerboTransDir, VerboTransInd, VerboBitrans, VerboPron, VerboLig})
        if (outro != tipo && TemVerTipo(i, outro)) return false;
    return true;
}

// The suggestion already in PalavraUnida, in the writer's case.
int PalavraComposta::SugereAjustado(PartesVerboPronome& c, uint32_t tipoErro, int codigo) {
    AjustaCaixa(c.escrito, PalavraUnida);
    TipoErro = tipoErro;
    return codigo;
}

// The verb's last letter changed: "%s-%s" of the verb and the pronoun.
int PalavraComposta::SugereComUltima(PartesVerboPronome& c, char letra) {
    char verbo[AnaliseTexto::kMaxTextoItem + 2];
    std::snprintf(verbo, sizeof verbo, "%s", c.v);
    if (size_t n = std::strlen(verbo)) verbo[n - 1] = letra;
    Formata(PalavraUnida, "%s-%s", verbo, c.p);
    return SugereAjustado(c, 9, 21);
}

// Item i+4 keeps only the ending, as a word of its own.
void PalavraComposta::TerminacaoAvulsa(PartesVerboPronome& c) {
    Item* fim = Dono->PegaItem(c.i + 4);
    if (!fim || !fim->Leituras || fim->Leituras->Categoria == Ind) return;
    VerificadorGlobal.LiberaCategoria(&fim->Leituras);
    fim->Leituras = CriaDescritor(c.e, Ind);
}

// Other pronouns in the place of one the verb cannot take.
int PalavraComposta::AlternativasMesoclise(PartesVerboPronome& c, const char* lema) {
    const char* e = c.e;
    char q[AnaliseTexto::kMaxTextoItem + 2];
    std::snprintf(q, sizeof q, "-%s", c.p);
    if (Dentro(q, "-lhes-lhos-lhas-mos-mas-tos-tas") && SoTipoVerbo(c.i, VerboTransDir)) {
        Formata(PalavraUnida, "%s-me-%s\t%s-se-%s\t%s-te-%s", lema, e, lema, e, lema, e);
    } else if (Dentro(q, "-los-las-no-nas") && SoTipoVerbo(c.i, VerboTransInd)) {
        Formata(PalavraUnida, "%s-lhe-%s\t%s-me-%s\t%s-se-%s\t%s-te-%s\t%s-vos-%s", lema, e, lema, e, lema, e, lema, e,
                lema, e);
    } else {
        CategoriaComposta = Mes;
        return 0;
    }
    return SugereAjustado(c, 9, 22);
}

// Verb, hyphen, pronoun.
int PalavraComposta::AnalisaEnclise(PartesVerboPronome& c) {
    if (EhVer(c.i)) {
        const int r = EncliseDoVerbo(c);
        if (r != kSegue) return r;
    }
    const int r = ReconstroiInfinitivo();
    if (r == 0) {
        if (ReconstroiInfinitivo()) {
            // The first call corrected the accent of the verb's last letter.
            Formata(PalavraUnida, "%s-%s", c.item->Texto, c.p);
            return SugereAjustado(c, 5, 21);
        }
        TipoErro = 7;
        return 21;
    }
    return EncliseDoInfinitivo(c);
}

// The verb as written: its ending and the pronoun must fit each other.
int PalavraComposta::EncliseDoVerbo(PartesVerboPronome& c) {
    const char* v = c.v;
    const char* p = c.p;
    if (FuturoOuCondicional(c.i) && FormaMesoclitica(v, p, PalavraUnida) == 1) {
        TipoErro = 5;
        return 21;
    }
    switch (p[0]) {
        case 'a': case 'o':
            if (!Dentro(p, "os-as")) return kSegue;
            if (TerminaNasal(v)) {
                Formata(PalavraUnida, "%s-n%s", v, p);
                return SugereAjustado(c, 9, 21);
            }
            if (!TemVerTempo(c.i, TempoInfinitivoPessoal)) {
                CategoriaComposta = Enc;
                return 0;
            }
            return kSegue;
        case 'l':
            return EncliseLosLas(c);
        case 'm': case 's': case 't':
            if (!Dentro(p, "se-me-te")) return kSegue;
            CategoriaComposta = Enc;
            return 0;
        case 'n':
            if (Igual(p, "nos")) {
                CategoriaComposta = Enc;
                return 0;
            }
            if (!Dentro(p, "no-nas")) return kSegue;
            if (!TerminaNasal(v)) {
                Formata(PalavraUnida, "%s-%s", v, p + 1);
                return SugereAjustado(c, 9, 21);
            }
            CategoriaComposta = Enc;
            return 0;
        case 'v':
            if (!Dentro(p, "vos")) return kSegue;
            CategoriaComposta = Enc;
            return 0;
        default:
            return kSegue;
    }
}

int PalavraComposta::EncliseLosLas(PartesVerboPronome& c) {
    const char* v = c.v;
    const char* p = c.p;
    if (Dentro(p, "los-las")) {
        const char u = DoFim(v, 1), a = DoFim(v, 2), b = DoFim(v, 3);
        if (u == 'i' && (a == 'a' || (a == 'u' && b != 'g' && b != 'q'))) return SugereComUltima(c, '\xED');
        if (u == 'm' || (u == 'o' && a == '\xE3')) {
            Formata(PalavraUnida, "%s-n%s", v, p + 1);
            return SugereAjustado(c, 9, 21);
        }
        if (u == '\xED' && ((a == 'u' && (b == 'g' || b == 'q')) || (a != 'u' && a != 'a')))
            return SugereComUltima(c, 'i');
    }
    if (!Dentro(p, "lhes-lhos-lhas")) return kSegue;
    CategoriaComposta = Enc;
    return 0;
}

// The verb rebuilt as its infinitive: the pronoun its types take.
int PalavraComposta::EncliseDoInfinitivo(PartesVerboPronome& c) {
    const char* p = c.p;
    char lema[kTamPalavraUnida] = "";
    if (c.item->Leituras && c.item->Leituras->Forma)
        std::snprintf(lema, sizeof lema, "%s", c.item->Leituras->Forma);
    char q[AnaliseTexto::kMaxTextoItem + 2];
    std::snprintf(q, sizeof q, "-%s", p);
    if (Dentro(q, "-lhes-lhos-lhas-mos-mas-tos-tas") && SoTipoVerbo(c.i, VerboTransDir)) {
        TipoErro = 5;
        if (FormaEnclitica(lema, p + 1, PalavraUnida) == 1) return 21;
        Formata(PalavraUnida, "%s-me\t%s-se\t%s-te", lema, lema, lema);
        return SugereAjustado(c, 9, 21);
    }
    if (Dentro(q, "-los-las-no-nas") && SoTipoVerbo(c.i, VerboTransInd)) {
        Formata(PalavraUnida, "%s-lh%s", lema, p + 1);
        TipoErro = 5;
        return 21;
    }
    if (FuturoOuCondicional(c.i)) {
        TipoErro = FormaMesoclitica(lema, p, PalavraUnida) == 1 ? 5 : 3;
        return 21;
    }
    if (FormaEnclitica(lema, p, PalavraUnida) == 1) {
        TipoErro = 5;
        return 21;
    }
    CategoriaComposta = Enc;
    return 0;
}

// Verb, hyphen, pronoun, hyphen, ending.
int PalavraComposta::AnalisaMesoclise(PartesVerboPronome& c) {
    switch (EhPronomeObliquo(c.i + 2)) {
        case 2: {
            if (TemVerTempo(c.i, TempoInfinitivoPessoal) && Igual(c.p, "se") && Igual(c.e, "lhe") &&
                TemVerTipo(c.i, VerboPron))
                return 0;
            Formata(PalavraUnida, "%s%s", c.v, c.e);
            ListaDescr* lista = VerificadorGlobal.MostraCategoria(PalavraUnida);
            return lista ? MesocliseConhecida(c, lista) : MesocliseDesconhecida(c);
        }
        case 3:
            return MesocliseReconstruida(c);
        default:
            return 22;
    }
}

// Verb and ending make no known word: the future or conditional form the
// ending names, with the pronoun put inside it.
int PalavraComposta::MesocliseDesconhecida(PartesVerboPronome& c) {
    const char* e = c.e;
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
    if (*e && VerificadorGlobal.FlexionaVerbo(c.v, Ver, forma, static_cast<int>(tempo), static_cast<int>(numero),
                                              static_cast<int>(pessoa))) {
        if (char* corte = std::strstr(forma, e)) {
            *corte = '\0';
            Formata(PalavraUnida, "%s-%s-%s", forma, c.p, e);
            TipoErro = 5;
        }
    }
    return 22;
}

// Verb and ending make a known word, which becomes the verb's readings.
int PalavraComposta::MesocliseConhecida(PartesVerboPronome& c, ListaDescr* lista) {
    const int i = c.i;
    const char* e = c.e;
    char lema[kTamPalavraUnida] = "";
    CopiaLema(i, Ver, lema);
    VerificadorGlobal.LiberaCategoria(&c.item->Leituras);
    c.item->Leituras = lista;
    TerminacaoAvulsa(c);
    if (Igual(c.p, "se") && !TemVerPessoa(i, TerceiraPessoa)) {
        Formata(PalavraUnida, "%s-se-ia\t%s-se-iam", lema, lema);
        return SugereAjustado(c, 9, 22);
    }
    if (FuturoOuCondicional(i)) return AlternativasMesoclise(c, lema);
    if (e[0] != 'a') return 22;
    // The ending lost its accent: "a" for "á", "ao" for "ão".
    Item* fim = Dono->PegaItem(i + 4);
    fim->Texto[0] = e[1] == 'o' ? '\xE3' : '\xE1';
    char sugestao[kTamPalavraUnida];
    Formata(sugestao, "%s%s", c.v, e);
    if (Sugestao) std::snprintf(Sugestao, kTamSugestao, "%s", sugestao);
    if (ListaDescr* outra = VerificadorGlobal.MostraCategoria(sugestao)) {
        VerificadorGlobal.LiberaCategoria(&c.item->Leituras);
        c.item->Leituras = outra;
        if (FuturoOuCondicional(i)) {
            CategoriaComposta = Mes;
            if (FormaMesoclitica(sugestao, c.p, PalavraUnida) == 1) TipoErro = 5;
        }
    }
    return 22;
}

// A pronoun of the third kind: the verb part rebuilt as its infinitive.
int PalavraComposta::MesocliseReconstruida(PartesVerboPronome& c) {
    const int r = ReconstroiInfinitivo();
    if (r == 0) {
        if (ReconstroiInfinitivo()) {
            Formata(PalavraUnida, "%s-%s-%s", c.item->Texto, c.p, c.e);
            SugereAjustado(c, 9, 22);
        }
        return 22;
    }
    TerminacaoAvulsa(c);
    if (!FuturoOuCondicional(c.i)) return 22;
    char lema[kTamPalavraUnida] = "";
    CopiaLema(c.i, Ver, lema);
    return AlternativasMesoclise(c, lema);
}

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
            acrescenta(a == 'e' ? 's' : 'r');
            break;
        case 'o':
            if (TemVerTempo(i, TempoGerundio)) return 1;
            [[fallthrough]];
        case 'a':
            if (TemVerTempo(i, TempoParticipio)) return 1;
            [[fallthrough]];
        case 'e':
            acrescenta('s');
            break;
        case '\xE1': w[n - 1] = 'a'; acrescenta('r'); break;
        case '\xEA': w[n - 1] = 'e'; acrescenta('r'); break;
        case '\xF4': w[n - 1] = 'o'; acrescenta('r'); break;
        case '\xED':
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
    ListaDescr* lista = VerificadorGlobal.MostraCategoria(w);
    if (!lista) {
        AjustaCaixa(PalavraUnida, w);
        std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", w);
        return 0;
    }
    VerificadorGlobal.LiberaCategoria(&item->Leituras);
    item->Leituras = lista;
    return 2;
}

int PalavraComposta::FormaEnclitica(char* verbo, const char* pronome, char* saida) {
    if (!Dentro(pronome, "as-os")) return 0;
    saida[0] = '\0';
    const size_t n = std::strlen(verbo);
    const char u = n ? verbo[n - 1] : '\0', a = n >= 2 ? verbo[n - 2] : '\0';
    if ((u == 'e' || u == 'm' || u == 'o') &&
        (a == '\xE3' || a == '\xEA' || a == '\xF5' || a == 'a' || a == 'e')) {
        Formata(saida, "%s-n%s", verbo, pronome);
    } else if (u == 'r' || u == 's' || u == 'z') {
        if (n >= 2) {
            switch (a) {
                case 'a': verbo[n - 2] = '\xE1'; break;
                case 'e': verbo[n - 2] = '\xEA'; break;
                case 'i': verbo[n - 2] = '\xED'; break;
                case 'o': if (u != 's') verbo[n - 2] = '\xF4'; break;
                default: break;
            }
        }
        verbo[n - 1] = '\0';
        Formata(saida, "%s-l%s", verbo, pronome);
    }
    if (!saida[0]) return 0;
    if (VerificadorGlobal.PalavraErrada(saida, static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) != 0) {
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

int PalavraComposta::FormaMesoclitica(const char* verbo, const char* pronome, char* saida) {
    ListaDescr* lista = VerificadorGlobal.ConsultaCategoria(Ver, verbo);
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
    VerificadorGlobal.LiberaCategoria(&lista);
    if (!feita) return 0;
    return VerificadorGlobal.PalavraErrada(saida, static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) == 0 ? 1
                                                                                                                : 0;
}

}  // namespace cotejo
