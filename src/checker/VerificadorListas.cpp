// The checker's word-list wrappers and its suggestions with their filter.
#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/Chaves.h"
#include "lexicon/Consulta.h"
#include "lexicon/JDV.h"
#include "lexicon/TabelaCategorias.h"
#include "base/FaltaMemoria.h"
#include "base/Caracteres.h"
#include "spelling/Fatias.h"
#include "spelling/Grafia.h"
#include "spelling/Sugestoes.h"

namespace cotejo {

// A store records the path of its list as named; every path the engine
// takes fits that record.
static_assert(Verificador::kTamCaminho <= sizeof(CaminhosLista::emDia), "a list's path fits its store's record");

namespace {

// A path too long for its field is refused with "cannot be opened"; the
// remembered path is emptied so that no later save writes to a stale one.
bool LembraCaminho(char (&campo)[Verificador::kTamCaminho], const char* caminho) {
    if (Verificador::CopiaCaminho(campo, caminho)) return true;
    campo[0] = '\0';
    return false;
}

// PalavraTrabalho := at most `limite` characters of the word lower-cased,
// then the word record the engine takes.
Palavra PalavraMinuscula(char* trabalho, const char* palavra, std::size_t limite) {
    if (!palavra) palavra = "";
    std::size_t n = 0;
    for (; n < limite && palavra[n]; ++n)
        trabalho[n] = static_cast<char>(ConverteMinuscula(static_cast<unsigned char>(palavra[n])));
    trabalho[n] = '\0';
    Palavra p{};
    Cadeia2Palavra(&p, trabalho);
    return p;
}

uint32_t Indice(int n) { return n < 0 ? UINT32_MAX : static_cast<uint32_t>(n); }

// A word record keeps the first letters of a longer word: added so, the
// list would hold a fragment the user never wrote.
bool LongaDemais(const char* palavra) {
    return palavra && strnlen(palavra, kMaxLetrasCadeia + 1) > static_cast<std::size_t>(kMaxLetrasCadeia);
}

const char* const PalavrasFixas[] = {
    "burgomestre", "burgomestres", "hum", "ludop\xE9" "dio", "ludop\xE9" "dios", "be\xE7" "a", "posteriori", "hein",
};

// Reached by no export: kept as a designed part of the system.
void MinusculaNoLugar(Palavra* p) {
    const int n = p->length <= sizeof p->letters ? p->length : sizeof p->letters;
    for (int i = 0; i < n && p->letters[i]; ++i)
        p->letters[i] = static_cast<char>(ConverteMinuscula(static_cast<unsigned char>(p->letters[i])));
}

// The close saves user dictionary 1 of slot 1 and the rejected list of
// slot 1, to the path that last named each: the other stores' opens and
// saves never touch those targets. A failed open of one of them leaves
// its path the target, so that the close refuses that save and says so;
// a save refused because the store holds no list wrote nothing and names
// no target.
bool DoFechamento(int fatia, int dicionario = 1) { return fatia == 1 && dicionario == 1; }

}  // namespace

uint32_t Verificador::AbrirDicRej(const char* caminho, int fatia) {
    SeguraTrava lex(TravaLexico);
    char proprio[kTamCaminho];
    char (&campo)[kTamCaminho] = DoFechamento(fatia) ? CaminhoDicRej : proprio;
    if (DoFechamento(fatia)) AlvoDicRej = true;
    uint32_t err = ErroAbertura;
    if (LembraCaminho(campo, caminho)) AbreDicRej(campo, &err, Indice(fatia));
    return err;
}

uint32_t Verificador::AbrirDicUsu(const char* caminho, uint8_t junta, int fatia, int dicionario) {
    SeguraTrava lex(TravaLexico);
    char proprio[kTamCaminho];
    char (&campo)[kTamCaminho] = DoFechamento(fatia, dicionario) ? CaminhoDicUsu : proprio;
    if (DoFechamento(fatia, dicionario)) AlvoDicUsu = true;
    uint32_t err = ErroAbertura;
    if (LembraCaminho(campo, caminho)) AbreDicUsu(campo, &err, junta != 0, Indice(fatia), Indice(dicionario));
    return err;
}

uint32_t Verificador::SalvarDicUsu(const char* caminho, uint8_t cabecalho, int fatia, int dicionario, bool soSeMudou) {
    SeguraTrava lex(TravaLexico);
    if (!caminho) caminho = "";
    uint32_t err = 0;
    if (std::strlen(caminho) >= static_cast<std::size_t>(kTamCaminho)) err = ErroAbertura;
    else SalvaDicUsu(caminho, &err, cabecalho != 0, Indice(fatia), Indice(dicionario), soSeMudou);
    if (DoFechamento(fatia, dicionario) && err != ErroSemLista) {
        LembraCaminho(CaminhoDicUsu, caminho);
        AlvoDicUsu = true;
    }
    return err;
}

uint32_t Verificador::SalvarDicRej(const char* caminho, int fatia, bool soSeMudou) {
    SeguraTrava lex(TravaLexico);
    if (!caminho) caminho = "";
    uint32_t err = 0;
    if (std::strlen(caminho) >= static_cast<std::size_t>(kTamCaminho)) err = ErroAbertura;
    else SalvaDicRej(caminho, &err, Indice(fatia), soSeMudou);
    if (DoFechamento(fatia) && err != ErroSemLista) {
        LembraCaminho(CaminhoDicRej, caminho);
        AlvoDicRej = true;
    }
    return err;
}

uint32_t Verificador::SalvarDicionarios() {
    SeguraTrava lex(TravaLexico);
    // A list that nothing changed since it was read or saved is left as
    // it is: rewriting it would erase what another process added since.
    // Each list is saved whatever became of the other: a failed dictionary
    // save must not lose the words of the rejected list too.
    char caminho[kTamCaminho];
    uint32_t err = ErroNenhum;
    if (AlvoDicUsu) {
        std::memcpy(caminho, CaminhoDicUsu, sizeof caminho);
        err = SalvarDicUsu(caminho, 0, 1, 1, true);
    }
    if (AlvoDicRej) {
        std::memcpy(caminho, CaminhoDicRej, sizeof caminho);
        const uint32_t rej = SalvarDicRej(caminho, 1, true);
        if (!err) err = rej;
    }
    return err;
}

uint32_t Verificador::AdicionarIgnorar(const char* palavra, int fatia) {
    SeguraTrava lex(TravaLexico);
    if (LongaDemais(palavra)) return ErroPalavraLonga;
    const Palavra p = PalavraMinuscula(PalavraTrabalho, palavra, 140);
    uint32_t err = 0;
    AdicionaIgnorar(&p, &err, Indice(fatia));
    return err;
}

uint32_t Verificador::AdicionarDicUsu(const char* palavra, int fatia, int dicionario) {
    SeguraTrava lex(TravaLexico);
    if (LongaDemais(palavra)) return ErroPalavraLonga;
    const Palavra p = PalavraMinuscula(PalavraTrabalho, palavra, 70);
    uint32_t err = 0, outro = 0;
    const bool estava = EstaNoDicUsu(&p, &outro, Indice(fatia), Indice(dicionario));
    AdicionaDicUsu(&p, &err, Indice(fatia), Indice(dicionario));
    // The dictionary took the word but the accepted words could not: it is
    // taken out again, so that a failure means the word was not added.
    if ((err == ErroMemoria || err == ErroListaCheia) && !estava) ::cotejo::RemoveDicUsu(&p, &outro, Indice(fatia), Indice(dicionario));
    return err;
}

uint32_t Verificador::AdicionarDicRej(char* palavra, int fatia) {
    SeguraTrava lex(TravaLexico);
    if (!palavra) palavra = const_cast<char*>("");
    for (char* c = palavra; *c; ++c)
        if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
    if (LongaDemais(palavra)) return ErroPalavraLonga;
    const std::size_t n = strnlen(palavra, kTamPalavraTrabalho - 1);
    std::memcpy(PalavraTrabalho, palavra, n);
    PalavraTrabalho[n] = '\0';
    Palavra p{};
    Cadeia2Palavra(&p, PalavraTrabalho);
    uint32_t err = 0;
    AdicionaDicRej(&p, &err, Indice(fatia));
    return err;
}

int Verificador::IgnoraPalavrasFixas(int fatia) {
    for (const char* p : PalavrasFixas) AdicionarIgnorar(p, fatia);
    return 0;
}

// Reached by no export: kept as a designed part of the system.
void Verificador::RemoveDicUsu(Palavra* palavra, uint32_t* err, int fatia, int dicionario) {
    SeguraTrava lex(TravaLexico);
    MinusculaNoLugar(palavra);
    ::cotejo::RemoveDicUsu(palavra, err, Indice(fatia), Indice(dicionario));
}

// Reached by no export: kept as a designed part of the system.
void Verificador::RemoveDicRej(Palavra* palavra, uint32_t* err, int fatia) {
    SeguraTrava lex(TravaLexico);
    MinusculaNoLugar(palavra);
    ::cotejo::RemoveDicRej(palavra, err, Indice(fatia));
}

// Reached by no export: kept as a designed part of the system.
void Verificador::RemoveIgnorar(Palavra* palavra, uint32_t* err, int fatia) {
    SeguraTrava lex(TravaLexico);
    MinusculaNoLugar(palavra);
    ::cotejo::RemoveIgnorar(palavra, err, Indice(fatia));
}

// Reached by no export: kept as a designed part of the system.
uint32_t Verificador::LimpaIgnorar(int fatia) {
    SeguraTrava lex(TravaLexico);
    uint32_t err = 0;
    ::cotejo::LimpaIgnorar(&err, Indice(fatia));
    return err;
}

// Reached by no export: kept as a designed part of the system.
uint32_t Verificador::AcrescentaDicUsu(const char* caminho, const char* palavra, uint32_t fatia, uint32_t dicionario) {
    SeguraTrava lex(TravaLexico);
    uint32_t err = 0;
    AcrescentaNoArquivo(caminho, &err, fatia, palavra, dicionario);
    if (DoFechamento(static_cast<int>(fatia), static_cast<int>(dicionario))) {
        LembraCaminho(CaminhoDicUsu, caminho);
        AlvoDicUsu = true;
    }
    return err;
}

// Reached by no export: kept as a designed part of the system.
int Verificador::TestaPalavrasFixas(int fatia) {
    SeguraTrava lex(TravaLexico);
    for (const char* fixa : PalavrasFixas) {
        Palavra p{};
        Cadeia2Palavra(&p, fixa);
        uint32_t err = 0;
        ::cotejo::RemoveIgnorar(&p, &err, Indice(fatia));
        if (err) return 1;
    }
    return 0;
}

int Verificador::PalavraErrada(const char* palavra, int fatia, uint32_t mascara) {
    SeguraTrava lex(TravaLexico);
    Palavra p{};
    Cadeia2Palavra(&p, palavra ? palavra : "");
    uint32_t err = 0;
    const bool certa = VerificaGrafia(&p, &err, Indice(fatia), mascara);
    if (err == ErroMemoria) AnotaFaltaMemoria();
    return certa ? 0 : 1;
}

void Verificador::Semelhantes(ListaSugestoes* registrada, const char* palavra, uint32_t* quantidade, int fatia) {
    SeguraTrava lex(TravaLexico);
    if (!registrada || !quantidade) return;
    registrada->quantidade = 100;
    Palavra p{};
    Cadeia2Palavra(&p, palavra ? palavra : "");
    uint16_t n = 0;
    uint32_t err = 0;
    AconselhaPorSemelhancaImpl(&p, PegaModoSemelhantes(), registrada, &n, &err, Indice(fatia));
    // A full list still holds 100 good suggestions: they are handed on.
    *quantidade = (err == ErroNenhum || err == ErroListaCheia) ? n : 0;
    if (!FiltraSemelhantes(registrada, quantidade, Indice(fatia), CodigoCaixaPalavra(&p) == 0)) *quantidade = 0;
}

void Verificador::EscreveSugestaoUnica(const SugestoesHospede* destino, const char* sugestao) {
    SeguraTrava lex(TravaLexico);
    if (ListaSugestoes* lista = destino ? destino->Lista : nullptr) {
        lista->quantidade = 1;
        Cadeia2Palavra(&lista->palavras[0], sugestao);
    }
}

bool Verificador::FiltraSemelhantes(ListaSugestoes* lista, uint32_t* quantidade, uint32_t fatia, bool emMinusculas) {
    uint32_t n = *quantidade > 100 ? 100 : *quantidade;
    Palavra* r = lista->palavras;

    // Repeated words: letters equal over the longer length, the end mark
    // after the shorter word making different lengths differ.
    auto iguais = [](const Palavra& a, const Palavra& b) {
        if (a.length != b.length) return false;
        return std::memcmp(a.letters, b.letters, a.length) == 0;
    };
    if (n >= 2) {
        uint32_t mantidos = 1;
        for (uint32_t i = 1; i < n; ++i) {
            bool repetido = false;
            for (uint32_t k = 0; k < mantidos && !repetido; ++k) repetido = iguais(r[i], r[k]);
            if (repetido) continue;
            if (mantidos != i) std::memcpy(&r[mantidos], &r[i], sizeof(Palavra));
            ++mantidos;
        }
        n = mantidos;
    }

    // Words whose only reading is an abbreviation or an acronym, and names and acronyms written
    // in lower case that the slot's words do not accept so.
    for (uint32_t i = 0; i < n;) {
        char copia[sizeof r[i].letters + 1];
        const int tam = r[i].length <= sizeof r[i].letters ? r[i].length : sizeof r[i].letters;
        bool minuscula = emMinusculas;
        for (int k = 0; k < tam; ++k) {
            const auto c = static_cast<unsigned char>(r[i].letters[k]);
            minuscula = minuscula && EhMaiuscula(c) != 1;
            copia[k] = static_cast<char>(ConverteMinuscula(c));
        }
        copia[tam] = '\0';
        uint32_t codigo = 0;
        ListaDescr* leituras = MostraCategoria(copia, &codigo);
        // No readings for want of memory are no proof that the word passes.
        if (codigo == ErroMemoria) return false;
        bool so = false;
        if (leituras)
            so = (leituras->Categoria == Abrev || leituras->Categoria == Sig2) && leituras->Proximo == nullptr;
        if (leituras && !so && minuscula && SoNomesOuSiglas(leituras)) {
            uint32_t err = 0;
            so = !VerificaGrafia(&r[i], &err, fatia, ~0u);
        }
        LiberaCategoria(&leituras);
        if (so) {
            std::memmove(&r[i], &r[i + 1], (n - i - 1) * sizeof(Palavra));
            --n;
        } else {
            ++i;
        }
    }
    *quantidade = n;
    return true;
}

}  // namespace cotejo
