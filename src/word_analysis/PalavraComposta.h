// The part of every per-item analysis object that examines hyphenated
// words: it joins the items of a compound, holds the verdict of the last
// check on it, and answers the compound's gender and number.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "word_analysis/ElementoPalavra.h"
#include "word_analysis/ArvoreLetras.h"

namespace cotejo {

class PalavraComposta : public ElementoPalavra {
public:
    static constexpr int kTamMensagem = 400;
    static constexpr int kTamSugestao = 200;
    static constexpr int kTamPalavraUnida = 70;

    explicit PalavraComposta(TextoItens* dono);
    PalavraComposta(uint32_t opcoes, TextoItens* dono);
    ~PalavraComposta();

    // Joins the word at ItemAtual with the words after it over touching
    // hyphens; the number of items covered.
    int JuntaPalavraHifenizada(char* buffer, int max, int manterCaixa);
    int JuntaPalavraHifenizadaEm(char* buffer, int max, int item);
    // A dictionary form of the recognised compound, cut to tamanho: 1, or 0.
    int FormaCanonicaComposta(char* saida, size_t tamanho);
    // Whether the compound the last recognition found can take the gender
    // or number (0/1).
    int CompostaTemGenero(int genero);
    int CompostaTemNumero(int numero);

    // A verb with hyphenated clitic pronouns: items joined when accepted, else 0.
    int ReconheceVerboPronome(int item);
    int AnalisaVerboPronome();
    // The word the verb part stands for: 0 not found (or the item's last
    // letter corrected), 1 no rebuild needed, 2 found and given to the item.
    int ReconstroiInfinitivo();
    // Enclitic and mesoclitic forms of a verb with o/a/os/as or another
    // pronoun: 1 when built into saida. FormaEnclitica changes verbo.
    int FormaEnclitica(char* verbo, const char* pronome, char* saida);
    int FormaMesoclitica(const char* verbo, const char* pronome, char* saida);
    // A compound noun or adjective starting at the item: non-zero when recognised.
    int ReconhecePalavraComposta(int item);
    // Prefix rules, then the compound rules, on the run at ItemAtual.
    int AnalisaComposta();
    // 1 when a compound type was found and its elements agree; else 0 with
    // TipoErro set (1, 2 or 7), or ItensUnidos 5.
    int VerificaFlexaoComposta();
    // Agreement sub-code for TipoComposta, and for the element at ItemErro.
    int ConcordanciaElementosComposta();
    int VerificaElementoComposta();

    // The prefix at the start of the element (item ItemAtual's text) and its
    // hyphen rule: 0 goes on, 2 decided (TipoErro 3, 6 or 10), 7 no prefix
    // or a case the compound rules judge.
    int ProcuraPrefixo(const char* elemento);
    int VerificaHifenPrefixo(int comprimento, int regra);

    // The whole-word check of item i: 0 nothing, 2 a fault recorded, 3 not
    // examined, 5 a rejected word, 6 a correction ready.
    int VerificaPalavra(int i);

    // The message and suggestions of the recorded fault: 2 when produced.
    int GeraMensagemComposta();
    int MensagemConcordanciaComposta(int subcodigo);
    void MontaFraseSubstituida(int primeiro, int ultimo, int substituido, const char* substituto);
    static int PessoaTerminacaoMesoclise(const char* terminacao);
    int MensagemNaoComposta();

    char* Mensagem = nullptr;
    char* Sugestao = nullptr;
    uint32_t InicioErro = 0;
    uint32_t FimErro = 0;
    uint32_t OpcoesVerificacao = 0;
    int32_t ItemAtual = 0;
    int32_t ItemErro = 0;
    int32_t ItensUnidos = 0;
    uint32_t TipoComposta = 0;
    uint32_t NoLexico = 0;
    uint32_t SubcodigoMensagem = 0;
    uint32_t TipoErro = 0;
    uint32_t CategoriaComposta = 0;
    char PalavraUnida[kTamPalavraUnida];
    uint32_t TipoElemento = 0;
    ArvoreLetras ArvoreAbreviaturas;
    ArvoreLetras ArvoreCaixa;

protected:
    // Item i of the text before the end item, else null.
    Item* ItemDoTexto(int i) const;
    // Items k, k+1, k+2: word, hyphen, word, touching.
    bool Encostados(int k) const;

private:
    // Sugestao := texto, cut to the buffer.
    void PoeSugestao(const std::string& texto);
    int CompostaTemAtributo(bool genero, int valor);
    // The messages of GeraMensagemComposta by kind of fault: 2 when produced.
    int MensagemNaoExiste();
    int MensagemAdverbioEmMente();
    int MensagemAlternativas();
    int MensagemPrefixoSeparado();
    // The suggestions of MensagemConcordanciaComposta's first two cases.
    void SugereSingular(const char* we, const char* wi, int* n);
    void SugereMasculinoSingular(const char* we, const char* wk, int* n);

    // The steps of VerificaFlexaoComposta: by the first element's class,
    // each gives its result, or -1 when its rules do not apply.
    bool CompostaFixa(const char* p1, const char* p2);
    int CompostaDeSubstantivo();
    int CompostaDeAdjetivo();
    int CompostaDeNumeral();
    int CompostaDeVerbo(const char* p2);
    int CompostaDeAdverbio();
    int CompostaDeSigla();
    int CompostaDeNome();
    void DefineComposta(uint32_t tipo, uint32_t categoria);
    int TerceiroElemento();
    bool ElementosConcordam();
};

}  // namespace cotejo
