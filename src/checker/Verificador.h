// The engine object: the only road from the review and the word analysis
// into the lexicon engine; each method takes TravaLexico for the whole of
// its use. What the exports keep between calls is theirs, above it.
#pragma once
#include <atomic>
#include <cstdint>

#include <cstddef>

#include "cotejo.h"
#include "checker/Locucoes.h"
#include "checker/PalavrasMarcadas.h"
#include "platform/Trava.h"

namespace cotejo {

// Where the engine writes a suggestion for the host: the buffer VorInic
// registered, null while there is none. The exports own it; it is read and
// written under TravaLexico.
struct SugestoesHospede {
    ListaSugestoes* Lista = nullptr;
};

class Verificador {
public:
    static constexpr int kTamCaminho = 140;  // 139 characters and the NUL
    static constexpr int kTamPalavraTrabalho = 144;

    Verificador();
    // What VorInic's rebuild resets: mode, masks and locution tables; the
    // paths, the marked words and the locks stay.
    void Reconstroi();

    int Inicializa();
    int Finaliza();
    uint32_t NumPalavrasMarcadas() const { return ContadorPalavrasMarcadas; }
    // The current option masks: group 1 selects the marked words by their
    // mask A, group 2 by their mask B; nothing reads the extra one.
    void DefineMascaraGrupo1(uint32_t v) { MascarasAtuais[0] = v; }
    void DefineMascaraGrupo2(uint32_t v) { MascarasAtuais[1] = v; }
    void DefineMascaraExtra(uint32_t v) { MascarasAtuais[4] = v; }
    void DefineModoSemelhantes(uint32_t modo) { ModoSemelhantes.store(modo); }
    uint32_t PegaModoSemelhantes() const { return ModoSemelhantes.load(); }

    // Readings: the lookups' lists are freed here (null is ignored; the
    // pointer is cleared).
    void LiberaCategoria(ListaDescr** lista);

    // Lookups and inflection (VerificadorConsultas.cpp). The lists are the
    // caller's, in lexicon order, null when there is no reading or no lexicon,
    // and when memory ran out: then *codigo, when asked for, is ErroMemoria.
    ListaDescr* MostraCategoria(const char* palavra, uint32_t* codigo = nullptr);
    ListaDescr* ConsultaCategoria(uint32_t categoria, const char* palavra);
    // 1 and the form in saida (the caller's buffer, room for a lexicon
    // word), or 0 and an empty saida.
    int FlexionaVerbo(const char* palavra, uint32_t categoria, char* saida, int tempo, int numero, int pessoa);
    int FlexionaNome(const char* palavra, uint32_t categoria, char* saida, int tipo, int genero, int numero);
    int Flexiona(const char* palavra, uint32_t categoria, char* saida, int a, int b, int c);
    void LiberaDescritor(Descritor* leitura);
    // Reached by no export (VerificadorGrafia.cpp). FormaCorreta: 2 no single
    // accented form, 1 the word is already it, 0 and the word rewritten
    // with its accents. Hifeniza: 0 and one ' ' or '-' per letter in saida
    // (room for the word), 1 for a word it cannot divide.
    int FormaCorreta(char* palavra, Palavra* saida, uint32_t fatia);
    int Hifeniza(const char* palavra, char* saida);
    void CompletaDescritor(Descritor* leitura);
    // VorAbrirDicBas: the same-path rule, the open and the code mapping.
    int AbrirDicBas(const char* caminho, int fatia);

