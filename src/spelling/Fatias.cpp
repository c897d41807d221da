// The word stores of the 11 slots and their operations.
#include "spelling/Fatias.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lexicon/Chaves.h"
#include "spelling/ArquivoPalavras.h"
#include "base/MensagemErro.h"
#include "base/CodigosErro.h"

namespace cotejo {

ArvorePalavras DicUsuario[NumFatias][NumDicionarios];
ArvorePalavras Rejeitadas[NumFatias];
ArvorePalavras Ignoradas[NumFatias];
ArvorePalavras Aceitas[NumFatias];

CursorAVL InicioDicAVL(uint32_t fatia) { return CursorAVL{Aceitas[fatia].raiz, 0}; }

namespace {

// Slot and dictionary numbers come from the host: refuse what has no store.
bool Confere(uint32_t* err, uint32_t fatia, uint32_t dicionario = 0) {
    *err = 0;
    if (FatiaExiste(fatia) && DicionarioExiste(dicionario)) return true;
    *err = ErroInterno;
    MensagemErro = "Fatias: fatia ou dicion\xE1rio fora de 0 a 10";
    return false;
}

// The key of a surface word, with its end mark.
bool ChaveComFim(const Palavra* palavra, Palavra* chave, uint32_t* err) {
    Palavra copia = *palavra;
    *chave = Palavra{};
    if (!Palavra2Chave(&copia, chave, false)) {
        *err = ErroLetraInvalida;
        return false;
    }
    AcrescentaFim(chave, err);
    if (*err) {
        *err = ErroPalavraLonga;
        return false;
    }
    return true;
}

// The file that the last load into a store did not read whole. The store
// then lacks some of its words, so no save writes the store over it until
// a load into the store succeeds. The mark is set before the load and
// taken off only when the load returned 0, so that no path of a load that
// failed, memory running out included, leaves the file unmarked; marking
// allocates nothing.
class ArquivoIncompleto {
public:
    void Marca(const char* caminho) {
        struct stat st;
        marcado_ = caminho && ::stat(caminho, &st) == 0;
        if (!marcado_) return;
        dev_ = st.st_dev;
        ino_ = st.st_ino;
        if (!::realpath(caminho, real_)) real_[0] = '\0';
    }
    void Desmarca() { marcado_ = false; }
    // The same file by its identity, or by its real path should an editor
    // have put a new file in its place.
    bool Eh(const char* caminho) const {
        struct stat st;
        if (!marcado_ || !caminho || ::stat(caminho, &st) != 0) return false;
        if (st.st_dev == dev_ && st.st_ino == ino_) return true;
        char real[PATH_MAX];
        return real_[0] != '\0' && ::realpath(caminho, real) && std::strcmp(real, real_) == 0;
    }

private:
    bool marcado_ = false;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    char real_[PATH_MAX] = {};
};

// Beside the slots' word stores, one per process, under TravaLexico.
ArquivoIncompleto IncompletoDicUsu[NumFatias][NumDicionarios];
ArquivoIncompleto IncompletoRej[NumFatias];

void AnotaCarga(ArquivoIncompleto& incompleto, uint32_t err) {
    if (!err) incompleto.Desmarca();
}

// A save over the file a store did not load whole writes nothing: code 1.
bool RecusaIncompleto(const ArquivoIncompleto& incompleto, const char* caminho, uint32_t* err) {
    if (!incompleto.Eh(caminho)) return false;
    *err = ErroAbertura;
    return true;
}

}  // namespace

void AbreDicUsu(const char* caminho, uint32_t* err, bool junta, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    ArvorePalavras& dic = DicUsuario[fatia][dicionario];
    IncompletoDicUsu[fatia][dicionario].Marca(caminho);
    LimpaArvore(&dic);
    LeArquivoPalavras(&dic, caminho, err, dicionario);
    if (junta) {
        // The words read before a failure are accepted too; only the save
        // over their file is refused. The load's own code is the one
        // reported.
        uint32_t juntou = 0;
        JuntaArvores(&dic, &Ignoradas[fatia], &Aceitas[fatia], &juntou);
        if (!*err) *err = juntou;
    }
    AnotaCarga(IncompletoDicUsu[fatia][dicionario], *err);
}

void AbreDicRej(const char* caminho, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    IncompletoRej[fatia].Marca(caminho);
    LimpaArvore(&Rejeitadas[fatia]);
    LeArquivoPalavras(&Rejeitadas[fatia], caminho, err, 0);
    AnotaCarga(IncompletoRej[fatia], *err);
}

void SalvaDicUsu(const char* caminho, uint32_t* err, bool cabecalho, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario) || RecusaIncompleto(IncompletoDicUsu[fatia][dicionario], caminho, err)) return;
    GravaArquivoPalavras(&DicUsuario[fatia][dicionario], caminho, err, cabecalho);
}

void SalvaDicRej(const char* caminho, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia) || RecusaIncompleto(IncompletoRej[fatia], caminho, err)) return;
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
    const bool jaAceita = BuscaAVL(Aceitas[fatia].raiz, &chave, false);
    InsereAVL(&Aceitas[fatia], &chave, err);
    if (*err) return;
    InsereAVL(&Ignoradas[fatia], &chave, err);
    // Accepted but not ignored: taken back, so that an error means not added.
    uint32_t outro = 0;
    if (*err && !jaAceita) RemoveAVL(&Aceitas[fatia], &chave, &outro);
}

// Reached by no export: kept as a designed part of the system.
void AbreIgnorar(const char* caminho, uint32_t* err, uint32_t, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    LimpaArvore(&Ignoradas[fatia]);
    LeArquivoPalavras(&Ignoradas[fatia], caminho, err, 0);
    if (!*err) JuntaArvores(&DicUsuario[fatia][0], &Ignoradas[fatia], &Aceitas[fatia], err);
}

