// The lexicon engine's shared state: its diagnostic text, its start-up and its close.
#include "lexicon/JDV.h"

#include <cstdlib>
#include <cstring>

#include "lexicon/Automato.h"
#include "lexicon/CadeiaJDV.h"
#include "lexicon/FormasVerbais.h"
#include "base/MensagemErro.h"

namespace cotejo {

char* TextoErroJDV;
uint8_t AnaliseIniciada;

// FechaJDV releases slots 0 to 10.
constexpr uint32_t NumFatias = 11;

void LimpaErroJDV(uint32_t* err) {
    if (!TextoErroJDV) {
        TextoErroJDV = static_cast<char*>(std::malloc(TamanhoTextoErroJDV));
        if (!TextoErroJDV) {
            *err = ErroMemoria;
            return;
        }
    }
    *err = ErroNenhum;
    TextoErroJDV[0] = '\0';
}

void EsvaziaErroJDV() {
    if (TextoErroJDV) TextoErroJDV[0] = '\0';
}

// The code is set even when no buffer exists; then only the text is lost. A text of 100 or more
// characters is cut to 99 to leave room for the NUL.
void DefineErroJDV(uint32_t* err, uint32_t codigo, const char* texto) {
    *err = codigo;
    if (!TextoErroJDV) return;
    std::size_t n = std::strlen(texto);
    if (n >= TamanhoTextoErroJDV) n = TamanhoTextoErroJDV - 1;
    std::memcpy(TextoErroJDV, texto, n);
    TextoErroJDV[n] = '\0';
}

void MarcaAnaliseIniciada() { AnaliseIniciada = 1; }

void InicializaCorretor(uint32_t* err) {
    *err = ErroNenhum;
    InicializaFormasVerbais(err);
    // Whatever code the table set, callers see ErroInterno together with this message.
    if (*err != ErroNenhum) {
        *err = ErroInterno;
        MensagemErro = "JDV: InicializaCorretor";
    }
}

void InicializaJDV(uint32_t* err) {
    LimpaErroJDV(err);
    MarcaAnaliseIniciada();
}

// Pointers are nulled after release, so a later DefineErroJDV skips the text and a new start
// allocates again. With AnaliseIniciada back at 0, DeterminaListaDescr answers ErroNaoIniciado.
void FechaJDV(uint32_t* err, uint32_t) {
    *err = ErroNenhum;
    for (uint32_t f = 0; f < NumFatias; ++f) LiberaSlot(f);
    LiberaReservaAVL();
    LiberaFormasVerbais(TabelaFormasVerbais);
    TabelaFormasVerbais = nullptr;
    FechaDicBasico();
    std::free(TextoErroJDV);
    TextoErroJDV = nullptr;
    AnaliseIniciada = 0;
}

}  // namespace cotejo
