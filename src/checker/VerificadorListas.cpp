// The checker's word-list wrappers and its suggestions with their filter.
#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/JDV.h"
#include "lexicon/TabelaCategorias.h"
#include "base/FaltaMemoria.h"
#include "base/Caracteres.h"
#include "spelling/Fatias.h"
#include "spelling/Grafia.h"
#include "spelling/Sugestoes.h"

namespace cotejo {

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

const char* const PalavrasFixas[] = {
    "burgomestre", "burgomestres", "hum", "ludop\xE9" "dio", "ludop\xE9" "dios", "be\xE7" "a", "posteriori", "hein",
};

// Reached by no export: kept as a designed part of the system.
void MinusculaNoLugar(Palavra* p) {
    const int n = p->length <= sizeof p->letters ? p->length : sizeof p->letters;
    for (int i = 0; i < n && p->letters[i]; ++i)
        p->letters[i] = static_cast<char>(ConverteMinuscula(static_cast<unsigned char>(p->letters[i])));
}

// After a failed open the close must not write a store that lacks words
// over a file, nor pass its words off as saved. A failed open of the
// store the close saves (slot 1, dictionary 1) leaves it the close's
// target: the close then refuses that save, or finds no file, and says
// so. A failed open of another store leaves the target from before.
template <std::size_t N>
void DesfazAlvo(char (&campo)[N], const char (&antes)[N], int* fatia, int* numero, int fatiaAntes, int numeroAntes,
                bool doFechamento) {
    if (doFechamento) return;
    std::memcpy(campo, antes, N);
    *fatia = fatiaAntes;
    *numero = numeroAntes;
}

}  // namespace

uint32_t Verificador::AbrirDicRej(const char* caminho, int fatia) {
    SeguraTrava lex(TravaLexico);
    char antes[kTamCaminho];
    std::memcpy(antes, CaminhoDicRej, sizeof antes);
    const int fatiaAntes = FatiaDicRej;
    FatiaDicRej = fatia;
    uint32_t err = ErroAbertura;
    if (LembraCaminho(CaminhoDicRej, caminho)) AbreDicRej(CaminhoDicRej, &err, Indice(fatia));
    int semNumero = 0;
    if (err) DesfazAlvo(CaminhoDicRej, antes, &FatiaDicRej, &semNumero, fatiaAntes, 0, fatia == 1);
    return err;
}

uint32_t Verificador::AbrirDicUsu(const char* caminho, uint8_t junta, int fatia, int dicionario) {
    SeguraTrava lex(TravaLexico);
    char antes[kTamCaminho];
    std::memcpy(antes, CaminhoDicUsu, sizeof antes);
    const int fatiaAntes = FatiaDicUsu, numeroAntes = NumeroDicUsu;
    FatiaDicUsu = fatia;
    NumeroDicUsu = dicionario;
    uint32_t err = ErroAbertura;
    if (LembraCaminho(CaminhoDicUsu, caminho))
        AbreDicUsu(CaminhoDicUsu, &err, junta != 0, Indice(fatia), Indice(dicionario));
    if (err) DesfazAlvo(CaminhoDicUsu, antes, &FatiaDicUsu, &NumeroDicUsu, fatiaAntes, numeroAntes, fatia == 1 && dicionario == 1);
    return err;
}

uint32_t Verificador::SalvarDicUsu(const char* caminho, uint8_t cabecalho, int fatia, int dicionario) {
    SeguraTrava lex(TravaLexico);
    if (!caminho) caminho = "";
    uint32_t err = 0;
    if (std::strlen(caminho) >= static_cast<std::size_t>(kTamCaminho)) err = ErroAbertura;
    else SalvaDicUsu(caminho, &err, cabecalho != 0, Indice(fatia), Indice(dicionario));
    LembraCaminho(CaminhoDicUsu, caminho);
    FatiaDicUsu = fatia;
    NumeroDicUsu = dicionario;
    return err;
}

uint32_t Verificador::SalvarDicRej(const char* caminho, int fatia) {
    SeguraTrava lex(TravaLexico);
    if (!caminho) caminho = "";
    uint32_t err = 0;
    if (std::strlen(caminho) >= static_cast<std::size_t>(kTamCaminho)) err = ErroAbertura;
    else SalvaDicRej(caminho, &err, Indice(fatia));
    LembraCaminho(CaminhoDicRej, caminho);
    FatiaDicRej = fatia;
    return err;
}

