/*
 * Runs test bodies in forked children and turns their end into a result, a timed kill or a run
 * without root rights.
 */
#include "support/Processo.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace cotejo::teste {

int RodaEmFilho(const std::function<int()>& corpo) {
    const pid_t filho = ::fork();
    if (filho < 0) return -1;
    // _exit skips the exit handlers and stdio buffers inherited from the parent. Just the low 8
    // bits of the result survive: 256 reads as 0.
    if (filho == 0) ::_exit(corpo());
    int estado = 0;
    if (::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado)) return -1;
    return WEXITSTATUS(estado);
}

void MataFilho(const std::function<void(const std::function<void()>& avisa)>& corpo,
               std::chrono::microseconds espera) {
    int canal[2];
    if (::pipe(canal) != 0) return;
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        corpo([&] { (void)!::write(canal[1], "x", 1); });
        ::close(canal[1]);  // returning counts as the signal
        // Keeps the child alive until SIGKILL arrives.
        for (;;) ::pause();
    }
    ::close(canal[1]);
    // The read ends on the signal byte, or on end of file if the child dies first.
    char c;
    (void)!::read(canal[0], &c, 1);
    ::close(canal[0]);
    std::this_thread::sleep_for(espera);
    // After a failed fork, kill with -1 would signal every process it may reach.
    if (filho > 0) {
        ::kill(filho, SIGKILL);
        ::waitpid(filho, nullptr, 0);
    }
}

int RodaSemPrivilegio(const std::function<int()>& corpo) {
    if (::geteuid() != 0) return corpo();
    return RodaEmFilho([&] {
        constexpr unsigned kNinguem = 65534;
        // Groups go before the user id, since setuid gives up the right to change them. A failure
        // returns 255.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNinguem) != 0 || ::setuid(kNinguem) != 0) return 255;
        return corpo();
    });
}

}  // namespace cotejo::teste
