// Inflected forms from lemma and attribute code: the components of compound readings
// and the form tables of readings.
#include "lexicon/FormasSinteticas.h"

#include <cstdlib>
#include <cstring>

#include "lexicon/Consulta.h"
#include "lexicon/JDV.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {

namespace {

// A valid lexicon never nests compounds; a damaged one could make the
// component lookups recurse without end.
constexpr unsigned MaximoAninhamento = 4;
// Compounds recurse through DeterminaListaDescrSintetica, DetermListaDescrSintAux and
// ConstroiLeitura, whose attribute step can lead back to TrataFormasCompostas. The counter must
// return to its old value on every way out, or later lookups would start with less depth.
unsigned Aninhamento;  // of the current lookup, under TravaLexico

uint8_t PrimeiroDoisPontos(const CadeiaJDV* s, bool* achou) {
    uint8_t p = 0;
    *achou = ProcuraLetraCadeia(s, ':', &p);
    return p;
}

}  // namespace

// Finds the entries that begin with lemma, "::", letter, code and ':'; lemma "casa" with letter
// 'x' and code "ab" gives the key "casa::xab:". No match leaves *achadas null without setting an
// error, so callers must test both. The caller frees the list with LiberaListaCadeias.
void ProcuraFormaSintetica(const CadeiaJDV* lema, char letra, const char codigo[3], NoCadeia** achadas,
                           uint32_t* err) {
    *achadas = nullptr;
    CadeiaJDV chave = *lema;
    AcrescentaLetra(&chave, ':', err);
    AcrescentaLetra(&chave, ':', err);
    AcrescentaLetra(&chave, letra, err);
    // A three-character code has no NUL behind it, so the count has to bound the loop as well.
    for (unsigned i = 0; i < 3 && codigo[i]; ++i) AcrescentaLetra(&chave, codigo[i], err);
    AcrescentaLetra(&chave, ':', err);
    if (*err != ErroNenhum) return;
    EstadoAutomato estado;
    if (!AvancaCadeiaAutomato(&chave, EstadoInicial(), &estado)) return;
    NoCadeia* lista = nullptr;
    EnumeraCadeias(estado, GuardaCadeia, &lista, FimCadeia, &chave, err);
    if (*err != ErroNenhum) {
        LiberaListaCadeias(lista);
        return;
    }
    *achadas = InverteLista(lista);
}

// Splits a form entry into letter, code and inflected form. With a four-letter lemma n is 4, the
// letter is at index 6 and the code starts at 7; a two-character code puts the ':' at 9, and
// ExpandePalavra reads on from 10, using the first n letters as its base.
void ReconstroiSintetica(const CadeiaJDV* e, CadeiaJDV* forma, char codigo[3], char* letra, uint32_t* err) {
    bool achou;
    uint8_t n = PrimeiroDoisPontos(e, &achou);
    if (!achou) {
        DefineErroJDV(err, ErroInterno, "jdvgtaux (ReconstroiSintetica)");
        return;
    }
    *letra = LetraEm(e, n + 2u);
    // Shorter codes stay padded with NUL, which is what ContextoSintetico promises its reader.
    std::memset(codigo, 0, 3);
    uint8_t p = uint8_t(n + 3);
    for (unsigned j = 0; LetraEm(e, p) != ':'; ++j, ++p) {
        // A code of exactly three characters leaves the loop at its ':' before this test; a fourth
        // character or the end of the entry means a malformed entry.
        if (j == 3 || p >= e->Tamanho) {
            DefineErroJDV(err, ErroInterno, "jdvgtaux (ReconstroiSintetica)");
            return;
        }
        codigo[j] = e->Letras[p];
    }
    ++p;
    ExpandePalavra(e, n, &p, forma, err);
}

// Goes from a form entry back to the analysis side: rebuilds the inflected form, then looks that
// form up and keeps readings that agree with the entry's letter and code. The lemma is not
// compared here; TrataFormasCompostas does that.
ListaDescr* DeterminaListaDescrSintetica(const CadeiaJDV* entrada, uint32_t* err) {
    CadeiaJDV forma;
    char codigo[3];
    char letra;
    ReconstroiSintetica(entrada, &forma, codigo, &letra, err);
    if (*err != ErroNenhum) return nullptr;
    ContextoSintetico contexto{nullptr, nullptr, letra, codigo};
    JDVCadeia2Texto(&forma, &contexto.Forma, err);
    if (*err != ErroNenhum) return nullptr;
    AcrescentaLetra(&forma, ':', err);
    EstadoAutomato estado;
    if (*err != ErroNenhum || !AvancaCadeiaAutomato(&forma, EstadoInicial(), &estado)) {
        std::free(contexto.Forma);
        return nullptr;
    }
    EnumeraCadeias(estado, DetermListaDescrSintAux, &contexto, FimEntradaForma, &forma, err);
    // ConstroiLeitura gave each reading its own copy of the form, so this text can go before the
    // list is used.
    std::free(contexto.Forma);
    if (*err != ErroNenhum) {
        DescartaLista(contexto.Lista);
        return nullptr;
    }
    return InverteLista(contexto.Lista);
}

