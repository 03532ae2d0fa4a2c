#pragma once
// Text from files, the command line or the environment made safe for one log line:
// control characters and quotes are escaped and long text is cut. Internal to the storage library.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine::detail {

inline std::string printable(std::string_view s, std::size_t max_bytes = 200) {
    std::string out;
    out.reserve(std::min(s.size(), max_bytes) + 8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (out.size() >= max_bytes) {
            out += "...";
            break;
        }
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f || c == '\'' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace engine::detail
