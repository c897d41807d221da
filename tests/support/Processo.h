// Child processes for the tests that need another user or a kill -9.
#pragma once
#include <chrono>
#include <functional>

namespace cotejo::teste {

// Runs corpo in a child process; its exit code, or -1 when it did not exit.
int RodaEmFilho(const std::function<int()>& corpo);

// Runs corpo in a child process and kills it with SIGKILL once espera has
// passed after corpo called avisa (or returned); returns when the child is
// gone.
void MataFilho(const std::function<void(const std::function<void()>& avisa)>& corpo,
               std::chrono::microseconds espera);

// Runs corpo as an unprivileged user (uid and gid 65534) when the tests
// run as root, since root may write any file; as itself otherwise.
int RodaSemPrivilegio(const std::function<int()>& corpo);

}  // namespace cotejo::teste
