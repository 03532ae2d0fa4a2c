/*
 * Accepts a string as a web link only if it passes a length cap, a scheme test, a check of its
 * bytes and a search for a non-empty host. The cheap tests come first, so an overlong string is
 * refused before it is scanned. It works on views into the caller's string and copies nothing.
 */
#include <cstddef>
#include <string_view>

#include "platform/device/device.h"

namespace engine {
namespace {

constexpr std::size_t max_link_bytes = 8 << 10;

// Only s is folded to lower case, so prefix must already be lower case.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Bytes from 0x80 up pass, so raw UTF-8 is accepted. The parameter is unsigned because a negative
// char would count as a control here.
bool allowed_char(unsigned char c) {
    if (c <= 0x20 || c == 0x7f) return false;  // controls and space
    switch (c) {
        case '<': case '>': case '"': case '\\': case '`': case '{': case '}': case '|': case '^':
            return false;
        default:
            return true;
    }
}

}  // namespace

bool is_web_link(std::string_view url) {
    if (url.size() > max_link_bytes) return false;
    std::string_view rest;
    if (starts_with_nocase(url, "https://")) {
        rest = url.substr(8);
    } else if (starts_with_nocase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    for (char c : url)
        if (!allowed_char(static_cast<unsigned char>(c))) return false;
    // The host: what lies between any "user@" and any ":port" in the authority.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // "user:pw@host:80" becomes "host:80"; without this cut the colon in the user part would end
    // the host below.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') {  // an IPv6 address, "[::1]:8080"
        auto close = authority.find(']');
        // For "[]" close is 1, so at least one character must stand between the brackets.
        return close != std::string_view::npos && close > 1;
    }
    return !authority.substr(0, authority.find(':')).empty();
}

}  // namespace engine
