#!/bin/sh
# CI: make install into a temporary prefix, then what a user of the installed
# cotejo does, away from the source tree: the example program built with
# pkg-config and with find_package(cotejo), and the installed command.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefixo=$tmp/prefixo

falha() { echo "testa-instalacao: $*" >&2; exit 1; }

make -C "$raiz" install PREFIX="$prefixo"
for f in lib/libcotejo.so lib/libcotejo.so.2 include/cotejo.h bin/cotejo bin/cotejo-lexc \
         share/cotejo/pt_BR.lex share/cotejo/pt_BR.frequencias.txt share/man/man1/cotejo.1 lib/pkgconfig/cotejo.pc lib/cmake/cotejo/cotejoConfig.cmake; do
  [ -e "$prefixo/$f" ] || falha "$f não foi instalado"
done
readelf -d "$prefixo/lib/libcotejo.so" | grep -q 'SONAME.*\[libcotejo\.so\.2\]' || falha "soname"
exportados=$(nm -D --defined-only "$prefixo/lib/libcotejo.so" | awk '{print $3}' | sort)
[ "$(echo "$exportados" | wc -l)" = 18 ] && ! echo "$exportados" | grep -qv '^Vor' ||
  falha "a biblioteca exporta mais que as 18 funções: $exportados"

# The programs are built from a copy, with nothing of the source tree in reach.
cp -r "$raiz/exemplo" "$tmp/exemplo"
cd "$tmp"

# The manual page renders without a warning, by its path and through MANPATH.
manual=$(MANWIDTH=80 man --warnings -l "$prefixo/share/man/man1/cotejo.1" 2>erros-man.txt) ||
  falha "man -l cotejo.1: $(cat erros-man.txt)"
[ ! -s erros-man.txt ] || falha "man -l cotejo.1 avisou: $(cat erros-man.txt)"
echo "$manual" | grep -q '^COTEJO(1)' || falha "man -l cotejo.1 sem o cabeçalho: $manual"
for sub in revisar sugerir categorias adicionar versao; do
  echo "$manual" | grep -q "cotejo  *$sub" || falha "o manual não fala de $sub"
done
MANPATH="$prefixo/share/man" MANWIDTH=80 man cotejo 2>/dev/null | grep -q '^COTEJO(1)' || falha "man cotejo pelo MANPATH"

export PKG_CONFIG_PATH="$prefixo/lib/pkgconfig"
cc -Wall -Wextra -Werror -o exemplo-pc exemplo/exemplo.c $(pkg-config --cflags --libs cotejo) \
  -Wl,-rpath,"$(pkg-config --variable=libdir cotejo)"
./exemplo-pc "$(pkg-config --variable=lexico cotejo)"
cmake -S exemplo -B exemplo-cmake -DCMAKE_PREFIX_PATH="$prefixo" -DCMAKE_C_FLAGS="-Wall -Wextra -Werror" >/dev/null
cmake --build exemplo-cmake >/dev/null
exemplo-cmake/exemplo

# The installed command, from elsewhere, with no options: its prefix's lexicon.
saida=$("$prefixo/bin/cotejo" revisar -t "A casa é bela. Ela saiu.")
echo "$saida" | grep -q '^frase 1 (1:1): confirmada pela gramática ([1-4] análises\? completas\?)$' || falha "cotejo revisar: $saida"
echo "$saida" | grep -q '^frase 2 (1:16): ' || falha "cotejo revisar sem a segunda frase: $saida"
# The suggestions read the running-text counts installed beside the lexicon;
# without them the command still answers.
saida=$("$prefixo/bin/cotejo" sugerir pobrema)
echo "$saida" | grep -q '^pobrema: problema, ' || falha "cotejo sugerir sem as contagens instaladas: $saida"
mv "$prefixo/share/cotejo/pt_BR.frequencias.txt" "$tmp/pt_BR.frequencias.txt"
"$prefixo/bin/cotejo" sugerir pobrema >/dev/null || falha "cotejo sugerir sem o arquivo de contagens"
mv "$tmp/pt_BR.frequencias.txt" "$prefixo/share/cotejo/pt_BR.frequencias.txt"
saida=$("$prefixo/bin/cotejo" revisar --completo -t "A casa é bela.")
echo "$saida" | grep -q 'bela -->' || falha "cotejo revisar --completo sem os itens: $saida"
# $COTEJO_LEXICO comes before the prefix's lexicon: a one-word lexicon made
# by the installed compiler; with neither, a clear refusal.
"$prefixo/bin/cotejo-lexc" -o um.lex "$raiz/tests/fixtures/comando.lst" >/dev/null
COTEJO_LEXICO="$tmp/um.lex" "$prefixo/bin/cotejo" categorias casa | grep -q '^casa: sem leituras$' ||
  falha "COTEJO_LEXICO não foi usado"
mv "$prefixo/share/cotejo/pt_BR.lex" "$tmp/pt_BR.lex"
if "$prefixo/bin/cotejo" revisar -t "bela" 2>erro.txt; then falha "sem léxico, e a revisão passou"; fi
grep -q 'sem léxico' erro.txt || falha "sem léxico, a mensagem: $(cat erro.txt)"

# DESTDIR stages the same tree under another root.
make -C "$raiz" install PREFIX=/usr/local DESTDIR="$tmp/raiz" >/dev/null
[ -e "$tmp/raiz/usr/local/lib/libcotejo.so.2" ] || falha "DESTDIR não foi respeitado"
echo "testa-instalacao: ok"
