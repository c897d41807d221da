// An analysis object that asks about the words of its review: the word
// tests over the readings of an item. The per-item word analysis, the
// locutions and every parse-tree node are ones.
#pragma once
#include <cstdint>

#include "cotejo.h"
#include "items/ElementoAnalise.h"
#include "items/TextoItens.h"

namespace cotejo {

class ElementoPalavra : public ElementoAnalise {
public:
    using ElementoAnalise::ElementoAnalise;

    // Word tests on item i of the review (TestesPalavra.cpp; the ones no
    // export reaches in sem_exportacao/).
    // Unless said otherwise an index outside [0, end item) or an item that
    // is not a word answers 0. Eh<Cat> give the rank of the category among
    // the readings (1 = first group, 0 = none).
    int EhArt(int i);
    int EhAbrev(int i);
    int EhSub(int i);
    int EhAdj(int i);
    int EhAdv(int i);
    int EhSiglaSemRegistro(int i);
    int EhVer(int i);
    int EhPro(int i);
    int EhPre(int i);
    int EhCon(int i);
    int EhNom(int i);
    int EhCtr(int i);
    // Positions (1-based, over every reading) of the first matching reading.
    int TemVerTempo(int i, uint32_t forma);
    int TemVerIndicativo(int i);
    int TemVerTipo(int i, uint32_t tipo);
    int TemVerPassado(int i);
    int TemVerFuturo(int i);
    // Presence tests: 1 when some reading matches.
    int EhSigla(int i);
    int SoAdj(int i);
    int TemLema(int i, const char* lema);
    int TemArtTipo(int i, uint32_t tipo);
    int EhParticipio1(int i);
    int EhParticipio2(int i);
    int TemVerSubjuntivo(int i);
    int TemVerPessoa(int i, uint32_t pessoa);
    int TemVerTempoPessoaNumero(int i, uint32_t forma, uint32_t pessoa, uint32_t numero);
    // The first verb reading that is an infinitive, a gerund or a participle
    // and has the person *pessoa and the number *numero (0: any): 1 and its
    // tense-form, person and number in *forma, *pessoa and *numero; else 0.
    int TemVerNaoFinito(int i, uint32_t* forma, uint32_t* pessoa, uint32_t* numero);
    // A participle reading of that gender and number (0, in either: any).
    int TemParticipio(int i, uint32_t genero, uint32_t numero);
    int TemProClasse(int i, uint32_t classe);
    int TemConTipo(int i, uint32_t codigo);
    int EhConSubordinativa(int i);
    int TemNumTipo(int i, uint32_t tipo);
    int TemCtrComponente(int i, uint32_t categoria);
    int TemCatGenero(int i, uint32_t categoria, uint32_t genero);
    int TemCatNumero(int i, uint32_t categoria, uint32_t numero);
    int TemCatGrau(int i, uint32_t categoria, uint32_t grau);
    int TemVerboComNumero(int i, uint32_t numero) { return TemCatNumero(i, 5, numero); }
    int TemSubGenero(int i, uint32_t g) { return TemCatGenero(i, 3, g); }
    int TemSubNumero(int i, uint32_t n) { return TemCatNumero(i, 3, n); }
    int TemAdjGenero(int i, uint32_t g) { return TemCatGenero(i, 2, g); }
    int TemAdjNumero(int i, uint32_t n) { return TemCatNumero(i, 2, n); }
    int TemNomGenero(int i, uint32_t g) { return TemCatGenero(i, 4, g); }
    int TemNomNumero(int i, uint32_t n) { return TemCatNumero(i, 4, n); }
    int TemNumGenero(int i, uint32_t g) { return TemCatGenero(i, 10, g); }
    int TemNumNumero(int i, uint32_t n) { return TemCatNumero(i, 10, n); }
    int TemVerGenero(int i, uint32_t g) { return TemCatGenero(i, 5, g); }
    int TemProGenero(int i, uint32_t g) { return TemCatGenero(i, 12, g); }
    int TemProNumero(int i, uint32_t n) { return TemCatNumero(i, 12, n); }
    int TemArtGenero(int i, uint32_t g) { return TemCatGenero(i, 7, g); }
    int TemArtNumero(int i, uint32_t n) { return TemCatNumero(i, 7, n); }
    int TemAbrevNumero(int i, uint32_t n) { return TemCatNumero(i, 1, n); }
    int TemSubGrau(int i, uint32_t d) { return TemCatGrau(i, 3, d); }
    int TemAdjGrau(int i, uint32_t d) { return TemCatGrau(i, 2, d); }
    // Getters over the first reading of a category.
    int TempoVer(int i);
    int NumeroVer(int i);
    int PessoaVer(int i);  // 3 when there is none
    int NumeroPro(int i);
    int PessoaPro(int i);
    int TipoConCoordenativa(int i);
    int CopiaLema(int i, uint32_t categoria, char* buffer);
    int CopiaLemaN(int i, uint32_t categoria, char* buffer, int n);
    // Category number of the first nominal or verb reading of that gender or number.
    int TemMasculino(int i);
    int TemFeminino(int i);
    int TemSingular(int i);
    int TemPlural(int i);
    // Governed prepositions: 1-based position in a reading's list.
    int TemSubRegencia(int i, const char* preposicao);
    int TemVerRegencia(int i, const char* preposicao, const char* lema);
    NoTexto* RegenciaVer(int i, uint32_t tipo);
    // Item-level tests.
    int EhConhecida(int i);
    int EhDesconhecida(int i);
    int EhFronteira(int i);
    int PodeSerNucleoNominal(int i);
    int EhUnidadeTempo(int i);
    int EhPronomeReto(int i);
    int EhPronomeObliquo(int i);
    int EhPronomeTratamento(int i);
    // Subject pronoun to its object clitic; 1 and the form in buffer, else 0.
    int ObliquoDeReto(const char* palavra, char* buffer);
    // Enclitic and mesoclitic readings and hyphenated verb forms.
    int TemEnclise(int k);
    int TemMesoclise(int k);
    int TemEncTipo(int k, uint32_t tipo);
    int TempoEnc(int k);
    int NumeroEnc(int k);
    int PessoaEnc(int k);  // 3 when there is none
    int TemEncTempoPessoaNumero(int k, uint32_t forma, uint32_t pessoa, uint32_t numero);

    // Derived words the lexicon does not hold (sem_exportacao/Derivadas.cpp):
    // adverbs in -mente and diminutives get readings of their base.
    int TrataAdverbioMente(int i);
    uint32_t TrataDiminutivo(int i);
    uint32_t CategoriaAumentativo(int i);
    uint32_t CategoriaSuperlativo(int i);
    uint32_t CategoriaGrauNulo(int i);
    void AlteraGrau(int i, uint32_t grau);
    int SubstituiAnalise(int i, const char* palavra, uint32_t categoria, uint32_t genero, uint32_t numero,
                         uint32_t grau);

protected:
    // Item i when it is a word inside [0, end item), else null. Inline:
    // every word test starts with it, and the parse asks them by the million.
    Item* ItemPalavra(int i) {
        if (i < 0 || i >= Dono->NumItens) return nullptr;
        Item* item = Dono->PegaItem(i);
        return (item && item->TipoItem == ITEM_PALAVRA) ? item : nullptr;
    }
};

}  // namespace cotejo
