// What the hot-path benchmarks share: the library started once per program
// on the pt-BR lexicon, and fixed words to run over.
#pragma once
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstdio>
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

// A text of the sources, in the lexicon's Windows-1252; *ok false where
// that cannot write it.
inline std::string ParaWindows1252(const std::string& utf8, bool* ok) {
    iconv_t cd = iconv_open("CP1252", "UTF-8");
    std::string saida(utf8.size() + 1, '\0');
    char* in = const_cast<char*>(utf8.data());
    char* out = saida.data();
    size_t nin = utf8.size(), nout = saida.size();
    *ok = cd != reinterpret_cast<iconv_t>(-1) && iconv(cd, &in, &nin, &out, &nout) != static_cast<size_t>(-1);
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    saida.resize(saida.size() - nout);
    return saida;
}

// The sentences of `make compare`'s own functions, in Windows-1252: fonte
// is the source tree, lista a Python expression over its module texto
// giving sentences, or (sentence, source) pairs. Empty when Python or the
// packages of the text are missing.
inline std::vector<std::string> FrasesDoScript(const char* fonte, const char* lista) {
    const std::string comando = std::string("/usr/bin/python3 -c 'import sys; sys.path.insert(0, \"") + fonte +
                                "/bench/compare\"); import texto\n"
                                "for f in " + lista + ": print(f if isinstance(f, str) else f[0])' 2>/dev/null";
    std::vector<std::string> frases;
    FILE* p = popen(comando.c_str(), "r");
    if (!p) return frases;
    std::string linha;
    for (int c; (c = std::fgetc(p)) != EOF;) {
        if (c != '\n') {
            linha.push_back(static_cast<char>(c));
            continue;
        }
        bool ok;
        std::string cp = ParaWindows1252(linha, &ok);
        if (ok) frases.push_back(cp);
        linha.clear();
    }
    pclose(p);
    return frases;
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
