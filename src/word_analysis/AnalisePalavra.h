// The word-analysis object of an item: decides the item's word class in
// context (one handler per lexicon category of its first reading), joins
// multi-word units, and answers the head-word features the parser asks.
#pragma once
#include <cstdint>
#include <string>

#include "word_analysis/PalavraComposta.h"

namespace cotejo {

class Decisao;
class Vizinhanca;

class AnalisePalavra : public PalavraComposta {
public:
    explicit AnalisePalavra(TextoItens* dono) : PalavraComposta(dono) {}

    // Classifies item i; 0 when i is out of range, else i.
    int DesambiguaPalavra(int i);

    // Category handlers; each gets the dispatcher's copy of the item text.
    void DesambiguaAdjetivo(const char* palavra);
    void DesambiguaSubstantivo(const char* palavra);
    void DesambiguaArtigo(const char* palavra);
    void DesambiguaPronome(const char* palavra);
    void DesambiguaVerbo(const char* palavra);
    void DesambiguaAdverbio(const char* palavra);
    void DesambiguaNumeral(const char* palavra);
    void DesambiguaPreposicao(const char* palavra);
    void DesambiguaConjuncao(const char* palavra);
    void DesambiguaContracao(const char* palavra);

    // 1 when the adjective or participle of the span is used as a noun.
    int VerificaAdjSubstantivado();
    // Last step on a word taken as a verb: adjusts its verb types.
    void TrataVerboEnclitico(int item);

    // Multi-word units: the unit's end (exclusive), or 0 when none was made.
    int AgrupaNomeProprio(int i, int flag);
    // 0, or the category of the compound that was joined.
    int AgrupaPalavraComposta();
    uint32_t ObtemCategoriaComposta() const { return CategoriaComposta; }

    // Head-word features: 0 undetermined.
    int GeneroNucleo(uint32_t mascara);
    int NumeroNucleo();
    int PessoaNucleo();
    int GrauNucleo();
    // The inflecting operations write at most kTamFlexao characters and a
    // NUL into the caller's buffer: 1 and the form, or 0 and an empty text.
    static constexpr int kTamFlexao = 160;
    int FlexionaNucleo(char* buffer, uint32_t genero, uint32_t numero, uint32_t pessoa);
    int FlexionaVerboNucleo(char* buffer, int numero, uint32_t pessoa, uint32_t tempo);
    int FlexionaFormaNominalNucleo(char* buffer, uint32_t a, uint32_t b, uint32_t forma);
    int IndiceNucleo(uint32_t mascara);

    virtual void ImprimeNucleo();

    // The object of the word between quotes when this item opens them.
    AnalisePalavra* PalavraCitada();

    uint32_t UsoSubstantivo = 0;
    uint32_t ParticipioAdjetivo = 0;
    uint32_t FlexaoFixa = 0;
    uint32_t GeneroUnidade = 0;
    uint32_t NumeroUnidade = 0;

protected:
    // Every item from a to b gets an object (made when missing) whose span
    // runs from the item to fim.
    void DaUnidade(int a, int b, int fim);
    Item* ItemEm(int i);
    // Drops the readings of item i before its first of the category; false
    // (list unchanged) when it has none.
    bool MantemDesde(int i, uint32_t categoria);
    // "km", "kg" and "mm" get a plural reading of their own.
    void PluralUnidades(int i);
    // Drops every reading of item i after the first.
    void MantemPrimeira(int i);
    // Item i's text as written.
    std::string Escrito(int i);
    // Class of a contraction "na"/"nas", "no"/"nos" in its context.
    uint32_t ClasseNa(bool plural);
    uint32_t ClasseNo(const char* palavra);
    // Drops the first reading of item i.
    void DescartaPrimeira(int i);

private:
    // The steps of DesambiguaPalavra: an item that is no word, the
    // abbreviation before a name or number, the handler of the first reading.
    void ClassificaNaoPalavra(Item* item, const char* palavra);
    bool ClassificaAbreviatura(Item* item, const char* palavra);
    bool ClassificaPelaCategoria(Item* item, const char* palavra, uint32_t categoria);
    bool ClassificaDesconhecida(Item* item);