void DetermListaDescrSintAux(void* contexto, CadeiaJDV* entrada, uint32_t* err) {
    auto* c = static_cast<ContextoSintetico*>(contexto);
    bool achou;
    uint8_t p = PrimeiroDoisPontos(entrada, &achou);
    if (!achou) {
        DefineErroJDV(err, ErroInterno, "jdvgtint (DetermListaDescrAux)");
        return;
    }
    if (entrada->Tamanho == p + 2u && entrada->Letras[p + 1] == ':') return;
    char letra = LetraEm(entrada, p + 2u);
    // Comparing letters before DeterminaCategoria drops entries of other categories early, so only
    // a matching letter is ever translated.
    if (letra != c->Categoria) return;
    uint8_t categoria = DeterminaCategoria(letra, err);
    if (*err != ErroNenhum) return;
    for (unsigned j = 0;; ++j) {
        char l = LetraEm(entrada, p + 3u + j);
        if (l == ':') break;
        // Testing j first keeps the read of Codigo within its three characters.
        if (j == 3 || l != c->Codigo[j]) return;
    }
    ConstroiLeitura(c->Forma, categoria, entrada, &c->Lista, err);
}

void TrataFormasCompostas(Descritor* leitura, const CadeiaJDV*, const EstrAnalitica* partes, uint32_t* err) {
    auto* registro = static_cast<AtributosComposto*>(std::calloc(1, sizeof(AtributosComposto)));
    if (!registro) {
        *err = ErroMemoria;
        EsvaziaErroJDV();
        return;
    }
    // The record is attached before any step that can fail, so when ConstroiLeitura discards the
    // reading, the record and the components gathered so far go with it.
    leitura->Atributos = registro;
    // Depths 0 to 3 pass; a fifth compound level is refused with an error.
    if (Aninhamento >= MaximoAninhamento) {
        DefineErroJDV(err, ErroInterno, "jdvgtatr (TrataFormasCompostas-1)");
        return;
    }
    ++Aninhamento;
    // Components are taken from last to first because each is put in front of the list: with two,
    // index 1 goes in and then index 0, which ends up as the head.
    for (unsigned i = partes->NumComponentes; i-- > 0 && *err == ErroNenhum;) {
        const ComponenteAnalitico& comp = partes->Componentes[i];
        NoCadeia* achadas = nullptr;
        ProcuraFormaSintetica(&comp.Texto, comp.Categoria, comp.Codigo, &achadas, err);
        if (*err != ErroNenhum) break;
        if (!achadas) {
            DefineErroJDV(err, ErroInterno, "jdvgtatr (TrataFormasCompostas-1)");
            break;
        }
        // Several entries share this lemma and code; the first one is used and the reading is
        // marked as having alternatives.
        if (achadas->Proximo) leitura->Alternativas = '1';
        ListaDescr* leituras = DeterminaListaDescrSintetica(&achadas->Cadeia, err);
        if (*err == ErroNenhum && !leituras) DefineErroJDV(err, ErroInterno, "jdvgtatr (TrataFormasCompostas-2)");
        bool achou = false;
        uint8_t n = *err == ErroNenhum ? PrimeiroDoisPontos(&achadas->Cadeia, &achou) : 0;
        if (*err == ErroNenhum && !achou) DefineErroJDV(err, ErroInterno, "jdvgtatr (TrataFormasCompostas-3)");
        if (*err == ErroNenhum) {
            // The same form may belong to another lemma, so leading readings are dropped until one
            // has the entry's first n letters as its lemma. Comparing lengths first keeps memcmp
            // inside Lema.
            while (leituras && (std::strlen(leituras->Lema) != n ||
                                std::memcmp(leituras->Lema, achadas->Cadeia.Letras, n) != 0)) {
                Descritor* proximo = leituras->Proximo;
                DescartaLeitura(leituras);
                leituras = proximo;
            }
            if (!leituras) DefineErroJDV(err, ErroInterno, "jdvgtatr (TrataFormasCompostas-3)");
        }
        // Kept until now because the lemma comparison reads from this entry.
        LiberaListaCadeias(achadas);
        if (*err != ErroNenhum) {
            DescartaLista(leituras);
            break;
        }
        Descritor* escolhida = leituras;
        // The chosen reading is unlinked first, so that discarding the remaining ones does not
        // free it.
        leituras = leituras->Proximo;
        escolhida->Proximo = registro->Componentes;
        registro->Componentes = escolhida;
        LimpaErroJDV(err);
        DescartaLista(leituras);
    }
    --Aninhamento;
}

