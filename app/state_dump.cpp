#include "app/state_dump.h"

#include <charconv>
#include <cmath>
#include <string>
#include <variant>

#include "platform/storage/data_folder.h"

namespace app {
namespace {

std::string shortest(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, end) : std::string("nan");
}

// A float as the double that prints the same way ("0.1", not "0.10000000149011612").
nlohmann::ordered_json number(float v) {
    if (!std::isfinite(v)) return nullptr;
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

const char* type_name(const engine::preferences::value& v) {
    switch (v.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

}  // namespace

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

nlohmann::ordered_json state_json(const engine::world& w) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    w.visit(true, [&](const engine::object& o) {
        const engine::vec3 p = o.transform().position();
        objects.push_back({{"path", o.path()},
                           {"active", o.active_in_hierarchy()},
                           {"position", {number(p.x), number(p.y), number(p.z)}}});
        return false;
    });
    nlohmann::ordered_json prefs = nlohmann::ordered_json::array();
    if (const auto* store = w.service<engine::preferences>())
        for (const auto& [key, v] : store->entries()) {
            nlohmann::ordered_json value;
            if (auto* i = std::get_if<int>(&v)) value = *i;
            else if (auto* f = std::get_if<float>(&v)) value = number(*f);
            else value = std::get<std::string>(v);
            prefs.push_back({{"key", key}, {"type", type_name(v)}, {"value", value}});
        }
    const double t = w.time().time_precise();
    return {{"scene", w.active_scene_name()},
            {"time", std::isfinite(t) ? nlohmann::ordered_json(t) : nlohmann::ordered_json(nullptr)},
            {"time_scale", number(w.time().time_scale())},
            {"objects", std::move(objects)},
            {"prefs", std::move(prefs)}};
}

std::string state_text(const engine::world& w) {
    // One line per object and per preference; replacement characters (not an exception) for a
    // string that is not valid UTF-8.
    auto dump = [](const nlohmann::ordered_json& j) { return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace); };
    const nlohmann::ordered_json j = state_json(w);
    std::string out = "{";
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

bool write_state(const engine::world& w, const std::filesystem::path& file) {
    return engine::write_text_file_atomic(file, state_text(w));
}

}  // namespace app