    // Word lists of the slots (VerificadorListas.cpp): each returns the
    // engine's code.
    uint32_t AbrirDicRej(const char* caminho, int fatia);
    uint32_t AbrirDicUsu(const char* caminho, uint8_t junta, int fatia, int dicionario);
    // soSeMudou: the close's saves, which leave a list that nothing
    // changed since it was read from or written to that file as it is.
    uint32_t SalvarDicUsu(const char* caminho, uint8_t cabecalho, int fatia, int dicionario, bool soSeMudou = false);
    uint32_t SalvarDicRej(const char* caminho, int fatia, bool soSeMudou = false);
    // VorFechaJDV's saves of slot 1: the code of the save that failed, or
    // 0 when every save that had a target succeeded.
    uint32_t SalvarDicionarios();
    uint32_t AdicionarIgnorar(const char* palavra, int fatia);
    uint32_t AdicionarDicUsu(const char* palavra, int fatia, int dicionario);
    uint32_t AdicionarDicRej(char* palavra, int fatia);
    // Reached by no export: removals (the record's letters are lower-cased
    // in place), emptying the ignore list, appending to a dictionary file.
    void RemoveDicUsu(Palavra* palavra, uint32_t* err, int fatia, int dicionario);
    void RemoveDicRej(Palavra* palavra, uint32_t* err, int fatia);
    void RemoveIgnorar(Palavra* palavra, uint32_t* err, int fatia);
    uint32_t LimpaIgnorar(int fatia);
    uint32_t AcrescentaDicUsu(const char* caminho, const char* palavra, uint32_t fatia, uint32_t dicionario);
    // 1 as soon as removing one of the built-in words from the ignore list fails.
    int TestaPalavrasFixas(int fatia);
    // VorAbrirDicBas's built-in words, added to the slot's ignore list.
    int IgnoraPalavrasFixas(int fatia);
    // 0 when the word is spelled right for the slot and dictionary mask, else 1.
    int PalavraErrada(const char* palavra, int fatia, uint32_t mascara);
    // Suggestions into the host's buffer, then the filter; nothing when
    // there is no buffer or no count to write.
    void Semelhantes(ListaSugestoes* registrada, const char* palavra, uint32_t* quantidade, int fatia);
    // emMinusculas: the word asked about has no capital. False when memory
    // ran out, so that a word the filter takes out cannot be told.
    bool FiltraSemelhantes(ListaSugestoes* lista, uint32_t* quantidade, uint32_t fatia, bool emMinusculas);
    // A review's one suggestion into the registered buffer (count 1, first
    // record), under TravaLexico like every other write of that buffer;
    // nothing when destino is null or holds no buffer.
    void EscreveSugestaoUnica(const SugestoesHospede* destino, const char* sugestao);

    // Locution tables: built by VorMensagens, emptied by the rebuild.
    int MontaTabelasLocucoes();
    void EsvaziaTabelasLocucoes();
    // 1 found (both masks written), 0 not: kind 0 the expressions, 1 the
    // prepositional, 2 the means locutions; any other kind finds nothing.
    int BuscaLocucao(uint32_t tipo, const char* chave, uint32_t* mascaraA, uint32_t* mascaraB) const;
    int BuscaLocucaoConj(const char* chave, uint32_t* mascaraA, uint32_t* mascaraB) const;
    int BuscaLocucaoExplic(const char* chave, uint32_t* mascaraA, uint32_t* mascaraB) const;

    // Marked words: the copy selected by the current masks of groups 1 and 2.
    int MontaTabelaPalavras();
    void OrdenaTabelaPalavras();
    void QuickSortPalavras(int lo, int hi);
    // 0 found, the masks cut to the current ones; -1 not found.
    int BuscaPalavraMarcada(const char* palavra, uint32_t* mascaraA, uint32_t* mascaraB) const;

    // Explanation readers over a buffer of tamanho bytes.
    int FormataExplicacao(int indice, char* saida, size_t tamanho) const;
    int FormataExplicacaoBreve(int indice, char* saida, size_t tamanho) const;

    // Copies a host path into one of the fixed path fields; false (and the
    // field unchanged) when it does not fit, since a cut path names another file.
    static bool CopiaCaminho(char (&campo)[kTamCaminho], const char* caminho);

    std::atomic<uint32_t> ModoSemelhantes{2};
    uint32_t MascarasOpcoes[4][4] = {};
    uint32_t MascarasAtuais[5] = {};
    RegistroPalavraMarcada PalavrasMarcadas[500] = {};
    uint32_t ContadorPalavrasMarcadas = 0;
    char CaminhoDicBas[kTamCaminho] = {};
    char CaminhoDicUsu[kTamCaminho] = {};
    char CaminhoDicRej[kTamCaminho] = {};
    char PalavraTrabalho[kTamPalavraTrabalho] = {};
    // Whether CaminhoDicUsu and CaminhoDicRej hold the close's targets:
    // the paths last named for user dictionary 1 of slot 1 and for the
    // rejected list of slot 1, and for no other store. The engine's
    // release leaves no target.
    bool AlvoDicUsu = false;
    bool AlvoDicRej = false;

    // Built by VorMensagens, emptied by the rebuild.
    TabelasLocucoes Locucoes{};
};

// The locks serialise the host's threads; the one engine object is in
// checker/VerificadorGlobal.h.
extern Trava TravaLexico;
extern Trava TravaRevisao;

inline bool FatiaValida(int fatia) { return fatia >= 0 && fatia <= 10; }

}  // namespace cotejo
