#pragma once
// Ctrl-C (SIGINT) and SIGTERM end the run at the next frame boundary instead of killing it, so
// the preferences, --dump-prefs and --dump-state still happen. A second one ends the process.

namespace app {

/// Installs the handlers (once per process).
void catch_interrupts();
bool interrupt_requested();

}  // namespace app
