#include "app/interrupt.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void on_interrupt(int sig) {
    interrupted = 1;
    std::signal(sig, SIG_DFL);  // a second Ctrl-C ends a run that is stuck inside a frame
}

}  // namespace

void catch_interrupts() {
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
}

bool interrupt_requested() { return interrupted != 0; }

}  // namespace app
