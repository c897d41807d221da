#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "items/CriaDescritor.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"
#include "word_analysis/LeiturasVerbo.h"

namespace cotejo {

namespace {

constexpr uint32_t kLig = 5, kAux = 6;

const char* LemaPrimeira(const Item* item) {
    return (item && item->Leituras && item->Leituras->Lema) ? item->Leituras->Lema : "";
}

bool TemPrefixo(const char* w, const char* prefixo) { return std::strncmp(w, prefixo, std::strlen(prefixo)) == 0; }

}  // namespace

void AnalisePalavra::DesambiguaVerbo(const char* w) {
    const int i = PrimeiroItem;
    Item* item = ItemEm(i);
    if (!item || !w) return;
    const int count = Dono->NumItens;
    auto mask = [&](int k) -> uint32_t {
        const Item* x = ItemEm(k);
        return x ? x->MascaraClasses : 0;
    };
    auto tem = [&](int k, uint32_t bits) { return (mask(k) & bits) != 0; };
    auto texto = [&](int k) -> const char* {
        const Item* x = ItemEm(k);
        return (x && x->Texto) ? x->Texto : "";
    };
    auto tipo = [&](int k) -> int {
        const Item* x = ItemEm(k);
        return x ? x->TipoItem : -1;
    };
    auto lemaAux = [&](int k) {
        return TemLema(k, "ser") || TemLema(k, "estar") || TemLema(k, "ter") || TemLema(k, "haver");
    };
    // "ir" as an auxiliary before an infinitive, with an adjective,
    // participle, adverb or pronoun between them.
    auto irAuxiliar = [&](bool excetoA) {
        if (!Igual(LemaPrimeira(item), "ir")) return false;
        if (TemVerTempo(i + 1, 12)) return true;
        if (!TemVerTempo(i + 2, 12)) return false;
        return EhAdj(i + 1) || TemVerTempo(i + 1, 14) || EhAdv(i + 1) ||
               (TemProClasse(i + 1, 3) && !(excetoA && Igual(texto(i + 1), "a")));
    };

    // Step 1: rules of single words.
    switch (w[0]) {
        case 'c':
            if (Igual(w, "cerca") && Igual(texto(i + 1), "de")) {
                item->MascaraClasses |= SUBST;
                LiberaVerbosIniciais(item);
            } else if (TemPrefixo(w, "cri") && Dentro(w, "criados-criadas") && Igual(texto(i + 1), "em")) {
                item->MarcasVerbo = VERBO_USO;
                TrataVerboEnclitico(i);
                return;
            }
            break;
        case 'e':
            if (Igual(w, "entregues") && lemaAux(i - 1)) {
                LiberaPrimeiraLeitura(item);
            } else if (Igual(w, "era")) {
                if (!EhVer(i + 1) && !EhVer(i + 2))
                    item->MarcasVerbo = VERBO_USO;
                else if (i > 0 && Igual(texto(i - 1), "onde"))
                    item->MarcasVerbo = VERBO_USO;
            }
            break;
        case 'f':
            // After ter or haver "feito" is the participle of a compound tense.
            if (Igual(w, "feito") && EhVer(i - 1) && TemArtTipo(i + 1, 2) && !TemLema(i - 1, "ter") &&
                !TemLema(i - 1, "haver")) {
                item->MascaraClasses = ADV;
            } else if ((w[1] == 'o' || w[1] == 'u') && Igual(LemaPrimeira(item), "ir")) {
                if (!EhAdv(i + 1) && (TemVerTempo(i + 1, 14) || EhAdj(i + 1))) {
                    RemoveLema(item, "ir");
                } else if (TemVerTempo(i + 1, 12) ||
                           ((EhAdv(i + 1) || TemProClasse(i + 1, 3)) && TemVerTempo(i + 2, 12))) {
                    TornaAuxiliar(item);
                    item->MarcasVerbo |= VERBO_USO;
                    return;
                }
            }
            break;
        case 'i':
            if (irAuxiliar(true)) TornaAuxiliar(item);
            break;
        case 'p':
            if (w[1] == 'a' && TemLema(i, "parecer")) {
                if (EhSub(i + 1)) TornaLigacao(item);
                if (EhVer(i + 1) == 1) TornaAuxiliar(item);
            } else if (TemPrefixo(w, "pod")) {
                if (Igual(w, "poder") && EhPre(i + 1) && TemSubRegencia(i, texto(i + 1))) {
                    item->MascaraClasses |= SUBST;
                    LiberaVerbosIniciais(item);
                } else if (TemLema(i, "podar") && TemLema(i, "poder")) {
                    int k = i + 1;
                    if (tipo(k) == ITEM_HIFEN && EhPronomeObliquo(i + 2)) k = i + 3;
                    while (k < i + 5 && PodeSerNucleoNominal(k)) ++k;
                    if (TemVerTempo(k, 12)) {
                        RemoveLema(item, "podar");
                        if (AtributosVer* v = AtributosVerboEditaveis(item->Leituras)) {
                            v->TiposVerbo[0] = kAux;
                            v->TiposVerbo[1] = 0;
                        }
                    }
                }
            } else if (Igual(w, "preciso")) {
                if (TemVerTipo(i - 1, kLig)) item->MascaraClasses |= ADJ;
                if (i > 0 && tem(i - 1, SUBST)) item->MascaraClasses |= ADJ;
            }
            break;
        case 's':
            if (Igual(w, "s\xE3o")) {
                char escrito[TextoItens::kMaxTextoItem + 1];
                char seguinte[TextoItens::kMaxTextoItem + 1];
                Dono->TextoOriginalItem(escrito, i);
                Dono->TextoOriginalItem(seguinte, i + 1);
                if (escrito[0] == 'S' && escrito[1] == '\xE3' && seguinte[0] >= 'A' && seguinte[0] <= 'Z' &&
                    EhNom(i + 1)) {
                    if (Descritor* nome = CriaDescritor(w, Nom)) {
                        auto* a = static_cast<AtributosNom*>(nome->Atributos);
                        a->Genero = 1;
                        a->Numero = 1;
                        VerificadorGlobal.LiberaCategoria(&item->Leituras);
                        item->Leituras = nome;
                    }
                    MantemDesde(i + 1, Nom);
                    item->MascaraClasses |= NOMPRO;
                    ItemEm(i + 1)->MascaraClasses |= NOMPRO;
                    FimItem = i + 2;
                }
            } else if (Igual(w, "ser") && i > 0) {
                if (tem(i - 1, ART | PROPOS | PROINDVAR)) item->MascaraClasses |= SUBST;
                if (tem(i - 1, PREPOSICAO) && TemCtrComponente(i - 1, Art)) item->MascaraClasses |= SUBST;
            } else if (Igual(w, "sido") && TemVerTempo(i + 1, 14)) {
                item->MascaraClasses = 0;
                item->MarcasVerbo = VERBO_USO;
                TrataVerboEnclitico(i);
                return;
            }
            break;
        case 't':
            if (Igual(w, "tendo")) {
                if (TemVerTempo(i + 1, 14)) LiberaPrimeiraLeitura(item);
                if (TemLema(i - 2, "ser") && TemVerTempo(i - 1, 14)) LiberaPrimeiraLeitura(item);
            }
            break;
        case 'v':
            if (Igual(LemaPrimeira(item), "ir")) {
                if (irAuxiliar(false)) TornaAuxiliar(item);
            } else if (item->Leituras && w[1] == 'i') {
                if (Igual(w, "vista") && i > 0) {
                    if (Igual(texto(i - 1), "haja")) {
                        MantemParticipios2(item);
                        item->MarcasVerbo = VERBO_USO;
                    } else if (Igual(texto(i - 1), "de")) {
                        item->MascaraClasses = SUBST;
                    }
                }
                if (Igual(w, "via") && Igual(texto(i + 1), "de")) item->MascaraClasses = SUBST;
            }
            break;
        default:
            break;
    }

    // Step 2.
    if (item->MascaraClasses) return;

    auto zeraParticipio = [&]() {
        item->MascaraClasses = 0;
        ParticipioAdjetivo = 0;
        UsoSubstantivo = 0;
    };

    // Step 3: participle readings.
    const int p = TemVerTempo(i, 14);
    if (p == 1 || (TemVerTempo(i, 1) == 1 && p)) {
        if (EhSub(i) && VerificaAdjSubstantivado() == 1) {
            item->MascaraClasses |= SUBST;
        } else {
            if (i > 2 && tem(i - 1, CONJUNCAO) && Dentro(texto(i - 1), "e-ou") && tem(i - 2, SUBST) &&
                Igual(texto(i - 3), "entre") && EhAdj(i)) {
                UsoSubstantivo = 1;
                item->MascaraClasses |= SUBST;
                return;
            }
            if (EhAdv(i) && (EhSub(i - 1) || EhVer(i - 1)) && (EhAdj(i + 1) == 1 || TemVerTempo(i + 1, 14) == 1)) {
                item->MascaraClasses |= ADV;
                return;
            }
            if (p == 1 && i > 0) {
                if (tipo(i - 1) == ITEM_VIRGULA) {
                    int k = i - 2;
                    while (k > 0 && tipo(k) != ITEM_VIRGULA) --k;
                    // The participle stands between two commas.
                    if (k > 0 && tipo(k) == ITEM_VIRGULA) {
                        if (!EhAdj(i)) ParticipioAdjetivo = 1;
                        item->MascaraClasses |= ADJ;
                    }
                } else if (tem(i - 1, PPOA | PPODA) && (TemLema(i - 2, "ter") || TemLema(i - 2, "haver"))) {
                    item->MarcasVerbo |= PARTICIPIO_AUXILIAR;
                    zeraParticipio();
                    return;
                } else if (!tem(i - 1, PREPOSICAO)) {
                    if (!EhAdj(i)) ParticipioAdjetivo = 1;
                    item->MascaraClasses |= ADJ;
                }
            }
        }
        if (TemVerGenero(i, 1)) {
            int k = i - 1;
            if (EhAdv(k) || TemProClasse(k, 2)) {
                --k;
            } else if (k > 0 && Igual(texto(k), "se")) {
                --k;
                if (k > 0 && tipo(k) == ITEM_HIFEN) --k;
            }
            if (TemLema(k, "ter") || TemLema(k, "haver")) {
                item->MarcasVerbo |= PARTICIPIO_AUXILIAR;
                zeraParticipio();
                return;
            }
        }
        if (EhParticipio2(i)) {
            const int k = EhAdv(i - 1) ? i - 2 : i - 1;
            if (TemLema(k, "ser") || TemLema(k, "estar")) {
                item->MarcasVerbo = PARTICIPIO_AUXILIAR;
                zeraParticipio();
                MantemParticipios2(item);
            }
        }
    }

    // Step 4: noun and adjective readings.
    if ((EhSub(i) || EhAdj(i)) && !Dentro(w, "\xE9-ser-s\xE3o-tinha")) {
        auto tomaSubstantivo = [&]() {
            if (!EhSub(i)) UsoSubstantivo = 1;
            item->MascaraClasses |= SUBST;
        };
        // Gender and number tests on another item agree with the word's readings.
        auto concorda = [&](auto genero, auto numero) {
            return ((genero(1) && TemMasculino(i)) || (genero(2) && TemFeminino(i))) &&
                   ((numero(1) && TemSingular(i)) || (numero(2) && TemPlural(i)));
        };
        auto artigoConcorda = [&](int k) {
            return concorda([&](uint32_t g) { return TemArtGenero(k, g) != 0; },
                            [&](uint32_t n) { return TemArtNumero(k, n) != 0; });
        };
        if (i > 0) {
            if (i > 1 && tem(i - 1, ADJ) && tem(i - 2, ART) && artigoConcorda(i - 2)) {
                tomaSubstantivo();
                return;
            }
            const Item* antes = ItemEm(i - 1);
            if (antes && antes->TipoItem == ITEM_PALAVRA) {
                const uint32_t categoria = antes->Leituras ? antes->Leituras->Categoria : NumCategorias;
                switch (categoria) {
                    case Ver:
                        if (!TemVerTipo(i - 1, kAux) && EhAdj(i) && !TemVerTempo(i, 14)) {
                            LiberaVerbosIniciais(item);
                            DesambiguaPalavra(i);
                            return;
                        }
                        break;
                    case Art:
                        if ((i < 3 || tipo(i - 2) != ITEM_HIFEN || !tem(i - 1, PPOA)) && artigoConcorda(i - 1)) {
                            tomaSubstantivo();
                            return;
                        }
                        break;
                    case Pre:
                        if (!EhArt(i + 1) && !EhSub(i + 1) && !Igual(texto(i + 1), "que")) {
                            tomaSubstantivo();
                            return;
                        }
                        break;
                    case Pro:
                        if (tem(i - 1, PROPOS | PRODEMVAR) &&
                            concorda([&](uint32_t g) { return TemProGenero(i - 1, g) != 0; },
                                     [&](uint32_t n) { return TemProNumero(i - 1, n) != 0; })) {
                            if (!EhSub(i)) UsoSubstantivo = 1;
                            item->MascaraClasses = SUBST;
                            return;
                        }
                        break;
                    case Ctr: {
                        const char* t = nullptr;
                        bool comCrase = false;
                        if (TemCtrComponente(i - 1, Art)) {
                            t = texto(i - 1);
                            comCrase = true;
                        } else if (TemCtrComponente(i - 1, Pro)) {
                            if (Dentro(texto(i - 1), "deles-delas")) {
                                item->MarcasVerbo |= VERBO_USO;
                                return;
                            }
                            t = w;
                        }
                        if (!t) break;
                        const size_t n = std::strlen(t);
                        auto ehA = [&](char c) { return c == 'a' || (comCrase && c == '\xE0'); };
                        bool feminino = false, plural = false;
                        if (n && ehA(t[n - 1])) {
                            feminino = true;
                        } else if (n && t[n - 1] == 's') {
                            plural = true;
                            feminino = n > 1 && ehA(t[n - 2]);
                        }
                        const bool genero = feminino ? TemFeminino(i) : TemMasculino(i);
                        const bool numero = plural ? TemPlural(i) : TemSingular(i);
                        if (genero && numero) {
                            item->MascaraClasses |= SUBST;
                            if (!EhSub(i)) UsoSubstantivo = 1;
                            return;
                        }
                        break;
                    }
                    default:
                        if (!EhAdj(i)) break;
                        if (!TemVerTempo(i, 1) || TemVerTempo(i + 1, 12) ||
                            (!tem(i - 1, SUBST) && (!EhSub(i - 2) || !tem(i - 1, ADJ)))) {
                            if (EhCon(i - 1) == 1 && !TemConTipo(i - 1, 1) && !TemConTipo(i - 1, 2) &&
                                !TemConTipo(i - 1, 3) && EhAdj(i - 2))
                                item->MascaraClasses |= ADJ;
                        } else if (!EhSub(i + 1) &&
                                   ((TemMasculino(i - 1) && TemAdjGenero(i, 1)) ||
                                    (TemFeminino(i - 1) && TemAdjGenero(i, 2))) &&
                                   ((TemSingular(i - 1) && TemAdjNumero(i, 1)) ||
                                    (TemPlural(i - 1) && TemAdjNumero(i, 2)))) {
                            item->MascaraClasses |= ADJ;
                        }
                        break;
                }
            } else if (tipo(i - 1) == ITEM_VIRGULA) {
                if (EhAdj(i) && EhAdj(i - 2) && (!EhArt(i + 1) || !p)) item->MascaraClasses |= ADJ;
                if (EhSub(i)) {
                    char v[80] = "";
                    const bool temVerbo = CopiaLema(i, Ver, v) != 0;
                    if (!EhPre(i + 1) && EhCtr(i + 1)) {
                        char c[80] = "";
                        if (temVerbo && CopiaLema(i + 1, Ctr, c)) {
                            if (char* branco = std::strchr(c, ' ')) *branco = '\0';
                            if (!TemVerRegencia(i, c, v)) {
                                item->MascaraClasses |= SUBST;
                                return;
                            }
                        }
                    } else if (EhPre(i + 1)) {
                        if (temVerbo && !TemVerRegencia(i, texto(i + 1), v)) {
                            item->MascaraClasses |= SUBST;
                            return;
                        }
                    }
                }
            }
            if (EhPre(i + 1) || EhCtr(i + 1)) {
                if (i > 1 && tem(i - 1, ADJ) && !tem(i - 2, ART | SUBST | PREPOSICAO) && EhSub(i) &&
                    ((TemMasculino(i - 1) && TemMasculino(i)) || (TemFeminino(i - 1) && TemFeminino(i))) &&
                    ((TemSingular(i - 1) && TemSingular(i)) || (TemPlural(i - 1) && TemPlural(i)))) {
                    item->MascaraClasses |= SUBST;
                    return;
                }
                if (TemVerTempo(i - 1, 13) && !TemVerTempo(i, 14)) {
                    LiberaVerbosIniciais(item);
                    tomaSubstantivo();
                    return;
                }
            }
        }
        if (!TemVerTipo(i, kAux)) {
            const int k = EhAdv(i + 1) ? i + 2 : i + 1;
            if (TemVerTipo(k, kLig)) {
                item->MascaraClasses |= EhAdj(i) ? ADJ : SUBST;
                return;
            }
        }
    }

    // Step 5: a hyphenated word.
    const Item* hifen = ItemEm(i + 1);
    const Item* depois = ItemEm(i + 2);
    if (i + 1 < count && hifen->TipoItem == ITEM_HIFEN && depois && depois->TipoItem == ITEM_PALAVRA &&
        item->Inicio + item->Comprimento == hifen->Inicio && depois->Inicio == hifen->Inicio + 1) {
        if (!EhPronomeObliquo(i + 2)) {
            // A compound noun.
            FlexaoFixa = 1;
            item->MascaraClasses = SUBST;
            if (i > 0 && Dentro(texto(i - 1), "os-as")) ItemEm(i - 1)->MascaraClasses = ART;
        } else if (const int n = ReconheceVerboPronome(i)) {
            const uint32_t composta = ObtemCategoriaComposta();
            if (composta == Enc || composta == Mes) {
                item->MascaraClasses = 0;
                item->MarcasVerbo = (composta == Enc ? ENCLISE : MESOCLISE) | CLITICO_ABERTO;
                TrataVerboEnclitico(i);
                FimItem = i + n;
                DaUnidade(i + 1, i + n - 1, i + n);
                for (int k = i + 1; k < i + n; ++k) {
                    if (Item* membro = ItemEm(k)) {
                        membro->MascaraClasses = 0;
                        membro->MarcasVerbo = 0;
                    }
                }
                if (Item* pronome = ItemEm(composta == Enc ? i + n - 1 : i + 2))
                    pronome->MascaraClasses = PPOA | PPODA;
                return;
            }
        }
    }

    // Step 6.
    if (!item->MascaraClasses) item->MarcasVerbo |= VERBO_USO;
    TrataVerboEnclitico(i);
}

}  // namespace cotejo
