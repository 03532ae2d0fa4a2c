// The automation script parser on any text: it gives events or one error naming the line, and
// every event's own line, parsed alone, gives that event again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::parsed_script parsed = app::parse_script(text, "fuzz.txt");
    if (!parsed.ok()) {
        if (parsed.error.rfind("fuzz.txt:", 0) != 0 || !parsed.value.events.empty()) std::abort();
        return 0;
    }
    double previous = 0;
    for (const app::script_event& e : parsed.value.events) {
        if (e.time < previous) std::abort();  // sorted by time
        previous = e.time;
        const app::parsed_script alone = app::parse_script(e.text, "line");
        if (!alone.ok() || alone.value.events.size() != 1) std::abort();
        const app::script_event& a = alone.value.events[0];
        if (a.time != e.time || a.action != e.action || a.key != e.key || a.number != e.number ||
            a.name != e.name || a.has_position != e.has_position || (e.has_position && a.position != e.position))
            std::abort();
    }
    return 0;
}
