// The engine's lookups of a word's readings and inflected forms, the release of
// readings, the opening of the lexicon, and the engine's start and close.
#include <cstring>

#include "checker/Verificador.h"
#include "lexicon/Atributos.h"
#include "lexicon/Automato.h"
#include "lexicon/Consulta.h"
#include "lexicon/FormasSinteticas.h"
#include "lexicon/JDV.h"
#include "lexicon/TabelaCategorias.h"
#include "spelling/Fatias.h"
#include "base/FaltaMemoria.h"
#include "base/Caracteres.h"

namespace cotejo {

namespace {

constexpr std::size_t kMaxPalavraConsulta = 69;
constexpr std::size_t kMaxPalavraTrabalho = Verificador::kTamPalavraTrabalho - 1;

// The one word the retry of a failed lookup knows: the diaeresis spelling
// that the lexicon may hold with a plain i.
const char kMultilingues[] = "multil\xEDng\xFC" "es";

void CopiaPalavra(char* destino, const char* palavra, std::size_t maximo, bool minuscula) {
    std::size_t n = 0;
    if (palavra && destino != palavra) {
        for (; n < maximo && palavra[n]; ++n)
            destino[n] = minuscula ? char(ConverteMinuscula(static_cast<unsigned char>(palavra[n]))) : palavra[n];
        destino[n] = '\0';
    } else if (palavra) {
        n = strnlen(destino, maximo);
        destino[n] = '\0';
    }
}

// VorAbrirDicBas gives the host the engine's code plus one. The open writes
// none of the codes this leaves out.
int CodigoAberturaDicBas(uint32_t codigo) {
    switch (codigo) {
    case ErroAbertura: return VOR_DICBAS_ABERTURA;
    case ErroLeitura: return VOR_DICBAS_CURTO;
    case ErroNaoIniciado: return VOR_DICBAS_NAO_INICIADO;
    case ErroCaminho: return VOR_DICBAS_CAMINHO;
    case ErroExcesso: return VOR_DICBAS_EXCESSO;
    case ErroMemoria: return VOR_DICBAS_MEMORIA;
    case ErroCabecalho: return VOR_DICBAS_FORMATO;
    case ErroLetraInvalida: return VOR_DICBAS_LETRA_INVALIDA;
    case ErroInterno: return VOR_DICBAS_INTERNO;
    default: return VOR_OK;
    }
}

void LiberaFeita(Descritor* d) {
    std::free(d->Forma);
    std::free(d->Lema);
    std::free(d);
}

// The first form at a place of the form table over the readings in order.
bool PrimeiraForma(Verificador& v, ListaDescr* lista, int lugar, char* saida) {
    for (Descritor* d = lista; d; d = d->Proximo) {
        v.CompletaDescritor(d);
        unsigned tamanho;
        char** formas = PegaFormas(d, &tamanho);
        if (formas && lugar >= 0 && unsigned(lugar) < tamanho && formas[lugar]) {
            std::strcpy(saida, formas[lugar]);
            return true;
        }
    }
    return false;
}

// A lookup reports no failure to its caller: memory that ran out is noted
// for the review that made it.
void NotaMemoria(uint32_t codigo) {
    if (codigo == ErroMemoria) AnotaFaltaMemoria();
}

int TerminaFlexao(const char* palavra, char* saida) {
    if (!saida[0]) return 0;
    AjustaCaixa(palavra, saida);
    return 1;
}

}  // namespace

ListaDescr* Verificador::MostraCategoria(const char* palavra, uint32_t* codigoSaida) {
    SeguraTrava lex(TravaLexico);
    CopiaPalavra(PalavraTrabalho, palavra, kMaxPalavraConsulta, false);
    uint32_t codigo;
    LimpaErroJDV(&codigo);
    ListaDescr* lista = DeterminaListaDescr(PalavraTrabalho, 0, &codigo);
    NotaMemoria(codigo);
    if (codigoSaida) *codigoSaida = codigo;
    if (!lista && codigo != ErroMemoria && PalavraTrabalho[0] == 'm' && std::strlen(PalavraTrabalho) > 10 &&
        std::strstr(kMultilingues, PalavraTrabalho)) {
        PalavraTrabalho[6] = 'i';
        return MostraCategoria(PalavraTrabalho, codigoSaida);
    }
    return lista;
}

ListaDescr* Verificador::ConsultaCategoria(uint32_t categoria, const char* palavra) {
    SeguraTrava lex(TravaLexico);
    CopiaPalavra(PalavraTrabalho, palavra, kMaxPalavraTrabalho, false);
    uint32_t codigo;
    LimpaErroJDV(&codigo);
    ListaDescr* lista = DeterminaListaDescr(PalavraTrabalho, categoria, &codigo);
    NotaMemoria(codigo);
    return lista;
}

int Verificador::FlexionaVerbo(const char* palavra, uint32_t categoria, char* saida, int tempo, int numero,
                               int pessoa) {
    saida[0] = '\0';
    if (tempo > 12 || tempo < 0 || numero < 0 || numero > 2 || pessoa < 0 || pessoa > 3) return 0;
    ListaDescr* lista;
    {
        SeguraTrava lex(TravaLexico);
        CopiaPalavra(PalavraTrabalho, palavra, kMaxPalavraTrabalho, true);
        lista = ConsultaCategoria(categoria, PalavraTrabalho);
    }
    if (!lista) return 0;
    if (tempo == 0) tempo = 1;
    if (tempo == 12) tempo = 11;
    if (numero == 0) numero = 1;
    if (pessoa == 0) pessoa = 1;
    if (categoria == Ver) PrimeiraForma(*this, lista, 10 + (tempo - 1) * 6 + (numero - 1) * 3 + (pessoa - 1), saida);
    LiberaCategoria(&lista);
    return TerminaFlexao(palavra, saida);
}

// Reached by no export: kept as a designed part of the system.
int Verificador::FlexionaNome(const char* palavra, uint32_t categoria, char* saida, int tipo, int genero,
                              int numero) {
    saida[0] = '\0';
    if (categoria != Ver || (tipo >= 1 && tipo <= 12)) return 0;
    ListaDescr* lista;
    {
        SeguraTrava lex(TravaLexico);
        CopiaPalavra(PalavraTrabalho, palavra, kMaxPalavraTrabalho, true);
        lista = ConsultaCategoria(categoria, PalavraTrabalho);
    }
    if (tipo == 0) tipo = 13;
    if (genero == 0) genero = 1;
    if (numero == 0) numero = 1;
    int lugar = -1;
    if (tipo == 13) lugar = 1;
    if (tipo == 14) lugar = 2 * genero + numero - 1;
    if (tipo == 15) lugar = 4 + 2 * genero + numero - 1;
    // A gender or number past 2 would reach into the other participle.
    if ((tipo == 14 || tipo == 15) && (genero > 2 || numero > 2 || genero < 1 || numero < 1)) lugar = -1;
    if (lugar >= 0) PrimeiraForma(*this, lista, lugar, saida);
    LiberaCategoria(&lista);
    return TerminaFlexao(palavra, saida);
}

// Reached by no export: kept as a designed part of the system.
int Verificador::Flexiona(const char* palavra, uint32_t categoria, char* saida, int a, int b, int c) {
    if (a == 0) a = 1;
    if (b == 0) b = 1;
    if (c == 0) c = 1;
    ListaDescr* lista;
    {
        SeguraTrava lex(TravaLexico);
        CopiaPalavra(PalavraTrabalho, palavra, kMaxPalavraTrabalho, true);
        lista = ConsultaCategoria(categoria, PalavraTrabalho);
    }
    saida[0] = '\0';
    if (!lista) return 0;
    // Each coordinate must lie in its range, or the place would be another form's.
    auto lugar = [](int x, int limite) { return x >= 1 && x <= limite; };
    switch (categoria) {
    case Abrev: case Art: case Num: case Pro: case Sig:
        if (lugar(a, 2) && lugar(b, 2)) PrimeiraForma(*this, lista, (a - 1) * 2 + (b - 1), saida);
        break;
    case Adj:
        if (lugar(a, 2) && lugar(b, 2) && lugar(c, 4)) PrimeiraForma(*this, lista, (a - 1) * 8 + (b - 1) * 4 + (c - 1), saida);
        break;
    case Sub: case Nom:
        if (lugar(a, 2) && lugar(b, 2) && lugar(c, 3)) PrimeiraForma(*this, lista, (a - 1) * 6 + (b - 1) * 3 + (c - 1), saida);
        break;
    case Adv:
        if (lugar(c, 4)) PrimeiraForma(*this, lista, c - 1, saida);
        break;
    case Ver: {
        uint32_t tempoForma = 0;
        if (lista->Atributos) tempoForma = static_cast<AtributosVer*>(lista->Atributos)->TempoForma;
        if (FlexionaNome(palavra, Ver, saida, tempoForma != 14 ? 15 : 14, a, b) == 1) {
            LiberaCategoria(&lista);
            return 1;
        }
        break;
    }
    case Ctr: {
        auto* composto = static_cast<AtributosComposto*>(lista->Atributos);
        Descritor* segundo = composto && composto->Componentes ? composto->Componentes->Proximo : nullptr;
        char forma[Verificador::kTamPalavraTrabalho] = {};
        if (segundo && segundo->Lema && std::strlen(segundo->Lema) < sizeof forma &&
            Flexiona(segundo->Lema, segundo->Categoria, forma, a, b, 1) == 1) {
            if (static_cast<unsigned char>(palavra[0]) == 0xE0) {
                forma[0] = '\xE0';
                std::strcpy(saida, forma);
            } else {
                std::size_t n = (palavra[0] == 'p' || palavra[0] == 'P') ? strnlen(palavra, 3) : 1;
                std::memcpy(saida, palavra, n);
                std::strcpy(saida + n, forma);
                for (char* p = saida; *p; ++p) *p = char(ConverteMinuscula(static_cast<unsigned char>(*p)));
                if (std::strcmp(saida, "aas") == 0) std::strcpy(saida, "\xE0s");
                if (std::strcmp(saida, "aa") == 0) std::strcpy(saida, "\xE0");
            }
        }
        break;
    }
    default:
        break;
    }
    LiberaCategoria(&lista);
    return TerminaFlexao(palavra, saida);
}

void Verificador::LiberaCategoria(ListaDescr** lista) {
    if (!lista || !*lista) return;
    if ((*lista)->Categoria == Ind) {
        LiberaFeita(*lista);
    } else {
        SeguraTrava lex(TravaLexico);
        uint32_t codigo;
        LiberaListaDescr(*lista, &codigo);
    }
    *lista = nullptr;
}

void Verificador::LiberaDescritor(Descritor* leitura) {
    if (!leitura) return;
    if (leitura->Categoria == Ind) {
        LiberaFeita(leitura);
        return;
    }
    SeguraTrava lex(TravaLexico);
    uint32_t codigo;
    ::cotejo::LiberaDescritor(leitura, &codigo);
}

void Verificador::CompletaDescritor(Descritor* leitura) {
    SeguraTrava lex(TravaLexico);
    uint32_t codigo = ErroNenhum;
    PreparaDescritor(leitura, &codigo);
    NotaMemoria(codigo);
}

int Verificador::AbrirDicBas(const char* caminho, int fatia) {
    SeguraTrava lex(TravaLexico);
    if (!caminho) caminho = "";
    // The quick return spares a host that opens the lexicon before every
    // document a reload; it holds only while that lexicon is still open
    // (VorFechaJDV closes it), and an empty path never names one.
    if (caminho[0] && LexicoBasico.Aberto && std::strcmp(caminho, CaminhoDicBas) == 0) return VOR_OK;
    uint32_t codigo = ErroNenhum;
    // A path that does not fit is refused, not cut: a cut path names another
    // file. Like every failed open it leaves no lexicon open.
    if (!CopiaCaminho(CaminhoDicBas, caminho)) {
        CaminhoDicBas[0] = '\0';
        FechaDicBasico();
        codigo = ErroAbertura;
    } else {
        LimpaErroJDV(&codigo);
        AbreDicBasico(CaminhoDicBas, &codigo);
    }
    IgnoraPalavrasFixas(fatia);
    const int resultado = CodigoAberturaDicBas(codigo);
    if (resultado != VOR_OK) CaminhoDicBas[0] = '\0';
    return resultado;
}

int Verificador::Inicializa() {
    SeguraTrava lex(TravaLexico);
    uint32_t codigo;
    InicializaCorretor(&codigo);
    if (codigo != ErroNenhum) return VOR_INIC_SEM_MOTOR;
    InicializaJDV(&codigo);
    if (codigo != ErroNenhum) return VOR_INIC_SEM_MOTOR;
    ReiniciaListas();
    return VOR_OK;
}

int Verificador::Finaliza() {
    SeguraTrava lex(TravaLexico);
    uint32_t codigo;
    FechaJDV(&codigo, 1);
    // The stores are empty now: a later close must not write them over
    // the lists they held.
    AlvoDicUsu = AlvoDicRej = false;
    return 0;
}

}  // namespace cotejo
