// Verbs: words with rules of their own, participles, verbs that may be nouns or adjectives,
// and verbs joined by a hyphen to a clitic pronoun.
#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "items/CriaDescritor.h"
#include "word_analysis/AnalisePalavra.h"
#include "word_analysis/AtributosLeitura.h"
#include "word_analysis/LeiturasVerbo.h"
#include "word_analysis/Vizinhanca.h"

namespace cotejo {

namespace {

const char* LemaPrimeira(const Item* item) {
    return (item && item->Leituras && item->Leituras->Lema) ? item->Leituras->Lema : "";
}

bool TemPrefixo(const char* w, const char* prefixo) { return std::strncmp(w, prefixo, std::strlen(prefixo)) == 0; }

// Gender and number tests on another item agree with the word's readings.
template <typename G, typename N>
bool Concorda(AnalisePalavra& a, int i, G genero, N numero) {
    return ((genero(GeneroMasculino) && a.TemMasculino(i)) || (genero(GeneroFeminino) && a.TemFeminino(i))) &&
           ((numero(NumeroSingular) && a.TemSingular(i)) || (numero(NumeroPlural) && a.TemPlural(i)));
}

}  // namespace

void AnalisePalavra::DesambiguaVerbo(const char* w) {
    Decisao v(*this, w);
    if (!v.item || !w) return;
    if (DecideVerboPelaPalavra(v, w)) return;
    // A word rule that gave the word a class has decided it.
    if (v.item->MascaraClasses) return;
    // Read before the participle step, which may drop readings.
    const int participio = TemVerTempo(v.i, TempoParticipio);
    if (DecideParticipio(v, participio)) return;
    if (DecideSubstantivoDoVerbo(v)) return;
    if (DecideVerboNominal(v, w, participio)) return;
    if (DecideVerboHifenizado(v)) return;
    if (!v.item->MascaraClasses) v.item->MarcasVerbo |= VERBO_USO;
    TrataVerboEnclitico(v.i);
}

// The rules of single words, by their first letter.
bool AnalisePalavra::DecideVerboPelaPalavra(Decisao& v, const char* w) {
    const int i = v.i;
    Item* item = v.item;
    switch (w[0]) {
        case 'c':
            if (Igual(w, "cerca") && Igual(v.Texto(i + 1), "de")) {
                item->MascaraClasses |= SUBST;
                LiberaVerbosIniciais(Dono->Motor, item);
            } else if (TemPrefixo(w, "cri") && Dentro(w, "criados-criadas") && Igual(v.Texto(i + 1), "em")) {
                item->MarcasVerbo = VERBO_USO;
                TrataVerboEnclitico(i);
                return true;
            }
            return false;
        case 'e':
            if (Igual(w, "entregues") &&
                (TemLema(i - 1, "ser") || TemLema(i - 1, "estar") || TemLema(i - 1, "ter") || TemLema(i - 1, "haver"))) {
                LiberaPrimeiraLeitura(Dono->Motor, item);
            } else if (Igual(w, "era")) {
                if (!EhVer(i + 1) && !EhVer(i + 2))
                    item->MarcasVerbo = VERBO_USO;
                else if (i > 0 && Igual(v.Texto(i - 1), "onde"))
                    item->MarcasVerbo = VERBO_USO;
            }
            return false;
        case 'f':
            return DecideFeitoOuIr(v, w);
        case 'i':
            if (IrAuxiliar(v, true)) TornaAuxiliar(item);
            return false;
        case 'p':
            return DecideParecerOuPoder(v, w);
        case 's':
            return DecideSaoSerSido(v, w);
        case 't':
            if (Igual(w, "tendo")) {
                if (TemVerTempo(i + 1, TempoParticipio)) LiberaPrimeiraLeitura(Dono->Motor, item);
                if (TemLema(i - 2, "ser") && TemVerTempo(i - 1, TempoParticipio))
                    LiberaPrimeiraLeitura(Dono->Motor, item);
            }
            return false;
        case 'v':
            if (Igual(LemaPrimeira(item), "ir")) {
                if (IrAuxiliar(v, false)) TornaAuxiliar(item);
            } else if (item->Leituras && w[1] == 'i') {
                DecideVistaOuVia(v, w);
            }
            return false;
        default:
            return false;
    }
}

// "ir" as an auxiliary before an infinitive, with an adjective,
// participle, adverb or pronoun between them.
bool AnalisePalavra::IrAuxiliar(Decisao& v, bool excetoA) {
    const int i = v.i;
    if (!Igual(LemaPrimeira(v.item), "ir")) return false;
    if (TemVerTempo(i + 1, TempoInfinitivoPessoal)) return true;
    if (!TemVerTempo(i + 2, TempoInfinitivoPessoal)) return false;
    return EhAdj(i + 1) || TemVerTempo(i + 1, TempoParticipio) || EhAdv(i + 1) ||
           (TemProClasse(i + 1, ProObliquoAtono) && !(excetoA && Igual(v.Texto(i + 1), "a")));
}

bool AnalisePalavra::DecideFeitoOuIr(Decisao& v, const char* w) {
    const int i = v.i;
    Item* item = v.item;
    // After ter or haver "feito" is the participle of a compound tense.
    if (Igual(w, "feito") && EhVer(i - 1) && TemArtTipo(i + 1, ArtigoIndefinido) && !TemLema(i - 1, "ter") &&
        !TemLema(i - 1, "haver")) {
        item->MascaraClasses = ADV;
    } else if ((w[1] == 'o' || w[1] == 'u') && Igual(LemaPrimeira(item), "ir")) {
        if (!EhAdv(i + 1) && (TemVerTempo(i + 1, TempoParticipio) || EhAdj(i + 1))) {
            RemoveLema(Dono->Motor, item, "ir");
        } else if (TemVerTempo(i + 1, TempoInfinitivoPessoal) ||
                   ((EhAdv(i + 1) || TemProClasse(i + 1, ProObliquoAtono)) &&
                    TemVerTempo(i + 2, TempoInfinitivoPessoal))) {
            TornaAuxiliar(item);
            item->MarcasVerbo |= VERBO_USO;
            return true;
        }
    }
    return false;
}

bool AnalisePalavra::DecideParecerOuPoder(Decisao& v, const char* w) {
    const int i = v.i;
    Item* item = v.item;
    if (w[1] == 'a' && TemLema(i, "parecer")) {
        if (EhSub(i + 1)) TornaLigacao(item);
        if (EhVer(i + 1) == 1) TornaAuxiliar(item);
    } else if (TemPrefixo(w, "pod")) {
        if (Igual(w, "poder") && EhPre(i + 1) && TemSubRegencia(i, v.Texto(i + 1))) {
            item->MascaraClasses |= SUBST;
            LiberaVerbosIniciais(Dono->Motor, item);
        } else if (TemLema(i, "podar") && TemLema(i, "poder")) {
            int k = i + 1;
            if (v.Tipo(k) == ITEM_HIFEN && EhPronomeObliquo(i + 2)) k = i + 3;
            while (k < i + 5 && PodeSerNucleoNominal(k)) ++k;
            if (TemVerTempo(k, TempoInfinitivoPessoal)) {
                RemoveLema(Dono->Motor, item, "podar");
                if (AtributosVer* a = AtributosVerboEditaveis(item->Leituras)) {
                    a->TiposVerbo[0] = VerboAux;
                    a->TiposVerbo[1] = 0;
                }
            }
        }
    } else if (Igual(w, "preciso")) {
        if (TemVerTipo(i - 1, VerboLig)) item->MascaraClasses |= ADJ;
        if (i > 0 && v.Tem(i - 1, SUBST)) item->MascaraClasses |= ADJ;
    }
    return false;
}

bool AnalisePalavra::DecideSaoSerSido(Decisao& v, const char* w) {
    const int i = v.i;
    Item* item = v.item;
    if (Igual(w, "s\xE3o")) {
        char escrito[TextoItens::kMaxTextoItem + 1];
        char seguinte[TextoItens::kMaxTextoItem + 1];
        Dono->TextoOriginalItem(escrito, i);
        Dono->TextoOriginalItem(seguinte, i + 1);
        // "São" before a capitalised name is the saint's title.
        if (escrito[0] == 'S' && escrito[1] == '\xE3' && seguinte[0] >= 'A' && seguinte[0] <= 'Z' && EhNom(i + 1)) {
            if (Descritor* nome = CriaDescritor(w, Nom)) {
                auto* a = static_cast<AtributosNom*>(nome->Atributos);
                a->Genero = GeneroMasculino;
                a->Numero = NumeroSingular;
                Dono->Motor.LiberaCategoria(&item->Leituras);
                item->Leituras = nome;
            }
            MantemDesde(i + 1, Nom);
            item->MascaraClasses |= NOMPRO;
            ItemEm(i + 1)->MascaraClasses |= NOMPRO;
            FimItem = i + 2;
        }
    } else if (Igual(w, "ser") && i > 0) {
        if (v.Tem(i - 1, ART | PROPOS | PROINDVAR)) item->MascaraClasses |= SUBST;
        if (v.Tem(i - 1, PREPOSICAO) && TemCtrComponente(i - 1, Art)) item->MascaraClasses |= SUBST;
    } else if (Igual(w, "sido") && TemVerTempo(i + 1, TempoParticipio)) {
        item->MascaraClasses = 0;
        item->MarcasVerbo = VERBO_USO;
        TrataVerboEnclitico(i);
        return true;
    }
    return false;
}

void AnalisePalavra::DecideVistaOuVia(Decisao& v, const char* w) {
    const int i = v.i;
    Item* item = v.item;
    if (Igual(w, "vista") && i > 0) {
        if (Igual(v.Texto(i - 1), "haja")) {
            MantemParticipios2(Dono->Motor, item);
            item->MarcasVerbo = VERBO_USO;
        } else if (Igual(v.Texto(i - 1), "de")) {
            item->MascaraClasses = SUBST;
        }
    }
    if (Igual(w, "via") && Igual(v.Texto(i + 1), "de")) item->MascaraClasses = SUBST;
}

void AnalisePalavra::ZeraParticipio(Decisao& v) {
    v.item->MascaraClasses = 0;
    ParticipioAdjetivo = 0;
    UsoSubstantivo = 0;
}

// A participle reading first, or one behind a first present reading.
bool AnalisePalavra::DecideParticipio(Decisao& v, int participio) {
    const int i = v.i;
    if (participio != 1 && (TemVerTempo(i, TempoPresente) != 1 || !participio)) return false;
    if (EhSub(i) && VerificaAdjSubstantivado() == 1) {
        v.item->MascaraClasses |= SUBST;
    } else if (ParticipioAdjetivoOuAdverbio(v, participio)) {
        return true;
    }
    if (ParticipioDeTempoComposto(v)) return true;
    if (EhParticipio2(i)) {
        const int k = EhAdv(i - 1) ? i - 2 : i - 1;
        if (TemLema(k, "ser") || TemLema(k, "estar")) {
            v.item->MarcasVerbo = PARTICIPIO_AUXILIAR;
            ZeraParticipio(v);
            MantemParticipios2(Dono->Motor, v.item);
        }
    }
    return false;
}

bool AnalisePalavra::ParticipioAdjetivoOuAdverbio(Decisao& v, int participio) {
    const int i = v.i;
    Item* item = v.item;
    if (i > 2 && v.Tem(i - 1, CONJUNCAO) && Dentro(v.Texto(i - 1), "e-ou") && v.Tem(i - 2, SUBST) &&
        Igual(v.Texto(i - 3), "entre") && EhAdj(i)) {
        UsoSubstantivo = 1;
        item->MascaraClasses |= SUBST;
        return true;
    }
    if (EhAdv(i) && (EhSub(i - 1) || EhVer(i - 1)) &&
        (EhAdj(i + 1) == 1 || TemVerTempo(i + 1, TempoParticipio) == 1)) {
        item->MascaraClasses |= ADV;
        return true;
    }
    if (participio != 1 || i <= 0) return false;
    if (v.Tipo(i - 1) == ITEM_VIRGULA) {
        int k = i - 2;
        while (k > 0 && v.Tipo(k) != ITEM_VIRGULA) --k;
        // The participle stands between two commas.
        if (k > 0 && v.Tipo(k) == ITEM_VIRGULA) {
            if (!EhAdj(i)) ParticipioAdjetivo = 1;
            item->MascaraClasses |= ADJ;
        }
    } else if (v.Tem(i - 1, PPOA | PPODA) && (TemLema(i - 2, "ter") || TemLema(i - 2, "haver"))) {
        item->MarcasVerbo |= PARTICIPIO_AUXILIAR;
        ZeraParticipio(v);
        return true;
    } else if (!v.Tem(i - 1, PREPOSICAO)) {
        if (!EhAdj(i)) ParticipioAdjetivo = 1;
        item->MascaraClasses |= ADJ;
    }
    return false;
}

// A masculine participle after ter or haver, over an adverb, a personal
// pronoun or "se".
bool AnalisePalavra::ParticipioDeTempoComposto(Decisao& v) {
    if (!TemVerGenero(v.i, GeneroMasculino)) return false;
    int k = v.i - 1;
    if (EhAdv(k) || TemProClasse(k, ProPessoalReto)) {
        --k;
    } else if (k > 0 && Igual(v.Texto(k), "se")) {
        --k;
        if (k > 0 && v.Tipo(k) == ITEM_HIFEN) --k;
    }
    if (!TemLema(k, "ter") && !TemLema(k, "haver")) return false;
    v.item->MarcasVerbo |= PARTICIPIO_AUXILIAR;
    ZeraParticipio(v);
    return true;
}

bool AnalisePalavra::ArtigoConcorda(int k) {
    return Concorda(*this, PrimeiroItem, [&](uint32_t g) { return TemArtGenero(k, g) != 0; },
                    [&](uint32_t n) { return TemArtNumero(k, n) != 0; });
}

// A verb form that may be the noun made from its verb, which no source gives (revide, chute,
// reajuste; abate): an -e form with no noun, adjective or name reading that is a present
// subjunctive with no indicative, or the third person of an -er verb's present.
bool AnalisePalavra::FormaDeSubstantivoDoVerbo(int k) {
    const Item* item = ItemPalavra(k);
    const char* w = item ? item->Texto : nullptr;
    const size_t n = w ? std::strlen(w) : 0;
    if (!n || w[n - 1] != 'e' || EhSub(k) || EhAdj(k) || EhNom(k)) return false;
    if (TemVerTempo(k, TempoPresenteSubj) == 1 && !TemVerTempo(k, TempoPresente)) return true;
    const size_t m = std::strlen(LemaPrimeira(item));
    return TemVerTempoPessoaNumero(k, TempoPresente, TerceiraPessoa, NumeroSingular) && EhVer(k) == 1 && m > 2 &&
           std::strcmp(LemaPrimeira(item) + m - 2, "er") == 0;
}

// The determiner before such a form where no verb can stand after it: "o", "um" or "uma" at the
// start, after a verb or after a preposition; a possessive or a variable demonstrative; a
// contraction of a preposition with a singular article. A pronoun "o" before a verb has a subject,
// "que" or an adverb before it ("que o revide", "ele o chute", "não o chute").
bool AnalisePalavra::DeterminanteDeSubstantivoDoVerbo(const Vizinhanca& v, int k) {
    if (v.TextoE(k, "o") || v.TextoE(k, "um") || v.TextoE(k, "uma"))
        return EhDelimitador(k - 1) || (v.Marcas(k - 1) & VERBO_USO) || v.Tem(k - 1, PREPOSICAO);
    if (v.Tem(k, PROPOS | PRODEMVAR)) return true;
    return TemCtrComponente(k, Art) && !v.TextoE(k, "nos") && !v.TextoE(k, "nas");
}

// The noun made from a verb that no source gives ("O revide foi rápido.", "Ele deu um chute.",
// "O abate do gado foi suspenso."), after a determiner that takes no verb after it. After the
// "o" that begins the sentence, only before the sentence's verb or "de".
bool AnalisePalavra::DecideSubstantivoDoVerbo(Decisao& v) {
    const int i = v.i;
    if (i < 1 || !FormaDeSubstantivoDoVerbo(i) || !DeterminanteDeSubstantivoDoVerbo(v, i - 1)) return false;
    const bool artigo = v.TextoE(i - 1, "o") || v.TextoE(i - 1, "um") || v.TextoE(i - 1, "uma");
    if (artigo && v.Em(i - 1)->MascaraClasses != ART) return false;
    if (v.TextoE(i - 1, "o") && EhDelimitador(i - 2) && EhVer(i + 1) != 1 && !v.TextoE(i + 1, "de") &&
        !TemCtrComponente(i + 1, Pre))
        return false;
    v.Traco("DET + *VERB(-e)* --> SUBST (%s)\n");
    v.SoSubstantivo();
    return true;
}

// The word's noun and adjective readings, judged by the words around it.
bool AnalisePalavra::DecideVerboNominal(Decisao& v, const char* w, int participio) {
    const int i = v.i;
    if ((!EhSub(i) && !EhAdj(i)) || Dentro(w, "\xE9-ser-s\xE3o-tinha")) return false;
    if (i > 0) {
        if (i > 1 && v.Tem(i - 1, ADJ) && v.Tem(i - 2, ART) && ArtigoConcorda(i - 2)) {
            v.SubstantivoCondicional();
            return true;
        }
        const Item* antes = v.Em(i - 1);
        if (antes && antes->TipoItem == ITEM_PALAVRA) {
            if (NominalPelaPalavraAnterior(v, w)) return true;
        } else if (v.Tipo(i - 1) == ITEM_VIRGULA) {
            if (NominalAposVirgula(v, participio)) return true;
        }
        if ((EhPre(i + 1) || EhCtr(i + 1)) && NominalAntesDePreposicao(v)) return true;
    }
    if (TemVerTipo(i, VerboAux)) return false;
    const int k = EhAdv(i + 1) ? i + 2 : i + 1;
    if (!TemVerTipo(k, VerboLig)) return false;
    v.item->MascaraClasses |= EhAdj(i) ? ADJ : SUBST;
    return true;
}

// By the category of the previous word's first reading.
bool AnalisePalavra::NominalPelaPalavraAnterior(Decisao& v, const char* w) {
    const int i = v.i;
    Item* item = v.item;
    const Item* antes = v.Em(i - 1);
    const uint32_t categoria = antes->Leituras ? antes->Leituras->Categoria : NumCategorias;
    switch (categoria) {
        case Ver:
            // Existential haver takes a noun, never a finite verb ("Não havia neblina").
            if (TemLema(i - 1, "haver") && EhSub(i) && !TemVerTempo(i, TempoParticipio) &&
                !TemVerTempo(i, TempoInfinitivoPessoal)) {
                v.SubstantivoCondicional();
                return true;
            }
            // but a verb after a verb whose first reading is an infinitive stays a verb ("Precisamos
            // rotular as caixas.", beside the adjective rotular)
            if (!TemVerTipo(i - 1, VerboAux) && EhAdj(i) && !TemVerTempo(i, TempoParticipio) &&
                TemVerTempo(i, TempoInfinitivoPessoal) != 1) {
                LiberaVerbosIniciais(Dono->Motor, item);
                DesambiguaPalavra(i);
                return true;
            }
            return false;
        case Art:
            if ((i < 3 || v.Tipo(i - 2) != ITEM_HIFEN || !v.Tem(i - 1, PPOA)) && ArtigoConcorda(i - 1)) {
                v.SubstantivoCondicional();
                return true;
            }
            return false;
        case Pre:
            if (!EhArt(i + 1) && !EhSub(i + 1) && !Igual(v.Texto(i + 1), "que")) {
                v.SubstantivoCondicional();
                return true;
            }
            return false;
        case Pro:
            if (v.Tem(i - 1, PROPOS | PRODEMVAR) &&
                Concorda(*this, i, [&](uint32_t g) { return TemProGenero(i - 1, g) != 0; },
                         [&](uint32_t n) { return TemProNumero(i - 1, n) != 0; })) {
                if (!EhSub(i)) UsoSubstantivo = 1;
                item->MascaraClasses = SUBST;
                return true;
            }
            return false;
        case Ctr:
            return NominalAposContracao(v, w);
        default:
            AdjetivoAposOutraClasse(v);
            return false;
    }
}

// A contraction with an article (or "deles"/"delas") before the word: the
// contraction's ending, or the word's own, must agree with the word.
bool AnalisePalavra::NominalAposContracao(Decisao& v, const char* w) {
    const int i = v.i;
    Item* item = v.item;
    const char* t = nullptr;
    bool comCrase = false;
    if (TemCtrComponente(i - 1, Art)) {
        t = v.Texto(i - 1);
        comCrase = true;
    } else if (TemCtrComponente(i - 1, Pro)) {
        if (Dentro(v.Texto(i - 1), "deles-delas")) {
            item->MarcasVerbo |= VERBO_USO;
            return true;
        }
        t = w;
    }
    if (!t) return false;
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
    if (!genero || !numero) return false;
    item->MascaraClasses |= SUBST;
    if (!EhSub(i)) UsoSubstantivo = 1;
    return true;
}

void AnalisePalavra::AdjetivoAposOutraClasse(Decisao& v) {
    const int i = v.i;
    if (!EhAdj(i)) return;
    if (!TemVerTempo(i, TempoPresente) || TemVerTempo(i + 1, TempoInfinitivoPessoal) ||
        (!v.Tem(i - 1, SUBST) && (!EhSub(i - 2) || !v.Tem(i - 1, ADJ)))) {
        if (EhCon(i - 1) == 1 && !TemConTipo(i - 1, ConAditiva) && !TemConTipo(i - 1, ConAdversativa) &&
            !TemConTipo(i - 1, ConAlternativa) && EhAdj(i - 2))
            v.item->MascaraClasses |= ADJ;
    } else if (!EhSub(i + 1) &&
               ((TemMasculino(i - 1) && TemAdjGenero(i, GeneroMasculino)) ||
                (TemFeminino(i - 1) && TemAdjGenero(i, GeneroFeminino))) &&
               ((TemSingular(i - 1) && TemAdjNumero(i, NumeroSingular)) ||
                (TemPlural(i - 1) && TemAdjNumero(i, NumeroPlural)))) {
        v.item->MascaraClasses |= ADJ;
    }
}

// After a comma: an adjective in a list of adjectives, or a noun whose
// verb reading does not govern the preposition that follows.
bool AnalisePalavra::NominalAposVirgula(Decisao& v, int participio) {
    const int i = v.i;
    Item* item = v.item;
    if (EhAdj(i) && EhAdj(i - 2) && (!EhArt(i + 1) || !participio)) item->MascaraClasses |= ADJ;
    if (!EhSub(i)) return false;
    char lema[80] = "";
    const bool temVerbo = CopiaLema(i, Ver, lema) != 0;
    if (!EhPre(i + 1) && EhCtr(i + 1)) {
        char c[80] = "";
        if (temVerbo && CopiaLema(i + 1, Ctr, c)) {
            if (char* branco = std::strchr(c, ' ')) *branco = '\0';
            if (!TemVerRegencia(i, c, lema)) {
                item->MascaraClasses |= SUBST;
                return true;
            }
        }
    } else if (EhPre(i + 1)) {
        if (temVerbo && !TemVerRegencia(i, v.Texto(i + 1), lema)) {
            item->MascaraClasses |= SUBST;
            return true;
        }
    }
    return false;
}

bool AnalisePalavra::NominalAntesDePreposicao(Decisao& v) {
    const int i = v.i;
    if (i > 1 && v.Tem(i - 1, ADJ) && !v.Tem(i - 2, ART | SUBST | PREPOSICAO) && EhSub(i) &&
        ((TemMasculino(i - 1) && TemMasculino(i)) || (TemFeminino(i - 1) && TemFeminino(i))) &&
        ((TemSingular(i - 1) && TemSingular(i)) || (TemPlural(i - 1) && TemPlural(i)))) {
        v.item->MascaraClasses |= SUBST;
        return true;
    }
    if (TemVerTempo(i - 1, TempoGerundio) && !TemVerTempo(i, TempoParticipio)) {
        LiberaVerbosIniciais(Dono->Motor, v.item);
        v.SubstantivoCondicional();
        return true;
    }
    return false;
}

// The word joined by a touching hyphen to the next word: a compound noun,
// or a verb with clitic pronouns.
bool AnalisePalavra::DecideVerboHifenizado(Decisao& v) {
    const int i = v.i;
    Item* item = v.item;
    const Item* hifen = v.Em(i + 1);
    const Item* depois = v.Em(i + 2);
    if (i + 1 >= v.NumItens() || hifen->TipoItem != ITEM_HIFEN || !depois || depois->TipoItem != ITEM_PALAVRA ||
        item->Inicio + item->Comprimento != hifen->Inicio || depois->Inicio != hifen->Inicio + 1)
        return false;
    if (!EhPronomeObliquo(i + 2)) {
        FlexaoFixa = 1;
        item->MascaraClasses = SUBST;
        if (i > 0 && Dentro(v.Texto(i - 1), "os-as")) v.Em(i - 1)->MascaraClasses = ART;
        return false;
    }
    const int n = ReconheceVerboPronome(i);
    if (!n) return false;
    const uint32_t composta = ObtemCategoriaComposta();
    if (composta != Enc && composta != Mes) return false;
    item->MascaraClasses = 0;
    item->MarcasVerbo = (composta == Enc ? ENCLISE : MESOCLISE) | CLITICO_ABERTO;
    TrataVerboEnclitico(i);
    FimItem = i + n;
    DaUnidade(i + 1, i + n - 1, i + n);
    for (int k = i + 1; k < i + n; ++k) {
        if (Item* membro = v.Em(k)) {
            membro->MascaraClasses = 0;
            membro->MarcasVerbo = 0;
        }
    }
    if (Item* pronome = v.Em(composta == Enc ? i + n - 1 : i + 2)) pronome->MascaraClasses = PPOA | PPODA;
    return true;
}

}  // namespace cotejo
