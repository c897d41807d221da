#!/bin/sh
# How often the first suggestion is the word meant, on erros-comuns.txt:
# for `cotejo sugerir` (the command given, build/cli/cotejo by default) and
# for hunspell -d pt_BR. Each line of the output: the misspelling, the word
# meant, and each checker's first suggestion.
set -eu
aqui=$(cd "$(dirname "$0")" && pwd)
cotejo=${1:-$aqui/../../build/cli/cotejo}
lista=$aqui/erros-comuns.txt
acertos_cotejo=0 acertos_hunspell=0 total=0
grep -v '^#' "$lista" | {
  while read -r errada certa; do
    c=$("$cotejo" sugerir -- "$errada" | sed 's/^[^:]*: //; s/,.*//')
    h=$(echo "$errada" | hunspell -d pt_BR -a | sed -n 's/^& [^:]*: //p' | sed 's/,.*//')
    total=$((total + 1))
    [ "$c" = "$certa" ] && acertos_cotejo=$((acertos_cotejo + 1))
    [ "$h" = "$certa" ] && acertos_hunspell=$((acertos_hunspell + 1))
    printf '%s\t%s\tcotejo: %s\thunspell: %s\n' "$errada" "$certa" "$c" "$h"
  done
  echo "primeira sugestão certa: cotejo $acertos_cotejo de $total, hunspell $acertos_hunspell de $total"
}
