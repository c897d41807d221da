// The word stores of the 11 slots and their operations.
#include "spelling/Fatias.h"

#include <cstdlib>
#include <cstring>

#include "lexicon/Chaves.h"
#include "spelling/ArquivoPalavras.h"
#include "base/MensagemErro.h"
#include "base/CodigosErro.h"

namespace cotejo {

ListasFatia Fatias[NumFatias];

CursorAVL InicioDicAVL(uint32_t fatia) { return CursorAVL{Fatias[fatia].aceitas.raiz, 0}; }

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

// What a save must not do: write over the file a store did not load whole
// (code 1), write a store that holds no list (its own code). With
// soSeMudou, a list that nothing changed since it was read from or written
// to that file is left as it is, and so is a store that holds no list and
// took no word since its release: the close has nothing of it to save.
bool RecusaGravacao(const EstadoLista& estado, const char* caminho, bool soSeMudou, uint32_t* err) {
    if (!estado.TemLista()) {
        if (soSeMudou && !estado.acrescida) return true;
        *err = ErroSemLista;
        MensagemErro = "Fatias: nenhuma lista carregada";
        return true;
    }
    if (estado.incompleto.Eh(caminho)) {
        *err = ErroAbertura;
        return true;
    }
    return soSeMudou && estado.emDia.NadaMudou(caminho);
}

void Grava(ListaArquivo& lista, const char* caminho, uint32_t* err, bool cabecalho, bool soSeMudou) {
    if (RecusaGravacao(lista.estado, caminho, soSeMudou, err)) return;
    if (!lista.estado.Reserva()) {
        *err = ErroMemoria;
        return;
    }
    GravaArquivoPalavras(&lista.palavras, caminho, err, cabecalho, lista.estado.emDia.DestinoEsperado(caminho));
    if (!*err) lista.estado.DepoisDeGravar(caminho);
}

// Empties a store and reads its file into it; a failure leaves the file
// marked. Without room for the file's paths nothing is read.
void Carrega(ListaArquivo& lista, const char* caminho, uint32_t* err, uint32_t dicionario) {
    const bool pronta = lista.estado.AntesDeCarregar(caminho);
    LimpaArvore(&lista.palavras);
    if (!pronta) {
        *err = ErroMemoria;
        return;
    }
    LeArquivoPalavras(&lista.palavras, caminho, err, dicionario);
}

// A word the store did not hold changes it.
void InsereNaLista(ListaArquivo& lista, const Palavra* chave, uint32_t* err) {
    const uint16_t antes = lista.palavras.quantidade;
    InsereAVL(&lista.palavras, chave, err);
    if (lista.palavras.quantidade != antes) lista.estado.Acrescenta();
}

void RemoveDaLista(ListaArquivo& lista, const Palavra* chave, uint32_t* err) {
    RemoveAVL(&lista.palavras, chave, err);
    if (!*err) lista.estado.emDia.Muda();
}

void LiberaLista(ListaArquivo& lista) {
    LimpaArvore(&lista.palavras);
    lista.estado.Libera();
}

}  // namespace

void AbreDicUsu(const char* caminho, uint32_t* err, bool junta, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    ListasFatia& f = Fatias[fatia];
    ListaArquivo& dic = f.dicUsuario[dicionario];
    Carrega(dic, caminho, err, dicionario);
    if (junta) {
        // The words read before a failure are accepted too; only the save
        // over their file is refused. The load's own code is the one
        // reported.
        uint32_t juntou = 0;
        JuntaArvores(&dic.palavras, &f.ignoradas, &f.aceitas, &juntou);
        if (!*err) *err = juntou;
    }
    dic.estado.DepoisDeCarregar(caminho, *err);
}

void AbreDicRej(const char* caminho, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    ListaArquivo& rej = Fatias[fatia].rejeitadas;
    Carrega(rej, caminho, err, 0);
    rej.estado.DepoisDeCarregar(caminho, *err);
}

void SalvaDicUsu(const char* caminho, uint32_t* err, bool cabecalho, uint32_t fatia, uint32_t dicionario,
                 bool soSeMudou) {
    if (!Confere(err, fatia, dicionario)) return;
    Grava(Fatias[fatia].dicUsuario[dicionario], caminho, err, cabecalho, soSeMudou);
}

void SalvaDicRej(const char* caminho, uint32_t* err, uint32_t fatia, bool soSeMudou) {
    if (!Confere(err, fatia)) return;
    Grava(Fatias[fatia].rejeitadas, caminho, err, false, soSeMudou);
}

void AdicionaDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    chave.number = dicionario;
    InsereNaLista(Fatias[fatia].dicUsuario[dicionario], &chave, err);
    if (!*err) InsereAVL(&Fatias[fatia].aceitas, &chave, err);
}

void AdicionaDicRej(const Palavra* palavra, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    chave.number = 0;
    InsereNaLista(Fatias[fatia].rejeitadas, &chave, err);
}

