// Replacing a file whole: the new contents go to a temporary file in the
// same folder, which takes the old one's place in one rename, so that the
// path always holds either the old or the new contents.
//
// The temporary has no name while it is written (O_TMPFILE) and gets one
// only for the rename. Where the file system cannot do that, it is named
// "." + the file's name + ".cotejo-" + six characters; the writer holds an
// exclusive flock on it until the rename, so a temporary that nobody holds
// was left by a save that was killed, and the next replacement of the same
// file removes it.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace cotejo {

// The writer fills the file and returns 0, or the code that ends the
// replacement with the old file left as it was.
using EscritorArquivo = std::function<uint32_t(std::FILE*)>;

// The owner, group and mode the new file gets before it takes the old
// one's place.
struct DonoArquivo {
    uid_t uid;
    gid_t gid;
    mode_t modo;
};

// destino: the real path of the existing file. Returns the writer's code,
// 1 when no temporary could be made or given the owner, group and mode,
// 4 when the new contents could not be flushed or put in place.
uint32_t SubstituiArquivo(const std::string& destino, const DonoArquivo& dono, const EscritorArquivo& escreve);

// The same with a named temporary only (the fallback, also for tests).
uint32_t SubstituiArquivoComNome(const std::string& destino, const DonoArquivo& dono, const EscritorArquivo& escreve);

// Makes every SubstituiArquivo take the named fallback, as where the file
// system has no unnamed temporaries; for tests only.
void ForcaTemporarioComNome(bool forca);

// Removes the temporaries that earlier replacements of destino left and
// that no live writer holds; touches no other file.
void RemoveSobras(const std::string& destino);

}  // namespace cotejo
