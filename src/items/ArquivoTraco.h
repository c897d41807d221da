// The trace file. Each line feed reaches the file as CR LF, so the file is
// byte for byte what a text-mode writer would leave. Outside a LoteTraco
// every line is appended by opening the file, writing and closing it;
// inside one, the lines are gathered and appended together when it ends,
// so an export writes its whole trace in a few calls and none of it is
// left behind once the export returns. A line that cannot be written is
// dropped.
#pragma once
#include <cstddef>
#include <string>

namespace cotejo {

constexpr int kTamCaminhoTraco = 180;  // 179 characters and the NUL

// The trace file VorInic names, set under the review lock: a path that does
// not fit is refused, not cut (a cut path names another file), and without
// a path (null or empty) every trace line is dropped.
void DefineCaminhoTraco(const char* caminho);
const char* CaminhoTraco();

// The writer allocates with malloc only, so it never throws: a destructor
// or a handler may trace.
void EscreveLinhaTraco(const char* texto, std::size_t tamanho) noexcept;
inline void EscreveLinhaTraco(const std::string& texto) noexcept { EscreveLinhaTraco(texto.data(), texto.size()); }
// printf-style; the line is formatted into a buffer as long as it needs.
void EscreveTraco(const char* formato, ...) noexcept __attribute__((format(printf, 1, 2)));

// Gathers the trace lines of the thread that made it while it lives (the
// outermost one writes them out). Made only under the review lock, so one
// thread gathers at a time; a line of any other thread goes straight out.
// The gathered lines live in the writer's one process-wide buffer, which
// nothing frees at unload and no thread-local object holds: a new thread's
// first review needs no memory of its own to trace.
class LoteTraco {
public:
    LoteTraco();
    ~LoteTraco();
    LoteTraco(const LoteTraco&) = delete;
    LoteTraco& operator=(const LoteTraco&) = delete;

    // Writes out what was gathered so far; false when some line of this
    // lot was lost because memory ran out (not because the file could not
    // be opened, which drops lines by design).
    bool Descarrega();

private:
    bool reune_;
};

}  // namespace cotejo
