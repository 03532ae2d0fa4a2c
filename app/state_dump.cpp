/*
 * Renders a world and its preference store as text, without changing either: a tab-separated
 * listing and a JSON document. state_json walks the objects and the store into an ordered JSON
 * value, state_text lays that value out line by line, and write_state puts the text in a file once
 * state_file_problem has accepted the path. World and preference floats go through the same
 * shortest-digits conversion, so a value reads alike in both outputs.
 */
#include "app/state_dump.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>

#include "platform/input/input_state.h"
#include "platform/render/world_text.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/text.h"

namespace app {
namespace {

// Without a precision, to_chars gives the fewest digits that read back as the same float, such as
// "0.1" for 0.1f, and 32 characters hold any of them.
std::string shortest(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, end) : std::string("nan");
}

// A float as the double that prints the same way ("0.1", not "0.10000000149011612"); -0 as 0.
nlohmann::ordered_json number(float v) {
    // nullptr becomes JSON null; JSON has no spelling for infinity or NaN.
    if (!std::isfinite(v)) return nullptr;
    // Negative zero compares equal to 0, so the assignment drops its sign, which the shortest form
    // would otherwise print as "-0".
    if (v == 0) v = 0;
    const std::string s = shortest(v);
    double d = v;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

std::string escaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

// The braced list becomes a JSON array of three, since its elements are not name and value pairs.
nlohmann::ordered_json numbers(engine::vec3 v) { return {number(v.x), number(v.y), number(v.z)}; }

const char* lock_name(engine::cursor_lock l) {
    switch (l) {
        case engine::cursor_lock::none: return "none";
        case engine::cursor_lock::locked: return "locked";
        case engine::cursor_lock::confined: return "confined";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when an enumerator is added without a name here.
    return "?";
}

// The UI text wins when an object has both kinds of label. The string is borrowed, not copied, so
// use it before the component changes or goes.
const std::string* label_text(const engine::object& o) {
    if (const auto* t = o.get_component<engine::ui::text>()) return &t->get();
    if (const auto* t = o.get_component<engine::world_text>()) return &t->text();
    return nullptr;
}

// The cases count the variant's alternatives in their declared order; reordering them there would
// mislabel every dumped value without a compile error.
const char* type_name(const engine::preferences::value& v) {
    switch (v.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

}  // namespace

// Escaping leaves exactly two real tabs in each line. A key made of a, a tab and b that holds the
// int 3 is written as a\tb, a real tab, int, a real tab, 3.
std::string prefs_listing(const engine::preferences& prefs) {
    std::string out;
    for (const auto& [key, v] : prefs.entries()) {
        out += escaped(key);
        out += '\t';
        out += type_name(v);
        out += '\t';
        if (auto* i = std::get_if<int>(&v)) out += std::to_string(*i);
        else if (auto* f = std::get_if<float>(&v)) out += shortest(*f);
        else out += escaped(std::get<std::string>(v));
        out += '\n';
    }
    return out;
}

std::string component_type_name(const engine::component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter. If demangling
    // fails, the mangled name is returned instead of nothing.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

nlohmann::ordered_json state_json(const engine::world& w) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    w.visit(true, [&](const engine::object& o) {
        nlohmann::ordered_json components = nlohmann::ordered_json::array();
        for (const auto& c : o.components()) components.push_back(component_type_name(*c));
        nlohmann::ordered_json entry = {{"path", o.path()},
                                        {"active", o.active_in_hierarchy()},
                                        {"position", numbers(o.transform().position())},
                                        {"rotation", numbers(o.transform().euler_angles())},
                                        {"tag", o.tag()},
                                        {"components", std::move(components)}};
        if (const std::string* label = label_text(o)) entry["text"] = *label;
        objects.push_back(std::move(entry));
        return false;
    });
    // Stays null when the world has no input service; the world is const here, so the dump does
    // not attach one just to describe it.
    nlohmann::ordered_json cursor = nullptr;
    if (const auto* in = w.service<engine::input_state>())
        cursor = {{"lock", lock_name(in->lock_state)}, {"visible", in->cursor_visible}};
    nlohmann::ordered_json prefs = nlohmann::ordered_json::array();
    if (const auto* store = w.service<engine::preferences>())
        for (const auto& [key, v] : store->entries()) {
            nlohmann::ordered_json value;
            if (auto* i = std::get_if<int>(&v)) value = *i;
            else if (auto* f = std::get_if<float>(&v)) value = number(*f);
            else value = std::get<std::string>(v);
            prefs.push_back({{"key", key}, {"type", type_name(v)}, {"value", value}});
        }
    // Kept as a double and not passed through number, which would round a long run's time to float
    // precision.
    const double t = w.time().time_precise();
    return {{"scene", w.active_scene_name()},
            {"time", std::isfinite(t) ? nlohmann::ordered_json(t) : nlohmann::ordered_json(nullptr)},
            {"time_scale", number(w.time().time_scale())},
            {"cursor", std::move(cursor)},
            {"objects", std::move(objects)},
            {"prefs", std::move(prefs)}};
}

// The layout is built by hand because the library's own indentation would spread each object over
// many lines. Only a non-empty array at the top level is broken up, one element per line; an empty
// array, the cursor and plain values stay on their key's line.
std::string state_text(const engine::world& w) {
    // One line per object and per preference; replacement characters (not an exception) for a
    // string that is not valid UTF-8.
    auto dump = [](const nlohmann::ordered_json& j) { return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace); };
    const nlohmann::ordered_json j = state_json(w);
    std::string out = "{";
    // Written before each key, not after it: a bare newline for the first and a comma with a
    // newline for the rest, so no comma trails the last entry.
    const char* separator = "\n";
    for (const auto& [key, value] : j.items()) {
        out += separator;
        out += "  " + dump(key) + ": ";
        if (value.is_array() && !value.empty()) {
            out += "[";
            for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ",\n    " : "\n    ") + dump(value[i]);
            out += "\n  ]";
        } else {
            out += dump(value);
        }
        separator = ",\n";
    }
    return out + "\n}\n";
}

std::string state_file_problem(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const char* kind = nullptr;
    // symlink_status looks at the link itself, where status would follow it and report a link to a
    // regular file as regular. With the error code passed in, a failed lookup gives a type to
    // switch on instead of an exception.
    switch (fs::symlink_status(file, ec).type()) {
        case fs::file_type::none:       // cannot be looked at: the write says why
        case fs::file_type::not_found:
        case fs::file_type::regular: return {};
        case fs::file_type::symlink: kind = "a symbolic link"; break;
        case fs::file_type::directory: kind = "a folder"; break;
        case fs::file_type::character:
        case fs::file_type::block: kind = "a device"; break;
        case fs::file_type::fifo: kind = "a pipe"; break;
        case fs::file_type::socket: kind = "a socket"; break;
        default: kind = "not a regular file"; break;
    }
    return "'" + file.string() + "' is " + kind + ", not a regular file; the state is not written there";
}

bool write_state(const engine::world& w, const std::filesystem::path& file) {
    if (std::string problem = state_file_problem(file); !problem.empty()) {
        engine::logf("state dump: ", problem);
        return false;
    }
    return engine::write_text_file_atomic(file, state_text(w));
}

}  // namespace app
