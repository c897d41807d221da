// Reached by no export: kept as a designed part of the system; the tests call it.
#include "checker/sem_exportacao/Mensagens.h"

#include <cstdio>
#include <cstring>

#include "checker/Verificador.h"

namespace cotejo {

namespace {

// Turns an index into text in a caller's buffer, either a message template copied as it stands or
// an explanation entry prefixed with its group and index. The two public readers reject a missing
// or zero-sized buffer first, because this helper computes tamanho - 1 and needs room for at least
// the NUL. An index out of range is not reported as an error code: the caller gets a fixed text
// instead. The Verificador methods only choose which catalogue and entry count go to the shared
// formatter.
int CopiaCortando(char* saida, size_t tamanho, const char* texto) {
    size_t n = std::strlen(texto);
    if (n >= tamanho) n = tamanho - 1;
    std::memcpy(saida, texto, n);
    saida[n] = '\0';
    return static_cast<int>(n);
}

}  // namespace

int ObtemMensagem(int indice, char* saida, int tamanho) {
    // The signed test has to come before the casts to size_t below, since a negative tamanho would
    // turn into a huge size there.
    if (!saida || tamanho <= 0) return 0;
    if (indice >= 0 && indice < kNumMensagens) {
        const char* texto = TabelaMensagens[indice].Texto;
        // The comparison is strict because the NUL needs a byte too: a five-letter template such
        // as "VAZIO" needs tamanho 6. Templates are thus copied whole or not at all, so a
        // placeholder is never cut in half.
        if (static_cast<size_t>(tamanho) > std::strlen(texto)) return CopiaCortando(saida, tamanho, texto);
    }
    // Reached by a bad index and by a template that does not fit. With tamanho 5 the helper keeps
    // 4 characters, writes "Mens" and returns 4. Template 0 holds the same words, so the text
    // alone does not tell a failure from a request for index 0.
    return CopiaCortando(saida, static_cast<size_t>(tamanho), "Mensagem errada");
}

// Builds the output in one snprintf call and then converts its result into the number of
// characters really stored. Entry 10 of the grammar catalogue has group 1 and a text starting
// "0006-", so the output starts "010100006-". The catalogue text is passed as an argument and not
// as the format, so a percent sign in it would be copied literally.
int FormataEntradaExplicacao(const EntradaExplicacao* catalogo, int numEntradas, int indice, char* saida,
                             size_t tamanho) {
    // With no buffer or no room for a NUL, nothing is formatted and the result is 0.
    if (!saida || tamanho == 0) return 0;
    int n;
    // numEntradas must leave out the closing entry, whose group 0xFFFFFFFF would not fit the
    // two-digit field. Its index is therefore treated as outside the catalogue.
    if (indice >= 0 && indice < numEntradas)
        n = std::snprintf(saida, tamanho, "%02d%03d%s", static_cast<int>(catalogo[indice].Grupo), indice,
                          catalogo[indice].Texto);
    else
        n = std::snprintf(saida, tamanho, "00000");
    // snprintf returns a negative value on an output error. The buffer is then made an empty
    // string, so the caller never reads leftover content.
    if (n < 0) {
        saida[0] = '\0';
        return 0;
    }
    // snprintf returns the length the full text would have had, not what was stored. With tamanho
    // 10 and a longer entry, 9 characters and the NUL are in the buffer, so the result is 9. A
    // return of tamanho - 1 can mean an exact fit or a cut.
    return static_cast<size_t>(n) < tamanho ? n : static_cast<int>(tamanho - 1);
}

// Index 0 is a valid entry and gives "00000" followed by its own "0000-" text, while an index of
// 251 or more gives the bare "00000".
int Verificador::FormataExplicacao(int indice, char* saida, size_t tamanho) const {
    return FormataEntradaExplicacao(ExplicacoesGramaticais, kNumExplicacoesGramaticais, indice, saida, tamanho);
}

// Uses the formatting catalogue, where valid indexes run from 0 to 36. Index 3 there has group 1
// and only a code as its text, so the whole output is "010030230-".
int Verificador::FormataExplicacaoBreve(int indice, char* saida, size_t tamanho) const {
    return FormataEntradaExplicacao(ExplicacoesFormatacao, kNumExplicacoesFormatacao, indice, saida, tamanho);
}

}  // namespace cotejo