uint32_t Verificador::SalvarDicionarios() {
    SeguraTrava lex(TravaLexico);
    // Only a path last used for slot 1 (and dictionary 1) gets slot 1's
    // words; with no such path nothing is at stake.
    if (FatiaDicUsu != 1 || NumeroDicUsu != 1) return ErroNenhum;
    char caminho[kTamCaminho];
    std::memcpy(caminho, CaminhoDicUsu, sizeof caminho);
    if (const uint32_t err = SalvarDicUsu(caminho, 0, 1, 1)) return err;
    if (FatiaDicRej != 1) return ErroNenhum;
    std::memcpy(caminho, CaminhoDicRej, sizeof caminho);
    return SalvarDicRej(caminho, 1);
}

uint32_t Verificador::AdicionarIgnorar(const char* palavra, int fatia) {
    SeguraTrava lex(TravaLexico);
    const Palavra p = PalavraMinuscula(PalavraTrabalho, palavra, 140);
    uint32_t err = 0;
    AdicionaIgnorar(&p, &err, Indice(fatia));
    return err;
}

uint32_t Verificador::AdicionarDicUsu(const char* palavra, int fatia, int dicionario) {
    SeguraTrava lex(TravaLexico);
    const Palavra p = PalavraMinuscula(PalavraTrabalho, palavra, 70);
    uint32_t err = 0, outro = 0;
    const bool estava = EstaNoDicUsu(&p, &outro, Indice(fatia), Indice(dicionario));
    AdicionaDicUsu(&p, &err, Indice(fatia), Indice(dicionario));
    // The dictionary took the word but the accepted words could not: it is
    // taken out again, so that ErroMemoria means the word was not added.
    if (err == ErroMemoria && !estava) ::cotejo::RemoveDicUsu(&p, &outro, Indice(fatia), Indice(dicionario));
    return err;
}

uint32_t Verificador::AdicionarDicRej(char* palavra, int fatia) {
    SeguraTrava lex(TravaLexico);
    if (!palavra) palavra = const_cast<char*>("");
    for (char* c = palavra; *c; ++c)
        if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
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
    LembraCaminho(CaminhoDicUsu, caminho);
    FatiaDicUsu = static_cast<int>(fatia);
    NumeroDicUsu = static_cast<int>(dicionario);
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

void Verificador::Semelhantes(const char* palavra, ListaSugestoes* lista, uint32_t* quantidade, int fatia) {
    SeguraTrava lex(TravaLexico);
    if (!SugestoesRegistradas) SugestoesRegistradas = lista;
    ListaSugestoes* registrada = SugestoesRegistradas;
    if (!registrada || !quantidade) return;
    registrada->quantidade = 100;
    Palavra p{};
    Cadeia2Palavra(&p, palavra ? palavra : "");
    uint16_t n = 0;
    uint32_t err = 0;
    AconselhaPorSemelhancaImpl(&p, PegaModoSemelhantes(), registrada, &n, &err, Indice(fatia));
    // A full list still holds 100 good suggestions: they are handed on.
    *quantidade = (err == ErroNenhum || err == ErroListaCheia) ? n : 0;
    FiltraSemelhantes(registrada, quantidade);
}

void Verificador::EscreveSugestaoUnica(const char* sugestao) {
    SeguraTrava lex(TravaLexico);
    if (ListaSugestoes* lista = SugestoesRegistradas) {
        lista->quantidade = 1;
        Cadeia2Palavra(&lista->palavras[0], sugestao);
    }
}

void Verificador::FiltraSemelhantes(ListaSugestoes* lista, uint32_t* quantidade) {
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

    // Words whose only reading is an abbreviation or an acronym.
    for (uint32_t i = 0; i < n;) {
        char copia[sizeof r[i].letters + 1];
        const int tam = r[i].length <= sizeof r[i].letters ? r[i].length : sizeof r[i].letters;
        for (int k = 0; k < tam; ++k)
            copia[k] = static_cast<char>(ConverteMinuscula(static_cast<unsigned char>(r[i].letters[k])));
        copia[tam] = '\0';
        ListaDescr* leituras = MostraCategoria(copia);
        bool so = false;
        if (leituras)
            so = (leituras->Categoria == Abrev || leituras->Categoria == Sig2) && leituras->Proximo == nullptr;
        LiberaCategoria(&leituras);
        if (so) {
            std::memmove(&r[i], &r[i + 1], (n - i - 1) * sizeof(Palavra));
            --n;
        } else {
            ++i;
        }
    }
    *quantidade = n;
}

}  // namespace cotejo
