// Stores one value in the preferences at <file>, lets one frame end, says "stored" and waits to be
// killed. Used by the durability test: what a finished frame stored must survive SIGKILL.
//   prefs_kill_helper <file> <key> <int value>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/storage/preferences.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: prefs_kill_helper <file> <key> <int value>\n");
        return 2;
    }
    engine::world w;
    auto& prefs = engine::preferences::attach(w, argv[1]);
    prefs.set_int(argv[2], std::atoi(argv[3]));
    w.step(1 / 30.f);
    std::printf("stored\n");
    std::fflush(stdout);
    for (;;) ::pause();
}
