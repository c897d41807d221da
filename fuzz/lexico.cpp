// Arbitrary bytes as a basic lexicon file: load it, then look words up in it
// (fixed words and words spelled by walking the automaton itself), fill the
// readings' form tables and free them.
//   make fuzz && build-fuzz/fuzz/fuzz_lexico -max_total_time=600 CORPUS build/tests/fixtures
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lexicon/Automato.h"
#include "lexicon/Consulta.h"
#include "lexicon/FormasSinteticas.h"
#include "lexicon/JDV.h"

using namespace cotejo;

namespace {

std::string Arquivo;

void Consulta(const char* palavra) {
    uint32_t err = 0;
    LimpaErroJDV(&err);
    ListaDescr* lista = DeterminaListaDescr(palavra, 0, &err);
    for (Descritor* d = lista; d; d = d->Proximo) {
        PreparaDescritor(d, &err);
        if (d->Categoria >= 15 && d->Categoria <= 17 && d->Atributos)
            for (Descritor* c = static_cast<AtributosComposto*>(d->Atributos)->Componentes; c; c = c->Proximo)
                PreparaDescritor(c, &err);
    }
    LiberaListaDescr(lista, &err);
}

// A word the automaton spells: one letter of each state, chosen by `escolha`,
// up to the first ':'.
void ConsultaCaminho(unsigned escolha) {
    std::string palavra;
    EstadoAutomato e = EstadoInicial();
    for (unsigned passo = 0; passo < 60; ++passo) {
        EstadoExpandido arcos = ArcosDoEstado(e);
        if (arcos.Quantidade == 0) return;
        unsigned i = (escolha * 7 + passo * escolha) % arcos.Quantidade;
        char c = arcos.Letras[i];
        if (c == ':') break;
        if (c == '#') return;
        palavra += c;
        e = arcos.Proximos[i];
    }
    Consulta(palavra.c_str());
}


void RemoveArquivo() { std::remove(Arquivo.c_str()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string modelo = std::string(tmp && *tmp ? tmp : "/tmp") + "/cotejo-fuzz-lexico-XXXXXX";
    int fd = mkstemp(modelo.data());
    if (fd < 0) std::abort();
    close(fd);
    Arquivo = modelo;
    std::atexit(RemoveArquivo);
    uint32_t err = 0;
    InicializaCorretor(&err);
    if (err) std::abort();
    InicializaJDV(&err);
    if (err) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    std::FILE* f = std::fopen(Arquivo.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(dados, 1, n, f);
    std::fclose(f);
    uint32_t err = 0;
    AbreDicBasico(Arquivo.c_str(), &err);
    if (err) return 0;
    for (const char* palavra : {"casa", "casinhas", "do", "a", "o", "de", "gostar", "am\xE1-lo", "sr", ""})
        Consulta(palavra);
    for (unsigned escolha = 0; escolha < 6; ++escolha) ConsultaCaminho(escolha);
    FechaDicBasico();
    return 0;
}
