// The part of every per-item analysis object that examines hyphenated
// words: it joins the items of a compound, holds the verdict of the last
// check on it, and answers the compound's gender and number.
#pragma once
#include <cstdint>

#include "review/ElementoAnalise.h"
#include "word_analysis/ArvoreLetras.h"

namespace cotejo {

class PalavraComposta : public ElementoAnalise {
public:
    static constexpr int kTamMensagem = 400;
    static constexpr int kTamSugestao = 200;
    static constexpr int kTamPalavraUnida = 70;

    explicit PalavraComposta(AnaliseTexto* dono);
    PalavraComposta(uint32_t opcoes, AnaliseTexto* dono);
    ~PalavraComposta();

    void ReiniciaPalavraComposta();
    // Joins the word at ItemAtual with the words after it over touching
    // hyphens; the number of items covered.
    int JuntaPalavraHifenizada(char* buffer, int max, int manterCaixa);
    int JuntaPalavraHifenizadaEm(char* buffer, int max, int item);
    void JuntaTokens(char* buffer, int maxComprimento, int maxQuantidade);
    int FormaCanonicaComposta(char* saida);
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
};

}  // namespace cotejo
