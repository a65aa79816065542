/*
 * Turns SIGINT and SIGTERM into a flag for the shell's loop to poll; the handler does nothing
 * else.
 */
#include "Signals.h"

namespace engine::platform {
namespace {
volatile std::sig_atomic_t quitSignal = 0;
extern "C" void onQuitSignal(int) {
    quitSignal = 1;
}
} // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in, so a signal right after is kept.
    quitSignal = 0;
    struct sigaction sa {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &oldInt_);
    sigaction(SIGTERM, &sa, &oldTerm_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
}

bool QuitSignals::raised() {
    return quitSignal != 0;
}

} // namespace engine::platform
