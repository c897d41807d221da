// The word-analysis object of an item: decides the item's word class in
// context (one handler per lexicon category of its first reading), joins
// multi-word units, and answers the head-word features the parser asks.
#pragma once
#include <cstdint>
#include <string>

#include "word_analysis/PalavraComposta.h"

namespace cotejo {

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
};

}  // namespace cotejo
