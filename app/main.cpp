// challenge_run: the game's executable. See app/options.cpp for the command line.

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/allocator.h"
#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
    app::tune_allocator();
    // The views point into argv and copy nothing.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::parsed_options parsed = app::parse_options(args);
    // Errors are tested before --help, so a bad argument wins wherever it stands: "--help --bogus"
    // prints the error and returns 2.
    if (!parsed.ok()) {
        std::fprintf(stderr, "challenge_run: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.opts.help) {
        std::fputs(app::help_text().c_str(), stdout);
        return 0;
    }
    return app::run(parsed.opts);
}
