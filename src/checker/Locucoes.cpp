// Builds and empties the locution tables the checker fills at run time.
#include "checker/Locucoes.h"

#include "checker/Verificador.h"

namespace cotejo {

namespace {

uint32_t ContaRegistros(const RegistroLocucao* tabela) {
    uint32_t n = 0;
    while (tabela[n].Texto[0] != '\0') ++n;
    return n;
}

}  // namespace

void EsvaziaLocucoes(TabelasLocucoes& t) {
    t.ContadorConj = 0;
    t.ContadorExplic = 0;
    t.ContadorExpressoes = 0;
    t.ContadorPrep = 0;
    t.ContadorMeio = 0;
}

int MontaLocucoes(TabelasLocucoes& t, const RegistroLocucao* fonte) {
    for (const RegistroLocucao* r = fonte; r->Texto[0] != '\0'; ++r) {
        switch (r->MascaraB >> 7) {
        case kTipoLocucaoConj:
            if (t.ContadorConj >= kCapacidadeLocucoesConj) return kLocucoesConjCheia;
            t.Conj[t.ContadorConj++] = *r;
            break;
        case kTipoLocucaoExplic:
            if (t.ContadorExplic >= kCapacidadeLocucoesExplic) return kLocucoesExplicCheia;
            t.Explic[t.ContadorExplic++] = *r;
            break;
        default:
            return kLocucaoDeTipoDesconhecido;
        }
    }
    t.ContadorExpressoes = ContaRegistros(TabelaExpressoes);
    t.ContadorPrep = ContaRegistros(TabelaLocucoesPrep);
    t.ContadorMeio = ContaRegistros(TabelaLocucoesMeio);
    return kLocucoesMontadas;
}

void Verificador::EsvaziaTabelasLocucoes() { EsvaziaLocucoes(Locucoes); }

// VorMensagens may fill the tables while another thread reviews: the
// filling and every lookup of a review hold TravaLexico.
int Verificador::MontaTabelasLocucoes() {
    SeguraTrava lex(TravaLexico);
    return MontaLocucoes(Locucoes, TabelaLocucoesFonte);
}

}  // namespace cotejo