// Fills saida[0] onwards with the forms of rows primeira to ultima, so row r lands in slot r -
// primeira. A row without a code or without an entry gets null and keeps its slot. On failure the
// slots already filled stay with the caller's table.
void GeraFormas(const CadeiaJDV* lema, uint32_t categoria, uint8_t primeira, uint8_t ultima, char* saida[],
                uint8_t* varias, uint32_t* err) {
    *varias = 0;
    const char letra = TabelaCategorias[categoria].Letra;
    unsigned lugar = 0;
    // r is wider than the uint8_t bounds, so the loop ends even when ultima is 255.
    for (unsigned r = primeira; r <= ultima; ++r, ++lugar) {
        const char* codigo = CodigoLinha(categoria, r);
        if (!codigo) {
            saida[lugar] = nullptr;
            continue;
        }
        NoCadeia* achadas = nullptr;
        ProcuraFormaSintetica(lema, letra, codigo, &achadas, err);
        if (*err != ErroNenhum) return;
        if (!achadas) {
            saida[lugar] = nullptr;
            continue;
        }
        if (achadas->Proximo) *varias = 1;
        CadeiaJDV forma;
        char codigoForma[3];
        char letraForma;
        ReconstroiSintetica(&achadas->Cadeia, &forma, codigoForma, &letraForma, err);
        LiberaListaCadeias(achadas);
        if (*err != ErroNenhum) return;
        JDVCadeia2Texto(&forma, &saida[lugar], err);
        if (*err != ErroNenhum) return;
    }
}

void GeraFormasDescritor(Descritor* leitura, const CadeiaJDV* lema, uint32_t categoria, uint8_t* varias,
                         uint32_t* err) {
    *varias = 0;
    if (categoria > Sig) return;
    if (categoria == Ind) {
        DefineErroJDV(err, ErroInterno, "jdvgtaux (ImprimeListaDescr)");
        return;
    }
    unsigned tamanho;
    char** antigas = PegaFormas(leitura, &tamanho);
    if (tamanho == 0) return;
    if (antigas) {
        for (unsigned i = 0; i < tamanho; ++i) std::free(antigas[i]);
        std::free(antigas);
    }
    auto** formas = static_cast<char**>(std::calloc(tamanho, sizeof(char*)));
    // Stored even when null, so that the reading no longer points to the table just freed. The
    // zeroed slots let a half-filled table be released.
    DefineFormas(leitura, formas);
    if (!formas) {
        *err = ErroMemoria;
        EsvaziaErroJDV();
        return;
    }
    uint8_t v = 0;
    if (categoria != Ver) {
        GeraFormas(lema, categoria, 0, uint8_t(tamanho - 1), formas, varias, err);
        return;
    }
    // The verb table is not in row order: slot 0 holds the lemma, rows from LinhaGerundio on start
    // at slot 1, and rows 0 to LinhaGerundio - 1 start at slot 10. The later rows must therefore
    // number at most nine. GeraFormas resets its flag on each call, hence the separate v.
    GeraFormas(lema, Ver, 0, LinhaGerundio - 1, formas + 10, &v, err);
    *varias |= v;
    if (*err == ErroNenhum) GeraFormas(lema, Ver, LinhaGerundio, NumLinhasVerbo - 1, formas + 1, &v, err);
    *varias |= v;
    if (*err == ErroNenhum) JDVCadeia2Texto(lema, &formas[0], err);
}

void PreparaDescritor(Descritor* leitura, uint32_t* err) {
    *err = ErroNenhum;
    if (leitura->FormasProntas == '1') return;
    CadeiaJDV lema;
    lema.Tamanho = 0;
    for (const char* c = leitura->Lema ? leitura->Lema : ""; *c; ++c) {
        AcrescentaLetra(&lema, *c, err);
        if (*err != ErroNenhum) return;
    }
    uint8_t varias = 0;
    GeraFormasDescritor(leitura, &lema, leitura->Categoria, &varias, err);
    if (*err != ErroNenhum) return;
    if (varias) leitura->Alternativas = '1';
    // Set only after success: a failed call can be repeated, and GeraFormasDescritor then frees
    // the partial table before building a new one.
    leitura->FormasProntas = '1';
}

}  // namespace cotejo
