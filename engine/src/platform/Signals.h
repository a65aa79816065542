#pragma once
// SIGINT and SIGTERM end a shell's loop as a quit, so the exit hook (and the store's last commit) runs.
// While one of these lives the two signals only raise a flag; the previous handlers come back after.
#include <csignal>

namespace engine::platform {

class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool raised();

  private:
    struct sigaction oldInt_ {
    }, oldTerm_{};
};

} // namespace engine::platform
