// A recursive lock: the thread that holds it may take it again.
// Stands in for the host system's critical section.
#pragma once
#include <atomic>
#include <mutex>
#include <thread>

namespace cotejo {

class Trava {
public:
    void Entra() {
        mutex_.lock();
        if (profundidade_++ == 0) dono_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }
    void Sai() {
        if (--profundidade_ == 0) dono_.store(std::thread::id(), std::memory_order_relaxed);
        mutex_.unlock();
    }
    // For assertions. Exact for the calling thread: only the holder ever
    // finds its own id here.
    bool EhDoFio() const { return dono_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

private:
    std::recursive_mutex mutex_;
    std::atomic<std::thread::id> dono_{};
    int profundidade_ = 0;  // touched by the holder only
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
