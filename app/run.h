#pragma once
// One run of the game from parsed options: reads the script, starts the game, runs the frame
// loop (headless, or in a window) until a limit or a quit, then writes what --screenshot,
// --dump-prefs and --dump-state ask for.
// Returns the process exit code: 0; 2 when the script or the start-up was refused (message on
// stderr, nothing has run); 3 when no window can be opened (one line on stderr naming --headless
// and xvfb-run; nothing has run); 1 when the screenshot or the state dump could not be written.

#include "app/options.h"

namespace app {

int run(const options& opts);

}  // namespace app
