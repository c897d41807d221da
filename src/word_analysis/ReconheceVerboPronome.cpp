#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "items/CriaDescritor.h"
#include "base/Caracteres.h"
#include "word_analysis/AtributosLeitura.h"
#include "word_analysis/PalavraComposta.h"

namespace cotejo {

namespace {

constexpr uint32_t kTransDir = 2, kTransInd = 3, kBitrans = 4, kLig = 5, kPron = 7;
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
    const int plural = numero == 1 ? 0 : 1;
    if (tempo == 5) return futuro[pessoa - 1][plural];
    if (tempo == 6) return condicional[pessoa - 1][plural];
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

int PalavraComposta::AnalisaVerboPronome() {
    const int i = ItemAtual;
    Item* item = Dono->PegaItem(i);
    if (!item || !item->Texto || !EhPronomeObliquo(i + 2)) return 20;
    const char* p = Dono->PegaItem(i + 2)->Texto;
    const Item* final = Dono->PegaItem(i + 4);
    const char* e = (final && final->Texto) ? final->Texto : "";
    const char* v = item->Texto;
    char escrito[TextoItens::kMaxTextoItem + 1];
    Dono->TextoOriginalItem(escrito, i);
    auto ajusta = [&]() { AjustaCaixa(escrito, PalavraUnida); };
    auto futuroOuCondicional = [&]() { return TemVerTempo(i, 5) || TemVerTempo(i, 6); };
    auto soTransDir = [&]() {
        return TemVerTipo(i, kTransDir) == 1 && !TemVerTipo(i, kTransInd) && !TemVerTipo(i, kBitrans) &&
               !TemVerTipo(i, kPron) && !TemVerTipo(i, kLig);
    };
    auto soTransInd = [&]() {
        return TemVerTipo(i, kTransInd) == 1 && !TemVerTipo(i, kTransDir) && !TemVerTipo(i, kBitrans) &&
               !TemVerTipo(i, kPron) && !TemVerTipo(i, kLig);
    };
    // The verb's last letter changed: "%s-%s" of the verb and the pronoun.
    auto comUltima = [&](char letra) {
        char verbo[TextoItens::kMaxTextoItem + 2];
        std::snprintf(verbo, sizeof verbo, "%s", v);
        if (size_t n = std::strlen(verbo)) verbo[n - 1] = letra;
        Formata(PalavraUnida, "%s-%s", verbo, p);
        ajusta();
        TipoErro = 9;
        return 21;
    };
    // Item i+4 keeps only the ending, as a word of its own.
    auto terminacaoAvulsa = [&]() {
        Item* fim = Dono->PegaItem(i + 4);
        if (!fim || !fim->Leituras || fim->Leituras->Categoria == Ind) return;
        VerificadorGlobal.LiberaCategoria(&fim->Leituras);
        fim->Leituras = CriaDescritor(e, Ind);
    };
    // Other pronouns in the place of one the verb cannot take.
    auto alternativasMesoclise = [&](const char* lema) {
        char q[TextoItens::kMaxTextoItem + 2];
        std::snprintf(q, sizeof q, "-%s", p);
        if (Dentro(q, "-lhes-lhos-lhas-mos-mas-tos-tas") && soTransDir()) {
            Formata(PalavraUnida, "%s-me-%s\t%s-se-%s\t%s-te-%s", lema, e, lema, e, lema, e);
        } else if (Dentro(q, "-los-las-no-nas") && soTransInd()) {
            Formata(PalavraUnida, "%s-lhe-%s\t%s-me-%s\t%s-se-%s\t%s-te-%s\t%s-vos-%s", lema, e, lema, e, lema, e,
                    lema, e, lema, e);
        } else {
            CategoriaComposta = Mes;
            return 0;
        }
        ajusta();
        TipoErro = 9;
        return 22;
    };

    if (ItensUnidos == 3) {
        if (EhVer(i)) {
            if (futuroOuCondicional() && FormaMesoclitica(v, p, PalavraUnida) == 1) {
                TipoErro = 5;
                return 21;
            }
            switch (p[0]) {
                case 'a': case 'o':
                    if (!Dentro(p, "os-as")) break;
                    if (TerminaNasal(v)) {
                        Formata(PalavraUnida, "%s-n%s", v, p);
                        ajusta();
                        TipoErro = 9;
                        return 21;
                    }
                    if (!TemVerTempo(i, 12)) {
                        CategoriaComposta = Enc;
                        return 0;
                    }
                    break;
                case 'l':
                    if (Dentro(p, "los-las")) {
                        const char u = DoFim(v, 1), a = DoFim(v, 2), b = DoFim(v, 3);
                        if (u == 'i' && (a == 'a' || (a == 'u' && b != 'g' && b != 'q'))) return comUltima('\xED');
                        if (u == 'm' || (u == 'o' && a == '\xE3')) {
                            Formata(PalavraUnida, "%s-n%s", v, p + 1);
                            ajusta();
                            TipoErro = 9;
                            return 21;
                        }
                        if (u == '\xED' && ((a == 'u' && (b == 'g' || b == 'q')) || (a != 'u' && a != 'a')))
                            return comUltima('i');
                    }
                    if (Dentro(p, "lhes-lhos-lhas")) {
                        CategoriaComposta = Enc;
                        return 0;
                    }
                    break;
                case 'm': case 's': case 't':
                    if (Dentro(p, "se-me-te")) {
                        CategoriaComposta = Enc;
                        return 0;
                    }
                    break;
                case 'n':
                    if (Igual(p, "nos")) {
                        CategoriaComposta = Enc;
                        return 0;
                    }
                    if (Dentro(p, "no-nas")) {
                        if (!TerminaNasal(v)) {
                            Formata(PalavraUnida, "%s-%s", v, p + 1);
                            ajusta();
                            TipoErro = 9;
                            return 21;
                        }
                        CategoriaComposta = Enc;
                        return 0;
                    }
                    break;
                case 'v':
                    if (Dentro(p, "vos")) {
                        CategoriaComposta = Enc;
                        return 0;
                    }
                    break;
                default:
                    break;
            }
        }
        const int r = ReconstroiInfinitivo();
        if (r == 0) {
            if (ReconstroiInfinitivo()) {
                // The first call corrected the accent of the verb's last letter.
                Formata(PalavraUnida, "%s-%s", item->Texto, p);
                ajusta();
                TipoErro = 5;
            } else {
                TipoErro = 7;
            }
            return 21;
        }
        char lema[kTamPalavraUnida] = "";
        if (item->Leituras && item->Leituras->Forma) std::snprintf(lema, sizeof lema, "%s", item->Leituras->Forma);
        char q[TextoItens::kMaxTextoItem + 2];
        std::snprintf(q, sizeof q, "-%s", p);
        if (Dentro(q, "-lhes-lhos-lhas-mos-mas-tos-tas") && soTransDir()) {
            TipoErro = 5;
            if (FormaEnclitica(lema, p + 1, PalavraUnida) == 1) return 21;
            Formata(PalavraUnida, "%s-me\t%s-se\t%s-te", lema, lema, lema);
            ajusta();
            TipoErro = 9;
            return 21;
        }
        if (Dentro(q, "-los-las-no-nas") && soTransInd()) {
            Formata(PalavraUnida, "%s-lh%s", lema, p + 1);
            TipoErro = 5;
            return 21;
        }
        if (futuroOuCondicional()) {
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

    if (ItensUnidos != 5) return 0;
    switch (EhPronomeObliquo(i + 2)) {
        case 2: {
            if (TemVerTempo(i, 12) && Igual(p, "se") && Igual(e, "lhe") && TemVerTipo(i, kPron)) return 0;
            Formata(PalavraUnida, "%s%s", v, e);
            ListaDescr* lista = VerificadorGlobal.MostraCategoria(PalavraUnida);
            if (!lista) {
                uint32_t tempo = 5, pessoa = 1, numero = 1;
                if (Dentro(e, "eis-\xE1s-emos-\xE3o")) {
                    if (e[0] == '\xE1') {
                        pessoa = 3;
                        if (e[1] == 's') pessoa = 2, numero = 1;
                    } else if (e[0] == '\xE3') {
                        pessoa = 3, numero = 2;
                    } else if (e[0] == 'e') {
                        if (e[1] == 'i' && e[2] == 's') pessoa = 2, numero = 2;
                        if (e[1] == 'm') numero = 2;
                    }
                } else if (Dentro(e, "ias-\xED" "amos-\xED" "eis-iam")) {
                    tempo = 6;
                    if (e[0] == '\xED') {
                        if (e[1] == 'a') numero = 2;
                        if (e[1] == 'e') pessoa = 2, numero = 2;
                    } else if (e[0] == 'i' && e[1] == 'a') {
                        if (e[2] == 's') pessoa = 2;
                        if (e[2] == 'm') pessoa = 3, numero = 2;
                    }
                }
                char forma[128];
                if (*e && VerificadorGlobal.FlexionaVerbo(v, Ver, forma, static_cast<int>(tempo),
                                                          static_cast<int>(numero), static_cast<int>(pessoa))) {
                    if (char* corte = std::strstr(forma, e)) {
                        *corte = '\0';
                        Formata(PalavraUnida, "%s-%s-%s", forma, p, e);
                        TipoErro = 5;
                    }
                }
                return 22;
            }
            char lema[kTamPalavraUnida] = "";
            CopiaLema(i, Ver, lema);
            VerificadorGlobal.LiberaCategoria(&item->Leituras);
            item->Leituras = lista;
            terminacaoAvulsa();
            if (Igual(p, "se") && !TemVerPessoa(i, 3)) {
                Formata(PalavraUnida, "%s-se-ia\t%s-se-iam", lema, lema);
                ajusta();
                TipoErro = 9;
                return 22;
            }
            if (futuroOuCondicional()) return alternativasMesoclise(lema);
            if (e[0] == 'a') {
                // The ending lost its accent: "a" for "á", "ao" for "ão".
                Item* fim = Dono->PegaItem(i + 4);
                fim->Texto[0] = e[1] == 'o' ? '\xE3' : '\xE1';
                char sugestao[kTamPalavraUnida];
                Formata(sugestao, "%s%s", v, e);
                if (Sugestao) std::snprintf(Sugestao, kTamSugestao, "%s", sugestao);
                if (ListaDescr* outra = VerificadorGlobal.MostraCategoria(sugestao)) {
                    VerificadorGlobal.LiberaCategoria(&item->Leituras);
                    item->Leituras = outra;
                    if (futuroOuCondicional()) {
                        CategoriaComposta = Mes;
                        if (FormaMesoclitica(sugestao, p, PalavraUnida) == 1) TipoErro = 5;
                    }
                }
            }
            return 22;
        }
        case 3: {
            const int r = ReconstroiInfinitivo();
            if (r == 0) {
                if (ReconstroiInfinitivo()) {
                    Formata(PalavraUnida, "%s-%s-%s", item->Texto, p, e);
                    ajusta();
                    TipoErro = 9;
                }
                return 22;
            }
            terminacaoAvulsa();
            if (!futuroOuCondicional()) return 22;
            char lema[kTamPalavraUnida] = "";
            CopiaLema(i, Ver, lema);
            return alternativasMesoclise(lema);
        }
        default:
            return 22;
    }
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
            if (TemVerTempo(i, 13)) return 1;
            [[fallthrough]];
        case 'a':
            if (TemVerTempo(i, 14)) return 1;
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
