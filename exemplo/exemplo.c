/* A program built against the installed cotejo: it opens the installed
 * lexicon, reviews one sentence and checks what the review gave. The
 * lexicon's path is the first argument or, when absent, COTEJO_LEXICO. */
#define _POSIX_C_SOURCE 200809L /* mkstemp, even under a strict -std */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "cotejo.h"

static ListaSugestoes sugestoes;

/* The whole trace file, NUL-terminated; NULL when it cannot be read. */
static char* LeTraco(const char* caminho) {
    FILE* f = fopen(caminho, "rb");
    if (!f) return NULL;
    char* texto = NULL;
    size_t n = 0;
    for (;;) {
        char* maior = realloc(texto, n + 4097);
        if (!maior) break;
        texto = maior;
        size_t lidos = fread(texto + n, 1, 4096, f);
        n += lidos;
        if (lidos < 4096) break;
    }
    fclose(f);
    if (texto) texto[n] = '\0';
    return texto;
}

static int Falha(const char* mensagem) {
    fprintf(stderr, "exemplo: %s\n", mensagem);
    return 1;
}

int main(int argc, char** argv) {
#ifdef COTEJO_LEXICO
    const char* lexico = argc > 1 ? argv[1] : COTEJO_LEXICO;
#else
    if (argc < 2) return Falha("uso: exemplo LEXICO");
    const char* lexico = argv[1];
#endif
    char traco[] = "/tmp/cotejo-exemplo-XXXXXX";
    int fd = mkstemp(traco);
    if (fd < 0) return Falha("sem arquivo de traço");
    close(fd);

    uint16_t versao = 0;
    VorVersao(&versao);
    if (versao != COTEJO_VERSAO) return Falha("a biblioteca não é a do cabeçalho");
    if (VorInic(0, traco, &sugestoes) != VOR_OK) return Falha("VorInic falhou");
    VorMensagens();
    if (VorAbrirDicBas(lexico, 0) != VOR_OK) return Falha("VorAbrirDicBas não abriu o léxico");
    int r = VorRevisar("A casa \xE9 bela.", 0, 0, 0xFFFFFFFFu); /* Windows-1252 */
    VorFechaJDV();

    char* texto = LeTraco(traco);
    remove(traco);
    if (!texto) return Falha("traço ilegível");
    char total[64];
    snprintf(total, sizeof total, "Total de casamentos: %d", r);
    int ok = r >= 0 && r <= 4 && strstr(texto, "casa -->") && strstr(texto, "bela -->") &&
             strstr(texto, total);
    free(texto);
    if (!ok) return Falha("a revisão não deu o esperado");
    printf("VorRevisar(\"A casa é bela.\") = %d\n", r);
    return 0;
}
