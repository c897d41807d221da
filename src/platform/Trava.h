// A recursive lock: the thread that holds it may take it again.
// Stands in for the host system's critical section.
#pragma once
#include <mutex>

namespace cotejo {

class Trava {
public:
    void Entra() { mutex_.lock(); }
    void Sai() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};

// Holds a Trava for the life of a scope.
class SeguraTrava {
public:
    explicit SeguraTrava(Trava& t) : trava_(t) { trava_.Entra(); }
    ~SeguraTrava() { trava_.Sai(); }
    SeguraTrava(const SeguraTrava&) = delete;
    SeguraTrava& operator=(const SeguraTrava&) = delete;

private:
    Trava& trava_;
};

}  // namespace cotejo
