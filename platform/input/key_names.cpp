/*
 * Translates a key's name into its code: a single letter or digit is computed from its ASCII
 * value, and longer names are looked up in a small table after lower-casing.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/input/input_state.h"

namespace engine {
namespace {

struct named_key {
    std::string_view name;  // lower case
    key_code code;
};

// SDL's names for the keys the game reads, plus "Enter" for Return.
constexpr std::array<named_key, 14> named_keys{{
    {"space", key_code::space},
    {"escape", key_code::escape},
    {"return", key_code::enter},
    {"enter", key_code::enter},
    {"tab", key_code::tab},
    {"backspace", key_code::backspace},
    {"left", key_code::left_arrow},
    {"right", key_code::right_arrow},
    {"up", key_code::up_arrow},
    {"down", key_code::down_arrow},
    {"left shift", key_code::left_shift},
    {"right shift", key_code::right_shift},
    {"left ctrl", key_code::left_control},
    {"right ctrl", key_code::right_control},
}};

}  // namespace

// "W" folds to 'w', 119, which is key_code::w; "7" is 55, alpha7. An empty name skips the
// one-character branch, matches no table entry and gives nullopt.
std::optional<key_code> key_from_name(std::string_view sdl_name) {
    if (sdl_name.size() == 1) {
        // The cast matters because std::isalpha and std::tolower are undefined for negative char
        // values.
        const unsigned char ch = static_cast<unsigned char>(sdl_name[0]);
        if (std::isalpha(ch)) return static_cast<key_code>(std::tolower(ch));
        if (ch >= '0' && ch <= '9') return static_cast<key_code>(ch);
        return std::nullopt;
    }
    // The longest table name has 11 characters, so longer input is refused before it is copied;
    // keep this limit above any name added.
    if (sdl_name.size() > 16) return std::nullopt;
    std::string lower(sdl_name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const auto& k : named_keys)
        if (k.name == lower) return k.code;
    return std::nullopt;
}

}  // namespace engine