// Reached by no export: kept as a designed part of the system.
void AcrescentaNoArquivo(const char* caminho, uint32_t* err, uint32_t, const char* palavra, uint32_t) {
    *err = 0;
    AcrescentaPalavraArquivo(caminho, err, palavra ? palavra : "");
}

void RemoveDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    RemoveAVL(&DicUsuario[fatia][dicionario], &chave, err);
    if (*err || BuscaAVL(Ignoradas[fatia].raiz, &chave, false)) return;
    RemoveAVL(&Aceitas[fatia], &chave, err);
}

// Reached by no export: kept as a designed part of the system.
void RemoveDicRej(const Palavra* palavra, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    RemoveAVL(&Rejeitadas[fatia], &chave, err);
}

// Reached by no export: kept as a designed part of the system.
void RemoveIgnorar(const Palavra* palavra, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    RemoveAVL(&Ignoradas[fatia], &chave, err);
    if (*err) return;
    for (const auto& dic : DicUsuario[fatia])
        if (BuscaAVL(dic.raiz, &chave, false)) return;
    RemoveAVL(&Aceitas[fatia], &chave, err);
}

// Reached by no export: kept as a designed part of the system.
uint16_t ContaDicUsu(uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    return Confere(err, fatia, dicionario) ? DicUsuario[fatia][dicionario].quantidade : 0;
}
// Reached by no export: kept as a designed part of the system.
uint16_t ContaIgnorar(uint32_t* err, uint32_t fatia) { return Confere(err, fatia) ? Ignoradas[fatia].quantidade : 0; }
// Reached by no export: kept as a designed part of the system.
uint16_t ContaDicRej(uint32_t* err, uint32_t fatia) { return Confere(err, fatia) ? Rejeitadas[fatia].quantidade : 0; }

// Reached by no export: kept as a designed part of the system.
void ListaDicUsu(void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    if (Confere(err, fatia, dicionario)) ChavesParaVetor(&DicUsuario[fatia][dicionario], vetor, quantidade, false);
}
// Reached by no export: kept as a designed part of the system.
void ListaIgnorar(void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia) {
    if (Confere(err, fatia)) ChavesParaVetor(&Ignoradas[fatia], vetor, quantidade, false);
}
// Reached by no export: kept as a designed part of the system.
void ListaDicRej(void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia) {
    if (Confere(err, fatia)) ChavesParaVetor(&Rejeitadas[fatia], vetor, quantidade, false);
}

namespace {

// Removes a tree's words in batches of at most 100 through the removal
// that keeps the accepted words right.
template <typename Lista, typename Remove>
void EsvaziaPorRemocao(const ArvorePalavras& arvore, uint32_t* err, Lista lista, Remove remove) {
    uint32_t n = arvore.quantidade;
    while (n != 0) {
        const uint16_t lote = static_cast<uint16_t>(n < 100 ? n : 100);
        void* vetor = std::malloc(sizeof(uint16_t) + lote * sizeof(Palavra));
        if (!vetor) {
            *err = ErroMemoria;
            return;
        }
        std::memcpy(vetor, &lote, sizeof lote);
        n -= lote;
        uint16_t listadas = 0;
        lista(vetor, &listadas, err);
        for (uint16_t i = 0; !*err && i < listadas; ++i) remove(RegistroVetor(vetor, i), err);
        std::free(vetor);
    }
}

}  // namespace

// Reached by no export: kept as a designed part of the system.
void LimpaIgnorar(uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    EsvaziaPorRemocao(
        Ignoradas[fatia], err, [&](void* v, uint16_t* q, uint32_t* e) { ListaIgnorar(v, q, e, fatia); },
        [&](const Palavra* p, uint32_t* e) { RemoveIgnorar(p, e, fatia); });
}

// Reached by no export: kept as a designed part of the system.
void LimpaDicUsu(uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    EsvaziaPorRemocao(
        DicUsuario[fatia][dicionario], err,
        [&](void* v, uint16_t* q, uint32_t* e) { ListaDicUsu(v, q, e, fatia, dicionario); },
        [&](const Palavra* p, uint32_t* e) { RemoveDicUsu(p, e, fatia, dicionario); });
    if (*err != ErroMemoria) LimpaArvore(&DicUsuario[fatia][dicionario]);
}

// Reached by no export: kept as a designed part of the system.
void LimpaDicRej(uint32_t* err, uint32_t fatia) {
    if (Confere(err, fatia)) LimpaArvore(&Rejeitadas[fatia]);
}

// Reached by no export: kept as a designed part of the system.
void LimpaDicsUsuario(uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    LimpaArvore(&Aceitas[fatia]);
    for (auto& dic : DicUsuario[fatia]) LimpaArvore(&dic);
    JuntaArvores(&DicUsuario[fatia][0], &Ignoradas[fatia], &Aceitas[fatia], err);
}

bool EstaNoDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return false;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) {
        *err = ErroLetraInvalida;
        return false;
    }
    return BuscaAVLCaixa(DicUsuario[fatia][dicionario].raiz, &chave, false, dicionario);
}

void LiberaSlot(uint32_t fatia) {
    if (!FatiaExiste(fatia)) return;
    LimpaArvore(&Aceitas[fatia]);
    LimpaArvore(&Rejeitadas[fatia]);
    LimpaArvore(&Ignoradas[fatia]);
    for (auto& dic : DicUsuario[fatia]) LimpaArvore(&dic);
}

}  // namespace cotejo
