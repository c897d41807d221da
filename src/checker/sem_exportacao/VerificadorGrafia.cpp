// Reached by no export: kept as a designed part of the system; the tests call it.
// The checker's accent restoration and hyphenation.
#include <cstring>

#include "checker/Verificador.h"
#include "spelling/sem_exportacao/Acentos.h"
#include "base/Caracteres.h"
#include "spelling/sem_exportacao/Hifenizacao.h"

namespace cotejo {

int Verificador::FormaCorreta(char* palavra, Palavra* saida, uint32_t fatia) {
    SeguraTrava lex(TravaLexico);
    Palavra p{};
    Cadeia2Palavra(&p, palavra);
    uint8_t achou = 0;
    uint32_t err = 0;
    RestauraAcentos(&p, saida, &achou, &err, fatia);
    if (!achou || err) return 2;
    if (saida->length >= p.length && std::memcmp(saida->letters, p.letters, p.length) == 0) return 1;
    Palavra2Cadeia(palavra, saida, 1);
    return 0;
}

int Verificador::Hifeniza(const char* palavra, char* saida) {
    SeguraTrava lex(TravaLexico);
    Palavra p{}, marcas{};
    Cadeia2Palavra(&p, palavra);
    uint32_t err = 0;
    cotejo::Hifeniza(&p, &marcas, &err);
    if (err) return 1;
    Palavra2Cadeia(saida, &marcas, 1);
    return 0;
}

}  // namespace cotejo
