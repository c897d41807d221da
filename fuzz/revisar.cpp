// Arbitrary bytes reviewed through the exports. The bytes up to the first
// NUL are the text. With COTEJO_FUZZ_LEXICO naming a compiled lexicon the
// words are looked up in it (contractions split, hyphenated chains cut);
// without it every word is unknown.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cotejo.h"

namespace {

bool Inicia() {
    VorInic(0, "", nullptr);
    VorMensagens();
    if (const char* lexico = std::getenv("COTEJO_FUZZ_LEXICO")) VorAbrirDicBas(lexico, 0);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static bool iniciado = Inicia();
    (void)iniciado;
    std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    VorRevisar(texto.c_str(), 0, 0, 0);
    return 0;
}
