// A FIFO where a file is expected, and a call that must not wait on it.
#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace cotejo::teste {

class FifoTemporario {
public:
    FifoTemporario();  // in a fresh folder of its own
    ~FifoTemporario();
    const std::string& Caminho() const { return caminho_; }
    // Opens the far end without waiting (a file descriptor, or -1): the
    // reading end with leitura, else the writing end.
    int AbreOutraPonta(bool leitura) const;

private:
    std::string pasta_;
    std::string caminho_;
};

// Runs chamada on a thread of its own and tells whether it returned within
// the limit. When it did not, libera must make it return; it is then joined.
// With a limit far past any call's time, true means the call returned
// before libera ran: it did not wait for what libera brings.
bool TerminaATempo(const std::function<void()>& chamada, const std::function<void()>& libera,
                   std::chrono::milliseconds limite = std::chrono::milliseconds(1000));

}  // namespace cotejo::teste
