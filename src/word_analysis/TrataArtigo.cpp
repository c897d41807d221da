#include <cstring>

#include "items/TextoItens.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

bool EhAspa(uint8_t tipo) { return tipo == ITEM_ABREASPAS || tipo == ITEM_ASPAS; }

}  // namespace

void AnalisePalavra::DesambiguaArtigo(const char* palavra) {
    Decisao v(*this, palavra);
    if (!v.item) return;
    const int i = v.i;
    Item* item = v.item;
    uint32_t& mascara = item->MascaraClasses;
    // The nearest item before the word that carries verb marks, or -1.
    auto verboAntes = [&](int limite) {
        int k = i - 1;
        while (k >= 0 && k > limite && !v.Marcas(k)) --k;
        return k;
    };

    if (v.E("a")) {
        int n = EhAspa(v.Tipo(i + 1)) ? i + 2 : i + 1;
        if (i > 0) {
            if (v.Tipo(i - 1) == ITEM_ABREV && v.Tipo(n) == ITEM_ABREV) {
                mascara = PREPOSICAO;
                return;
            }
            if (v.TextoE(i - 1, "o")) {
                if (EhVer(n) == 1 || EhPre(n) || EhCtr(n) || v.TextoE(n, "como")) return v.SoSubstantivo();
            } else if (v.TextoE(i - 1, "que")) {
                if (EhVer(n) == 1) {
                    mascara = PPOA;
                    return;
                }
                if (EhPre(n) == 1) {
                    mascara = PRODEMVAR;
                    return;
                }
                mascara = ART;
                if (v.TextoE(n, "cada") || v.TextoE(n, "seu")) {
                    mascara = PREPOSICAO;
                    return;
                }
            } else if (v.TextoE(i - 1, "daqui")) {
                mascara = PREPOSICAO;
                return;
            } else if (v.Comeca(i - 1, 't') && v.NaLista(i - 1, "todas")) {
                mascara = ART;
                return;
            }
            if (v.Tem(i - 1, PREPOSICAO)) {
                mascara = ART;
                return;
            }
            if (v.Marcas(i - 1) & VERBO_USO) {
                if (TemVerTipo(i - 1, 3) && TemVerRegencia(i - 1, "a", "")) {
                    mascara = (i > 1 && TemLema(i - 1, "estar") && EhAdv(i - 2) && v.NaLista(i - 2, "onde-como"))
                                  ? ART
                                  : PREPOSICAO;
                    return;
                }
                if (TemVerTipo(i - 1, 1) && (!TemFeminino(n) || !TemSingular(n))) {
                    mascara = PREPOSICAO;
                    return;
                }
            }
        }
        if (TemVerTempo(n, 12) || TemNumTipo(n, 5) || v.Tipo(n) == ITEM_NUMERO || v.Tipo(n) == ITEM_REAL) {
            mascara = PREPOSICAO;
            return;
        }
        if (EhPro(n) == 1) {
            if ((v.Comeca(n, 'a') && TemLema(n, "algum")) || v.TextoE(n, "cada") ||
                (v.Comeca(n, 't') && TemLema(n, "todo") && (EhArt(n + 1) || EhDelimitador(n + 1)))) {
                mascara = PREPOSICAO;
                return;
            }
            if (TemProClasse(n, 5)) {
                if (TemVerTempo(n + 1, 12)) {
                    mascara = PREPOSICAO;
                    return;
                }
                const int k = verboAntes(-1);
                if (k >= 0 && !v.Tem(k + 1, ADJ) && (TemVerTipo(k, 3) || TemVerTipo(k, 4) || TemVerTipo(k, 1))) {
                    mascara = PREPOSICAO;
                    return;
                }
            } else if (EhAdj(n)) {
                mascara = (TemAdjGenero(n, 2) && TemAdjNumero(n, 1)) ? ART : PREPOSICAO;
                return;
            }
            mascara = EhPronomeTratamento(n) ? PREPOSICAO : ART;
            return;
        }
        if (EhAdj(n) == 1) n += 1;
        if (const int fem = TemFeminino(n)) {
            // A feminine reading agrees when it is also the first singular one.
            mascara = fem == TemSingular(n) ? ART : PREPOSICAO;
        } else if (const int plural = TemPlural(n)) {
            mascara = plural == static_cast<int>(Ver) ? ART : PREPOSICAO;
        } else {
            const int k = verboAntes(i - 6);
            mascara = (TemLema(k, "ir") || TemLema(k, "chegar")) ? PREPOSICAO : ART;
        }
        if (!TemFeminino(n)) {
            if ((i == 0 || v.Tipo(i - 1) == ITEM_VIRGULA) && !TemMasculino(n)) {
                mascara = ART;
            } else if (EhPre(n)) {
                if (!v.TextoE(n, "segundo")) mascara = ART;
            } else {
                mascara = PREPOSICAO;
                if (ReconhecePalavraComposta(n) && CompostaTemGenero(2) && CompostaTemNumero(1)) mascara = ART;
            }
        }
    } else if (v.E("as")) {
        if (TemFeminino(i + 1) && TemPlural(i + 1))
            mascara = ART;
        else if (i > 0 && v.Comeca(i - 1, 't') && v.NaLista(i - 1, "todas"))
            mascara = ART;
        else if (!EhDelimitador(i - 1) && EhVer(i + 1))
            mascara = PPOA;
        else if (i > 0 && v.Tipo(i - 1) == ITEM_HIFEN)
            mascara = PPOA;
        else
            mascara = ART;
    } else if (v.E("o")) {
        if (i > 0 && EhVer(i + 1) && !TemMasculino(i + 1)) {
            int k = i - 1;
            while (k != 0 && v.Tem(k, ADV)) --k;
            mascara = v.Tem(k, PPR | PROTRA | PROINDVAR | ADJ | SUBST | CONJUNCAO) ? PPOA : ART;
        } else if (i > 0 && v.Tem(i - 1, PPOA)) {
            mascara = ART;
        } else if (i > 1 && v.Tipo(i - 1) == ITEM_HIFEN && (v.Marcas(i - 2) & (VERBO_USO | ENCLISE))) {
            mascara = PPOA;
        } else if (TemVerTempo(i + 1, 14)) {
            mascara = ART;
        } else if (i > 0 && EhVer(i + 1) == 1) {
            mascara = PPOA;
            if (TemSubGenero(i + 1, 1) && TemSubNumero(i + 1, 1)) mascara = ART;
        } else {
            mascara = ART;
        }
    } else if (v.E("os")) {
        if (i > 1 && v.Tipo(i - 1) == ITEM_HIFEN && (v.Marcas(i - 2) & ENCLISE))
            mascara = PPOA;
        else if ((EhSub(i + 1) || EhAdj(i + 1) || TemVerTempo(i + 1, 14) || EhNom(i + 1)) && TemPlural(i + 1))
            mascara = ART;
        else if (i > 0 && EhVer(i + 1) == 1)
            mascara = PPOA;
        else
            mascara = ART;
    } else if (palavra[0] == 'u' && palavra[1] == 'm' && palavra[2] == 'a') {
        if (i > 0 && v.TextoE(i - 1, "cada")) {
            v.SoSubstantivo();
        } else if (EhPre(i + 1) || EhCtr(i + 1)) {
            v.SoSubstantivo();
        } else if (EhVer(i + 1) == 1 && !TemVerTempo(i + 1, 14)) {
            if ((v.TextoE(i + 1, "ser") && TemVerTempo(i + 2, 14)) || !EhSub(i + 1)) v.SoSubstantivo();
        }
    } else if (v.E("um")) {
        if (i > 0 && (v.TextoE(i - 1, "cada") || v.TextoE(i - 1, "qualquer")))
            v.SoSubstantivo();
        else if (EhPre(i + 1) || EhCtr(i + 1))
            v.SoSubstantivo();
        else if (EhVer(i + 1) == 1 && !TemVerTempo(i + 1, 14) && !EhSub(i + 1))
            v.SoSubstantivo();
        else if (TemNumTipo(i + 1, 5))
            mascara = NUMCARD;
    } else if (palavra[0] == 'u' && palavra[1] == 'n' && palavra[2] == 's') {
        if (v.NaLista(i + 1, "dentre")) {
            UsoSubstantivo = 1;
            mascara |= SUBST | PROINDVAR;
        }
    }

    if (!(mascara & PPOA)) {
        if ((v.Comeca(i + 1, 'd') && v.TextoE(i + 1, "de")) || EhCtr(i + 1)) return v.SoSubstantivo();
    }
    if (v.TextoE(i + 1, "que") && !v.E("a") && !EhArt(i + 2) && !EhPronomeReto(i + 1)) return v.SoSubstantivo();
    if (!mascara) mascara = ART;
}

}  // namespace cotejo