    // The steps of the verb handler; each true when it has decided the word.
    bool DecideVerboPelaPalavra(Decisao& v, const char* w);
    bool DecideFeitoOuIr(Decisao& v, const char* w);
    bool DecideParecerOuPoder(Decisao& v, const char* w);
    bool DecideSaoSerSido(Decisao& v, const char* w);
    void DecideVistaOuVia(Decisao& v, const char* w);
    bool IrAuxiliar(Decisao& v, bool excetoA);
    bool DecideParticipio(Decisao& v, int participio);
    bool ParticipioAdjetivoOuAdverbio(Decisao& v, int participio);
    bool ParticipioDeTempoComposto(Decisao& v);
    void ZeraParticipio(Decisao& v);
    bool DecideSubstantivoDoVerbo(Decisao& v);
    bool FormaDeSubstantivoDoVerbo(int k);
    bool DeterminanteDeSubstantivoDoVerbo(const Vizinhanca& v, int k);
    bool DecideVerboNominal(Decisao& v, const char* w, int participio);
    bool NominalPelaPalavraAnterior(Decisao& v, const char* w);
    bool NominalAposContracao(Decisao& v, const char* w);
    void AdjetivoAposOutraClasse(Decisao& v);
    bool NominalAposVirgula(Decisao& v, int participio);
    bool NominalAntesDePreposicao(Decisao& v);
    bool ArtigoConcorda(int k);
    bool DecideVerboHifenizado(Decisao& v);

    // The steps of the adjective handler; each true when it has decided the word.
    bool AdjetivoPelaPalavra(Decisao& v, const char* palavra);
    bool RegulamentarComAuxiliar(Decisao& v);
    bool AdjetivoSemOutraLeitura(Decisao& v, const char* palavra);
    // By the reading that comes second.
    bool AdjetivoOuVerbo(Decisao& v);
    bool AdjetivoConcordaCom(int k, bool comZeros);
    bool AdjetivoOuAdverbio(Decisao& v);
    bool NomeProprioMaiusculo(Decisao& v);
    // By the words around it.
    bool AdjetivoAntesDeAdjetivo(Decisao& v);
    bool AdjetivoPelasAnteriores(Decisao& v);
    bool AdjetivoComoAdverbio(Decisao& v);
    // The word is a verb; true, for the step that decides so to return.
    bool TomaComoVerbo(Decisao& v);
    void TomaComoAdverbio(Decisao& v);

    // The steps of the adverb handler; each true when it has decided the word.
    bool AdverbioPelaPalavra(Decisao& v, const char* palavra);
    bool CedoComoVerbo(Decisao& v);
    void DecideComo(Decisao& v, const char* palavra);
    void DecideDemaisOuDireito(Decisao& v, char c1);
    bool DecideLonge(Decisao& v);
    void DecideMais(Decisao& v);
    void DecideMeio(Decisao& v);
    void DecidePouco(Decisao& v);
    void AdverbioComoVerbo(Decisao& v);
    void AdverbioOuAdjetivo(Decisao& v);

    // The steps of the noun handler; each true when it has decided the word.
    bool SubstantivoPelaPalavra(Decisao& v, const char* palavra);
    bool SubstantivoOuVerboPeloSeguinte(Decisao& v, const char* palavra);
    bool SubstantivoOuVerboPeloAnterior(Decisao& v);
    bool NomeProprioEscrito(Decisao& v);
    bool SubstantivoComoAdjetivo(Decisao& v);
    bool SubstantivoComoVerbo(Decisao& v);  // true, as TomaComoVerbo
    bool VerboRege(const char* preposicao);

    // The steps of the pronoun handler.
    void PronomeIndefinidoPorPalavra(Decisao& v, const char* palavra);
    void PronomeDemonstrativoOuPessoalPorPalavra(Decisao& v, const char* palavra);
    void PronomeRelativoPorPalavra(Decisao& v, const char* palavra);
    void PronomePelasClasses(Decisao& v);

    // The steps of the article handler, by the word; "a" may be a
    // preposition or a pronoun, "o" and "as" a pronoun, "um" a noun.
    bool DecideA(Decisao& v);
    bool APelaPalavraAnterior(Decisao& v, int n);
    void AAntesDePronome(Decisao& v, int n);
    void APelaConcordancia(Decisao& v, int n);
    void DecideAsOuOs(Decisao& v);
    void DecideO(Decisao& v);
    void DecideUm(Decisao& v, const char* palavra);
    bool AntesDeSubstantivoDoVerbo(const Vizinhanca& v);

    // The steps of VerificaAdjSubstantivado: 0 or 1 when decided, else -1.
    int SubstantivadoAposDeterminante(const Vizinhanca& v);
    int SubstantivadoPelaAnterior(const Vizinhanca& v);
    int SubstantivadoAposConjuncaoOuVerbo(const Vizinhanca& v, int j);
    int SubstantivadoNoInicio(const Vizinhanca& v);
};

}  // namespace cotejo
