/*
 * Makes a FIFO in a private temporary folder and times calls that might block on it. A test opens
 * the far end from its release function, which frees a stuck call.
 */
#include "support/Fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <thread>

namespace cotejo::teste {

FifoTemporario::FifoTemporario() {
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char modelo[] = "/tmp/cotejo-fifo-XXXXXX";
    char* p = ::mkdtemp(modelo);
    pasta_ = p ? p : "";
    caminho_ = pasta_ + "/fifo";
    if (p) ::mkfifo(caminho_.c_str(), 0600);
}

FifoTemporario::~FifoTemporario() {
    ::unlink(caminho_.c_str());
    // rmdir needs an empty folder, so the FIFO goes first.
    if (!pasta_.empty()) ::rmdir(pasta_.c_str());
}

int FifoTemporario::AbreOutraPonta(bool leitura) const {
    // Without waiting, the writing end opens just when a reader exists; otherwise the result is
    // -1.
    return ::open(caminho_.c_str(), (leitura ? O_RDONLY : O_WRONLY) | O_NONBLOCK | O_CLOEXEC);
}

bool TerminaATempo(const std::function<void()>& chamada, const std::function<void()>& libera,
                   std::chrono::milliseconds limite) {
    std::packaged_task<void()> tarefa(chamada);
    // The future must be taken before the task moves into the thread.
    std::future<void> fim = tarefa.get_future();
    std::thread t(std::move(tarefa));
    const bool aTempo = fim.wait_for(limite) == std::future_status::ready;
    // Must precede join, which would otherwise wait for the blocked call.
    if (!aTempo) libera();
    t.join();
    return aTempo;
}

}  // namespace cotejo::teste
