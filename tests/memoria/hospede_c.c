/* A C host that links no C++ library and loads cotejo with dlopen: each
 * new thread's first review meets memory that runs out from its nth
 * allocation on, for every n in turn. Every review gives 100 or the normal
 * answer and the process lives. Arguments: the library, the lexicon, the
 * trace. Exit 0 when all held. */
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>

#include "cotejo.h"

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void __libc_free(void*);

/* Only the armed thread's allocations count; from number falha on, every
 * one fails. */
static pthread_t armado;
static int temArmado = 0;
static long contadas = 0, falha = -1;
static int falhou = 0;

static int DeveFalhar(void) {
    if (!temArmado || !pthread_equal(pthread_self(), armado)) return 0;
    if (contadas++ < falha) return 0;
    falhou = 1;
    errno = ENOMEM;
    return 1;
}

/* Seen by the libraries the program loads, whatever the build hides. */
#define VISIVEL __attribute__((visibility("default")))
VISIVEL void* malloc(size_t n) { return DeveFalhar() ? NULL : __libc_malloc(n); }
VISIVEL void* calloc(size_t n, size_t t) { return DeveFalhar() ? NULL : __libc_calloc(n, t); }
VISIVEL void* realloc(void* p, size_t n) { return DeveFalhar() ? NULL : __libc_realloc(p, n); }
VISIVEL void free(void* p) { __libc_free(p); }

static int (*Revisar)(const char*, uint32_t, int, uint32_t);
static const char* const kTexto = "Eu gosto da casa bonita.";
static int resultado;

static void* Revisa(void* arg) {
    (void)arg;
    contadas = 0;
    falhou = 0;
    armado = pthread_self();
    temArmado = 1;
    resultado = Revisar(kTexto, 0, 0, 0xFFFFFFFF);
    temArmado = 0;
    return NULL;
}

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    int (*inic)(uint32_t, const char*, ListaSugestoes*) = (int (*)(uint32_t, const char*, ListaSugestoes*))dlsym(lib, "VorInic");
    int (*abre)(const char*, int) = (int (*)(const char*, int))dlsym(lib, "VorAbrirDicBas");
    Revisar = (int (*)(const char*, uint32_t, int, uint32_t))dlsym(lib, "VorRevisar");
    if (!inic || !abre || !Revisar || inic(0, argv[3], NULL) != 0 || abre(argv[2], 0) != 0) return 2;
    const int normal = Revisar(kTexto, 0, 0, 0xFFFFFFFF);
    if (normal <= 0) return 2;
    long pontos = 0, cem = 0;
    for (falha = 0;; ++falha) {
        pthread_t fio;
        if (pthread_create(&fio, NULL, Revisa, NULL) != 0) return 2;
        pthread_join(fio, NULL);
        ++pontos;
        if (resultado != 100 && resultado != normal) {
            fprintf(stderr, "allocation %ld: %d\n", falha, resultado);
            return 1;
        }
        cem += resultado == 100;
        if (!falhou) break;
    }
    printf("%ld injection points, %ld reviews gave 100\n", pontos, cem);
    return cem > 0 ? 0 : 1;
}
