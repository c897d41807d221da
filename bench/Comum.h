// What the hot-path benchmarks share: the library started once per program
// on the pt-BR lexicon, and fixed words to run over.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cotejo.h"

namespace cotejo_bench {

// COTEJO_LEXICO names another lexicon; by default the one `make lexicon` builds.
inline std::string CaminhoLexico() {
    const char* e = std::getenv("COTEJO_LEXICO");
    return (e && *e) ? e : COTEJO_DATA_DIR "/pt_BR.lex";
}

inline ListaSugestoes& Buffer() {
    static ListaSugestoes buffer{};
    return buffer;
}

// False, with the benchmark marked as skipped, when the lexicon does not open.
inline bool Inicia(benchmark::State& estado) {
    static const int resultado = [] {
        if (VorInic(0, "/dev/null", &Buffer()) != 0) return -1;
        VorMensagens();
        return VorAbrirDicBas(CaminhoLexico().c_str(), 0);
    }();
    if (resultado != 0) {
        estado.SkipWithError(("no lexicon at " + CaminhoLexico() + " (run `make lexicon`)").c_str());
        return false;
    }
    return true;
}

// Common words of running text, Windows-1252.
inline const std::vector<std::string>& Corretas() {
    static const std::vector<std::string> v = {
        "casa", "cora\xE7\xE3o", "estava", "perguntou", "amigo", "n\xE3o", "\xE1gua", "presidente",
        "semana", "quadro", "treino", "jornalista", "esclareceu", "irrita\xE7\xE3o", "olhos",
        "encontrou", "constru\xEDmos", "aeroporto", "motorista", "franceses", "incr\xEDveis",
        "est\xE1" "dio", "surpresos", "tamanho", "Liberdade", "momento", "de", "que", "para",
        "comentava", "meninas", "compraram", "livros", "feira", "Quando", "sempre", "baixo",
        "manteiga", "costas", "acontece"};
    return v;
}

// The same kind of words misspelled: edits, dropped accents, sound-alikes.
inline const std::vector<std::string>& Erradas() {
    static const std::vector<std::string> v = {
        "caza", "coracao", "estvaa", "pergunto", "amiog", "jornalsta", "presidnete", "semanna",
        "aeroprto", "motorsta", "incriveis", "surpresoz", "tamnho", "momneto", "esclaresseu",
        "irritasao", "encontor", "construimos", "franseses", "estadio", "comentaav", "menimas",
        "conpraram", "livors", "manteija", "acontesse", "trenio", "quador", "olhoss", "agua"};
    return v;
}

}  // namespace cotejo_bench
