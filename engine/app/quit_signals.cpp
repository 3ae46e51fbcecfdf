/*
 * Turns termination signals into a flag that the frame loop polls. The constructor installs the
 * handler and the destructor puts back what was there before.
 */
#include "engine/app/quit_signals.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace engine {
namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// A signal handler can reach nothing but a static flag.
volatile std::sig_atomic_t received = 0;
// Filled by the constructor in the order of kSignals, which the destructor relies on.
std::array<struct sigaction, kSignals.size()> previous{};

void OnSignal(int signal) { received = signal; }

}  // namespace

QuitSignals::QuitSignals() {
    received = 0;
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Lets interrupted system calls resume where possible instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

int QuitSignals::Received() { return received; }

}  // namespace engine
