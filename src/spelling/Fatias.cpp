// The word stores of the 11 slots and their operations.
#include "spelling/Fatias.h"

#include "lexicon/Chaves.h"
#include "spelling/ArquivoPalavras.h"
#include "spelling/MensagemErro.h"

namespace cotejo {

ArvorePalavras DicUsuario[NumFatias][NumDicionarios];
ArvorePalavras Rejeitadas[NumFatias];
ArvorePalavras Ignoradas[NumFatias];
ArvorePalavras Aceitas[NumFatias];

namespace {

// Slot and dictionary numbers come from the host: refuse what has no store.
bool Confere(uint32_t* err, uint32_t fatia, uint32_t dicionario = 0) {
    *err = 0;
    if (FatiaExiste(fatia) && DicionarioExiste(dicionario)) return true;
    *err = 99;
    MensagemErro = "Fatias: fatia ou dicion\xE1rio fora de 0 a 10";
    return false;
}

// The key of a surface word, with its end mark.
bool ChaveComFim(const Palavra* palavra, Palavra* chave, uint32_t* err) {
    Palavra copia = *palavra;
    *chave = Palavra{};
    if (!Palavra2Chave(&copia, chave, false)) {
        *err = 12;
        return false;
    }
    AcrescentaFim(chave, err);
    if (*err) {
        *err = 10;
        return false;
    }
    return true;
}

}  // namespace

void AbreDicUsu(const char* caminho, uint32_t* err, bool junta, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    ArvorePalavras& dic = DicUsuario[fatia][dicionario];
    LimpaArvore(&dic);
    LeArquivoPalavras(&dic, caminho, err, dicionario);
    if (*err || !junta) return;
    JuntaArvores(&dic, &Ignoradas[fatia], &Aceitas[fatia], err);
}

void AbreDicRej(const char* caminho, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    LimpaArvore(&Rejeitadas[fatia]);
    LeArquivoPalavras(&Rejeitadas[fatia], caminho, err, 0);
}

void SalvaDicUsu(const char* caminho, uint32_t* err, bool cabecalho, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    GravaArquivoPalavras(&DicUsuario[fatia][dicionario], caminho, err, cabecalho);
}

void SalvaDicRej(const char* caminho, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    GravaArquivoPalavras(&Rejeitadas[fatia], caminho, err, false);
}

void AdicionaDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    chave.number = dicionario;
    InsereAVL(&DicUsuario[fatia][dicionario], &chave, err);
    if (!*err) InsereAVL(&Aceitas[fatia], &chave, err);
}

void AdicionaDicRej(const Palavra* palavra, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    chave.number = 0;
    InsereAVL(&Rejeitadas[fatia], &chave, err);
}

void AdicionaIgnorar(const Palavra* palavra, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    chave.number = 0;
    chave.info = palavra->info;
    InsereAVL(&Aceitas[fatia], &chave, err);
    if (!*err) InsereAVL(&Ignoradas[fatia], &chave, err);
}

void LiberaSlot(uint32_t fatia) {
    if (!FatiaExiste(fatia)) return;
    LimpaArvore(&Aceitas[fatia]);
    LimpaArvore(&Rejeitadas[fatia]);
    LimpaArvore(&Ignoradas[fatia]);
    for (auto& dic : DicUsuario[fatia]) LimpaArvore(&dic);
}

}  // namespace cotejo
