// The tokenizer: cuts the host's text into items, one per ProximoItem call.
#pragma once
#include <cstdint>
#include <string>

#include "cotejo.h"
#include "platform/MemoriaGlobal.h"

namespace cotejo {

class TextoItens;
struct Item;

class Segmentador {
public:
    Segmentador(const char* fonte, TextoItens* dono);
    ~Segmentador();
    Segmentador(const Segmentador&) = delete;
    Segmentador& operator=(const Segmentador&) = delete;

    uint32_t ErroAlocacao() const { return FalhaAlocacao; }
    // Scans the next item into the review's current item (index NumItens)
    // and leaves its text in TextoAtual.
    void ProximoItem();
    void Posiciona(uint32_t posicao) { Posicao = posicao; }
    const char* TextoItem() const { return TextoAtual ? TextoAtual : ""; }

    static bool Digito(unsigned char c) { return c >= '0' && c <= '9'; }
    // The first bytes of a word item.
    static bool IniciaPalavra(unsigned char c);

    char* TextoAtual = nullptr;
    uint32_t FalhaAlocacao = 0;
    BlocoGlobal MemoriaTexto = nullptr;
    const char* Fonte;
    uint32_t Posicao = 0;
    TextoItens* Dono;
    int32_t UltimaEnumeracao = -1;

private:
    // The source byte at p; 0 at and past the terminating NUL, so that a
    // look-ahead never reads beyond the text.
    unsigned char Car(uint64_t p) const { return p < tamFonte_ ? static_cast<unsigned char>(Fonte[p]) : 0; }
    // Drops from the end of the text what may not end a word or a number.
    void DevolveSimbolosFinais();
    Item* Atual() const;
    Item* Anterior() const;  // null while there is none
    Item* ItemEm(int i) const;
    int IndiceAtual() const;
    bool TocaAnterior() const;
    // Index of the nearest earlier item whose type is in the set, or -1.
    int BuscaAtras(const char* tipos, int ate = 0) const;
    void PublicaTexto();

    void LeSimbolo();
    void LeAspas();
    void LeHifen();
    void LeApostrofo();

    // Words and what may follow a word.
    void LePalavra();
    void RegraPonto();
    bool PontoAbreviatura();
    void AbreviaturaGeral(std::string a);
    bool AbreviaturaFixa(const std::string& a);
    void RegraApostrofo();
    void RegraEnumeracaoLetra();
    void RegraLetrasDigitos();
    void RegraBarra();
    void RegraSinal();
    void RegraMoeda();
    void RegraEcomercial();
    void RegraArroba();
    void RegraHttp();
    void LeHifenizada();
    void LeituraEnclitica(const std::string& cadeia, std::size_t provisorio);

    // Numbers.
    void LeNumero();
    void GruposDigitos();
    void PontoNumero();
    void OrdinalSinal();
    void LetrasENumeros();
    bool EnumeracaoParenteses();

    // Addresses and file names.
    bool LeEndereco();
    bool TestaExtensao();

    // Typing and lookup.
    void ClassificaPalavra();
    bool TestaRomano();
    // The readings the current item is to get for the word; null only when
    // memory runs out. A contraction of a preposition writes its component's
    // form into the word; only a lookup of the item's own text (not a
    // look-ahead) moves the scan back to read the second half.
    ListaDescr* ConsultaPalavra(std::string& palavra, bool adiante = false);
    // The current item's readings from a lookup of its own text; 139 and
    // false when there are none.
    bool ConsultaAtual();
    // No capital among the source characters of a stretch.
    bool SemMaiuscula(uint32_t inicio, uint32_t comprimento) const;
    void FazLeitura(uint32_t categoria, uint32_t genero = 0, uint32_t numero = 0);
    void Falha();
    void AcrescentaEnquanto(bool (*condicao)(unsigned char), bool minuscula);

    std::string texto_;  // the item's text while it is made; published into TextoAtual
    uint32_t capacidade_ = 0;  // bytes of the TextoAtual block
    uint32_t tamFonte_ = 0;
};

}  // namespace cotejo