void AdicionaIgnorar(const Palavra* palavra, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    chave.number = 0;
    chave.info = palavra->info;
    const bool jaAceita = BuscaAVL(Fatias[fatia].aceitas.raiz, &chave, false);
    InsereAVL(&Fatias[fatia].aceitas, &chave, err);
    if (*err) return;
    InsereAVL(&Fatias[fatia].ignoradas, &chave, err);
    // Accepted but not ignored: taken back, so that an error means not added.
    uint32_t outro = 0;
    if (*err && !jaAceita) RemoveAVL(&Fatias[fatia].aceitas, &chave, &outro);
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
    RemoveDaLista(Fatias[fatia].dicUsuario[dicionario], &chave, err);
    if (*err || BuscaAVL(Fatias[fatia].ignoradas.raiz, &chave, false)) return;
    RemoveAVL(&Fatias[fatia].aceitas, &chave, err);
}

// Reached by no export: kept as a designed part of the system.
void RemoveDicRej(const Palavra* palavra, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    RemoveDaLista(Fatias[fatia].rejeitadas, &chave, err);
}

// Reached by no export: kept as a designed part of the system.
void RemoveIgnorar(const Palavra* palavra, uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) return;
    RemoveAVL(&Fatias[fatia].ignoradas, &chave, err);
    if (*err) return;
    for (const auto& dic : Fatias[fatia].dicUsuario)
        if (BuscaAVL(dic.palavras.raiz, &chave, false)) return;
    RemoveAVL(&Fatias[fatia].aceitas, &chave, err);
}

// Reached by no export: kept as a designed part of the system.
uint16_t ContaDicUsu(uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    return Confere(err, fatia, dicionario) ? Fatias[fatia].dicUsuario[dicionario].palavras.quantidade : 0;
}
// Reached by no export: kept as a designed part of the system.
uint16_t ContaIgnorar(uint32_t* err, uint32_t fatia) {
    return Confere(err, fatia) ? Fatias[fatia].ignoradas.quantidade : 0;
}
// Reached by no export: kept as a designed part of the system.
uint16_t ContaDicRej(uint32_t* err, uint32_t fatia) {
    return Confere(err, fatia) ? Fatias[fatia].rejeitadas.palavras.quantidade : 0;
}

// Reached by no export: kept as a designed part of the system.
void ListaDicUsu(void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    ChavesParaVetor(&Fatias[fatia].dicUsuario[dicionario].palavras, vetor, quantidade, false);
}
// Reached by no export: kept as a designed part of the system.
void ListaIgnorar(void* vetor, uint16_t* quantidade, uint32_t* err, uint32_t fatia) {
    if (Confere(err, fatia)) ChavesParaVetor(&Fatias[fatia].ignoradas, vetor, quantidade, false);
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
        Fatias[fatia].ignoradas, err, [&](void* v, uint16_t* q, uint32_t* e) { ListaIgnorar(v, q, e, fatia); },
        [&](const Palavra* p, uint32_t* e) { RemoveIgnorar(p, e, fatia); });
}

// Reached by no export: kept as a designed part of the system.
void LimpaDicUsu(uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return;
    EsvaziaPorRemocao(
        Fatias[fatia].dicUsuario[dicionario].palavras, err,
        [&](void* v, uint16_t* q, uint32_t* e) { ListaDicUsu(v, q, e, fatia, dicionario); },
        [&](const Palavra* p, uint32_t* e) { RemoveDicUsu(p, e, fatia, dicionario); });
    if (*err != ErroMemoria) LimpaArvore(&Fatias[fatia].dicUsuario[dicionario].palavras);
}

// Reached by no export: kept as a designed part of the system.
void LimpaDicsUsuario(uint32_t* err, uint32_t fatia) {
    if (!Confere(err, fatia)) return;
    ListasFatia& f = Fatias[fatia];
    LimpaArvore(&f.aceitas);
    for (auto& dic : f.dicUsuario) LimpaArvore(&dic.palavras);
    JuntaArvores(&f.dicUsuario[0].palavras, &f.ignoradas, &f.aceitas, err);
}

bool EstaNoDicUsu(const Palavra* palavra, uint32_t* err, uint32_t fatia, uint32_t dicionario) {
    if (!Confere(err, fatia, dicionario)) return false;
    Palavra chave;
    if (!ChaveComFim(palavra, &chave, err)) {
        *err = ErroLetraInvalida;
        return false;
    }
    return BuscaAVLCaixa(Fatias[fatia].dicUsuario[dicionario].palavras.raiz, &chave, false, dicionario);
}

void LiberaSlot(uint32_t fatia) {
    if (!FatiaExiste(fatia)) return;
    ListasFatia& f = Fatias[fatia];
    LimpaArvore(&f.aceitas);
    LimpaArvore(&f.ignoradas);
    LiberaLista(f.rejeitadas);
    for (auto& dic : f.dicUsuario) LiberaLista(dic);
}

}  // namespace cotejo

namespace cotejo {

void ReiniciaListas() {
    for (auto& f : Fatias) {
        for (auto& dic : f.dicUsuario) dic.estado.Reinicia();
        f.rejeitadas.estado.Reinicia();
    }
}

}  // namespace cotejo
