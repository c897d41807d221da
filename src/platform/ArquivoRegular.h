// Opening a file that must be a regular one, without ever waiting: a FIFO,
// a device or a socket at the path is refused, never opened to block.
#pragma once
#include <cstdio>

namespace cotejo {

enum class ModoArquivo {
    Leitura,          // an existing file, for binary reading
    Acrescimo,        // an existing file, appended to
    AcrescimoOuCria,  // appended to, created when missing
};

// Null when the path names no regular file (a link to one counts) or the
// file cannot be opened so; errno is then ENOMEM when memory ran out.
std::FILE* AbreArquivoRegular(const char* caminho, ModoArquivo modo);

}  // namespace cotejo
